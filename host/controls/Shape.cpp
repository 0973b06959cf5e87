#include "Shape.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace host {

void TPen::SetColor(TColor value) {
    FColor = value;
    FShape->Changed();
}

void TPen::SetStyle(TPenStyle value) {
    FStyle = value;
    FShape->Changed();
}

void TPen::SetWidth(int value) {
    // No wider than the shape can be, so that the painting's sums stay within an int.
    FWidth = std::clamp(value, 0, kMaxBoundsValue);
    FShape->Changed();
}

void TBrush::SetColor(TColor value) {
    FColor = value;
    FShape->Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
    FStyle = value;
    FShape->Changed();
}

TShape::TShape(TComponent* owner)
    : TControl(owner) {
    SetWindowless();
    // The fill and the outline's left and top bands stay where they are when the shape's size changes:
    // Qt paints only what a new size uncovers, and resizeEvent adds the right and bottom bands.
    setAttribute(Qt::WA_StaticContents);
    ApplyBounds({0, 0, 65, 65});
    Changed();
}

void TShape::Changed() {
    // A solid outline around a solid fill covers every pixel of the shape's rectangle: Qt then
    // leaves that rectangle out when it paints what lies below, instead of filling it twice.
    const bool coversAll =
        FBrush.Style() == TBrushStyle::bsSolid && FPen.Style() == TPenStyle::psSolid && FPen.Width() > 0;
    setAttribute(Qt::WA_OpaquePaintEvent, coversAll);
    update();
}

void TShape::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    const QSize old = event->oldSize();
    if (!old.isValid())
        return;
    // The outline's band (or, with a clear pen, the unfilled last column and row) moves with the
    // right and bottom edges: where it was and where it is now are painted again. The band reaches a
    // pixel into what a larger size uncovers, so that Qt paints both in one pass.
    const int band = FPen.Width() + 1;
    const QSize now = event->size();
    if (old.width() != now.width())
        update(std::min(old.width(), now.width()) - band, 0, band + 1, now.height());
    if (old.height() != now.height())
        update(0, std::min(old.height(), now.height()) - band, now.width(), band + 1);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int p = FPen.Width();
    const int x = p / 2;
    const int y = x;
    int w = Width() - p + 1;
    int h = Height() - p + 1;
    if (p == 0) {
        --w;
        --h;
    }
    const bool solidPen = FPen.Style() == TPenStyle::psSolid && p > 0;
    if (FBrush.Style() == TBrushStyle::bsSolid) {
        // A clear pen leaves the rectangle's right column and bottom row to the background.
        const int fillW = solidPen ? w : w - 1;
        const int fillH = solidPen ? h : h - 1;
        if (fillW > 0 && fillH > 0)
            painter.fillRect(x, y, fillW, fillH, colorToQColor(FBrush.Color()));
    }
    if (solidPen && w > 0 && h > 0) {
        const QColor color = colorToQColor(FPen.Color());
        const int lo = p / 2; // the band of an outline p wide reaches lo pixels outwards
        const int x1 = x - lo;
        const int y1 = y - lo;
        const int x2 = x + w - 1 - lo; // left column of the right band
        const int y2 = y + h - 1 - lo;
        painter.fillRect(x1, y1, w + p - 1, p, color);
        painter.fillRect(x1, y2, w + p - 1, p, color);
        painter.fillRect(x1, y1, p, h + p - 1, color);
        painter.fillRect(x2, y1, p, h + p - 1, color);
    }
}

} // namespace host
