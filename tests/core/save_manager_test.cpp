/*
 * Runs the save manager against a real preferences file: saving, restarting, loading, and loading
 * after the file was damaged in between. Damage is made either through the live store or, once the
 * world is gone, directly in the database file. The next start must then bring back whatever can
 * be read, keep a copy of the damaged file, report on stderr and show the player an alert. The
 * last tests cover when saving happens, how time away is credited, and what the player hears when
 * writing fails.
 */
#include "core/record_test.h"
#include "core/save_format.h"
#include "edition/kexo_store.h"
#include "facilities/closet_manager.h"
#include "facilities/lab_manager.h"
#include "facilities/portal_manager.h"
#include "lobby/main_manager.h"
#include "platform/store/database.h"
#include "platform/ui/text.h"
#include "support/full_disk.h"
#include "support/full_record.h"
#include "tables/translation.h"

#include <sys/stat.h>

#include <fstream>

namespace qw {
namespace {

using testing::HasSubstr;

class SaveManagerTest : public RecordTest {
protected:
    // Copies are numbered from 1, so this name exists as soon as any damage has been found in a
    // folder without older copies.
    bool HasDamagedCopy() const { return std::filesystem::exists(folder.path / "preferences.damaged-1.db"); }
    // Reads the gold that was last stored, as opposed to the live value in Data().
    static float SavedGold() { return Store().GetFloat("6"); }

    /// Saves `record`, ends the run, changes the file with `sql` and starts again. Returns what was reported.
    std::string TamperAndRestart(const PlayerRecord& record, const char* sql)
    {
        // The record is copied in here and not touched after the world is reset, so a caller may
        // pass one that lives inside that world, such as Data().FirstRun().
        Data().Record() = record;
        Saves().SaveData();
        world.reset();
        // Copies left by an earlier case would satisfy HasDamagedCopy and shift the numbering, so
        // they are removed before the new damage is done.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            if (entry.path().filename().string().starts_with("preferences.damaged"))
                std::filesystem::remove(entry.path());
        Database(folder.path / "preferences.db", Database::Access::Write).Execute(sql);
        // Capturing begins only now, so the report holds what the start says and nothing from the
        // save before it.
        testing::internal::CaptureStderr();
        Start();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(SaveManagerTest, ASoundSaveLoadsUnchangedAndInSilence)
{
    PlayerRecord record = FullRecord(Data().FirstRun());
    // Each manager first brings the levels of its own facility into range. Whatever differs or is
    // reported after the load then comes from saving or loading, not from levels that FullRecord
    // set too high.
    FindComponent<LabManager>().ClampLevels(record);
    FindComponent<ClosetManager>().ClampLevels(record);
    FindComponent<PortalManager>().ClampLevels(record);
    Data().Record() = record;
    Saves().SaveData();
    // Puts other values in place, so that a load that did nothing could not pass the comparison.
    Data().Record() = Data().FirstRun();
    testing::internal::CaptureStderr();
    Saves().LoadData();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Data().Record() == record);
    EXPECT_FALSE(HasDamagedCopy());
}

TEST_F(SaveManagerTest, ABrokenRunestoneAndStampCostOnlyThatRunestone)
{
    Data().currentGold = 77;
    Data().bowDataInfo.back() = {true, 2};
    const CurrentRuneInfo rune{true, 0, {{5, kNone, kNone}}, 0, 2.5f};
    std::fill_n(Data().currentRuneInfo.begin(), 3, rune);
    Saves().SaveData();
    // The text breaks off inside a tag, as after an interrupted write. Together with the
    // unreadable time stamp this makes two damages in one file.
    Store().SetString("currentRuneInfo1", "<CurrentRuneInfo><haveRu");
    Store().SetString("currentTimeData", "half past nine");

    testing::internal::CaptureStderr();
    KillAndRestart(5000);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("currentRuneInfo1"), HasSubstr("copy")));
    EXPECT_EQ(Data().currentGold, 77);
    EXPECT_EQ(Data().bowDataInfo.back().level, 2);
    // Three runestones were saved and the middle one is lost. The survivors close the gap, so slot
    // 1 now holds what was in slot 2.
    EXPECT_EQ(Data().currentHaveRuneCount, 2);
    EXPECT_EQ(Data().currentRuneInfo[1], rune);
    // The clock stood at noon, 43200. With no readable stamp the 5000 seconds away are not
    // credited, and only the first tick is added.
    EXPECT_EQ(Data().sumOfPlayTime, 43201);

    RunSeconds(0.1);
    // PreferenceStore takes a folder and opens preferences.db in it, so the copy needs a folder of
    // its own under that name. It must still hold the broken text even though the game has run on
    // since.
    const TempFolder other;
    std::filesystem::copy(folder.path / "preferences.damaged-1.db", other.path / "preferences.db");
    EXPECT_EQ(PreferenceStore(other.path).GetString("currentRuneInfo1"), "<CurrentRuneInfo><haveRu");
}

TEST_F(SaveManagerTest, AMissingRowOrOneOfNoNumberIsDamageAndTheRestLoads)
{
    PlayerRecord record = FullRecord(Data().FirstRun());
    FindComponent<LabManager>().ClampLevels(record);
    FindComponent<ClosetManager>().ClampLevels(record);
    FindComponent<PortalManager>().ClampLevels(record);
    // The gold, stage and arrow count are those expected after the restart, not those saved.
    struct Case {
        const char* sql;
        float gold;
        int stage;
        int arrows;
    };
    // A number that is missing, NULL, text or a blob loads as 0 while the other values keep what
    // was saved. Losing all arrow rows leaves one arrow instead of none. Key 0 is the play time,
    // so deleting it changes none of the three values compared here.
    const Case cases[] = {
        {"DELETE FROM preferences WHERE key = '0'", record.currentGold, record.currentStage, 200},
        {"DELETE FROM preferences WHERE key IN ('6', '30')", 0, 0, 200},
        {"DELETE FROM preferences WHERE key LIKE 'currentArrowInfo%'", record.currentGold, record.currentStage, 1},
        {"DELETE FROM preferences WHERE key = '3tutorialComplete'", record.currentGold, record.currentStage, 200},
        {"UPDATE preferences SET value = NULL WHERE key = '6'", 0, record.currentStage, 200},
        {"UPDATE preferences SET value = 'far' WHERE key = '30'", record.currentGold, 0, 200},
        {"UPDATE preferences SET value = x'01' WHERE key = '3archerActivated'", record.currentGold, record.currentStage,
         200},
    };
    for (const auto& [sql, gold, stage, arrows] : cases) {
        const std::string report = TamperAndRestart(record, sql);
        EXPECT_THAT(report, testing::AllOf(HasSubstr("damaged"), HasSubstr("copy"))) << sql;
        EXPECT_TRUE(HasDamagedCopy()) << sql;
        // One damage, one copy: the file without its unreadable rows holds nothing that the first copy lacks.
        EXPECT_FALSE(std::filesystem::exists(folder.path / "preferences.damaged-2.db")) << sql;
        EXPECT_EQ(Data().currentGold, gold) << sql;
        EXPECT_EQ(Data().currentStage, stage) << sql;
        EXPECT_EQ(Data().currentHaveArrowCount, arrows) << sql;
        EXPECT_TRUE(IsSound(Data())) << sql;
    }
}

TEST_F(SaveManagerTest, AStoreWithRowsButNoRecordIsDamageAndANewGameBegins)
{
    // This coin lies in the same store but outside the record. Keeping its row makes the store
    // non-empty, which is what tells a lost record from a first start.
    Store().SetInt("KexoUniversalCoin", 4);
    PlayerRecord record = Data().FirstRun();
    record.currentGold = 12345;
    const std::string report = TamperAndRestart(record, "DELETE FROM preferences WHERE key != 'KexoUniversalCoin'");
    EXPECT_THAT(report, testing::AllOf(HasSubstr("no record"), HasSubstr("copy")));
    ASSERT_TRUE(HasDamagedCopy());
    // The saved 12345 is gone and the gold is that of a new game, while the coin, which was not
    // damaged, keeps its 4.
    EXPECT_EQ(Data().currentGold, Data().FirstRun().currentGold);
    EXPECT_EQ(Store().GetInt("KexoUniversalCoin"), 4);
}

TEST_F(SaveManagerTest, EveryKindOfDamageIsToldOnceWithItsCopyAndWhetherTheRestLoaded)
{
    const std::filesystem::path file = folder.path / "preferences.db";
    // Builds a function that runs the statement later, once the world has let go of the file. It
    // holds the path by reference, so it must not outlive the test body.
    const auto sql = [&file](const char* statement) {
        return [&file, statement] { Database(file, Database::Access::Write).Execute(statement); };
    };
    struct Case {
        const char* damage;
        std::function<void()> change;
        bool restLoads;
    };
    // The last member says which of two texts the alert must show: that the rest was loaded, or
    // that a new game began. Junk in the log still counts as loaded, since the main file is whole,
    // while a pipe in the place of the log means a new game. Opening a pipe for reading normally
    // waits for a writer, so a start that did so would hang here.
    const Case cases[] = {
        {"a row left out", sql("DELETE FROM preferences WHERE key = '8'"), true},
        {"a row of no number", sql("UPDATE preferences SET value = NULL WHERE key = '8'"), true},
        {"a value out of range", sql("UPDATE preferences SET value = -3 WHERE key = '30'"), true},
        {"rows but no record", sql("DELETE FROM preferences WHERE key != 'KexoUniversalCoin'"), false},
        {"an older form that does not parse",
         sql("DELETE FROM preferences; INSERT INTO preferences VALUES ('SaveString', 3, '1%2%')"), false},
        {"a file too short", [&file] { std::filesystem::resize_file(file, 1); }, false},
        {"a named pipe for its log", [&file] { ASSERT_EQ(mkfifo((file.string() + "-wal").c_str(), 0600), 0); }, false},
        {"an empty file", [&file] { std::filesystem::resize_file(file, 0); }, false},
        {"a log that no database wrote", [&file] { std::ofstream(file.string() + "-wal") << std::string(5000, 'j'); },
         true},
        {"a link to itself",
         [&file] {
             // The log is removed with the file. The link target is a bare file name, which is
             // resolved in the folder of the link and therefore leads back to the link itself.
             std::filesystem::remove(file);
             std::filesystem::remove(file.string() + "-wal");
             std::filesystem::create_symlink(file.filename(), file);
         },
         false},
        {"an edition counter out of range",
         sql("INSERT OR REPLACE INTO preferences VALUES ('KexoCouponCount', 0, -100)"), true},
        {"a time stamp that is no time",
         sql("UPDATE preferences SET value = 'half past nine' WHERE key = 'currentTimeData'"), true},
        {"a time stamp of another type",
         sql("UPDATE preferences SET type = 0, value = 5 WHERE key = 'currentTimeData'"), true},
    };
    // Looked up anew each time, because every restart builds another MainManager and a kept
    // pointer would refer to the old one.
    const auto alert = [] { return &FindComponent<MainManager>(); };
    for (const auto& [damage, change, restLoads] : cases) {
        // Set again in each round, since the round before may have ended in a new game. The coin
        // is the row that survives the case that deletes the whole record.
        Data().currentRuby = 3000;
        Store().SetInt("KexoUniversalCoin", 4);
        Saves().SaveData();
        world.reset();
        // Starting without older copies makes the number in the expected alert text 1 in each
        // case.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            if (entry.path().filename().string().starts_with("preferences.damaged"))
                std::filesystem::remove(entry.path());
        change();
        testing::internal::CaptureStderr();
        Start();
        RunSeconds(0.1);
        // Ends the capture and drops the report; this test looks only at what the player sees.
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(alert()->commonAlertPopup->IsActiveSelf()) << damage;
        EXPECT_EQ(alert()->titleText->text, Tr(GeneralText::SaveDamaged)) << damage;
        EXPECT_EQ(alert()->descText->text,
                  Tr(restLoads ? GeneralText::DamagedSaveLoaded : GeneralText::DamagedSaveNewGame) + "\n" +
                      (folder.path / "preferences.damaged-1.db").string())
            << damage;
        // The first write mends what was found, so the next start has nothing to tell.
        KillAndRestart();
        RunSeconds(0.1);
        EXPECT_FALSE(alert()->commonAlertPopup->IsActiveSelf()) << damage;
    }
}

TEST_F(SaveManagerTest, AValueBeyondItsRangeIsBroughtIntoItAndReported)
{
    // The readers are functions because each case restarts the world, so a value or reference
    // taken now would be out of date.
    const auto rubies = [] { return Data().currentRuby; };
    const auto coupons = [] { return static_cast<float>(Kexo::kCoupons.Get()); };
    struct Case {
        const char* sql;
        std::function<float()> read;
        float loaded;
    };
    // 9e999 is too large for a double and becomes infinity, so the first three rows cover a huge
    // finite amount and both infinities. Values above the range end at its top and those below at
    // 0. A counter that holds text, as in the last row, reads as 0.
    const Case cases[] = {
        {"UPDATE preferences SET value = 1e30 WHERE key = '8'", rubies, kHighestAmount},
        {"UPDATE preferences SET value = 9e999 WHERE key = '8'", rubies, kHighestAmount},
        {"UPDATE preferences SET value = -9e999 WHERE key = '8'", rubies, 0},
        {"UPDATE preferences SET value = 2e8 WHERE key = '6'", [] { return Data().currentGold; }, kHighestAmount},
        {"INSERT OR REPLACE INTO preferences VALUES ('KexoCouponCount', 0, -100)", coupons, 0},
        {"INSERT OR REPLACE INTO preferences VALUES ('KexoCouponCount', 0, 2000000000)", coupons, kHighestCount},
        {"INSERT OR REPLACE INTO preferences VALUES ('KexoPlayerGachaCount', 3, 'many')",
         [] { return static_cast<float>(Kexo::kDraws.Get()); }, 0},
    };
    for (const auto& [sql, read, loaded] : cases) {
        const std::string report = TamperAndRestart(Data().FirstRun(), sql);
        EXPECT_THAT(report, testing::AllOf(HasSubstr("damaged"), HasSubstr("copy"))) << sql;
        EXPECT_TRUE(HasDamagedCopy()) << sql;
        EXPECT_EQ(read(), loaded) << sql;
    }
}

TEST_F(SaveManagerTest, ACountOrAmountAtTheTopStaysThereAndIsNoDamage)
{
    Data().currentNormalTicket = kHighestCount - 1;
    Data().currentRuby = kHighestAmount - 1;
    Kexo::kCoupons.Add(kHighestCount - 1);
    // The first round crosses the limit, from one below it with 5 added. The second starts from
    // the loaded limit and adds again, which shows that a value standing exactly at the top is
    // stored and read without being taken for damage.
    for (int round = 0; round < 2; ++round) {
        // As a reward adds them.
        AddSaturating(Data().currentNormalTicket, 5);
        AddSaturating(Data().currentRuby, 500);
        Kexo::Earn(Kexo::kCoupons, 30);
        Saves().SaveData();
        testing::internal::CaptureStderr();
        KillAndRestart();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << round;
        EXPECT_FALSE(HasDamagedCopy()) << round;
        EXPECT_EQ(Data().currentNormalTicket, kHighestCount);
        EXPECT_EQ(Data().currentRuby, kHighestAmount);
        EXPECT_EQ(Kexo::kCoupons.Get(), kHighestCount);
    }
}

TEST_F(SaveManagerTest, ValuesAddedSinceTheSaveAreNoDamage)
{
    PlayerRecord record = FullRecord(Data().FirstRun());
    FindComponent<LabManager>().ClampLevels(record);
    FindComponent<ClosetManager>().ClampLevels(record);
    FindComponent<PortalManager>().ClampLevels(record);
    // These keys may be absent without a report, unlike 3tutorialComplete in the test of missing
    // rows: a save from before they were added cannot hold them. The tutorial flag then loads as
    // false and the hat as that of a first run.
    const std::string report =
        TamperAndRestart(record, "DELETE FROM preferences WHERE key IN ('51', '17tutorialComplete', "
                                 "'18tutorialComplete', 'hatDataInfo13', 'hatDataInfo14')");
    EXPECT_EQ(report, "");
    EXPECT_FALSE(HasDamagedCopy());
    EXPECT_FALSE(Data().tutorialComplete[17]);
    EXPECT_EQ(Data().hatDataInfo[14], Data().FirstRun().hatDataInfo[14]);
    EXPECT_EQ(Data().currentGold, record.currentGold);
}

TEST_F(SaveManagerTest, MissingRecordsBecomeEmptySlotsOrThoseOfAFirstRun)
{
    Data().Record() = FullRecord(Data().FirstRun());
    Saves().SaveData();
    // The rows exist but hold empty text. One slot is taken from each of four record arrays, to
    // show which kinds become empty and which fall back to a first run.
    for (const char* key : {"currentArrowInfo0", "currentRuneInfo199", "labUpgradeDataInfo2", "hatDataInfo0"})
        Store().SetString(key, "");
    Saves().LoadData();
    // With slot 0 gone the other 199 arrows move up, which leaves the last slot empty.
    EXPECT_EQ(Data().currentHaveArrowCount, 199);
    EXPECT_EQ(Data().currentArrowInfo.back(), CurrentArrowInfo{});
    EXPECT_EQ(Data().currentRuneInfo.back(), CurrentRuneInfo{});
    EXPECT_EQ(Data().labUpgradeDataInfo[2], Data().FirstRun().labUpgradeDataInfo[2]);
    EXPECT_EQ(Data().hatDataInfo[0], Data().FirstRun().hatDataInfo[0]);
}

TEST_F(SaveManagerTest, WhateverLoadsIsSound)
{
    const PlayerRecord record = FullRecord(Data().FirstRun());
    const char* const oddValues[] = {"-1", "3", "96", "200", "-2147483648", "2147483647", "NaN", "INF", "false", "<"};
    // A fixed seed repeats the same edits in each run, so a failing round can be reproduced.
    RandomStream random(7);
    for (int round = 0; round < 20; ++round) {
        WriteKeyedForm(record, Store());
        // Odd steps take an arrow and even ones a rune, and i / 2 runs from 0 to 199, so each slot
        // of both arrays is edited once in a round.
        for (int i = 0; i < 400; ++i) {
            const std::string key = (i % 2 ? "currentArrowInfo" : "currentRuneInfo") + std::to_string(i / 2);
            std::string xml = Store().GetString(key);
            // Picks a closing tag at random and replaces the text in front of it, so that
            // <level>3</level> may become <level>96</level>. The search starts no later than the
            // last closing tag and therefore finds one. The value < breaks the XML itself instead
            // of the number.
            const size_t end = xml.find("</", random.Range(0, static_cast<int>(xml.rfind("</"))));
            const size_t start = xml.rfind('>', end) + 1;
            Store().SetString(key, xml.replace(start, end - start, oddValues[random.Range(0, 10)]));
        }
        // Round 0 puts NaN under key 0, round 1 under key 1, and so on up to 19.
        Store().SetFloat(std::to_string(round), NAN);
        Saves().LoadData();
        ASSERT_TRUE(IsSound(Data())) << round;
    }
}

TEST_F(SaveManagerTest, AnOlderTextSaveIsLoadedOnlyWhenAllOfItParses)
{
    PlayerRecord old = Data().FirstRun();
    old.currentGold = 4321;
    const std::string text = WriteTextForm(old);
    const PlayerRecord before = Data();
    // The four texts are cut in half, cut near the end but closed with a separator again, given a
    // first value that is no number, and made of separators alone. Each must leave the live record
    // exactly as it was, with no part taken over.
    for (const std::string& damaged :
         {text.substr(0, text.size() / 2), text.substr(0, text.size() - 9) + "%", "x" + text, std::string(2000, '%')}) {
        // Cleared each time, so that the flag seen below was raised by this text and not by the
        // one before.
        Saves().errorOccur = false;
        Saves().LoadFromString(damaged);
        EXPECT_TRUE(Saves().errorOccur);
        EXPECT_TRUE(Data().Record() == before);
    }

    world.reset();
    std::filesystem::remove_all(folder.path);
    // The store is a temporary and is destroyed at the end of this statement, before Start opens
    // the same folder. The text is its only row, so the gold can come from nowhere else.
    PreferenceStore(folder.path).SetString("SaveString", text);
    Start();
    EXPECT_EQ(Data().currentGold, 4321);
}

// Time away is counted from the stamp of the last save, so the seconds already played and saved
// must not be credited a second time.
TEST_F(SaveManagerTest, PlayedTimeIsNotAddedAgainAfterACrash)
{
    RunSeconds(10.5);
    const float saved = Data().sumOfPlayTime;
    Saves().SaveData();
    KillAndRestart(100);
    EXPECT_EQ(Data().sumOfPlayTime, saved + 100 + 1); // The first tick comes at once.
}

TEST_F(SaveManagerTest, PauseAndQuitSaveUnlessSavingIsOff)
{
    RunSeconds(3);
    const std::function<void()> leavings[] = {[&] { world->SetPaused(true); }, [&] { world->Quit(); },
                                              [&] { Saves().ExitGame(); }};
    for (const auto& leave : leavings) {
        // The live gold grows before each way of leaving, so it equals the stored gold only if
        // that very step has saved. Switching back from the pause afterwards lets the next pause
        // count as a new one.
        for (const bool save : {false, true}) {
            Saves().save = save;
            ++Data().currentGold;
            leave();
            EXPECT_EQ(SavedGold() == Data().currentGold, save);
            world->SetPaused(false);
        }
    }
    EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(SaveManagerTest, AQuitFromTheBackgroundLosesNoTimeAway)
{
    RunSeconds(3);
    const float paused = Data().sumOfPlayTime;
    // The pause and the quit both come before the restart. If the quit stored a fresh stamp
    // without crediting the 500 seconds in the background, only 100 of the 600 would arrive.
    world->SetPaused(true);
    time->Advance(500);
    world->Quit();
    KillAndRestart(100);
    EXPECT_EQ(Data().sumOfPlayTime, paused + 600 + 1);
}

TEST_F(SaveManagerTest, SavesByItselfEveryTwentyRealMinutes)
{
    // With this switch off a pause or quit would not save, and with game time stopped only real
    // time passes. What is stored at the end therefore comes from the timed save.
    Saves().save = false;
    Calendar().TimeScaleStopController();
    Data().currentGold = 9;
    // 1199 times four frames of a quarter second are 1199 seconds, just short of the 1200 in
    // twenty minutes. The two seconds after that cross the mark.
    for (int frame = 0; frame < 1199 * 4; ++frame)
        world->RunFrame(0.25f);
    EXPECT_EQ(SavedGold(), 0);
    RunSeconds(2);
    EXPECT_EQ(SavedGold(), 9);
}

TEST_F(SaveManagerTest, ThePlayerHearsWhenSavingFailsWhenItWorksAgainAndWhatAQuitCouldNotKeep)
{
    RunSeconds(3);
    MainManager& lobby = FindComponent<MainManager>();
    // The messages of the shared alert, one for each time that it opens. Each stays until the player closes it.
    const auto alertsWithin = [&](double seconds) {
        std::vector<std::string> alerts;
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            world->RunFrame();
            if (lobby.commonAlertPopup->IsActiveSelf()) {
                alerts.push_back(lobby.descText->text);
                lobby.CloseCommonAlertPopup();
            }
        }
        return alerts;
    };
    const auto& quitMessages = static_cast<VirtualDevice&>(Device::Current()).messages;
    using testing::ElementsAre;

    // This row is several times the 100,000 given to FullDisk below, so the store cannot be
    // written while that object lives.
    Store().SetString("long", std::string(500'000, 'x'));
    {
        const FullDisk disk(100'000);
        // Five seconds of failing saves give one alert, not one for each attempt.
        EXPECT_THAT(alertsWithin(5), ElementsAre(Tr(GeneralText::SavingFails)));
        EXPECT_EQ(lobby.titleText->text, Tr(GeneralText::Notice));
    }
    EXPECT_THAT(alertsWithin(3), ElementsAre(Tr(GeneralText::SavingWorksAgain)));

    ++Data().currentGold;
    // A quit that can save says nothing.
    world->Quit();
    EXPECT_THAT(quitMessages, testing::IsEmpty());
    ++Data().currentGold;
    {
        const FullDisk disk(100'000);
        // New content makes sure that something is waiting to be written when the quit fails. The
        // message then goes through the device and not the alert of the lobby, as the game is
        // about to end.
        Store().SetString("long", std::string(600'000, 'y'));
        world->Quit();
    }
    ASSERT_EQ(quitMessages.size(), 1);
    EXPECT_EQ(quitMessages[0].title, Tr(GeneralText::Notice));
    EXPECT_EQ(quitMessages[0].text, Tr(GeneralText::ProgressNotKept));
}

} // namespace
} // namespace qw
