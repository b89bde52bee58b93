#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"

namespace qw {

class GameManager;
class Image;
class SkillManager;
class Text;

/// The button of the skill that one archer's arrow brings. The battle controller sets it up at the start of every
/// battle. Dragging from it aims the skill, and letting go pays one mana and casts it, unless the finger is back over
/// the buttons.
class SkillButtonController : public Component {
    QW_COMPONENT(SkillButtonController, Component)

    /// The archer's position.
    int skillButtonIndex = 0;
    Handle<SkillManager> skillManager;
    Handle<GameManager> gameManager;
    /// The frame, which takes the touches.
    Handle<Image> skillButtonImages;
    Handle<Image> skillImages;
    Handle<Image> skillCooltimeImages;
    Handle<Image> skillManaDeficientBlockImages;
    Handle<Image> maxLevelImages;
    Handle<Text> skillLevelText;

    int buttonSkillID = kNone;
    float maxSkillCooltime = 0;
    float currentSkillCooltime = 0;
    /// Its skill is being aimed.
    bool buttonClicked = false;

    void BeginDrag();
    void Drag();
    void EndDrag();
    /// Ends a running aim at no cost.
    void StopAiming();
    /// Whether a point of the world lies in the cancel box.
    static bool CheckMouseIsInsideSkillButton(Vec2 currentMousePos);

    void ResetSkillCooltimeUIInfo();
    Routine SkillCooltimer();

    void OnCreate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void LetButtonsTakeTouches(bool take) const;
};

} // namespace qw
