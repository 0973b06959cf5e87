#include "Timer.h"

namespace host {

TTimer::TTimer(TComponent* owner)
    : TComponent(owner) {}

TTimer::~TTimer() {
    Destroying();
    FDriver.reset();
}

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value) {
    if (value == FInterval)
        return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    FOnTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::SetAsleep(bool value) {
    if (value == FAsleep)
        return;
    FAsleep = value;
    if (!FRunning)
        return;
    if (FAsleep) {
        if (FDriver)
            FDriver->Stop();
        return;
    }
    // A tick due at this very moment counts as slept through: it fell due while the timer slept.
    const qint64 now = platform().NowMs();
    if (FDue <= now)
        FDue += ((now - FDue) / FInterval + 1) * FInterval;
    Count(int(FDue - now));
}

void TTimer::UpdateTimer() {
    if (FDriver)
        FDriver->Stop();
    FRunning = FEnabled && FInterval > 0 && FOnTimer && !IsDestroying();
    if (!FRunning)
        return;
    FDue = platform().NowMs() + FInterval;
    Count(FInterval);
}

void TTimer::Count(int firstMs) {
    if (FAsleep)
        return;
    if (!FDriver)
        FDriver = platform().CreateTimer([this] { Tick(); });
    FDriver->Start(FInterval, firstMs);
}

void TTimer::Tick() {
    // The schedule, not the moment this tick came: timers started together stay together, and the
    // platform wakes once for all of them.
    FDue += FInterval;
    if (!FOnTimer)
        return;
    // A copy, so that a handler that replaces OnTimer does not destroy the running callable.
    TNotifyEvent handler = FOnTimer;
    guarded([&] { handler(this); });
}

} // namespace host
