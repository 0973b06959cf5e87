#pragma once

// Not installed: the band at the inner edge of a resizable side panel.

#include "claZarelAnimationPanelEdgeDrag.h"

#include <QWidget>

namespace zarel {

class TZarelAnimationPanel;

/// The band along the inner edge of an open, resizable panel: the cursor over it is a resize cursor
/// across the edge, and a drag sets the panel's open width (at the top or the bottom, its height),
/// between the extent that shows the header and the parent's extent less the strip. Shown only while
/// the panel is open and at rest.
class TZarelAnimationPanelResizeGrip : public QWidget {
public:
    explicit TZarelAnimationPanelResizeGrip(TZarelAnimationPanel& panel);

    /// Takes the cursor for the panel's edge: horizontal at the left or the right, vertical at the top
    /// or the bottom.
    void FollowSide();
    /// Whether a drag of the edge is under way: the grip holds the pointer's grab until its release.
    bool Dragging() const { return FDrag.Dragging(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TZarelAnimationPanel& FPanel;
    TZarelAnimationPanelEdgeDrag FDrag;
};

} // namespace zarel
