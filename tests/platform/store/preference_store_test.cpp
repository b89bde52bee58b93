/*
 * Checks that a preference store keeps what was saved through crashes, full disks, folders that
 * cannot be written and damaged files. Changes stay in memory until a commit, the end of a frame
 * or the store's end writes them to `preferences.db` and its log, `preferences.db-wal`. Most tests
 * build a folder in some state, open a store on it and then look at the value read, the report on
 * stderr and the files set aside as `preferences.damaged-N.db`. A store holds its folder alone, so
 * a test closes it before opening the next, or opens a copy of the folder.
 */
#include "platform/store/database.h"
#include "platform/store/preference_store.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>

namespace qw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs a step as someone whom file permissions bind, which root is not: as root, the folder is handed to the user
/// "nobody" and the step runs in a child process of that user. Returns the step's result.
int AsOrdinaryUser(const fs::path& folder, const std::function<int()>& step)
{
    // Here the step runs in this process; below it runs in a child, whose changes to memory are
    // lost. A step may therefore hand back nothing but its small result and what it wrote to disk.
    if (geteuid() != 0)
        return step();
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    // The iterator above visits what lies in the folder but not the folder itself.
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, since a process that has given up root may no longer change it.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(100);
        // Leaves at once, so that the child does not run the destructors and exit handlers of the
        // test it was copied from.
        _exit(step());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 100 and 101 stand apart from the results of the steps in use: 100 means the user could not
    // be changed, 101 that the child did not exit by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

class PreferenceStoreTest : public testing::Test {
protected:
    /// What the next run would find under "gold" if the program were killed now.
    int GoldAfterCrash() const
    {
        // The store under test may still be open, and a folder admits one user, so a copy is read.
        // Whatever is still only in memory is missing from it, as it would be after a crash; -1
        // means that no gold was saved.
        const TempFolder wreck;
        fs::copy(folder.path, wreck.path);
        return PreferenceStore(wreck.path).GetInt("gold", -1);
    }

    /// What a save of the file and its log would read as.
    static int GoldIn(const fs::path& database)
    {
        const TempFolder other;
        // The log is found by the file's name, so both are renamed alike to the name that the
        // store opens.
        for (const char* suffix : {"", "-wal"})
            if (const fs::path file = fs::path(database) += suffix; fs::exists(file))
                fs::copy(file, fs::path(other.path / "preferences.db") += suffix);
        return PreferenceStore(other.path).GetInt("gold", -1);
    }

    // The two paths below are built from this folder, so it must stay declared before them.
    TempFolder folder;
    fs::path file = folder.path / "preferences.db";
    fs::path firstAside = folder.path / "preferences.damaged-1.db";
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossRuns)
{
    // Neither folder exists yet, and the names hold characters with a meaning in file URIs, which
    // must reach the disk as they are.
    const fs::path awkward = folder.path / "new?/100% #1";
    // Two characters of three bytes, a zero byte and an x make 8. Without the length, the string
    // would end at the zero.
    const std::string text("兑换\0x", 8);
    {
        PreferenceStore store(awkward);
        store.SetInt("whole", INT_MIN);
        store.SetFloat("number", 0.1f);
        store.SetInt("flag", 1);
        store.Commit();
        // The key was committed as a whole number, so this changes its type as well as its value;
        // afterwards GetInt gives the fallback of 5. From here on no Commit is called, and the
        // store's end does the saving.
        store.SetBool("flag", true);
        store.SetString("text", text);
        // Keys are text, so "007" is not "7", and a stored empty string is not an absent one.
        store.SetString("007", "");
    }
    const PreferenceStore store(awkward);
    EXPECT_EQ(store.GetInt("whole"), INT_MIN);
    EXPECT_EQ(store.GetFloat("number"), 0.1f);
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_EQ(store.GetString("text"), text);
    EXPECT_EQ(store.GetString("007", "absent"), "");
    EXPECT_FALSE(store.HasKey("7"));
    EXPECT_EQ(store.GetInt("flag", 5), 5);
}

TEST_F(PreferenceStoreTest, CommitsAtTheEndOfTheFrameAndNoEarlier)
{
    World world;
    auto& store = world.Provide<PreferenceStore>(std::make_unique<PreferenceStore>(folder.path));
    store.SetInt("gold", 1);
    world.RunFrame();
    store.SetInt("gold", 2);
    // The 2 is still in memory, so a crash at this point falls back to the value of the last
    // finished frame.
    EXPECT_EQ(GoldAfterCrash(), 1);
    world.RunFrame();
    EXPECT_EQ(GoldAfterCrash(), 2);
}

TEST_F(PreferenceStoreTest, RefusesASecondUserOfTheFolder)
{
    {
        const PreferenceStore first(folder.path);
        EXPECT_THAT([&] { PreferenceStore second(folder.path); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    // The first store has closed, and with it its hold on the folder has ended.
    EXPECT_NO_THROW(PreferenceStore{folder.path});
}

TEST_F(PreferenceStoreTest, MovesEachDamagedFileAsideUnderANewName)
{
    const std::string junk = "these are my holiday notes, and no database";
    std::ofstream(file) << junk;
    testing::internal::CaptureStderr();
    // The long value makes the new file larger than 20,000 bytes, so that the cut below really
    // takes something away.
    PreferenceStore(folder.path).SetString("long", std::string(50'000, 'x'));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(firstAside.string()));

    fs::resize_file(file, 20'000);
    PreferenceStore(folder.path).SetInt("gold", 3);

    EXPECT_EQ(fs::file_size(firstAside), junk.size());
    // The name with number 1 is taken by the notes, so the second damaged file gets number 2 and
    // both survive.
    EXPECT_EQ(fs::file_size(folder.path / "preferences.damaged-2.db"), 20'000);
    EXPECT_EQ(GoldAfterCrash(), 3);
}

TEST_F(PreferenceStoreTest, MovesAsideWhatNoDatabaseCouldHaveWrittenWithoutOpeningIt)
{
    // Opening a pipe to read waits until somebody opens its other end, so a store that opened it
    // would hang here.
    const auto pipe = [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
    struct Case {
        const char* what;
        const char* suffix;
        bool saved;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a named pipe", "", false, pipe},
        {"a named pipe as the log", "-wal", true, pipe},
        {"a named pipe as the log of no file", "-wal", false, pipe},
        {"a log of no file", "-wal", false, [](const fs::path& at) { std::ofstream(at) << std::string(5000, 'j'); }},
        {"a folder", "", false, [](const fs::path& at) { fs::create_directory(at); }},
        {"one byte", "", false, [](const fs::path& at) { std::ofstream(at) << 'x'; }},
        {"no byte at all", "", false, [](const fs::path& at) { std::ofstream{at}; }},
        {"a link to itself", "", false, [](const fs::path& at) { fs::create_symlink(at.filename(), at); }},
        {"a link to nothing", "", false, [](const fs::path& at) { fs::create_symlink("gone", at); }},
        {"a link to itself as the log", "-wal", true,
         [](const fs::path& at) { fs::create_symlink(at.filename(), at); }},
    };
    for (const auto& [what, suffix, saved, make] : cases) {
        const TempFolder save;
        // With a real save in place the odd entry is a log beside a good file; otherwise it stands
        // alone.
        if (saved)
            PreferenceStore(save.path).SetInt("gold", 1);
        const fs::path odd = fs::path(save.path / "preferences.db") += suffix;
        const fs::path aside = save.path / "preferences.damaged-1.db";
        make(odd);
        // Asks about the entry itself, where fs::status would follow a link and fail to show that
        // it was one.
        const fs::file_type type = fs::symlink_status(odd).type();
        testing::internal::CaptureStderr();
        {
            PreferenceStore store(save.path);
            store.SetInt("gold", 3);
            // The player is told the name of what was kept: the file or, with no file, its log.
            EXPECT_EQ(store.TakeDamagedCopies(), std::vector{fs::absolute(saved ? aside : fs::path(aside) += suffix)})
                << what;
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(aside.string())) << what;
        EXPECT_EQ(fs::symlink_status(fs::path(aside) += suffix).type(), type) << what;
        // A link set aside still leads where it led, and not to the new save that now bears its old name.
        if (type == fs::file_type::symlink) {
            // A link to itself makes the lookup fail. This overload then answers false, where the
            // one without an error code would throw.
            std::error_code loopOrNothing;
            EXPECT_FALSE(fs::exists(fs::path(aside) += suffix, loopOrNothing)) << what;
        }
        // The 3 was saved by the end of the store above, so the folder works normally after the
        // odd entry has gone.
        EXPECT_EQ(PreferenceStore(save.path).GetInt("gold"), 3) << what;
    }
}

std::string Bytes(const fs::path& file)
{
    // Binary, so that the bytes come back unchanged. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What was kept of a log with no file bears a number, and the copies of later damage take other numbers.
TEST_F(PreferenceStoreTest, ALogKeptWithoutItsFileIsLeftAsItWasByTheCopiesOfLaterDamage)
{
    const std::string junk(5000, 'j');
    std::ofstream(fs::path(file) += "-wal") << junk;
    const fs::path keptLog = fs::path(firstAside) += "-wal";
    testing::internal::CaptureStderr();
    {
        PreferenceStore store(folder.path);
        store.SetInt("gold", 5);
        // There was no file to copy, so the name handed out is that of the log alone.
        EXPECT_EQ(store.TakeDamagedCopies(), std::vector{fs::absolute(keptLog)});
    }
    {
        Database database(file, Database::Access::Write);
        // A row without a value counts as damage, which makes the next start keep a copy.
        database.Execute("UPDATE preferences SET value = NULL WHERE key = 'gold'");
    }
    {
        // A run that is cut short leaves its log, which a copy takes with the file.
        PreferenceStore store(folder.path);
        EXPECT_TRUE(fs::exists(fs::path(file) += "-wal"));
        const fs::path second = folder.path / "preferences.damaged-2.db";
        EXPECT_EQ(store.TakeDamagedCopies(), std::vector{fs::absolute(second)});
        EXPECT_TRUE(fs::exists(second));
    }
    testing::internal::GetCapturedStderr();
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
    EXPECT_TRUE(Bytes(keptLog) == junk) << "the log kept before was changed";
    // A file under number 1 would stand beside a log that does not belong to it, and would be read
    // together with it.
    EXPECT_FALSE(fs::exists(firstAside));
}

TEST_F(PreferenceStoreTest, DamageFoundThroughTheLogOfAnotherSaveKeepsTheFilesAsTheyWere)
{
    struct Case {
        const char* what;
        int rows;
        const char* tampering;
    };
    const Case cases[] = {
        {"a row of no value", 1, "UPDATE preferences SET value = NULL WHERE key = 'gold'"},
        {"pages of another tree", 3000, "UPDATE preferences SET value = 6 WHERE key = 'gold'"},
    };
    for (const auto& [what, rows, tampering] : cases) {
        const TempFolder mine;
        const TempFolder other;
        {
            PreferenceStore store(mine.path);
            store.SetInt("gold", 1000);
            for (int row = 0; row < rows; ++row)
                store.SetString(std::to_string(row), std::string(40, 'a'));
        }
        PreferenceStore(other.path).SetInt("gold", 5);
        const std::string saved = Bytes(mine.path / "preferences.db");
        {
            // Another save's log, as a killed run leaves it.
            Database killed(other.path / "preferences.db", Database::Access::Write);
            killed.Execute(tampering);
            // Copied while the database is still open, because an orderly close can fold the log
            // into the file and remove it.
            fs::copy_file(other.path / "preferences.db-wal", mine.path / "preferences.db-wal");
        }
        const std::string foreignLog = Bytes(mine.path / "preferences.db-wal");

        testing::internal::CaptureStderr();
        PreferenceStore(mine.path).SetInt("gold", 7);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged")) << what;
        const fs::path copy = mine.path / "preferences.damaged-1.db";
        // Both must match byte for byte. A copy taken after the log had been merged into the file
        // would differ from `saved`.
        EXPECT_TRUE(Bytes(copy) == saved) << what;
        EXPECT_TRUE(Bytes(fs::path(copy) += "-wal") == foreignLog) << what;
    }
}

TEST_F(PreferenceStoreTest, ALogThatDoesNotGoOnFromTheFileIsSetAsideAndTheFileLoadsWithoutIt)
{
    struct Files {
        std::string file, log;
    };
    // The files as a run leaves them that is killed after it has saved `gold`.
    const auto killedRun = [](const fs::path& save, int gold) {
        PreferenceStore store(save);
        store.SetInt("gold", gold);
        store.Commit();
        // The bytes are read before `store` is destroyed, so the log still holds the commit. The
        // store then closes in the normal way, and the next run starts from a finished save.
        return Files{Bytes(save / "preferences.db"), Bytes(save / "preferences.db-wal")};
    };
    const TempFolder mine;
    const TempFolder other;
    PreferenceStore(mine.path).SetInt("gold", 1000);
    // The file at 1000, before the runs that follow. The cases below pair it with logs that were
    // not written on top of it.
    const std::string older = Bytes(mine.path / "preferences.db");
    const Files own = killedRun(mine.path, 2000);
    PreferenceStore(mine.path).SetInt("gold", 1500);
    const Files later = killedRun(mine.path, 2500);
    const Files othersFirst = killedRun(other.path, 5);
    const Files othersLater = killedRun(other.path, 6);

    struct Case {
        const char* what;
        Files found;
        int gold;
    };
    // A gold of 1000 marks the cases whose log must be refused, and the loop below chooses its
    // checks by that number.
    const Case cases[] = {
        {"its own log", own, 2000},
        {"its own log, after more runs", later, 2500},
        {"another save's first log", {older, othersFirst.log}, 1000},
        {"another save's later log", {older, othersLater.log}, 1000},
        {"a later log beside an older copy of the file", {older, later.log}, 1000},
    };
    for (const auto& [what, found, gold] : cases) {
        const TempFolder save;
        std::ofstream(save.path / "preferences.db", std::ios::binary) << found.file;
        std::ofstream(save.path / "preferences.db-wal", std::ios::binary) << found.log;
        testing::internal::CaptureStderr();
        EXPECT_EQ(PreferenceStore(save.path).GetInt("gold"), gold) << what;
        const std::string report = testing::internal::GetCapturedStderr();
        const fs::path aside = save.path / "preferences.damaged-1.db";
        if (gold == 1000) {
            EXPECT_THAT(report, HasSubstr("another save")) << what;
            EXPECT_TRUE(Bytes(aside) == found.file) << what;
            EXPECT_TRUE(Bytes(fs::path(aside) += "-wal") == found.log) << what;
        } else {
            // A log that does continue its file is the normal trace of a killed run, so it is read
            // without any report or copy.
            EXPECT_EQ(report, "") << what;
            EXPECT_FALSE(fs::exists(aside)) << what;
        }
    }
}

TEST_F(PreferenceStoreTest, ALogThatNoDatabaseWroteIsReportedAndKept)
{
    PreferenceStore(folder.path).SetInt("gold", 1000);
    const std::string junk(5000, 'j');
    std::ofstream(fs::path(file) += "-wal") << junk;

    testing::internal::CaptureStderr();
    // The junk is ignored for the value and does not cost the player the save beside it.
    EXPECT_EQ(PreferenceStore(folder.path).GetInt("gold"), 1000);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("-wal"), HasSubstr(firstAside.string())));
    EXPECT_TRUE(Bytes(fs::path(firstAside) += "-wal") == junk);
    // The kept file has the junk log beside it, and GoldIn takes both, so this also shows that the
    // pair can be loaded again.
    EXPECT_EQ(GoldIn(firstAside), 1000);
}

TEST_F(PreferenceStoreTest, ALogSetAsideOnAFullDiskHasTheFilesCopyBesideItOnceThereIsRoom)
{
    {
        PreferenceStore store(folder.path);
        store.SetInt("gold", 1000);
        // Makes the save far larger than the 100,000 given to FullDisk below, so a copy of the
        // file cannot be finished there.
        store.SetString("long", std::string(500'000, 'x'));
    }
    const std::string junk(5000, 'j');
    std::ofstream(fs::path(file) += "-wal") << junk;

    testing::internal::CaptureStderr();
    // Declared outside the block so that the same store lives on when the disk has room again.
    std::unique_ptr<PreferenceStore> store;
    {
        const FullDisk disk(100'000);
        store = std::make_unique<PreferenceStore>(folder.path);
        EXPECT_EQ(store->GetInt("gold"), 1000);
        // This change must wait: writing it would alter the only full version of the save before
        // the copy is made.
        store->SetInt("gold", 2);
        for (int frame = 0; frame < 200; ++frame)
            store->Run();
    }
    EXPECT_TRUE(fs::equivalent(firstAside, file)) << "no copy yet: only a second name of the file, which takes no room";
    // After 200 frames of trying, the save still reads as before.
    EXPECT_EQ(GoldAfterCrash(), 1000);
    for (int frame = 0; frame < 60; ++frame)
        store->Run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GoldIn(firstAside), 1000);
    EXPECT_TRUE(Bytes(fs::path(firstAside) += "-wal") == junk);
    // The log was set aside at the start and the file's copy came later, so there are two entries,
    // in that order.
    EXPECT_EQ(store->TakeDamagedCopies(),
              (std::vector{fs::absolute(fs::path(firstAside) += "-wal"), fs::absolute(firstAside)}));
    EXPECT_FALSE(fs::exists(folder.path / "preferences.damaged-2.db"));
    // With the copy made, the change that was held back has been written without being set again.
    EXPECT_EQ(GoldAfterCrash(), 2);
}

// A run that ends before there is room leaves the copy owed, and the next start that finds room makes it.
TEST_F(PreferenceStoreTest, ALogSetAsideOnAFullDiskHasTheFilesCopyBesideItInALaterRunToo)
{
    {
        PreferenceStore store(folder.path);
        store.SetInt("gold", 1000);
        store.SetString("long", std::string(500'000, 'x'));
    }
    std::ofstream(fs::path(file) += "-wal") << std::string(5000, 'j');

    testing::internal::CaptureStderr();
    {
        const FullDisk disk(100'000);
        PreferenceStore store(folder.path);
        // The store ends while the disk is still full, so this value is lost with it.
        store.SetInt("gold", 2);
    }
    EXPECT_EQ(GoldAfterCrash(), 1000) << "nothing was written before the copy";
    {
        PreferenceStore store(folder.path);
        // The log was set aside by the run before, so this one names just the copy it made itself.
        EXPECT_EQ(store.TakeDamagedCopies(), std::vector{fs::absolute(firstAside)});
        store.SetInt("gold", 3);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("a copy of the damaged save is kept as {}", firstAside.string())));
    EXPECT_EQ(GoldIn(firstAside), 1000);
    EXPECT_EQ(PreferenceStore(folder.path).GetInt("gold"), 3);
    // The owed copy took the number of its log, so the two can still be found as a pair.
    EXPECT_FALSE(fs::exists(folder.path / "preferences.damaged-2.db"));
}

TEST_F(PreferenceStoreTest, TheCopyMadeWithALogSetAsideServesTheOtherDamageOfTheSameStart)
{
    {
        PreferenceStore store(folder.path);
        store.SetInt("gold", 1000);
        store.SetInt("null", 1);
    }
    // The row is damaged before the junk log is written, so this connection does not meet that
    // log.
    Database(file, Database::Access::Write).Execute("UPDATE preferences SET value = NULL WHERE key = 'null'");
    std::ofstream(fs::path(file) += "-wal") << std::string(5000, 'j');

    testing::internal::CaptureStderr();
    {
        PreferenceStore store(folder.path);
        EXPECT_EQ(store.GetInt("gold"), 1000);
        EXPECT_FALSE(store.HasKey("null"));
        // As the record's loader asks for what it finds damaged.
        store.KeepDamagedCopy();
        EXPECT_TRUE(store.Commit());
        // The log, the empty row and the explicit request all concern the same state of the file,
        // so one copy serves the three of them.
        EXPECT_EQ(store.TakeDamagedCopies(), std::vector{fs::absolute(firstAside)});
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(folder.path / "preferences.damaged-2.db"));
    EXPECT_FALSE(PreferenceStore(folder.path).HasKey("null"));
}

TEST_F(PreferenceStoreTest, AValueNotOfItsRowsTypeIsLeftOutReportedAndKeptInACopy)
{
    const char* const tampering[] = {
        "UPDATE preferences SET value = NULL WHERE key = 'null'",
        "UPDATE preferences SET value = 'ten' WHERE key = 'text'",
        "UPDATE preferences SET value = x'0a' WHERE key = 'blob'",
        "UPDATE preferences SET value = 4294967297 WHERE key = 'wide'",
        "UPDATE preferences SET value = 2.5 WHERE key = 'fraction'",
        "UPDATE preferences SET type = 9 WHERE key = 'kind'",
        "UPDATE preferences SET value = 'half' WHERE key = 'float'",
        "UPDATE preferences SET value = 1 WHERE key = 'name'",
    };
    const char* const damaged[] = {"null", "text", "blob", "wide", "fraction", "kind", "float", "name"};
    {
        PreferenceStore store(folder.path);
        for (const char* key : damaged)
            store.SetInt(key, 1);
        // The loop stored these two keys as whole numbers. They are set again as a float and a
        // string, so that the tampering breaks a row of those types.
        store.SetFloat("float", 0.5f);
        store.SetString("name", "x");
        store.SetInt("gold", 7);
        store.SetFloat("whole float", 2);
    }
    {
        Database database(file, Database::Access::Write);
        for (const char* sql : tampering)
            database.Execute(sql);
        // A whole number in a float's row is not damage: it reads as 2.0, as the check below
        // shows.
        database.Execute("UPDATE preferences SET value = 2 WHERE key = 'whole float'");
    }

    testing::internal::CaptureStderr();
    {
        PreferenceStore store(folder.path);
        for (const char* key : damaged)
            EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt("gold"), 7);
        EXPECT_EQ(store.GetFloat("whole float"), 2);
        EXPECT_FALSE(fs::exists(folder.path / "preferences.db-shm")) << "the copy was read through a shared index";
        // A key that was left out can be set again, and the new value replaces the damaged row.
        store.SetInt("null", 4);
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, testing::AllOf(HasSubstr("damaged"), HasSubstr("\"blob\""), HasSubstr(firstAside.string())));

    Database copy(firstAside, Database::Access::Read);
    // The copy has to show the damage as it was, so the value must still be NULL there.
    Database::Statement null(copy, "SELECT value IS NULL FROM preferences WHERE key = 'null'");
    ASSERT_TRUE(null.Step());
    EXPECT_EQ(null.Int(0), 1);
    EXPECT_EQ(PreferenceStore(folder.path).GetInt("null"), 4);
    // The store opened just above found no damage left in the save, or it would have made a second
    // copy.
    EXPECT_FALSE(fs::exists(folder.path / "preferences.damaged-2.db"));
}

TEST_F(PreferenceStoreTest, AFailedWriteIsReportedOnceLeavesTheLastSaveAndIsRetried)
{
    PreferenceStore store(folder.path);
    store.SetInt("gold", 1);
    store.Run();
    store.SetInt("gold", 2);
    // Together with the new gold this is one pending save, too large for the disk below. Neither
    // part may arrive without the other.
    store.SetString("long", std::string(500'000, 'x'));
    {
        const FullDisk disk(100'000);
        testing::internal::CaptureStderr();
        for (int frame = 0; frame < 200; ++frame)
            store.Run();
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_THAT(report, HasSubstr("cannot save"));
        // One line for 200 frames: the store goes on trying without repeating its report.
        EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    }
    EXPECT_EQ(GoldAfterCrash(), 1);
    // Nothing is set anew here; the frames alone must bring the retry that saves the pending 2.
    for (int frame = 0; frame < 60; ++frame)
        store.Run();
    EXPECT_EQ(GoldAfterCrash(), 2);
}

TEST_F(PreferenceStoreTest, LoadsFromAReadOnlyFolderAndSavesOnceItCan)
{
    PreferenceStore(folder.path).SetInt("gold", 1);
    const int outcome = AsOrdinaryUser(folder.path, [this] {
        // Without write permission on the folder no file can be created in it or removed from it,
        // even where the files themselves are writable.
        fs::permissions(folder.path, fs::perms::owner_write, fs::perm_options::remove);
        PreferenceStore store(folder.path);
        if (store.GetInt("gold") != 1)
            return 1;
        store.SetInt("gold", 2);
        // The store has to say that the write failed, and keep the value for the commit below.
        if (store.Commit())
            return 2;
        fs::permissions(folder.path, fs::perms::owner_write, fs::perm_options::add);
        return store.Commit() ? 0 : 3;
    });
    EXPECT_EQ(outcome, 0) << "1: the save was not read; 2: a write into a read-only folder passed for done; "
                             "3: nothing was saved once the folder could be written";
    // Read from disk, because the store may have lived in a child process whose memory is gone.
    EXPECT_EQ(GoldAfterCrash(), 2);
}

/// The names and sizes of what lies in a folder.
std::string Listing(const fs::path& folder)
{
    // A set sorts the entries, as the order in which a folder is listed is not fixed. Two listings
    // can then be compared as text.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(fmt::format("{} {}", entry.path().filename().string(),
                                 entry.is_regular_file() ? entry.file_size() : uintmax_t{0}));
    return fmt::format("{}", fmt::join(names, ", "));
}

TEST_F(PreferenceStoreTest, ASaveThatNeedsItsFolderWrittenToBeReadRefusesToStartThereAndIsLeftAsItWas)
{
    const auto sql = [](const char* statement) {
        // Keeps just the pointer, which holds because the statements passed in are string
        // literals.
        return [statement](const fs::path& save) {
            Database(save / "preferences.db", Database::Access::Write).Execute(statement);
        };
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        bool starts;
    };
    const Case cases[] = {
        {"one byte", [](const fs::path& save) { fs::resize_file(save / "preferences.db", 1); }, false},
        {"a log that no database wrote",
         [](const fs::path& save) { std::ofstream(save / "preferences.db-wal") << std::string(5000, 'j'); }, false},
        {"a folder as the log", [](const fs::path& save) { fs::create_directory(save / "preferences.db-wal"); }, false},
        {"a log of no file",
         [](const fs::path& save) {
             fs::remove(save / "preferences.db");
             std::ofstream(save / "preferences.db-wal") << std::string(5000, 'j');
         },
         false},
        {"the log of a run that was killed",
         [](const fs::path& save) {
             const TempFolder running;
             PreferenceStore store(running.path);
             store.SetInt("gold", 2);
             store.Commit();
             // fs::copy without options fails on a file that already exists, so the old save makes
             // way first. `store` is still open during the copy, which is what leaves its commit
             // in the log.
             fs::remove(save / "preferences.db");
             fs::copy(running.path, save);
         },
         false},
        // What can be read without a write plays on, and saves once it can.
        {"a row of no number", sql("UPDATE preferences SET value = NULL WHERE key = 'null'"), true},
    };
    for (const auto& [what, damage, starts] : cases) {
        const TempFolder save;
        {
            PreferenceStore store(save.path);
            store.SetInt("gold", 1);
            store.SetInt("null", 1);
        }
        damage(save.path);
        // Taken after the damage, so that it shows the state the store finds.
        const std::string before = Listing(save.path);
        testing::internal::CaptureStderr();
        const int outcome = AsOrdinaryUser(save.path, [&save] {
            for (const auto& entry : fs::directory_iterator(save.path))
                fs::permissions(entry.path(), entry.is_directory() ? fs::perms::owner_read | fs::perms::owner_exec
                                                                   : fs::perms::owner_read);
            fs::permissions(save.path, fs::perms::owner_write, fs::perm_options::remove);
            try {
                PreferenceStore store(save.path);
                return 0;
            } catch (const SaveFolderNotWritable& refusal) {
                // The exception has to name the folder, since that is what a player can act on.
                return refusal.folder == save.path ? 1 : 2;
            } catch (const std::exception& error) {
                // A child process inherits the captured stderr, so this text ends up in `report`.
                fmt::print(stderr, "{}\n", error.what());
                return 3;
            }
        });
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(outcome, starts ? 0 : 1) << what
                                           << ": 0 started, 1 refused, 2 named another folder, 3 failed "
                                              "otherwise; it reported: "
                                           << report;
        // Holds for the refused starts and for the one that succeeds: nothing was added, removed
        // or resized.
        EXPECT_EQ(Listing(save.path), before) << what;
    }
}

TEST_F(PreferenceStoreTest, TheUsersFolderIsBelowTheDataHomeOrAHomeThatIsThere)
{
    const std::string home = folder.path / "home";
    const std::string data = folder.path / "data";
    fs::create_directory(home);
    const struct {
        const char* dataHome;
        std::string home;
        std::string folder;
    } cases[] = {
        {nullptr, home, home + "/.local/share/game"},
        {data.c_str(), home, data + "/game"},
        {"relative/data", home, home + "/.local/share/game"},
        {data.c_str(), "", data + "/game"},
        {nullptr, "", ""},
        {nullptr, home + "/gone", ""},
    };
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // Copied into a string, because setenv may overwrite or release what getenv pointed to.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto dataHomeBefore = variable("XDG_DATA_HOME");
    const auto homeBefore = variable("HOME");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.home);
        each.dataHome ? setenv("XDG_DATA_HOME", each.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", each.home.c_str(), 1);
        if (each.folder.empty())
            EXPECT_THAT([] { PreferenceStore::UserFolder("game"); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("--save-dir")));
        else
            EXPECT_EQ(PreferenceStore::UserFolder("game"), each.folder);
    }
    // The environment belongs to the whole process, so later tests must find it as it was, with
    // variables that were not set removed again.
    dataHomeBefore ? setenv("XDG_DATA_HOME", dataHomeBefore->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    homeBefore ? setenv("HOME", homeBefore->c_str(), 1) : unsetenv("HOME");
}

TEST_F(PreferenceStoreTest, StartsOnAFullDiskFromTheLogOfARunThatWasCutShort)
{
    PreferenceStore store(folder.path);
    store.SetInt("gold", 1);
    store.Commit();
    const TempFolder wreck;
    // `store` is still open, so the copy has the commit in its log, as after a kill.
    fs::copy(folder.path, wreck.path);
    // Without this index the log has to be read through afresh, which must work with hardly any
    // room on the disk.
    fs::remove(wreck.path / "preferences.db-shm");
    // With an empty log the value would come from the file, and the test would prove nothing.
    ASSERT_GT(fs::file_size(wreck.path / "preferences.db-wal"), 0);

    const FullDisk disk(1000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PreferenceStore(wreck.path).GetInt("gold", -1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PreferenceStoreTest, WritesNothingOverADamagedSaveUntilItsCopyExists)
{
    PreferenceStore store(folder.path);
    store.SetInt("gold", 1);
    store.SetString("long", std::string(500'000, 'x'));
    store.Commit();
    // Not committed, so the file still holds 1, which is what the copy has to show.
    store.SetInt("gold", 2);
    {
        const FullDisk disk(100'000);
        // There is no room for the copy now, so it stays owed after the disk has space again.
        store.KeepDamagedCopy();
    }
    EXPECT_FALSE(fs::exists(firstAside));
    // Makes the owed copy first and writes the 2 afterwards. In the other order the copy would
    // hold the new value.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(GoldIn(firstAside), 1);
    EXPECT_EQ(GoldAfterCrash(), 2);
}

TEST_F(PreferenceStoreTest, OwesNoCopyOfAFileThatWasNeverWritten)
{
    PreferenceStore store(folder.path);
    store.SetInt("gold", 1);
    // Nothing has been saved yet, so there is no file to keep. If a copy were still owed, it could
    // not be made, and the commit below would be held back.
    store.KeepDamagedCopy();
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(GoldAfterCrash(), 1);
}

} // namespace
} // namespace qw
