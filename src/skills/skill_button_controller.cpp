/*
 * Takes one skill button from touch to cooldown. BeginDrag checks the conditions and shows the
 * indicator, Drag hides it over the cancel area, and EndDrag either cancels or pays the mana,
 * starts the cooldown and sets off the skill. Dragging, ending and stopping do nothing unless
 * buttonClicked is set.
 */
#include "skills/skill_button_controller.h"

#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

constexpr float kManaCost = 1;
constexpr float kCooldownStep = 0.1f;
constexpr float kCancelLeft = 2.3f, kCancelRight = 9.2f, kCancelBottom = -5.4f, kCancelTop = -4;

} // namespace

QW_DESCRIBE(SkillButtonController)
{
    QW_FIELDS(skillButtonIndex, skillButtonImages, skillImages, skillCooltimeImages, skillManaDeficientBlockImages,
              maxLevelImages, skillLevelText);
    QW_STATE(buttonSkillID, maxSkillCooltime, currentSkillCooltime, buttonClicked);
    QW_OPERATIONS(BeginDrag, Drag, EndDrag, ResetSkillCooltimeUIInfo);
}

void SkillButtonController::OnCreate()
{
    skillManager = &FindComponent<SkillManager>();
    gameManager = &FindComponent<GameManager>();
}

void SkillButtonController::Update()
{
    // A frozen game drops the aim instead of holding it until time runs again.
    if (Time::Scale() == 0)
        StopAiming();
}

void SkillButtonController::OnApplicationPause(bool paused)
{
    if (paused)
        StopAiming();
}

void SkillButtonController::BeginDrag()
{
    const bool untaught =
        !DataManager::Instance().tutorialComplete[Lesson::Skills] && SaveManager::Instance().tutorialActivate;
    // A second finger may have been down on this button since before the first began to aim.
    if (untaught || currentSkillCooltime > 0 || gameManager->currentManaCount < kManaCost ||
        skillManager->skillTriggered || !GameManager::battleState)
        return;
    buttonClicked = true;
    skillManager->ActivateSkillIndicator(buttonSkillID);
    // This switches off every button, so the next line has to follow it to give this one its
    // touches back.
    LetButtonsTakeTouches(false);
    skillButtonImages->takesTouches = true;
}

void SkillButtonController::Drag()
{
    if (buttonClicked)
        skillManager->indicators.at(buttonSkillID)
            ->SetActive(!CheckMouseIsInsideSkillButton(PointerRouter::Current().WorldPosition()));
}

void SkillButtonController::EndDrag()
{
    if (!buttonClicked)
        return;
    // Comes before the tests, so that the indicator goes and the other buttons wake whether the
    // skill is fired or cancelled.
    StopAiming();
    const PointerRouter& finger = PointerRouter::Current();
    // The mana is tested again, as it may have changed since the drag began.
    if (finger.CurrentPointer().cancelled || CheckMouseIsInsideSkillButton(finger.WorldPosition()) ||
        gameManager->currentManaCount < kManaCost) {
        Log::Diagnostic("Cancel skill");
        return;
    }
    gameManager->currentManaCount -= kManaCost;
    gameManager->ResetManaUIStatus();
    currentSkillCooltime = maxSkillCooltime;
    ResetSkillCooltimeUIInfo();
    // A countdown still running would lower the same cooldown alongside the new one.
    StopAllRoutines();
    StartRoutine(SkillCooltimer());
    skillManager->ActivateSkill(buttonSkillID, skillButtonIndex);
}

void SkillButtonController::StopAiming()
{
    // Update calls this in every frozen frame, and without the test an idle button would give
    // touches back while another one is aiming.
    if (!buttonClicked)
        return;
    buttonClicked = false;
    skillManager->DeactivateSkillIndicator(buttonSkillID);
    LetButtonsTakeTouches(true);
}

void SkillButtonController::LetButtonsTakeTouches(bool take) const
{
    for (SkillButtonController* button : gameManager->skillButtonControllers)
        button->skillButtonImages->takesTouches = take;
}

// The area is fixed in world units and shared by all buttons, with its edges outside: (3, -5)
// cancels, (2.3, -5) does not.
bool SkillButtonController::CheckMouseIsInsideSkillButton(Vec2 currentMousePos)
{
    return currentMousePos.x > kCancelLeft && currentMousePos.x < kCancelRight && currentMousePos.y > kCancelBottom &&
           currentMousePos.y < kCancelTop;
}

void SkillButtonController::ResetSkillCooltimeUIInfo()
{
    // A cooldown of 0 would mean a division by zero.
    if (buttonSkillID != kNone && maxSkillCooltime != 0)
        skillCooltimeImages->SetFillAmount(currentSkillCooltime / maxSkillCooltime);
}

Routine SkillButtonController::SkillCooltimer()
{
    while (currentSkillCooltime > 0) {
        // The last step may pass 0: 0.25 ends at -0.05 after three steps, which BeginDrag takes as
        // ready.
        currentSkillCooltime -= kCooldownStep;
        co_await Seconds{kCooldownStep};
        ResetSkillCooltimeUIInfo();
    }
}

} // namespace qw
