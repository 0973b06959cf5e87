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

void TTimer::UpdateTimer() {
    if (FDriver)
        FDriver->Stop();
    FRunning = FEnabled && FInterval > 0 && FOnTimer && !IsDestroying();
    if (!FRunning)
        return;
    if (!FDriver)
        FDriver = platform().CreateTimer([this] { Tick(); });
    FDriver->Start(FInterval);
}

void TTimer::Tick() {
    if (!FOnTimer)
        return;
    // A copy, so that a handler that replaces OnTimer does not destroy the running callable.
    TNotifyEvent handler = FOnTimer;
    guarded([&] { handler(this); });
}

} // namespace host
