#pragma once

// Not installed: the handles of a splitter that holds a panel.

#include "claZarelAnimationPanelEdgeDrag.h"

#include <QObject>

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

    /// Watches the handles that `splitter` has now: called whenever the splitter places the panel,
    /// which it does also after it has made a handle for a new widget.
    void Watch(const QSplitter& splitter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether `handle` lies against the panel's inner edge in the panel's own splitter.
    bool AtInnerEdge(const QSplitterHandle& handle) const;

    TZarelAnimationPanel& FPanel;
    TZarelAnimationPanelEdgeDrag FDrag;
};

} // namespace zarel
