#pragma once

#include "platform/animation/clip.h"

#include <optional>

namespace qw {

class ClipLibrary;

/// Which clip an animator plays when. A trigger plays its state once. Otherwise the first state whose bool is set
/// plays, and failing that the state named "default".
struct Controller {
    struct State {
        enum class Cause { None, Bool, Trigger };

        std::string name; ///< Also that of its parameter.
        Cause cause = Cause::None;
        const Clip* clip = nullptr;
        std::string then;  ///< The state that follows when the clip ends.
        float fade = 0.1f; ///< Seconds to blend into it.
        float speed = 1.0f;
        bool hold = false;     ///< A triggered clip keeps its last pose until something else is asked for.
        bool finishes = false; ///< A triggered clip is never cut short.
    };

    static constexpr size_t kMostStates = 32;

    std::vector<State> states;
    size_t defaultState = 0;

    /// Just plays the clip.
    static Controller Of(const Clip& clip);
    /// Adds the element's states; one that has the name of an earlier state changes that one.
    void Read(const Markup& element, ClipLibrary& library);
    /// Gives states other clips: "move: hop, attack: bite".
    void SwapClips(std::string_view swaps, ClipLibrary& library);

    std::optional<size_t> Find(std::string_view name) const;
    /// As `Find`, but a missing one is a ContentError.
    size_t IndexOf(std::string_view name) const;
};

} // namespace qw
