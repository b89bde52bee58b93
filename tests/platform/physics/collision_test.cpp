/*
 * Checks trigger events, shape queries, casts and forces in the collision world. The fixture sets
 * up three layers and builds unit-sized objects whose listeners write to one shared log. A test
 * moves or switches objects, runs one physics step and compares the log that the step hands back;
 * queries and casts are asked directly, without a step in between.
 */
#include "platform/content/describe.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision_world.h"
#include "platform/physics/point_effector.h"
#include "support/world_test.h"

namespace qw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Listener : Component {
    // Must point at a log before the first trigger event, as both handlers write through it
    // unchecked.
    std::vector<std::string>* heard = nullptr;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override
    {
        heard->push_back(Object().name + "+" + other.Object().name);
        // Runs after the entry is logged, so a callback that moves or deactivates the object
        // cannot hide the event that caused it.
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard->push_back(Object().name + "-" + other.Object().name); }
};

class CollisionTest : public WorldTest {
protected:
    CollisionTest()
    {
        // Naming a layer on one side is enough: Shots and Targets meet each other, but neither
        // meets itself, while Herd meets itself.
        CollisionWorld::Current().layers = LayerTable(Markup::Parse(
            R"(<Layers><Layer name="Targets"/><Layer name="Shots" meets="Targets"/><Layer name="Herd" meets="Herd"/></Layers>)",
            "test.xml"));
    }

    template <class Kind = BoxCollider>
    SceneObject& Make(std::string name, std::string_view layer, Vec2 position)
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(Layer::Named(layer));
        object.SetPosition(position);
        object.SetSize(Vec2{1.0f});
        object.Add<Kind>();
        object.Add<Listener>().heard = &heard;
        return object;
    }

    std::vector<std::string> Step()
    {
        // Advances by exactly one physics step, so the log holds the events of that step and the
        // next call starts with an empty one.
        world.RunFrame(Time::kPhysicsStep);
        return std::exchange(heard, {});
    }

    static std::string Names(const std::vector<Collider*>& colliders)
    {
        std::string names;
        for (const Collider* collider : colliders)
            names += collider->Object().name;
        return names;
    }

    std::vector<std::string> heard;
    const LayerMask targets = LayerMask::Of("Targets");
};

TEST_F(CollisionTest, BothSidesHearOnceOfMovesByTransformOnLayersThatMeet)
{
    Make("t", "Targets", {0, 0});
    // Overlaps t by 0.1, yet no event may follow because Targets do not meet Targets.
    Make("u", "Targets", {0, -0.9f});
    SceneObject& carrier = SceneObject::Create("carrier");
    Make("s", "Shots", {5, 0.5f}).SetParent(&carrier);
    EXPECT_THAT(Step(), IsEmpty());
    // Moving the parent alone brings s to (0.5, 0.5). It then overlaps t but not u, whose top edge
    // is at -0.4.
    carrier.SetPosition({-4.5f, 0});
    EXPECT_THAT(Step(), ElementsAre("t+s", "s+t"));
    EXPECT_THAT(Step(), IsEmpty());
    carrier.SetPosition({-9, 0});
    EXPECT_THAT(Step(), ElementsAre("t-s", "s-t"));

    Make("a", "Herd", {0, 0});
    Make("b", "Herd", {0.5f, 0});
    EXPECT_THAT(Step(), ElementsAre("a+b", "b+a"));
}

TEST_F(CollisionTest, DisablingSendsAnExitButDeactivationAndDestructionDoNot)
{
    Make("t", "Targets", {0, 0});
    SceneObject& shot = Make("s", "Shots", {0, 0});
    Step();
    shot.Require<Collider>().SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("t-s", "s-t"));
    shot.Require<Collider>().SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("t+s", "s+t"));
    shot.SetActive(false);
    // Going off and on between two steps loses the old contact without an exit, so the same
    // overlap counts as a new entry.
    shot.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("t+s", "s+t"));
    shot.Destroy();
    Step();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CollisionTest, AShotThatIsReusedByItsFirstHitSparesTheSecondTarget)
{
    SceneObject& shot = Make("s", "Shots", {0, 0});
    Make("t", "Targets", {0, 0});
    Make("u", "Targets", {0, 0});
    // The first hit sends the shot away and back into use, as an object pool would. The overlap
    // with u was found at the old position and must be dropped, while t still hears its half of
    // the first contact.
    shot.Get<Listener>()->onEnter = [&](Collider&) {
        shot.SetActive(false);
        shot.SetPosition({9, 9});
        shot.SetActive(true);
    };
    EXPECT_THAT(Step(), ElementsAre("s+t", "t+s"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CollisionTest, ShapesFollowScaleAndRotation)
{
    Make<CircleCollider>("t", "Targets", {2, 0});
    SceneObject& beam = Make("s", "Shots", {2, 0});
    // A scale of zero leaves a shape without area, which touches nothing even at the centre of the
    // circle.
    beam.SetLocalScale(0.0f);
    EXPECT_THAT(Step(), IsEmpty());
    beam.SetPosition({0, 0});
    beam.Require<Collider>().SetOffset({-0.5f, 0});
    // The negative scale mirrors the offset: -0.5 * -4 puts the centre at x = 2, so the beam
    // covers 0 to 4 and crosses the circle. Unmirrored it would lie on the other side of the
    // origin.
    beam.SetLocalScale({-4, 0.1f});
    EXPECT_THAT(Step(), ElementsAre("t+s", "s+t"));
    // The beam now runs diagonally from the origin, about 1.41 from the circle's centre, more than
    // the radius of 0.5 plus half the beam's thickness.
    beam.SetRotation(45); // Their upright boxes still overlap.
    EXPECT_THAT(Step(), ElementsAre("t-s", "s-t"));
}

TEST_F(CollisionTest, QueriesSeeThisFramesMovesInAStableOrder)
{
    SceneObject& first = Make("a", "Targets", {20, 0});
    SceneObject& second = Make("b", "Targets", {0, 0});
    Make("c", "Targets", {1, 1});
    Make("x", "Shots", {0, 0});
    // The nearest corner of c, at (0.5, 0.5), is 0.71 away and so out of reach, and x is on a
    // layer outside the mask.
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 0.6f, targets)), "b");
    first.SetPosition({0.2f, 0});
    // The corners are given in reverse, no step has run since the move, and the names must still
    // come in order of creation.
    EXPECT_EQ(Names(Physics::OverlapArea({1, 1}, {0, 0}, targets)), "abc");

    second.Require<Collider>().SetEnabled(false);
    EXPECT_EQ(Names(Physics::OverlapPoint({0, 0}, targets)), "a");
    second.SetPosition({3, 3});
    // Bounds have to follow the object even while its collider is disabled.
    EXPECT_EQ(second.Require<Collider>().Bounds(), Rect::Around({3, 3}, {1, 1}));
}

TEST_F(CollisionTest, CastsReturnTheNearestHit)
{
    Make("far", "Targets", {-6, 0});
    Make<CircleCollider>("near", "Targets", {-3, 0.3f});
    // The box spans x from -6.5 to -5.5. At y = 0 the circle's edge is 0.4 from its centre, so the
    // first ray stops after 2.6, measured in world units although its direction has length 2, and
    // a reach of 2.5 falls short. The ray at -0.4 passes under the circle, which ends at -0.2. A
    // cast box stops when its front edge touches, 5.5 - 0.5 = 5, and a cast that begins inside a
    // shape reports 0.
    const struct {
        Hit hit;
        std::string name;
        float distance;
    } cases[] = {
        {Physics::Raycast({0, 0}, {-2, 0}, 10, targets), "near", 2.6f},
        {Physics::Raycast({0, 0}, {-1, 0}, 2.5f, targets), "", 0},
        {Physics::Raycast({0, -0.4f}, {-1, 0}, INFINITY, targets), "far", 5.5f},
        {Physics::Raycast({-6, 0}, {0, 0}, INFINITY, targets), "far", 0},
        {Physics::BoxCast({0, -0.7f}, {1, 0.6f}, {-1, 0}, 10, targets), "far", 5},
        {Physics::BoxCast({0, -0.9f}, {1, 0.6f}, {-1, 0}, 10, targets), "", 0},
        {Physics::BoxCast({-5.4f, 0}, {1, 1}, {1, 0}, 10, targets), "far", 0},
        {Physics::BoxCast({0, 0}, {1, 1}, {1, 0}, 10, targets), "", 0},
    };
    for (const auto& [hit, name, distance] : cases) {
        EXPECT_EQ(hit ? hit.collider->Object().name : "", name);
        EXPECT_NEAR(hit.distance, distance, 1e-3f) << name;
    }
    EXPECT_NEAR(cases[0].hit.point.x, -2.6f, 1e-3f);
}

TEST_F(CollisionTest, AnEffectorPullsOnlyDynamicBodiesAndNotIntoTheirNextLife)
{
    SceneObject& hole = Make<CircleCollider>("hole", "Shots", {0, 0});
    // The circle's radius becomes 4, which takes in both bodies at a distance of 3.
    hole.SetLocalScale(8.0f);
    hole.Add<PointEffector>().forceMagnitude = -10;
    Body& steady = Make("a", "Targets", {3, 0}).Add<Body>();
    Body& pulled = Make("b", "Targets", {3, 0}).Add<Body>();
    steady.velocity = {0, 1};
    steady.angularVelocity = 90;
    pulled.bodyType = BodyType::Dynamic;
    // Ten steps of 0.02 s make 0.2 s: a speed of 1 covers 0.2, 90 degrees a second turn 18, and a
    // pull of -10 builds up a velocity of -2.
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(steady.Position().x, 3);
    EXPECT_NEAR(steady.Position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(steady.Object().Rotation(), 18, 1e-3f);
    EXPECT_NEAR(pulled.velocity.x, -2, 1e-4f);

    // Deactivation must clear both velocity and body type, or a reused object would start out with
    // its former motion.
    pulled.SetActive(false);
    EXPECT_EQ(pulled.velocity, Vec2{0});
    EXPECT_EQ(pulled.bodyType, BodyType::Kinematic);
}

TEST_F(CollisionTest, AColliderThatCouldNeverMeetAnythingIsRefused)
{
    AddTypes<BoxCollider>();
    // The first collider lacks a layer and the second a size, and the message has to name what is
    // absent.
    EXPECT_THAT([&] { Load(R"(<BoxCollider name="A" size="1"/>)"); }, ThrowsMessage<ContentError>(HasSubstr("layer")));
    EXPECT_THAT([&] { Load(R"(<BoxCollider name="A" layer="Shots"/>)"); },
                ThrowsMessage<ContentError>(HasSubstr("size")));
}

} // namespace
} // namespace qw
