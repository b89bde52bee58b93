/*
 * Names the index of each lab upgrade within its category and tells whether the player owns it.
 * Each category has an enum type of its own, so a name can recur with another number: CastleHP is
 * 0 in TowerLab and 4 in ChemicalLab. The LabCategoryOf overloads derive the category from that
 * type, which lets OwnsUpgrade find a level from the slot alone.
 */
#pragma once

// The upgrades of each `LabCategory`, in the order of the lab's tables and of the record's levels.

#include "core/data_manager.h"

namespace qw {

namespace TowerLab {
// The values are positions in the record's levels, so a new slot belongs just before Count. One
// inserted before Shield would move it from 10 to 11, where the level of ShieldHP is kept.
enum Slot : int {
    CastleHP,
    CastleDefence,
    MainArcherDamage,
    SupportArcherDamage,
    Barricades,
    BarricadeCount,
    BarricadeHP,
    BarricadeDefence,
    ArcherDamage,
    ArcherAttackRate,
    Shield,
    ShieldHP,
    ShieldDefence,
    ShieldRebuildTime,
    Count
};
}

namespace FacilityLab {
enum Slot : int {
    AutoBarricades,
    AutoBarricadeCount,
    SquirrelBombs,
    SquirrelBombDamage,
    SquirrelBombRange,
    SquirrelBombCount,
    ElectricField,
    ElectricFieldDamage,
    FurnaceField,
    FurnaceFieldDamage,
    FurnaceFieldHPDamage,
    FurnaceFieldRange,
    CastleRegeneration,
    BarricadeExplosion,
    BarricadeBurn,
    MainArcherAttackRate,
    ElectricFieldSlow,
    Firebolts,
    Count
};
}

namespace ChemicalLab {
enum Slot : int {
    ColonyProduction,
    ColonyPeriod,
    ColonyStorage,
    SquirrelBombMana,
    CastleHP,
    ToothPotion,
    ShellPotion,
    GoldenFrogPotion,
    BrainPotion,
    PotionDuration,
    BarricadeHP,
    CreatureArrows,
    MachineArrows,
    MagicArrows,
    VoidArrows,
    Skeletons,
    SkeletonCount,
    SkeletonInterval,
    SummonStrength,
    ShieldHP,
    InitialMana,
    MaxMana,
    StimpackDuration,
    StimpackGain,
    AgainstCreatures,
    AgainstMachines,
    AgainstMagic,
    StimpackAttackRate,
    Count
};
}

namespace SpecialLab {
enum Slot : int {
    ArcherDamage,
    CastleDefence,
    CastleDodge,
    RubyRecycling,
    AutoAim,
    FistMonster,
    TwinSummons,
    BlackHoles,
    PlayerUnitHP,
    InstantRecovery,
    DoubleSpeed,
    SkillDamage,
    ManaRecovery,
    ArrowExp,
    MapEnemyHP,
    MapEnemyDamage,
    ColonyProduction,
    Count
};
}

// Only the argument's type matters, not its value. A plain int does not compile, since it does not
// convert to an enum.
constexpr int LabCategoryOf(TowerLab::Slot)
{
    return LabCategory::Tower;
}
constexpr int LabCategoryOf(FacilityLab::Slot)
{
    return LabCategory::Facility;
}
constexpr int LabCategoryOf(ChemicalLab::Slot)
{
    return LabCategory::Chemical;
}
constexpr int LabCategoryOf(SpecialLab::Slot)
{
    return LabCategory::Special;
}

/// Whether the player has bought at least one level of an upgrade: `OwnsUpgrade(SpecialLab::AutoAim)`.
template <class Slot>
bool OwnsUpgrade(Slot slot)
{
    // There is no range check: the slot must be below its Count and the level list long enough.
    // SpecialLab::AutoAim reads entry 4 of the Special levels.
    return DataManager::Instance().labUpgradeDataInfo[LabCategoryOf(slot)].level[slot] > 0;
}

} // namespace qw
