/*
 * Compares what assets/ holds with what the game uses. One test collects the words of the running
 * scene's values and of the source code, then those of the content files, and expects each sprite,
 * text key, clip, controller and template to be named somewhere besides its own definition.
 * Another walks the tables of the running managers and expects no picture twice. The last looks up
 * the text keys that the source spells out. The first two read the scene that the fixture has
 * running; the first and the last need the source folder.
 */
#include "facilities/closet_manager.h"
#include "facilities/lab_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/content/markup.h"
#include "platform/content/template.h"
#include "platform/content/type_info.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "source_folder.h"
#include "support/game_test.h"
#include "tables/arrow_info_manager.h"
#include "tables/csv_reader.h"
#include "tables/perk_info_manager.h"

#include <fstream>
#include <regex>
#include <set>

// What loading cannot tell: whether anything in assets/ is left over, and whether rows share a picture.

namespace qw {
namespace {

using Words = std::multiset<std::string, std::less<>>;
using Kind = TypeInfo::Kind;

// Slashes and dots do not separate, so a name with a path stays one word: sprite="s/imp.Body"
// gives sprite and s/imp.Body.
void AddWords(std::string_view text, Words& words)
{
    for (const std::string_view word : Split(text, " \t\r\n\"<>=:;,(){}"))
        words.emplace(word);
}

/// Every word of every value that the running scene holds, or that a template made by it would.
class SceneWords {
public:
    void Add(const SceneObject& object)
    {
        for (const auto& component : object.Components())
            Add(ValueRef::Of(*component));
        for (const SceneObject* child : object.Children())
            Add(*child);
    }

    Words words;

private:
    void Add(ValueRef value)
    {
        const TypeInfo& type = *value.type;
        if (type.kind == Kind::Value) {
            AddWords(value.Format(), words);
        } else if (type.kind == Kind::Template) {
            // An empty template is passed over. Any other is made for real and its copy walked
            // like a part of the scene, so templates that the copy holds are followed too.
            if (const Template& made = *static_cast<const Template*>(value.address))
                Add(made.Instantiate(&shelf_));
        } else {
            // A list's length comes from the value itself, a record's from its type.
            for (size_t i = 0; i < (type.kind == Kind::List ? type.size(value.address) : type.fields.size()); ++i)
                Add(value.Child(i));
        }
    }

    /// Outside the scene, so that the copies never come to life.
    SceneObject& shelf_ = World::Current().Tree().CreateDetached();
};

std::string SourceCode()
{
    std::ostringstream code;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(kSourceFolder) / "src"))
        if (entry.is_regular_file())
            code << std::ifstream(entry.path()).rdbuf();
    return code.str();
}

/// The names that the elements `tag` at the top of the files in `folder` define.
std::vector<std::string> Defined(std::string_view folder, std::string_view tag)
{
    std::vector<std::string> names;
    for (const std::string& file : Assets::List(folder, ".xml"))
        for (const Markup& element : Markup::Read(file).children)
            if (element.tag == tag)
                names.push_back(element.Require("name"));
    return names;
}

using Content = GameTest;

TEST_F(Content, NothingIsLeftOver)
{
    SceneWords scene;
    scene.Add(World::Current().Tree().Root());
    Words used = std::move(scene.words);
    AddWords(SourceCode(), used);
    // Clips, templates and the title scene name things that no field of the main scene holds.
    Words written;
    for (const std::string_view folder : {"clips", "scenes", "templates", "pools", "tables"})
        for (const std::string& file : Assets::List(folder, ".xml"))
            AddWords(Assets::ReadText(file), written);

    std::vector<std::string> unused;
    // The words in `written` include the definitions, so a name must be counted there more often
    // than `ownMentions`. A clip that stands only in its own definition has count 1 and is unused
    // with 1 allowed; a controller that names it makes the count 2. Sprites and text keys are
    // defined outside the folders read above and allow none.
    const auto expectUse = [&](const std::string& name, size_t ownMentions) {
        if (!used.contains(name) && written.count(name) <= ownMentions)
            unused.push_back(name);
    };
    for (const Markup& page : Markup::Read("art/sprites.xml").children)
        for (const Markup& sprite : page.children)
            expectUse(sprite.Require("name"), 0);
    const std::string table = Assets::ReadText("text/210109.csv");
    for (const std::string_view row : Split(table, "\n"))
        expectUse(std::string(row.substr(0, row.find(','))), 0);
    for (const auto& [folder, tag] :
         {std::pair{"clips", "Clip"}, {"clips", "Controller"}, {"templates", "Template"}, {"scenes", "Template"}})
        for (const std::string& name : Defined(folder, tag))
            expectUse(name, 1);
    EXPECT_TRUE(unused.empty()) << fmt::format("{}", fmt::join(unused, " "));
}

TEST_F(Content, EveryRowHasAPictureOfItsOwn)
{
    // One set for all tables, so that an arrow and a hat cannot share a picture either. A row
    // without a sprite fails before its name is inserted.
    std::set<std::string> seen;
    const auto expectOwnPictures = [&](const auto& rows, auto picture) {
        for (const auto& row : rows) {
            const Sprite sprite = std::invoke(picture, row);
            EXPECT_TRUE(sprite && seen.insert(sprite.Name()).second) << sprite.Name();
        }
    };
    const MainManager& lobby = FindComponent<MainManager>();
    expectOwnPictures(ArrowInfoManager::instance->arrowInfo, &ArrowInfo::sprite);
    expectOwnPictures(ArrowInfoManager::instance->skillInfo, &SkillInfo::sprite);
    for (const auto& set : PerkInfoManager::instance->perkInfoSet)
        expectOwnPictures(set.perkInfo, &PerkInfo::defaultSprite);
    expectOwnPictures(lobby.itemInfo, &ItemInfo::sprite);
    expectOwnPictures(lobby.closetManager->hatInfo, &ClosetInfo::mainSprite);
    expectOwnPictures(lobby.closetManager->bowInfo, &ClosetInfo::mainSprite);
    for (const auto& category : lobby.labManager->labContentRef)
        expectOwnPictures(category.labUpgradeSlotRef, [](const auto& slot) { return slot.upgradeInfo.icon; });
}

TEST_F(Content, EveryKeyThatTheCodeSpellsExists)
{
    const std::string code = SourceCode();
    // Takes the literal right after the bracket, so a call that builds its key from a literal and
    // a number is looked up by that literal alone, and fails unless it is a key itself.
    const std::regex lookup(R"re(\b(?:Tr|GetLocalizedValue)\("([^"]+)")re");
    for (std::sregex_iterator match(code.begin(), code.end(), lookup), end; match != end; ++match)
        EXPECT_TRUE(CSVReader::Find(match->str(1))) << match->str(1);
}

} // namespace
} // namespace qw
