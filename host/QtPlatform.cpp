#include "QtPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTimer>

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

} // namespace

std::unique_ptr<TimerDriver> QtPlatform::CreateTimer(std::function<void()> onTick) {
    return std::make_unique<QtTimerDriver>(std::move(onTick));
}

QPoint QtPlatform::CursorPos() {
    return QCursor::pos();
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

} // namespace host
