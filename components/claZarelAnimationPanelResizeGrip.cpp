/*
 * Turns left-button presses, moves and releases on a child widget of the panel into one edge drag,
 * whose state FDrag keeps from event to event.
 */
#include "claZarelAnimationPanelResizeGrip.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanel_p.h"

#include <QMouseEvent>

namespace zarel {

TZarelAnimationPanelResizeGrip::TZarelAnimationPanelResizeGrip(TZarelAnimationPanel& panel)
    : QWidget(&panel)
    , FPanel(panel)
    , FDrag(panel) {
    setCursor(Qt::SizeHorCursor);
    // Nothing of its own to draw: the panel's edge line shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    // Hidden explicitly, so that showing the panel does not bring the grip up with it.
    hide();
}

void TZarelAnimationPanelResizeGrip::FollowSide() {
    const Qt::CursorShape shape =
        TZarelAnimationPanelPrivate::of(FPanel).SlidesVertically() ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void TZarelAnimationPanelResizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Global positions stay comparable from event to event even when the grip itself moves along
    // with the edge.
    FDrag.Begin(event->globalPosition());
    event->accept();
}

void TZarelAnimationPanelResizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!FDrag.Dragging())
        return QWidget::mouseMoveEvent(event);
    FDrag.MoveTo(event->globalPosition());
    event->accept();
}

void TZarelAnimationPanelResizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button in mid-drag leaves the drag running.
    if (event->button() == Qt::LeftButton)
        FDrag.End();
    event->accept();
}

} // namespace zarel
