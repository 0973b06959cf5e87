#pragma once

#include <zarel/host/controls/Export.h>

#include <zarel/host/core/Component.h>
#include <zarel/host/platform/Platform.h>

#include <QPointer>
#include <QWidget>

#include <memory>

namespace host {

class TTimer;

/// Keeps a timer asleep (TTimer::SetAsleep) while nobody can be using the control: while the
/// application is inactive, or while the control is off the screen (it or its window hidden, the
/// window minimised). For a timer whose handler changes nothing meanwhile, such as a hover watch: it
/// then stops waking the program, and wakes in phase as soon as the control can be in use again.
/// Until the control is first shown it counts as on the screen: its window is being built to be
/// shown, and the timer runs from its creation as the host's timers do.
/// The timer owns it: created as `new TIdleSleep(timer, control)`, it lasts as long as the timer.
class ZAREL_HOST_CONTROLS_EXPORT TIdleSleep : public TComponent {
public:
    TIdleSleep(TTimer* timer, QWidget* control);
    ~TIdleSleep() override;

private:
    /// Puts the timer to sleep or wakes it, and follows the control into the window it is in now.
    void Update();

    TTimer* FTimer;
    QPointer<QWidget> FControl;
    QPointer<QWidget> FWindow; // the control's window, whose minimising is watched
    bool FShown = false;       // the control has been on the screen
    std::unique_ptr<QObject> FWatcher;
    ActivationListener FActivation;
};

} // namespace host
