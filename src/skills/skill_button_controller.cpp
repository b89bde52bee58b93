#include "skills/skill_button_controller.h"

#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qw {

QW_DESCRIBE(SkillButtonController)
{
    QW_FIELDS(skillButtonIndex, skillButtonImages, skillImages, skillCooltimeImages, skillManaDeficientBlockImages,
              maxLevelImages, skillLevelText);
    QW_STATE(buttonSkillID, maxSkillCooltime, currentSkillCooltime);
}

void SkillButtonController::ResetSkillCooltimeUIInfo()
{
    if (buttonSkillID != kNone && maxSkillCooltime != 0)
        skillCooltimeImages->SetFillAmount(currentSkillCooltime / maxSkillCooltime);
}

} // namespace qw
