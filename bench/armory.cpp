#include "core/data_manager.h"
#include "equipment/cards/rune_slot.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "playtest/session.h"
#include "support/full_record.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

void FillCollections(DataManager& data)
{
    const PlayerRecord full = FullRecord(data.FirstRun());
    data.currentArrowInfo = full.currentArrowInfo;
    data.currentArrowEquippedPosition = full.currentArrowEquippedPosition;
    data.currentRuneInfo = full.currentRuneInfo;
    data.currentHaveRuneCount = full.currentHaveRuneCount;
    data.slimeArrowExpItem = full.slimeArrowExpItem;
    data.arrowEvolutionFuser = full.arrowEvolutionFuser;
}

// The whole frame in which a screen opens on full collections, the last visit's cards being thrown away in it.
void OpenScreen(benchmark::State& state, void (MainManager::*open)())
{
    Session session{{}};
    session.SkipTutorial();
    session.EnterLobby();
    FillCollections(DataManager::Instance());
    MainManager& lobby = FindComponent<MainManager>();
    for (auto _ : state) {
        (lobby.*open)();
        session.RunFrame();
    }
    state.counters["cards"] = static_cast<double>(lobby.currentInventoryArrowSlot.size());
}
BENCHMARK_CAPTURE(OpenScreen, Armory, &MainManager::ClickTeamEquipButton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Blacksmith, &MainManager::ClickBlackSmithButton)->Unit(benchmark::kMillisecond);

// The frame in which a socket's tap builds the runestone storage anew, with every runestone out of its arrow.
void OpenRuneStorage(benchmark::State& state)
{
    Session session{{}};
    session.SkipTutorial();
    session.EnterLobby();
    DataManager& data = DataManager::Instance();
    FillCollections(data);
    for (CurrentRuneInfo& rune : data.currentRuneInfo)
        rune.connectedArrowDataIndex = kNone;
    for (CurrentArrowInfo& arrow : data.currentArrowInfo)
        arrow.currentEquippedRuneIndexFromDataManager.fill(kNone);
    MainManager& lobby = FindComponent<MainManager>();
    lobby.ClickTeamEquipButton();
    // Past the slide that the armory's opening starts, which would hide the storage again.
    for (int frame = 0; frame < 60; ++frame)
        session.RunFrame();
    lobby.teamEquipManager->runestoneStoragePanel->SetActive(true);
    session.RunFrame();
    for (auto _ : state) {
        lobby.teamEquipManager->SetRunestoneStorage();
        session.RunFrame();
    }
    state.counters["cards"] = static_cast<double>(lobby.EveryRuneSlot().size());
    state.counters["shown"] = lobby.EveryRuneSlot().back()->IsActive();
}
BENCHMARK(OpenRuneStorage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
