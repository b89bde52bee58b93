#include "playtest/fight.h"

#include "battle/game_manager.h"
#include "battle/scene_names.h"
#include "platform/physics/collider.h"
#include "playtest/lesson.h"
#include "playtest/session.h"

#include <algorithm>
#include <stdexcept>

namespace qw {
namespace {

/// Real seconds.
constexpr float kReactionTime = 0.2f;
constexpr double kLongestBattle = 1200;
/// Touches to the left of this land on the wall, and do not aim.
constexpr float kNearestAim = -6.8f;

} // namespace

void Fight(Session& session)
{
    if (!GameManager::battleState)
        throw std::runtime_error("no battle is running");
    const double deadline = Time::RealNow() + kLongestBattle;
    while (GameManager::battleState) {
        if (Time::RealNow() > deadline)
            throw std::runtime_error("the battle does not end");
        FollowLesson(session);
        const auto enemies = SceneObject::FindAllTagged(Tags::kEnemy);
        if (enemies.empty()) {
            session.Wait(kReactionTime);
            continue;
        }
        const SceneObject* nearest = std::ranges::min(enemies, {}, [](auto* enemy) { return enemy->Position().x; });
        const Vec2 aim = nearest->Require<Collider>().Bounds().Center();
        session.Hold({std::clamp(aim.x, kNearestAim, GameManager::maxX), aim.y}, kReactionTime);
    }
}

} // namespace qw
