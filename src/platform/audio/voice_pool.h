#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qw {

/// Shares the mixer's voices among one-shots, so that a hail of one sound neither piles up into a roar nor crowds out
/// the others.
class VoicePool {
public:
    static constexpr int kVoices = 32;
    static constexpr int kVoicesPerClip = 4;

    /// The voice on which to start `clip`, cutting off what it plays; none if the same clip has only just started.
    std::optional<int> Claim(std::string_view clip, double now, double clipSeconds);

private:
    struct Voice {
        std::string clip;
        double start = 0.0;
        double end = 0.0;
    };

    std::array<Voice, kVoices> voices_;
};

} // namespace qw
