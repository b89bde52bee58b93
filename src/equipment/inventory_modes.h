#pragma once

namespace qw {

/// The screen that the arrow inventory is built for, which decides what a tap on a card does.
namespace InventoryMode {
enum : int { Blacksmith, TeamEquip };
}

/// The half of a screen that the inventory takes.
enum class InventorySide { Left, Right };

/// What the inventory's order button steps through.
namespace ArrowOrder {
enum : int { Tier, Element, Equipped, Count };
}

} // namespace qw
