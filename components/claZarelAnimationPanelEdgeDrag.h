#pragma once

// Not installed: a drag of a panel's inner edge.

#include <QPointF>

#include <optional>

namespace zarel {

class TZarelAnimationPanel;

/// A drag of the inner edge of an open panel, from its resize grip or from the handle of a splitter
/// beside it: the open width (at the top or the bottom, the height) follows the pointer across the
/// edge, between the extent that shows the header and the widest the parent holds when the drag starts.
class TZarelAnimationPanelEdgeDrag {
public:
    explicit TZarelAnimationPanelEdgeDrag(TZarelAnimationPanel& panel)
        : FPanel(panel) {}

    /// The drag from the point `global` on the screen; the widest width is taken here.
    void Begin(const QPointF& global);
    /// The pointer at `global`: the open width follows it.
    void MoveTo(const QPointF& global);
    void End();
    bool Dragging() const { return FFromX.has_value(); }

private:
    /// The narrowest and the widest a drag may make the panel.
    int NarrowestWidth() const;
    int WidestWidth() const;
    /// The coordinate of a point on the screen across the panel's edge.
    int Across(const QPointF& global) const;

    TZarelAnimationPanel& FPanel;
    /// Where the drag began on the screen (across the edge), and the open width then.
    std::optional<int> FFromX;
    int FFromWidth = 0;
    int FWidest = 0;
};

} // namespace zarel
