/*
 * Refills mana during a battle, draws it as a row of pips, and sets up the skill buttons that
 * spend it. IncreaseMana adds a little at each tick and passes through ResetManaUIStatus, which
 * caps the amount, redraws the pips and then blocks or unblocks the skill buttons. The lobby draws
 * its own row from the same maximum and start values. InitSkillButtonInfo reads the archers'
 * computed stats, so those must be up to date before it runs.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "facilities/closet_manager.h"
#include "platform/base/numbers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "skills/skill_button_controller.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"

namespace qw {
namespace {

constexpr float kManaTick = 0.25f;
constexpr float kSkillCost = 1;

void FillPips(const std::vector<Handle<Image>>& fills, float mana)
{
    // Pip i stands for the mana between i and i + 1. With 2.5 mana the third gets 0.5, while the
    // full ones get 1 or more and the empty ones less than 0.
    for (int i = 0; i < std::ssize(fills); ++i)
        fills[i]->SetFillAmount(mana - i);
}

/// Shows a pip for each whole point of the maximum, and fills those of the start value.
void SetUpPips(const std::vector<Handle<SceneObject>>& pips, const std::vector<Handle<Image>>& fills, float maximum,
               float start)
{
    for (int i = 0; i < std::ssize(pips); ++i)
        pips[i]->SetActive(i < ToInt(maximum));
    // Only whole points are shown at the start: 3.7 fills three pips and leaves the fourth empty.
    FillPips(fills, std::trunc(start));
}

} // namespace

Routine GameManager::IncreaseMana()
{
    // Worked out once, so a change of speed has no effect until the routine is started again. A
    // speed of 0.4 a second adds 0.1 at each tick.
    const float increment = currentManaIncreaseSpeed * kManaTick;
    while (manaIncrease) {
        currentManaCount += increment;
        ResetManaUIStatus();
        co_await Seconds{kManaTick};
    }
}

void GameManager::InitManaUIStatus()
{
    SetUpPips(manaObjects, manaForeImages, finalMaxManaCount, finalInitManaCount);
}

void GameManager::SetPlayerCastleInfoUIForLobby()
{
    castleHPTextForLobby->text = FormatWhole(currentCastleHP);
    SetUpPips(manaObjectsForLobby, manaForeImagesForLobby, finalMaxManaCount, finalInitManaCount);
}

void GameManager::ResetManaUIStatus()
{
    // The cap comes first, since both the pips and the button blocks are drawn from the result.
    // IncreaseMana relies on it and adds without a check.
    currentManaCount = std::min(currentManaCount, finalMaxManaCount);
    FillPips(manaForeImages, currentManaCount);
    ResetSkillManaDeficientBlockUI();
}

void GameManager::ResetSkillManaDeficientBlockUI()
{
    // At 0.75 mana the buttons are blocked; at exactly 1 they are free.
    for (SkillButtonController* button : skillButtonControllers)
        button->skillManaDeficientBlockImages->SetEnabled(currentManaCount < kSkillCost);
}

void GameManager::InitSkillButtonInfo()
{
    const DataManager& data = DataManager::Instance();
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    for (int i = 0; i < kArcherCount; ++i) {
        SkillButtonController& button = *skillButtonControllers[i];
        const int dataIndex = data.currentArrowEquippedPosition[i];
        button.skillButtonImages->takesTouches = true;
        // Cleared before the check for an empty place, so a hidden button keeps no skill or
        // cooldown from an arrow that stood there before.
        button.buttonSkillID = kNone;
        button.maxSkillCooltime = 0;
        button.currentSkillCooltime = 0;
        button.SetActive(dataIndex >= 0);
        if (dataIndex < 0)
            continue;

        button.buttonSkillID = arrows.InfoOfOwned(dataIndex).skillID;
        const SkillInfo& skill = arrows.skillInfo[button.buttonSkillID];
        button.skillImages->sprite = skill.sprite;
        button.skillImages->SetNativeSize();

        const int level = data.currentArrowInfo[dataIndex].currentSkillLevel;
        const bool mastered = level >= skillMAXLevel;
        button.maxLevelImages->SetEnabled(mastered);
        button.skillButtonImages->sprite = mastered ? skillMaxLevelBtnSprite : skillNormalLevelBtnSprite;
        // The stored level counts from 0, so the label is one higher.
        button.skillLevelText->text = LevelLabel(level + 1);

        // The two reductions multiply: 10 seconds with 0.2 from runes and 0.1 from the closet
        // become 10 * 0.8 * 0.9 = 7.2.
        button.maxSkillCooltime = skill.coolTime * (1 - playerArrowInfo[i].skillDecreaseCooltimeRatio) *
                                  (1 - closetManager->addSkillCooltimeReduce);
        button.ResetSkillCooltimeUIInfo();
    }
}

} // namespace qw
