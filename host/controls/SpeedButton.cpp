/*
 * Paints a bevelled button with one cell of a glyph strip and tracks the left mouse button to
 * choose that cell. The mouse handlers and setters change the fields and call update(), and
 * paintEvent later reads those fields afresh. VisibleCell and ShowsGlyph2x hold the choices of
 * cell and strip, so callers can query what painting uses.
 */
#include "SpeedButton.h"

#include <zarel/host/graphics/Colors.h>

#include <QPainter>

namespace host {

TSpeedButton::TSpeedButton(TComponent* owner)
    : TControl(owner) {
    SetWindowless();
    ApplyBounds({0, 0, 23, 22});
}

void TSpeedButton::SetNumGlyphs(int value) {
    // At least 1, because paintEvent divides the strip width by this count.
    FNumGlyphs = std::clamp(value, 1, 4);
    update();
}

void TSpeedButton::SetGlyph(const QImage& glyph, const QImage& glyph2x) {
    FGlyph = glyph;
    FGlyph2x = glyph2x;
    update();
}

bool TSpeedButton::ShowsGlyph2x() const {
    return !FGlyph.isNull() && !FGlyph2x.isNull() && devicePixelRatioF() > 1;
}

void TSpeedButton::Click() {
    TControl::Click();
}

int TSpeedButton::VisibleCell() const {
    if (FGlyph.isNull())
        return -1;
    int cell = 0;
    if (!isEnabled())
        cell = 1;
    else if (FDown)
        cell = 2;
    // A strip without the wanted cell falls back to cell 0: with two cells, pressed (2) shows 0
    // while disabled (1) still shows 1.
    return cell < FNumGlyphs ? cell : 0;
}

void TSpeedButton::MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        FDown = true;
        update();
    }
    TControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        FDown = false;
        update();
    }
    TControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, colorToQColor(clBtnFace, palette()));
    // Swapping the two edge colours while pressed makes the button look sunken.
    painter.setPen(colorToQColor(FDown ? clBtnShadow : clBtnHighlight, palette()));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(colorToQColor(FDown ? clBtnHighlight : clBtnShadow, palette()));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const int cell = VisibleCell();
    if (cell < 0)
        return;
    // Integer division: a 70-pixel strip of 4 cells gives 17 each, and the last 2 columns are
    // never drawn.
    const int cellWidth = FGlyph.width() / FNumGlyphs;
    const QRect source(cell * cellWidth, 0, cellWidth, FGlyph.height());
    const QPoint at((Width() - cellWidth) / 2, (Height() - FGlyph.height()) / 2);
    if (!ShowsGlyph2x()) {
        painter.drawImage(at, FGlyph, source);
        return;
    }
    // The detailed strip covers the same logical cell; only at ratio 2 is it copied pixel for pixel, at
    // other ratios it is resampled smoothly rather than in blocks.
    const int cellWidth2x = FGlyph2x.width() / FNumGlyphs;
    const QRect source2x(cell * cellWidth2x, 0, cellWidth2x, FGlyph2x.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target keeps the first strip's cell size, so the layout doesn't change with the strip.
    painter.drawImage(QRect(at, source.size()), FGlyph2x, source2x);
}

} // namespace host
