#pragma once

#include "platform/base/enum.h"

namespace qw {

/// Creature beats Machine, Machine beats Magic and Magic beats Creature; Void arrows do a little more to everything.
QW_ENUM(ElementalAttribute, Creature, Machine, Magic, Void);

QW_ENUM(StageType, Normal, World, Dungeon, HellTower, EndlessTower);
QW_ENUM(StageEnteranceFeeType, Energy, DungeonKey, SlimeKey, SkeletonKey);
QW_ENUM(StageRewardType, Item, Arrow, Rune);
QW_ENUM(BackgroundTheme, Bio, Mech, Magic, Helltower);

QW_ENUM(ResourceType, Gold, Crystal, Ruby, Diamond);
QW_ENUM(ColonyRewardResourceType, Gold, Energy, Crystal, Ruby);

} // namespace qw
