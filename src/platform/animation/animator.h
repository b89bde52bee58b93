#pragma once

#include "platform/scene/component.h"

#include <memory>

namespace qw {

class Puppet;
struct Controller;

/// Plays clips on its object and the parts below it: one clip, or those that a controller picks by bools and triggers.
/// Disabled, it freezes in its pose. Deactivated, it goes back to rest and forgets its parameters, and starts afresh
/// when it is shown again. See docs/motion.md.
class Animator : public Component {
    QW_COMPONENT(Animator, Component)

    Animator();
    ~Animator() override;

    // One of `clip` and `controller`. They are read once, at first use.
    std::string clip;
    std::string controller;
    /// Other clips for the controller's states: "move: hop, attack: bite".
    std::string swap;

    float speed = 1.0f;
    /// Ignores the time scale.
    bool realTime = false;
    /// Where looping clips begin, from 0 to 1.
    float phase = 0.0f;
    /// Gives it a phase of its own, so that neighbours are out of step.
    bool stagger = false;

    // A parameter that the controller does not have is ignored. One that is set while the object is hidden counts when
    // it is shown, unless the object lies in a pool.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    /// Stays set until its state begins.
    void SetTrigger(std::string_view name);

    /// Starts afresh, as when it is shown.
    void Restart();
    const std::string& StateName();
    /// For the last event of a clip.
    void Deactivate() { SetActive(false); }

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;

    /// Everything that a restart forgets. Sets of parameters have a bit for each state.
    struct Playback {
        uint32_t bools = 0, triggers = 0;
        bool boolRaised = false; ///< Since the present triggered state began.
        bool begun = false;
        size_t cause = 0; ///< The state that was asked for.
        size_t state = 0; ///< That one, or one that followed it.
        float time = 0.0f;
        float secondsInState = 0.0f;
        float fade = 0.0f;
        size_t nextEvent = 0;
    };

    const Controller& FindController() const;
    void Prepare();
    uint32_t ParameterBit(std::string_view name);
    void Advance(float seconds);
    void ChooseState();
    size_t StandingState() const;
    void Enter(size_t state);
    bool PlayUntil(float time);
    bool LeaveEndedClip();
    void Pose();

    const Controller* controller_ = nullptr;
    std::unique_ptr<Puppet> puppet_;
    Playback playback_;
    Handle<Animator> life_; ///< Taken while the object was active, until the restart that follows its deactivation.
    float ownPhase_ = 0.0f;
    bool listed_ = false;
};

} // namespace qw
