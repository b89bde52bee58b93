/*
 * Checks when coroutines owned by a component start, resume and end. StartRoutine runs a routine
 * at once up to its first wait, and the world's frames carry it on from there, so the tests start
 * routines, run a number of frames and compare a log or some counters. Stopping, deactivation,
 * nesting, time scale, pausing and pooled objects are each tried against that pattern.
 */
#include "support/world_test.h"

namespace qw {
namespace {

using testing::ElementsAre;

class RoutineTest : public WorldTest {
protected:
    template <class Wait>
    Routine Count(Wait wait, int* count)
    {
        // Ends only by being stopped, and writes through `count` after each wait, so the counter
        // must outlive the routine.
        for (;;) {
            co_await wait;
            ++*count;
        }
    }

    Routine DoThenWait(std::function<void()> action)
    {
        const std::string local = "a local that lives in the routine's frame";
        // This wait lets StartRoutine return first, so that the test has stored the handle in
        // `self` by the time the action uses it.
        co_await NextFrame{};
        action();
        // The action may have stopped this very routine, yet its frame must live until the next
        // wait: `local` is still read here.
        log.push_back(local);
        co_await NextFrame{};
        log.push_back("went on");
    }

    Routine Say(std::string word, float delay)
    {
        co_await Seconds{delay};
        log.push_back(word);
    }

    Routine SayBoth()
    {
        log.push_back("begin");
        co_await Say("one", 0.1f);
        co_await Say("two", 0.1f);
        log.push_back("end");
    }

    SceneObject& object = SceneObject::Create("Owner");
    Component& owner = object.Add<Component>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, OneThatEndsItselfFinishesItsStepAndNoMore)
{
    RoutineHandle self;
    int successorSteps = 0;
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { owner.StopAllRoutines(); },
        [&] { object.SetActive(false); },
        [&] { object.SetActive(false), object.SetActive(true); },
        [&] { self.Stop(), owner.StartRoutine(Count(NextFrame{}, &successorSteps)); },
    };
    for (const auto& ending : endings) {
        log.clear();
        object.SetActive(true);
        self = owner.StartRoutine(DoThenWait(ending));
        RunFrames(4);
        EXPECT_THAT(log, ElementsAre(testing::StartsWith("a local")));
        EXPECT_FALSE(self.IsRunning());
    }
    // The successor starts during the first of the four frames and first waits there, so it counts
    // in the second, third and fourth.
    EXPECT_EQ(successorSteps, 3);
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndStopWithTheOuterOne)
{
    owner.StartRoutine(SayBoth());
    EXPECT_THAT(log, ElementsAre("begin"));
    RunFrames(12);
    EXPECT_THAT(log, ElementsAre("begin", "one", "two", "end"));

    log.clear();
    const RoutineHandle outer = owner.StartRoutine(SayBoth());
    // Eight frames are enough for the first wait of 0.1 seconds but not for both, so the stop
    // falls inside the nested second one.
    RunFrames(8);
    outer.Stop();
    RunFrames(8);
    EXPECT_THAT(log, ElementsAre("begin", "one"));
}

TEST_F(RoutineTest, NoneStartsOnAnInactiveObjectAndAStaleHandleStopsNothing)
{
    const RoutineHandle ended = owner.StartRoutine(Say("first", 0.0f));
    RunFrames(1);
    owner.StartRoutine(Say("second", 0.0f));
    // The routine behind this handle has ended, so stopping it must not touch the one started
    // since.
    ended.Stop();
    RunFrames(1);
    object.SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(SayBoth()).IsRunning());
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, WaitsFollowTheTimeScale)
{
    struct Case {
        float scale;
        int quarterSeconds, physicsSteps;
    };
    // At scale 2 a frame is 1/30 of a game second, so a wait of 0.25 takes 7.5 frames, rounded up
    // to 8, and 60 frames hold 7 of them. A wait of zero seconds still takes one frame, even at
    // scale 0.
    for (const Case& expected : {Case{1, 4, 50}, Case{0, 0, 0}, Case{2, 7, 100}}) {
        int game = 0, real = 0, frames = 0, zero = 0, steps = 0;
        Time::SetScale(expected.scale);
        owner.StartRoutine(Count(Seconds{0.25f}, &game));
        owner.StartRoutine(Count(RealSeconds{0.25f}, &real));
        owner.StartRoutine(Count(NextFrame{}, &frames));
        owner.StartRoutine(Count(Seconds{0.0f}, &zero));
        owner.StartRoutine(Count(NextPhysicsStep{}, &steps));
        RunSeconds(1);
        owner.StopAllRoutines();
        EXPECT_THAT((std::array{game, steps, real, frames, zero}),
                    ElementsAre(expected.quarterSeconds, expected.physicsSteps, 4, 60, 60));
    }
}

TEST_F(RoutineTest, LongFramesAreClampedAndAPausedWorldStandsStill)
{
    world.RunFrame(100.0f);
    EXPECT_LT(Time::Now(), 0.5);
    world.SetPaused(true);
    RunFrames(5);
    EXPECT_EQ(Time::FrameNumber(), 1u);
}

TEST_F(RoutineTest, DelayedCallsEndOnlyWithAPooledObject)
{
    Time::SetScale(0);
    owner.After(0, [&] { log.push_back("plain"); });
    object.SetActive(false);
    // Even a delay of zero is not called on the spot, and hiding an object that is not pooled does
    // not cancel the call.
    EXPECT_TRUE(log.empty());
    RunFrames(1);

    object.MarkPooled();
    object.SetActive(true);
    owner.After(0, [&] { log.push_back("earlier life"); });
    // For a pooled object this ends a life, and the calls asked for in it are dropped although the
    // object is active again before the next frame.
    object.SetActive(false);
    object.SetActive(true);
    owner.After(0, [&] { log.push_back("this life"); });
    owner.After(0.01f, [&] { log.push_back("needs time"); });
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("plain", "this life"));
}

} // namespace
} // namespace qw
