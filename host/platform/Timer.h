#pragma once

#include <zarel/host/platform/Export.h>

#include "Platform.h"
#include <zarel/host/core/Component.h>

namespace host {

// A periodic timer component. It runs while it is enabled, has an interval above 0 and an OnTimer
// handler; enabling it starts a fresh period, and writing Enabled with its current value changes
// nothing. An exception from OnTimer goes to the error report and the timer keeps running.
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
    // Whether the platform timer is counting now.
    bool Running() const { return FRunning; }

private:
    void UpdateTimer();
    void Tick();

    bool FEnabled = true;
    int FInterval = 1000;
    TNotifyEvent FOnTimer;
    bool FRunning = false;
    std::unique_ptr<TimerDriver> FDriver;
};

} // namespace host
