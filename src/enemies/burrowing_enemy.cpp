/*
 * Lets an enemy travel underground instead of walking. Skill1 plays the dive and switches to Move;
 * Moving then hides the model, finds a free place, waits and surfaces into Idle. The collider and
 * the model's active state are shared along this path: they go off on the way down and must both
 * be back on before Idle.
 */
#include "enemies/burrowing_enemy.h"

#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "enemies/player_side.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

#include <algorithm>

namespace qw {
namespace {

// With walls everywhere it comes up under one, or the stage could never be won.
constexpr int kMostDraws = 120;

} // namespace

QW_DESCRIBE(BurrowingEnemy)
{
    QW_FIELDS(burrowTime, burrowAddProbabilty, appearDelayTime, appearPositionOffset);
    QW_STATE(burrowProbabilty);
    QW_OPERATIONS(ActiveModel);
}

void BurrowingEnemy::ActiveModel(bool active)
{
    bodyAnimator->SetActive(active);
    if (!hpSetGameObject)
        return;
    hpSetGameObject->SetActive(active);
    // The bar is not refreshed while the model is hidden, so on surfacing it has to catch up with
    // the damage taken below.
    ResetHpBar();
}

void BurrowingEnemy::ShowingHpStatus()
{
    // Burns and poison go on underground, where a bar would give it away.
    if (bodyAnimator->IsActive())
        Base::ShowingHpStatus();
}

Routine BurrowingEnemy::Moving()
{
    co_await Tunnel();
    RemoveAddedAllEffects();
    // The wait varies by a quarter either way: a burrowTime of 4 gives 3 to 5 seconds, on top of
    // the frames spent in Tunnel.
    co_await Seconds{Random::Range(0.75f * burrowTime, 1.25f * burrowTime)};
    co_await Surface();
}

Routine BurrowingEnemy::Skill1()
{
    bodyAnimator->SetTrigger("skill1");
    co_await Seconds{0.5f * appearDelayTime};
    softBoxCollider->SetEnabled(false);
    co_await Seconds{0.5f * appearDelayTime};
    SwitchTo(EnemyAction::Move);
}

bool BurrowingEnemy::RollBurrow()
{
    // The chance grows with each refusal and returns to 0 after a dive. With 0.25 added each time,
    // the rolls after a dive run at 0, 0.25 and 0.5, so two dives never come from rolls in a row.
    const bool dives = burrowProbabilty > Random::Value();
    burrowProbabilty = dives ? 0 : burrowProbabilty + burrowAddProbabilty;
    return dives;
}

void BurrowingEnemy::GoUnderground()
{
    ActiveModel(false);
    softBoxCollider->SetEnabled(false);
}

Vec2 BurrowingEnemy::DrawSurfacingPlace() const
{
    const float margin = appearPositionOffset;
    // The lower edge gets half the margin: with an offset of 4, places stay 4 from the sides and
    // the top but 2 from the bottom.
    return {Random::Range(GameManager::minX + margin, GameManager::maxX - margin),
            Random::Range(GameManager::minY + 0.5f * margin, GameManager::maxY - margin)};
}

bool BurrowingEnemy::IsBlocked(Vec2 place) const
{
    const Rect& body = softBoxCollider->Bounds();
    // Moves the collider's box as the body would move. From (3, 1) to (5, 2) the shift is (2, 1),
    // which keeps the box's offset from the position.
    const Vec2 shift = place - Position();
    return std::ranges::any_of(Physics::OverlapArea(body.min + shift, body.max + shift, Layers::kPlayerObject),
                               [](const Collider* other) { return IsWallObject(*other); });
}

Routine BurrowingEnemy::Tunnel()
{
    GoUnderground();
    Vec2 place{0.0f};
    bool blocked = true;
    for (int draws = 0; blocked && draws < kMostDraws; ++draws) {
        place = DrawSurfacingPlace();
        blocked = IsBlocked(place);
        // One draw a frame spreads the overlap tests out. If the draws run out, the last place is
        // used although it is blocked.
        co_await NextFrame{};
    }
    SetPosition(place);
    SetSortingLayer();
}

Routine BurrowingEnemy::Surface()
{
    ActiveModel(true);
    bodyAnimator->SetBool("move", true);
    co_await Seconds{0.5f * appearDelayTime};
    // The collider returns halfway through the appearance, mirroring the dive, where it goes off
    // halfway.
    softBoxCollider->SetEnabled(true);
    co_await Seconds{0.5f * appearDelayTime};
    SwitchTo(EnemyAction::Idle);
}

} // namespace qw
