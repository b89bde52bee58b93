/*
 * Holds the numbers and flags by which lab upgrades change a battle, with no logic of its own. The
 * fields start at zero or false, which leaves a factor of the form (1 + bonus) at 1. GameManager
 * passes itself where a LabBonuses is expected, so its methods read these fields by their bare
 * names. The last two flags record events of the battle in progress rather than upgrades.
 */
#pragma once

namespace qw {

/// The battle controller's copies of the lab's values, named for their category. They are refreshed at every castle
/// set-up, and every formula reads these instead of the lab. A "bonus" is a fraction: 0.1 is a tenth more.
struct LabBonuses {
    float tower_addCastleHP = 0;
    float tower_castleDP = 0;
    float tower_mainArcherDamageBonus = 0;
    float tower_supportArcherDamageBonus = 0;
    int tower_initBarricadeCount = 0;
    float tower_initBarricadeHP = 0;
    float tower_initBarricadeDP = 0;
    float tower_everyArcherDamageBonus = 0;
    // A support archer's rate is multiplied by 1 plus this. For the main archer,
    // facility_mainArcherAttackRateBonus is added to it first.
    float tower_everyArcherAttackRateBonus = 0;
    float tower_castleShieldHP = 0;
    float tower_castleShieldDP = 0;
    float tower_castleShieldCreateTime = 0;

    float facility_autoBarricadeCreateTime = 0;
    int facility_autoBarricadeCreateCount = 0;
    float facility_squirrelBombDamage = 0;
    float facility_squirrelBombAttackRange = 0;
    int facility_squirrelBombCount = 0;
    float facility_electricFieldBasicDamage = 0;
    float facility_electricFieldAddDamage = 0;
    float facility_furnaceFieldBasicDamage = 0;
    float facility_furnaceFieldAddDamage = 0;
    float facility_furnaceFieldHPRelatedDamage = 0;
    float facility_furnaceFieldRange = 0;
    float facility_castleHPRegeneration = 0;
    float facility_barricadeExplosionBurnAmount = 0;
    // Added to the bonus for every archer, not multiplied with it: 0.2 there and 0.1 here give a
    // factor of 1.3, not 1.32.
    float facility_mainArcherAttackRateBonus = 0;
    float facility_electricFieldSlow = 0;
    float facility_furnaceFieldFireboltDamage = 0;

    float chemical_colonyResourceProductionAmountBonus = 0;
    float chemical_colonyResourceProductionTime = 0;
    float chemical_colonyResourceProductionStorageBonus = 0;
    float chemical_squirrelBombManaBonus = 0;
    float chemical_castleHPBonus = 0;
    // Enlarges the potion's own tenth of extra damage, not the damage itself: 0.5 makes that tenth
    // 0.15, so 100 damage becomes 115.
    float chemical_toothPotionBonus = 0;
    float chemical_shellPotionBonus = 0;
    // Enlarges the potion's whole gold factor, its base of 1.2 included: 0.5 gives 1.2 * 1.5 =
    // 1.8.
    float chemical_goldenFrogPotionBonus = 0;
    float chemical_brainPotionBonus = 0;
    float chemical_potionDurationBonus = 0;
    float chemical_barricadeMaxHPBonus = 0;
    // This and the next three are chosen by the arrow's element, so a shot gets one of the four
    // and they do not add up.
    float chemical_creatureArrowDamageBonus = 0;
    float chemical_machineArrowDamageBonus = 0;
    float chemical_magicArrowDamageBonus = 0;
    float chemical_voidArrowDamageBonus = 0;
    int chemical_initSkeletonSpawnCount = 0;
    float chemical_skeletonSpawnRate = 0;
    float chemical_summonStatusBonus = 0;
    float chemical_shieldMaxHPBonus = 0;
    float chemical_initManaBonus = 0;
    float chemical_maxManaBonus = 0;
    float chemical_bonusStimpackDurationTime = 0;
    float chemical_stimpackGainAmountBonus = 0;
    float chemical_creatureEnemyDamageBonus = 0;
    float chemical_machineEnemyDamageBonus = 0;
    float chemical_magicEnemyDamageBonus = 0;
    float chemical_stimpackAttackRateBonus = 0;

    float special_everyArcherDamageBonus = 0;
    float special_castleDP = 0;
    float special_castleDamageAvoidPossibility = 0;
    float special_recycleRubyToCrystalAmount = 0;
    float special_fistMonsterStatus = 0;
    float special_copySummonPossibility = 0;
    float special_randomBlackholeSpawnTime = 0;
    float special_everyPlayerUnitHPBonus = 0;
    float special_recoveryCastleHPInstantly = 0;
    float special_skillDamageBonus = 0;
    float special_manaRecoverySpeedBonus = 0;
    float special_getAdditionalArrowExpBonus = 0;
    float special_decreaseWorldmapEnemyHP = 0;
    float special_decreaseWorldmapEnemyDamage = 0;
    float special_increaseColonyResourceProductionAmount = 0;

    // Set for the length of a battle if their upgrade is owned.
    bool facility_barricadeExplosionBurnAdd = false;
    // The button that switches auto aim asks OwnsUpgrade and does not read this flag.
    bool special_mainArcherAutoAim = false;
    bool special_gameDoubleSpeed = false;

    // What happens once in a battle has happened.
    bool special_recoveryCastleHPInstantlyActivated = false;
    bool special_spawnedFistMonster = false;
};

} // namespace qw
