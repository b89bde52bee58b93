/*
 * Checks the life of scene objects and their components: the order of hooks, handles, tags,
 * parents, anchors and tilt, and how an event treats its listeners. Witness components append
 * their hooks to one shared string, which a test takes and empties after a group of steps, so an
 * expected text covers just what happened since the last taking. Destruction waits for the frame
 * to run, which is why several tests run one before they look.
 */
#include "platform/content/describe.h"
#include "support/world_test.h"

namespace qw {
namespace {

using testing::ElementsAre;

std::string hooks;

class Witness : public Component {
    QW_COMPONENT(Witness, Component)

    bool hidesItself = false;

    void OnCreate() override
    {
        Note("create");
        if (hidesItself)
            SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override { Note("update"); }

private:
    // Writes the object's name and the hook, such as "A.create ", so one string shows the order
    // across objects.
    void Note(std::string_view hook) const { hooks += fmt::format("{}.{} ", Object().name, hook); }
};

QW_DESCRIBE(Witness)
{
    QW_FIELDS(hidesItself);
}

class SceneObjectTest : public WorldTest {
protected:
    SceneObjectTest()
    {
        AddTypes<Witness>();
        // The string outlives a test, so what an earlier one left in it must go.
        hooks.clear();
    }

    static std::string TakeHooks() { return std::exchange(hooks, {}); }
};

TEST_F(SceneObjectTest, HooksRunInSceneOrderWithHiddenObjectsLeftForLater)
{
    Load(R"(<Witness name="A"/>
            <Object name="Panel" active="false"><Witness name="Hidden"/></Object>
            <Witness name="Shy" hidesItself="true"><Witness name="Never"/></Witness>
            <Witness name="B"/>)");
    // Shy hides itself in its create hook, so it gets no enable and its child not even a create.
    // The starts come after the creates and enables of the whole load.
    EXPECT_EQ(TakeHooks(), "A.create A.enable Shy.create B.create B.enable A.start B.start ");

    RequireObject("Panel").SetActive(true);
    EXPECT_EQ(TakeHooks(), "Hidden.create Hidden.enable ");
    RequireObject("A").Destroy();
    // A second call changes nothing: A is still found, updates once more in the frame and is then
    // disabled and destroyed once.
    RequireObject("A").Destroy();
    FindComponent<Witness>("B").SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(TakeHooks(), "B.disable Hidden.start A.update Hidden.update A.disable A.destroy ");
}

TEST_F(SceneObjectTest, HandlesKnowOfDestructionAndReuse)
{
    SceneObject& parent = SceneObject::Create("Parent");
    const Handle<Witness> child = &SceneObject::Create("Child", &parent).Add<Witness>();
    EXPECT_TRUE(child.InSameLife());
    parent.SetActive(false);
    parent.SetActive(true);
    // Hiding the parent ended the child's life too, though the component still exists.
    EXPECT_FALSE(child.InSameLife());

    parent.Destroy();
    EXPECT_TRUE(child);
    RunFrames(1);
    // New components may take the freed place, and the old handle must not pass for a handle to
    // them.
    SceneObject::Create("Takes").Add<Witness>();
    SceneObject::Create("TheSlots").Add<Witness>();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetEnabled(false), std::logic_error);
}

TEST_F(SceneObjectTest, TagSearchGivesActiveObjectsOldestFirst)
{
    Load(R"(<Repeat each="A B C"><Object name="{item}" tag="Enemy"/></Repeat>)");
    RequireObject("A").SetActive(false);
    RequireObject("B").SetActive(false);
    RequireObject("A").SetActive(true);
    // Age counts from the last activation: A was shown again after C, so it comes second.
    EXPECT_THAT(SceneObject::FindAllTagged("Enemy"), ElementsAre(SceneObject::Find("C"), SceneObject::Find("A")));
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPlace)
{
    Load(
        R"(<Object name="From" pos="1 2" rotation="30" scale="2"><Object name="Moved" pos="1 0" rotation="10"/></Object>
            <Object name="To" pos="-3 1" rotation="90" scale="-4 4"/>)");
    SceneObject& moved = RequireObject("Moved");
    // A point off the origin also reveals a wrong rotation, scale or mirroring, which the position
    // alone would not.
    const Vec2 tip = moved.Matrix().Point({1, 1});
    moved.SetParent(SceneObject::Find("To"));
    EXPECT_LT(glm::distance(moved.Matrix().Point({1, 1}), tip), 1e-4f);
}

TEST_F(SceneObjectTest, AnchorsFollowTheParentAndTiltNeverFlattensAWorldObject)
{
    Load(R"(<Object name="Panel" size="400 200">
                <Object name="Corner" anchor="top-right" pivot="1" pos="-10 -10" size="50" tilt="0 60"/>
                <Object name="Inset" anchor="fill" size="-20"/>
            </Object>
            <Object name="Effect" tilt="90 180"/>)");
    RequireObject("Panel").SetSize({600, 200});
    EXPECT_EQ(RequireObject("Inset").Size(), Vec2(580, 180));
    // The corner of a 600 by 200 panel lies at (300, 100) from its centre, and 10 less on both
    // axes gives (290, 90).
    EXPECT_EQ(RequireObject("Corner").Position(), Vec2(290, 90));
    // A tilt of 60 degrees halves the width, as its cosine is 0.5: 50 becomes 25.
    EXPECT_NEAR(RequireObject("Corner").WorldRect().Size().x, 25, 1e-3);
    // A tilt of 90 degrees would give a determinant of 0, but this object has to keep its area.
    EXPECT_EQ(std::abs(RequireObject("Effect").Matrix().Determinant()), 1);
    EXPECT_EQ(RequireObject("Effect").Right().x, -1);
}

TEST(EventTest, ListenersRunOnASnapshot)
{
    std::string heard;
    auto event = std::make_unique<Event>();
    Event::ListenerId second{};
    event->AddListener([&] {
        heard += '1';
        event->RemoveListener(second);
        event->AddListener([&] { heard += '3', event.reset(); });
    });
    second = event->AddListener([&] { heard += '2'; });
    event->Invoke();
    event->Invoke();
    // The first call runs 1 and 2, although 1 removes 2 meanwhile. The second runs 1 and the 3
    // added before, which destroys the event in the middle of its own call.
    EXPECT_EQ(heard, "1213");
}

} // namespace
} // namespace qw
