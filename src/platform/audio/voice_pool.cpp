#include "platform/audio/voice_pool.h"

#include <algorithm>

namespace qw {
namespace {

// Copies closer than this are heard as one louder sound.
constexpr double kShortestRepeat = 0.03;

} // namespace

std::optional<int> VoicePool::Claim(std::string_view clip, double now, double clipSeconds)
{
    int copies = 0;
    Voice* oldestCopy = nullptr;
    for (Voice& voice : voices_) {
        if (voice.end <= now || voice.clip != clip)
            continue;
        if (now - voice.start < kShortestRepeat)
            return std::nullopt;
        ++copies;
        if (!oldestCopy || voice.start < oldestCopy->start)
            oldestCopy = &voice;
    }

    // The voice that ends first is a free one, if any is; otherwise it has the least left to lose.
    Voice& chosen = copies >= kVoicesPerClip ? *oldestCopy : *std::ranges::min_element(voices_, {}, &Voice::end);
    chosen = {std::string(clip), now, now + clipSeconds};
    return static_cast<int>(&chosen - voices_.data());
}

} // namespace qw
