/*
 * Steps a world by hand and checks where tweens leave an object and whether they report
 * completion. The fixture supplies an object and a counting callback; tests start tweens, run
 * frames and compare. Nothing moves until a frame runs, so objects can still be changed between
 * starting a tween and its first step.
 */
#include "platform/animation/tween.h"
#include "support/world_test.h"

namespace qw {
namespace {

class TweenTest : public WorldTest {
protected:
    SceneObject& object = SceneObject::Create("Object");
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartLateEasesOutAndArrivesExactly)
{
    // The start is read in the first frame, so the move begins at 4.1. Halfway in time the default
    // ease has covered 3 of the 4 units, which gives 1.1.
    const Tween tween = Tween::Move(object, {0.1f, 0}, 0.5f).OnComplete(count);
    object.SetPosition({4.1f, 0});
    world.RunFrame(0.25f);
    EXPECT_NEAR(object.Position().x, 1.1f, 1e-5f);
    RunSeconds(1);
    EXPECT_EQ(object.Position().x, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, EndsSilentlyWhenKilledDestroyedOrPooledButNotWhenMerelyHidden)
{
    Tween::Scale(object, 2.0f, 0.1f).OnComplete(count).Kill();
    SceneObject& doomed = SceneObject::Create("Doomed");
    Tween::Scale(doomed, 2.0f, 0.1f).OnComplete(count);
    doomed.Destroy();
    object.MarkPooled();
    SceneObject& part = SceneObject::Create("Part", &object);
    Tween::Scale(part, 2.0f, 0.1f).OnComplete(count);
    // Hiding a pooled object ends the tweens of its children, even if it is shown again at once.
    // Further down the part alone is hidden, and its tween runs on.
    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(part.WorldScale(), Vec2{1});

    Tween::Scale(part, 2.0f, 0.1f);
    part.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(part.LocalScale(), Vec2{2});
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessInRealTime)
{
    Time::SetScale(0);
    Tween::Rotate(object, 720, 0).OnComplete(count);
    Tween::MoveLocal(object, {1, 0}, 0.5f).With(Ease::Linear).Delay(0.25f).PingPong(2).InRealTime();
    // The delay takes up the first frame, then two frames lead out and two back. The rotation has
    // no length, yet it waits for scaled time to move.
    for (const float x : {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}) {
        world.RunFrame(0.25f);
        EXPECT_EQ(object.Position().x, x);
    }
    EXPECT_EQ(completions, 0);
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_EQ(object.Rotation(), 720);
}

TEST_F(TweenTest, JumpsInAnArcAndTurnsTheShorterWay)
{
    object.SetRotation(350);
    Tween::Jump(object, {4, 2}, 3, 0.5f).With(Ease::Linear);
    Tween::Turn(object, 30, 0.5f).With(Ease::Linear);
    // The jump is 3 above the midpoint height of 1. From 350 to 30 the shorter way is 40 degrees
    // forward, so halfway is 370, which reads as 10.
    world.RunFrame(0.25f);
    EXPECT_EQ(object.Position(), Vec2(2, 4));
    EXPECT_EQ(object.Rotation(), 10);
}

TEST_F(TweenTest, ACallbackMayKillOthersAndStartOneThatWaitsForTheNextFrame)
{
    Tween::Scale(object, 2.0f, 0).OnComplete([&] {
        // Killing has to come first, or the new tween would end with the others.
        Tween::KillAll(object);
        Tween::Scale(object, 3.0f, 0);
    });
    Tween::Rotate(object, 90, 0).OnComplete(count);
    RunFrames(1);
    EXPECT_EQ(object.LocalScale(), Vec2{2});
    RunFrames(1);
    EXPECT_EQ(object.LocalScale(), Vec2{3});
    EXPECT_EQ(completions, 0);
}

TEST(EaseTest, NoEaseButStepJumps)
{
    // A steady ease moves 0.005 between neighbouring samples, so 0.03 leaves room for steep ones
    // but not for a jump. The loop covers the eases declared before Step.
    for (size_t ease = 0; ease < Index(Ease::Step); ++ease)
        for (int i = 0; i < 200; ++i)
            ASSERT_NEAR(Eased(Ease(ease), i / 200.0f), Eased(Ease(ease), (i + 1) / 200.0f), 0.03f) << ease << " " << i;
}

} // namespace
} // namespace qw
