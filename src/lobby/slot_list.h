#pragma once

namespace qw {

/// The lists in which `MainManager` keeps the reward slots that it makes, so that they can be destroyed together.
namespace SlotList {
enum : int {
    /// Rewards of a battle, a map stage, the wheel or the throne.
    General,
    /// The depot's grid. Its item slots open the item instead of describing it.
    Depot,
    /// The shared popup that lists what a box or a purchase gave.
    OpenResult,
    /// In no list: the slot lasts as long as its parent.
    Untracked
};
}

} // namespace qw
