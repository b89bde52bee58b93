/*
 * Turns the vector sheets of the art folder into sprite atlases and rig descriptions. Each sheet
 * is baked into a cache entry with its sprite pictures and rigs; then the sheets of one folder are
 * packed together into the pages of an atlas, which is cached as well. Both stages run in
 * parallel, and the second needs the cache folders found by the first. At the end the rigs and
 * pages are copied one after the other to the output, where names must be unique across all
 * sheets.
 */
#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/parallel.h"
#include "bake/sheet.h"
#include "bake/steps.h"
#include "bake/xml.h"

namespace qw::bake {
namespace {

// Raise a revision whenever the same sources would come out differently.
constexpr std::string_view kSheetRecipe = "sheet-2";
// The recipe is the first thing added to an atlas's fingerprint, so changing it gives each atlas a
// new cache key.
constexpr std::string_view kAtlasRecipe = "atlas-1";

constexpr double kPixelsPerUnit = 100;

/// Far enough for a page that is drawn at a quarter of its size.
constexpr int kBleedReach = 4;

/// A sheet's cache entry holds these, a picture per sprite and a file per rig.
constexpr std::string_view kSpriteList = "sprites.xml";
// Lists each rig's name and source line; the descriptions themselves lie in the entry's "rigs"
// folder.
constexpr std::string_view kRigList = "rigs.xml";
/// An atlas's cache entry holds this and its pages.
constexpr std::string_view kPageList = "pages.xml";

// The source is set when the sheet is found, and the baked folder once the cache has delivered its
// entry.
struct SheetJob {
    fs::path source;
    fs::path baked;
};

// Points into the vector of sheet jobs, which therefore must not grow or move while atlas jobs
// exist.
struct AtlasJob {
    std::string name;
    std::vector<const SheetJob*> sheets;
    fs::path baked;
};

// Separates the numbers by single blanks and keeps six significant digits without trailing zeros,
// so {1.5, -0.0} gives "1.5 0". An empty list gives an empty text.
std::string NumberList(const std::vector<double>& numbers)
{
    std::string text;
    for (const double number : numbers)
        text += fmt::format("{}{:g}", text.empty() ? "" : " ", number + 0.0); // Adding zero turns -0 into 0.
    return text;
}

// The lists were written by an earlier step into the cache, so one that can't be read means a
// damaged entry and not bad art.
pugi::xml_document LoadList(const fs::path& file)
{
    pugi::xml_document list;
    if (!list.load_file(file.c_str()))
        throw BakeError(file, "is damaged; delete the cache folder");
    return list;
}

// Writes the part tree as nested elements, calling itself for the children. The sheet's y axis
// points down and the game's up, so y and the rotation change sign: a part at 150, 50 gets the
// position "1.5 -0.5". Rotation and the hidden state are written only where they differ from the
// default.
void DescribeParts(const Sheet& sheet, const std::vector<Part>& parts, pugi::xml_node parent)
{
    for (const Part& part : parts) {
        const pugi::xml_node node = parent.append_child(part.sprite ? "SpriteRenderer" : "Object");
        SetAttribute(node, "name", part.name);
        SetAttribute(node, "pos", NumberList({part.x / kPixelsPerUnit, -part.y / kPixelsPerUnit}));
        if (part.rotation != 0)
            SetAttribute(node, "rotation", NumberList({-part.rotation}));
        if (part.sprite) {
            SetAttribute(node, "sprite", sheet.Sprites()[*part.sprite].name);
            SetAttribute(node, "order", std::to_string(part.order));
        }
        if (part.hidden)
            SetAttribute(node, "active", "false");
        DescribeParts(sheet, part.children, node);
    }
}

void StoreRigs(const Sheet& sheet, const fs::path& folder)
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("Rigs");
    for (const Rig& rig : sheet.Rigs()) {
        const pugi::xml_node entry = list.append_child("Rig");
        SetAttribute(entry, "name", rig.name);
        // Kept so that a name clash found later can point to the line without parsing the sheet
        // again.
        SetAttribute(entry, "line", std::to_string(rig.line));

        pugi::xml_document description;
        DescribeParts(sheet, rig.parts, description.append_child("Rig"));
        WriteFile(folder / "rigs" / (rig.name + ".xml"), ToText(description));
    }
    WriteFile(folder / kRigList, ToText(list));
}

// Pictures are named by their position in the list, not by sprite. StoreAtlas counts through the
// list in the same way, so order and numbering must stay in step.
void StoreSprites(const Sheet& sheet, const fs::path& folder)
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("Sprites");
    int index = 0;
    for (const Sprite& sprite : sheet.Sprites()) {
        const pugi::xml_node entry = list.append_child("Sprite");
        SetAttribute(entry, "name", sprite.name);
        SetAttribute(entry, "size", NumberList({sprite.box.width, sprite.box.height}));
        // The box is measured from the sprite's origin, so a box that starts at -20, -30 puts the
        // pivot at 20, 30 inside the picture.
        SetAttribute(entry, "pivot", NumberList({-sprite.box.x, -sprite.box.y}));
        if (!sprite.border.empty())
            SetAttribute(entry, "border", NumberList(sprite.border));
        if (!sprite.frame.empty())
            SetAttribute(entry, "frame", NumberList(sprite.frame));

        // Adds a margin on all four sides; with an extrusion of 2, a picture 10 wide becomes 14
        // wide. The listed size stays that of the sprite's box.
        Image padded = sprite.image.Region(
            {-kExtrusion, -kExtrusion, sprite.image.Width() + 2 * kExtrusion, sprite.image.Height() + 2 * kExtrusion});
        // Runs on the padded picture, so the margin is covered too.
        padded.BleedColour(kBleedReach);
        padded.Save(folder / fmt::format("{}.png", index++));
    }
    WriteFile(folder / kSpriteList, ToText(list));
}

void StoreAtlas(const AtlasJob& job, const fs::path& folder)
{
    pugi::xml_document document;
    // Entries, pictures and the placements from Pack share one index, so the first two are always
    // extended together.
    std::vector<pugi::xml_node> entries;
    std::vector<Image> pictures;
    for (const SheetJob* sheet : job.sheets) {
        const pugi::xml_document list = LoadList(sheet->baked / kSpriteList);
        int index = 0;
        for (const pugi::xml_node entry : list.document_element()) {
            // The entry is copied because the sheet's list is gone after this round. It waits at
            // the top level of the document until its page is known.
            entries.push_back(document.append_copy(entry));
            pictures.push_back(Image::Load(sheet->baked / fmt::format("{}.png", index++)));
        }
    }

    const Atlas atlas = Pack(pictures);
    std::vector<pugi::xml_node> pages;
    for (const Image& image : atlas.pages) {
        // The number of pages so far is the next page's number, starting at 0. The atlas name in
        // front keeps pages apart once all atlases share one output folder.
        const std::string file = fmt::format("{}-{}.png", job.name, pages.size());
        image.Save(folder / file);
        const pugi::xml_node page = pages.emplace_back(document.append_child("Page"));
        SetAttribute(page, "file", file);
        SetAttribute(page, "atlas", job.name);
        SetAttribute(page, "width", std::to_string(image.Width()));
        SetAttribute(page, "height", std::to_string(image.Height()));
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The stored rectangle leaves out the margin: a picture 14 wide, placed at x 10 with an
        // extrusion of 2, is listed at x 12 with width 10. Moving the entry under its page works
        // because both belong to the same document.
        const Placement& place = atlas.placements[index];
        SetAttribute(pages[place.page].append_move(entries[index]), "rect",
                     fmt::format("{} {} {} {}", place.x + kExtrusion, place.y + kExtrusion,
                                 pictures[index].Width() - 2 * kExtrusion, pictures[index].Height() - 2 * kExtrusion));
    }
    WriteFile(folder / kPageList, ToText(document));
}

std::vector<SheetJob> FindSheets(const fs::path& artFolder, const fs::path& commonFile)
{
    std::vector<SheetJob> sheets;
    // Keyed by the bare file name, so two sheets may not share a name even in different atlas
    // folders.
    std::map<fs::path, fs::path> byName;
    for (const fs::path& file : FilesBelow(artFolder, ".svg")) {
        if (file == commonFile)
            continue;
        // Accepts exactly one folder level, as that folder's name becomes the atlas name. Sheets
        // directly in the art folder or nested deeper are refused.
        if (file.parent_path().parent_path() != artFolder)
            throw BakeError(file, "expected a sheet to lie in art/<atlas>/");
        if (const auto [other, fresh] = byName.emplace(file.stem(), file); !fresh)
            throw BakeError(file, fmt::format("has the same name as {}", other->second.string()));
        sheets.push_back({file});
    }
    return sheets;
}

/// The sheets are sorted by path, so those of one atlas are neighbours.
std::vector<AtlasJob> GroupByAtlas(const std::vector<SheetJob>& sheets)
{
    std::vector<AtlasJob> atlases;
    for (const SheetJob& sheet : sheets) {
        const std::string name = sheet.source.parent_path().filename();
        // Compares with the last atlas alone, so sheets out of order would produce two atlases
        // with the same name.
        if (atlases.empty() || atlases.back().name != name)
            atlases.push_back({name});
        atlases.back().sheets.push_back(&sheet);
    }
    return atlases;
}

// Looks for clashes here because a sheet's cache entry knows nothing of the other sheets, while
// all rigs end up in one folder. The error names the later sheet and the line of its rig.
void PublishRigs(const std::vector<SheetJob>& sheets, Output& output)
{
    std::map<std::string, fs::path> owners;
    for (const SheetJob& sheet : sheets) {
        const pugi::xml_document list = LoadList(sheet.baked / kRigList);
        for (const pugi::xml_node rig : list.document_element()) {
            const std::string name = rig.attribute("name").value();
            if (const auto [owner, fresh] = owners.emplace(name, sheet.source); !fresh)
                throw BakeError(sheet.source, rig.attribute("line").as_int(),
                                fmt::format("there is already a rig \"{}\" in {}", name, owner->second.string()));
            const fs::path file = fs::path("rigs") / (name + ".xml");
            output.Copy(sheet.baked / file, file);
        }
    }
}

// Each page list is a run of Page elements without a root, so the lists can be joined as text and
// wrapped once in a Sprites element.
void PublishAtlases(const std::vector<AtlasJob>& atlases, Output& output)
{
    std::string pages;
    for (const AtlasJob& atlas : atlases) {
        pages += ReadFile(atlas.baked / kPageList);
        for (const fs::path& page : FilesBelow(atlas.baked, ".png"))
            output.Copy(page, "art" / page.filename());
    }
    output.Write(fmt::format("<Sprites>\n{}</Sprites>\n", pages), "art/sprites.xml");
}

} // namespace

void BakeArt(const fs::path& artFolder, Cache& cache, Output& output)
{
    const SvgFile common = LoadCommon(artFolder);
    // The common file's content is part of each sheet's fingerprint, so a change to it bakes all
    // sheets again.
    const Fingerprint sharedInputs = Fingerprint(kSheetRecipe).Add(ToText(common.Root()));

    std::vector<SheetJob> sheets = FindSheets(artFolder, common.Path());
    ParallelFor(sheets.size(), [&](std::size_t index) {
        SheetJob& job = sheets[index];
        const std::string text = ReadFile(job.source);
        // Starts from a copy, since the shared fingerprint is read by all the parallel jobs. The
        // sheet's name counts along with its text, so a renamed sheet gets an entry of its own.
        const Fingerprint inputs = Fingerprint(sharedInputs).Add(job.source.stem().string()).Add(text);
        // Parsing happens inside the callback, so a sheet whose entry is already cached is not
        // parsed. Each job writes to its own element, so the parallel jobs need no lock here.
        job.baked = cache.Fetch(inputs, [&](const fs::path& folder) {
            const SvgFile source(job.source, text, &common);
            const Sheet sheet(source);
            StoreSprites(sheet, folder);
            StoreRigs(sheet, folder);
        });
    });

    std::vector<AtlasJob> atlases = GroupByAtlas(sheets);
    ParallelFor(atlases.size(), [&](std::size_t index) {
        AtlasJob& job = atlases[index];
        // The atlas is identified by its name and the folder names of its sheets' cache entries,
        // which stand for their contents. This is why all sheets must be baked before this loop
        // begins.
        Fingerprint inputs = Fingerprint(kAtlasRecipe).Add(job.name);
        for (const SheetJob* sheet : job.sheets)
            inputs.Add(sheet->baked.filename().string());
        job.baked = cache.Fetch(inputs, [&](const fs::path& folder) { StoreAtlas(job, folder); });
    });

    PublishRigs(sheets, output);
    PublishAtlases(atlases, output);
}

} // namespace qw::bake
