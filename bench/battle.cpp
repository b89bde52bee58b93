#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "playtest/session.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

constexpr int kMostFrames = 60 * 60;

// The first stage with nothing drawn, aimed by the archer himself. "realTime" is how many times faster it runs.
void FirstBattle(benchmark::State& state)
{
    Session session{{}};
    session.SkipTutorial();
    session.EnterLobby();
    DataManager::Instance().autoShoot = true;
    session.Tap(RequireObject("StartButton"));
    while (!GameManager::battleState)
        session.RunFrame();

    int frames = 0;
    for (auto _ : state)
        for (; GameManager::battleState && frames < kMostFrames; ++frames)
            session.RunFrame();
    state.counters["realTime"] = benchmark::Counter(frames * Time::kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(FirstBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
