/*
 * Checks how clips and controllers pose the parts of a small rig and call its operations. A
 * typical test registers clip markup, loads a rig that names it, steps the world by hand and
 * compares the pose, the state or the recorded blows. Clips have to be registered before the rig
 * loads, because loading looks them up. Curves are also tested alone, without a world.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_library.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "support/world_test.h"

namespace qw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Clip events call Strike, and the numbers are kept in order of arrival, so a test sees both how
// many blows landed and in which sequence.
class Performer : public Component {
    QW_COMPONENT(Performer, Component)

    std::vector<int> blows;

    void Strike(int blow) { blows.push_back(blow); }
};

QW_DESCRIBE(Performer)
{
    QW_OPERATIONS(Strike);
}

// The rig has no Tail, which t-walk tolerates because that track is optional. The swing moves the
// arm evenly from 0 to 4 in one second, switches the hand off at 0.1 and strikes at 0.5. Moving
// fades in over 0.5 seconds, while resting and attacking cut in at once.
constexpr const char* kClips = R"xml(
    <Clip name="t-walk" length="1" loop="true"><Arm y="1"/><Tail optional="true" y="1"/></Clip>
    <Clip name="t-swing" length="1">
        <Arm x="100%: 4" ease="Linear"/><Hand active="0.1: false"/><Event at="0.5" call="Strike(1)"/>
    </Clip>
    <Controller name="t-fighter">
        <State fade="0"/><State while="move" clip="t-walk" fade="0.5"/><State on="attack" clip="t-swing" fade="0"/>
    </Controller>)xml";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest()
    {
        AddTypes<Animator, Performer, SpriteRenderer>();
        AddClips(kClips);
    }

    static void AddClips(const std::string& xml)
    {
        ClipLibrary::Current().Add(Markup::Parse("<Clips>" + xml + "</Clips>", "clips.xml"));
    }

    // The arm rests at (10, 0) with scale 2 and about half alpha, and the hand is its child.
    // Expected values in the tests are worked out from this pose.
    void LoadRig(const std::string& attributes)
    {
        Load(R"(<Performer name="Rig"><Animator )" + attributes + R"(/>
                    <SpriteRenderer name="Arm" pos="10 0" scale="2" color="#ffffff80"><SpriteRenderer name="Hand"/></SpriteRenderer>
                </Performer>)");
        animator = &FindComponent<Animator>("Rig");
        arm = &RequireObject("Arm");
    }

    // The clip text begins inside the opening tag: it gives the attributes, closes the tag and
    // goes on with the tracks.
    void Play(const std::string& clip, const std::string& attributes = "")
    {
        AddClips("<Clip name='t' " + clip + "</Clip>");
        LoadRig("clip='t' " + attributes);
    }

    void RunQuarters(int count)
    {
        while (count-- > 0)
            world.RunFrame(0.25f);
    }

    std::vector<int>& Blows() { return animator->Require<Performer>().blows; }

    Handle<Animator> animator;
    Handle<SceneObject> arm;
};

TEST(CurveTest, ReadsEveryForm)
{
    // The time is a fraction of the length of 2, and the rest value is 1. For "1: 5" at 0.25, half
    // a second has passed on the way to the key at 1, so the value is halfway from 1 to 5, which
    // is 3. A loop leads back to its first key: "0: 3, 50%: 5" at 0.75 is halfway back from 5 to
    // 3, which is 4.
    const struct {
        const char* text;
        bool loops;
        float time, value;
    } cases[] = {
        {"7", true, 0.9f, 7},
        {"1: 5", false, 0.25f, 3},
        {"1: 5", false, 0.9f, 5},
        {"0: 3, 50%: 5", true, 0.75f, 4},
        {"0: 0, 2: 8 InQuad", false, 0.5f, 2},
        {"wave 2", true, 0.75f, -1},
        {"wave 2 x2 @0.25 =10", true, 0.25f, 8},
        {"hop 2 x2", true, 0.75f, 3},
        {"spin 360 =0", false, 1, 360},
    };
    for (const auto& [text, loops, time, value] : cases)
        EXPECT_NEAR(Curve::Parse(text, {2, loops, 1, Ease::InOutSine, TextForm<float>::Parse}).At(time), value, 1e-4f)
            << text;
    for (const char* text : {"", "1: 1, 0.5: 2", "3: 1", "1: 1 2: 2", "wave", "wave 1 2", "1: 1 Wobbly", ":"})
        EXPECT_THROW(Curve::Parse(text, {2, true, 1, Ease::Linear, TextForm<float>::Parse}), ContentError) << text;
}

TEST_F(AnimatorTest, TracksAreRelativeToARestPoseThatCodeMayChange)
{
    // Offsets add to the rest pose and factors multiply it: x is 10 + 1, and the scale is 2 * 3 *
    // 0.5 = 3 by 2 * 3 = 6. The arm's alpha factor also reaches its child, so the hand ends at 0.5
    // * 0.5 = 0.25.
    Play(R"(length="1"><Arm x="1" scale="3" scaleX="0.5" alpha="0.5" flash="0.25"/><Hand alpha="0.5"/>)");
    RunFrames(3);
    EXPECT_EQ(arm->LocalPosition(), Vec2(11, 0));
    EXPECT_EQ(arm->LocalScale(), Vec2(3, 6));
    EXPECT_NEAR(arm->Require<SpriteRenderer>().color.a, 0.25f, 0.01f);
    EXPECT_EQ(arm->Require<SpriteRenderer>().flash, 0.25f);
    EXPECT_EQ(FindComponent<SpriteRenderer>("Hand").color.a, 0.25f);

    // A position set by code while the clip runs becomes the new rest, so the track leads to 21
    // and deactivation gives back 20.
    arm->SetLocalPosition({20, 5});
    RunFrames(3);
    EXPECT_EQ(arm->LocalPosition(), Vec2(21, 5));
    animator->SetActive(false);
    EXPECT_EQ(arm->LocalPosition(), Vec2(20, 5));
    EXPECT_EQ(arm->LocalScale(), Vec2{2});
}

TEST_F(AnimatorTest, ASpriteTrackKeepsTheRestSpriteUntilItsFirstKeyAndGivesItBack)
{
    Play(R"(length="1"><Arm sprite="0.4: items/gold, 0.7: items/ruby"/>)");
    Sprite& sprite = arm->Require<SpriteRenderer>().sprite = Sprite::Named("items/crystal");
    for (const char* expected : {"items/crystal", "items/gold", "items/ruby"}) {
        RunQuarters(1);
        EXPECT_EQ(sprite.Name(), expected);
    }
    // No frame runs before the check, so Restart itself has to give back the rest sprite.
    animator->Restart();
    EXPECT_EQ(sprite.Name(), "items/crystal");
}

TEST_F(AnimatorTest, EventsFireOnceAndInOrderHoweverLongTheFrame)
{
    Play(R"x(length="0.1" loop="true"><Event at="100%" call="Strike(3)"/><Event at="0" call="Strike(1)"/>
            <Event at="0.04" call="Strike(2)"/>)x");
    // A quarter second covers two and a half loops of 0.1: two full rounds, then the events at 0
    // and 0.04. The next 0.03 ends at 0.28, short of the event at 0.3.
    world.RunFrame(0.25f);
    EXPECT_THAT(Blows(), ElementsAre(1, 2, 3, 1, 2, 3, 1, 2));
    world.RunFrame(0.03f);
    EXPECT_EQ(Blows().size(), 8u);
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsObjectWhichThenStartsAfresh)
{
    Play(R"x(length="0.2"><Event at="0.05 0.15" call="Strike(1)"/><Event at="0.1" call="Deactivate"/>)x");
    // This frame reaches past 0.15 too, but the object is off from 0.1 on, so the second blow is
    // dropped.
    RunQuarters(1);
    EXPECT_THAT(Blows(), ElementsAre(1));
    animator->SetActive(true);
    RunQuarters(1);
    EXPECT_THAT(Blows(), ElementsAre(1, 1));
}

TEST_F(AnimatorTest, ATriggerWaitsForTheBlowUnderWayAndPartsReturnToRest)
{
    LoadRig("controller='t-fighter'");
    animator->SetTrigger("attack");
    RunQuarters(1);
    EXPECT_EQ(arm->LocalPosition().x, 11);
    EXPECT_FALSE(RequireObject("Hand").IsActive());
    animator->SetTrigger("attack");
    // The first blow lands at 0.5, and then the waiting trigger starts the second swing. The arm
    // is therefore at 11 again, a quarter into the new swing, instead of at 13.
    RunQuarters(2);
    EXPECT_THAT(Blows(), ElementsAre(1));
    EXPECT_EQ(arm->LocalPosition().x, 11);
    RunQuarters(8);
    EXPECT_THAT(Blows(), ElementsAre(1, 1));
    EXPECT_EQ(arm->LocalPosition().x, 10);
    EXPECT_TRUE(RequireObject("Hand").IsActive());
}

TEST_F(AnimatorTest, DisablingFreezesAndANewBoolCutsTheBlowShortWithAFade)
{
    LoadRig("controller='t-fighter'");
    animator->SetTrigger("attack");
    RunQuarters(1);
    animator->SetEnabled(false);
    RunQuarters(4);
    EXPECT_EQ(arm->LocalPosition().x, 11);
    animator->SetEnabled(true);
    animator->SetBool("move", true);
    // Half of the fade has passed: x is midway from 11 to 10 and y midway from 0 to 1. The swing
    // was left at 0.25, before its strike.
    RunQuarters(1);
    EXPECT_NEAR(arm->LocalPosition().x, 10.5f, 1e-4f);
    EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 1e-4f);
    RunQuarters(8);
    EXPECT_EQ(arm->LocalPosition(), Vec2(10, 1));
    EXPECT_THAT(Blows(), IsEmpty());
}

TEST_F(AnimatorTest, DeactivationWhileFrozenResetsItAndOnlyAPoolIgnoresWhatIsSetMeanwhile)
{
    LoadRig("controller='t-fighter'");
    animator->SetBool("move", true);
    RunQuarters(4);
    animator->SetEnabled(false);
    animator->SetActive(false);
    animator->SetActive(true);
    animator->SetEnabled(true);
    RunQuarters(1);
    EXPECT_EQ(arm->LocalPosition(), Vec2(10, 0));

    // In the first round the object is not pooled, and a trigger set while it is inactive still
    // counts. It is marked as pooled at the end of that round, so in the second the same trigger
    // is lost.
    for (const char* expected : {"attack", "default"}) {
        animator->SetActive(false);
        animator->SetTrigger("attack");
        animator->SetActive(true);
        RunQuarters(1);
        EXPECT_EQ(animator->StateName(), expected);
        animator->Object().MarkPooled();
    }
}

TEST_F(AnimatorTest, ClipsAndControllersExtendSwapAndChain)
{
    AddClips(R"(<Clip name="t-slow" extends="t-swing t-walk" length="2"><Arm y="5"/></Clip>
                <Controller name="t-mole" extends="t-fighter">
                    <State name="attack" then="buried" finish="true"/><State name="buried" hold="true"/>
                </Controller>)");
    LoadRig("controller='t-mole' swap='attack: t-slow'");
    animator->SetTrigger("attack");
    // Over a length of 2 the arm has covered 4 * 0.75 / 2 = 1.5, and the inherited blow is still
    // to come. The clip's own y of 5 replaces the 1 of the walk.
    RunQuarters(3);
    EXPECT_EQ(arm->LocalPosition(), Vec2(11.5f, 5));
    EXPECT_THAT(Blows(), IsEmpty());
    RunQuarters(20);
    EXPECT_THAT(Blows(), ElementsAre(1));
    EXPECT_EQ(animator->StateName(), "buried");
    animator->SetBool("move", true);
    RunQuarters(1);
    EXPECT_EQ(animator->StateName(), "move");
}

TEST_F(AnimatorTest, FollowsItsSpeedAndTheTimeScaleUnlessInRealTime)
{
    LoadRig("clip='t-swing' speed='2'");
    Time::SetScale(0);
    RunQuarters(1);
    EXPECT_EQ(arm->LocalPosition().x, 10);
    animator->realTime = true;
    RunQuarters(1);
    // At double speed the quarter second counts as half of the swing, which adds 4 * 0.5 = 2.
    EXPECT_EQ(arm->LocalPosition().x, 12);
}

TEST_F(AnimatorTest, WhatIsShownLateInAFrameIsPosedInThatFrame)
{
    LoadRig("clip='pop-in'");
    animator->SetActive(false);
    SceneObject::Create("Caller").Add<Component>().After(0, [&] { animator->SetActive(true); });
    // The callback shows the object within this frame, and the clip's first pose, at scale 0, must
    // be applied before the frame ends. Otherwise the object would flash up at its rest size.
    RunFrames(1);
    EXPECT_EQ(animator->Object().LocalScale(), Vec2{0});
}

TEST_F(AnimatorTest, StaggeredNeighboursAreOutOfStepWithoutRandomNumbers)
{
    Load(R"(<Animator name="A" clip="spin" stagger="true"/><Animator name="B" clip="spin" stagger="true"/>)");
    RunFrames(1);
    EXPECT_GT(std::abs(RequireObject("A").Rotation() - RequireObject("B").Rotation()), 30);
    // The world's stream still yields the first value of a fresh one, so the stagger drew nothing
    // from it.
    EXPECT_EQ(world.random.Value(), RandomStream().Value());
}

TEST_F(AnimatorTest, MistakesAreFoundAtLoadWithTheirPlace)
{
    const std::pair<std::string, std::string> cases[] = {
        {"><Leg x='1'/>", "no part \"Leg\""},
        {"><Arm rot='1'/>", "rot"},
        {"><Event at='0' call='Strke(1)'/>", "Strke"},
        {"><Event at='0' call='Strike(hard)'/>", "Strike"},
        {"><Event at='2' call='Strike(1)'/>", "within the clip"},
        {"extends='nothing'>", "no clip \"nothing\""},
        {"looping='true'>", "looping"},
    };
    int number = 0;
    for (const auto& [body, message] : cases) {
        const std::string name = "bad" + std::to_string(++number);
        AddClips("<Clip name='" + name + "' length='1' " + body + "</Clip>");
        EXPECT_THAT([&] { LoadRig("clip='" + name + "'"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("clips.xml:1"), HasSubstr(message))));
    }
}

TEST_F(AnimatorTest, EveryClipAndControllerOfTheAssetsCanBeRead)
{
    EXPECT_NO_THROW(ClipLibrary::Current().CheckAll());
}

} // namespace
} // namespace qw
