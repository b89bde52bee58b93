#pragma once

// The player's side as enemies and their projectiles meet it: the castle wall, and the objects tagged "Summon".

namespace qw {

class Collider;
class GameManager;

bool IsPlayerSide(const Collider& collider);
/// A barricade or the like, which enemies treat as they do the castle wall.
bool IsWallObject(const Collider& collider);
/// `height` is where the wall shows the hit. Anything that is not the player's is left alone.
void HurtPlayerSide(GameManager& battle, const Collider& target, float damage, float height);

} // namespace qw
