/*
 * Plays a running battle as a loop of looks at the field. Each turn lets FollowLesson act first,
 * then gathers the visible enemies into a Field, and either drags a skill onto them or holds a
 * touch on the nearest one. The wall is on the left, so the smallest x is the most pressing.
 * Casting and the time limit go by real time, while the reported length is in game time.
 */
#include "playtest/fight.h"

#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "core/data_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/content/text_form.h"
#include "platform/physics/collider.h"
#include "platform/ui/hit_test.h"
#include "playtest/lesson.h"
#include "playtest/session.h"
#include "skills/skill_button_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qw {
namespace {

/// Real seconds.
constexpr float kReactionTime = 0.2f;
constexpr float kCastInterval = 2;
constexpr double kLongestBattle = 1200;

constexpr float kScreenEdge = 9.6f;
/// Touches to the left of this land on the wall, and do not aim.
constexpr float kNearestAim = -6.8f;
/// Below this lie the skill buttons.
constexpr float kLowestAim = -3.6f;
/// An enemy this near is worth a skill, and so are this many within the radius.
constexpr float kAlarmLine = -3;
// The count includes the enemy in the middle, so a crowd is that one and at least three others.
constexpr int kCrowd = 4;
constexpr float kCrowdRadius = 2.5f;

/// What the player sees of the enemies.
struct Field {
    std::vector<Vec2> enemies;
    bool hasBoss = false;

    // Needs at least one enemy, as does Thickest, because an empty range has no minimum. Fight
    // waits instead of asking when the field is empty.
    Vec2 Nearest() const { return std::ranges::min(enemies, {}, &Vec2::x); }
    int CrowdAround(Vec2 point) const
    {
        return std::ranges::count_if(enemies, [&](Vec2 enemy) { return glm::distance(enemy, point) < kCrowdRadius; });
    }
    Vec2 Thickest() const
    {
        return std::ranges::max(enemies, {}, [&](Vec2 enemy) { return CrowdAround(enemy); });
    }
};

Field Look()
{
    Field field;
    for (const SceneObject* object : SceneObject::FindAllTagged(Tags::kEnemy)) {
        const Rect box = object->Require<Collider>().Bounds();
        // An enemy counts once the left edge of its box is on the screen, so its centre may still
        // lie beyond.
        if (box.min.x > kScreenEdge)
            continue;
        field.enemies.push_back(box.Center());
        field.hasBoss |= object->Require<EnemyController>().isBoss;
    }
    return field;
}

Vec2 WithinReach(Vec2 point)
{
    // A point at (-8, -5) becomes (-6.8, -3.6). The height has no upper limit.
    return {std::clamp(point.x, kNearestAim, GameManager::maxX), std::max(point.y, kLowestAim)};
}

/// The skill of the archer who hits hardest, among those that can be cast.
SceneObject* ReadySkill(const GameManager& battle)
{
    if (battle.currentManaCount < 1 || !DataManager::Instance().tutorialComplete[Lesson::Skills])
        return nullptr;
    SceneObject* best = nullptr;
    // Starting from 0 leaves out an archer without attack damage; on a tie the earlier button
    // stays.
    float bestDamage = 0;
    for (const SkillButtonController* button : battle.skillButtonControllers) {
        const float damage = battle.playerArrowInfo[button->skillButtonIndex].attackDamage;
        if (damage > bestDamage && button->currentSkillCooltime <= 0 && FindTouchPoint(button->Object())) {
            best = &button->Object();
            bestDamage = damage;
        }
    }
    return best;
}

bool TryCast(Session& session, const GameManager& battle, const Field& field)
{
    // A near enemy comes before a crowd as the target. A boss makes a cast due, but the skill
    // still goes to the thickest spot unless an enemy is near.
    const bool isPressed = field.Nearest().x < kAlarmLine;
    const Vec2 target = isPressed ? field.Nearest() : field.Thickest();
    const bool isDue = isPressed || field.hasBoss || field.CrowdAround(target) >= kCrowd ||
                       battle.currentManaCount >= battle.finalMaxManaCount;
    SceneObject* skill = isDue ? ReadySkill(battle) : nullptr;
    if (skill)
        session.Drag(*skill, WithinReach(target));
    return skill != nullptr;
}

/// Every enemy on the field, seen or not, for a battle that has to be given up.
std::string LeftOnField()
{
    std::string left;
    for (const SceneObject* object : SceneObject::FindAllTagged(Tags::kEnemy)) {
        const auto& enemy = object->Require<EnemyController>();
        const Vec2 place = enemy.Position();
        left += fmt::format("\n  {} at ({:.2f}, {:.2f}), {:.0f} of {:.0f} hit points, {}{}{}", object->name, place.x,
                            place.y, enemy.currentHp, enemy.finalMaxHp,
                            TextForm<EnemyAction>::Format(enemy.currentAction), enemy.IsInPlay() ? "" : ", out of play",
                            enemy.IsTargetable() ? ", targetable" : ", not targetable");
    }
    return left.empty() ? " with no enemy left" : "; left on the field:" + left;
}

} // namespace

BattleReport Fight(Session& session)
{
    if (!GameManager::battleState)
        throw std::runtime_error("no battle is running");
    const auto& battle = FindComponent<GameManager>();
    const double start = Time::Now();
    const double deadline = Time::RealNow() + kLongestBattle;
    double nextCast = 0;
    float advance = 0;
    int looks = 0;

    for (; GameManager::battleState; ++looks) {
        if (Time::RealNow() > deadline)
            throw std::runtime_error("the battle does not end" + LeftOnField());
        FollowLesson(session);
        const Field field = Look();
        if (field.enemies.empty()) {
            session.Wait(kReactionTime);
            // This still counts as a look, so an empty field enters the average as 0.
            continue;
        }
        // With the nearest enemy at x = 1.4 this adds 8.2 / 16.4 = 0.5. The clamp covers centres
        // beyond the screen edge or past the nearest aim.
        advance += Clamp01((kScreenEdge - field.Nearest().x) / (kScreenEdge - kNearestAim));
        // The interval starts only after a cast was made, so while none is due or ready, each look
        // tries again.
        if (Time::RealNow() >= nextCast && TryCast(session, battle, field))
            nextCast = Time::RealNow() + kCastInterval;
        else
            session.Hold(WithinReach(field.Nearest()), kReactionTime);
    }
    // The battle was running on entry, so at least one look was counted and the average does not
    // divide by zero.
    return {.won = battle.victoryTitleGB->IsActive(),
            .wallLeft = battle.currentCastleHP / battle.finalMaxCastleHP,
            .front = advance / static_cast<float>(looks),
            .seconds = static_cast<float>(Time::Now() - start)};
}

} // namespace qw
