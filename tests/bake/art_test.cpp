/*
 * Bakes small SVG sheets and checks what comes out of them. The tests of ArtTest write sheets into
 * the fixture's assets folder, run the bake and read the results back; Find goes from a sprite's
 * entry in art/sprites.xml to its page image, so that single pixels can be checked. Others compare
 * a rig's XML, the message of a bake that must fail, or the number of things baked again. The last
 * test leaves the files out and calls Pack on pictures made in memory.
 */
#include "bake/atlas.h"
#include "bake/svg_file.h"
#include "bake_fixture.h"

#include <random>

namespace qw::bake {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr std::string_view kDot = R"(<g class="sprite" id="dot"><circle r="5"/></g>)";

/// A sprite as the game finds it.
struct BakedSprite {
    std::string size, pivot, border;
    PixelRect rect;
    Image page;

    Pixel At(int x, int y) const { return page.At(rect.x + x, rect.y + y); }
};

class ArtTest : public BakeFixture {
protected:
    /// The content starts on line 2.
    void PutSheet(const std::string& name, std::string_view content) const
    {
        Put("art/" + name + ".svg", fmt::format("<svg>\n{}</svg>", content));
    }

    BakedSprite Find(const std::string& name) const
    {
        pugi::xml_document list;
        list.load_file((baked / "art/sprites.xml").c_str());
        const pugi::xml_node entry = list.select_node(("/Sprites/Page/Sprite[@name='" + name + "']").c_str()).node();
        const std::vector<double> rect = ParseNumbers(entry.attribute("rect").value());
        return {entry.attribute("size").value(),
                entry.attribute("pivot").value(),
                entry.attribute("border").value(),
                {int(rect.at(0)), int(rect.at(1)), int(rect.at(2)), int(rect.at(3))},
                Image::Load(baked / "art" / entry.parent().attribute("file").value())};
    }
};

TEST_F(ArtTest, BoxIsTheVisibleInkOrAsGivenWhateverTheLayoutAndDensity)
{
    PutSheet("ui/s", R"svg(
        <clipPath id="window"><rect x="-10" y="-30" width="40" height="20"/></clipPath>
        <g transform="scale(3)" fill="#ff0000">
          <g class="sprite" id="clipped" transform="translate(500 500)" data-density="2">
            <circle r="300" clip-path="url(#window)"/>
          </g>
        </g>
        <g class="sprite" id="boxed" data-box="-50 -20 100 60" data-border="1 2 3 4" data-density="0.5">
          <rect width="50" height="40" fill="#00ff00"/>
        </g>)svg");
    Bake();

    // The window spans x from -10 to 30 and y from -30 to -10, hence 40 by 20 with the origin 10
    // from the left and 30 from the top. The transforms around it do not count, and density 2
    // makes 80 pixels of the 40 units.
    const BakedSprite clipped = Find("s/clipped");
    EXPECT_EQ(clipped.size, "40 20");
    EXPECT_EQ(clipped.pivot, "10 30");
    EXPECT_EQ(clipped.rect.width, 80);
    EXPECT_EQ(clipped.At(0, 0), kRed);

    const BakedSprite boxed = Find("s/boxed");
    EXPECT_EQ(boxed.size, "100 60");
    EXPECT_EQ(boxed.pivot, "50 20");
    EXPECT_EQ(boxed.border, "1 2 3 4");
    EXPECT_EQ(boxed.rect.width, 50);
    // Density 0.5 puts the rectangle's left edge, 50 units into the box, at pixel 25; pixel 24 is
    // still empty.
    EXPECT_EQ(boxed.At(25, 10), kGreen);
    EXPECT_EQ(boxed.At(24, 10).a, 0);
}

TEST_F(ArtTest, PagesFilterWithoutFringes)
{
    PutSheet("ui/s", R"(<g class="sprite" id="half" data-box="0 0 20 20">
        <rect width="10" height="20" fill="#ff0000" opacity="0.6"/></g>)");
    Bake();

    // Opacity 0.6 is alpha 153 of 255, and red stays 255 because the colour is not multiplied by
    // it. The clear pixels beside the red keep its colour, so that filtering between them does not
    // darken the edge.
    const BakedSprite half = Find("s/half");
    EXPECT_EQ(half.At(5, 5), (Pixel{255, 0, 0, 153})) << "straight alpha";
    EXPECT_EQ(half.At(-2, -2), half.At(0, 0)) << "extruded";
    EXPECT_EQ(half.At(13, 5), (Pixel{255, 0, 0, 0})) << "bled";
}

TEST_F(ArtTest, ToonShapesGetShadeAndOutlineWhereverTheirColourComesFrom)
{
    PutSheet("common", R"(<defs><rect id="tile" class="toon" width="40" height="40" fill="currentColor"/></defs>)");
    PutSheet("ui/s", R"(
        <g class="sprite" id="plain" data-box="0 0 40 40"><rect class="toon" width="40" height="40" fill="#c8c8c8"/></g>
        <g class="sprite" id="used" data-box="0 0 40 40"><use href="#tile" color="#c8c8c8"/></g>)");
    Bake();

    for (const char* name : {"s/plain", "s/used"}) {
        SCOPED_TRACE(name);
        const BakedSprite sprite = Find(name);
        EXPECT_EQ(sprite.At(4, 4), (Pixel{200, 200, 200, 255}));
        EXPECT_EQ(sprite.At(35, 35), (Pixel{164, 144, 156, 255}));
        EXPECT_EQ(sprite.At(20, 0), (Pixel{0x3a, 0x1f, 0x26, 255}));
    }
}

TEST_F(ArtTest, AToonShapeClipsByItsOwnContour)
{
    PutSheet("ui/s", R"svg(
        <defs><rect id="body" class="toon" width="40" height="30" fill="#ff0000"/></defs>
        <clipPath id="inside"><use href="#body"/></clipPath>
        <g class="sprite" id="belt"><circle r="99" clip-path="url(#inside)"/></g>)svg");
    Bake();
    // The circle is cut to the plain 40 by 30 rectangle; an outline taken into the clip would make
    // it larger.
    EXPECT_EQ(Find("s/belt").size, "40 30");
}

TEST_F(ArtTest, RigsComeOutInWorldUnitsAndDrawingOrder)
{
    PutSheet("foes/s", R"svg(
        <g class="rig" id="imp" transform="translate(300 300)">
          <g class="part" id="Body" transform="translate(10 -50) rotate(30)">
            <g class="part" id="Tail" data-hidden="true"><circle r="50"/></g>
            <rect width="8" height="6"/>
            <g class="part" id="Muzzle" transform="translate(-25)"/>
          </g>
        </g>)svg");
    Bake();

    // A hundred SVG units are one world unit and y points up, so translate(10 -50) becomes 0.1 0.5
    // and rotate(30) becomes -30. Tail is drawn before the rectangle of Body and gets order 0,
    // Body 1. Muzzle draws nothing and becomes a plain Object.
    EXPECT_EQ(ReadFile(baked / "rigs/imp.xml"), R"(<Rig>
  <SpriteRenderer name="Body" pos="0.1 0.5" rotation="-30" sprite="s/imp.Body" order="1">
    <SpriteRenderer name="Tail" pos="0 0" sprite="s/imp.Tail" order="0" active="false" />
    <Object name="Muzzle" pos="-0.25 0" />
  </SpriteRenderer>
</Rig>
)");
    EXPECT_EQ(Find("s/imp.Body").size, "8 6");
}

TEST_F(ArtTest, FaultsAreReportedWithFileAndLine)
{
    // Each content replaces the sheet of the case before. A width of 2045 is one over the limit,
    // and borders of 5 and 5 do not fit into 9.
    const std::pair<std::string, std::string> cases[] = {
        {"<g>\n</path>", ":3: Start-end tags mismatch"},
        {"\n<use href='#ghost'/>", ":3: nothing has the id \"ghost\""},
        {"<path fill='url(#ghost)'/>", ":2: nothing has the id \"ghost\""},
        {"<path id='a'/>\n<path id='a'/>", ":3: the id \"a\" is already used on line 2"},
        {fmt::format("{0}\n{0}", kDot), ":3: there is already a sprite \"s/dot\""},
        {"<text/>", ":2: <text> is not allowed"},
        {"<g class='sprite' id='a'/>", ":2: \"s/a\" draws nothing"},
        {"<g class='sprite' id='a' data-box='0 0 5'/>", ":2: expected 4 number(s) in data-box"},
        {"<g class='sprite' id='a' data-box='0 0 2045 5'/>", ":2: \"s/a\" is over 2044 pixels"},
        {"<g class='sprite' id='a' data-box='0 0 9 9' data-border='5 0 5 0'/>", ":2: data-border does not fit"},
        {"<g class='rig' id='a'>\n<g class='part' id='B' transform='scale(2)'/></g>", ":3: expected a part's"},
        {"<g class='rig' id='a'/>\n<g class='rig' id='a'/>", ":3: there is already a rig \"a\""},
    };
    for (const auto& [content, message] : cases) {
        PutSheet("ui/s", content);
        EXPECT_THAT(BakeFailure(), HasSubstr("ui/s.svg" + message));
    }

    // Both sprites would be called s/dot, as a name is made of the sheet's file name and the id,
    // without the folder.
    PutSheet("ui/s", kDot);
    PutSheet("foes/s", kDot);
    EXPECT_THAT(BakeFailure(), HasSubstr("has the same name as"));
}

TEST_F(ArtTest, OnlyWhatChangedIsBakedAgain)
{
    PutSheet("common", R"(<rect id="tile" width="9" height="9" fill="#ff0000"/>)");
    PutSheet("ui/a", R"(<g class="sprite" id="tile"><use href="#tile"/></g>)");
    PutSheet("ui/b", kDot);
    PutSheet("foes/c", kDot);
    // Three sheets with sprites and the atlases of ui and foes; common has no sprite and is not
    // counted.
    EXPECT_EQ(Bake(), 5);
    EXPECT_EQ(Bake(), 0);

    PutSheet("ui/b", R"(<g class="sprite" id="dot"><circle r="8"/></g>)");
    EXPECT_EQ(Bake(), 2) << "one sheet and its atlas";
    EXPECT_EQ(Find("b/dot").size, "16 16");

    // The sheet ui/a is untouched here, but it uses the tile from common and must follow it.
    PutSheet("common", R"(<rect id="tile" width="9" height="9" fill="#00ff00"/>)");
    Bake();
    EXPECT_EQ(Find("a/tile").At(4, 4), kGreen);

    fs::remove_all(assets / "art/foes");
    Bake();
    EXPECT_FALSE(fs::exists(baked / "art/foes-0.png"));
}

TEST(AtlasTest, PicturesNeverOverlapAndSpillOntoFurtherPages)
{
    std::mt19937 random(1);
    std::uniform_int_distribution side(1, 400);
    // The index must fit into 8 bits to tell the pictures apart; 200 of them do.
    const auto mark = [](std::size_t index) { return Pixel{std::uint8_t(index), 0, 0, 255}; };
    std::vector<Image> pictures;
    while (pictures.size() < 200) {
        Image dot(1, 1);
        dot.At(0, 0) = mark(pictures.size());
        // A region larger than the image repeats its edge pixel, so each picture is one flat
        // colour. The first is as wide as a whole page, the greatest width that can fit.
        pictures.push_back(dot.Region({0, 0, pictures.empty() ? kPageSide : side(random), side(random)}));
    }

    const Atlas atlas = Pack(pictures);
    ASSERT_GT(atlas.pages.size(), 1u);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto [page, left, top] = atlas.placements[index];
        ASSERT_LE(std::max(atlas.pages[page].Width(), atlas.pages[page].Height()), kPageSide);
        // An overlap shows as a pixel with another picture's mark.
        for (int y = 0; y < pictures[index].Height(); ++y)
            for (int x = 0; x < pictures[index].Width(); ++x)
                ASSERT_EQ(atlas.pages[page].At(left + x, top + y), mark(index));
    }
}

} // namespace
} // namespace qw::bake
