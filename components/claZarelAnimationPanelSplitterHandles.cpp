#include "claZarelAnimationPanelSplitterHandles.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanel_p.h"

#include <QMouseEvent>
#include <QSplitter>

namespace zarel {

TZarelAnimationPanelSplitterHandles::TZarelAnimationPanelSplitterHandles(TZarelAnimationPanel& panel)
    : QObject(&panel)
    , FPanel(panel)
    , FDrag(panel) {}

void TZarelAnimationPanelSplitterHandles::Watch(QSplitter& splitter) {
    if (FSplitter == &splitter)
        return;
    FSplitter = &splitter;
    // The handles it has now; one it makes later for a new widget is polished before it first shows.
    splitter.installEventFilter(this);
    for (int i = 0; i < splitter.count(); ++i)
        splitter.handle(i)->installEventFilter(this);
}

bool TZarelAnimationPanelSplitterHandles::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildPolished && watched == FSplitter) {
        if (auto* handle = qobject_cast<QSplitterHandle*>(static_cast<QChildEvent*>(event)->child()))
            handle->installEventFilter(this);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (FDrag.Dragging()) {
        if (type == QEvent::MouseMove)
            FDrag.MoveTo(mouse->globalPosition());
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            FDrag.End();
        return true;
    }
    const auto* handle = qobject_cast<const QSplitterHandle*>(watched);
    if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton || !handle ||
        !FPanel.isPinned() || FPanel.IsDesigning() || !AtInnerEdge(*handle))
        return false;
    FDrag.Begin(mouse->globalPosition());
    return true;
}

bool TZarelAnimationPanelSplitterHandles::AtInnerEdge(const QSplitterHandle& handle) const {
    // A handle that the program disabled is nobody's to drag.
    if (handle.splitter() != FPanel.parentWidget() || handle.isHidden() || !handle.isEnabled())
        return false;
    // The handle's near side touches the panel's inner edge, in the splitter's coordinates.
    const QRect panel = FPanel.geometry();
    const QRect at = handle.geometry();
    switch (TZarelAnimationPanelPrivate::of(FPanel).PhysicalTyp()) {
    case TZarelAnimationPanelTyp::apLeft:
        return at.left() == panel.right() + 1;
    case TZarelAnimationPanelTyp::apRight:
        return at.right() + 1 == panel.left();
    case TZarelAnimationPanelTyp::apTop:
        return at.top() == panel.bottom() + 1;
    case TZarelAnimationPanelTyp::apBottom:
        return at.bottom() + 1 == panel.top();
    }
    return false;
}

} // namespace zarel
