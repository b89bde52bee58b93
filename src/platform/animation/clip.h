#pragma once

#include "platform/animation/curve.h"
#include "platform/content/markup.h"
#include "platform/render/sprite.h"

namespace qw {

/// What a track changes about a part.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Field, Active, Sprite };

/// Scale and colour multiply the rest pose; position, rotation and fields are added to it.
constexpr bool Multiplies(Channel channel)
{
    return channel >= Channel::ScaleX && channel <= Channel::Alpha;
}
/// These jump from key to key, and are at rest before their first.
constexpr bool IsSwitch(Channel channel)
{
    return channel >= Channel::Active;
}
constexpr float Neutral(Channel channel)
{
    return IsSwitch(channel) ? -1.0f : Multiplies(channel) ? 1.0f : 0.0f;
}

/// One channel of one part over the time of a clip.
struct Track {
    std::string part;      ///< Names joined by slashes; empty for the animator's own object.
    std::string attribute; ///< As it was written, which for `Channel::Field` is the field's name.
    Channel channel;
    bool optional; ///< A rig that lacks the part goes without it.
    SourceLocation where;
    Curve curve;
    std::vector<Sprite> sprites; ///< What the values of `Channel::Sprite` stand for.
};

/// An operation that a clip calls at one of its moments.
struct ClipEvent {
    float time; ///< From 0 to 1.
    std::string operation;
    std::vector<std::string> arguments;
    SourceLocation where;
};

/// A piece of animation that fits any rig with the parts it names.
struct Clip {
    float length = 1.0f;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; ///< In order of time.

    /// `bases` are the clips that the element extends.
    static Clip Read(const Markup& element, const std::vector<const Clip*>& bases);
};

} // namespace qw
