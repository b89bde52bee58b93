/*
 * Checks on a small loaded scene how Utility searches descendants by name and lists children.
 */
#include "core/utility.h"
#include "support/world_test.h"

namespace qw {
namespace {

using UtilityTest = WorldTest;

TEST_F(UtilityTest, SearchesDepthFirstThroughHiddenObjectsAndListsOnlyActiveChildren)
{
    Load(R"(<Object name="Top">
                <Object name="First"/>
                <Object name="Hidden" active="false"><Object name="Body"><Object name="Body"/></Object></Object>
                <Object name="Body"/>
            </Object>)");
    const SceneObject& top = RequireObject("Top");
    // Top's own child Body sits at a shallower level, yet the outer Body inside the inactive
    // Hidden is reached first.
    EXPECT_EQ(Utility::FindDescendentTransform(top, "Body"), &top.Child(1).Child(0));
    EXPECT_EQ(Utility::FindDescendentTransform(top, "Top"), nullptr);
    EXPECT_THAT(Utility::GetFirstChildren(top), testing::ElementsAre(&top.Child(0), &top.Child(2), nullptr));
}

} // namespace
} // namespace qw
