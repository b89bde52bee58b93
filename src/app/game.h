#pragma once

namespace qw {

class World;

inline constexpr int kTitleScene = 0;
inline constexpr int kMainScene = 1;

/// Teaches `world` the game's components and scenes. The caller provides the outside services and loads a scene.
void SetUpGame(World& world);

} // namespace qw
