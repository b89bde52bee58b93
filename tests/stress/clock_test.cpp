/*
 * Shifts time under a running game: back 30 days, on ten years, or across the point where the play
 * clock wraps, in the lobby and in battle. Each case sets the play clock, jumps, waits five
 * seconds, then checks the record and the clock's value. A battle must still reach its result, and
 * the record must be sound again after a restart.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/record_repair.h"
#include "support/game_test.h"

namespace qw {
namespace {

constexpr double kDay = 86400;
constexpr float kWrap = 100 * kDay;

struct ClockJump {
    const char* name;
    float playClock; ///< Before the jump.
    double seconds;
    bool inBattle;
};

void PrintTo(const ClockJump& jump, std::ostream* out)
{
    *out << jump.name;
}

class ClockJumps : public GameTest, public testing::WithParamInterface<ClockJump> {};

TEST_P(ClockJumps, LeaveASoundRecordAndAGameThatGoesOn)
{
    const ClockJump& jump = GetParam();
    DataManager& data = DataManager::Instance();
    Play(jump.inBattle ? "tap StartButton\nwait 5" : "wait 5");
    // Set after the first wait, so that those five seconds stay out of the expected value.
    data.sumOfPlayTime = data.spinhouseTime = jump.playClock;

    session.Away(jump.seconds);
    session.Wait(5);

    EXPECT_TRUE(IsSound(data));
    // A jump back counts as no time, so 50,000 less 30 days should read 50,005. Away over the
    // wrap, 8,639,500 + 86,400 + 5 leaves 85,905.
    const double expected = std::fmod(jump.playClock + std::max(jump.seconds, 0.0) + 5, kWrap);
    EXPECT_NEAR(data.sumOfPlayTime, expected, 64) << "ten years of seconds are rounded to 32 in a float";
    EXPECT_EQ(GameManager::battleState, jump.inBattle);
    if (jump.inBattle)
        Play("until shown:ResultBackButton == true");
    Play("restart\nlobby");
    EXPECT_TRUE(IsSound(DataManager::Instance()));
}

INSTANTIATE_TEST_SUITE_P(Stress, ClockJumps,
                         testing::Values(ClockJump{"BackInLobby", 50'000, -30 * kDay, false},
                                         ClockJump{"BackInBattle", 50'000, -30 * kDay, true},
                                         ClockJump{"TenYearsInLobby", 50'000, 3652 * kDay, false},
                                         ClockJump{"TenYearsInBattle", 50'000, 3652 * kDay, true},
                                         ClockJump{"TickOverWrapInLobby", kWrap - 2, 0, false},
                                         ClockJump{"TickOverWrapInBattle", kWrap - 2, 0, true},
                                         ClockJump{"AwayOverWrapInLobby", kWrap - 500, kDay, false},
                                         ClockJump{"AwayOverWrapInBattle", kWrap - 500, kDay, true}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qw
