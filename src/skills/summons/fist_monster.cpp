/*
 * Gives a melee summon a slow entrance, a strike that reaches high, and a chase made of leaps. A
 * spawn leaves it invisible and without a collider; `Stopping` undoes both in turn and then lets
 * it roam.
 */
#include "skills/summons/fist_monster.h"

#include "battle/game_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr float kEntranceTime = 2;
constexpr float kRoamLimit = GameManager::maxX - 5;
constexpr float kStrikeLimit = GameManager::maxX - 4;
// It strikes upwards as far as it reaches, but hardly downwards.
constexpr float kMostAboveTarget = 0.15f;
constexpr float kJumpHeight = 5;
constexpr float kJumpTime = 0.5f;

} // namespace

QW_DESCRIBE(FistMonster) {}

void FistMonster::OnObjectSpawn()
{
    Base::OnObjectSpawn();
    // Follows the base call, which starts the opening action. `Stopping` waits a frame before it
    // shows the figure, so the two do not clash.
    bodySpriteRenderes.SetColor({0, 0, 0, 0});
    col->SetEnabled(false);
}

Routine FistMonster::Stopping()
{
    // Unseen until its entrance clip has posed it.
    co_await NextFrame{};
    bodySpriteRenderes.SetColor(Color::White());
    co_await Seconds{kEntranceTime};
    col->SetEnabled(true);
    SwitchTo(Action::Roam);
}

bool FistMonster::CheckEnemyInAttackRange() const
{
    const Vec2 target = targetEnemy->Position();
    const Vec2 gap = Position() - target;
    // `gap.y` is positive when the fist is the higher one. With a range of 4, a target 2 aside and
    // 3 up is hit (13 against 16), but one 0.2 below is not.
    return glm::dot(gap, gap) <= finalAttackRange * finalAttackRange && gap.y <= kMostAboveTarget &&
           target.x <= kStrikeLimit;
}

float FistMonster::RoamLimit() const
{
    return kRoamLimit;
}

Routine FistMonster::Approach()
{
    ChangeSpriteDir(targetEnemy->Position() - Position());
    // Leaps to where the target stands at take-off. The wait lasts until landing, so the chase
    // tests the range only then.
    Tween::Jump(Object(), targetEnemy->Position(), kJumpHeight, kJumpTime);
    co_await Seconds{kJumpTime};
}

} // namespace qw
