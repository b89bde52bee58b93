#pragma once

#include "platform/content/record.h"
#include "platform/render/sprite.h"
#include "platform/text/translator.h"

#include <span>
#include <vector>

/// A plain enumeration, so that its values serve as ids just as they are, together with their names for content.
#define QW_NAMED_IDS(...)                                                                                              \
    enum : int { __VA_ARGS__, Count };                                                                                 \
    inline constexpr std::string_view kNames = #__VA_ARGS__

namespace qw {

/// The item ids. A run such as `Slime0` to `Slime5` is in the order of its counters in the player record.
namespace Item {
// clang-format off
QW_NAMED_IDS(
    Gold, Crystal, Energy, ThroneExp, Ruby, Diamond, ArrowBundle, BlackCore,    // 0
    ToothPotion, ShellPotion, GoldenFrogPotion, BrainPotion,                    // 8
    ExpChip, Battery, PlatinumBattery, Ticket, GoldTicket,                      // 12
    SlimeKey, DungeonKey, SkeletonKey, GoldOre, CrystalOre, RandomBag,          // 17
    Slime0, Slime1, Slime2, Slime3, Slime4, Slime5,                             // 23
    BasicBook, UniqueBook, UltimateBook, Scroll,                                // 29
    CreatureMaterial, MachineMaterial, MagicMaterial, VoidMaterial,             // 33
    Fuser0, Fuser1, Fuser2, Fuser3, Fuser4,                                     // 37
    BasicRune, UniqueRune, UltimateRune,                                        // 42
    ArrowCrate0, ArrowCrate1, ArrowCrate2, ArrowCrate3,                         // 45
    RuneCrate0, RuneCrate1, RuneCrate2);                                        // 49
// clang-format on
} // namespace Item

/// A list of item ids, which content writes by their names: "Gold Ruby Slime0".
struct ItemIds : std::vector<int> {};

QW_TEXT_FORM(ItemIds, true);

/// How one item of the catalogue looks and what it is called.
struct ItemInfo {
    QW_RECORD(ItemInfo)

    std::string desc;
    int itemID = 0;
    Sprite sprite;
    TextKey titleID;
    TextKey descID;
    bool depotStored = false;
};

/// For the `Validate` of whoever holds the catalogue: every item, in id order, with its picture and texts.
void ValidateItemCatalogue(std::span<const ItemInfo> items);

} // namespace qw
