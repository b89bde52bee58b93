#include "platform/services/services.h"

#include "platform/services/game_services.h"
#include "platform/services/local_channel_service.h"
#include "platform/store/preference_store.h"

namespace qw {
namespace {

constexpr std::string_view kGiftCodes = "config/gift_codes.xml";

void ProvideLocalServices(World& world, const std::filesystem::path& saveFolder)
{
    world.Provide<PreferenceStore>(saveFolder.empty() ? std::make_unique<PreferenceStore>()
                                                      : std::make_unique<PreferenceStore>(saveFolder));
    world.Provide<GameServices>(std::make_unique<LocalGameServices>());
    world.Provide<ChannelService>(std::make_unique<LocalChannelService>(Markup::Read(kGiftCodes)));
}

} // namespace

void ProvideSystemServices(World& world, const std::filesystem::path& saveFolder)
{
    ProvideLocalServices(world, saveFolder);
    world.Provide<TimeSource>(std::make_unique<SystemTimeSource>());
    world.Provide<Device>(std::make_unique<SystemDevice>());
}

VirtualServices ProvideVirtualServices(World& world, const VirtualSetup& setup)
{
    ProvideLocalServices(world, setup.saveFolder);
    return {world.Provide<TimeSource>(std::make_unique<VirtualTimeSource>(setup.now)),
            world.Provide<Device>(std::make_unique<VirtualDevice>(setup.language))};
}

} // namespace qw
