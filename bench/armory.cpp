#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "playtest/session.h"
#include "support/full_record.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

// The whole frame in which a screen opens on full collections, the last visit's cards being thrown away in it.
void OpenScreen(benchmark::State& state, void (MainManager::*open)())
{
    Session session{{}};
    session.SkipTutorial();
    session.EnterLobby();
    DataManager& data = DataManager::Instance();
    const PlayerRecord full = FullRecord(data.FirstRun());
    data.currentArrowInfo = full.currentArrowInfo;
    data.currentArrowEquippedPosition = full.currentArrowEquippedPosition;
    data.currentRuneInfo = full.currentRuneInfo;
    data.slimeArrowExpItem = full.slimeArrowExpItem;
    data.arrowEvolutionFuser = full.arrowEvolutionFuser;
    MainManager& lobby = FindComponent<MainManager>();
    for (auto _ : state) {
        (lobby.*open)();
        session.RunFrame();
    }
    state.counters["cards"] = static_cast<double>(lobby.currentInventoryArrowSlot.size());
}
BENCHMARK_CAPTURE(OpenScreen, Armory, &MainManager::ClickTeamEquipButton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Blacksmith, &MainManager::ClickBlackSmithButton)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
