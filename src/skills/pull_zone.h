#pragma once

#include "skills/enemy_zone.h"

namespace qw {

class ParticleSystem;
class SpriteRenderer;

/// The enemies in the grip of a hole. Their bodies are dynamic for as long as they are in it, so that the hole's point
/// effector moves them. Bosses are too heavy for it.
class PullZone : private EnemyZone {
public:
    using EnemyZone::ForEach;

    void Catch(EnemyController& enemy);
    void Release(EnemyController& enemy);
    void ReleaseAll();
    /// One tick of damage for all of them.
    void Crush(float damage) const;
};

/// Fades a hole in, from 0 to 1.
void TintHole(SpriteRenderer& swirl, const std::vector<Handle<ParticleSystem>>& particles, float strength);

} // namespace qw
