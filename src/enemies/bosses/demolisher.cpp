/*
 * Lobs shells one by one as the index passed in picks a mortar, for the normal attack and the
 * volley alike. Both go through Lob and differ only in the list of mortars. Minions come from a
 * separate routine.
 */
#include "enemies/bosses/demolisher.h"

#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kVolleyShare = 0.75f;
constexpr float kVolleyTime = 3;

} // namespace

QW_DESCRIBE(Demolisher)
{
    QW_FIELDS(shootPos, projectileName, spawnTime, spawnedEnemyName, skillShootPos);
}

void Demolisher::Validate() const
{
    Base::Validate();
    ExpectProjectile(projectileName);
    ExpectMinion(spawnedEnemyName);
}

void Demolisher::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
}

void Demolisher::ChooseAction()
{
    ChooseBySplit(kVolleyShare);
}

Routine Demolisher::Skill1()
{
    co_await PlaySkill("skill1", kVolleyTime);
    // Walks on instead of choosing again, so one volley never leads straight into another.
    SwitchTo(EnemyAction::Move);
}

void Demolisher::Lob(const std::vector<Handle<SceneObject>>& mortars, int index)
{
    // The two lists may differ in length, so the index is checked against the one in use: four
    // mortars allow 0 to 3.
    Expect(index >= 0 && index < std::ssize(mortars), "a clip event that names one of the mortars");
    LobAtWall(*this, projectileName, *mortars[index], AttackDamage());
    PlayAttackSound();
}

Routine Demolisher::SpawnEnemy()
{
    for (;;) {
        co_await Seconds{spawnTime};
        SpawnMinionRow(*gameManager, {{spawnedEnemyName, 0}, {spawnedEnemyName, 2}});
    }
}

} // namespace qw
