#include "claZarelAnimationPanelResizeGrip.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanel_p.h"
#include "claZarelShapePanel.h"

#include <zarel/host/controls/Label.h>
#include <zarel/host/platform/Platform.h>

#include <QLayout>
#include <QMouseEvent>
#include <QScreen>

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
    // What the parent holds now, less the strip: and where a layout gives the pinned panel its room,
    // less what the layout needs for everything else in it, so that the layout never asks the window
    // to grow. A window stays within its screen.
    const QWidget* parent = FPanel.parentWidget();
    if (!parent)
        return TZarelAnimationPanel::MaximumOpenWidth;
    int room = parent->width();
    if (parent->isWindow() && parent->screen())
        room = std::min(room, parent->screen()->availableGeometry().width());
    int others = TZarelAnimationPanel::CollapsedWidth;
    if (const QLayout* layout = parent->layout(); layout && FPanel.isPinned())
        others = std::max(others, layout->minimumSize().width() - FPanel.minimumSizeHint().width());
    return std::clamp(room - others, NarrowestWidth(), int(TZarelAnimationPanel::MaximumOpenWidth));
}

void TZarelAnimationPanelResizeGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    FDragFromX = qRound(event->globalPosition().x());
    FDragFromWidth = FPanel.openWidth();
    // Taken once: a bound read again while the drag goes on would follow what the drag itself grew.
    FDragWidest = WidestWidth();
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
    guarded([&] {
        FPanel.setOpenWidth(std::clamp(width, NarrowestWidth(), std::max(NarrowestWidth(), FDragWidest)));
    });
    event->accept();
}

void TZarelAnimationPanelResizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FDragFromX.reset();
    event->accept();
}

} // namespace zarel
