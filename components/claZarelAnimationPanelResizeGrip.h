#pragma once

// Not installed: the band at the inner edge of a resizable side panel.

#include <QWidget>

#include <optional>

namespace zarel {

class TZarelAnimationPanel;

/// The band along the inner edge of an open, resizable panel: the cursor over it is a horizontal
/// resize cursor, and a drag sets the panel's open width, between the width that shows the title and
/// the pin and the parent's width less the strip. Shown only while the panel is open and at rest.
class TZarelAnimationPanelResizeGrip : public QWidget {
public:
    explicit TZarelAnimationPanelResizeGrip(TZarelAnimationPanel& panel);

    /// The narrowest and the widest the drag may make the panel; the widest is taken when the drag starts.
    int NarrowestWidth() const;
    int WidestWidth() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TZarelAnimationPanel& FPanel;
    /// Where the drag began on the screen, and the open width then.
    std::optional<int> FDragFromX;
    int FDragFromWidth = 0;
    int FDragWidest = 0;
};

} // namespace zarel
