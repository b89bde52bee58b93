#pragma once

#include "app/game.h"
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/time_manager.h"
#include "platform/content/scene_loader.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace qw {

/// The main scene on a save folder of its own, in a game that can be quit, killed and started again. It first starts
/// at noon, so that the play clock reads 43200.
class RecordTest : public testing::Test {
protected:
    RecordTest() { Start(); }

    static DataManager& Data() { return DataManager::Instance(); }
    static SaveManager& Saves() { return SaveManager::Instance(); }
    static TimeManager& Calendar() { return TimeManager::Instance(); }
    static PreferenceStore& Store() { return PreferenceStore::Current(); }

    void RunSeconds(double seconds)
    {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            world->RunFrame();
    }

    void StayAway(double seconds)
    {
        world->SetPaused(true);
        time->Advance(seconds);
        world->SetPaused(false);
    }

    /// Ends the run without a word to anybody, and starts the next one `seconds` later.
    void KillAndRestart(double seconds = 0)
    {
        time->Advance(seconds);
        now = time->LocalNow();
        world.reset();
        Start();
    }

    void Start()
    {
        world.emplace();
        time = &ProvideVirtualServices(*world, {folder.path, now}).time;
        SetUpGame(*world);
        SceneLoader::Current().Load(kMainScene);
    }

    TempFolder folder;
    LocalTime now = VirtualTimeSource::kDefaultStart;
    std::optional<World> world;
    VirtualTimeSource* time = nullptr;
};

} // namespace qw
