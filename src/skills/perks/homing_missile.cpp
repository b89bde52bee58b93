/*
 * Turns towards its target through the body's angular velocity while always driving forward, and
 * flies straight on when the target is gone.
 */
#include "skills/perks/homing_missile.h"

#include "battle/scene_names.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"
#include "platform/physics/body.h"

namespace qw {

QW_DESCRIBE(HomingMissile)
{
    QW_FIELDS(rotateSpeed, moveSpeed);
}

void HomingMissile::OnCreate()
{
    Base::OnCreate();
    rb = &Require<Body>();
}

void HomingMissile::FindNewTarget()
{
    if (const SceneObject* enemy = SceneObject::FindTagged(Tags::kEnemy))
        target = &enemy->Require<EnemyController>();
}

void HomingMissile::FixedUpdate()
{
    const Vec2 heading = Object().Right();
    if (target && target->IsActive()) {
        const Vec2 toTarget = Normalized(target->Center() - Position());
        // With the heading (1, 0) and the target straight above at (0, 1), this gives 200 at the
        // default speed, a turn to the left. A target dead ahead gives 0.
        rb->angularVelocity = -(toTarget.x * heading.y - toTarget.y * heading.x) * rotateSpeed;
        rb->velocity = heading * moveSpeed;
        return;
    }
    // The new target steers from the next step on.
    FindNewTarget();
    rb->angularVelocity = 0;
    // One that has never had a target must still leave the bow.
    if (rb->velocity == Vec2{0.0f})
        Object().Translate(heading * (moveSpeed * Time::kPhysicsStep));
}

} // namespace qw
