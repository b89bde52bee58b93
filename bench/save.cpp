#include "core/data_manager.h"
#include "core/save_manager.h"
#include "main_scene.h"
#include "platform/store/preference_store.h"
#include "support/full_record.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

// The worst save there is, commit included: full collections, and every arrow and runestone changed since the last.
void SaveFullRecord(benchmark::State& state)
{
    const MainSceneWorld game;
    DataManager& data = DataManager::Instance();
    const PlayerRecord records[] = {FullRecord(data.FirstRun(), 0), FullRecord(data.FirstRun(), 1)};
    size_t turn = 0;
    for (auto _ : state) {
        data.Record() = records[turn++ % 2];
        SaveManager::Instance().SaveData();
        if (!PreferenceStore::Current().Commit())
            state.SkipWithError("the commit failed");
    }
}
BENCHMARK(SaveFullRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qw
