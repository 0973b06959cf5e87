#pragma once

#include <zarel/host/platform/Export.h>

#include "Platform.h"
#include <zarel/host/core/Component.h>

namespace host {

/// A periodic timer component. It runs while it is enabled, has an interval above 0 and an OnTimer
/// handler; enabling it starts a fresh period, and writing Enabled with its current value changes
/// nothing. An exception from OnTimer goes to the error report and the timer keeps running.
class ZAREL_HOST_PLATFORM_EXPORT TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent handler);
    /// Whether the timer runs: enabled, with an interval above 0 and a handler. It may be asleep.
    bool Running() const { return FRunning; }

    /// Asleep, a running timer keeps its Enabled, its interval and its phase, but nothing wakes the
    /// program for it and it does not tick. Woken, it ticks again when it would have ticked had it
    /// been awake all along: the ticks it slept through are lost, the next one comes in phase.
    /// For a timer whose handler would change nothing meanwhile.
    void SetAsleep(bool value);
    bool Asleep() const { return FAsleep; }

private:
    void UpdateTimer();
    /// Lets the platform count, the first tick `firstMs` from now, unless asleep.
    void Count(int firstMs);
    void Tick();

    bool FEnabled = true;
    int FInterval = 1000;
    TNotifyEvent FOnTimer;
    bool FRunning = false;
    bool FAsleep = false;
    qint64 FDue = 0; // when the next tick is due, on the platform's clock, while running
    std::unique_ptr<TimerDriver> FDriver;
};

} // namespace host
