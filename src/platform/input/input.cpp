/*
 * Collects touch reports and wheel turns as they come in, and lets Run turn them into one state
 * per frame. A report that cannot be shown yet stays queued for the next Run, so that a quick tap
 * is not lost.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace qw {

void Input::CancelTouches()
{
    // Reports still waiting are dropped, so a touch that had not begun yet never appears.
    reports_.clear();
    for (const Touch& touch : touches_)
        if (!touch.IsOver())
            reports_.push_back({touch.finger, touch.position, TouchPhase::Cancelled});
}

void Input::TurnWheel(Vec2 position, float notches)
{
    next_.wheel += notches;
    next_.wheelPosition = position;
}

void Input::Run()
{
    now_ = std::exchange(next_, {});
    // A touch that is over was visible for one frame and goes now.
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches_)
        touch.phase = TouchPhase::Stationary;

    for (const Touch& report : std::exchange(reports_, {})) {
        // Once a report is held back, later ones of that finger wait behind it, which keeps their
        // order. Of Began and Ended in one frame, Ended waits for the next.
        const bool behindAnother = std::ranges::find(reports_, report.finger, &Touch::finger) != reports_.end();
        if (behindAnother || !Apply(report))
            reports_.push_back(report);
    }

    if (!touches_.empty())
        pointer_ = touches_.front().position;
    else if (now_.wheel != 0.0f)
        pointer_ = now_.wheelPosition;
}

void Input::OnPause(bool paused)
{
    if (paused)
        CancelTouches();
}

bool Input::Apply(const Touch& report)
{
    const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began)
            touches_.push_back(report);
        else if (report.phase == TouchPhase::Moved)
            pointer_ = report.position;
        return true;
    }
    // A beginning stays visible for a whole frame, and a finished touch takes no more reports.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    if (report.phase == TouchPhase::Began) {
        // Its release was lost on the way.
        touch->phase = TouchPhase::Cancelled;
        return false;
    }
    if (report.IsOver() || report.position != touch->position)
        *touch = report;
    return true;
}

} // namespace qw
