// The side panel's colours. The host's face (stored forms, the demonstration window) keeps its fixed
// colours pixel for pixel. Qt's face (a panel made with a QWidget parent) takes them from the panel's
// palette, in its Active group, so that it looks at home in any application's look, a dark one
// included:
//
//   part                                  palette role
//   panel background between the parts   Window
//   strip background                      Window
//   tab outlines (the separators)         Dark
//   active tab fill                       Highlight
//   caption on a tab                      WindowText      (against Window)
//   caption on the active tab             HighlightedText (against Highlight)
//   focus frame dots                      the active tab's caption colour
//   header face, outline, title           Button, Dark, ButtonText (against Button)
//   page face, page outline               Window, Dark
//   edge line                             Dark (the host bevel's shadow)
//   pin button face                       Button (the pin glyph's own background left out)
//
// A text colour that has a contrast below 4.5:1 against its fill is replaced by black or white,
// whichever reads better there. A part whose own palette sets a role (a style-sheet rule aimed at the
// page type, setPalette on a page) keeps its own colour for that role, and a colour written in code
// (a page's `color`) stays. Since a parent's palette does not reach its children while the
// application has a style sheet, each part asks the panel's palette directly: a style sheet's
// `background` and `color` on the panel's type reach the strip, the header, the pages and the title.
//
// On the host's face the caption's colour is the window text colour, as the host draws its text;
// where that has a contrast below 3:1 against the tab's fixed fill (a dark desktop palette gives
// white text on the light strip), the caption is drawn in black or white instead.

#include "claZarelAnimationPanel.h"

#include "claZarelAnimationPanelLook_p.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanelTexts_p.h"
#include "claZarelAnimationPanel_p.h"
#include "claZarelShapePanel_p.h"

#include <zarel/host/controls/Bevel.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/core/List.h>
#include <zarel/host/platform/Platform.h>

#include <QEvent>
#include <QPainter>

#include <initializer_list>

namespace zarel {

using namespace host;

namespace {

// The host face's strip.
constexpr TColor32 HostBackground = 0xFFF8F3EC;
constexpr TColor32 HostOutline = 0x009A9A9A;
constexpr TColor32 HostActiveFill = 0xFFDCC3A6;
constexpr TColor32 HostFocusDot = 0xFF3F3F3F;

// The least contrast of a caption against its tab: on Qt's face what body text needs to read well,
// on the host's face only enough to read at all (its fixed colours decide the rest).
constexpr double QtTextContrast = 4.5;
constexpr double HostTextContrast = 3.0;

TColor32 opaque(const QColor& colour) {
    return colour.rgb() | 0xFF000000u;
}

// Gives `part` the colours of `roles` as `source`'s palette has them, in every group: the part draws
// with its own palette, which the panel's palette does not reach while the application has a style
// sheet.
void takeRoles(QWidget& part, const QWidget& source, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette palette = part.palette();
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, source.palette().color(group, role));
    part.setPalette(palette);
}

} // namespace

TZarelCaptionColours captionColours(const TZarelAnimationPanel& panel) {
    const TZarelAnimationPanelPrivate& d = TZarelAnimationPanelPrivate::of(panel);
    if (!d.FQtFace) {
        const TColor32 text = color32(clWindowText);
        return {HostBackground,
                HostOutline,
                HostActiveFill,
                readableOn(text, HostBackground, HostTextContrast),
                readableOn(text, HostActiveFill, HostTextContrast),
                HostFocusDot};
    }
    const QPalette& palette = panel.palette();
    const auto role = [&](QPalette::ColorRole r) { return opaque(palette.color(QPalette::Active, r)); };
    const TColor32 background = role(QPalette::Window);
    const TColor32 activeFill = role(QPalette::Highlight);
    const TColor32 activeCaption = readableOn(role(QPalette::HighlightedText), activeFill, QtTextContrast);
    return {background,    role(QPalette::Dark),
            activeFill,    readableOn(role(QPalette::WindowText), background, QtTextContrast),
            activeCaption, activeCaption};
}

void TZarelAnimationPanelPrivate::ApplyLook() {
    if (FQtFace) {
        TZarelShapePanelPrivate::of(*FHeader).FollowPalette(&q, QPalette::Button);
        for (TZarelAnimationPanelTabsheet* page : FPages->Items())
            FollowLookOfPanel(page);
        // The title reads against the header's face, whatever that shows.
        const QRgb headerFace = FHeader->color().rgb();
        const QRgb title =
            readableOn(partColour(*FHeader, q, QPalette::ButtonText).rgb(), headerFace, QtTextContrast);
        QPalette labelPalette = FLblCaption->palette();
        labelPalette.setColor(QPalette::Active, QPalette::WindowText, QColor(title));
        labelPalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(title));
        labelPalette.setColor(QPalette::Disabled, QPalette::WindowText,
                              q.palette().color(QPalette::Disabled, QPalette::ButtonText));
        FLblCaption->setPalette(labelPalette);
        takeRoles(*FBevel, q, {QPalette::Dark, QPalette::Light});
        takeRoles(*FPinButton, q, {QPalette::Button, QPalette::Dark, QPalette::Light});
        q.update();
    }
    FCaption->UpdateTabs();
}

void TZarelAnimationPanelPrivate::FollowLookOfPanel(TZarelAnimationPanelTabsheet* page) {
    TZarelShapePanelPrivate& shape = TZarelShapePanelPrivate::of(*page);
    if (FQtFace)
        shape.FollowPalette(&q, QPalette::Window);
    else if (shape.PaletteSource())
        shape.FollowPalette(nullptr, QPalette::Window);
}

QImage TZarelAnimationPanelPrivate::GlyphForFace(QImage glyphs) const {
    if (!FQtFace || glyphs.isNull())
        return glyphs;
    // The glyphs' background is the colour of their bottom-left pixel, as a speed button's glyph
    // names its transparent colour.
    glyphs = glyphs.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = glyphs.pixel(0, glyphs.height() - 1);
    for (int y = 0; y < glyphs.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyphs.scanLine(y));
        for (int x = 0; x < glyphs.width(); ++x)
            if (line[x] == background)
                line[x] = 0;
    }
    return glyphs;
}

void TZarelAnimationPanel::Paint() {
    if (!d->FQtFace) {
        TCustomPanel::Paint();
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Window));
}

void TZarelAnimationPanel::changeEvent(QEvent* event) {
    TCustomPanel::changeEvent(event);
    if (IsDestroying())
        return;
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        guarded([this] { d->ApplyLook(); });
        break;
    case QEvent::LayoutDirectionChange:
        if (d->FQtFace)
            guarded([this] { d->ApplySide(); });
        break;
    case QEvent::LanguageChange:
        if (d->FQtFace)
            guarded([this] {
                followApplicationLanguage();
                d->ApplyTexts();
            });
        break;
    default:
        break;
    }
}

} // namespace zarel
