#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"
#include <zarel/host/graphics/Colors.h>

namespace host {

enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear };

class TShape;

/// The outline of a shape; a change repaints the shape.
class ZAREL_HOST_CONTROLS_EXPORT TPen {
public:
    explicit TPen(TShape* shape)
        : FShape(shape) {}
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);
    int Width() const { return FWidth; }
    void SetWidth(int value);

private:
    TShape* FShape;
    TColor FColor = clBlack;
    TPenStyle FStyle = TPenStyle::psSolid;
    int FWidth = 1;
};

/// The fill of a shape; a change repaints the shape.
class ZAREL_HOST_CONTROLS_EXPORT TBrush {
public:
    explicit TBrush(TShape* shape)
        : FShape(shape) {}
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value);

private:
    TShape* FShape;
    TColor FColor = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
};

/// A windowless control that paints one rectangle with a pen and a brush, as the host's shape does:
/// with pen width p the rectangle runs from (p div 2, p div 2) over width − p + 1 and height − p + 1;
/// a clear pen leaves its last column and row unfilled; a solid pen is centred on its outer pixels.
class ZAREL_HOST_CONTROLS_EXPORT TShape : public TControl {
public:
    explicit TShape(TComponent* owner);
    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    /// Repaints the shape after a change of its pen or brush.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Only what a new size changes is painted again: the outline's right and bottom bands.
    void resizeEvent(QResizeEvent* event) override;

private:
    TPen FPen{this};
    TBrush FBrush{this};
};

} // namespace host
