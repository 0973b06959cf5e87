#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

#include <QImage>

namespace host {

// A windowless button that shows one cell of its glyph strip: the strip holds NumGlyphs cells side
// by side, in the order up, disabled, down, exclusive; cell 0 shows at rest, cell 2 while pressed.
class ZAREL_HOST_CONTROLS_EXPORT TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);

    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& glyph);
    // Whether the left button is held down on the button.
    bool Down() const { return FDown; }
    // The cell shown now: 0 at rest, 1 when disabled, 2 while pressed; -1 without a glyph.
    int VisibleCell() const;

protected:
    void MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int FNumGlyphs = 1;
    QImage FGlyph;
    bool FDown = false;
};

} // namespace host
