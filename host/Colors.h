#pragma once

#include <QColor>
#include <QtGlobal>

namespace host {

// A host colour: 0x00BBGGRR for a literal colour, or 0x80000000 | index for a
// system colour that follows the running application's palette.
using TColor = qint32;

// A bitmap pixel: 0xAARRGGBB (the same layout as QRgb).
using TColor32 = quint32;

// Builds the TColor naming system colour `index` (a classic Windows COLOR_* index).
constexpr TColor systemColor(int index) {
    return static_cast<TColor>(0x80000000u | (static_cast<quint32>(index) & 0xFFu));
}

// True when c names a system colour rather than a literal one.
constexpr bool isSystemColor(TColor c) {
    return c < 0;
}

// Builds a literal host colour from 8-bit channels; each channel keeps only its low byte.
constexpr TColor rgb(int r, int g, int b) {
    return static_cast<TColor>((static_cast<quint32>(r) & 0xFFu) | ((static_cast<quint32>(g) & 0xFFu) << 8) |
                               ((static_cast<quint32>(b) & 0xFFu) << 16));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// "No colour" and "the control's default colour"; converting either yields black,
// so callers that give them a meaning must test for them before converting.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = systemColor(0);
constexpr TColor clBackground = systemColor(1);
constexpr TColor clActiveCaption = systemColor(2);
constexpr TColor clInactiveCaption = systemColor(3);
constexpr TColor clMenu = systemColor(4);
constexpr TColor clWindow = systemColor(5);
constexpr TColor clWindowFrame = systemColor(6);
constexpr TColor clMenuText = systemColor(7);
constexpr TColor clWindowText = systemColor(8);
constexpr TColor clCaptionText = systemColor(9);
constexpr TColor clActiveBorder = systemColor(10);
constexpr TColor clInactiveBorder = systemColor(11);
constexpr TColor clAppWorkSpace = systemColor(12);
constexpr TColor clHighlight = systemColor(13);
constexpr TColor clHighlightText = systemColor(14);
constexpr TColor clBtnFace = systemColor(15);
constexpr TColor clBtnShadow = systemColor(16);
constexpr TColor clGrayText = systemColor(17);
constexpr TColor clBtnText = systemColor(18);
constexpr TColor clInactiveCaptionText = systemColor(19);
constexpr TColor clBtnHighlight = systemColor(20);
constexpr TColor cl3DDkShadow = systemColor(21);
constexpr TColor cl3DLight = systemColor(22);
constexpr TColor clInfoText = systemColor(23);
constexpr TColor clInfoBk = systemColor(24);
constexpr TColor clHotLight = systemColor(26);
constexpr TColor clGradientActiveCaption = systemColor(27);
constexpr TColor clGradientInactiveCaption = systemColor(28);
constexpr TColor clMenuHighlight = systemColor(29);
constexpr TColor clMenuBar = systemColor(30);

// Resolves c to 0x00BBGGRR; system colours come from QGuiApplication::palette() at the
// time of the call, unknown system indexes, clNone and clDefault give black.
quint32 colorToRgb(TColor c);

// colorToRgb() as an opaque QColor.
QColor colorToQColor(TColor c);

// colorToRgb() as an opaque bitmap pixel 0xFFRRGGBB.
TColor32 color32(TColor c);

} // namespace host
