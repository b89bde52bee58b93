#pragma once

#include "platform/scene/component.h"

#include <string>

namespace qw {

class MainManager;

/// The game's calendar. It moves the record's clocks by a second for every real second, and by the whole absence when
/// the player comes back; from them follow energy, keys and the daily, weekly and monthly resets. It also writes the
/// texts of count-downs, and keeps count of the popups and lessons that hold game time still.
class TimeManager : public Component {
    QW_COMPONENT(TimeManager, Component)

    static constexpr float kMinute = 60;
    static constexpr float kHour = 60 * kMinute;
    static constexpr float kDay = 24 * kHour;
    static constexpr float kWeek = 7 * kDay;
    static constexpr float kMonth = 30 * kDay;
    /// The play and wheel clocks start again here, while a float still counts single seconds.
    static constexpr float kClockWrap = 100 * kDay;

    static inline Handle<TimeManager> instance;
    static TimeManager& Instance() { return *instance; }

    // The clocks: time_manager.cpp

    /// Adds the time since the save's stamp, and saves.
    void ApplyChangedTimeWhenYouConnectFirst();
    /// Sets the play clock's time of day to the local one, so that the game's days turn at midnight.
    void AdjustTimeOnce();
    /// Does what falls due between two readings of the play clock. Each reset runs once, however many periods passed.
    void ApplyChangedDataWhenTimeChangedForGeneral(float prevTime, float currentTime);
    void ApplyChangedDataWhenTimeChangedForSpinhouse(float prevTime, float currentTime);
    void CalculateAddEnergy(int increaseAmount);
    void CalculateAddKey(int increaseAmount);
    /// How many multiples of `timeSpan` lie after `prevTime`, up to and including `currentTime`.
    static int CalculateChangedDataCountByTime(float prevTime, float currentTime, float timeSpan);

    // Durations in parts and as texts: timer_texts.cpp

    static int ReturnDays(float second);
    static int ReturnHours(float second);
    static int ReturnMinutes(float second);
    /// Hours within the day.
    static int ReturnLeftHours(float second);
    /// Minutes within the hour.
    static int ReturnLeftMinutes(float second);
    /// Seconds within the minute.
    static int ReturnLeftSeconds(float second);
    /// Minutes within the day.
    static int ReturnLeftMinutesOverSixtyMinute(float second);
    /// "MM:SS", without the whole hours.
    static std::string ReturnMinuteSecondTimer(float second);
    /// "HH:MM:SS", without the whole days.
    static std::string Return24HoursTimer(float second);
    /// "HH:MM:SS" from a clock's reading to the end of its day.
    static std::string Return24HoursClockwiseTimer(float second);
    /// Degrees of a hand that turns clockwise once a day.
    static float ClockTickRotation(float second);

    // Time stops: time_manager.cpp

    void TimeScaleStopController();
    /// Game time goes on when the last stop is closed.
    void TimeScaleRestoreController();
    /// Drops every stop, and sets the speed that the player has chosen.
    void ResetTimeScale();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

    /// The lobby, through which the clock reaches the managers that follow it.
    Handle<MainManager> mainManager;
    /// The number of open time stops.
    int timeScaleZeroNumber = 0;
    float addEnergyNeedSeconds = 180;
    float addKeyNeedSeconds = 3600;

private:
    /// The one wait between two ticks.
    static constexpr RealSeconds waitForRealSeconds{1};

    Routine RealTimer();
    void Tick();
    void BeginDay();
    void BeginWeek();
    void BeginMonth();
    void BeginWheelDay();
};

} // namespace qw
