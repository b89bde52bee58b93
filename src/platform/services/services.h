#pragma once

#include "platform/services/device.h"
#include "platform/services/time_source.h"

#include <filesystem>

// The two ways of giving a world its store, clock, device, game services and channel. Both throw if the save folder
// cannot be used.

namespace qw {

/// The real machine.
void ProvideSystemServices(World& world, const std::filesystem::path& saveFolder);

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

/// A machine on which the same run gives the same result.
VirtualServices ProvideVirtualServices(World& world, const VirtualSetup& setup = {});

} // namespace qw
