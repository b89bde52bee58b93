/*
 * Lets a script play the guided lessons: TutorialManager says which object it awaits, and
 * FollowLesson taps that through the session until no lesson runs or the steps are used up.
 */
#include "playtest/lesson.h"

#include "lobby/tutorial_manager.h"
#include "platform/ui/hit_test.h"
#include "playtest/session.h"

namespace qw {
namespace {

/// Real seconds.
constexpr float kReadingTime = 0.4f;
/// For the smith's hammer, during which nothing can be touched.
constexpr float kPatience = 10;

} // namespace

bool IsLessonRunning()
{
    return FindComponent<TutorialManager>().IsRunning();
}

const SceneObject* LessonHand()
{
    const SceneObject* manager = SceneObject::Find(TutorialManager::kTypeName);
    const TutorialManager* tutorial = manager ? manager->Get<TutorialManager>() : nullptr;
    return tutorial ? static_cast<const SceneObject*>(tutorial->tutorialIndicator) : nullptr;
}

void FollowLesson(Session& session, int steps)
{
    const TutorialManager& tutorial = FindComponent<TutorialManager>();
    for (; steps > 0 && tutorial.IsRunning(); --steps) {
        SceneObject& target = *tutorial.AwaitedTouch();
        // A timeout is not handled here. Tap then makes its own attempt, which may scroll a list,
        // and throws with the reason if that fails too.
        session.WaitUntil([&] { return FindTouchPoint(target).has_value(); }, kPatience);
        session.Tap(target);
        session.Wait(kReadingTime);
    }
}

} // namespace qw
