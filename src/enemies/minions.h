#pragma once

// How a boss brings its minions onto the field. All of them are scaled as a boss's.

#include "platform/base/math.h"

#include <initializer_list>
#include <string>

namespace qw {

class EnemyController;
class GameManager;

struct MinionPlace {
    const std::string& name;
    /// In spawn points, from the one that is drawn for the group.
    int offset;
};

/// Sends a group in from the spawn points, at any height at which all of it fits.
void SpawnMinionRow(const GameManager& battle, std::initializer_list<MinionPlace> row);

/// Puts a minion in the middle of the field, where it idles for `idleTime` before it sets off.
EnemyController* HatchMinion(const GameManager& battle, const std::string& name, Vec2 position, float idleTime);

/// Hatches a minion at `from` and flings it to `to` in `seconds`. It takes its place in the drawing order after
/// `sortDelay`.
void ThrowMinion(const GameManager& battle, const std::string& name, Vec2 from, Vec2 to, float seconds, float idleTime,
                 float sortDelay = 1);

/// Any height between the first spawn point and the last.
float DrawFieldHeight(const GameManager& battle);

/// The nearest place where units may stand, at least `wallMargin` from the field's left edge.
Vec2 ClampToField(Vec2 position, float wallMargin = 0);

/// Flings a minion from `from` to any place nearby.
void ScatterMinion(const GameManager& battle, const std::string& name, Vec2 from);

} // namespace qw
