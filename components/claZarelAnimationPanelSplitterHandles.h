#pragma once

// Not installed: the handles of a splitter that holds a panel.

#include "claZarelAnimationPanelEdgeDrag.h"

#include <QObject>
#include <QPointer>

class QSplitter;
class QSplitterHandle;

namespace zarel {

class TZarelAnimationPanel;

/// The handles of a QSplitter that holds the panel. The splitter cannot move the panel's inner edge
/// itself (the panel's extent across its edge is its own, from the strip to the open width): while the
/// panel is pinned, a drag of the handle at that edge sets the open width, as the panel's own edge drag
/// does, and the splitter places the panel and its neighbours anew. Shut or hovered open, the handle is
/// the splitter's.
class TZarelAnimationPanelSplitterHandles : public QObject {
public:
    explicit TZarelAnimationPanelSplitterHandles(TZarelAnimationPanel& panel);

    /// Watches the handles of `splitter`, those it has now and those it makes later: called whenever a
    /// splitter places the panel; a splitter watched already is left as it is.
    void Watch(QSplitter& splitter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether `handle` lies against the panel's inner edge in the panel's own splitter.
    bool AtInnerEdge(const QSplitterHandle& handle) const;

    TZarelAnimationPanel& FPanel;
    TZarelAnimationPanelEdgeDrag FDrag;
    /// The splitter watched, the panel's parent when it was last placed there.
    QPointer<QSplitter> FSplitter;
};

} // namespace zarel
