#pragma once

#include <zarel/host/platform/Platform.h>

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace testing {

// The test binding of the platform seam: a virtual clock that fires due timers in order of their
// due time (ties in the order they were started), a cursor and modifier keys that the test sets,
// an activation flag that the test switches, and a recorder of message-box texts. Nothing here sleeps.
class VirtualPlatform : public host::Platform {
public:
    VirtualPlatform();
    ~VirtualPlatform() override;

    std::unique_ptr<host::TimerDriver> CreateTimer(std::function<void()> onTick) override;
    qint64 NowMs() override { return FNow; }
    std::optional<QPoint> CursorPos() override { return Cursor; }
    bool CtrlDown() override { return Ctrl; }
    bool ShiftDown() override { return Shift; }
    bool ApplicationActive() override { return FActive; }
    // Activates or deactivates the application, telling the listeners as the desktop would.
    void SetActive(bool active);
    void MessageBox(const QString& text, host::TMessageKind kind) override;
    void NotifyAccessibility(QAccessibleEvent& event) override;
    // How many accessibility events of `type` concerned `object` so far.
    int AccessibilityEvents(const QObject* object, QAccessible::Event type) const;

    // Moves the clock forward by `ms`, firing every timer that falls due on the way; after each tick
    // the posted events (paints among them) are delivered, as the event loop would.
    void Advance(qint64 ms);
    qint64 Now() const { return FNow; }
    // How many timers count now (asleep ones do not).
    int RunningTimers() const;

    // Moves the pointer to `global` (or out of the platform's knowledge), and tells the widgets it
    // leaves and the widgets it enters, as the window system would.
    void MoveCursor(std::optional<QPoint> global);

    // Empty: the platform cannot tell where the pointer is. Written directly, no widget hears of it.
    std::optional<QPoint> Cursor = QPoint(-10000, -10000);
    bool Ctrl = false;
    bool Shift = false;
    QStringList Messages;
    QStringList Errors;
    // What assistive technology was told, in order.
    struct AccessibilityEvent {
        const QObject* object;
        QAccessible::Event type;
        int child;
        QAccessible::State changed; // the states a StateChanged event names
    };
    std::vector<AccessibilityEvent> Accessibility;

private:
    friend class VirtualTimerDriver;
    struct Slot {
        class VirtualTimerDriver* driver;
        qint64 due;
        quint64 sequence;
    };
    std::vector<Slot> FRunning;
    qint64 FNow = 0;
    quint64 FSequence = 0;
    bool FActive = true;
    QPointer<QWidget> FUnderCursor;
};

} // namespace testing
