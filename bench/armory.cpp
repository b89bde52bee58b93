#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "playtest/session.h"
#include "support/full_record.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

// The whole frame in which the armory opens on full collections, the last visit's cards being thrown away in it.
void OpenArmory(benchmark::State& state)
{
    Session session{{}};
    session.SkipTutorial();
    session.EnterLobby();
    DataManager& data = DataManager::Instance();
    const PlayerRecord full = FullRecord(data.FirstRun());
    data.currentArrowInfo = full.currentArrowInfo;
    data.currentArrowEquippedPosition = full.currentArrowEquippedPosition;
    data.currentRuneInfo = full.currentRuneInfo;
    MainManager& lobby = FindComponent<MainManager>();
    for (auto _ : state) {
        lobby.ClickTeamEquipButton();
        session.RunFrame();
    }
    state.counters["cards"] = static_cast<double>(lobby.currentInventoryArrowSlot.size());
}
BENCHMARK(OpenArmory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
