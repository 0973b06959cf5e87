#pragma once

#include <zarel/host/graphics/Export.h>

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace host {

/// A host colour: 0x00BBGGRR for a literal colour, or 0x80000000 | index for a
/// system colour that follows the running application's palette.
using TColor = qint32;

/// A bitmap pixel: 0xAARRGGBB (the same layout as QRgb).
using TColor32 = quint32;

/// Builds the TColor naming system colour `index` (a classic Windows COLOR_* index).
constexpr TColor systemColor(int index) {
    return static_cast<TColor>(0x80000000u | (static_cast<quint32>(index) & 0xFFu));
}

/// True when c names a system colour rather than a literal one.
constexpr bool isSystemColor(TColor c) {
    return c < 0;
}

/// Builds a literal host colour from 8-bit channels; each channel keeps only its low byte.
constexpr TColor rgb(int r, int g, int b) {
    return static_cast<TColor>((static_cast<quint32>(r) & 0xFFu) | ((static_cast<quint32>(g) & 0xFFu) << 8) |
                               ((static_cast<quint32>(b) & 0xFFu) << 16));
}

// Every named host colour, once: the constants below and the names that stored forms may use are
// both made from this list. clNone ("no colour") and clDefault ("the control's default colour")
// convert to black, so callers that give them a meaning test for them before converting.
#define ZAREL_HOST_COLORS(X)                                                                                 \
    X(clBlack, 0x000000)                                                                                     \
    X(clMaroon, 0x000080)                                                                                    \
    X(clGreen, 0x008000)                                                                                     \
    X(clOlive, 0x008080)                                                                                     \
    X(clNavy, 0x800000)                                                                                      \
    X(clPurple, 0x800080)                                                                                    \
    X(clTeal, 0x808000)                                                                                      \
    X(clGray, 0x808080)                                                                                      \
    X(clSilver, 0xC0C0C0)                                                                                    \
    X(clRed, 0x0000FF)                                                                                       \
    X(clLime, 0x00FF00)                                                                                      \
    X(clYellow, 0x00FFFF)                                                                                    \
    X(clBlue, 0xFF0000)                                                                                      \
    X(clFuchsia, 0xFF00FF)                                                                                   \
    X(clAqua, 0xFFFF00)                                                                                      \
    X(clLtGray, 0xC0C0C0)                                                                                    \
    X(clDkGray, 0x808080)                                                                                    \
    X(clWhite, 0xFFFFFF)                                                                                     \
    X(clMoneyGreen, 0xC0DCC0)                                                                                \
    X(clSkyBlue, 0xF0CAA6)                                                                                   \
    X(clCream, 0xF0FBFF)                                                                                     \
    X(clMedGray, 0xA4A0A0)                                                                                   \
    X(clNone, 0x1FFFFFFF)                                                                                    \
    X(clDefault, 0x20000000)                                                                                 \
    X(clScrollBar, systemColor(0))                                                                           \
    X(clBackground, systemColor(1))                                                                          \
    X(clActiveCaption, systemColor(2))                                                                       \
    X(clInactiveCaption, systemColor(3))                                                                     \
    X(clMenu, systemColor(4))                                                                                \
    X(clWindow, systemColor(5))                                                                              \
    X(clWindowFrame, systemColor(6))                                                                         \
    X(clMenuText, systemColor(7))                                                                            \
    X(clWindowText, systemColor(8))                                                                          \
    X(clCaptionText, systemColor(9))                                                                         \
    X(clActiveBorder, systemColor(10))                                                                       \
    X(clInactiveBorder, systemColor(11))                                                                     \
    X(clAppWorkSpace, systemColor(12))                                                                       \
    X(clHighlight, systemColor(13))                                                                          \
    X(clHighlightText, systemColor(14))                                                                      \
    X(clBtnFace, systemColor(15))                                                                            \
    X(clBtnShadow, systemColor(16))                                                                          \
    X(clGrayText, systemColor(17))                                                                           \
    X(clBtnText, systemColor(18))                                                                            \
    X(clInactiveCaptionText, systemColor(19))                                                                \
    X(clBtnHighlight, systemColor(20))                                                                       \
    X(cl3DDkShadow, systemColor(21))                                                                         \
    X(cl3DLight, systemColor(22))                                                                            \
    X(clInfoText, systemColor(23))                                                                           \
    X(clInfoBk, systemColor(24))                                                                             \
    X(clHotLight, systemColor(26))                                                                           \
    X(clGradientActiveCaption, systemColor(27))                                                              \
    X(clGradientInactiveCaption, systemColor(28))                                                            \
    X(clMenuHighlight, systemColor(29))                                                                      \
    X(clMenuBar, systemColor(30))

#define ZAREL_HOST_COLOR_CONSTANT(name, value) constexpr TColor name = value;
ZAREL_HOST_COLORS(ZAREL_HOST_COLOR_CONSTANT)
#undef ZAREL_HOST_COLOR_CONSTANT

/// Resolves c to 0x00BBGGRR; system colours come from QGuiApplication::palette() at the
/// time of the call, unknown system indexes, clNone and clDefault give black.
ZAREL_HOST_GRAPHICS_EXPORT quint32 colorToRgb(TColor c);
/// The same, with the system colours taken from `palette` (a control's own).
ZAREL_HOST_GRAPHICS_EXPORT quint32 colorToRgb(TColor c, const QPalette& palette);

/// colorToRgb() as an opaque QColor.
ZAREL_HOST_GRAPHICS_EXPORT QColor colorToQColor(TColor c);
/// colorToRgb() with the system colours of `palette`, as an opaque QColor.
ZAREL_HOST_GRAPHICS_EXPORT QColor colorToQColor(TColor c, const QPalette& palette);

/// colorToRgb() as an opaque bitmap pixel 0xFFRRGGBB.
ZAREL_HOST_GRAPHICS_EXPORT TColor32 color32(TColor c);

/// The relative luminance of an opaque colour, from 0 (black) to 1 (white): the light a reader perceives
/// of its linearised red, green and blue (the sRGB weights that contrast rules use).
ZAREL_HOST_GRAPHICS_EXPORT double relativeLuminance(QRgb colour);
/// The contrast ratio of two opaque colours, from 1 (the same light) to 21 (black against white); the
/// order does not matter. Body text reads well from 4.5 on; below 3 it is hard to read at all.
ZAREL_HOST_GRAPHICS_EXPORT double contrastRatio(QRgb a, QRgb b);
/// `text` where it has a contrast of at least `minimum` against `fill`, else black or white, whichever
/// has the higher contrast against `fill` (one of them always has at least 4.58). Alpha is ignored and
/// the result is opaque.
ZAREL_HOST_GRAPHICS_EXPORT QRgb readableOn(QRgb text, QRgb fill, double minimum);

/// The colour named `ident` (clBtnFace, clRed, ...), matched without regard to case; false when no
/// host colour has that name.
ZAREL_HOST_GRAPHICS_EXPORT bool identToColor(QStringView ident, TColor& color);

} // namespace host
