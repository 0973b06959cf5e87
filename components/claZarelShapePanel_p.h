#pragma once

// Not installed: a shape panel's state, for the shape panel and the side panel whose parts derive
// from it (its header and its pages).

#include "claZarelShapePanel.h"

#include <zarel/host/controls/Shape.h>

#include <QPalette>
#include <QPointer>

#include <memory>

namespace zarel {

/// The colour of `role` for `part` of a component: from the part's own palette where that sets the
/// role itself (setPalette, or a style-sheet rule aimed at the part), else from the palette of
/// `source`, the widget the part belongs to. A parent's palette does not reach its children while the
/// application has a style sheet, so a part asks its source directly.
inline QColor partColour(const QWidget& part, const QWidget& source, QPalette::ColorRole role) {
    const QPalette& own = part.palette();
    const bool ownRole = part.testAttribute(Qt::WA_SetPalette) && own.isBrushSet(QPalette::Active, role);
    return (ownRole ? own : source.palette()).color(QPalette::Active, role);
}

class TZarelShapePanelPrivate {
public:
    explicit TZarelShapePanelPrivate(TZarelShapePanel& panel)
        : q(panel) {}

    static TZarelShapePanelPrivate& of(TZarelShapePanel& panel) { return *panel.d; }

    /// From now on the face takes its colours from the palette: `faceRole` of `source` (see partColour)
    /// for the fill, Dark for the outline, each until Color or BorderColor is written. nullptr: the face
    /// shows Color and BorderColor again.
    void FollowPalette(QWidget* source, QPalette::ColorRole faceRole);
    /// The widget whose palette the face follows, or nullptr.
    QWidget* PaletteSource() const { return FPaletteSource; }
    /// Gives the shape the colours of the palette as it is now (after a change of it).
    void ApplyPalette();

    TZarelShapePanel& q;
    std::unique_ptr<host::TShape> FShape;
    host::TColor FColor = 15528952;
    int FBorder = 0;
    host::TColor FBorderColor = 10132122;

    QPointer<QWidget> FPaletteSource;
    QPalette::ColorRole FFaceRole = QPalette::Window;
    /// Written through Color (or Qt's color): the fill no longer follows the palette.
    bool FColorWritten = false;
    bool FBorderColorWritten = false;
};

} // namespace zarel
