#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

#include <QImage>

namespace host {

/// A windowless button that shows one cell of its glyph strip: the strip holds NumGlyphs cells side
/// by side, in the order up, disabled, down, exclusive; cell 0 shows at rest, cell 2 while pressed. A
/// second strip at twice the resolution, where there is one, takes the first one's place on screens
/// with more device pixels than logical ones.
class ZAREL_HOST_CONTROLS_EXPORT TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);

    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    const QImage& Glyph() const { return FGlyph; }
    /// The strip, and the same strip at twice its resolution (a null image for none).
    void SetGlyph(const QImage& glyph, const QImage& glyph2x = QImage());
    const QImage& Glyph2x() const { return FGlyph2x; }
    /// Whether the button shows the strip at twice the resolution now.
    bool ShowsGlyph2x() const;
    /// What a click with the left button does (OnClick), for callers that act for the user.
    void Click() override;
    /// Whether the left button is held down on the button.
    bool Down() const { return FDown; }
    /// The cell shown now: 0 at rest, 1 when disabled, 2 while pressed; -1 without a glyph.
    int VisibleCell() const;

protected:
    void MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int FNumGlyphs = 1;
    QImage FGlyph;
    QImage FGlyph2x;
    bool FDown = false;
};

} // namespace host
