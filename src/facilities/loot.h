#pragma once

#include <vector>

/// The odds of the depot's items and of the prize wheel. A `roll` lies between 0 and 100, both included.
namespace qw::Loot {

/// Some of one item.
struct Goods {
    int itemID;
    int amount;
};

float Roll();

int ArrowCrateTier(int crateIndex, float roll);
int RuneCrateTier(int crateIndex, float roll);
int WheelPosition(float roll);

/// The id of the arrow in one crate.
int DrawArrow(int crateIndex);
/// What `count` batteries, gold tickets or ores hold, or one random bag. Nothing for any other item.
std::vector<Goods> DrawSupplies(int itemID, int count);

} // namespace qw::Loot
