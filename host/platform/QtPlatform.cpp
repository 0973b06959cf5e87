#include "QtPlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace host {

namespace {

class QtTimerDriver : public TimerDriver {
public:
    explicit QtTimerDriver(std::function<void()> onTick) {
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, std::move(onTick));
    }
    void Start(int intervalMs) override { FTimer.start(intervalMs); }
    void Stop() override { FTimer.stop(); }

private:
    QTimer FTimer;
};

// Follows the pointer through the application's own pointer events while it is over one of the
// application's windows, where every move reaches us; elsewhere only the window system knows where it
// is. The hover watches ask 40 times a second, mostly while the pointer rests: a question to the
// window system each time costs far more than the watch itself.
class PointerTracker : public QObject {
public:
    explicit PointerTracker(QObject* application)
        : QObject(application) {
        application->installEventFilter(this);
    }

    // The pointer's position where it is known from events, else asks the window system.
    QPoint Position() const {
        if (FOver && FOver->isVisible())
            return FPosition;
        return QCursor::pos();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                FOver = window;
                FPosition = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
            }
            break;
        case QEvent::Leave:
            if (watched == FOver)
                FOver = nullptr;
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                // A move seen before any crossing (the pointer was there when we started to follow
                // it) counts as well; one outside the window (a button held) tells nothing of where
                // the pointer will rest.
                const QPoint position = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                if (window->geometry().contains(position)) {
                    FOver = window;
                    FPosition = position;
                } else if (window == FOver) {
                    FOver = nullptr;
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWindow> FOver; // the window the pointer is over, as its events tell
    QPoint FPosition;
};

} // namespace

std::unique_ptr<TimerDriver> QtPlatform::CreateTimer(std::function<void()> onTick) {
    return std::make_unique<QtTimerDriver>(std::move(onTick));
}

QPoint QtPlatform::CursorPos() {
    FollowPointer();
    return FPointer ? static_cast<PointerTracker*>(FPointer.data())->Position() : QCursor::pos();
}

void QtPlatform::FollowPointer() {
    if (!FPointer && QCoreApplication::instance())
        FPointer = new PointerTracker(QCoreApplication::instance());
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
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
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
