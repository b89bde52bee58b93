#pragma once

// The names by which battle code knows colliders and the fixed objects of the main scene.

#include "platform/scene/layer.h"

#include <string_view>

namespace qw {

/// Collision tags.
namespace Tags {
inline constexpr std::string_view kEnemy = "Enemy";
/// Every `DamagablePlayerObject`, walls and shields included.
inline constexpr std::string_view kSummon = "Summon";
inline constexpr std::string_view kCastleWall = "CastleWall";
/// The borders beyond the screen.
inline constexpr std::string_view kEndline = "Endline";
inline constexpr std::string_view kSquirrelBomb = "SquirrelBomb";
} // namespace Tags

/// What physics queries look for.
namespace Layers {
inline const LayerMask kEnemyObject = LayerMask::Of("EnemyObject");
/// The castle wall and every `DamagablePlayerObject`.
inline const LayerMask kPlayerObject = LayerMask::Of("PlayerObject");
} // namespace Layers

/// The objects that carry an `ObjectPooler`.
namespace Poolers {
inline constexpr std::string_view kArrows = "ArrowObjectPooler";
inline constexpr std::string_view kEffects = "EffectObjectPooler";
inline constexpr std::string_view kAddEffects = "AddEffectObjectPooler";
inline constexpr std::string_view kEnemyBullets = "EnemyBulletObjectPooler";
inline constexpr std::string_view kEnemies = "EnemyObjectPooler";
} // namespace Poolers

/// Everything below these two is cleared away when a battle ends.
inline constexpr std::string_view kPooledObjectsParent = "PooledObjectsParent";
inline constexpr std::string_view kInstantiatedObjectsParent = "InstantiatedObjectsParent";

} // namespace qw
