#pragma once

namespace qw {

class Hands;

/// Takes what is free: the throne's reward, quests, gifts, spins for tickets, crates and the colonies' produce.
void CollectRewards(Hands& hands);
/// Opens a battery, and tells whether there was one.
bool Recharge(Hands& hands);

} // namespace qw
