#pragma once

namespace qw {

class Session;

/// Plays the battle under way to its end, won or lost, with a finger on whichever enemy is nearest to the wall. It uses
/// no skills. Throws if no battle is running, or if it never ends.
void Fight(Session& session);

} // namespace qw
