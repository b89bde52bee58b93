/*
 * Keeps the castle wall's hit points: their maximum, the defence, the losses from blows and the
 * bar that shows them. SetPlayerCastleInfo fills the wall and the mana for a fresh start. In
 * battle TakeDamage lowers currentCastleHP, turns to RecoverOrFall at 0 and then calls
 * ResetHPGuage, which also clamps the value. Code that changes currentCastleHP or finalMaxCastleHP
 * must therefore call ResetHPGuage afterwards.
 */
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/data_manager.h"
#include "core/lab_slots.h"
#include "core/sound_manager.h"
#include "enemies/enemy_spawner.h"
#include "facilities/closet_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"

#include <algorithm>

namespace qw {
namespace {

constexpr float kShellPotionHP = 0.1f;
// Shares of the wall's maximum hit points.
constexpr float kAlarmBelow = 0.2f;
constexpr float kFistAt = 0.5f;
constexpr int kMostLossesCounted = 10;

constexpr std::array<std::string_view, 3> kHitEffects{"castle0", "castle1", "castle2"};
constexpr float kHitEffectTime = 1;
constexpr float kGlareTime = 0.5f;

} // namespace

void GameManager::SetPlayerCastleInfo()
{
    CalculateBattleRelatedLabAbility();
    CalculateGeneralLabAbility();

    // The maximum has to be settled first, since currentCastleHP is copied from it and
    // ResetHPGuage divides by it.
    CalculateFinalMaxCastleHP();
    currentCastleHP = finalMaxCastleHP;
    CalculateFinalCastleDP();
    ResetHPGuage();

    finalMaxManaCount = chemical_maxManaBonus;
    finalInitManaCount = chemical_initManaBonus;
    currentManaCount = finalInitManaCount;
    currentManaIncreaseSpeed = basicManaIncreaseSpeed + special_manaRecoverySpeedBonus;
    InitManaUIStatus();
    ResetManaUIStatus();

    CalculateFinalStimpackAbility();
    SetPlayerCastleInfoUIForLobby();
}

void GameManager::CalculateFinalMaxCastleHP()
{
    float runeHP = 0;
    float runeBonus = 0;
    for (const PlayerArrowInfo& archer : playerArrowInfo) {
        if (archer.equipped) {
            runeHP += archer.castleAddHP;
            runeBonus += archer.castleAddHPPercent;
        }
    }
    const float shell = IsPotionRunning(Potion::Shell) ? 1 + kShellPotionHP * (1 + chemical_shellPotionBonus) : 1;
    const float throneBonus =
        mainManager->throneManager->ReturnBonusAmountByThroneLevel(DataManager::Instance().accumulatedThroneExp);
    // Rune percentages add up among the equipped archers, while the other factors multiply. With
    // Shell at 1.1, flat hit points of 1000 + 200, a chemical_castleHPBonus of 0.5 and the other
    // bonuses at 0, the result is 1.1 * 1200 * 1.5 = 1980.
    finalMaxCastleHP = shell * (1 + runeBonus) * (runeHP + basicCastleHP + tower_addCastleHP) *
                       (1 + chemical_castleHPBonus) * (1 + closetManager->addCastleHP) * (1 + throneBonus);
}

void GameManager::CalculateFinalCastleDP()
{
    finalCastleDP = tower_castleDP + special_castleDP;
}

void GameManager::ResetHPGuage()
{
    // A maximum that has just dropped, as when Shell runs out, pulls the current value down with
    // it.
    currentCastleHP = std::max(std::min(currentCastleHP, finalMaxCastleHP), 0.0f);
    if (mainManager->battleUI->IsActive())
        castleHPEmergencyAnimator->SetBool("warning", currentCastleHP < kAlarmBelow * finalMaxCastleHP);
    castleHPForeground->SetFillAmount(currentCastleHP / finalMaxCastleHP);
    // Only a fallen wall reads 0: a sliver left over, less than half a point, still reads 1.
    castleHPText->text = FormatWhole(currentCastleHP > 0 ? std::max(currentCastleHP, 1.0f) : 0.0f);
}

void GameManager::TakeDamage(float damage, float targetPosY)
{
    if (!battleState || special_castleDamageAvoidPossibility > Random::Value())
        return;

    // A finalCastleDP of 0.2 turns a blow of 50 into 40.
    currentCastleHP -= (1 - finalCastleDP) * damage;
    if (currentCastleHP <= 0)
        RecoverOrFall();
    // Runs after RecoverOrFall, so a wall revived at 0.3 of its maximum counts as below half too.
    // The flag is set even without the upgrade, which makes this a single chance, and battleState
    // is read again because the wall may just have fallen.
    if (!special_spawnedFistMonster && currentCastleHP <= kFistAt * finalMaxCastleHP) {
        special_spawnedFistMonster = true;
        if (battleState && OwnsUpgrade(SpecialLab::FistMonster))
            SpawnFistMonster();
    }
    ResetHPGuage();

    const std::string_view effectTag = Random::Pick(kHitEffects);
    if (SceneObject* effect = addEffectObjectPooler->ShowEffect(effectTag, {castleEffectX, targetPosY}, kHitEffectTime))
        effect->SetRotation(castleEffectRotation.back());
}

void GameManager::RecoverOrFall()
{
    currentCastleHP = 0;
    // A recovery share of 0.3 on a maximum of 1000 brings the wall back at 300, and the flag keeps
    // a second fatal blow from doing so again.
    if (!special_recoveryCastleHPInstantlyActivated && special_recoveryCastleHPInstantly > 0) {
        special_recoveryCastleHPInstantlyActivated = true;
        currentCastleHP = special_recoveryCastleHPInstantly * finalMaxCastleHP;
        return;
    }

    Lose(enemySpawner->ReturnStageProgress());
    if (enemySpawner->currentStageType == StageType::Normal) {
        int& loseCount = StageInfoManager::instance->loseCount;
        loseCount = std::min(loseCount + 1, kMostLossesCounted);
    }
}

void GameManager::ActivateGlare()
{
    SoundManager::Instance().GlareSound();
    glare->SetActive(true);
    StartRoutine(DeactiveGlare());
}

Routine GameManager::DeactiveGlare()
{
    co_await RealSeconds{kGlareTime};
    glare->SetActive(false);
}

} // namespace qw
