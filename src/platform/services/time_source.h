#pragma once

#include "platform/scene/world.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace qw {

/// Steps of 100 ns: fine enough for any clock, and 64 bits of them span every calendar date.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

/// The date and time of the world outside the game.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    static TimeSource& Current() { return World::Current().Service<TimeSource>(); }

    virtual UtcTime UtcNow() const = 0;
    /// What the player's wall clock shows at that instant.
    virtual LocalTime ToLocal(UtcTime instant) const = 0;

    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
};

/// The device's clock and time zone. It follows the device clock when that is changed.
class SystemTimeSource final : public TimeSource {
public:
    UtcTime UtcNow() const override;
    LocalTime ToLocal(UtcTime instant) const override;
};

/// A clock that moves with the frames of its world and when told to, in a time zone with a fixed offset.
class VirtualTimeSource final : public TimeSource, public System {
public:
    static constexpr LocalTime kDefaultStart =
        std::chrono::local_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{12};

    explicit VirtualTimeSource(LocalTime start = kDefaultStart, std::chrono::minutes utcOffset = {})
        : System(Phase::Input), now_(start.time_since_epoch() - utcOffset), utcOffset_(utcOffset)
    {
    }

    void Advance(double seconds) { now_ += std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)); }

    void Run() override { Advance(World::Current().clock.realDelta); }
    UtcTime UtcNow() const override { return now_; }
    LocalTime ToLocal(UtcTime instant) const override { return LocalTime(instant.time_since_epoch() + utcOffset_); }

private:
    UtcTime now_;
    std::chrono::minutes utcOffset_;
};

/// Reads "2026-01-05T15:30:00"; none if the text is anything else or names no real date.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

} // namespace qw
