/*
 * Looks up component types, templates and files by name, and turns authored markup into plain
 * markup without shorthands. Expand fills in one element and leaves its children to
 * ExpandChildren, which calls itself for nested elements and repeats and goes through Include for
 * other files. Parameters pass down this recursion as a chain of outer scopes. Files and template
 * definitions are read on demand and kept, so references to them last as long as the library.
 */
#include "platform/content/content_library.h"

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/content/blueprint.h"
#include "platform/content/type_info.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

constexpr std::string_view kTemplateFolders[] = {"templates", "scenes"};

// Besides an empty value, only the exact texts "false" and "0" count as unset; "False" or "0.0"
// counts as set.
bool IsSet(const std::string& value)
{
    return !value.empty() && value != "false" && value != "0";
}

// An element without its children, parameters filled in; none if its "if" or "unless" leaves it out.
std::optional<Markup> FillElement(const Markup& element, const Parameters& parameters)
{
    const auto fill = [&](std::string_view name, const std::string& value) {
        return Locating(element.where, name, [&] { return parameters.Fill(value); });
    };
    const std::string* onlyIf = element.Find("if");
    const std::string* unless = element.Find("unless");
    // Conditions are filled in before the test, so they may depend on parameters. With both given,
    // both must let the element through.
    if ((onlyIf && !IsSet(fill("if", *onlyIf))) || (unless && IsSet(fill("unless", *unless))))
        return std::nullopt;

    Markup filled{.tag = element.tag, .where = element.where};
    for (const auto& [name, value] : element.attributes)
        if (name != "if" && name != "unless")
            filled.attributes.push_back({name, fill(name, value)});
    return filled;
}

} // namespace

ContentLibrary& ContentLibrary::Current()
{
    return World::Current().Use<ContentLibrary>();
}

void ContentLibrary::AddType(const TypeInfo& type)
{
    // The map keeps a view of the name and a pointer, so `type` must outlive the library. A later
    // type of the same name replaces the pointer.
    types_[type.name] = &type;
}

const TypeInfo* ContentLibrary::FindType(std::string_view name) const
{
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

void ContentLibrary::AddTemplates(const Markup& root)
{
    for (const Markup& element : root.children) {
        if (element.tag != "Template")
            continue;
        const std::string& name = element.Require("name");
        // ApplyTemplate takes children.front() unchecked and relies on this.
        if (element.children.size() != 1)
            element.Fail("expected exactly one element in a template");
        // Reading an object tries component types before templates, so such a template could not
        // be reached by its tag.
        if (FindType(name))
            element.Fail(fmt::format("\"{}\" is the name of a component", name));
        if (const auto [other, added] = definitions_.emplace(name, element); !added)
            element.Fail(fmt::format("{} has a template \"{}\" already", other->second.where.file, name));
    }
}

const Markup* ContentLibrary::FindTemplate(std::string_view name)
{
    // The flag is raised before the folders are read, so the scan starts at most once, and not
    // before some name is missing.
    if (!definitions_.contains(name) && !std::exchange(scanned_, true))
        for (const std::string_view folder : kTemplateFolders)
            for (const std::string& file : Assets::List(folder, ".xml"))
                AddTemplates(File(file));
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nullptr : &found->second;
}

Template ContentLibrary::TemplateNamed(std::string_view name)
{
    const Markup* definition = FindTemplate(name);
    if (!definition)
        throw ContentError(fmt::format("there is no template \"{}\"", name));
    // The empty Template put in first marks the name as being compiled: a request for it from
    // inside Compile finds it and throws instead of recursing. Nested inserts leave `entry` valid,
    // as map iterators survive them.
    const auto [entry, isNew] = templates_.try_emplace(std::string(name));
    if (isNew)
        entry->second = Compile({.tag = entry->first, .where = definition->where});
    else if (!entry->second)
        throw ContentError(fmt::format("the template \"{}\" refers to itself", name));
    return entry->second;
}

Template ContentLibrary::Compile(const Markup& element)
{
    auto blueprint = std::make_shared<Blueprint>(element, Blueprint::Scope::Template);
    newBlueprints_.push_back(blueprint);
    return Template(std::move(blueprint));
}

const Markup& ContentLibrary::File(std::string_view assetName)
{
    auto found = files_.find(assetName);
    if (found == files_.end())
        found = files_.emplace(assetName, Markup::Read(assetName)).first;
    return found->second;
}

Markup ContentLibrary::Expand(const Markup& element, const Parameters& parameters)
{
    std::optional<Markup> expanded = FillElement(element, parameters);
    if (!expanded)
        element.Fail("a top element cannot be left out");
    ExpandChildren(element, parameters, expanded->children);
    return std::move(*expanded);
}

void ContentLibrary::ExpandChildren(const Markup& element, const Parameters& parameters, std::vector<Markup>& expanded)
{
    for (const Markup& child : element.children) {
        // Conditions are judged before the tag is looked at, so the "if" of a Repeat is tested
        // once, against the outer parameters, not per row.
        std::optional<Markup> filled = child.tag == "Template" ? std::nullopt : FillElement(child, parameters);
        if (!filled)
            continue;
        if (child.tag == "Include") {
            Locating(child.where, child.tag, [&] { Include(*filled, parameters, expanded); });
        } else if (child.tag == "Repeat") {
            for (Parameters& row : Locating(child.where, child.tag, [&] { return RowsOf(*filled); })) {
                row.outer = &parameters;
                ExpandChildren(child, row, expanded);
            }
        } else {
            ExpandChildren(child, parameters, filled->children);
            expanded.push_back(std::move(*filled));
        }
    }
}

void ContentLibrary::Include(const Markup& include, const Parameters& parameters, std::vector<Markup>& expanded)
{
    const std::string& source = include.Require("src");
    std::vector<std::string> files{source};
    if (const size_t star = source.find('*'); star != source.npos) {
        files = Assets::List(source.substr(0, source.rfind('/', star)), ".xml");
        std::erase_if(files, [&](const std::string& file) { return !MatchesPattern(file, source); });
    }
    for (const std::string& file : files) {
        // The list holds the files being included now, so one file may be included twice side by
        // side. If a.xml includes b.xml, which includes a.xml, the list is a, b at the second
        // a.xml, and that fails.
        if (std::ranges::count(including_, file))
            include.Fail(fmt::format("{} includes itself", file));
        including_.push_back(file);
        ExpandChildren(File(file), {include.attributes, &parameters}, expanded);
        including_.pop_back();
    }
}

std::vector<Parameters> ContentLibrary::RowsOf(const Markup& repeat)
{
    std::vector<Parameters> rows;
    if (const std::string* count = repeat.Find("count")) {
        rows.resize(std::max(TextForm<int>::Parse(*count), 0));
    } else if (const std::string* each = repeat.Find("each")) {
        // Without a comma, blanks separate the items: "red blue" gives two, and so does "red,light
        // blue", whose second item keeps its blank.
        for (const std::string_view item : Split(*each, each->find(',') == each->npos ? kBlanks : ","))
            rows.push_back({{{"item", std::string(item)}}});
    } else if (const std::string* table = repeat.Find("rows")) {
        // The table is expanded with no parameters, so it does not see those around the Repeat.
        for (Markup& row : Expand(File(*table)).children)
            rows.push_back({std::move(row.attributes)});
    } else {
        repeat.Fail("<Repeat> needs \"count\", \"each\" or \"rows\"");
    }
    const std::string* index = repeat.Find("index");
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].values.push_back({index ? *index : "i", std::to_string(i)});
    return rows;
}

} // namespace qw
