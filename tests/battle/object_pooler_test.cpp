/*
 * Checks how a pool hands out copies, grows, takes effects back and reports unknown tags. A small
 * pooled component is loaded from inline markup into a pool of two copies, and the tests take
 * copies, free them by deactivation and look at what the next request returns.
 */
#include "battle/object_pooler.h"
#include "platform/content/describe.h"
#include "support/world_test.h"

namespace qw {
namespace {

class Spark : public Component, public IPooledObject {
    QW_COMPONENT(Spark, Component)

    std::string leaves = "spark";
    // A new life must start this routine again, and the handle lets a test see whether it runs.
    RoutineHandle glow;

    // The tag is checked against the pooler during the load, so a wrong one stops the load instead
    // of failing later in play.
    void Validate() const override { ExpectPool("Pooler", leaves); }
    void OnObjectSpawn() override { glow = StartRoutine(Glow()); }
    Routine Glow() { co_await Seconds{10.0f}; }
};

QW_DESCRIBE(Spark)
{
    QW_FIELDS(leaves);
}

class ObjectPoolerTest : public WorldTest {
protected:
    ObjectPooler& LoadPooler(const std::string& spark = "<Spark scale='2'/>")
    {
        // The types have to be known before the markup that names them is loaded.
        AddTypes<ObjectPooler, Spark>();
        Load("<Object name='PooledObjectsParent'/><ObjectPooler name='Pooler'><pools><pool tag='spark' size='2'>"
             "<templateObject>" +
             spark + "</templateObject></pool></pools></ObjectPooler>");
        return FindComponent<ObjectPooler>("Pooler");
    }
};

TEST_F(ObjectPoolerTest, HandsOutTheEarliestFreeCopyAndGrowsOnlyWhenAllowed)
{
    ObjectPooler& pooler = LoadPooler();
    SceneObject* first = pooler.GetPooledObject("spark", {1, 2}, 90);
    SceneObject* second = pooler.GetPooledObject("spark", {});
    EXPECT_EQ(first->Position(), Vec2(1, 2));
    EXPECT_EQ(first->Parent()->name, "PooledObjectsParent");

    pooler.willGrow = false;
    // Both copies are in use, so a pool that may not grow has nothing to give. Allowed to grow, it
    // makes a third.
    EXPECT_EQ(pooler.GetPooledObject("spark", {}), nullptr);
    pooler.willGrow = true;
    EXPECT_THAT(pooler.GetPooledObject("spark", {}), testing::Not(testing::AnyOf(nullptr, first, second)));

    // The second copy is freed first, yet the first is handed out: the order in the pool decides,
    // not the order of return.
    second->SetActive(false);
    first->SetActive(false);
    EXPECT_EQ(pooler.GetPooledObject("spark", {}), first);
}

TEST_F(ObjectPoolerTest, AnUnknownTagGetsNothingAndIsReportedOnce)
{
    ObjectPooler& pooler = LoadPooler();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pooler.GetPooledObject("smoke", {}), nullptr);
    const std::string reported = testing::internal::GetCapturedStderr();
    // Three requests for the same tag leave one line.
    EXPECT_EQ(reported, "Pooler has no pool \"smoke\"\n");
}

TEST_F(ObjectPoolerTest, ACopyLeftUnderAnInactiveParentStartsAWholeNewLife)
{
    ObjectPooler& pooler = LoadPooler();
    SceneObject& carrier = SceneObject::Create("Carrier");
    carrier.SetLocalScale(4.0f);
    Spark* spark = pooler.Spawn<Spark>("spark", {});
    spark->Object().SetParent(&carrier);
    // The spark itself is never switched off. It counts as free because its parent is inactive,
    // and the pool has to take it out from under the carrier.
    carrier.SetActive(false);

    EXPECT_EQ(pooler.Spawn<Spark>("spark", {}), spark);
    EXPECT_TRUE(spark->glow.IsRunning());
    // The authored scale of 2 is back, with no trace of the carrier's 4.
    EXPECT_EQ(spark->Object().WorldScale(), Vec2(2));
}

TEST_F(ObjectPoolerTest, AnEffectGoesBackWhenItsTimeIsUp)
{
    SceneObject* effect = LoadPooler().ShowEffect("spark", {}, 0.5f, 1.5f);
    // The factor 1.5 multiplies the authored scale of 2 rather than replacing it.
    EXPECT_EQ(effect->LocalScale(), Vec2(3));
    RunSeconds(0.45f);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.1f);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(ObjectPoolerTest, AnUnknownAuthoredTagStopsTheLoad)
{
    EXPECT_THAT([&] { LoadPooler("<Spark leaves='smoke'/>"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("no pool \"smoke\"")));
}

} // namespace
} // namespace qw
