#include "platform/base/log.h"
#include "platform/base/random_stream.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "source_folder.h"
#include "stress/rounds.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// The whole game, played at random on a save and killed at a random moment, again and again. After each kill the
// game starts on what the kill left, and that must be sound and hold every payment together with what it bought.
//
// How the check knows: each life ends with one payment, taken from a state that the game has just saved, and prints
// the values that payments move (the wallet, the goods, the bought counts and the edition's counters) before the
// payment and after each of its steps. Before it is killed, the same life is played to its end on a copy of the save:
// a run is the same for the same save, seed and script, so that copy prints every state the killed life could have
// reached. If the kill came after the saved state, the next start must show one of these states exactly. A payment
// split by the kill shows a mixture that is none of them. It sees only the payments that the lives make on purpose;
// what the random play buys is checked for soundness alone.
namespace qw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kLedger[] = {
    "DataManager.currentRuby",
    "DataManager.currentGold",
    "DataManager.currentCrystal",
    "DataManager.currentNormalTicket",
    "DataManager.currentSkeletonKey",
    "DataManager.currentGoldTicket",
    "DataManager.currentHaveScrollCount",
    "DataManager.currentRandomBag",
    "DataManager.slimeArrowExpItem",
    "DataManager.arrowEvolutionFuser",
    "DataManager.currentHavePerkBookCount",
    "DataManager.currentHaveSkillMaterialCount",
    "DataManager.arrowBox",
    "DataManager.runeBox",
    "DataManager.currentHaveArrowCount",
    "DataManager.currentHaveRuneCount",
    "DataManager.bundlePurchasedCount",
    "DataManager.rubyshopPurchasedCount",
    "DataManager.consumablePurchasedCount",
    "DataManager.blackmarketPurchasedCount",
    "pref:KexoCouponCount",
    "pref:KexoAllCouponCount",
    "pref:KexoUniversalCoin",
    "pref:KexoFreeAdFragmentCount",
    "pref:KexoPlayerGachaCount",
};
constexpr size_t kLedgerLines = std::size(kLedger);

/// Opens the market, shows a slot's goods and buys them.
std::string Buy(const std::string& slot)
{
    return fmt::format("tap MarketButton\n{}wait 0.5\ntap GoodsPanel/Buy\nledger\n", slot);
}

/// The ways a life pays, each a script in which `ledger` prints the values above.
std::string Payment(RandomStream& random)
{
    const auto pick = [&](int count) { return random.Range(0, count); };
    const int looks = pick(300);
    switch (pick(7)) {
    case 0:
        return "tap MarketButton\ntap MarketTab4\ntap ExchangeButton\nwait 0.5\ntap ExchangePopup/Exchange\nledger\n";
    // The first two supplies cost a coin, the others mostly rubies.
    case 1: return Buy(fmt::format("tap MarketTab3\ntap Supply{}\n", pick(16)));
    case 2: return Buy(fmt::format("tap MarketTab4\ntap Ware{}\n", pick(6)));
    case 3: return Buy(fmt::format("tap Rubies{}\n", pick(9)));
    case 4: return "tap GoldRewardButton\nwait 0.5\ntap CollectGoldButton\nledger\n";
    case 5:
        return fmt::format("tap LuckyDrawButton\nwait 0.5\ntap DrawOneButton\nwait {}\ntap One/Claim\nledger\n{}",
                           looks, pick(2) ? "tap One/Double\nwait 1\nledger\n" : "");
    default:
        return fmt::format("tap LuckyDrawButton\nwait 0.5\ntap DrawTenButton\nwait 1\ntap Ten/Claim\nwait {}\n"
                           "tap Ten/Claim\nledger\n{}",
                           looks + 1, pick(2) ? "tap Ten/Double\nwait 1\nledger\n" : "");
    }
}

/// One life: it shows what the last one left, plays at random, and pays from a freshly saved state.
std::string Life(RandomStream& random)
{
    std::string script = fmt::format(R"(lobby
ledger
monkey {}
restart
lobby
set DataManager.currentRuby 3000
set DataManager.goldRewardTime 0
set pref:KexoCouponCount 3000
set pref:KexoUniversalCoin 3
set pref:KexoOneGachaNextTime ""
call SaveManager.SaveData
wait 0.1
ledger
{}wait {}
ledger
)",
                                     random.Range(0, 80), Payment(random), random.Range(1, 1100));
    std::string ledger;
    for (std::string_view value : kLedger)
        ledger += fmt::format("print {}\n", value);
    for (size_t at; (at = script.find("ledger\n")) != std::string::npos;)
        script.replace(at, 7, ledger);
    return script;
}

struct Played {
    std::vector<std::string> lines;
    std::string errors;
    bool killed = false;
    int exitCode = 0;
    Clock::duration length{};
    /// When the state before the payment had been printed, if it was.
    std::optional<Clock::duration> saved;

    size_t Ledgers() const { return lines.size() / kLedgerLines; }
    std::vector<std::string> Ledger(size_t index) const
    {
        const auto start = lines.begin() + static_cast<ptrdiff_t>(index * kLedgerLines);
        return {start, start + static_cast<ptrdiff_t>(kLedgerLines)};
    }
};

/// When to kill: so long after the start, or after the saved state before the payment.
struct KillPlan {
    bool afterSaved = false;
    Clock::duration delay{};
};

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Plays a script on a save in a process of its own, and kills it as planned unless it is over by then.
Played Play(const std::filesystem::path& save, const std::string& script, uint64_t seed,
            std::optional<KillPlan> plan = std::nullopt)
{
    const std::filesystem::path out = save.parent_path() / (save.filename().string() + ".out");
    const std::filesystem::path errors = save.parent_path() / (save.filename().string() + ".err");
    std::filesystem::remove(out);
    const Clock::time_point start = Clock::now();
    const pid_t game = fork();
    if (game == 0) {
        const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(errorFile, STDERR_FILENO);
        try {
            std::ofstream printed(out);
            printed << std::unitbuf;
            std::istringstream lines(script);
            Session session({.machine = {.saveFolder = save}, .seed = seed});
            RunScript(session, lines, "life", printed);
            session.Quit();
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            Log::Report(error.what());
            _exit(EXIT_FAILURE);
        }
    }
    Played run;
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        const Clock::duration now = Clock::now() - start;
        if (!run.saved && std::ranges::count(ReadAll(out), '\n') >= static_cast<ptrdiff_t>(2 * kLedgerLines))
            run.saved = now;
        if (plan && (plan->afterSaved ? run.saved && now >= *run.saved + plan->delay : now >= plan->delay)) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    run.length = Clock::now() - start;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream printed(ReadAll(out));
    for (std::string line; std::getline(printed, line);)
        run.lines.push_back(line);
    run.errors = ReadAll(errors);
    return run;
}

bool HasDamagedCopy(const std::filesystem::path& save)
{
    for (const auto& entry : std::filesystem::directory_iterator(save))
        if (entry.path().filename().string().find("damaged") != std::string::npos)
            return true;
    return false;
}

std::string Describe(const std::vector<std::string>& ledger)
{
    std::string text;
    for (size_t i = 0; i < ledger.size(); ++i)
        text += fmt::format("\n  {} = {}", kLedger[i], ledger[i]);
    return text;
}

TEST(GameKill, KilledAtRandomItKeepsEveryPaymentWithWhatItBought)
{
    const TempFolder folder;
    const std::filesystem::path save = folder.path / "save", copy = folder.path / "copy";
    std::filesystem::create_directory(save);
    const Played middle = Play(save, ReadAll(std::filesystem::path(kSourceFolder) / "tests/stress/middle.play"), 1);
    ASSERT_EQ(middle.exitCode, 0) << middle.errors;

    // tools/stress plays several such chains side by side, each from a seed of its own.
    const char* chain = std::getenv("QUIVERWALL_KILL_CHAIN");
    RandomStream random(17 + (chain ? std::strtoull(chain, nullptr, 10) : 0));
    // What the last killed life could have left: every state it printed from the saved one on, if it got that far.
    std::vector<std::vector<std::string>> mayBeLeft;
    int kills = 0, checked = 0, life = 0;
    for (; kills < Rounds(6, 100); ++life) {
        const std::string script = Life(random);
        const uint64_t seed = random.Range(0, 1 << 30);
        std::filesystem::remove_all(copy);
        std::filesystem::copy(save, copy);
        const Played whole = Play(copy, script, seed);
        ASSERT_EQ(whole.exitCode, 0) << "life " << life << ":\n" << script << whole.errors;
        ASSERT_EQ(whole.errors.find("damaged"), std::string::npos) << "life " << life << ": " << whole.errors;
        ASSERT_FALSE(HasDamagedCopy(copy)) << "life " << life;
        ASSERT_GE(whole.Ledgers(), 4u);

        if (!mayBeLeft.empty()) {
            ++checked;
            EXPECT_NE(std::ranges::find(mayBeLeft, whole.Ledger(0)), mayBeLeft.end())
                << "life " << life
                << " started with a state that no moment of the last one had:" << Describe(whole.Ledger(0))
                << "\nwhereas the last one started its payment with" << Describe(mayBeLeft.front());
        }

        // Most kills fall after the saved state, where a split payment would show; the rest anywhere.
        const auto within = [&](Clock::duration span) {
            return std::chrono::duration_cast<Clock::duration>(span * random.Range(0.0f, 1.0f));
        };
        const KillPlan plan = random.Range(0, 4) > 0 && whole.saved
                                  ? KillPlan{true, within(whole.length - *whole.saved)}
                                  : KillPlan{false, within(whole.length)};
        const Played cut = Play(save, script, seed, plan);
        ASSERT_TRUE(cut.killed || cut.exitCode == 0) << "life " << life << ":\n" << cut.errors;
        ASSERT_TRUE(cut.lines.size() <= whole.lines.size() &&
                    std::equal(cut.lines.begin(), cut.lines.end(), whole.lines.begin()))
            << "life " << life << " did not play as its copy did";
        kills += cut.killed;
        mayBeLeft.clear();
        if (cut.Ledgers() >= 2)
            for (size_t ledger = 1; ledger < whole.Ledgers(); ++ledger)
                mayBeLeft.push_back(whole.Ledger(ledger));
    }
    std::cout << fmt::format("{} lives, {} of them killed; {} starts checked against the payment before them\n", life,
                             kills, checked)
              << std::flush;
}

} // namespace
} // namespace qw
