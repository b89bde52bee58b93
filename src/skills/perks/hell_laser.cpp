/*
 * Runs an endless routine that, once the interval has passed, searches a circle around the eye,
 * hurts the enemies found and lights a beam to each for a moment. An enemy's place in
 * targetEnemies also picks its beam.
 */
#include "skills/perks/hell_laser.h"

#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "platform/content/describe.h"
#include "platform/render/line_renderer.h"
#include "skills/perks/targets.h"

namespace qw {
namespace {

constexpr float kBeamTime = 0.05f;

} // namespace

QW_DESCRIBE(HellLaser)
{
    QW_FIELDS(maxTarget, damage, attackIntervalTime, detectRange, lineRenderer);
}

void HellLaser::Validate() const
{
    Expect(attackIntervalTime > 0, "an interval above 0");
    Expect(std::ssize(lineRenderer) >= maxTarget, "a beam for each target");
}

void HellLaser::OnObjectSpawn()
{
    targetEnemies.clear();
    StartRoutine(Shoot());
}

void HellLaser::OnDisable()
{
    // Disabling may fall within the 0.05 seconds that beams are lit, before Shoot has put them
    // out.
    HideBeams();
}

bool HellLaser::FindEnemyObject()
{
    targetEnemies.clear();
    const auto found = Physics::OverlapCircle(Position(), detectRange, Layers::kEnemyObject);
    // Looks at no more than the first maxTarget colliders: with 3, of which one is not yet on the
    // field, two enemies are hit.
    for (int i = 0; i < std::ssize(found) && i < maxTarget; ++i)
        if (EnemyController* enemy = EnemyOnField(*found[i]))
            targetEnemies.emplace_back(enemy);
    return !targetEnemies.empty();
}

Routine HellLaser::Shoot()
{
    for (;;) {
        co_await NextFrame{};
        if (Time::Now() <= nextAttackDelay)
            continue;
        // Set before the search, so that a search without result also waits a full interval
        // instead of being repeated every frame.
        nextAttackDelay = Time::Now() + attackIntervalTime;
        if (!FindEnemyObject())
            continue;

        SoundManager::Instance().HellLaserSound();
        for (size_t i = 0; i < targetEnemies.size(); ++i) {
            lineRenderer[i]->SetEnabled(true);
            lineRenderer[i]->points = {Position(), targetEnemies[i]->Center()};
            targetEnemies[i]->TakeDamage(damage, true);
        }
        co_await Seconds{kBeamTime};
        HideBeams();
    }
}

void HellLaser::HideBeams()
{
    for (LineRenderer* beam : lineRenderer)
        if (beam)
            beam->SetEnabled(false);
}

} // namespace qw
