/*
 * Walks an SVG sheet in document order and turns its marked groups into sprites and rigs. A sprite
 * group goes straight to `AddSprite`; a rig is read part by part, and each part with shapes of its
 * own passes through `AddSprite` too, so both kinds share one list, one naming scheme and the same
 * checks. Parts refer to their sprites by index, which stays valid while the list grows. The
 * `SvgFile` is kept by reference and must outlive the constructor's work.
 */
#include "bake/sheet.h"

#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/xml.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qw::bake {
namespace {

const std::set<std::string_view> kDrawnElements{"path",     "circle", "ellipse", "rect", "polygon",
                                                "polyline", "line",   "use",     "g"};
constexpr double kMaxDensity = 4;

/// Takes "name(numbers)" off the front of a transform list; no numbers if the list starts otherwise.
std::vector<double> TakeTransform(std::string_view& list, std::string_view name)
{
    // From "translate(3 4) rotate(90)" this takes 3 and 4 and leaves "rotate(90)".
    const std::size_t close = list.find(')');
    if (!list.starts_with(std::string(name) + '(') || close == list.npos)
        return {};
    std::vector<double> numbers = ParseNumbers(list.substr(name.size() + 1, close - name.size() - 1));
    // With nothing after the bracket the search gives npos, which the minimum turns into the full
    // length, emptying the list. Without numbers the list stays as it is, so that the caller
    // notices the remainder.
    if (!numbers.empty())
        list.remove_prefix(std::min(list.find_first_not_of(' ', close + 1), list.size()));
    return numbers;
}

void ReadPlacement(const SvgFile& source, pugi::xml_node group, Part& part)
{
    std::string_view transforms = group.attribute("transform").value();
    std::vector<double> offset = TakeTransform(transforms, "translate");
    const std::vector<double> turn = TakeTransform(transforms, "rotate");
    // Whatever is still in the list was not understood, such as a scale or a rotation that comes
    // first.
    if (!transforms.empty() || offset.size() > 2 || turn.size() > 1)
        source.Fail(group, "expected a part's transform to be \"translate(x y)\", then at most \"rotate(degrees)\"");
    // Fills in zeros: "translate(5)" means (5, 0), and no translation means (0, 0).
    offset.resize(2);
    part.x = offset[0];
    part.y = offset[1];
    part.rotation = turn.empty() ? 0 : turn[0];
}

} // namespace

Sheet::Sheet(const SvgFile& source, double zoom) : source(source), zoom(zoom)
{
    for (const pugi::xml_node element : ElementsBelow(source.Root())) {
        if (HasClass(element, "sprite"))
            AddSprite(element, element.attribute("id").value());
        else if (HasClass(element, "rig"))
            AddRig(element);
    }
}

std::size_t Sheet::AddSprite(pugi::xml_node group, const std::string& id)
{
    Sprite sprite{.name = fmt::format("{}/{}", source.Path().stem().string(), id),
                  .border = source.Numbers(group, "data-border", 4),
                  .frame = source.Numbers(group, "data-frame", 4),
                  .isPart = HasClass(group, "part")};
    // Two drawn parts with the same id in one rig also collide here, since their names are made
    // from the rig and the part.
    if (std::ranges::count(sprites, sprite.name, &Sprite::name) > 0)
        source.Fail(group, fmt::format("there is already a sprite \"{}\"", sprite.name));

    try {
        Rasterise(group, sprite);
    } catch (const BakeError&) {
        throw;
    } catch (const std::runtime_error& rendererError) {
        source.Fail(group, rendererError.what());
    }

    // Checked after rasterising, because the box may only then have its final size. Opposite sides
    // must fit together: 10 left and 10 right do not fit in a width of 15.
    for (const auto& [rim, attribute] : {std::pair{&sprite.border, "data-border"}, {&sprite.frame, "data-frame"}}) {
        const std::vector<double>& sides = *rim;
        if (!sides.empty() && (std::ranges::min(sides) < 0 || sides[0] + sides[2] > sprite.box.width ||
                               sides[1] + sides[3] > sprite.box.height))
            source.Fail(group,
                        fmt::format("{} does not fit in {} x {}", attribute, sprite.box.width, sprite.box.height));
    }

    sprites.push_back(std::move(sprite));
    return sprites.size() - 1;
}

// Makes the pixels and the final box. A given `data-box` is rendered as it stands, empty edges
// included; otherwise the rough bounds are rendered and trimmed to the visible ink.
void Sheet::Rasterise(pugi::xml_node group, Sprite& sprite) const
{
    const std::vector<double> given = source.Numbers(group, "data-box", 4);
    const std::vector<double> densities = source.Numbers(group, "data-density", 1);
    const double density = densities.empty() ? 1 : densities[0];
    if (density <= 0 || density > kMaxDensity)
        source.Fail(group, fmt::format("expected a data-density above 0, up to {}", kMaxDensity));

    const Drawing drawing(source.Extract(group));
    Box box = given.empty() ? drawing.RoughBounds() : Box{given[0], given[1], given[2], given[3]};
    if (box.width <= 0 || box.height <= 0)
        source.Fail(group, fmt::format("\"{}\" draws nothing", sprite.name));
    // Measures without `zoom`, so a large preview does not refuse a sheet that bakes.
    const auto checkSize = [&](double limit) {
        if (std::max(box.width, box.height) * density > limit)
            source.Fail(group, fmt::format("\"{}\" is over {} pixels across; lower its data-density", sprite.name,
                                           kMaxSpriteSide));
    };
    // Rough bounds can be larger than the ink, so this early check allows double and only stops
    // oversized renders. The strict check follows once the box is final.
    checkSize(2 * kMaxSpriteSide);

    const double scale = density * zoom;
    const int width = int(std::ceil(box.width * scale));
    const int height = int(std::ceil(box.height * scale));
    if (given.empty()) {
        // The area is widened to whole pixels to keep the scale exact: 10.3 units at scale 2 need
        // 21 pixels, which cover 10.5 units.
        const Image rough = drawing.Render({box.x, box.y, width / scale, height / scale}, width, height);
        const PixelRect ink = rough.InkBounds();
        if (ink.width == 0)
            source.Fail(group, fmt::format("\"{}\" is too faint to see", sprite.name));
        sprite.image = rough.Region(ink);
        // Turns ink pixels back into sheet units: at scale 2, ink that starts at pixel 4 moves the
        // box by 2.
        box = {box.x + ink.x / scale, box.y + ink.y / scale, ink.width / scale, ink.height / scale};
    } else {
        sprite.image = drawing.Render(box, width, height);
    }
    checkSize(kMaxSpriteSide);
    sprite.box = box;
}

void Sheet::AddRig(pugi::xml_node group)
{
    Rig rig{.name = group.attribute("id").value(), .line = source.LineOf(group)};
    // One counter runs through the whole tree of parts, so orders are distinct within a rig and
    // start from 0 in each.
    int nextOrder = 0;
    for (const pugi::xml_node child : group) {
        if (HasClass(child, "part"))
            rig.parts.push_back(ReadPart(child, rig.name, nextOrder));
        else if (kDrawnElements.contains(child.name()))
            source.Fail(child, "a rig's shapes must lie in its parts");
    }
    rigs.push_back(std::move(rig));
}

Part Sheet::ReadPart(pugi::xml_node group, const std::string& rigName, int& nextOrder)
{
    Part part{.name = group.attribute("id").value(), .hidden = group.attribute("data-hidden").as_bool()};
    ReadPlacement(source, group, part);
    for (const pugi::xml_node child : group) {
        // Tested before the drawn elements, because a nested part is usually a "g" and would count
        // as a shape of its parent.
        if (HasClass(child, "part")) {
            part.children.push_back(ReadPart(child, rigName, nextOrder));
        } else if (!part.sprite && kDrawnElements.contains(child.name())) {
            // The first shape creates the sprite from the whole group and fixes its order; later
            // shapes add nothing. If "body" holds the part "tail", a path and the part "arm", each
            // with a shape, the orders are tail 0, body 1, arm 2, so the tail lies behind the body
            // and the arm in front.
            part.sprite = AddSprite(group, fmt::format("{}.{}", rigName, part.name));
            part.order = nextOrder++;
        }
    }
    return part;
}

SvgFile LoadCommon(const fs::path& artFolder)
{
    const fs::path file = artFolder / "common.svg";
    return {file, fs::exists(file) ? ReadFile(file) : "<svg/>"};
}

} // namespace qw::bake
