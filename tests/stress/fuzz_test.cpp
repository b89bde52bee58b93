#include "core/data_manager.h"
#include "core/save_format.h"
#include "platform/base/assets.h"
#include "platform/base/content_error.h"
#include "platform/base/random_stream.h"
#include "platform/store/preference_store.h"
#include "platform/store/stored_text.h"
#include "stress/rounds.h"
#include "support/full_record.h"
#include "support/game_test.h"
#include "tables/translation_table.h"

namespace qw {
namespace {

constexpr int kInputs = 100'000;

class Fuzz : public GameTest {
protected:
    Fuzz()
    {
        // Small collections keep each round short, and every slot is read by the same code.
        PlayerRecord& shape = DataManager::Instance().Record();
        shape.currentArrowInfo.resize(8);
        shape.currentRuneInfo.resize(8);
        firstRun = shape;
        sound = FullRecord(firstRun);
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
            default:
                if (digits != text.npos)
                    text.replace(digits, text.find_first_not_of("0123456789.", digits) - digits, awkward);
            }
        }
        return text;
    }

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
        std::vector<std::pair<std::string, PreferenceValue>> targets;
        std::ranges::copy_if(store.Values(), std::back_inserter(targets),
                             [&](const auto& entry) { return isTarget(entry.second); });

        for (int round = 0; round < Rounds(300, kInputs); ++round) {
            const std::array changed{Below(targets.size()), Below(targets.size()), Below(targets.size())};
            for (const int i : changed)
                store.Set(targets[i].first, change(targets[i].second));
            std::vector<std::string> problems;
            ASSERT_TRUE(RepairsToSound(ReadKeyedForm(store, firstRun, problems))) << "round " << round;
            for (const int i : changed)
                store.Set(targets[i].first, targets[i].second);
        }
    }

    bool RepairsToSound(PlayerRecord loaded) const
    {
        RepairRecord(loaded, firstRun);
        return IsSound(loaded);
    }

    RandomStream random{12};
    PlayerRecord firstRun, sound;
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
    int loaded = 0;
    for (int round = 0; round < Rounds(300, kInputs); ++round) {
        try {
            ASSERT_TRUE(RepairsToSound(ReadTextForm(Damaged(text), firstRun))) << "round " << round;
            ++loaded;
        } catch (const StoredTextError&) {
        }
    }
    EXPECT_GT(loaded, 0) << "no damaged text got past the reader, so the repair was never tried";
}

TEST_F(Fuzz, TranslationTable)
{
    std::string csv = Assets::ReadText("text/210109.csv");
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
