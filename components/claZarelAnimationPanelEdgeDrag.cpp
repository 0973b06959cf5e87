#include "claZarelAnimationPanelEdgeDrag.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanel_p.h"
#include "claZarelShapePanel.h"

#include <zarel/host/controls/Label.h>
#include <zarel/host/platform/Platform.h>

#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace zarel {

using namespace host;

int TZarelAnimationPanelEdgeDrag::NarrowestWidth() const {
    const auto& d = TZarelAnimationPanelPrivate::of(FPanel);
    // At the top or the bottom: the strip, the header's row and the gap to the inner edge.
    if (d.SlidesVertically())
        return TZarelAnimationPanel::CollapsedWidth + 2 + d.FHeader->Height() + 2 + 3;
    // The header needs room for the title, a gap and the square pin button at its far end.
    const int headerChrome = FPanel.Width() - d.FHeader->ClientWidth();
    const int pin = d.FHeader->ClientHeight();
    return std::clamp(headerChrome + 2 + d.FLblCaption->Width() + 4 + pin,
                      TZarelAnimationPanel::CollapsedWidth, TZarelAnimationPanel::MaximumOpenWidth);
}

int TZarelAnimationPanelEdgeDrag::WidestWidth() const {
    // What the parent holds now, less the strip: and where a layout or a splitter gives the pinned
    // panel its room, less what it needs for everything else in it, so that it never asks the window
    // to grow. A window stays within its screen.
    const QWidget* parent = FPanel.parentWidget();
    if (!parent)
        return TZarelAnimationPanel::MaximumOpenWidth;
    const bool vertical = TZarelAnimationPanelPrivate::of(FPanel).SlidesVertically();
    const auto across = [vertical](const QSize& size) { return vertical ? size.height() : size.width(); };
    int room = across(parent->size());
    if (parent->isWindow() && parent->screen())
        room = std::min(room, across(parent->screen()->availableGeometry().size()));
    int others = TZarelAnimationPanel::CollapsedWidth;
    // The parent's least size is what its layout or, in a splitter, the splitter needs for all it holds.
    if (FPanel.isPinned() && (parent->layout() || qobject_cast<const QSplitter*>(parent)))
        others = std::max(others, across(parent->minimumSizeHint()) - across(FPanel.minimumSizeHint()));
    return std::clamp(room - others, NarrowestWidth(), int(TZarelAnimationPanel::MaximumOpenWidth));
}

void TZarelAnimationPanelEdgeDrag::Begin(const QPointF& global) {
    FFromX = Across(global);
    FFromWidth = FPanel.openWidth();
    // Taken once: a bound read again while the drag goes on would follow what the drag itself grew.
    FWidest = WidestWidth();
}

void TZarelAnimationPanelEdgeDrag::MoveTo(const QPointF& global) {
    if (!FFromX)
        return;
    // The inner edge follows the pointer: rightwards widens a left panel, leftwards a right one,
    // downwards a top one and upwards a bottom one.
    const int moved = Across(global) - *FFromX;
    const TZarelAnimationPanelTyp side = TZarelAnimationPanelPrivate::of(FPanel).PhysicalTyp();
    const bool grows = side == TZarelAnimationPanelTyp::apLeft || side == TZarelAnimationPanelTyp::apTop;
    const int width = FFromWidth + (grows ? moved : -moved);
    guarded([&] {
        FPanel.setOpenWidth(std::clamp(width, NarrowestWidth(), std::max(NarrowestWidth(), FWidest)));
    });
}

void TZarelAnimationPanelEdgeDrag::End() {
    FFromX.reset();
    // The panel may have left its rest meanwhile (a slide shut it): the grip goes with it.
    guarded([this] { TZarelAnimationPanelPrivate::of(FPanel).PlaceResizeGrip(); });
}

int TZarelAnimationPanelEdgeDrag::Across(const QPointF& global) const {
    return qRound(TZarelAnimationPanelPrivate::of(FPanel).SlidesVertically() ? global.y() : global.x());
}

} // namespace zarel
