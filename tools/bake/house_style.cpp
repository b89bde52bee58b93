/*
 * Expands the two shorthand classes in an SVG tree. An `ink` element just receives default stroke
 * attributes, while a `toon` shape becomes a group of layers: shade, shifted lit copy, outline.
 * DetachClips has to run before any shape is painted, because it copies toon shapes while they
 * still carry their own id, transform and geometry in one element.
 */
#include "bake/house_style.h"

#include "bake/xml.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace qw::bake {
namespace {

constexpr const char* kOutlineColour = "#3a1f26";
constexpr const char* kToonOutlineWidth = "5";
constexpr const char* kInkWidth = "3";
constexpr double kToonShift = 7;
constexpr std::array kShadeFactors{0.82, 0.72, 0.78};
constexpr unsigned kWhite = 0xffffff;

/// What belongs to a toon shape as a whole and not to each of its layers.
constexpr std::array kGroupAttributes{"id", "transform", "opacity", "clip-path", "mask", "color"};

void SetDefault(pugi::xml_node element, const char* name, const char* value)
{
    if (!element.attribute(name))
        element.append_attribute(name) = value;
}

// Accepts only `#` with six hex digits. Short forms, colour names, `currentColor` and an empty
// value give nothing; the length test comes first so that an empty string is never indexed.
std::optional<unsigned> PlainColour(std::string_view paint)
{
    unsigned rgb = 0;
    const char* end = paint.data() + paint.size();
    if (paint.size() != 7 || paint[0] != '#' || std::from_chars(paint.data() + 1, end, rgb, 16).ptr != end)
        return std::nullopt;
    return rgb;
}

std::string ShadeOf(unsigned rgb)
{
    const auto channel = [rgb](int index) {
        return std::lround((rgb >> (16 - 8 * index) & 0xff) * kShadeFactors[index]);
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

pugi::xml_node AddFill(pugi::xml_node parent, pugi::xml_node shape)
{
    const pugi::xml_node layer = parent.append_copy(shape);
    SetAttribute(layer, "stroke", "none");
    return layer;
}

void AddShade(pugi::xml_node group, pugi::xml_node shape)
{
    if (const auto colour = PlainColour(shape.attribute("fill").value())) {
        SetAttribute(AddFill(group, shape), "fill", ShadeOf(*colour));
        return;
    }
    // The colour is known only where the shape is used, so the renderer has to do the multiplying.
    const pugi::xml_node isolated = group.append_child("g");
    // Keeps the multiply blend within this group; otherwise it would also darken what is already
    // drawn behind the shape.
    SetAttribute(isolated, "style", "isolation:isolate");
    AddFill(isolated, shape);
    const pugi::xml_node tint = AddFill(isolated, shape);
    // White turns into the bare factors, d1b8c7, so multiplying by it shades whatever colour the
    // copy underneath resolves to.
    SetAttribute(tint, "fill", ShadeOf(kWhite));
    SetAttribute(tint, "style", "mix-blend-mode:multiply");
}

void PaintToon(pugi::xml_node shape, const std::string& clipId)
{
    pugi::xml_node group = shape.parent().insert_child_before("g", shape);
    // Moved before any copy is made. Left on the shape, the id would be duplicated, and opacity
    // would apply to each layer so that lower ones showed through.
    for (const char* name : kGroupAttributes) {
        if (const pugi::xml_attribute attribute = shape.attribute(name)) {
            group.append_copy(attribute);
            shape.remove_attribute(attribute);
        }
    }

    pugi::xml_node clip = group.append_child("clipPath");
    SetAttribute(clip, "id", clipId);
    // Clipping obeys clip-rule and not fill-rule, so shapes with holes need the value carried
    // over.
    SetAttribute(clip.append_copy(shape), "clip-rule", shape.attribute("fill-rule").as_string("nonzero"));

    AddShade(group, shape);

    const pugi::xml_node lit = group.append_child("g");
    // The clip sits on a wrapper because on the copy itself it would move along with the
    // translation.
    SetAttribute(lit, "clip-path", fmt::format("url(#{})", clipId));
    const double shift = shape.attribute("data-shift").as_double(kToonShift);
    // By default the lit copy moves 7 up and 7 left, which uncovers the shade along the right and
    // bottom edges.
    SetAttribute(AddFill(lit, shape), "transform", fmt::format("translate({0} {0})", -shift));

    // The original goes last so that its outline covers the layers' edges, and it loses its fill
    // only after the copies have taken it.
    group.append_move(shape);
    SetAttribute(shape, "fill", "none");
    SetDefault(shape, "stroke", kOutlineColour);
    SetDefault(shape, "stroke-width", kToonOutlineWidth);
}

/// A toon shape is about to become a group, which cannot clip: clip paths that use one get their own bare copy.
void DetachClips(pugi::xml_node root)
{
    const std::vector<pugi::xml_node> elements = ElementsBelow(root);
    std::map<std::string, pugi::xml_node> toons;
    for (const pugi::xml_node element : elements)
        if (element.attribute("id") && HasClass(element, "toon"))
            toons.emplace(fmt::format("#{}", element.attribute("id").value()), element);

    for (const pugi::xml_node element : elements) {
        const auto toon = toons.find(element.attribute("href").value());
        if (toon == toons.end() || element.parent().name() != std::string_view("clipPath"))
            continue;
        pugi::xml_node bare = root.child("defs").append_copy(toon->second);
        bare.remove_attribute("class");
        SetAttribute(bare, "id", toon->first.substr(1) + "--bare");
        SetAttribute(element, "href", toon->first + "--bare");
    }
}

} // namespace

void ApplyHouseStyle(pugi::xml_node root)
{
    DetachClips(root);
    int clips = 0;
    // The elements are listed before the loop changes the tree. The layers are copies that still
    // have the `toon` class, and painting them again would nest groups without end.
    for (const pugi::xml_node element : ElementsBelow(root)) {
        if (HasClass(element, "toon")) {
            PaintToon(element, fmt::format("toon--{}", clips++));
        } else if (HasClass(element, "ink")) {
            SetDefault(element, "fill", "none");
            SetDefault(element, "stroke", kOutlineColour);
            SetDefault(element, "stroke-width", kInkWidth);
        }
    }
}

} // namespace qw::bake
