/*
 * Runs the archers' shooting, from choosing a target to the finished arrow. ShootArrow starts a
 * routine for each place, which repeats a cycle of drawing, turning, firing and relaxing while
 * shootable holds. The main archer follows either enemies or the player's aim mark, and the others
 * always follow enemies. Each shot goes through FireArrow, which takes a pooled arrow and writes
 * its stats, and the attack rate it ends with sets the length of the next cycle. The button
 * handlers at the end switch auto aim and double speed.
 */
#include "battle/arrow_controller.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/data_manager.h"
#include "core/lab_slots.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "enemies/enemy_controller.h"
#include "facilities/closet_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"
#include "skills/skill_manager.h"
#include "tables/arrow_info_manager.h"

#include <algorithm>

namespace qw {
namespace {

/// Seconds. An archer's rate is known only once an arrow has left.
constexpr float kFirstPeriod = 1;
constexpr float kFewestFramesInPeriod = 4;
constexpr float kToothPotionDamage = 0.1f;

// The animators' flags: the bow arm's, and the string hand's for a shot downwards and upwards.
constexpr std::string_view kDrawBow = "shoot";
constexpr std::string_view kDrawLow = "shoot1";
constexpr std::string_view kDrawHigh = "shoot2";

/// The enemy that an archer has chosen, which is the one longest on the field that can be hit, and where it was last
/// seen. One that goes under or out of sight is given up for the next.
class Aim {
public:
    /// Degrees from `bow`.
    float AngleFrom(Vec2 bow)
    {
        // A target is kept for as long as it can be hit, so an archer does not swing between
        // enemies.
        if (!targetEnemy_ || !targetEnemy_->IsTargetable())
            targetEnemy_ = FirstTargetable();
        // With no enemy left the last position stays, and the bow keeps pointing there. Before the
        // first enemy that is the origin.
        if (targetEnemy_)
            targetPos_ = targetEnemy_->Center();
        return AngleOf(targetPos_ - bow);
    }

private:
    static EnemyController* FirstTargetable()
    {
        for (const SceneObject* object : SceneObject::FindAllTagged(Tags::kEnemy))
            if (auto& enemy = object->Require<EnemyController>(); enemy.IsTargetable())
                return &enemy;
        return nullptr;
    }

    Handle<EnemyController> targetEnemy_;
    Vec2 targetPos_{0.0f};
};

float PeriodOf(float attackRate)
{
    // A rate of 2 gives half a second. The floor leaves the cycle frames to draw, fire and relax
    // in: at 60 frames a second it is about 0.067 seconds, so a rate of 100 still gives no more
    // than 15 shots a second.
    return std::max(1 / attackRate, kFewestFramesInPeriod * Time::Delta());
}

/// The rotation that lies `share` of the shorter way from one to another.
float MixAngles(float from, float to, float share)
{
    // Halved angles make opposite vectors stand for the same rotation, so flipping one when the
    // dot product is negative picks the shorter way. From 170 to -170 the halves are 85 and -85;
    // the second flips to 95, the middle is 90, and doubled that is 180 rather than 0.
    const Vec2 start = Direction(from / 2);
    const Vec2 end = Direction(to / 2);
    return 2 * AngleOf(glm::mix(start, glm::dot(start, end) < 0 ? -end : end, Clamp01(share)));
}

void DrawBow(const PlayerArrowInfo& archer, float period)
{
    // The animations keep step with the cycle: a period of half a second plays them at double
    // speed.
    archer.holdHandAnimator->speed = 1 / period;
    archer.shootHandAnimator->speed = 1 / period;
    archer.holdHandAnimator->SetBool(kDrawBow, true);
}

void PullString(const PlayerArrowInfo& archer, float angle)
{
    archer.shootHandAnimator->SetBool(angle > 0 ? kDrawHigh : kDrawLow, true);
}

void Relax(const PlayerArrowInfo& archer)
{
    archer.holdHandAnimator->SetBool(kDrawBow, false);
    // Both string flags are cleared, since the one that was set depended on the angle of the shot.
    archer.shootHandAnimator->SetBool(kDrawLow, false);
    archer.shootHandAnimator->SetBool(kDrawHigh, false);
}

float ElementBonus(const LabBonuses& lab, ElementalAttribute element)
{
    switch (element) {
    case ElementalAttribute::Creature: return lab.chemical_creatureArrowDamageBonus;
    case ElementalAttribute::Machine: return lab.chemical_machineArrowDamageBonus;
    case ElementalAttribute::Magic: return lab.chemical_magicArrowDamageBonus;
    case ElementalAttribute::Void: return lab.chemical_voidArrowDamageBonus;
    }
    return 0;
}

const char* SwitchLabel(bool on)
{
    return on ? "ON" : "OFF";
}

} // namespace

void GameManager::ShootArrow()
{
    // Kept so that ClickAutoShootButton can restart the main archer alone. The support routines
    // run until shootable is false.
    shootMainArrowCor = StartRoutine(ShootMainArrow());
    for (int i = 0; i < kArcherCount; ++i)
        if (i != kMainArcher)
            StartRoutine(ShootSupportArrows(i));
}

Routine GameManager::ShootMainArrow()
{
    // A routine stopped in the middle of a draw leaves its flags set, so the new one begins from a
    // relaxed bow.
    Relax(playerArrowInfo[kMainArcher]);
    if (!playerArrowInfo[kMainArcher].equipped)
        co_return;
    // Read once, at the start. A change of the setting takes effect only because the button
    // restarts this routine.
    if (DataManager::Instance().autoShoot)
        co_await ShootAtEnemies(kMainArcher);
    else
        co_await ShootAtAimMark();
}

Routine GameManager::ShootSupportArrows(int equipIndex)
{
    if (playerArrowInfo[equipIndex].equipped)
        co_await ShootAtEnemies(equipIndex);
}

// The bow turns on to its target while it is being drawn, and the arrow leaves when it gets there.
Routine GameManager::ShootAtEnemies(int equipIndex)
{
    const PlayerArrowInfo& archer = playerArrowInfo[equipIndex];
    Aim aim;
    float nextPeriod = kFirstPeriod;
    while (shootable) {
        // Fixed for the whole cycle, because nextPeriod already changes at the shot, before the
        // cycle is over.
        const float period = nextPeriod;
        const float firstAngle = aim.AngleFrom(archer.shootPos->Position());
        DrawBow(archer, period);
        co_await NextFrame{};

        PullString(archer, firstAngle);
        const float startRotation = archer.holdHand->Rotation();
        // The delay starts at the whole period but runs down faster than time, so the loop lasts
        // period * shootArrowAnimationDelayRatio. With a period of 1 and a ratio of 0.75 it takes
        // 0.75 seconds.
        for (float reloadDelay = period; reloadDelay > 0;) {
            const float angle = aim.AngleFrom(archer.shootPos->Position());
            // The share falls from 1 to 0, which moves the bow from where it started to the
            // target. The angle is taken anew in each frame, so a moving enemy is followed.
            archer.holdHand->SetRotation(MixAngles(angle, startRotation, reloadDelay / period));
            reloadDelay -= Time::Delta() / shootArrowAnimationDelayRatio;
            co_await NextFrame{};
        }

        nextPeriod =
            PeriodOf(equipIndex == kMainArcher ? ShootingMainArrow(equipIndex) : ShootingSupportArrow(equipIndex));
        // The rest of the period after the shot, 0.25 seconds in the example above.
        co_await Seconds{period * (1 - shootArrowAnimationDelayRatio)};
        Relax(archer);
        // Leaves a frame with the flags down before the next cycle raises them, as the animators
        // would otherwise see no change.
        co_await NextFrame{};
    }
}

// The bow follows the aim mark at once. Touches only move the mark; they do not shoot.
Routine GameManager::ShootAtAimMark()
{
    const PlayerArrowInfo& archer = playerArrowInfo[kMainArcher];
    float angle = 0;
    float nextPeriod = kFirstPeriod;
    while (shootable) {
        const float period = nextPeriod;
        DrawBow(archer, period);
        // Uses the angle at the end of the previous cycle, as the new one is not yet known. The
        // first cycle uses 0, which picks the low draw.
        PullString(archer, angle);

        bool shot = false;
        for (float elapsed = 0; elapsed < period;) {
            angle = AngleOf(playerAimIndicator->Position() - archer.shootPos->Position());
            archer.holdHand->SetRotation(angle);
            // Fires once, when the given share of the period has passed. The bow goes on following
            // the mark until the cycle ends.
            if (!shot && elapsed > period * shootArrowAnimationDelayRatio) {
                nextPeriod = PeriodOf(ShootingMainArrow(kMainArcher));
                shot = true;
            }
            elapsed += Time::Delta();
            co_await NextFrame{};
        }
        // A very short cycle has no frame in its last quarter.
        if (!shot)
            nextPeriod = PeriodOf(ShootingMainArrow(kMainArcher));

        Relax(archer);
        co_await NextFrame{};
    }
}

float GameManager::ShootingMainArrow(int equipIndex)
{
    const PlayerArrowInfo& archer = playerArrowInfo.at(equipIndex);
    // The two lab bonuses are added and the rest multiply: 0.2 and 0.1 with a running stimpack of
    // 0.5 give 1.3 * 1.5 = 1.95 times the archer's rate, before the closet's factor.
    const float rate = archer.attackRate *
                       ((1 + tower_everyArcherAttackRateBonus) + facility_mainArcherAttackRateBonus) *
                       (1 + archer.currentStimpackAttackRate) * (1 + closetManager->addAttackRate);
    ArrowController* arrow = FireArrow(equipIndex, rate);
    // With no arrow to fire, the plain rate keeps the archer's cycle going, and the next cycle
    // tries again.
    if (!arrow)
        return rate;
    mainArrowControllerSample = arrow;
    currentStandardMainArrowDamage = arrow->damage;
    // Read back from the arrow, not taken from rate, so that it is the value left after
    // ApplyPerkToArrow.
    return arrow->attackRate;
}

float GameManager::ShootingSupportArrow(int equipIndex)
{
    const PlayerArrowInfo& archer = playerArrowInfo.at(equipIndex);
    const float rate = supportArcherAttackRateDelayOffset * archer.attackRate * (1 + tower_everyArcherAttackRateBonus) *
                       (1 + archer.currentStimpackAttackRate) * (1 + closetManager->addAttackRate);
    const ArrowController* arrow = FireArrow(equipIndex, rate);
    return arrow ? arrow->attackRate : rate;
}

ArrowController* GameManager::FireArrow(int equipIndex, float attackRate)
{
    PlayerArrowInfo& archer = playerArrowInfo[equipIndex];
    // Checked at every shot, since a routine checks it only once, when it starts.
    if (!archer.equipped)
        return nullptr;
    auto* arrow = arrowObjectPooler->Spawn<ArrowController>(archer.arrowName, archer.shootPos->Position(),
                                                            archer.holdHand->Rotation());
    if (!arrow)
        return nullptr;
    SoundManager::Instance().ShootArrowSound(1);
    // Counted only when an arrow was really handed out, and before the perks are applied, so the
    // first shot of a battle sees 1.
    ++archer.shootArrowCount;

    arrow->dataIndex = archer.dataIndex;
    arrow->playerArrowInfoIndex = equipIndex;
    arrow->elementalAttribute = ArrowInfoManager::instance->InfoOfOwned(archer.dataIndex).arrowElementalAttribute;
    const float potionBonus = IsPotionRunning(Potion::Tooth) ? (1 + chemical_toothPotionBonus) * kToothPotionDamage : 0;
    // Every factor multiplies. With 100 attack damage, an element bonus of 0.2, the potion at 0.15
    // and 0.1 gathered from kills, the arrow gets 1.2 * 100 * 1.15 * 1.1 = 151.8.
    arrow->damage = (1 + ElementBonus(*this, arrow->elementalAttribute)) * archer.attackDamage * (1 + potionBonus) *
                    (1 + archer.perkAccumulateAddDamageWhenKillEnemy);
    arrow->attackRate = attackRate;
    // The closet raises the rate in proportion and does not add points: 0.2 with a bonus of 0.1
    // becomes 0.22, not 0.3.
    arrow->criticalRate = archer.criticalRate * (1 + closetManager->addCriticalRate);
    arrow->criticalDamage = archer.criticalDamage * (1 + closetManager->addCriticalDamage);
    // Last, so that the perks work on this shot's stats and not on those left from the copy's
    // previous life.
    ApplyPerkToArrow(*arrow, equipIndex);
    return arrow;
}

void GameManager::ResetPlayerArcherAnimator()
{
    for (const PlayerArrowInfo& archer : playerArrowInfo)
        Relax(archer);
}

void GameManager::MoveArrowShootIndicator(Vec2 pos)
{
    // While a skill is triggered the mark stays where it is, so touches then do not turn the main
    // archer's bow.
    if (!skillManager->skillTriggered)
        playerAimIndicator->SetPosition(pos);
}

void GameManager::SetRightTopButtons()
{
    ResetAutoShootInfo();
    ResetGameSpeedInfo();
}

void GameManager::ResetAutoShootInfo()
{
    const bool autoShoot = DataManager::Instance().autoShoot;
    autoShootButton->SetActive(OwnsUpgrade(SpecialLab::AutoAim));
    autoShootButtonText->text = SwitchLabel(autoShoot);
    // The mark is of use only when the player aims. It returns to the origin whenever it is shown
    // here, so it does not reappear at an old place.
    playerAimIndicator->SetActive(!autoShoot);
    if (!autoShoot)
        playerAimIndicator->SetPosition({0, 0});
}

void GameManager::ResetGameSpeedInfo()
{
    doubleSpeedButton->SetActive(OwnsUpgrade(SpecialLab::DoubleSpeed));
    doubleSpeedButtonText->text = SwitchLabel(DataManager::Instance().doubleSpeed);
}

void GameManager::ClickAutoShootButton()
{
    SoundManager::Instance().ClickSound();
    DataManager& data = DataManager::Instance();
    data.autoShoot = !data.autoShoot;
    ResetAutoShootInfo();
    // The old routine must end before the new one starts, or two would draw the same bow and both
    // would shoot.
    shootMainArrowCor.Stop();
    shootMainArrowCor = StartRoutine(ShootMainArrow());
}

void GameManager::ClickGameSpeedButton()
{
    SoundManager::Instance().ClickSound();
    DataManager& data = DataManager::Instance();
    data.doubleSpeed = !data.doubleSpeed;
    ResetGameSpeedInfo();
    // Comes after the setting has been flipped, and leaves the change of the time scale itself to
    // TimeManager.
    TimeManager::Instance().ResetTimeScale();
}

} // namespace qw
