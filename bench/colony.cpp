#include "core/data_manager.h"
#include "facilities/depot_manager.h"
#include "main_scene.h"
#include "platform/scene/scene_object.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace qw {
namespace {

// The longest absence that the colonies make up for, in one frame, with every stage of both maps a colony.
void CatchUpTwoDays(benchmark::State& state)
{
    const MainSceneWorld game;
    DataManager& data = DataManager::Instance();
    std::ranges::fill(data.portalWorldStageCleared, true);
    std::ranges::fill(data.portalHellTowerStageCleared, true);
    DepotManager& depot = FindComponent<DepotManager>();
    state.counters["periods"] = 2 * 86400 / depot.CalculateDropshipComeTime();
    for (auto _ : state) {
        std::ranges::fill(data.colonyDepotSumOfResource, 0.0f);
        depot.AddResourceToColonyWhenFirstConnect(0, 2 * 86400);
    }
}
BENCHMARK(CatchUpTwoDays)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qw
