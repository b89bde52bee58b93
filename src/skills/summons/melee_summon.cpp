/*
 * Runs a walking summon through three actions that share `targetEnemy`. Roaming strolls and
 * searches until an enemy is found, chasing moves until it is in reach, and attacking starts the
 * clip, whose blow comes back through `Attack`. A target that steps out of reach is chased again,
 * and a lost one sends the unit back to roaming. Enemies may vanish during any wait, so
 * `HasTarget` has to be asked again after each. Derived units can replace the range test, the
 * roaming limits and the single move of a chase.
 */
#include "skills/summons/melee_summon.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/animation/animator.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

#include <algorithm>

namespace qw {
namespace {

// Enemies beyond this line have barely come in, and are left alone.
constexpr float kFrontier = GameManager::maxX - 1;

constexpr float kLegTime = 1.5f;
// The share of the full speed used for strolling.
constexpr float kRoamPace = 0.2f;
// Beyond this line it always strolls back towards the castle.
constexpr float kTurnBackX = 2;

// Differences in height: small enough to walk straight on, and to strike.
constexpr float kLevelGap = 0.1f;
// Wider than `kLevelGap`, so a unit that has walked level is also near enough in height to strike.
constexpr float kStrikeGap = 0.2f;
constexpr float kHeightWeight = 10;

constexpr int kDeathEffectCount = 3;
constexpr float kDeathEffectTime = 15;

} // namespace

QW_DESCRIBE(MeleeSummon)
{
    QW_FIELDS(detectRange, attackSound, leftLocalScale);
    QW_STATE(leftDir);
}

void MeleeSummon::Validate() const
{
    Base::Validate();
    // The stem "deBro" needs the pools deBro0, deBro1 and deBro2. An empty stem skips the loop.
    for (int i = 0; !deathEffectName.empty() && i < kDeathEffectCount; ++i)
        ExpectPool(Poolers::kEffects, deathEffectName + std::to_string(i));
}

void MeleeSummon::OnObjectSpawn()
{
    // First, because the opening action may find a target at once.
    targetEnemy = nullptr;
    leftDir = false;
    Base::OnObjectSpawn();
}

// Takes the first match in the order the physics query returns, which need not be the nearest. A
// failed search also clears the old target.
bool MeleeSummon::FindEnemyObject()
{
    for (Collider* found : Physics::OverlapCircle(col->Bounds().Center(), detectRange, Layers::kEnemyObject)) {
        auto* enemy = found->Get<EnemyController>();
        if (enemy && enemy->positionType.ground && enemy->Position().x < kFrontier) {
            targetEnemy = enemy;
            return true;
        }
    }
    targetEnemy = nullptr;
    return false;
}

bool MeleeSummon::HasTarget() const
{
    return targetEnemy && targetEnemy.InSameLife() && targetEnemy->IsTargetable();
}

void MeleeSummon::DropTarget()
{
    targetEnemy = nullptr;
    SwitchTo(Action::Roam);
}

bool MeleeSummon::CheckEnemyInAttackRange() const
{
    const Vec2 gap = targetEnemy->Position() - Position();
    // Reach alone is not enough: at range 1, a target 0.9 aside and 0.3 up is only 0.95 away, yet
    // too high to strike.
    return glm::length(gap) <= finalAttackRange && std::abs(gap.y) <= kStrikeGap;
}

void MeleeSummon::ChangeSpriteDir(Vec2 dir)
{
    // A direction straight up or down counts as left.
    leftDir = dir.x <= 0;
    Object().SetLocalScale(leftDir ? leftLocalScale : Vec2{1.0f});
    // The bar still empties from the right.
    if (hpSetObject)
        hpSetObject->SetLocalScale(
            {std::copysign(hpSetObject->LocalScale().x, Object().LocalScale().x), hpSetObject->LocalScale().y});
}

Vec2 MeleeSummon::AnyDirection()
{
    return Normalized(Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
}

Vec2 MeleeSummon::ChooseRoamDirection() const
{
    // With -1 against at most 1 in height, the way back is never steeper than 45 degrees.
    return Position().x > kTurnBackX ? Normalized(Vec2{-1, Random::Range(-1.0f, 1.0f)}) : AnyDirection();
}

float MeleeSummon::RoamLimit() const
{
    return kFrontier;
}

Routine MeleeSummon::Roaming()
{
    bodyAnimator->SetBool("idle", true);
    while (!FindEnemyObject()) {
        const Vec2 direction = ChooseRoamDirection();
        ChangeSpriteDir(direction);
        // A leg lasts 1.5 seconds unless an enemy turns up. The search runs every frame, and the
        // outer loop repeats it before the chase begins.
        for (float elapsed = 0; elapsed < kLegTime && !FindEnemyObject(); elapsed += Time::Delta()) {
            Stroll(direction);
            co_await NextFrame{};
        }
    }
    SwitchTo(Action::Chase);
}

void MeleeSummon::Stroll(Vec2 direction)
{
    const Vec2 next = Position() + direction * currentMoveSpeed * Time::Delta() * kRoamPace;
    // Each axis is held by itself, so a unit that meets an edge slides along it for the rest of
    // the leg.
    SetPosition(
        {std::clamp(next.x, GameManager::minX, RoamLimit()), std::clamp(next.y, GameManager::minY, GameManager::maxY)});
    SetSortingLayer();
}

Routine MeleeSummon::Chasing()
{
    bodyAnimator->SetBool("move", true);
    while (HasTarget()) {
        // Tested before moving, so a target already in reach is struck without another step.
        if (CheckEnemyInAttackRange()) {
            SwitchTo(Action::Attack);
            // The switch has stopped this routine and started the next; going on would move the
            // unit during its attack.
            co_return;
        }
        // Waits for the whole move, which may span many frames in a derived unit.
        co_await Approach();
        SetSortingLayer();
        co_await NextFrame{};
    }
    DropTarget();
}

Routine MeleeSummon::Approach()
{
    const Vec2 gap = targetEnemy->Position() - Position();
    const float step = currentMoveSpeed * Time::Delta();
    if (std::abs(gap.y) > kLevelGap) {
        // Closes the difference in height first: a gap of (2, 0.5) is walked as (2, 5), mostly
        // upwards.
        Object().Translate(Normalized(Vec2{gap.x, gap.y * kHeightWeight}) * step);
    } else {
        // Once level, it heads for a point a quarter of its body's width from the target, on the
        // side it comes from, so that it does not stand inside the enemy.
        const float beside = bodySpriteRenderes.First().Bounds().Size().x / 4;
        SetPosition(MoveTowards(Position(), targetEnemy->Position() + Vec2{gap.x < 0 ? beside : -beside, 0}, step));
    }
    ChangeSpriteDir(gap);
    co_return;
}

Routine MeleeSummon::Attacking()
{
    co_await Seconds{initAttackSpeed};
    if (HasTarget()) {
        // The first swing skips the range test, so a target that moved off during the opening wait
        // is still swung at once.
        do {
            ChangeSpriteDir(targetEnemy->Position() - Position());
            // Only starts the clip. The damage falls when the clip calls `Attack`.
            bodyAnimator->SetTrigger("attack");
            SoundManager::Instance().AttackSound(attackSound);
            co_await Seconds{currnetAttackSpeed};
        } while (HasTarget() && CheckEnemyInAttackRange());
    }
    if (HasTarget())
        SwitchTo(Action::Chase);
    else
        DropTarget();
}

void MeleeSummon::Attack()
{
    // The target may have gone between the start of the swing and the blow.
    if (HasTarget())
        targetEnemy->TakeDamage(finalDamage, true);
}

void MeleeSummon::Dead()
{
    Base::Dead();
    if (deathEffectName.empty())
        return;
    const std::string tag = deathEffectName + std::to_string(Random::Range(0, kDeathEffectCount));
    // The remains are mirrored opposite to the body: scale 1 after facing left, `leftLocalScale`
    // after facing right.
    if (SceneObject* remains = gameManager->effectObjectPooler->ShowEffect(tag, Position(), kDeathEffectTime))
        remains->SetLocalScale(leftDir ? Vec2{1.0f} : leftLocalScale);
}

} // namespace qw
