#pragma once

#include <zarel/host/forms/Export.h>

#include <zarel/host/graphics/Colors.h>

#include <QStringList>

namespace host {

struct FormValue;

/// The values a stored integer may take, both ends included.
struct ZAREL_HOST_FORMS_EXPORT IntRange {
    int min;
    int max;
};

/// The ranges of stored values that become geometry. What a screen can show sets them: the largest
/// screens made are 16K ones, 15,360 pixels wide, and a form has no use for places or sizes beyond about
/// four times that. Every sum the host forms of a few such values stays far from the ends of an int.
///
/// A control's Left, Top, Width and Height, its Margins and a shape panel's Border.
constexpr int kMaxStoredCoordinate = 65536;
constexpr IntRange kCoordinateRange{-kMaxStoredCoordinate, kMaxStoredCoordinate};
/// A window's Width, Height, ClientWidth and ClientHeight: an 8K screen (7,680 x 4,320) fits, and the
/// window's pixels stay within 256 MB (8,192 x 8,192 x 4 bytes). A negative extent still reads, as an
/// empty window.
constexpr int kMaxStoredWindowExtent = 8192;
constexpr IntRange kWindowExtentRange{-kMaxStoredCoordinate, kMaxStoredWindowExtent};
/// Font.Height in pixels (negative for the height of the characters): about as tall as the tallest
/// screen (a 16K one has 8,640 rows).
constexpr int kMaxStoredFontPixels = 8192;
constexpr IntRange kFontHeightRange{-kMaxStoredFontPixels, kMaxStoredFontPixels};
/// Font.Size in points: the same height at 96 pixels per inch (72 points).
constexpr int kMaxStoredFontPoints = kMaxStoredFontPixels * 72 / 96;
constexpr IntRange kFontSizeRange{-kMaxStoredFontPoints, kMaxStoredFontPoints};
/// An image list's Width and Height: glyphs; one image at the largest takes 64 MB.
constexpr IntRange kImageExtentRange{1, 4096};

/// Conversions of stored values for property setters; each raises EReadError on a value of the
/// wrong kind.
ZAREL_HOST_FORMS_EXPORT qint64 toInteger(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT int toInt(const FormValue& value);
/// An integer within `range`; raises EReadError ("Zahl außerhalb des gültigen Bereichs: %d") outside it.
ZAREL_HOST_FORMS_EXPORT int toInt(const FormValue& value, IntRange range);
ZAREL_HOST_FORMS_EXPORT double toDouble(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT bool toBool(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QString toString(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QString toIdentifier(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QStringList toStringList(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QStringList toSet(const FormValue& value);
/// A colour stored as a number or by its name (clBtnFace, clRed, ...).
ZAREL_HOST_FORMS_EXPORT TColor toColor(const FormValue& value);

} // namespace host
