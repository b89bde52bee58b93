#pragma once

#include "platform/base/math.h"

namespace qw {

class EnemyController;

/// Hurts every enemy that reaches into the circle, and tells whether there was any.
bool HurtEnemiesAround(Vec2 center, float radius, float damage, bool activeHitEffect);

/// Whether an enemy walks, and has its feet near enough to height `y` to tread on what lies there.
bool TreadsAt(const EnemyController& enemy, float y);

} // namespace qw
