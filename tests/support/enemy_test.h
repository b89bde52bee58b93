#pragma once

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_spawner.h"
#include "support/game_test.h"

namespace qw {

/// The first stage with its wave called off, idle archers and a wall that holds, for a test to place its own enemies.
class EnemyTest : public GameTest {
protected:
    static constexpr float kWallHp = 10'000;

    EnemyTest()
    {
        Play(
            "tap StartButton\nuntil GameManager.battleState == true 10\nuntil EnemySpawner.currentWaveLeftTime > 0 10");
        spawner.StopAllCoroutinesInEnemySpawner();
        battle.StopAllRoutines();
        GameManager::DeactiveAllPooledObjects();
        battle.finalMaxCastleHP = battle.currentCastleHP = kWallHp;
    }

    /// An enemy that has been set up.
    EnemyController& Place(const std::string& name, Vec2 position = {8, 0})
    {
        EnemyController* enemy = spawner.SpawnEnemyAt(name, position);
        if (!enemy)
            throw std::runtime_error("no enemy " + name);
        session.WaitUntil([enemy] { return enemy->IsInPlay(); }, 1);
        return *enemy;
    }

    /// One that stands still, with `hp` hit points, to be hit.
    EnemyController& PlaceStill(const std::string& name, float hp, Vec2 position = {8, 0})
    {
        EnemyController& enemy = Place(name, position);
        enemy.StopAllRoutines();
        enemy.currentHp = enemy.finalMaxHp = hp;
        return enemy;
    }

    float WallDamage() const { return kWallHp - battle.currentCastleHP; }

    /// How many objects of a pool are in use.
    static int InUse(const ObjectPooler& pooler, std::string_view tag)
    {
        const auto& copies = std::ranges::find(pooler.pools, tag, &ObjectPooler::Pool::tag)->PooledObjects;
        return static_cast<int>(
            std::ranges::count_if(copies, [](const SceneObject* copy) { return copy->IsActive(); }));
    }
    int Effects(std::string_view tag) const { return InUse(*battle.effectObjectPooler, tag); }

    GameManager& battle = FindComponent<GameManager>();
    EnemySpawner& spawner = FindComponent<EnemySpawner>();
};

} // namespace qw
