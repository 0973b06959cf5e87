#include "claZarelAnimationPanelResizeGrip.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanel_p.h"
#include "claZarelShapePanel.h"

#include <zarel/host/controls/Label.h>
#include <zarel/host/platform/Platform.h>

#include <QMouseEvent>

#include <algorithm>

namespace zarel {

using namespace host;

TZarelAnimationPanelResizeGrip::TZarelAnimationPanelResizeGrip(TZarelAnimationPanel& panel)
    : QWidget(&panel)
    , FPanel(panel) {
    setCursor(Qt::SizeHorCursor);
    // Nothing of its own to draw: the panel's edge line shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

int TZarelAnimationPanelResizeGrip::NarrowestWidth() const {
    // The header needs room for the title, a gap and the square pin button at its far end.
    const auto& d = TZarelAnimationPanelPrivate::of(FPanel);
    const int headerChrome = FPanel.Width() - d.FHeader->ClientWidth();
    const int pin = d.FHeader->ClientHeight();
    return std::clamp(headerChrome + 2 + d.FLblCaption->Width() + 4 + pin,
                      TZarelAnimationPanel::CollapsedWidth, TZarelAnimationPanel::MaximumOpenWidth);
}

int TZarelAnimationPanelResizeGrip::WidestWidth() const {
    const QWidget* parent = FPanel.parentWidget();
    const int widest = parent ? parent->width() - TZarelAnimationPanel::CollapsedWidth
                              : TZarelAnimationPanel::MaximumOpenWidth;
    return std::clamp(widest, NarrowestWidth(), int(TZarelAnimationPanel::MaximumOpenWidth));
}

void TZarelAnimationPanelResizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    FDragFromX = qRound(event->globalPosition().x());
    FDragFromWidth = FPanel.openWidth();
    event->accept();
}

void TZarelAnimationPanelResizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragFromX)
        return QWidget::mouseMoveEvent(event);
    // The inner edge follows the pointer: rightwards widens a left panel, leftwards a right one.
    const int moved = qRound(event->globalPosition().x()) - *FDragFromX;
    const bool left =
        TZarelAnimationPanelPrivate::of(FPanel).PhysicalTyp() == TZarelAnimationPanelTyp::apLeft;
    const int width = FDragFromWidth + (left ? moved : -moved);
    guarded([&] { FPanel.setOpenWidth(std::clamp(width, NarrowestWidth(), WidestWidth())); });
    event->accept();
}

void TZarelAnimationPanelResizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FDragFromX.reset();
    event->accept();
}

} // namespace zarel
