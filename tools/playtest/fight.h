#pragma once

namespace qw {

class Session;

struct BattleReport {
    bool won = false;
    /// The share of the wall's hit points.
    float wallLeft = 0;
    /// How far the foremost enemy had come on average: 0 is the edge of the screen, and 1 the wall.
    float front = 0;
    /// Of game time.
    float seconds = 0;
};

/// Plays the battle under way to its end, won or lost, with a finger on whichever enemy is nearest to the wall, and
/// casts skills at crowds, bosses and whatever comes close. Throws if no battle is running, or if it never ends.
BattleReport Fight(Session& session);

} // namespace qw
