/*
 * MoveChain alternates a search, a leap and a hit until chainCount is reached, no fresh enemy is
 * in range or the target is lost on the way; then it lingers and switches itself off. The chain
 * moves itself, so each search starts where the last leap ended.
 */
#include "skills/perks/lightning_chain.h"

#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/render/line_renderer.h"
#include "skills/perks/targets.h"

namespace qw {
namespace {

constexpr float kStrikeDistanceSquared = 0.1f;

} // namespace

QW_DESCRIBE(LightningChain)
{
    QW_FIELDS(damage, chainCount, detectRange, moveSpeed, stopDelay, arc);
    QW_OPERATIONS(ChainEnd);
}

void LightningChain::Validate() const
{
    Expect(moveSpeed > 0, "a speed above 0");
}

void LightningChain::OnObjectSpawn()
{
    prevTargets.clear();
    currentTarget = nullptr;
    arc->points = {Position()};
    StartRoutine(MoveChain());
}

bool LightningChain::FindNewEnemy()
{
    for (const Collider* found : Physics::OverlapCircle(Position(), detectRange, Layers::kEnemyObject)) {
        EnemyController* enemy = EnemyOnField(*found);
        if (enemy && std::ranges::count(prevTargets, enemy, &Handle<EnemyController>::Ptr) == 0) {
            // Recorded when chosen, before the leap, so that the next search passes it over.
            currentTarget = prevTargets.emplace_back(enemy);
            return true;
        }
    }
    currentTarget = nullptr;
    return false;
}

Routine LightningChain::MoveChain()
{
    co_await NextFrame{};
    for (int strikes = 0; strikes < chainCount && FindNewEnemy(); ++strikes) {
        co_await LeapToTarget();
        // A leap also returns when its target is lost, and then there is nobody to hurt.
        if (!currentTarget.InSameLife())
            break;
        SoundManager::Instance().AttackSound(AttackSoundVar::Laser);
        currentTarget->TakeDamage(damage, true);
    }
    co_await Seconds{stopDelay};
    ChainEnd();
}

Routine LightningChain::LeapToTarget()
{
    arc->points.push_back(Position());
    // The mix starts from the present position, not from the start of the leap, so the gap closes
    // quickly: shares of 0.2 and 0.4 leave 0.8 * 0.6 = 0.48 of it.
    for (float share = 0; share < 1 && currentTarget.InSameLife(); share += Time::Delta() * moveSpeed) {
        const Vec2 gap = currentTarget->Center() - Position();
        if (glm::dot(gap, gap) <= kStrikeDistanceSquared)
            break;
        co_await NextFrame{};
        // Tested again, because the target may have been lost during the frame's wait.
        if (currentTarget.InSameLife())
            SetPosition(glm::mix(Position(), currentTarget->Center(), share));
        arc->points.back() = Position();
    }
}

void LightningChain::ChainEnd()
{
    SetActive(false);
}

} // namespace qw
