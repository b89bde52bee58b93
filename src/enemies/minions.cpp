/*
 * Brings minions in through the battle's EnemySpawner. A row shares one random draw, so its
 * members keep their distances. The other ways build on each other: ScatterMinion picks a landing
 * place, ThrowMinion moves the minion there, and HatchMinion spawns it and sets its idling.
 */
#include "enemies/minions.h"

#include "battle/game_manager.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_spawner.h"
#include "platform/scene/random.h"

#include <algorithm>

namespace qw {
namespace {

constexpr float kScatterReach = 3;
constexpr float kScatterTime = 1;
constexpr float kScatterIdleTime = 2;

} // namespace

void SpawnMinionRow(const GameManager& battle, std::initializer_list<MinionPlace> row)
{
    EnemySpawner& spawner = *battle.enemySpawner;
    // The row must not be empty, as both results are dereferenced.
    const auto [first, last] = std::ranges::minmax_element(row, {}, &MinionPlace::offset);
    // With offsets from -1 to 1 and five spawn points, the bounds are 1 and 4. A draw of 3 already
    // puts the last minion at index 4, the last point.
    const int drawn = Random::Range(-first->offset, static_cast<int>(spawner.spawnPos.size()) - last->offset);
    for (const MinionPlace& minion : row)
        spawner.SpawnGeneralEnemy(minion.name, drawn + minion.offset, true);
}

EnemyController* HatchMinion(const GameManager& battle, const std::string& name, Vec2 position, float idleTime)
{
    EnemyController* minion = battle.enemySpawner->SpawnEnemyAt(name, position, true);
    // Without a minion there is nothing to set up, and the null goes on to the caller.
    if (minion) {
        minion->initAction = EnemyAction::Idle;
        minion->idleTime = idleTime;
    }
    return minion;
}

void ThrowMinion(const GameManager& battle, const std::string& name, Vec2 from, Vec2 to, float seconds, float idleTime,
                 float sortDelay)
{
    if (EnemyController* minion = HatchMinion(battle, name, from, idleTime)) {
        minion->DOMoveItself(to, seconds);
        minion->DelayedSetSortingLayer(sortDelay);
    }
}

float DrawFieldHeight(const GameManager& battle)
{
    const auto& lanes = battle.enemySpawner->spawnPos;
    const float first = lanes.front()->Position().y, last = lanes.back()->Position().y;
    // The first spawn point may be the higher or the lower one, so the two are put in order for
    // the draw.
    return Random::Range(std::min(first, last), std::max(first, last));
}

Vec2 ClampToField(Vec2 position, float wallMargin)
{
    // The margin narrows the left side only. It must not push that bound past maxX, since
    // std::clamp needs its bounds in order.
    return {std::clamp(position.x, GameManager::minX + wallMargin, GameManager::maxX),
            std::clamp(position.y, GameManager::minY, GameManager::maxY)};
}

void ScatterMinion(const GameManager& battle, const std::string& name, Vec2 from)
{
    // Each axis is drawn on its own, so the landing places fill a square around `from`, cut off at
    // the field's edges by ClampToField.
    const Vec2 flight{Random::Range(-kScatterReach, kScatterReach), Random::Range(-kScatterReach, kScatterReach)};
    ThrowMinion(battle, name, from, ClampToField(from + flight), kScatterTime, kScatterIdleTime);
}

} // namespace qw
