/*
 * Turns clip names into asset paths by adding a folder and an ending, and listed effects back into
 * names by removing both. Names read from content pass through the checking constructor, so an
 * unknown one fails as it is read.
 */
#include "platform/audio/audio_clip.h"

#include "platform/base/assets.h"
#include "platform/base/content_error.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr std::string_view kFolder = "audio/";
constexpr std::string_view kEnding = ".ogg";

} // namespace

AudioClip::AudioClip(std::string_view name) : name_(name)
{
    // An empty name skips the check, since it stands for silence.
    if (!name.empty() && !Assets::Exists(Asset()))
        throw ContentError(fmt::format("expected the name of a sound, such as effects/NAME, not \"{}\"", name));
}

std::vector<AudioClip> AudioClip::AllEffects()
{
    std::vector<AudioClip> clips;
    // "audio/effects/click.ogg" loses its first 6 and last 4 characters, which leaves
    // "effects/click".
    for (const std::string& asset : Assets::List(fmt::format("{}effects", kFolder), kEnding))
        clips.emplace_back(asset.substr(kFolder.size(), asset.size() - kFolder.size() - kEnding.size()));
    return clips;
}

std::string AudioClip::Asset() const
{
    return fmt::format("{}{}{}", kFolder, name_, kEnding);
}

AudioClip TextForm<AudioClip>::Parse(std::string_view text)
{
    return AudioClip(text);
}

std::string TextForm<AudioClip>::Format(const AudioClip& value)
{
    return value.Name();
}

} // namespace qw
