#include "platform/services/services.h"

#include "platform/services/game_services.h"
#include "platform/services/local_channel_service.h"
#include "platform/services/sleep_aware_time_source.h"
#include "platform/store/preference_store.h"
#include "platform/text/text_layout.h"

namespace qw {
namespace {

constexpr std::string_view kGiftCodes = "config/gift_codes.xml";

/// Only the languages that are typeset in a way of their own are told apart.
std::string_view TypesettingTag(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Thai: return "th";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return "zh-CN";
    case SystemLanguage::ChineseTraditional: return "zh-TW";
    // Unknown and the remaining languages share this tag.
    default: return "en";
    }
}

void ProvideLocalServices(World& world, std::unique_ptr<PreferenceStore> store, SystemLanguage language)
{
    SetTextLanguage(TypesettingTag(language));
    // Provided ahead of the others here, so the world, which destroys in reverse order, lets the
    // store outlive them.
    world.Provide<PreferenceStore>(std::move(store));
    world.Provide<GameServices>(std::make_unique<LocalGameServices>());
    world.Provide<ChannelService>(std::make_unique<LocalChannelService>(Markup::Read(kGiftCodes)));
}

} // namespace

void ProvideSystemServices(World& world, std::unique_ptr<PreferenceStore> store)
{
    ProvideLocalServices(world, std::move(store), LanguageOfEnvironment());
    // The wrapper is also a System, so Provide enters it among the systems as well, and it reads
    // the real clock in each input phase.
    world.Provide<TimeSource>(std::make_unique<SleepAwareTimeSource>(std::make_unique<SystemTimeSource>()));
    world.Provide<Device>(std::make_unique<SystemDevice>());
}

VirtualServices ProvideVirtualServices(World& world, const VirtualSetup& setup)
{
    ProvideLocalServices(world,
                         setup.saveFolder.empty() ? std::make_unique<PreferenceStore>()
                                                  : std::make_unique<PreferenceStore>(setup.saveFolder),
                         setup.language);
    // Provide returns the concrete type, so the caller can steer the virtual clock and device. The
    // references hold only as long as the world lives.
    return {world.Provide<TimeSource>(std::make_unique<VirtualTimeSource>(setup.now)),
            world.Provide<Device>(std::make_unique<VirtualDevice>(setup.language))};
}

} // namespace qw
