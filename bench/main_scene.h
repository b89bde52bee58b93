#pragma once

#include "app/game.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/services/services.h"
#include "support/temp_folder.h"

namespace qw {

/// The game on a fresh save with its main scene loaded, for the benchmarks that time one manager's work.
struct MainSceneWorld {
    MainSceneWorld()
    {
        ProvideVirtualServices(world, {folder.path});
        SetUpGame(world);
        SceneLoader::Current().Load(kMainScene);
    }

    TempFolder folder;
    World world;
};

} // namespace qw
