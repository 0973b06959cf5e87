#pragma once

// Reading and comparing pictures: pixel values as messages name them, colours within a tolerance,
// and the caption strip's colours as its picture holds them.
#include <zarel/host/graphics/Colors.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace host {
class TBitmap32;
}

namespace testing {

// The caption strip's colours: its background, the tabs' outline and the active tab's fill.
namespace StripColours {
constexpr host::TColor32 Background = 0xFFF8F3EC;
constexpr host::TColor32 Outline = 0x009A9A9A;
constexpr host::TColor32 ActiveFill = 0xFFDCC3A6;
} // namespace StripColours

// A focus dot is laid over the pixel, so it only comes within a step or two of grey 63.
constexpr int DotGrey = 63;
constexpr int DotTolerance = 2;

// A pixel as "0xaarrggbb".
QString hex(quint32 pixel);
// Whether each colour channel of `pixel` lies within `tolerance` of `r`, `g` and `b`.
bool channelsNear(host::TColor32 pixel, int r, int g, int b, int tolerance);
// Whether `pixel` is what a focus dot leaves.
bool nearDotGrey(host::TColor32 pixel);

// The first `most` pixels of `actual` that are not as `expected` (a bitmap of the same size) says,
// each as "(x, y) is 0x..., expected 0x...": exact, except where `isDot` places a focus dot, which
// must be near grey 63 and is named `dotName` in the message. Empty when every pixel is as expected.
QStringList pictureDifferences(const host::TBitmap32& actual, const host::TBitmap32& expected,
                               const std::function<bool(int x, int y)>& isDot, const QString& dotName,
                               int most);

} // namespace testing
