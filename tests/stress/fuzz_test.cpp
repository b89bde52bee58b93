/*
 * Feeds randomly damaged saves and translation tables to their readers. The fixture builds one
 * sound record; the save tests write it out, damage it, read it back, repair it and require
 * soundness. A sample of the inputs that load then starts the game itself and is played at random,
 * with `accepted` choosing the sample and `played` showing that there was one. The table test only
 * loads, and a refusal there must name its source.
 */
#include "core/data_manager.h"
#include "core/save_format.h"
#include "core/save_layout.h"
#include "core/save_manager.h"
#include "platform/base/assets.h"
#include "platform/base/content_error.h"
#include "platform/base/random_stream.h"
#include "platform/store/preference_store.h"
#include "platform/store/stored_text.h"
#include "playtest/monkey.h"
#include "stress/rounds.h"
#include "support/full_record.h"
#include "support/game_test.h"
#include "tables/translation_table.h"

namespace qw {
namespace {

constexpr int kInputs = 100'000;
/// Of the inputs that load, one in this many is played, in the full run: a round of play costs as much as ten
/// thousand loads.
constexpr int kPlayedOneIn = 1000;
constexpr int kActions = 300;

class Fuzz : public GameTest {
protected:
    Fuzz()
    {
        // Small collections keep each round short, and every slot is read by the same code.
        PlayerRecord& shape = DataManager::Instance().Record();
        // This shrinks the live record before it is copied, so the readers get eight slots as
        // their model, while Lengthened takes the game's own counts from FirstRun().
        shape.currentArrowInfo.resize(8);
        shape.currentRuneInfo.resize(8);
        firstRun = shape;
        sound = FullRecord(firstRun);
        int items = 0;
        ForEachRecordArray(firstRun, [&](std::string_view, const auto& array) { items += std::ssize(array); });
        // The arrays' items come last in the text form, arrows first, and each item ends in '%'.
        // With 50 '%' and 30 array items, the arrows would begin at item 20.
        firstArrowItem = std::ranges::count(WriteTextForm(firstRun), '%') - items;
    }

    int Below(size_t count) { return random.Range(0, static_cast<int>(count)); }

    /// `text` after a few cuts, repeats, stray bytes and awkward values.
    std::string Damaged(std::string text)
    {
        constexpr std::string_view kAwkward[] = {
            "-1",   "0", "5", "96", "2147483647", "-2147483648", "1e39", "NaN",  "INF",  "false",
            "True", "%", "<", "</", "\"",         ",",           "\n",   "&#0;", "\xff", ""};
        for (int edits = 1 + Below(3); edits > 0; --edits) {
            const size_t at = Below(text.size());
            const size_t digits = text.find_first_of("0123456789", at);
            const std::string_view awkward = kAwkward[Below(std::size(kAwkward))];
            switch (Below(8)) {
            case 0: text.erase(at, Below(40)); break;
            case 1: text.insert(at, text.substr(Below(text.size()), Below(40))); break;
            case 2: text.insert(at, 1, static_cast<char>(Below(256))); break;
            case 3: text.resize(at); break;
            case 4: text.insert(at, awkward); break;
            // Cases 5 to 7, three edits in eight, overwrite the first number at or after `at`. Its
            // head survives if `at` falls inside it: on the 5 of 250, "-1" gives 2-1.
            default:
                if (digits != text.npos)
                    text.replace(digits, text.find_first_not_of("0123456789.", digits) - digits, awkward);
            }
        }
        return text;
    }

    // The key's own type is ignored, so the reader meets values of the wrong type as well as
    // extreme ones.
    PreferenceValue AwkwardValue()
    {
        const PreferenceValue values[] = {-1,  INT_MIN,  INT_MAX, Below(300), -1.0f,         3e38f,
                                          NAN, INFINITY, true,    false,      std::string(), std::string("7")};
        return values[Below(std::size(values))];
    }

    /// Loads a sound store in which a few keys, of those that `isTarget` accepts, were changed by `change`.
    void FuzzStore(auto isTarget, auto change)
    {
        PreferenceStore store;
        WriteKeyedForm(sound, store);
        // A copy of the sound entries. `change` starts from these and each round ends by putting
        // them back, so damage does not pile up, even when one key is drawn twice.
        std::vector<std::pair<std::string, PreferenceValue>> targets;
        std::ranges::copy_if(store.Values(), std::back_inserter(targets),
                             [&](const auto& entry) { return isTarget(entry.second); });

        for (int round = 0; round < Rounds(300, kInputs); ++round) {
            const std::array changed{Below(targets.size()), Below(targets.size()), Below(targets.size())};
            for (const int i : changed)
                store.Set(targets[i].first, change(targets[i].second));
            std::vector<std::string> problems;
            // Nothing is caught here: unlike the text form, the keyed form has to load whatever
            // the damage.
            ASSERT_TRUE(RepairsToSound(ReadKeyedForm(store, firstRun, problems))) << "round " << round;
            PlaySome(store.Values(), round);
            for (const int i : changed)
                store.Set(targets[i].first, targets[i].second);
        }
        Summarise(Rounds(300, kInputs));
        EXPECT_GT(played, 0);
    }

    /// Starts the game on `saved` and plays it at random, now and then: whatever the loader lets through must hold
    /// up in play as well.
    void PlaySome(const PreferenceMap& saved, int round)
    {
        // The short run divides by 100,000, so only the first of its inputs that loads is played;
        // the full run plays numbers 0, 1000, 2000 and so on.
        if (accepted++ % Rounds(kInputs, kPlayedOneIn) != 0)
            return;
        session.Restart(saved);
        session.EnterLobby();
        ASSERT_FALSE(SaveManager::Instance().errorOccur)
            << "round " << round << ": the game refused what the reader took";
        try {
            Monkey(session, round).Play(Rounds(30, kActions));
        } catch (const std::exception& error) {
            FAIL() << "round " << round << ": " << error.what();
        }
        ++played;
        if (Rounds(0, 1))
            std::cout << played << " of " << accepted << " loaded records played" << std::endl;
    }

    void Summarise(int inputs) const
    {
        if (Rounds(0, 1))
            std::cout << inputs << " inputs, " << accepted << " loaded, " << played << " played" << std::endl;
    }

    /// A text of ours as the game's own record would have it. Its arrows and runestones have more slots, which are
    /// empty: an empty item each, after ours.
    std::string Lengthened(std::string text) const
    {
        const PlayerRecord& game = DataManager::Instance().FirstRun();
        // Gives the position just past the '%' of an item, counted from 0, or the end of the text
        // if damage left fewer items. In "a%b%c%", item 1 ends at 4.
        const auto itemEnd = [&](size_t item) {
            size_t at = 0;
            for (size_t i = 0; i <= item && at != text.npos; ++i)
                at = text.find('%', at + (i > 0));
            return at == text.npos ? text.size() : at + 1;
        };
        const size_t arrows = firstRun.currentArrowInfo.size(), runes = firstRun.currentRuneInfo.size();
        const size_t moreArrows = game.currentArrowInfo.size() - arrows,
                     moreRunes = game.currentRuneInfo.size() - runes;
        // Runestones are padded first because they follow the arrows; padding the arrows first
        // would shift the item number used here.
        text.insert(itemEnd(firstArrowItem + arrows + runes - 1), moreRunes, '%');
        text.insert(itemEnd(firstArrowItem + arrows - 1), moreArrows, '%');
        return text;
    }

    bool RepairsToSound(PlayerRecord loaded) const
    {
        RepairRecord(loaded, firstRun);
        return IsSound(loaded);
    }

    // The seed is fixed and each test gets a new fixture, so a test draws the same sequence on
    // every run.
    RandomStream random{12};
    PlayerRecord firstRun, sound;
    /// Where the text form's arrows begin, counted in items.
    size_t firstArrowItem = 0;
    int accepted = 0, played = 0;
};

TEST_F(Fuzz, StoredValues)
{
    FuzzStore([](const PreferenceValue&) { return true; }, [&](const PreferenceValue&) { return AwkwardValue(); });
}

TEST_F(Fuzz, RecordXml)
{
    FuzzStore([](const PreferenceValue& value) { return std::holds_alternative<std::string>(value); },
              [&](const PreferenceValue& xml) { return Damaged(std::get<std::string>(xml)); });
}

TEST_F(Fuzz, TextForm)
{
    const std::string text = WriteTextForm(sound);
    for (int round = 0; round < Rounds(300, kInputs); ++round) {
        const std::string damaged = Damaged(text);
        // Only StoredTextError counts as a proper refusal and skips the round; another exception
        // fails the test.
        try {
            ASSERT_TRUE(RepairsToSound(ReadTextForm(damaged, firstRun))) << "round " << round;
        } catch (const StoredTextError&) {
            continue;
        }
        // The game gets the text still damaged, not the repaired record, so its own loading has to
        // cope.
        PlaySome({{"SaveString", Lengthened(damaged)}}, round);
    }
    Summarise(Rounds(300, kInputs));
    EXPECT_GT(accepted, 0) << "no damaged text got past the reader, so the repair was never tried";
    EXPECT_GT(played, 0);
}

TEST_F(Fuzz, TranslationTable)
{
    std::string csv = Assets::ReadText("text/210109.csv");
    // Cuts after the first line end at or beyond byte 1500, so the undamaged sample stays short
    // and ends with a whole line.
    csv.resize(csv.find('\n', 1500) + 1);
    int loaded = 0;
    for (int round = 0; round < Rounds(300, kInputs); ++round) {
        try {
            const TranslationTable table(Damaged(csv), "damaged.csv");
            ++loaded;
        } catch (const ContentError& refusal) {
            ASSERT_THAT(refusal.what(), testing::StartsWith("damaged.csv"));
        }
    }
    EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace qw
