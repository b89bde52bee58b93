/*
 * Loads small hand-written UI scenes and checks the faults that InspectOverlaps and ContrastBehind
 * find in them. Each test builds a scene, through Show or Load, and then reads the result from the
 * live objects, so a scene has to be up before anything is inspected. Overlaps come back as
 * messages that name the objects by their path under the canvas, and contrast as a ratio.
 */
#include "playtest/inspect.h"
#include "support/interface_test.h"

namespace qw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using InspectTest = InterfaceTest;

// Each scene shows one thing that a player would see as wrong, or nothing wrong; the fault names it.
TEST_F(InspectTest, FindsWhatLiesOnWhatIsNotItsOwn)
{
    // Each pair is a scene and part of the one message expected, or an empty string for no fault.
    // Many come as near misses of each other: labels 60 high and 20 apart overlap, while 70 apart
    // they leave a gap of 10. Two buttons of 200 by 110 that stand 190 and 100 apart share a
    // corner of only 10 by 10, which is let pass.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Text name="A" size="300 60" text="Sixty"/><Text name="B" pos="40 20" size="300 60" text="Seventy"/>)",
         "Canvas/A is covered by the label Canvas/B"},
        {R"(<Text name="A" size="300 60" text="Sixty"/><Text name="B" pos="0 70" size="300 60" text="Seventy"/>)", ""},
        // Numbers that fly up from hits.
        {R"(<Text name="Hit" size="300 60" text="120"/><Text name="Hit" pos="10 10" size="300 60" text="95"/>)", ""},
        {R"(<Text name="A" size="300 60" text="Stage 100" fontSize="60"/>
            <Image name="Pill" pos="150 0" size="120 60" solid="true"/>)",
         "Canvas/A meets the badge Canvas/Pill"},
        // A count laid on its own icon, a glow behind a name.
        {R"(<Image name="Icon" size="100" solid="true"/><Text name="Count" pos="40 -40" size="80 40" text="12"/>)", ""},
        {R"(<Text name="A" size="300 60" text="Sixty"/>
            <Image name="Glow" pos="0 -30" size="100 60" solid="true" color="#ffffff80"/>)",
         ""},
        // A turned badge whose box reaches the label but whose art does not.
        {R"(<Text name="A" size="200 40" text="Sack"/><Image name="Burst" pos="60 -40" size="40" rotation="45" solid="true"/>)",
         ""},
        // A label behind a panel is not seen.
        {R"(<Text name="A" size="300 60" text="Sixty"/><Image name="Panel" size="800" solid="true"/>
            <Text name="B" pos="40 20" size="300 60" text="Seventy"/>)",
         ""},
        {R"(<PushButton name="Go" size="300 110"/><Text name="A" pos="100 60" size="200 60" text="Day 11"/>)",
         "Canvas/A lies on the control Canvas/Go"},
        {R"(<PushButton name="Go" size="300 110" text="Go"/>)", ""},
        // A button shows through a dimmer.
        {R"(<PushButton name="Back" size="200 110"/><Dimmer/><PushButton name="Front" pos="30 20" size="200 110"/>)",
         "Canvas/Back shows behind the control Canvas/Front"},
        {R"(<PushButton name="Back" size="200 110"/><PushButton name="Front" pos="190 100" size="200 110"/>)", ""},
        {R"(<Image name="Tile" size="152" sprite="cards/item-0"><Text name="Count" pos="44 -56" size="80 40" text="1500"/></Image>)",
         "Canvas/Tile/Count leaves the frame of Canvas/Tile"},
        {R"(<Image name="Tile" size="152" sprite="cards/item-0"><Text name="Count" pos="0 -20" size="80 40" text="1500"/></Image>)",
         ""},
        {R"(<Text name="A" pos="950 0" size="300 60" text="2073"/>)", "Canvas/A runs off the screen"},
        {R"(<Text name="A" pos="1200 0" size="300 60" text="2073"/>)", ""},
    };
    for (const auto& [scene, fault] : cases) {
        Show(scene);
        // An empty string begins with its terminator, so this picks the scenes without a fault.
        // ElementsAre with one matcher also demands exactly one message, so a second fault in the
        // same scene fails the test.
        if (*fault)
            EXPECT_THAT(InspectOverlaps(), ElementsAre(HasSubstr(fault))) << scene;
        else
            EXPECT_THAT(InspectOverlaps(), IsEmpty()) << scene;
    }
}

// The label and the image have the sizes and places of the badge case above, which is a fault on a
// single canvas. Here the image sits on a canvas with a higher order, and that alone has to
// silence it.
TEST_F(InspectTest, AFigureOnALayerAboveCoversALabelRatherThanMeetsIt)
{
    Load(R"(<Camera name="Camera"/>
            <Canvas name="Screen"><Text name="Hint" size="300 60" text="Stage 100" fontSize="60"/></Canvas>
            <Canvas name="Lesson" order="1"><Image name="Arm" pos="150 0" size="120 60" solid="true"/></Canvas>)");
    RunFrames(1);
    EXPECT_THAT(InspectOverlaps(), IsEmpty());
}

TEST_F(InspectTest, MeasuresALabelAgainstWhatIsDrawnBehindIt)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance. White on black gives
    // 1.05 / 0.05 = 21, equal colors give 1, and white on the grey gives 1.05 / 0.2345, about
    // 4.48.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"#ffffff", "#000000", 21},
        {"#000000", "#000000", 1},
        // This grey has a relative luminance of 0.1845.
        {"#ffffff", "#777777", 1.05 / 0.2345},
    };
    for (const auto& [letters, behind, contrast] : cases) {
        // The scene takes the color behind first and the letters second, the reverse of the order
        // in the table.
        Show(fmt::format(
            R"(<Image name="Back" size="600 200" solid="true" color="{}"><Text name="Price" size="400 100" text="1500"
                         fontSize="80" color="{}"/></Image>)",
            behind, letters));
        EXPECT_NEAR(ContrastBehind(FindComponent<Text>("Price")), contrast, 0.05) << letters << " on " << behind;
    }
}

} // namespace
} // namespace qw
