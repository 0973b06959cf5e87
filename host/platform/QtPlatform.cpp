#include "QtPlatform.h"

#include "PointerTracker.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt 6.4 shows its Wayland display only through the platform's native interface.
#include <QtGui/qpa/qplatformnativeinterface.h>
#endif

#include <algorithm>
#include <chrono>
#include <vector>

#include <dlfcn.h>

struct wl_display;

namespace host {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How far a woken timer's first tick may move to come with another timer's tick. The timers count
// their phase in whole milliseconds, so two timers of the same period that ticked together before
// they slept may come back up to a millisecond apart (and some microseconds more, as they wake one
// after the other), and would then wake the program twice each period.
constexpr milliseconds kInStep{2};

class QtTimerDriver : public TimerDriver {
public:
    explicit QtTimerDriver(std::function<void()> onTick) {
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, [this, onTick = std::move(onTick)] {
            // After a shortened first period, the rest count from this tick.
            if (FTimer.interval() != FInterval) {
                FTimer.start(FInterval);
                FExpected = Clock::now() + milliseconds(FInterval);
            } else {
                FExpected = std::max(FExpected + milliseconds(FInterval), Clock::now());
            }
            onTick();
        });
        drivers().push_back(this);
    }
    ~QtTimerDriver() override { drivers().erase(std::find(drivers().begin(), drivers().end(), this)); }

    void Start(int intervalMs, int firstMs) override {
        const Clock::time_point now = Clock::now();
        FInterval = intervalMs;
        FExpected = now + milliseconds(firstMs);
        if (firstMs != intervalMs) {
            // Woken in phase: in step with a running timer of the same period that ticks about then.
            for (const QtTimerDriver* other : drivers())
                if (other != this && other->FTimer.isActive() && other->FInterval == intervalMs &&
                    std::chrono::abs(other->FExpected - FExpected) < kInStep) {
                    FExpected = other->FExpected;
                    break;
                }
        }
        FTimer.start(std::max(milliseconds(0), std::chrono::round<milliseconds>(FExpected - now)));
    }
    void Stop() override { FTimer.stop(); }

private:
    static std::vector<QtTimerDriver*>& drivers() {
        static std::vector<QtTimerDriver*> all;
        return all;
    }

    QTimer FTimer;
    int FInterval = 0;
    Clock::time_point FExpected; // when the next tick is due, while running
};

// Qt's own connection to the Wayland compositor, or null on any other platform.
wl_display* waylandDisplay() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#if QT_CONFIG(wayland)
    if (auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>())
        return wayland->display();
#endif
    return nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
#endif
}

// Qt's Wayland client can hang in its teardown when its event thread has not yet run since the main
// thread last dispatched: the main thread prepares the display's next read on that thread's behalf and
// wakes it, and if the display is torn down before that thread ran, it leaves without taking or
// cancelling that read. The frame-callback thread's next read then waits for it forever, and the
// teardown waits for that thread. A compositor's close request is dispatched just before the program
// ends, so a busy machine loses that race now and then.
//
// One round trip on the display once the event loop has ended settles it: the main thread's own read
// cannot finish before every thread that prepared a read has read, the event thread included, and with
// nothing dispatching any more, nobody prepares a read for that thread again. libwayland-client is
// resolved from the copy Qt's Wayland plugin has loaded, so that programs that never run on Wayland do
// not link it.
void finishWaylandReads() {
    wl_display* display = waylandDisplay();
    if (!display)
        return;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Roundtrip = int (*)(wl_display*);
    if (auto roundtrip = reinterpret_cast<Roundtrip>(dlsym(library, "wl_display_roundtrip")))
        roundtrip(display);
    dlclose(library);
}

} // namespace

QtPlatform::~QtPlatform() {
    delete FPointer;
}

std::unique_ptr<TimerDriver> QtPlatform::CreateTimer(std::function<void()> onTick) {
    return std::make_unique<QtTimerDriver>(std::move(onTick));
}

qint64 QtPlatform::NowMs() {
    // The monotonic clock that Qt's timers count on.
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<QPoint> QtPlatform::CursorPos() {
    FollowApplication();
    if (!FPointer)
        return std::nullopt;
    return FPointer->Position();
}

void QtPlatform::FollowApplication() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (FPointer || !application)
        return;
    // A Wayland compositor shows a program the pointer only while it is over one of its windows;
    // elsewhere Qt reports where it was last seen inside, which is not where it is.
    const bool onlyOverOwnWindows = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    FPointer = new PointerTracker(application, onlyOverOwnWindows ? PointerTracker::TReach::OverOwnWindows
                                                                  : PointerTracker::TReach::Anywhere);
    if (onlyOverOwnWindows)
        QObject::connect(application, &QCoreApplication::aboutToQuit, FPointer, finishWaylandReads);
    QObject::connect(application, &QGuiApplication::applicationStateChanged, FPointer,
                     [this](Qt::ApplicationState state) {
                         const bool active = state == Qt::ApplicationActive;
                         if (active == FActive)
                             return;
                         FActive = active;
                         activationChanged();
                     });
}

// The key state that came with the input being handled, not the keyboard's state of this moment: a
// key released since then must not change what the key being handled means.
bool QtPlatform::CtrlDown() {
    return QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
}

bool QtPlatform::ShiftDown() {
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

bool QtPlatform::ApplicationActive() {
    FollowApplication();
    return FActive;
}

void QtPlatform::MessageBox(const QString& text, TMessageKind kind) {
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationDisplayName(), text, QMessageBox::Close);
    if (kind == TMessageKind::Information)
        box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtPlatform::NotifyAccessibility(QAccessibleEvent& event) {
    // Building the event's interface costs something; nobody hears it while nothing listens.
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

} // namespace host
