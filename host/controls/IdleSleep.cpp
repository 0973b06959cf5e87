#include "IdleSleep.h"

#include <zarel/host/platform/Timer.h>

#include <QEvent>

namespace host {

namespace {

// Hears the events that take a control off the screen or put it back.
class ScreenWatcher : public QObject {
public:
    explicit ScreenWatcher(std::function<void()> onChange)
        : FOnChange(std::move(onChange)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::WindowStateChange:
            FOnChange();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> FOnChange;
};

} // namespace

TIdleSleep::TIdleSleep(TTimer* timer, QWidget* control)
    : TComponent(timer)
    , FTimer(timer)
    , FControl(control)
    , FWatcher(std::make_unique<ScreenWatcher>([this] { Update(); }))
    , FActivation([this] { Update(); }) {
    control->installEventFilter(FWatcher.get());
    Update();
}

TIdleSleep::~TIdleSleep() {
    Destroying();
}

void TIdleSleep::Update() {
    if (IsDestroying())
        return;
    QWidget* window = FControl ? FControl->window() : nullptr;
    if (window != FWindow) {
        if (FWindow && FWindow != FControl)
            FWindow->removeEventFilter(FWatcher.get());
        FWindow = window;
        if (window && window != FControl)
            window->installEventFilter(FWatcher.get());
    }
    // A minimised window keeps its widgets' visible flags; only its state tells.
    const bool onScreen = FControl && FControl->isVisible() && !FWindow->isMinimized();
    FShown = FShown || onScreen;
    FTimer->SetAsleep((FShown && !onScreen) || !platform().ApplicationActive());
}

} // namespace host
