/*
 * Forks a process that saves one record after another, kills it at a random moment and reads back
 * what is on disk. A counter in shared memory tells the parent how many commits have returned. It
 * carries on from round to round, as does the folder.
 */
#include "core/data_manager.h"
#include "core/save_format.h"
#include "platform/store/preference_store.h"
#include "stress/rounds.h"
#include "support/full_record.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace qw {
namespace {

using Kill = GameTest;

TEST_F(Kill, ASaveInProgressIsWholeOrNotThereAtAll)
{
    const PlayerRecord firstRun = DataManager::Instance().FirstRun();
    // Any two of these differ in every saved record, so a mixture is none of them.
    const std::array saves{FullRecord(firstRun, 1), FullRecord(firstRun, 2), FullRecord(firstRun, 3)};
    const TempFolder folder;
    // Shared memory, because after fork() the child's increments of an ordinary variable would
    // stay in the child.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const std::atomic_ref committed(*static_cast<int*>(shared));
    RandomStream random(3);

    for (int round = 0; round < Rounds(10, 200); ++round) {
        const int before = committed;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (PreferenceStore store(folder.path);; ++committed) {
                WriteKeyedForm(saves[(committed + 1) % saves.size()], store);
                if (!store.Commit())
                    _exit(EXIT_FAILURE);
            }
        }
        // Waits for one commit in this round, so the store is never read before it holds a save.
        while (committed == before) {
            ASSERT_EQ(waitpid(saver, nullptr, WNOHANG), 0) << "the saving process gave up";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30'000)));
        kill(saver, SIGKILL);
        // Reaps the child, so that it is surely gone before the store is read.
        waitpid(saver, nullptr, 0);

        std::vector<std::string> problems;
        const PlayerRecord found = ReadKeyedForm(PreferenceStore(folder.path), firstRun, problems);
        ASSERT_THAT(problems, testing::IsEmpty());
        // The kill can fall between Commit() and the increment, so the next save is right too.
        // With committed at 7, saves[1] and saves[2] pass, while saves[0], from commit 6, is stale
        // and fails.
        ASSERT_TRUE(found == saves[committed % saves.size()] || found == saves[(committed + 1) % saves.size()])
            << "round " << round;
    }
    munmap(shared, sizeof(int));
}

} // namespace
} // namespace qw
