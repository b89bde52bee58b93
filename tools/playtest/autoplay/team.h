#pragma once

#include <vector>

namespace qw {

class Hands;

/// The data indexes of the arrows that archers carry.
std::vector<int> TeamArrows();
/// An owned arrow's part in the team's damage, from 0 to 1.
float ShareOfTeam(int dataIndex);
/// What the archers deal in a second in the battle under way, before perks, critical hits and skills.
float TeamDamageRate();

/// Gives every archer an arrow, and replaces those that a spare one outclasses.
void EquipArrows(Hands& hands);
/// Sets the best runestones in the team's sockets.
void SetRunestones(Hands& hands);

} // namespace qw
