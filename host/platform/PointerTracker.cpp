#include "PointerTracker.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>

#include <algorithm>

namespace host {

PointerTracker::PointerTracker(QObject* application, TReach reach)
    : QObject(application)
    , FReach(reach) {
    application->installEventFilter(this);
}

std::optional<QPoint> PointerTracker::Position() const {
    if (FWindow && FWindow->isVisible()) {
        if (FOver)
            return FWindow->mapToGlobal(FLocal);
        if (FReach == TReach::OverOwnWindows)
            return FWindow->mapToGlobal(ExitPoint(FLocal, FWindow->size()));
    }
    if (FReach == TReach::Anywhere)
        return QCursor::pos();
    return std::nullopt;
}

QPoint PointerTracker::ExitPoint(const QPoint& local, const QSize& window) {
    if (!QRect(QPoint(), window).contains(local))
        return local;
    const int toLeft = local.x();
    const int toRight = window.width() - 1 - local.x();
    const int toTop = local.y();
    const int toBottom = window.height() - 1 - local.y();
    const int nearest = std::min({toLeft, toRight, toTop, toBottom});
    if (nearest == toLeft)
        return {-1, local.y()};
    if (nearest == toRight)
        return {window.width(), local.y()};
    if (nearest == toTop)
        return {local.x(), -1};
    return {local.x(), window.height()};
}

bool PointerTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            FWindow = window;
            FLocal = static_cast<QEnterEvent*>(event)->position().toPoint();
            FOver = true;
        }
        break;
    case QEvent::Leave:
        if (watched == FWindow)
            FOver = false;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            // A move seen before any crossing (the pointer was there when we started to follow it)
            // counts as well. One outside the window (a button held) is where the pointer is now, but
            // not over the window.
            FWindow = window;
            FLocal = static_cast<QMouseEvent*>(event)->position().toPoint();
            FOver = QRect(QPoint(), window->size()).contains(FLocal);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace host
