/*
 * Copies the lab's values into the bonus fields of GameManager and switches on what the owned
 * upgrades bring to a battle. Values come from LabManager through LabValue and stay in plain
 * fields, so readers see the last calculation and not the lab itself: after an upgrade has
 * changed, the matching Calculate method must run again. Ownership is a separate question, which
 * only ActivateLabAbility asks. It runs from SetBattleState once the stats are worked out, and
 * UnsetBattleState undoes its flags and routines.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/lab_slots.h"
#include "facilities/lab_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"

namespace qw {

// Called from GameManager's own description. A new bonus needs its name here as well as a line in
// the method that fills it.
void GameManager::DescribeLabBonuses(TypeInfo& type)
{
    QW_STATE(tower_addCastleHP, tower_castleDP, tower_mainArcherDamageBonus, tower_supportArcherDamageBonus,
             tower_initBarricadeCount, tower_initBarricadeHP, tower_initBarricadeDP, tower_everyArcherDamageBonus,
             tower_everyArcherAttackRateBonus, tower_castleShieldHP, tower_castleShieldDP,
             tower_castleShieldCreateTime);
    QW_STATE(facility_autoBarricadeCreateTime, facility_autoBarricadeCreateCount, facility_squirrelBombDamage,
             facility_squirrelBombAttackRange, facility_squirrelBombCount, facility_electricFieldBasicDamage,
             facility_electricFieldAddDamage, facility_furnaceFieldBasicDamage, facility_furnaceFieldAddDamage,
             facility_furnaceFieldHPRelatedDamage, facility_furnaceFieldRange, facility_castleHPRegeneration,
             facility_barricadeExplosionBurnAdd, facility_barricadeExplosionBurnAmount,
             facility_mainArcherAttackRateBonus, facility_electricFieldSlow, facility_furnaceFieldFireboltDamage);
    QW_STATE(chemical_colonyResourceProductionAmountBonus, chemical_colonyResourceProductionTime,
             chemical_colonyResourceProductionStorageBonus, chemical_squirrelBombManaBonus, chemical_castleHPBonus,
             chemical_toothPotionBonus, chemical_shellPotionBonus, chemical_goldenFrogPotionBonus,
             chemical_brainPotionBonus, chemical_potionDurationBonus, chemical_barricadeMaxHPBonus,
             chemical_creatureArrowDamageBonus, chemical_machineArrowDamageBonus, chemical_magicArrowDamageBonus,
             chemical_voidArrowDamageBonus, chemical_initSkeletonSpawnCount, chemical_skeletonSpawnRate,
             chemical_summonStatusBonus, chemical_shieldMaxHPBonus, chemical_initManaBonus, chemical_maxManaBonus,
             chemical_bonusStimpackDurationTime, chemical_stimpackGainAmountBonus, chemical_creatureEnemyDamageBonus,
             chemical_machineEnemyDamageBonus, chemical_magicEnemyDamageBonus, chemical_stimpackAttackRateBonus);
    QW_STATE(special_everyArcherDamageBonus, special_castleDP, special_castleDamageAvoidPossibility,
             special_recycleRubyToCrystalAmount, special_mainArcherAutoAim, special_fistMonsterStatus,
             special_copySummonPossibility, special_randomBlackholeSpawnTime, special_everyPlayerUnitHPBonus,
             special_recoveryCastleHPInstantly, special_gameDoubleSpeed, special_skillDamageBonus,
             special_manaRecoverySpeedBonus, special_getAdditionalArrowExpBonus, special_decreaseWorldmapEnemyHP,
             special_decreaseWorldmapEnemyDamage, special_increaseColonyResourceProductionAmount,
             special_recoveryCastleHPInstantlyActivated, special_spawnedFistMonster);
}

// The enum type of the slot decides the category, so TowerLab::BarricadeHP and
// ChemicalLab::BarricadeHP reach different upgrades though they share a name. As a template
// defined in this source file, it can't be instantiated from the others.
template <class LabSlot>
float GameManager::LabValue(LabSlot slot) const
{
    return labManager->CalculateLabAbility(LabCategoryOf(slot), slot, false);
}

// Each line assigns and none adds, so the method can run any number of times without bonuses
// piling up. It reads the values whether or not the player owns the upgrade. The on-off upgrades,
// such as AutoAim and DoubleSpeed, have no value to read and are left to ActivateLabAbility.
void GameManager::CalculateBattleRelatedLabAbility()
{
    tower_castleDP = LabValue(TowerLab::CastleDefence);
    tower_mainArcherDamageBonus = LabValue(TowerLab::MainArcherDamage);
    tower_supportArcherDamageBonus = LabValue(TowerLab::SupportArcherDamage);
    // The lab gives every value as a float; the counts are turned into whole numbers here, once,
    // for all their readers.
    tower_initBarricadeCount = ToInt(LabValue(TowerLab::BarricadeCount));
    tower_initBarricadeHP = LabValue(TowerLab::BarricadeHP);
    tower_initBarricadeDP = LabValue(TowerLab::BarricadeDefence);
    tower_everyArcherDamageBonus = LabValue(TowerLab::ArcherDamage);
    tower_everyArcherAttackRateBonus = LabValue(TowerLab::ArcherAttackRate);
    tower_castleShieldHP = LabValue(TowerLab::ShieldHP);
    tower_castleShieldDP = LabValue(TowerLab::ShieldDefence);
    tower_castleShieldCreateTime = LabValue(TowerLab::ShieldRebuildTime);

    // Some slots do double duty. AutoBarricades gives the creation time here, and owning it starts
    // the routine in ActivateLabAbility; ElectricField, FurnaceField, CastleRegeneration,
    // Firebolts and BlackHoles work the same way. Others, such as SquirrelBombs, only unlock, and
    // have their numbers in slots of their own.
    facility_autoBarricadeCreateTime = LabValue(FacilityLab::AutoBarricades);
    facility_autoBarricadeCreateCount = ToInt(LabValue(FacilityLab::AutoBarricadeCount));
    facility_squirrelBombDamage = LabValue(FacilityLab::SquirrelBombDamage);
    facility_squirrelBombAttackRange = LabValue(FacilityLab::SquirrelBombRange);
    facility_squirrelBombCount = ToInt(LabValue(FacilityLab::SquirrelBombCount));
    facility_electricFieldBasicDamage = LabValue(FacilityLab::ElectricField);
    facility_electricFieldAddDamage = LabValue(FacilityLab::ElectricFieldDamage);
    facility_furnaceFieldBasicDamage = LabValue(FacilityLab::FurnaceField);
    facility_furnaceFieldAddDamage = LabValue(FacilityLab::FurnaceFieldDamage);
    facility_furnaceFieldHPRelatedDamage = LabValue(FacilityLab::FurnaceFieldHPDamage);
    facility_furnaceFieldRange = LabValue(FacilityLab::FurnaceFieldRange);
    facility_castleHPRegeneration = LabValue(FacilityLab::CastleRegeneration);
    // Only the amount; whether barricades burn at all is the flag
    // facility_barricadeExplosionBurnAdd, which hangs on another upgrade, BarricadeExplosion.
    facility_barricadeExplosionBurnAmount = LabValue(FacilityLab::BarricadeBurn);
    facility_mainArcherAttackRateBonus = LabValue(FacilityLab::MainArcherAttackRate);
    facility_electricFieldSlow = LabValue(FacilityLab::ElectricFieldSlow);
    facility_furnaceFieldFireboltDamage = LabValue(FacilityLab::Firebolts);

    chemical_squirrelBombManaBonus = LabValue(ChemicalLab::SquirrelBombMana);
    chemical_toothPotionBonus = LabValue(ChemicalLab::ToothPotion);
    chemical_shellPotionBonus = LabValue(ChemicalLab::ShellPotion);
    chemical_goldenFrogPotionBonus = LabValue(ChemicalLab::GoldenFrogPotion);
    chemical_brainPotionBonus = LabValue(ChemicalLab::BrainPotion);
    chemical_potionDurationBonus = LabValue(ChemicalLab::PotionDuration);
    chemical_barricadeMaxHPBonus = LabValue(ChemicalLab::BarricadeHP);
    chemical_creatureArrowDamageBonus = LabValue(ChemicalLab::CreatureArrows);
    chemical_machineArrowDamageBonus = LabValue(ChemicalLab::MachineArrows);
    chemical_magicArrowDamageBonus = LabValue(ChemicalLab::MagicArrows);
    chemical_voidArrowDamageBonus = LabValue(ChemicalLab::VoidArrows);
    chemical_initSkeletonSpawnCount = ToInt(LabValue(ChemicalLab::SkeletonCount));
    chemical_skeletonSpawnRate = LabValue(ChemicalLab::SkeletonInterval);
    chemical_summonStatusBonus = LabValue(ChemicalLab::SummonStrength);
    chemical_shieldMaxHPBonus = LabValue(ChemicalLab::ShieldHP);
    chemical_initManaBonus = LabValue(ChemicalLab::InitialMana);
    chemical_maxManaBonus = LabValue(ChemicalLab::MaxMana);
    chemical_bonusStimpackDurationTime = LabValue(ChemicalLab::StimpackDuration);
    chemical_stimpackGainAmountBonus = LabValue(ChemicalLab::StimpackGain);
    chemical_creatureEnemyDamageBonus = LabValue(ChemicalLab::AgainstCreatures);
    chemical_machineEnemyDamageBonus = LabValue(ChemicalLab::AgainstMachines);
    chemical_magicEnemyDamageBonus = LabValue(ChemicalLab::AgainstMagic);
    chemical_stimpackAttackRateBonus = LabValue(ChemicalLab::StimpackAttackRate);

    // Kept apart from tower_everyArcherDamageBonus, as the castle defence below is from
    // tower_castleDP: each pair comes from two upgrades, and neither field holds the sum.
    special_everyArcherDamageBonus = LabValue(SpecialLab::ArcherDamage);
    special_castleDP = LabValue(SpecialLab::CastleDefence);
    special_castleDamageAvoidPossibility = LabValue(SpecialLab::CastleDodge);
    // The fist monster and the instant recovery are not started by ActivateLabAbility. Each has a
    // flag beside its value, special_spawnedFistMonster and
    // special_recoveryCastleHPInstantlyActivated, which SetBattleState clears for every battle.
    special_fistMonsterStatus = LabValue(SpecialLab::FistMonster);
    special_copySummonPossibility = LabValue(SpecialLab::TwinSummons);
    special_randomBlackholeSpawnTime = LabValue(SpecialLab::BlackHoles);
    special_everyPlayerUnitHPBonus = LabValue(SpecialLab::PlayerUnitHP);
    special_recoveryCastleHPInstantly = LabValue(SpecialLab::InstantRecovery);
    special_skillDamageBonus = LabValue(SpecialLab::SkillDamage);
    special_manaRecoverySpeedBonus = LabValue(SpecialLab::ManaRecovery);
    special_getAdditionalArrowExpBonus = LabValue(SpecialLab::ArrowExp);
}

// Holds the values for the colony, the world map and ruby recycling, but also both bonuses to the
// castle's hit points. The castle's defence is in the battle set, so bringing the whole castle up
// to date takes both methods.
void GameManager::CalculateGeneralLabAbility()
{
    tower_addCastleHP = LabValue(TowerLab::CastleHP);
    chemical_colonyResourceProductionAmountBonus = LabValue(ChemicalLab::ColonyProduction);
    chemical_colonyResourceProductionTime = LabValue(ChemicalLab::ColonyPeriod);
    chemical_colonyResourceProductionStorageBonus = LabValue(ChemicalLab::ColonyStorage);
    chemical_castleHPBonus = LabValue(ChemicalLab::CastleHP);
    special_recycleRubyToCrystalAmount = LabValue(SpecialLab::RubyRecycling);
    special_decreaseWorldmapEnemyHP = LabValue(SpecialLab::MapEnemyHP);
    special_decreaseWorldmapEnemyDamage = LabValue(SpecialLab::MapEnemyDamage);
    special_increaseColonyResourceProductionAmount = LabValue(SpecialLab::ColonyProduction);
}

// The checks are independent, so any mix of upgrades can be active. It must run once per battle:
// the routines last until UnsetBattleState stops them, and a second call before that would start
// another copy of each.
void GameManager::ActivateLabAbility()
{
    // Raised before the opening barricades are built just below, so it is in place whenever one of
    // them explodes.
    if (OwnsUpgrade(FacilityLab::BarricadeExplosion))
        facility_barricadeExplosionBurnAdd = true;
    if (OwnsUpgrade(TowerLab::Barricades))
        InitCreateCastleBarricade();
    if (OwnsUpgrade(TowerLab::Shield))
        StartRoutine(RepeatCreateCastleShield());
    if (OwnsUpgrade(FacilityLab::AutoBarricades))
        StartRoutine(AutoCreateCastleBarricade());
    if (OwnsUpgrade(FacilityLab::SquirrelBombs))
        StartRoutine(RepeatThrowSquirrelBomb());
    // The two fields are activated by plain calls and are not pooled, so hiding them again is left
    // to DeactiveFieldWeapons.
    if (OwnsUpgrade(FacilityLab::ElectricField))
        ActivateElectricField();
    if (OwnsUpgrade(FacilityLab::FurnaceField))
        ActivateFurnaceField();
    if (OwnsUpgrade(FacilityLab::CastleRegeneration))
        StartRoutine(RegenerateCastleHP());
    if (OwnsUpgrade(FacilityLab::Firebolts))
        ActivateFurnaceFieldFirebolt();
    if (OwnsUpgrade(ChemicalLab::Skeletons))
        StartRoutine(SpawnSkeleton());
    // This flag and the next only allow a feature. SetBattleState sets up the buttons after this
    // method has returned, when both are final.
    if (OwnsUpgrade(SpecialLab::AutoAim))
        special_mainArcherAutoAim = true;
    if (OwnsUpgrade(SpecialLab::DoubleSpeed))
        special_gameDoubleSpeed = true;
    // The spawn time comes from the same slot, through CalculateBattleRelatedLabAbility, and so
    // has to be read before this routine needs it.
    if (OwnsUpgrade(SpecialLab::BlackHoles))
        StartRoutine(SpawnRandomBlackhole());
}

} // namespace qw
