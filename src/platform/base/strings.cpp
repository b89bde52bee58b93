/*
 * Cuts and matches text without copying it: the views returned point into the caller's text, which
 * must outlive them.
 */
#include "platform/base/strings.h"

#include <algorithm>

namespace qw {

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // The last piece has no separator after it, so it ends with the text.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

bool MatchesPattern(std::string_view text, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == pattern.npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // Tries each length for the first star, from none to the whole rest: for "abc" and "a*c", the
    // tail "c" fails on "bc" and then fits "c".
    for (size_t rest = star; rest <= text.size(); ++rest)
        if (MatchesPattern(text.substr(rest), pattern.substr(star + 1)))
            return true;
    return false;
}

} // namespace qw
