#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"

namespace qw {

class Image;
class Text;

/// The button of the skill that one archer's arrow brings. The battle controller sets it up at the start of every
/// battle.
class SkillButtonController : public Component {
    QW_COMPONENT(SkillButtonController, Component)

    /// The archer's position.
    int skillButtonIndex = 0;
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

    void ResetSkillCooltimeUIInfo();
};

} // namespace qw
