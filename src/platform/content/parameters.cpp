/*
 * Replaces what stands between braces in an attribute's text by a parameter's value or by the
 * result of arithmetic. Fill finds each pair of braces and passes the inside to Evaluate, which
 * tries it as a parameter's name first and otherwise lets a Calculator work it out. The Calculator
 * has one method per level of precedence, and these share a single remainder of the text, from
 * whose front each takes what it understands.
 */
#include "platform/content/parameters.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/content/text_form.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace qw {
namespace {

class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters) : rest_(text), parameters_(parameters) {}

    double Result()
    {
        const double value = Sum();
        // Text that is left over, as in "2 3", means that an operator was missing. A result that
        // is not finite, such as that of 1 / 0, is refused too.
        Expect(Trim(rest_).empty() && std::isfinite(value), "a parameter or arithmetic between { and }");
        return value;
    }

private:
    bool Take(std::string_view symbol)
    {
        rest_ = Trim(rest_);
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    double Sum()
    {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        // "//" has to be tried before "/", which would take its first half. Whole division rounds
        // down, but a remainder keeps the sign of its left side: -7 // 2 is -4 and -7 % 2 is -1.
        for (double value = Operand();;) {
            if (Take("*"))
                value *= Operand();
            else if (Take("//"))
                value = std::floor(value / Operand());
            else if (Take("/"))
                value /= Operand();
            else if (Take("%"))
                value = std::fmod(value, Operand());
            else
                return value;
        }
    }

    double Operand()
    {
        if (Take("-"))
            return -Operand();
        if (Take("(")) {
            const double value = Sum();
            Expect(Take(")"), "a closing bracket");
            return value;
        }
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '_'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        if (const std::string* value = parameters_.Find(word))
            return TextForm<float>::Parse(*value);
        if (const std::optional<float> number = ParseFloat(word))
            return *number;
        throw ContentError(fmt::format("there is no parameter \"{}\"", word));
    }

    std::string_view rest_;
    const Parameters& parameters_;
};

std::string Evaluate(std::string_view text, const Parameters& parameters)
{
    // An exact name gives the value untouched, so that it may be any text. Within arithmetic it
    // must be a number.
    if (const std::string* value = parameters.Find(text))
        return *value;
    const size_t colon = text.find(':');
    const double number = Calculator(text.substr(0, colon), parameters).Result();
    if (colon != text.npos)
        return fmt::format("{:0{}}", ToInt(number), std::max(TextForm<int>::Parse(text.substr(colon + 1)), 1));
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise be written as "-0".
    return fmt::format("{:.7g}", number + 0.0);
}

} // namespace

const std::string* Parameters::Find(std::string_view name) const
{
    // Inner values are searched first and so hide outer ones of the same name.
    const auto found = std::ranges::find(values, name, &Markup::Attribute::name);
    if (found != values.end())
        return &found->value;
    return outer ? outer->Find(name) : nullptr;
}

std::string Parameters::Fill(std::string_view text) const
{
    std::string filled;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        Expect(close != text.npos, "a closing }");
        filled += text.substr(0, open);
        filled += Evaluate(text.substr(open + 1, close - open - 1), *this);
        // Goes on behind the brace, so braces inside an inserted value are not filled in turn.
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace qw
