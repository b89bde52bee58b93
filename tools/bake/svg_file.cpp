/*
 * Loads an SVG sheet, refuses what breaks the art rules, and cuts single figures out of it as
 * groups that stand alone. The constructor parses, indexes the elements by id and only then checks
 * each one, because a reference may point forward or into the common file. Extract relies on those
 * checks: it copies a figure's shapes inside the paint they inherit, then adds the pieces they
 * refer to until none is lacking. The indexes hold handles into the document, so they are valid
 * only as long as it lives.
 */
#include "bake/svg_file.h"

#include "bake/bake_error.h"
#include "bake/house_style.h"
#include "bake/xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace qw::bake {
namespace {

const std::set<std::string_view> kToonShapes{"path", "circle", "ellipse", "rect", "polygon"};
const std::set<std::string_view> kBarredElements{"text", "filter", "image"};

/// What a sprite does not take from the elements around it: they lay out the sheet.
const std::set<std::string_view> kLayoutAttributes{"id",     "transform", "clip-path", "width",
                                                   "height", "viewBox",   "xmlns"};

// The transform of such an element only says where it lies on the sheet, so Extract takes it off.
bool IsLaidOut(pugi::xml_node element)
{
    return HasClass(element, "sprite") || HasClass(element, "rig");
}

// Finds both ways to refer to an id: an href of "#leaf" gives "leaf", and a fill of "url(#glow)"
// gives "glow". The test for the ending also accepts "xlink:href", and one value may hold several
// urls.
std::vector<std::string> ReferencesOf(pugi::xml_node element)
{
    constexpr std::string_view kUrl = "url(#";
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        for (std::size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            ids.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

/// Nested groups below `target` that pass on the same paint as `source` and its ancestors; returns the innermost.
pugi::xml_node CopyAncestry(pugi::xml_node source, pugi::xml_node target)
{
    // The document node ends the climb. Groups are appended on the way back down, so the outermost
    // ancestor becomes the outermost group and nearer paint overrides it as before.
    if (source.type() != pugi::node_element)
        return target;
    pugi::xml_node group = CopyAncestry(source.parent(), target).append_child("g");
    for (const pugi::xml_attribute attribute : source.attributes())
        if (!kLayoutAttributes.contains(attribute.name()))
            group.append_copy(attribute);
    return group;
}

} // namespace

SvgFile::SvgFile(fs::path path, std::string text, const SvgFile* common)
    : path(std::move(path)), text(std::move(text)), common(common)
{
    // The text is kept unchanged beside the document because error and element offsets count into
    // it.
    if (const pugi::xml_parse_result result = document.load_buffer(this->text.data(), this->text.size()); !result)
        throw BakeError(this->path, LineAt(result.offset), result.description());

    const std::vector<pugi::xml_node> elements = ElementsBelow(Root());
    for (const pugi::xml_node element : elements) {
        const std::string id = element.attribute("id").value();
        if (IsLaidOut(element) || HasClass(element, "part")) {
            if (id.empty())
                Fail(element, "a sprite, rig or part needs an id");
            // Figures have an index of their own, so a sprite "hero" does not clash with a piece
            // "hero" that it shows.
            figures.emplace(id, element);
        } else if (!id.empty() && !pieces.emplace(id, element).second) {
            Fail(element, fmt::format("the id \"{}\" is already used on line {}", id, LineOf(pieces.at(id))));
        }
    }
    // A second pass, since Check looks up references and needs both indexes complete.
    for (const pugi::xml_node element : elements)
        Check(element);
}

void SvgFile::Fail(pugi::xml_node element, std::string_view problem) const
{
    throw BakeError(path, LineOf(element), problem);
}

std::vector<double> SvgFile::Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const
{
    if (!element.attribute(attribute))
        return {};
    // Text that is not purely numbers comes back empty, so it fails the count below as well.
    std::vector<double> numbers = ParseNumbers(element.attribute(attribute).value());
    if (numbers.size() != count)
        Fail(element, fmt::format("expected {} number(s) in {}", count, attribute));
    return numbers;
}

std::string SvgFile::Extract(pugi::xml_node group) const
{
    pugi::xml_document extract;
    pugi::xml_node svg = extract.append_child("g");
    SetAttribute(svg, "stroke-linejoin", "round");
    SetAttribute(svg, "stroke-linecap", "round");
    pugi::xml_node defs = svg.append_child("defs");
    for (const pugi::xml_node style : Root().children("style"))
        defs.append_copy(style);

    // Parts nested in the group are left out below, as each is extracted by itself.
    pugi::xml_node body = CopyAncestry(group, svg);
    for (const pugi::xml_node child : group)
        if (!HasClass(child, "part"))
            body.append_copy(child);

    // A work list of ids. If the shapes use "leaf" and "leaf" is filled with "glow", copying
    // "leaf" puts "glow" on the list. The ids already present keep a piece from being copied twice
    // and end circular references.
    std::set<std::string> present;
    std::vector<std::string> wanted;
    const auto survey = [&](pugi::xml_node element) {
        present.insert(element.attribute("id").value());
        std::ranges::move(ReferencesOf(element), std::back_inserter(wanted));
    };
    std::ranges::for_each(ElementsBelow(svg), survey);
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (present.contains(id))
            continue;
        // The constructor has checked that each reference resolves, in the common file too, so
        // there is a node to copy.
        pugi::xml_node piece = defs.append_copy(Find(id));
        if (IsLaidOut(piece))
            piece.remove_attribute("transform");
        survey(piece);
        std::ranges::for_each(ElementsBelow(piece), survey);
    }

    ApplyHouseStyle(svg);
    return ToText(svg);
}

int SvgFile::LineAt(std::ptrdiff_t offset) const
{
    return 1 + int(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void SvgFile::Check(pugi::xml_node element) const
{
    if (kBarredElements.contains(element.name()))
        Fail(element, fmt::format("<{}> is not allowed in art", element.name()));
    if (HasClass(element, "toon") && !kToonShapes.contains(element.name()))
        Fail(element, "class \"toon\" needs a path, circle, ellipse, rect or polygon");
    if (HasClass(element, "part") && !HasClass(element.parent(), "part") && !HasClass(element.parent(), "rig"))
        Fail(element, "a part must lie directly in a rig or in another part");
    for (const std::string& id : ReferencesOf(element))
        if (!Find(id))
            Fail(element, fmt::format("nothing has the id \"{}\", here or in common.svg", id));
}

// Own pieces win over common ones, and own figures come last. A sprite "hero" that refers to
// "#hero" therefore gets the piece and not itself.
pugi::xml_node SvgFile::Find(std::string_view id) const
{
    if (const auto piece = pieces.find(id); piece != pieces.end())
        return piece->second;
    if (const pugi::xml_node shared = common ? common->Find(id) : pugi::xml_node())
        return shared;
    const auto figure = figures.find(id);
    return figure != figures.end() ? figure->second : pugi::xml_node();
}

std::vector<double> ParseNumbers(std::string_view text)
{
    constexpr std::string_view kSeparators = " ,";
    std::vector<double> numbers;
    for (std::size_t at = text.find_first_not_of(kSeparators); at != text.npos;) {
        double number = 0;
        // Reading stops where the number does, so "3-4" gives 3 and -4 without a separator, while
        // "12px" gives 12, then fails at "p" and returns nothing.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number))
            return {};
        numbers.push_back(number);
        at = text.find_first_not_of(kSeparators, end - text.data());
    }
    return numbers;
}

} // namespace qw::bake
