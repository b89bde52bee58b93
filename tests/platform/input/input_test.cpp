/*
 * Checks how raw finger and key events turn into the touches that a frame sees. Events are queued
 * between frames, then frames are run and the phases seen in them are collected in order.
 */
#include "platform/input/input.h"
#include "support/world_test.h"

namespace qw {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public WorldTest {
protected:
    std::vector<TouchPhase> PhasesOver(int frames)
    {
        std::vector<TouchPhase> phases;
        // A frame without touches adds nothing, so a list shorter than the frame count means idle
        // frames.
        while (frames-- > 0) {
            RunFrames(1);
            for (const Touch& touch : input.Touches())
                phases.push_back(touch.phase);
        }
        return phases;
    }

    Input& input = Input::Current();
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen)
{
    for (int tap = 0; tap < 2; ++tap) {
        input.Press(0, {10, 10});
        input.Release(0, {10, 10});
    }
    EXPECT_THAT(PhasesOver(6), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, AHeldFingerIsStationaryUntilItMovesAndAPauseCancelsIt)
{
    input.Press(Input::kMouseFinger, {10, 10});
    EXPECT_THAT(PhasesOver(3), ElementsAre(Began, Stationary, Stationary));
    // Two moves before one frame merge into a single Moved at the last position.
    input.Move(Input::kMouseFinger, {20, 10});
    input.Move(Input::kMouseFinger, {30, 10});
    EXPECT_THAT(PhasesOver(2), ElementsAre(Moved, Stationary));
    EXPECT_EQ(input.PointerPosition(), Vec2(30, 10));

    world.SetPaused(true);
    world.SetPaused(false);
    // The pause already ended this touch, so the late release must not add an Ended after the
    // Cancelled.
    input.Release(Input::kMouseFinger, {30, 10});
    EXPECT_THAT(PhasesOver(3), ElementsAre(Cancelled));
}

TEST_F(InputTest, TheBackKeyLastsOneFrame)
{
    input.PressBack();
    RunFrames(1);
    EXPECT_TRUE(input.BackPressed());
    RunFrames(1);
    EXPECT_FALSE(input.BackPressed());
}

} // namespace
} // namespace qw
