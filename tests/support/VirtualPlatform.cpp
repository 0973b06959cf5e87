#include "VirtualPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <algorithm>

namespace testing {

class VirtualTimerDriver : public host::TimerDriver {
public:
    VirtualTimerDriver(VirtualPlatform* clock, std::function<void()> onTick)
        : FClock(clock)
        , FOnTick(std::move(onTick)) {}
    ~VirtualTimerDriver() override { Stop(); }

    void Start(int intervalMs, int firstMs) override {
        Stop();
        FInterval = std::max(1, intervalMs);
        FClock->FRunning.push_back({this, FClock->FNow + std::max(0, firstMs), ++FClock->FSequence});
    }
    void Stop() override {
        auto& running = FClock->FRunning;
        running.erase(std::remove_if(running.begin(), running.end(),
                                     [this](const VirtualPlatform::Slot& s) { return s.driver == this; }),
                      running.end());
    }

    VirtualPlatform* FClock;
    std::function<void()> FOnTick;
    int FInterval = 1;
};

VirtualPlatform::VirtualPlatform() = default;

VirtualPlatform::~VirtualPlatform() {
    // Drivers that outlive the clock must not reach back into it.
    FRunning.clear();
}

std::unique_ptr<host::TimerDriver> VirtualPlatform::CreateTimer(std::function<void()> onTick) {
    return std::make_unique<VirtualTimerDriver>(this, std::move(onTick));
}

void VirtualPlatform::MoveCursor(std::optional<QPoint> global) {
    Cursor = global;
    QWidget* under = global ? QApplication::widgetAt(*global) : nullptr;
    if (under == FUnderCursor)
        return;
    // As Qt does: Leave for each widget left, innermost first; Enter for each widget entered,
    // outermost first. Widgets that hold both the old and the new one hear nothing.
    QList<QWidget*> left;
    for (QWidget* w = FUnderCursor; w; w = w->isWindow() ? nullptr : w->parentWidget())
        left << w;
    QList<QWidget*> entered;
    for (QWidget* w = under; w; w = w->isWindow() ? nullptr : w->parentWidget())
        entered.prepend(w);
    while (!left.isEmpty() && !entered.isEmpty() && left.last() == entered.first()) {
        left.removeLast();
        entered.removeFirst();
    }
    FUnderCursor = under;
    for (QWidget* w : left) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
    for (QWidget* w : entered) {
        const QPointF local = w->mapFromGlobal(QPointF(*global));
        QEnterEvent enter(local, w->window()->mapFromGlobal(QPointF(*global)), QPointF(*global));
        QCoreApplication::sendEvent(w, &enter);
    }
}

void VirtualPlatform::SetActive(bool active) {
    if (active == FActive)
        return;
    FActive = active;
    host::activationChanged();
}

void VirtualPlatform::MessageBox(const QString& text, host::TMessageKind kind) {
    (kind == host::TMessageKind::Error ? Errors : Messages).append(text);
}

void VirtualPlatform::NotifyAccessibility(QAccessibleEvent& event) {
    QAccessible::State changed;
    if (event.type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
    Accessibility.push_back({event.object(), event.type(), event.child(), changed});
}

int VirtualPlatform::AccessibilityEvents(const QObject* object, QAccessible::Event type) const {
    return int(std::count_if(Accessibility.begin(), Accessibility.end(), [&](const AccessibilityEvent& e) {
        return e.object == object && e.type == type;
    }));
}

int VirtualPlatform::RunningTimers() const {
    return int(FRunning.size());
}

void VirtualPlatform::Advance(qint64 ms) {
    const qint64 end = FNow + ms;
    for (;;) {
        auto next = std::min_element(FRunning.begin(), FRunning.end(), [](const Slot& a, const Slot& b) {
            return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
        });
        if (next == FRunning.end() || next->due > end)
            break;
        FNow = next->due;
        VirtualTimerDriver* driver = next->driver;
        // The timer keeps its sequence: among timers due together, the one started first fires first,
        // however often either has fired before.
        next->due += driver->FInterval;
        // The handler may stop, restart or destroy any timer, this one included.
        std::function<void()> tick = driver->FOnTick;
        tick();
        QCoreApplication::sendPostedEvents();
    }
    FNow = end;
}

} // namespace testing
