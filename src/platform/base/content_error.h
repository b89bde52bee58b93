#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qw {

/// A place in the assets.
struct SourceLocation {
    std::string_view file; ///< Lives as long as the process: see `At`.
    int line = 0;

    static SourceLocation At(std::string_view file, int line);
};

/// Something authored is missing or wrong. The message is one line that says what was expected. Code that does not
/// know where a value came from throws without a location; the loader adds it on the way out.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
    ContentError(SourceLocation where, const std::string& message);

    bool HasLocation() const { return hasLocation_; }

private:
    bool hasLocation_ = false;
};

/// Throws "expected <expectation>".
[[noreturn]] void ThrowExpected(std::string_view expectation);

/// Throws "expected <expectation>" unless `holds`.
inline void Expect(bool holds, std::string_view expectation)
{
    if (!holds)
        ThrowExpected(expectation);
}

/// Runs `action`, placing any error that has no location yet at `where`, after the word `subject`.
template <class Action>
decltype(auto) Locating(SourceLocation where, std::string_view subject, Action&& action)
{
    try {
        return action();
    } catch (const ContentError& error) {
        if (error.HasLocation())
            throw;
        throw ContentError(where, std::string(subject) + ": " + error.what());
    }
}

} // namespace qw
