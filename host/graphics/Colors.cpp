#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

struct PaletteSlot {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Indexed by the classic system-colour index. The roles are the nearest Qt
// equivalents of what each system colour is used for, so a control painted with
// them matches the widgets around it under any style or theme. Index 25 has no
// system colour; it is kept so that the table stays indexable.
constexpr PaletteSlot kSystemSlots[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Window},          // 1 desktop background
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Mid},           // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::WindowText},      // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Window},          // 10 active border
    {QPalette::Inactive, QPalette::Window},        // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 gray text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::NoRole},          // 25 unused
    {QPalette::Active, QPalette::Link},            // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
    {QPalette::Inactive, QPalette::Midlight},      // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
};

constexpr int kSystemSlotCount = int(sizeof(kSystemSlots) / sizeof(kSystemSlots[0]));

quint32 bgrFromQColor(const QColor& c) {
    const QRgb v = c.rgb();
    return quint32(qRed(v)) | (quint32(qGreen(v)) << 8) | (quint32(qBlue(v)) << 16);
}

} // namespace

quint32 colorToRgb(TColor c) {
    return colorToRgb(c, QGuiApplication::palette());
}

quint32 colorToRgb(TColor c, const QPalette& palette) {
    if (c == clNone || c == clDefault)
        return 0;
    if (!isSystemColor(c))
        return quint32(c) & 0x00FFFFFFu; // the top byte only selects palette modes we do not emulate
    const quint32 index = quint32(c) & 0x7FFFFFFFu;
    if (index >= quint32(kSystemSlotCount) || kSystemSlots[index].role == QPalette::NoRole)
        return 0;
    const PaletteSlot& slot = kSystemSlots[index];
    return bgrFromQColor(palette.color(slot.group, slot.role));
}

QColor colorToQColor(TColor c) {
    return colorToQColor(c, QGuiApplication::palette());
}

QColor colorToQColor(TColor c, const QPalette& palette) {
    const quint32 bgr = colorToRgb(c, palette);
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

double relativeLuminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb readableOn(QRgb text, QRgb fill, double minimum) {
    if (contrastRatio(text, fill) >= minimum)
        return text | 0xFF000000u;
    constexpr QRgb black = 0xFF000000u;
    constexpr QRgb white = 0xFFFFFFFFu;
    return contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
}

bool identToColor(QStringView ident, TColor& color) {
    struct Named {
        QLatin1String name;
        TColor color;
    };
#define ZAREL_HOST_COLOR_NAME(name, value) Named{QLatin1String(#name), value},
    static constexpr Named names[] = {ZAREL_HOST_COLORS(ZAREL_HOST_COLOR_NAME)};
#undef ZAREL_HOST_COLOR_NAME
    for (const Named& named : names)
        if (ident.compare(named.name, Qt::CaseInsensitive) == 0) {
            color = named.color;
            return true;
        }
    return false;
}

TColor32 color32(TColor c) {
    const quint32 bgr = colorToRgb(c);
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

} // namespace host
