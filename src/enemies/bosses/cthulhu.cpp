/*
 * Runs three things side by side: the boss cycle, the waves of minions and, during a skill, the
 * barrage. Skill1 just starts the clip and waits; SkillAction launches the missiles as a separate
 * routine.
 */
#include "enemies/bosses/cthulhu.h"

#include "battle/game_manager.h"
#include "core/sound_manager.h"
#include "enemies/enemy_spawner.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 2;
constexpr float kBoltSpread = 1;
constexpr float kSkillTime = 7.5f;
constexpr int kMinionsPerWave = 6;
constexpr float kRangedShare = 0.4f;

struct BarragePhase {
    int missiles;
    /// Degrees to either side.
    float spread;
    float firstPause, pauseStep;
};
// The pause shrinks with each missile: from 0.125 to 0.08 seconds over the first 10, then from
// 0.055 to 0.026 over the next 30. Together that is about 2.2 seconds, well within kSkillTime.
// More missiles in a phase need a smaller step to keep the pause above 0.
constexpr BarragePhase kBarrage[] = {{10, 2, 0.125f, 0.005f}, {30, 6, 0.055f, 0.001f}};

} // namespace

QW_DESCRIBE(Cthulhu)
{
    QW_FIELDS(basicShootPos, skillShootPos, projectileName, spawnTime, spawnRestTime, spawnedEnemyName);
}

void Cthulhu::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinions(spawnedEnemyName);
}

void Cthulhu::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    withdrawXSize = kWithdrawDistance;
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

Routine Cthulhu::Skill1()
{
    return PlaySkillAndChoose("skill1", kSkillTime);
}

void Cthulhu::Attack()
{
    PlayAttackSound();
    ShootBullet(*this, projectileName, basicShootPos->Position(), Random::Range(-kBoltSpread, kBoltSpread),
                AttackDamage());
}

void Cthulhu::SkillAction(int)
{
    SoundManager::Instance().SkillRocketSound();
    StartRoutine(Skill1ShootMissiles());
}

Routine Cthulhu::Skill1ShootMissiles()
{
    for (const BarragePhase& phase : kBarrage) {
        for (int missile = 0; missile < phase.missiles; ++missile) {
            // Scales the position itself, so the scatter grows with the distance from the origin:
            // at x = 6 it is up to 0.3 either way.
            const Vec2 position = skillShootPos->Position() * Random::Range(0.95f, 1.05f);
            ShootBullet(*this, projectileName, position, Random::Range(-phase.spread, phase.spread), AttackDamage());
            co_await Seconds{phase.firstPause - phase.pauseStep * missile};
        }
    }
}

Routine Cthulhu::SpawnEnemy()
{
    EnemySpawner& spawner = *gameManager->enemySpawner;
    for (;;) {
        // With the defaults a wave takes 3 + 6 * 2 = 15 seconds, and 5 seconds part its last
        // minion from the next wave's first.
        co_await Seconds{spawnRestTime};
        for (int minion = 0; minion < kMinionsPerWave; ++minion) {
            const bool melee = Random::Value() > kRangedShare;
            // Melee minions, about 60% of them, rise between x = -6.3 and -5.7; ranged ones
            // between -1 and 2.5.
            const float x =
                melee ? meleeSpawnXpos * Random::Range(0.95f, 1.05f) : rangeSpawnXpos + Random::Range(-2.0f, 1.5f);
            spawner.SpawnEnemyAt(spawnedEnemyName[melee ? 0 : 1], {x, DrawFieldHeight(*gameManager)}, true);
            co_await Seconds{spawnTime};
        }
    }
}

} // namespace qw
