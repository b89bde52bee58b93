/*
 * Plays a complete game on a clock that the test moves by hand and checks that an hour asleep
 * enters the play time exactly once. The same hour is tried without any notice to the game and
 * between a pause and its end.
 */
#include "app/game.h"
#include "core/data_manager.h"
#include "platform/content/scene_loader.h"
#include "platform/services/device.h"
#include "platform/services/game_services.h"
#include "platform/services/local_channel_service.h"
#include "platform/services/sleep_aware_time_source.h"
#include "platform/store/preference_store.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(SleepTest, TimeAsleepCountsOnceWithOrWithoutANotice)
{
    World world;
    auto ownedClock = std::make_unique<VirtualTimeSource>();
    // The world takes ownership of the clock through the wrapper, so this reference is what still
    // lets the test move it.
    VirtualTimeSource& clock = *ownedClock;
    world.Provide<TimeSource>(std::make_unique<SleepAwareTimeSource>(std::move(ownedClock)));
    world.Use<PreferenceStore>();
    world.Provide<Device>(std::make_unique<VirtualDevice>(SystemLanguage::English));
    world.Provide<GameServices>(std::make_unique<LocalGameServices>());
    world.Provide<ChannelService>(std::make_unique<LocalChannelService>(Markup::Read("config/gift_codes.xml")));
    SetUpGame(world);
    SceneLoader::Current().Load(kMainScene);
    const auto play = [&](int seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            clock.Advance(Time::kFrame);
            world.RunFrame();
        }
    };
    const float& playClock = DataManager::Instance().sumOfPlayTime;
    const float start = playClock;

    play(3);
    // The clock jumps between two frames, as when the device sleeps unannounced: 3 + 3600 + 1
    // gives 3604.
    clock.Advance(3600);
    play(1);
    EXPECT_NEAR(playClock - start, 3604, 0.5);

    // The same hour within a pause adds 3601 more, 7205 in all. Crediting it both at the resume
    // and at the next frame would give 10805.
    world.SetPaused(true);
    clock.Advance(3600);
    world.SetPaused(false);
    play(1);
    EXPECT_NEAR(playClock - start, 7205, 0.5);
}

} // namespace
} // namespace qw
