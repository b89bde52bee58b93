#pragma once

#include "platform/services/device.h"
#include "platform/services/time_source.h"

#include <filesystem>
#include <memory>

// The two ways of giving a world its store, clock, device, game services and channel.

namespace qw {

class PreferenceStore;

/// The real machine, with the store of a save folder, which is opened first: whatever keeps the game from starting
/// is found before its window opens.
void ProvideSystemServices(World& world, std::unique_ptr<PreferenceStore> store);

struct VirtualSetup {
    /// With none, the store lives in memory.
    std::filesystem::path saveFolder;
    LocalTime now = VirtualTimeSource::kDefaultStart;
    SystemLanguage language = SystemLanguage::English;
};

/// What a script or a test steers and watches. The world owns both.
struct VirtualServices {
    VirtualTimeSource& time;
    VirtualDevice& device;
};

/// A machine on which the same run gives the same result. Throws if the save folder cannot be used.
VirtualServices ProvideVirtualServices(World& world, const VirtualSetup& setup = {});

} // namespace qw
