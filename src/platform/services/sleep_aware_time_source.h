#pragma once

#include "platform/services/time_source.h"

namespace qw {

/// A computer that goes to sleep, as when its lid is closed, tells the game nothing, and the time away would be lost.
/// This source reads its clock once a frame. When the reading has leapt, it makes up for the missing notice: a pause at
/// the old time, then a resume at the new one.
class SleepAwareTimeSource final : public TimeSource, public System {
public:
    explicit SleepAwareTimeSource(std::unique_ptr<TimeSource> clock);

    /// As of the start of this frame, or of the last resume.
    UtcTime UtcNow() const override { return now_; }
    LocalTime ToLocal(UtcTime instant) const override { return clock_->ToLocal(instant); }

    void Run() override;
    void OnPause(bool paused) override;

private:
    std::unique_ptr<TimeSource> clock_;
    UtcTime now_;
};

} // namespace qw
