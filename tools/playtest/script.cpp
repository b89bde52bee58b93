/*
 * Reads a script line by line, splits each line into words and runs the command that the first
 * word names. RunCommand finds it in `kCommands` and checks the number of its words, so the
 * command functions can index into `Line::words` without checking again. Most commands pass
 * straight on to the Session. The commands of one script share an Inspection, which gathers faults
 * without stopping the script and makes it fail at the end. Other errors stop it at once, and
 * RunScript adds where they happened.
 */
#include "playtest/script.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/content/text_form.h"
#include "platform/render/screenshot.h"
#include "platform/scene/scene_object.h"
#include "platform/store/database.h"
#include "platform/store/preference_file.h"
#include "platform/ui/hit_test.h"
#include "playtest/autoplay/campaign.h"
#include "playtest/fight.h"
#include "playtest/inspect.h"
#include "playtest/lesson.h"
#include "playtest/monkey.h"
#include "playtest/session.h"
#include "playtest/values.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <iomanip>
#include <set>
#include <sstream>

namespace qw {
namespace {

// As an upper limit for the number of words, this lets a command take as many as the line has.
constexpr size_t kAny = SIZE_MAX;
// In seconds of the virtual clock, for an `until` that names no limit of its own.
constexpr float kDefaultPatience = 600.0f;

// What the `inspect` commands of a script have found so far, and what they are to overlook.
struct Inspection {
    // Grows with each `may-be-empty`, so a path is excused from the next `inspect` on, not in
    // earlier ones.
    std::vector<std::string> mayBeEmpty;
    std::set<std::string> faults;
};

// One command line, being run.
struct Line {
    // The references must outlive the command, and RunScript builds a new Line for each one.
    // Indices count from the word after the name: in `drag A 3 4`, word 0 is A and Point(1) is (3,
    // 4).
    Session& session;
    std::ostream& out;
    Inspection& inspection;
    std::vector<std::string> words; ///< After the command's name.

    float Number(size_t index) const { return TextForm<float>::Parse(words[index]); }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    // Joins the words again with single spaces, so wider gaps between unquoted words are lost.
    std::string Rest(size_t index) const { return fmt::format("{}", fmt::join(std::span(words).subspan(index), " ")); }
    // Reads the value anew at each call, which lets `until` ask again after every frame. The words
    // are the value's name, the comparison and what to compare with.
    bool Holds() const { return Compare(ReadValue(words[0]), words[1], words[2]); }
    void Require(bool held) const
    {
        // The value is read once more for the message, so the error tells what it was at the
        // moment of failure.
        if (!held)
            throw std::runtime_error(fmt::format("it is \"{}\"", ReadValue(words[0])));
    }
};

void Until(const Line& line)
{
    const float patience = line.words.size() > 3 ? line.Number(3) : kDefaultPatience;
    line.Require(line.session.WaitUntil([&] { return line.Holds(); }, patience));
}

void Call(const Line& line)
{
    // An operation with an empty result prints nothing, not even a blank line.
    if (const std::string result = CallOperation(line.words[0], std::span(line.words).subspan(1)); !result.empty())
        line.out << result << '\n';
}

void PassLesson(const Line& line)
{
    if (!IsLessonRunning())
        throw std::runtime_error("no lesson is running");
    if (line.words.empty())
        FollowLesson(line.session);
    else
        FollowLesson(line.session, ToInt(line.Number(0)));
}

void ListButtons(const Line& line)
{
    for (const SceneObject* object : ListTappable())
        line.out << object->Path() << '\n';
}

void AllowEmpty(const Line& line)
{
    std::ranges::copy(line.words, std::back_inserter(line.inspection.mayBeEmpty));
}

void Inspect(const Line& line)
{
    // `insert` tells whether the fault is new, so one that is still there at a later `inspect` is
    // neither printed nor counted twice.
    for (const std::string& fault : InspectLabels(line.inspection.mayBeEmpty))
        if (line.inspection.faults.insert(fault).second)
            line.out << fault << '\n';
    for (const std::string& fault : InspectOverlaps())
        if (line.inspection.faults.insert(fault).second)
            line.out << fault << '\n';
    for (const std::string& fault : InspectTouchTargets())
        if (line.inspection.faults.insert(fault).second)
            line.out << fault << '\n';
}

/// Changes the save on disk between two runs.
void ChangeSave(const Line& line)
{
    // The table can only say one or two words for this command, so each branch checks the count
    // that its own kind of change needs. The changes run inside RestartChanged, after the old
    // world has gone and before the new one opens the save.
    const std::string& change = line.words[0];
    const auto file = [](const std::filesystem::path& folder) { return folder / PreferenceFile::kName; };
    if (change == "truncate" && line.words.size() == 2) {
        const auto bytes = static_cast<uintmax_t>(ToInt(line.Number(1)));
        line.session.RestartChanged([&](const auto& folder) { std::filesystem::resize_file(file(folder), bytes); });
    } else if (change == "sql" && line.words.size() == 2) {
        line.session.RestartChanged([&](const auto& folder) {
            // The Database is a temporary that is gone at the end of this statement, before the
            // new world is created.
            Database(file(folder), Database::Access::Write).Execute(line.words[1].c_str());
        });
    } else if (change == "read-only" && line.words.size() == 1) {
        line.session.RestartChanged([](const std::filesystem::path& folder) {
            using std::filesystem::perms;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::permissions(entry.path(), perms::owner_read | perms::group_read | perms::others_read);
            // The folder keeps its execute bits, without which the files in it could not be
            // reached. Without the write bits no file can be added or removed. The bits for others
            // matter when root plays on as a user who does not own the folder.
            std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                                     perms::group_exec | perms::others_read | perms::others_exec);
            // Permissions do not bind root, so root plays on as a user whom they do. The session takes root back.
            constexpr uid_t kNobody = 65534;
            // Changes the effective user alone. The real one stays root, which is what lets the
            // session's destructor switch back.
            if (geteuid() == 0 && seteuid(kNobody) != 0)
                throw std::runtime_error("cannot play on as an ordinary user");
        });
    } else {
        throw std::runtime_error("expected truncate BYTES, sql STATEMENT or read-only");
    }
}

/// A script names the folder of the save as {save}.
std::string WithSaveFolder(std::string word, const Session& session)
{
    // Replaces the first {save} in a word, and with nothing while the save lives in memory.
    if (const size_t at = word.find("{save}"); at != word.npos)
        word.replace(at, 6, session.SaveFolder().string());
    return word;
}

bool PlayCampaign(const Line& line, Campaign::Style style)
{
    return Campaign(line.session, style, line.out).PlayThrough(ToInt(line.Number(0)));
}

// Giving up fails the script here, whereas `autoplay-without-upgrades` drops the result and goes
// on.
void Autoplay(const Line& line)
{
    if (!PlayCampaign(line, Campaign::Style::Sensible))
        throw std::runtime_error("the player has given up");
}

// Both limits are inclusive and leave out the command's name. `run` is a plain function pointer,
// so the lambdas in the table cannot capture anything.
struct Command {
    std::string_view name;
    size_t fewestWords, mostWords;
    void (*run)(const Line& line);
};

// The monkey takes the session's seed, so two `monkey` commands in one script start from the same
// random stream.
constexpr Command kCommands[] = {
    {"lobby", 0, 0, [](const Line& line) { line.session.EnterLobby(); }},
    {"skip-tutorial", 0, 0, [](const Line& line) { line.session.SkipTutorial(); }},
    {"restart", 0, 0, [](const Line& line) { line.session.Restart(); }},
    {"save-file", 1, 2, ChangeSave},
    {"wait", 1, 1, [](const Line& line) { line.session.Wait(line.Number(0)); }},
    {"away", 1, 1, [](const Line& line) { line.session.Away(line.Number(0)); }},
    {"tap", 1, 1, [](const Line& line) { line.session.Tap(ObjectAt(line.words[0])); }},
    {"drag", 3, 3, [](const Line& line) { line.session.Drag(ObjectAt(line.words[0]), line.Point(1)); }},
    {"touch", 3, 3, [](const Line& line) { line.session.Hold(line.Point(0), line.Number(2)); }},
    {"fight", 0, 0, [](const Line& line) { Fight(line.session); }},
    {"lesson", 0, 1, PassLesson},
    {"autoplay", 1, 1, Autoplay},
    {"autoplay-without-upgrades", 1, 1, [](const Line& line) { PlayCampaign(line, Campaign::Style::NeverUpgrades); }},
    {"back", 0, 0, [](const Line& line) { line.session.Back(); }},
    {"type", 1, kAny, [](const Line& line) { line.session.Type(line.Rest(0)); }},
    {"print", 1, 1, [](const Line& line) { line.out << ReadValue(line.words[0]) << '\n'; }},
    {"set", 2, kAny, [](const Line& line) { WriteValue(line.words[0], line.Rest(1)); }},
    {"expect", 3, 3, [](const Line& line) { line.Require(line.Holds()); }},
    {"until", 3, 4, Until},
    {"call", 1, kAny, Call},
    {"buttons", 0, 0, ListButtons},
    {"monkey", 1, 1, [](const Line& line) { Monkey(line.session, line.session.Seed()).Play(ToInt(line.Number(0))); }},
    {"inspect", 0, 0, Inspect},
    {"may-be-empty", 1, kAny, AllowEmpty},
    {"shot", 1, 1, [](const Line& line) { SaveScreenshot(line.words[0]); }},
};

// Quotes keep spaces within a word, and a # where a word would start ends the line. So `tap "A/B
// C" # note` gives the words tap and A/B C, while the # in `a#b` is part of its word.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

void RunCommand(const std::string& name, const Line& line)
{
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error("there is no such command");
    if (line.words.size() < command->fewestWords || line.words.size() > command->mostWords)
        throw std::runtime_error("wrong number of arguments");
    command->run(line);
}

} // namespace

void RunScript(Session& session, std::istream& script, std::string_view scriptName, std::ostream& out)
{
    Inspection inspection;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        // The folder is filled in after the split, so a path with spaces stays one word. It is
        // looked up for each line because `save-file` can move the save to a folder during the
        // script.
        std::vector<std::string> words = WordsOf(text);
        for (std::string& word : words)
            word = WithSaveFolder(std::move(word), session);
        if (words.empty())
            continue;
        try {
            RunCommand(words.front(), {session, out, inspection, {words.begin() + 1, words.end()}});
        } catch (const std::exception& error) {
            // Blank lines and comments count too, so the number fits the script as written: `jump`
            // on the third line of a.txt gives "a.txt:3: jump: there is no such command".
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", scriptName, number, Trim(text), error.what()));
        }
    }
    // Reached when no command has thrown. The faults were printed as they were found, so their
    // number is enough here.
    if (!inspection.faults.empty())
        throw std::runtime_error(
            fmt::format("{}: inspect found {} faulty labels", scriptName, inspection.faults.size()));
}

} // namespace qw
