#include "QtPlatform.h"

#include "PointerTracker.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <chrono>

namespace host {

namespace {

class QtTimerDriver : public TimerDriver {
public:
    explicit QtTimerDriver(std::function<void()> onTick) {
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, [this, onTick = std::move(onTick)] {
            // After a shortened first period, the rest count from this tick.
            if (FTimer.interval() != FInterval)
                FTimer.start(FInterval);
            onTick();
        });
    }
    void Start(int intervalMs, int firstMs) override {
        FInterval = intervalMs;
        FTimer.start(firstMs);
    }
    void Stop() override { FTimer.stop(); }

private:
    QTimer FTimer;
    int FInterval = 0;
};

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
