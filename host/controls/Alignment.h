#pragma once

#include <zarel/host/controls/Export.h>

#include <QList>

namespace host {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

/// Every place and extent that the host keeps lies within ±kMaxBoundsValue, the most a widget can hold
/// (Qt's QWIDGETSIZE_MAX), so that sums of a few of them never overflow an int.
constexpr int kMaxBoundsValue = (1 << 24) - 1;
/// `value` cut to ±kMaxBoundsValue.
constexpr int boundsValue(qint64 value) {
    return value < -kMaxBoundsValue  ? -kMaxBoundsValue
           : value > kMaxBoundsValue ? kMaxBoundsValue
                                     : int(value);
}

struct ZAREL_HOST_CONTROLS_EXPORT TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const TBounds& a, const TBounds& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
    }
    friend bool operator!=(const TBounds& a, const TBounds& b) { return !(a == b); }
};

struct ZAREL_HOST_CONTROLS_EXPORT TMarginValues {
    int Left = 3, Top = 3, Right = 3, Bottom = 3;
};

/// One child as the alignment sees it: its current bounds, how it is aligned and its margins
/// (already zero when the child does not align with margins).
struct ZAREL_HOST_CONTROLS_EXPORT AlignItem {
    TAlign Align = TAlign::alNone;
    TBounds Bounds;
    TMarginValues Margins;
    bool Visible = true;
};

/// The host's alignment rule: inside the client rectangle, top-aligned children are placed first,
/// then bottom, left and right ones, each keeping its own height (top, bottom) or width (left,
/// right), stretched across the remaining area less its margins, and taking its extent plus its
/// margins from that area; the client-aligned ones then fill what remains, less their margins.
/// Within one kind the children go by position (top to bottom, bottom to top, left to right,
/// right to left), ties in child order. Returns the new bounds in the order of `items`; children
/// that are not aligned or not visible keep theirs. The sums are exact; each resulting value is cut
/// to ±kMaxBoundsValue.
ZAREL_HOST_CONTROLS_EXPORT QList<TBounds> alignBounds(const TBounds& clientRect,
                                                      const QList<AlignItem>& items);

/// What the side-aligned children leave free of the client rectangle: the client-aligned ones fill
/// it. Kept wide, as the sums of many children may run far past an int.
struct ZAREL_HOST_CONTROLS_EXPORT TFreeArea {
    qint64 Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TFreeArea& a, const TFreeArea& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend bool operator!=(const TFreeArea& a, const TFreeArea& b) { return !(a == b); }
};

/// alignBounds, also answering the area that the side-aligned children leave free.
ZAREL_HOST_CONTROLS_EXPORT QList<TBounds> alignBounds(const TBounds& clientRect,
                                                      const QList<AlignItem>& items, TFreeArea& freeArea);

/// Where alignBounds puts a client-aligned child with `margins` (zero when it does not align with
/// margins) in the free area `area`.
ZAREL_HOST_CONTROLS_EXPORT TBounds clientAlignedBounds(const TFreeArea& area, const TMarginValues& margins);

} // namespace host
