/*
 * Drops a bomb on targetVector, deals the blast, scatters radiation floors and destroys itself.
 * OnStart books MoveToTarget, and the end of its fall tween calls Explosion. targetVector must be
 * set before the fall begins, since the height, the shadow and the blast all depend on it; damage
 * is first read at the blast.
 */
#include "skills/objects/nuclear.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/content/describe.h"
#include "skills/area_damage.h"
#include "skills/objects/radiation_floor.h"
#include "skills/skill_manager.h"

namespace qw {
namespace {

constexpr float kReleaseDelay = 0.01f;
constexpr float kBlastTime = 2;
constexpr int kFloorCount = 10;
/// The share of the blast that a floor deals each second.
constexpr float kFloorShare = 0.1f;

} // namespace

QW_DESCRIBE(Nuclear)
{
    QW_FIELDS(nuclearBody, shadow, initNukeYPos, dropSpeed, nuclearDamageRange, radiationFloorName);
    QW_STATE(damage, targetVector);
    QW_OPERATIONS(MoveToTarget);
}

void Nuclear::Validate() const
{
    Expect(dropSpeed > 0, "a drop speed above 0");
    ExpectPool(Poolers::kEffects, radiationFloorName);
}

void Nuclear::OnStart()
{
    Invoke("MoveToTarget", kReleaseDelay);
}

void Nuclear::MoveToTarget()
{
    const float height = std::abs(initNukeYPos - targetVector.y);
    // From 7 down to -1 at a dropSpeed of 10, the fall takes 0.8 seconds. The easing starts slowly
    // and ends fast, so only the mean speed is dropSpeed.
    const float fallTime = height / dropSpeed;

    nuclearBody->SetActive(true);
    nuclearBody->SetPosition({targetVector.x, initNukeYPos});
    nuclearBody->SetLocalScale(size);
    Tween::Move(*nuclearBody, targetVector, fallTime).With(Ease::InQuad).OnComplete([this] { Explosion(); });

    shadow->SetActive(true);
    shadow->SetPosition(targetVector);
    // The higher the bomb, the smaller the shadow at first: a height of 8 gives a ninth of the
    // size. The 1 added keeps the divisor from reaching 0 and the shadow from starting larger than
    // the bomb.
    shadow->SetLocalScale(size / (height + 1));
    // Takes as long as the fall, so the shadow reaches full size just as the bomb lands.
    Tween::Scale(*shadow, size, fallTime);
}

void Nuclear::Explosion()
{
    auto& battle = FindComponent<GameManager>();
    battle.ActivateGlare();
    battle.effectObjectPooler->ShowEffect("nukeBlast", targetVector, kBlastTime);
    HurtEnemiesAround(targetVector, nuclearDamageRange, damage, false);
    SoundManager::Instance().AttackSound(AttackSoundVar::BigExplo);

    // The blast may have won the battle, and the field been cleared.
    for (int i = 0; i < kFloorCount && GameManager::battleState; ++i) {
        const Vec2 offset = SkillManager::Scatter(battle.skillManager->IndicatorExtents(SkillId::Nuke));
        const Vec2 position = targetVector + Vec2{offset.y, offset.x};
        // A floor gets its damage per tick: a blast of 100 and an interval of 0.5 give 100 * 0.1 *
        // 0.5 = 5.
        if (auto* floor = battle.effectObjectPooler->Spawn<RadiationFloor>(radiationFloorName, position))
            floor->damage = damage * kFloorShare * floor->damageIntervalTime;
    }
    // Comes last, because the loop above still reads the bomb's own fields.
    Object().Destroy();
}

} // namespace qw
