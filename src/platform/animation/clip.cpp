/*
 * Builds a clip from its markup element and the clips it extends. Clip::Read copies the tracks and
 * events of the bases first, then lets the children add their own through ReadPart and ReadEvent.
 * A track replaces earlier ones for the same part and attribute, so the element overrides its
 * bases and a later base overrides an earlier one. The events are sorted at the end, because the
 * animator walks through them by index.
 */
#include "platform/animation/clip.h"

#include "platform/animation/attributes.h"
#include "platform/base/strings.h"

#include <map>

namespace qw {
namespace {

std::vector<Channel> ChannelsOf(std::string_view attribute)
{
    static const std::map<std::string_view, std::vector<Channel>> channels{
        {"x", {Channel::X}},
        {"y", {Channel::Y}},
        {"rotation", {Channel::Rotation}},
        {"scale", {Channel::ScaleX, Channel::ScaleY}},
        {"scaleX", {Channel::ScaleX}},
        {"scaleY", {Channel::ScaleY}},
        {"color", {Channel::Red, Channel::Green, Channel::Blue}},
        {"alpha", {Channel::Alpha}},
        {"active", {Channel::Active}},
        {"sprite", {Channel::Sprite}},
    };
    const auto found = channels.find(attribute);
    // One attribute can become several tracks: "color" gives three. An unknown name is no error
    // here; it becomes a field, whose name the track keeps in its attribute.
    return found == channels.end() ? std::vector{Channel::Field} : found->second;
}

float ParseValue(Track& track, std::string_view text)
{
    switch (track.channel) {
    case Channel::Red: return TextForm<Color>::Parse(text).r;
    case Channel::Green: return TextForm<Color>::Parse(text).g;
    case Channel::Blue: return TextForm<Color>::Parse(text).b;
    case Channel::Active: return TextForm<bool>::Parse(text) ? 1.0f : 0.0f;
    case Channel::Sprite:
        // Curves hold numbers, so a sprite is stored in the track and stands in the curve as its
        // index: the first one parsed is 0, the next 1.
        track.sprites.push_back(TextForm<Sprite>::Parse(text));
        return static_cast<float>(track.sprites.size() - 1);
    default: return TextForm<float>::Parse(text);
    }
}

void DropTracks(Clip& clip, const std::string& part, const std::string& attribute)
{
    // Compares the attribute as written: dropping "scale" removes both of its tracks but leaves
    // one written as "scaleX".
    std::erase_if(clip.tracks, [&](const Track& track) { return track.part == part && track.attribute == attribute; });
}

void ReadPart(Clip& clip, const Markup& element, bool optional)
{
    const std::string part = element.tag == "Self" ? "" : element.tag == "Part" ? element.Require("name") : element.tag;
    Ease ease = Ease::InOutSine;
    ReadAttribute(element, "ease", ease);
    ReadAttribute(element, "optional", optional);
    if (!element.children.empty())
        element.Fail("expected every part directly inside its clip");

    for (const Markup::Attribute& attribute : element.attributes) {
        if (attribute.name == "name" || attribute.name == "ease" || attribute.name == "optional")
            continue;
        // Done once for each attribute, before the loop over channels; inside it, each channel
        // would remove the one just added.
        DropTracks(clip, part, attribute.name);
        for (const Channel channel : ChannelsOf(attribute.name)) {
            Track track{part, attribute.name, channel, optional, element.where};
            // Parsing the curve may add sprites to this very track through the reference, so the
            // track is moved into the clip only afterwards.
            const Curve::Context context{clip.length, clip.loops, Neutral(channel),
                                         IsSwitch(channel) ? Ease::Step : ease,
                                         [&](std::string_view text) { return ParseValue(track, text); }};
            track.curve =
                Locating(element.where, attribute.name, [&] { return Curve::Parse(attribute.value, context); });
            clip.tracks.push_back(std::move(track));
        }
    }
}

void ReadEvent(Clip& clip, const Markup& element)
{
    AllowAttributes(element, {"at", "call"});
    // A call of "Hit(3,left)" gives the operation Hit with the arguments 3 and left. Each time
    // listed in "at" becomes an event of its own.
    const auto words = Split(element.Require("call"), "(,)");
    Expect(!words.empty(), "an operation to call");
    for (const std::string_view time : Split(element.Require("at")))
        clip.events.push_back({Curve::ParseTime(time, clip.length), std::string(words.front()),
                               std::vector<std::string>(words.begin() + 1, words.end()), element.where});
}

} // namespace

Clip Clip::Read(const Markup& element, const std::vector<const Clip*>& bases)
{
    AllowAttributes(element, {"name", "extends", "length", "loop", "optional"});
    Clip clip;
    if (bases.empty()) {
        element.Require("length");
    } else {
        // Length and looping default to those of the first base only; the attributes read below
        // can override them.
        clip.length = bases.front()->length;
        clip.loops = bases.front()->loops;
    }
    // Serves as the default for this element's own parts. Inherited tracks keep the flag they were
    // read with.
    bool optional = false;
    ReadAttribute(element, "length", clip.length);
    ReadAttribute(element, "loop", clip.loops);
    ReadAttribute(element, "optional", optional);
    if (clip.length < 0.01f)
        element.Fail("expected a length of at least 0.01");

    // A single event of its own makes the clip drop all inherited ones. Inherited times are
    // fractions, so an event at 0.5 comes after 1 second if the new length is 2.
    const bool hasOwnEvents = std::ranges::count(element.children, "Event", &Markup::tag) > 0;
    for (const Clip* base : bases) {
        for (const Track& track : base->tracks)
            DropTracks(clip, track.part, track.attribute);
        clip.tracks.insert(clip.tracks.end(), base->tracks.begin(), base->tracks.end());
        if (!hasOwnEvents)
            clip.events.insert(clip.events.end(), base->events.begin(), base->events.end());
    }
    for (const Markup& child : element.children) {
        if (child.tag == "Event")
            Locating(child.where, child.tag, [&] { ReadEvent(clip, child); });
        else
            ReadPart(clip, child, optional);
    }
    // A stable sort keeps events of the same moment in the order in which they were added.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

} // namespace qw
