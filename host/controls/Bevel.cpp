#include "Bevel.h"

#include <zarel/host/graphics/Colors.h>

#include <QPainter>

namespace host {

TBevel::TBevel(TComponent* owner)
    : TControl(owner) {
    SetWindowless();
    ApplyBounds({0, 0, 50, 50});
}

void TBevel::SetShape(TBevelShape value) {
    FShape = value;
    update();
}

void TBevel::paintEvent(QPaintEvent*) {
    if (FShape == TBevelShape::bsSpacer)
        return;
    QPainter painter(this);
    const QColor shadow = colorToQColor(clBtnShadow, palette());
    const QColor light = colorToQColor(clBtnHighlight, palette());
    const QRect r = rect();
    if (FShape == TBevelShape::bsBox || FShape == TBevelShape::bsFrame) {
        // Lowered: a shadow frame with a light one offset by a pixel; a line one or two pixels wide
        // shows the shadow alone.
        if (r.width() <= 2 || r.height() <= 2) {
            painter.fillRect(r, shadow);
            return;
        }
        painter.setPen(light);
        painter.drawRect(r.adjusted(1, 1, -1, -1));
        painter.setPen(shadow);
        painter.drawRect(r.adjusted(0, 0, -2, -2));
        return;
    }
    painter.setPen(shadow);
    switch (FShape) {
    case TBevelShape::bsTopLine:
        painter.drawLine(r.topLeft(), r.topRight());
        break;
    case TBevelShape::bsBottomLine:
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case TBevelShape::bsLeftLine:
        painter.drawLine(r.topLeft(), r.bottomLeft());
        break;
    default:
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    }
}

} // namespace host
