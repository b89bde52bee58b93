/*
 * Runs a boss whose remaining armor decides which weapons it still has. Damage goes through
 * DecideTakeDamageToArmor, which lowers the armor and switches off the plates that it no longer
 * holds up. The plates' active state is then the shared record: ChooseAction reads it to offer the
 * gun, and SkillAction reads it to grant a second bolt. The laser does not depend on it, and
 * minions come from a separate endless routine.
 */
#include "enemies/bosses/war_machine.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/game_services_manager.h"
#include "core/sound_manager.h"
#include "enemies/minions.h"
#include "enemies/shots.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kWithdrawDistance = 4;
// An index into the plates. With four plates it is the last, which falls once armor is at 75% of
// its maximum or less.
constexpr int kGunPlate = 3;
constexpr int kSecondBoltPlate = 1;
constexpr float kPlateBreakTime = 1;
constexpr float kLaserOverreach = 3;
constexpr float kSkillTime = 3;
constexpr float kGunShare = 0.6f;
constexpr float kGunShotSpeed = 15;
constexpr float kBoltSpeed = 12;
constexpr float kSecondBoltDelay = 0.05f;

} // namespace

QW_DESCRIBE(WarMachine)
{
    QW_FIELDS(warMachineArmorGB, laserShootPos, skill1ShootPos, skill2ShootPos, laserProjectileName,
              skill1ProjectileName, skill2ProjectileName, skill1DamageBonus, skill2DamageBonus, spawnTime,
              spawnedEnemyName);
}

void WarMachine::Validate() const
{
    Base::Validate();
    // ChooseAction indexes the plate at kGunPlate without a check of its own, so the list must
    // reach past that index.
    Expect(std::ssize(warMachineArmorGB) > kGunPlate, "at least four plates");
    ExpectProjectile(laserProjectileName);
    ExpectProjectile(skill1ProjectileName);
    ExpectProjectile(skill2ProjectileName);
    ExpectMinion(spawnedEnemyName);
}

void WarMachine::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    withdrawXSize = kWithdrawDistance;
    StartRoutine(SearchingEnemy());
    StartRoutine(SpawnEnemy());
    // Nothing else here switches plates on, so each spawn has to restore those that
    // BreakPlatesFrom put out.
    for (SceneObject* plate : warMachineArmorGB)
        plate->SetActive(true);
}

int WarMachine::PlatesHeld() const
{
    const float plates = static_cast<float>(warMachineArmorGB.size());
    // Rounding up keeps a plate until its whole portion is gone: with four plates and 60 of 100
    // armor, 0.6 / 0.25 = 2.4 gives 3. The clamp stops armor above the maximum from counting
    // plates that do not exist.
    return ToInt(std::clamp(std::ceil(currentArmor / finalMaxArmor / (1 / plates)), 0.0f, plates));
}

void WarMachine::DecideTakeDamageToArmor(float damage)
{
    // Hit points suffer only when the armor was gone before the blow. A blow is not split: 30
    // damage against 10 armor leaves 0 armor and the hit points whole.
    if (currentArmor <= 0) {
        currentHp -= damage;
        return;
    }
    // Counted before the armor drops, so that only a blow that costs a plate sets off the sound
    // and the effects.
    const int before = PlatesHeld();
    currentArmor = std::max(currentArmor - damage, 0.0f);
    if (const int after = PlatesHeld(); after < before)
        BreakPlatesFrom(after);
}

// Up to the last one, since armor that started below its maximum never held up the top plates.
void WarMachine::BreakPlatesFrom(int first)
{
    SoundManager::Instance().AttackSound(AttackSoundVar::SmallExplo);
    // The number of plates held is also the index of the first to fall: falling from 4 to 2 drops
    // indices 2 and 3.
    for (SceneObject* plate : std::span(warMachineArmorGB).subspan(first)) {
        // Plates that fell earlier lie in this range too and must not burst again.
        if (!plate->IsActiveSelf())
            continue;
        if (const auto* picture = plate->GetInChildren<SpriteRenderer>())
            gameManager->effectObjectPooler->ShowEffect(armorBreakEffectName, picture->Bounds().Center(),
                                                        kPlateBreakTime);
        plate->SetActive(false);
    }
}

void WarMachine::Dead()
{
    Base::Dead();
    GameServicesManager::Instance().CheckAchievement(Achievement::WarMachine);
}

void WarMachine::ChooseAction()
{
    // Without its plate the gun's share is 0 rather than 0.6.
    ChooseByStreak(warMachineArmorGB[kGunPlate]->IsActiveSelf() ? kGunShare : 0);
}

Routine WarMachine::Skill1()
{
    return PlaySkillAndChoose("skill1", kSkillTime);
}

Routine WarMachine::Skill2()
{
    return PlaySkillAndChoose("skill2", kSkillTime);
}

void WarMachine::LaserAttack(float durationTime)
{
    PlayAttackSound();
    ShootLaser(*this, laserProjectileName, *laserShootPos, AttackDamage(), finalAttackRange + kLaserOverreach,
               durationTime);
}

void WarMachine::SkillAction(int skillIndex)
{
    if (skillIndex == 0) {
        SoundManager::Instance().AttackSound(AttackSoundVar::Gun);
        Shoot(skill1ProjectileName, *skill1ShootPos, skill1DamageBonus, kGunShotSpeed);
    } else if (skillIndex == 1) {
        SoundManager::Instance().ElectricHammerSound();
        // The plate is checked as the skill fires and passed by value, so losing it during the
        // short delay does not cancel the second bolt.
        StartRoutine(ShootElectricBolt(warMachineArmorGB[kSecondBoltPlate]->IsActiveSelf()));
    }
}

Routine WarMachine::ShootElectricBolt(bool secondShoot)
{
    Shoot(skill2ProjectileName, *skill2ShootPos, skill2DamageBonus, kBoltSpeed);
    co_await Seconds{kSecondBoltDelay};
    if (secondShoot)
        Shoot(skill2ProjectileName, *skill2ShootPos, skill2DamageBonus, kBoltSpeed);
}

void WarMachine::Shoot(std::string_view tag, const SceneObject& muzzle, float damageBonus, float speed) const
{
    // The speed is set only if a shot came back. A bonus of 0.5 makes 10 attack damage into 15.
    if (auto* shot = ShootBullet(*this, tag, muzzle, AttackDamage() * (1 + damageBonus)))
        shot->projectileSpeed = speed;
}

Routine WarMachine::SpawnEnemy()
{
    for (;;) {
        co_await Seconds{spawnTime};
        SpawnMinionRow(*gameManager, {{spawnedEnemyName, 0}, {spawnedEnemyName, 3}});
    }
}

} // namespace qw
