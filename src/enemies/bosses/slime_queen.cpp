/*
 * Runs a ranged boss whose only skill scatters a brood of minions from a spawn point, and whose
 * death checks an achievement once the base has handled it.
 */
#include "enemies/bosses/slime_queen.h"

#include "core/game_services_manager.h"
#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {

QW_DESCRIBE(SlimeQueen)
{
    QW_FIELDS(spawnedEnemyName, spawnPos, skillDelay, spawnCount);
}

void SlimeQueen::Validate() const
{
    Base::Validate();
    ExpectMinion(spawnedEnemyName);
}

Routine SlimeQueen::Skill1()
{
    return PlaySkillAndChoose("skill1", skillDelay);
}

void SlimeQueen::SkillAction(int /*skillIndex*/)
{
    SoundManager::Instance().AttackSound(AttackSoundVar::SmallExplo);
    // The upper bound is left out of the draw, so a spawnCount of 5 gives 4, 5 or 6 minions.
    for (int left = Random::Range(spawnCount - 1, spawnCount + 2); left > 0; --left)
        ScatterMinion(*gameManager, spawnedEnemyName, spawnPos->Position());
}

void SlimeQueen::Dead()
{
    Base::Dead();
    GameServicesManager::Instance().CheckAchievement(Achievement::SlimeQueen);
}

} // namespace qw
