/*
 * Turns the text of a curve into either a list of keys or the numbers of a formula, then evaluates
 * it at a share of the clip's length. The first word picks the form, and a plain value becomes a
 * single key. Parsing leaves at least one key in the key form, the first at time 0 and the rest in
 * rising order, and evaluation relies on that.
 */
#include "platform/animation/curve.h"

#include "platform/base/content_error.h"
#include "platform/base/strings.h"
#include "platform/content/text_form.h"

namespace qw {

Curve Curve::Parse(std::string_view text, const Context& context)
{
    const auto words = Split(text);
    Expect(!words.empty(), "a value, keys, or a wave, hop or spin");

    Curve curve;
    curve.form_ = words[0] == "wave"   ? Form::Wave
                  : words[0] == "hop"  ? Form::Hop
                  : words[0] == "spin" ? Form::Spin
                                       : Form::Keys;
    if (curve.form_ != Form::Keys)
        curve.ParseFormula(words, context);
    else if (text.find(':') == text.npos)
        curve.keys_ = {{0.0f, context.parseValue(Trim(text)), context.ease}};
    else
        curve.ParseKeys(text, context);
    return curve;
}

float Curve::ParseTime(std::string_view text, float length)
{
    // In a clip of 0.5 seconds, "0.25" and "50%" both give 0.5. With a length of 0, seconds give
    // infinity or NaN, which fail the check below; a percentage still works.
    const float time = text.ends_with('%') ? TextForm<float>::Parse(text.substr(0, text.size() - 1)) / 100.0f
                                           : TextForm<float>::Parse(text) / length;
    Expect(time >= 0.0f && time <= 1.0f, "a time within the clip's length");
    return time;
}

void Curve::ParseKeys(std::string_view text, const Context& context)
{
    for (const std::string_view key : Split(text, ",")) {
        const auto words = Split(key, ": \t\r\n");
        // The colon needs its own test, because it separates words just as a space does: "0.2 40"
        // would also give two words.
        Expect(key.find(':') != key.npos && (words.size() == 2 || words.size() == 3),
               "keys such as \"0: 0, 0.2: 40 OutBack\"");
        const float time = ParseTime(words[0], context.length);
        // Strictly rising times also keep the division in `At` from being by zero.
        Expect(keys_.empty() || time > keys_.back().time, "keys in order of time");
        // A curve whose first key comes later sets out from the rest pose.
        if (keys_.empty() && time > 0.0f)
            keys_.push_back({0.0f, context.neutral, context.ease});
        keys_.push_back(
            {time, context.parseValue(words[1]), words.size() == 3 ? TextForm<Ease>::Parse(words[2]) : context.ease});
    }
    // The first value may be the neutral one added above.
    if (context.loops && keys_.back().time < 1.0f)
        keys_.push_back({1.0f, keys_.front().value, context.ease});
}

void Curve::ParseFormula(const std::vector<std::string_view>& words, const Context& context)
{
    constexpr std::string_view kForm =
        "an amount and then any of xCYCLES, @PHASE and =CENTRE, as in \"wave 20 x2 @0.5\"";
    Expect(words.size() > 1, kForm);
    amount_ = TextForm<float>::Parse(words[1]);
    center_ = context.neutral;
    for (size_t i = 2; i < words.size(); ++i) {
        const char mark = words[i].front();
        // The marks may come in any order, and a repeated one overrides the earlier.
        Expect(mark == 'x' || mark == '@' || mark == '=', kForm);
        (mark == 'x' ? cycles_ : mark == '@' ? phase_ : center_) = TextForm<float>::Parse(words[i].substr(1));
    }
}

float Curve::At(float time) const
{
    // The phase counts in turns: "wave 20 x2 @0.5" at time 0.125 is at 0.75 turns, which is 20
    // below the centre.
    const float turns = time * cycles_ + phase_;
    switch (form_) {
    case Form::Wave: return center_ + amount_ * std::sin(2.0f * kPi * turns);
    case Form::Hop: return center_ + amount_ * std::abs(std::sin(kPi * turns));
    // Exactly 1 turn is not wrapped, so a single spin ends on its full amount; 1.25 turns give a
    // quarter of it.
    case Form::Spin: return center_ + amount_ * (turns > 1.0f ? turns - std::floor(turns) : turns);
    case Form::Keys: break;
    }
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& from = keys_[i - 1];
        const Key& to = keys_[i];
        if (time < to.time)
            return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys_.back().value;
}

} // namespace qw
