#pragma once

#include "platform/content/text_form.h"

#include <string>
#include <vector>

namespace qw {

/// A baked sound or piece of music, named in content as "effects/click" or "music/lobby". An empty clip is silence.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws a ContentError if there is no such clip.
    explicit AudioClip(std::string_view name);

    /// The short clips, which are worth keeping decoded.
    static std::vector<AudioClip> AllEffects();

    const std::string& Name() const { return name_; }
    /// The name of its file among the assets.
    std::string Asset() const;

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};

QW_TEXT_FORM(AudioClip, false);

} // namespace qw
