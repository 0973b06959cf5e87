#include "Alignment.h"
#include "Alignment_p.h"

#include <algorithm>

namespace host {

namespace {

// Where a child stands among the children of one alignment kind: they go by ascending key (top to
// bottom, bottom to top, left to right, right to left), ties in child order.
qint64 positionKey(const TBounds& b, TAlign align) {
    switch (align) {
    case TAlign::alTop:
        return b.Top;
    case TAlign::alBottom:
        return -(qint64(b.Top) + b.Height);
    case TAlign::alLeft:
        return b.Left;
    case TAlign::alRight:
        return -(qint64(b.Left) + b.Width);
    default:
        return 0;
    }
}

} // namespace

QList<TBounds> alignBounds(const TBounds& clientRect, const QList<AlignItem>& items) {
    TFreeArea freeArea;
    return alignBounds(clientRect, items, freeArea);
}

TBounds clientAlignedBounds(const TFreeArea& area, const TMarginValues& margins) {
    return {boundsValue(area.Left + margins.Left), boundsValue(area.Top + margins.Top),
            boundsValue(area.Right - area.Left - margins.Left - margins.Right),
            boundsValue(area.Bottom - area.Top - margins.Top - margins.Bottom)};
}

QList<TBounds> alignBounds(const TBounds& clientRect, const QList<AlignItem>& items, TFreeArea& freeArea) {
    QList<TBounds> result(items.size());
    AlignOrder order;
    alignInto(clientRect, items.constData(), int(items.size()), result.data(), freeArea, order);
    return result;
}

void alignInto(const TBounds& clientRect, const AlignItem* items, int count, TBounds* placed,
               TFreeArea& freeArea, AlignOrder& order) {
    for (int i = 0; i < count; ++i)
        placed[i] = items[i].Bounds;

    // The area still free; with many children it may run far past an int, so it is kept wider.
    qint64 left = clientRect.Left;
    qint64 top = clientRect.Top;
    qint64 right = left + clientRect.Width;
    qint64 bottom = top + clientRect.Height;
    const auto place = [](qint64 l, qint64 t, qint64 w, qint64 h) {
        return TBounds{boundsValue(l), boundsValue(t), boundsValue(w), boundsValue(h)};
    };

    for (TAlign align :
         {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        order.clear();
        for (int i = 0; i < count; ++i)
            if (items[i].Align == align && items[i].Visible)
                order.emplace_back(positionKey(items[i].Bounds, align), i);
        // The child index breaks ties: a sort that needs no buffer, as stable as a stable one.
        if (align != TAlign::alClient)
            std::sort(order.begin(), order.end());
        for (const auto& [key, i] : order) {
            const qint64 mLeft = items[i].Margins.Left;
            const qint64 mTop = items[i].Margins.Top;
            const qint64 mRight = items[i].Margins.Right;
            const qint64 mBottom = items[i].Margins.Bottom;
            const qint64 width = items[i].Bounds.Width;
            const qint64 height = items[i].Bounds.Height;
            TBounds& b = placed[i];
            switch (align) {
            case TAlign::alTop:
                b = place(left + mLeft, top + mTop, right - left - mLeft - mRight, height);
                top += height + mTop + mBottom;
                break;
            case TAlign::alBottom:
                b = place(left + mLeft, bottom - height - mBottom, right - left - mLeft - mRight, height);
                bottom -= height + mTop + mBottom;
                break;
            case TAlign::alLeft:
                b = place(left + mLeft, top + mTop, width, bottom - top - mTop - mBottom);
                left += width + mLeft + mRight;
                break;
            case TAlign::alRight:
                b = place(right - width - mRight, top + mTop, width, bottom - top - mTop - mBottom);
                right -= width + mLeft + mRight;
                break;
            default:
                b = clientAlignedBounds({left, top, right, bottom}, items[i].Margins);
                break;
            }
        }
        if (align == TAlign::alRight)
            freeArea = {left, top, right, bottom};
    }
}

} // namespace host
