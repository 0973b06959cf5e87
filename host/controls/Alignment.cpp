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
        return a.Top + a.Height > b.Top + b.Height;
    case TAlign::alLeft:
        return a.Left < b.Left;
    case TAlign::alRight:
        return a.Left + a.Width > b.Left + b.Width;
    default:
        return false;
    }
}

} // namespace

QList<TBounds> alignBounds(const TBounds& clientRect, const QList<AlignItem>& items) {
    QList<TBounds> result;
    result.reserve(items.size());
    for (const AlignItem& item : items)
        result.append(item.Bounds);

    int left = clientRect.Left;
    int top = clientRect.Top;
    int right = clientRect.Left + clientRect.Width;
    int bottom = clientRect.Top + clientRect.Height;

    for (TAlign align :
         {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        std::vector<int> order;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].Align == align && items[i].Visible)
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return placedBefore(items[a].Bounds, items[b].Bounds, align); });
        for (int i : order) {
            const TMarginValues& m = items[i].Margins;
            TBounds& b = result[i];
            switch (align) {
            case TAlign::alTop:
                b = {left + m.Left, top + m.Top, right - left - m.Left - m.Right, b.Height};
                top += b.Height + m.Top + m.Bottom;
                break;
            case TAlign::alBottom:
                b = {left + m.Left, bottom - b.Height - m.Bottom, right - left - m.Left - m.Right, b.Height};
                bottom -= b.Height + m.Top + m.Bottom;
                break;
            case TAlign::alLeft:
                b = {left + m.Left, top + m.Top, b.Width, bottom - top - m.Top - m.Bottom};
                left += b.Width + m.Left + m.Right;
                break;
            case TAlign::alRight:
                b = {right - b.Width - m.Right, top + m.Top, b.Width, bottom - top - m.Top - m.Bottom};
                right -= b.Width + m.Left + m.Right;
                break;
            default:
                b = {left + m.Left, top + m.Top, right - left - m.Left - m.Right,
                     bottom - top - m.Top - m.Bottom};
                break;
            }
        }
    }
    return result;
}

} // namespace host
