#pragma once

#include <cstdint>

/// The current world's time.
namespace qw::Time {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kPhysicsStep = 0.02f;

/// Seconds since the world began: game time, which follows the scale, and real time.
double Now();
double RealNow();

/// The length of this frame.
float Delta();
float RealDelta();

uint64_t FrameNumber();

/// 0 stops game-time waits, clips, tweens and physics; 2 runs them twice as fast.
float Scale();
void SetScale(float scale);

} // namespace qw::Time
