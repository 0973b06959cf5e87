/*
 * Counts nested holds in a child object of the window that filters the window's events. Begin
 * creates it on first use, the filter swallows update requests while the count is above zero, and
 * the last End posts one in their place.
 */
#include "PaintHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace host {

namespace {
const QString HoldName = QStringLiteral("host::PaintHold");
}

PaintHold::PaintHold(QWidget* window)
    : QObject(window) {
    setObjectName(HoldName);
    window->installEventFilter(this);
}

PaintHold* PaintHold::Of(const QWidget* window) {
    return dynamic_cast<PaintHold*>(window->findChild<QObject*>(HoldName, Qt::FindDirectChildrenOnly));
}

void PaintHold::Begin(QWidget* window) {
    PaintHold* hold = Of(window);
    if (!hold)
        hold = new PaintHold(window);
    ++hold->FDepth;
}

void PaintHold::End(QWidget* window) {
    PaintHold* hold = Of(window);
    // An End without a matching Begin is ignored, so the depth cannot go negative.
    if (!hold || hold->FDepth == 0)
        return;
    // After two Begins the first End leaves depth 1 and still holds; the second posts a request
    // only if one was swallowed.
    if (--hold->FDepth > 0 || !hold->FRequestHeld)
        return;
    hold->FRequestHeld = false;
    // Qt does not ask again while its first request is pending: ask in its place.
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool PaintHold::Holding(const QWidget* window) {
    const PaintHold* hold = Of(window);
    return hold && hold->FDepth > 0;
}

bool PaintHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && FDepth > 0) {
        FRequestHeld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace host
