/*
 * Builds a controller's list of states from markup or from a single clip, and can give existing
 * states other clips. Reading merges states by name, then makes sure of a default state and checks
 * the links between states. States hold plain pointers to their clips, so the clips must outlive
 * the controller.
 */
#include "platform/animation/controller.h"

#include "platform/animation/attributes.h"
#include "platform/animation/clip_library.h"
#include "platform/base/strings.h"

#include <fmt/format.h>

namespace qw {
namespace {

using Cause = Controller::State::Cause;

constexpr std::string_view kDefaultName = "default";
const Clip kRestPose;

void ReadState(Controller& controller, const Markup& element, ClipLibrary& library)
{
    Expect(element.tag == "State", "<State>");
    AllowAttributes(element, {"name", "while", "on", "clip", "then", "fade", "speed", "hold", "finish"});
    const std::string* flag = element.Find("while");
    const std::string* trigger = element.Find("on");
    Expect(!!flag + !!trigger + !!element.Find("name") <= 1, "only one of \"while\", \"on\" and \"name\"");
    std::string name = flag ? *flag : trigger ? *trigger : std::string(kDefaultName);
    ReadAttribute(element, "name", name);

    // A known state is changed in place, so the attributes that this element leaves out keep their
    // earlier values.
    if (!controller.Find(name))
        controller.states.push_back({.name = name, .clip = &kRestPose});
    Controller::State& state = controller.states[controller.IndexOf(name)];
    // An element with only a "name" leaves the cause alone: a state first read with "while" stays
    // a bool state.
    if (flag || trigger)
        state.cause = flag ? Cause::Bool : Cause::Trigger;
    if (const std::string* clip = element.Find("clip"))
        state.clip = &library.ClipNamed(*clip);
    ReadAttribute(element, "then", state.then);
    ReadAttribute(element, "fade", state.fade);
    ReadAttribute(element, "speed", state.speed);
    ReadAttribute(element, "hold", state.hold);
    ReadAttribute(element, "finish", state.finishes);
    Expect(state.speed > 0.0f && state.fade >= 0.0f, "a speed above 0 and no fade below 0");
}

} // namespace

Controller Controller::Of(const Clip& clip)
{
    return {{{.name = std::string(kDefaultName), .clip = &clip, .fade = 0.0f}}};
}

void Controller::Read(const Markup& element, ClipLibrary& library)
{
    AllowAttributes(element, {"name", "extends"});
    for (const Markup& child : element.children)
        Locating(child.where, child.tag, [&] { ReadState(*this, child, library); });

    // Comes after the children, since one of them may define it. The added state counts towards
    // the limit: 32 states without a default become 33 and fail.
    if (!Find(kDefaultName))
        states.push_back({.name = std::string(kDefaultName), .clip = &kRestPose});
    defaultState = IndexOf(kDefaultName);
    Expect(states.size() <= kMostStates, fmt::format("at most {} states", kMostStates));
    // Waits until all states are read, because a state may be followed by a later one. The index
    // is dropped; the call is there to throw for an unknown name.
    for (const State& state : states)
        if (!state.then.empty())
            IndexOf(state.then);
}

void Controller::SwapClips(std::string_view swaps, ClipLibrary& library)
{
    for (const std::string_view swap : Split(swaps, ",")) {
        const auto names = Split(swap, ":");
        Expect(names.size() == 2, "states with their clips, as in \"move: hop, attack: bite\"");
        // Only the clip changes. If a later pair throws, the earlier ones stay applied.
        states[IndexOf(names[0])].clip = &library.ClipNamed(names[1]);
    }
}

std::optional<size_t> Controller::Find(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

size_t Controller::IndexOf(std::string_view name) const
{
    const std::optional<size_t> index = Find(name);
    if (!index)
        throw ContentError(fmt::format("the controller has no state \"{}\"", name));
    return *index;
}

} // namespace qw
