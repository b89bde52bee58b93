/*
 * Replaces the usual boss cycle with a simpler one: Moving slides it into place once, then Idle
 * and Attacking alternate, and a stun leads back to Idle. Withdrawals and ChooseAction play no
 * part. Pods fall from a routine of their own, and the arm is a separate pooled object that the
 * boss takes on spawning and gives back when disabled.
 */
#include "enemies/bosses/flesh_wall.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/game_services_manager.h"
#include "core/sound_manager.h"
#include "enemies/bosses/freshwall_drop.h"
#include "enemies/enemy_spawner.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr std::string_view kArm = "Flesh Wall Arm";
constexpr Vec2 kEntrance{11, 0};
constexpr float kEntranceTime = 0.5f;
constexpr float kMouthOpenTime = 1;
constexpr float kSpitTime = 0.5f;
constexpr float kSpatIdleTime = 2;
constexpr int kDropsPerWave = 5;
constexpr float kDropInterval = 0.2f;

} // namespace

QW_DESCRIBE(FleshWall)
{
    QW_FIELDS(mouthSpawnPos, mouthSpawnedEnemyName, dropSpawnedEnemyName, mouthSpawnTime, dropSpawnTime, dropName);
}

void FleshWall::Validate() const
{
    Base::Validate();
    Expect(mouthSpawnTime > 0 && dropSpawnTime > 0, "pauses above 0");
    ExpectMinions(mouthSpawnedEnemyName);
    ExpectMinions(dropSpawnedEnemyName);
    ExpectPool(Poolers::kEnemies, kArm);
    ExpectPool(Poolers::kEffects, dropName);
}

void FleshWall::OnObjectSpawn()
{
    // Set before the base's setup, so whatever that starts already finds the boss at the entrance.
    SetPosition(kEntrance);
    Base::OnObjectSpawn();
    StartRoutine(SpawnEnemyFromDrop());
    SpawnArm();
}

void FleshWall::SpawnArm()
{
    armGB = gameManager->enemySpawner->enemyObjectPooler->GetPooledObject(kArm, Vec2{0.0f});
}

void FleshWall::OnDisable()
{
    Base::OnDisable();
    // The arm is pooled too. If it has ended the life in which it was taken, it is no longer this
    // boss's to switch off.
    if (armGB.InSameLife())
        armGB->SetActive(false);
}

void FleshWall::Dead()
{
    Base::Dead();
    GameServicesManager::Instance().CheckAchievement(Achievement::FleshWall);
}

Routine FleshWall::Moving()
{
    // The slide from x = 11 to 6.75 isn't awaited itself; the wait below must last as long.
    DOMoveItself(targetPos, kEntranceTime, Ease::InQuad);
    co_await Seconds{kEntranceTime};
    SwitchTo(EnemyAction::Idle);
}

Routine FleshWall::Idle()
{
    co_await Rest(mouthSpawnTime * Random::Range(0.8f, 1.2f));
    SwitchTo(EnemyAction::Attack);
}

Routine FleshWall::Attacking()
{
    co_await PlaySkill("attack", kMouthOpenTime);
    SwitchTo(EnemyAction::Idle);
}

Routine FleshWall::Stunning()
{
    bodyAnimator->SetEnabled(false);
    while (stunningState)
        co_await NextFrame{};
    // Goes back to Idle whatever was interrupted, so the pause before the next mouthful starts
    // afresh.
    SwitchTo(EnemyAction::Idle);
}

void FleshWall::Attack()
{
    SoundManager::Instance().AttackSound(AttackSoundVar::BigHit);
    for (const SceneObject* mouth : mouthSpawnPos) {
        const std::string& name = Random::Pick(mouthSpawnedEnemyName);
        // Each mouth throws one minion, 2 to 3 units towards the castle and at most 0.2 up or
        // down.
        const Vec2 flight{-Random::Range(2.0f, 3.0f), Random::Range(-0.2f, 0.2f)};
        ThrowMinion(*gameManager, name, mouth->Position(), mouth->Position() + flight, kSpitTime, kSpatIdleTime,
                    kSpitTime);
    }
}

Routine FleshWall::SpawnEnemyFromDrop()
{
    for (;;) {
        // The wave adds 5 * 0.2 = 1 second to this pause: a dropSpawnTime of 10 gives 9 to 13
        // seconds between the starts of two waves.
        co_await Seconds{dropSpawnTime * Random::Range(0.8f, 1.2f)};
        for (int dropped = 0; dropped < kDropsPerWave; ++dropped) {
            const Vec2 start = dropSpawnPos * Vec2{Random::Range(0.9f, 1.1f), Random::Range(0.9f, 1.1f)};
            // When the pool yields no pod, that one is skipped but its interval still passes. The
            // pod reads the name on landing, so writing it after the spawn is early enough.
            if (auto* drop = gameManager->effectObjectPooler->Spawn<FreshwallDrop>(dropName, start))
                drop->spawnEnemyName = Random::Pick(dropSpawnedEnemyName);
            co_await Seconds{kDropInterval};
        }
    }
}

} // namespace qw
