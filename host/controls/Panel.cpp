#include "Panel.h"

#include <zarel/host/platform/Platform.h>

#include <QPainter>

namespace host {

TCustomPanel::TCustomPanel(TComponent* owner)
    : TControl(owner) {
    // The face covers every pixel, so a panel's repaint never needs its parent's.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyBounds({0, 0, 185, 41});
}

void TCustomPanel::SetColor(TColor value) {
    FColor = value;
    update();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
    FBevelInner = value;
    Realign();
    update();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
    FBevelOuter = value;
    Realign();
    update();
}

void TCustomPanel::SetCaption(const QString& value) {
    FCaption = value;
    update();
}

void TCustomPanel::SetShowCaption(bool value) {
    FShowCaption = value;
    update();
}

int TCustomPanel::BevelSize() const {
    return (FBevelInner != TBevelCut::bvNone ? 1 : 0) + (FBevelOuter != TBevelCut::bvNone ? 1 : 0);
}

TBounds TCustomPanel::AlignRect() const {
    const int b = BevelSize();
    return {b, b, ClientWidth() - 2 * b, ClientHeight() - 2 * b};
}

void TCustomPanel::paintEvent(QPaintEvent*) {
    guarded([&] { Paint(); });
}

void TCustomPanel::Paint() {
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, colorToQColor(FColor, palette()));
    const QColor light = colorToQColor(clBtnHighlight, palette());
    const QColor shadow = colorToQColor(clBtnShadow, palette());
    for (TBevelCut cut : {FBevelOuter, FBevelInner}) {
        if (cut == TBevelCut::bvNone)
            continue;
        if (cut != TBevelCut::bvSpace) {
            const QColor topLeft = cut == TBevelCut::bvRaised ? light : shadow;
            const QColor bottomRight = cut == TBevelCut::bvRaised ? shadow : light;
            painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
            painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
            painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
            painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        }
        r.adjust(1, 1, -1, -1);
    }
    if (FShowCaption && !FCaption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, FCaption);
    }
}

} // namespace host
