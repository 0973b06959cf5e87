#include "Alignment.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace host {

namespace {

// Whether `a` goes before `b` among the children of one alignment kind.
bool placedBefore(const TBounds& a, const TBounds& b, TAlign align) {
    switch (align) {
    case TAlign::alTop:
        return a.Top < b.Top;
    case TAlign::alBottom:
        return qint64(a.Top) + a.Height > qint64(b.Top) + b.Height;
    case TAlign::alLeft:
        return a.Left < b.Left;
    case TAlign::alRight:
        return qint64(a.Left) + a.Width > qint64(b.Left) + b.Width;
    default:
        return false;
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
    QList<TBounds> result;
    result.reserve(items.size());
    for (const AlignItem& item : items)
        result.append(item.Bounds);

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
        std::vector<int> order;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].Align == align && items[i].Visible)
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return placedBefore(items[a].Bounds, items[b].Bounds, align); });
        for (int i : order) {
            const qint64 mLeft = items[i].Margins.Left;
            const qint64 mTop = items[i].Margins.Top;
            const qint64 mRight = items[i].Margins.Right;
            const qint64 mBottom = items[i].Margins.Bottom;
            const qint64 width = items[i].Bounds.Width;
            const qint64 height = items[i].Bounds.Height;
            TBounds& b = result[i];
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
    return result;
}

} // namespace host
