/*
 * Checks particles through what is drawn, not through the system's internals. The fixture creates
 * one effect in code; a test sets its fields, plays it, advances the world and collects the scene
 * into a fresh draw list to count and locate the particles.
 */
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "support/test_art.h"
#include "support/world_test.h"

namespace qw {
namespace {

class ParticleTest : public WorldTest {
protected:
    ParticleTest()
    {
        effect.sprites = {test_art::white};
        effect.alphaOverLife = {};
    }

    /// Draws a frame and returns the world position of each particle in it.
    static std::vector<Vec2> Drawn()
    {
        DrawList list;
        CollectScene(list, Camera::MainView().Size());
        std::vector<Vec2> centers;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 6) {
            // Vertices 0 and 2 of a particle are opposite corners, so their midpoint is its
            // centre.
            const Vec2 center = (list.Vertices()[i].position + list.Vertices()[i + 2].position) / 2.0f;
            // Vertex positions run down from the top left of the view, so y is flipped to get back
            // to world coordinates.
            centers.emplace_back(list.View().min.x + center.x, list.View().max.y - center.y);
        }
        return centers;
    }

    ParticleSystem& effect = SceneObject::Create("Effect").Add<ParticleSystem>();
};

TEST_F(ParticleTest, ABurstFliesFallsAndEndsWithoutTouchingTheGamesRandomNumbers)
{
    // A copy of the game's stream. If the effect drew from the original, the two would give
    // different values at the end.
    RandomStream untouched = world.random;
    effect.burst = 5;
    effect.direction = 0;
    effect.spread = 0;
    effect.speed = Vec2{4};
    effect.gravity = 8;
    effect.Play();
    EXPECT_EQ(Drawn().size(), 5u);

    RunSeconds(0.5f);
    ASSERT_EQ(Drawn().size(), 5u);
    // After half a second x is 4 * 0.5 = 2 and y is -8 * 0.5² / 2 = -1.
    EXPECT_LT(glm::distance(Drawn()[0], {2, -1}), 0.01f);
    EXPECT_TRUE(effect.IsPlaying());

    RunSeconds(0.6f);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(world.random.Value(), untouched.Value());
}

TEST_F(ParticleTest, ALoopHoldsTheSameNumberHoweverRarelyItIsDrawn)
{
    effect.rate = 10;
    effect.loop = true;
    effect.Play();
    // Nothing is drawn for 30 s, so emission has to catch up without piling up. The extra 0.05 s
    // stays halfway between two emissions, which are 0.1 s apart, and so keeps rounding from
    // changing the count.
    RunSeconds(30.05f);
    EXPECT_EQ(Drawn().size(), 10u);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        Drawn();
    }
    EXPECT_EQ(Drawn().size(), 10u);

    effect.Stop();
    RunSeconds(0.5f);
    EXPECT_EQ(Drawn().size(), 5u);
}

TEST_F(ParticleTest, FollowsTheChosenClockAndSpaceAndStartsAfreshWhenReused)
{
    effect.burst = 1;
    effect.worldSpace = true;
    effect.Play();
    // A particle takes its position when the effect is next drawn, so this fixes it at the origin
    // before the object moves.
    Drawn();
    effect.SetPosition({3, 0});
    // Game time stands still, so a particle that would otherwise have ended is still there after 2
    // s.
    Time::SetScale(0);
    RunSeconds(2);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_NEAR(Drawn()[0].x, 0, 0.01f);

    effect.SetActive(false);
    // Real time ignores the scale of 0, so the replayed burst does run out below.
    effect.realTime = true;
    effect.SetActive(true);
    effect.SetPosition({5, 0});
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_NEAR(Drawn()[0].x, 5, 0.01f);
    RunSeconds(2);
    EXPECT_TRUE(Drawn().empty());
}

} // namespace
} // namespace qw
