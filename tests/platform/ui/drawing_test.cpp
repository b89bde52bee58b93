/*
 * Checks what the interface really puts on the screen: draw order, partial fills, the movement of
 * a pressed button, translated labels and a large sample of the widget kit. The tests build a
 * scene from markup with Show, change it through its components, and then look at the vertices of
 * the draw list or at the fitted text. Drawn positions have their origin at the top left with y
 * growing downwards, and an unplaced widget is centred on (960, 540). The kit test also saves
 * pictures, but checks no more of them than that they are not empty.
 */
#include "platform/render/screenshot.h"
#include "support/interface_test.h"
#include "support/temp_folder.h"

#include <filesystem>

namespace qw {
namespace {

using CanvasTest = InterfaceTest;

// Knows the single key "hello"; any other key gives null, which stands for a missing translation.
// The pointer it returns is to its own member, so it is valid only as long as the translator
// lives.
struct OneText : Translator {
    const std::string* Find(std::string_view key) const override { return key == "hello" ? &text : nullptr; }

    std::string text = "Hallo";
};

// Starts from an inside-out rectangle so that the first vertex sets both corners; a list without
// vertices returns it unchanged. Rounding to whole pixels lets the tests compare rectangles
// exactly.
Rect BoundsOf(const DrawList& list)
{
    Rect bounds{Vec2{kUnbounded}, Vec2{-kUnbounded}};
    for (const DrawList::Vertex& vertex : list.Vertices())
        bounds = {glm::min(bounds.min, glm::round(vertex.position)), glm::max(bounds.max, glm::round(vertex.position))};
    return bounds;
}

TEST_F(CanvasTest, WidgetsAndSpritesAreDrawnInSiblingOrderUnlessACanvasSortsThem)
{
    // The red byte of each colour is the place expected in the drawing order. The canvas comes
    // first in the markup but is drawn last because of its order of 1. The two neighbouring
    // sprites swap by their own order, 8 before 9, yet stay between the images around them and do
    // not rise above the canvas.
    Show(R"(<Canvas name="Front" order="1"><Image name="Last" size="9" solid="true" color="#050000"/></Canvas>
            <Image name="First" size="9" solid="true" color="#010000"/>
            <SpriteRenderer name="Third" scale="100" sprite="items/gold" order="9" color="#030000"/>
            <SpriteRenderer name="Second" scale="100" sprite="items/gold" order="8" color="#020000"/>
            <Image name="Fourth" size="9" solid="true" color="#040000"/>)");
    const DrawList list = Drawn();
    std::vector<int> reds;
    // Runs of equal red collapse into one entry, so a widget whose vertices were split up by
    // another would show twice and fail the comparison.
    for (const DrawList::Vertex& vertex : list.Vertices())
        if (reds.empty() || reds.back() != vertex.color[0])
            reds.push_back(vertex.color[0]);
    EXPECT_THAT(reds, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(CanvasTest, AFillCoversItsShareAndIsClamped)
{
    Show(R"(<Image name="Bar" size="400 200" sprite="kit/gauge-green"/>)");
    Image& bar = FindComponent<Image>("Bar");
    // The whole bar spans (760, 440) to (1160, 640). Left at 0.01 leaves 4 of its 400 pixels, 7.0
    // is cut to the full width, and Top at 0.25 leaves 50 of 200 pixels, down to y = 490. A
    // clockwise quarter is the top right one, and half a turn anticlockwise is the left half.
    const std::tuple<Fill, float, Rect> cases[] = {
        {Fill::Left, 0.5f, {{760, 440}, {960, 640}}},        {Fill::Left, 0.01f, {{760, 440}, {764, 640}}},
        {Fill::Left, 7.0f, {{760, 440}, {1160, 640}}},       {Fill::Top, 0.25f, {{760, 440}, {1160, 490}}},
        {Fill::Clockwise, 0.25f, {{960, 440}, {1160, 540}}}, {Fill::Anticlockwise, 0.5f, {{760, 440}, {960, 640}}},
    };
    for (const auto& [fill, amount, covered] : cases) {
        bar.fill = fill;
        bar.SetFillAmount(amount);
        EXPECT_EQ(BoundsOf(Drawn()), covered) << Index(fill) << ' ' << amount;
    }
    // Comparisons with NaN are false, so a simple clamp may let it through; the bar must then draw
    // nothing rather than broken vertices.
    bar.SetFillAmount(std::nanf(""));
    EXPECT_TRUE(Drawn().Vertices().empty());
}

TEST_F(CanvasTest, APressedButtonSinksWithItsChildrenAndRisesWhileTimeStands)
{
    Show(R"(<Button name="Go" size="200"><Image name="Face" size="100" solid="true"/></Button>)");
    // With game time stopped, the button can only rise again if its movement runs on real time.
    Time::SetScale(0);
    Press(At("Go"));
    // The face is 100 high around y = 540, so its top rests at 490; pressed, it lies 8 lower,
    // although the press landed on the parent.
    EXPECT_EQ(BoundsOf(Drawn()).min.y, 498);
    Release(At("Go"));
    RunSeconds(0.2f);
    EXPECT_EQ(BoundsOf(Drawn()).min.y, 490);
}

TEST_F(CanvasTest, AKeyIsCheckedAtLoadAndGivesWayToATextWrittenWhileHidden)
{
    // The translator has to be in place before Show, since keys are looked up while the scene
    // loads.
    world.Provide<Translator>(std::make_unique<OneText>());
    // The label is inactive, so the misspelt key must be found by loading alone, not by the first
    // time it is shown.
    EXPECT_THROW(Show(R"(<Label name="Label" key="helo" active="false"/>)"), ContentError);

    Show(R"(<Label name="Label" key="hello" active="false"/>)");
    Text& label = FindComponent<Text>("Label");
    EXPECT_EQ(label.Shown(), "Hallo");
    label.text = "Written";
    // Becoming active must not look the key up again, or the translation would overwrite the
    // written text.
    label.SetActive(true);
    EXPECT_EQ(label.Shown(), "Written");
}

// Draws the kit and its popup into pictures of a folder of its own, which is removed after the test.
TEST_F(CanvasTest, TheKitShowsEveryScriptWrappedAndWhole)
{
    // The escaped angle brackets in the Damage label turn into real ones when the scene is read,
    // so the label receives colour and size tags. In the popup, i % 6 makes the twenty cards cycle
    // through six pictures.
    Show(R"(
    <FullScreen name="Screen" title="Interface kit">
        <Edit name="HeaderRight">
            <Counter name="Gold" text="128,450"/><Counter name="Ruby" icon="items/ruby" text="960" size="200 64"/>
        </Edit>
        <Row name="Tabs" pos="-480 346" spacing="6">
            <Tab text="Buttons" state="active"/><Tab text="Gauges"><AlertBadge/></Tab><Tab text="Verbesserungen"/>
        </Row>
        <Panel name="Left" pos="-480 -112" size="920 820">
            <Column name="Pieces" anchor="fill" spacing="14">
                <Row size="0 110">
                    <PushButton text="Start" colour="orange" size="220 110"/>
                    <PushButton text="Получить все награды" colour="blue"/>
                    <PushButton text="Locked" interactable="false" size="220 110"/>
                </Row>
                <Row size="0 156">
                    <PriceButton text="Upgrade" price="7,300"/>
                    <CostButton icon="items/ruby" price="50" colour="purple" size="220 110"/>
                    <IconButton icon="marks/gear"><AlertBadge/></IconButton>
                    <Icon size="100" sprite="skills/rain">
                        <Image name="Cooldown" anchor="fill" sprite="kit/round" color="#000000a0" fill="Clockwise" fillAmount="0.65"/>
                    </Icon>
                </Row>
                <Row size="0 44">
                    <Gauge size="260 44" amount="0.03" colour="red"/>
                    <Gauge size="260 44" amount="0.6" text="600 / 1,000"/>
                    <Gauge size="260 44" colour="gold" text="MAX"/>
                </Row>
                <Row size="0 88">
                    <TextField name="Field" size="380 88" text="COUPON"/>
                    <Label text="Damage &lt;color=#2f8f2a>+448&lt;/color> &lt;size=26>each&lt;/size>"/>
                </Row>
            </Column>
        </Panel>
        <Panel name="Right" pos="480 -64" size="920 916">
            <ScrollList name="Scripts" anchor="fill" size="-72 -60" spacing="22"><Edit name="Content">
                <Paragraph text="นักธนูทั้งห้าคนปกป้องกำแพงปราสาทจากฝูงสัตว์ประหลาดที่บุกเข้ามาอย่างไม่หยุดหย่อนตลอดทั้งคืน"/>
                <Paragraph text="다섯 명의 궁수가 밤새도록 몰려오는 괴물들로부터 성벽을 지킵니다. 화살을 강화하고 룬을 장착하세요."/>
                <Paragraph text="五名弓箭手守卫城墙，抵御整夜不断涌来的怪物。强化你的箭矢，镶嵌符文石，然后再次出战。"/>
                <Paragraph text="Пятеро лучников всю ночь защищают стену от чудовищ. Улучшайте стрелы и вставляйте руны."/>
                <Paragraph text="Năm cung thủ bảo vệ tường thành suốt đêm trước lũ quái vật. Hãy nâng cấp mũi tên và gắn đá cổ ngữ."/>
                <Paragraph text="Five archers hold the wall all night. Upgrade your arrows, socket your runestones and march out again."/>
            </Edit></ScrollList>
        </Panel>
    </FullScreen>
    <Popup name="Popup" title="Tägliche Belohnungen" onClose="Rewards.ScrollToStart" active="false">
        <Well pos="0 44" size="860 380"><ScrollGrid name="Rewards" anchor="fill" size="-8" spacing="6"><Edit name="Content">
            <Repeat count="20"><Image name="Card" sprite="cards/item-{i % 6}"><Icon size="110" sprite="items/gold"/></Image></Repeat>
        </Edit></ScrollGrid></Well>
        <PushButton anchor="bottom" pos="0 104" text="Claim"/>
    </Popup>)");
    // Gives the field the focus, so that the first picture shows it in that state.
    Tap(At("Field"));
    for (const Text* paragraph : RequireObject("Scripts").GetAllInChildren<Text>()) {
        EXPECT_GE(paragraph->Fitted().LineCount(), 2) << paragraph->text;
        // An unchanged font size shows that the paragraph was wrapped and not shrunk to fit.
        EXPECT_EQ(paragraph->Fitted().FittedSize(), paragraph->fontSize) << paragraph->text;
    }
    for (const Text* text : RequireObject("Canvas").GetAllInChildren<Text>()) {
        EXPECT_EQ(text->Fitted().MissingGlyphs(), 0) << text->text;
        // Glyphs are checked for hidden texts too, such as those in the popup, but overflow only
        // for active ones.
        EXPECT_FALSE(text->IsActive() && text->Fitted().Overflows()) << text->text;
    }
    const TempFolder shots;
    SaveScreenshot(shots.path / "kit.png");
    RequireObject("Popup").SetActive(true);
    // Gives the popup half a second on screen before its picture is taken.
    RunSeconds(0.5f);
    SaveScreenshot(shots.path / "kit-popup.png");
    for (const char* shot : {"kit.png", "kit-popup.png"})
        EXPECT_GT(std::filesystem::file_size(shots.path / shot), 0u) << shot;
}

} // namespace
} // namespace qw
