#include "claZarelAnimationPanelCaption.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelLook_p.h"
#include "claZarelAnimationPanelTabSheet.h"
#include <zarel/host/platform/Platform.h>

#include <zarel/host/core/Finally.h>
#include <zarel/host/graphics/Bitmap32.h>

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace zarel {

using namespace host;

namespace {
// The gaps of the focus frame leave the pixel as it was.
constexpr TColor32 FocusGapColor = 0x00000000;
constexpr int CaptionRise = 5;

// nearest(x): the integer nearest to x, ties to the even one (the default rounding mode).
long long nearestInteger(long double x) {
    return std::llrint(x);
}

// The rows of the top and bottom edge of tab i's outline (Y1, Y2). The product and the sum in
// extended precision, as the tab boundaries were always computed.
std::pair<int, int> tabRows(int i, double tabHeight, int OT, int H, int OB) {
    const int Y1 = int(nearestInteger((long double)i * tabHeight + OT)) - 1;
    const int Y2 = std::min(int(nearestInteger((long double)(i + 1) * tabHeight + OT)) - 1, H - OB);
    return {Y1, Y2};
}

// How far the focus frame may reach beyond its tab's outline: it runs this far inside it, and in a
// tab lower than twice as many rows its sides cross the outline by as much.
constexpr int FocusFrameInset = 2;

// The text that a tab whose outline runs over the rows Y1 to Y2 shows of `caption`: all of it where it
// fits between the row CaptionRise above the tab's bottom edge and the row CaptionRise below its top
// edge, else as much as fits followed by "…". A tab lower than a line of text (TH) shows none.
QString shownCaption(TBitmap32& bitmap, const QString& caption, int Y1, int Y2, int TH) {
    if (Y2 - Y1 < TH || caption.isEmpty())
        return {};
    const int room = Y2 - Y1 - 2 * CaptionRise + 1;
    if (room <= 0)
        return {};
    if (bitmap.TextWidth(caption) <= room)
        return caption;
    return bitmap.ElidedText(caption, room);
}

// What one render needs to draw the tabs of a strip.
struct TabPainting {
    TBitmap32& bitmap;
    TZarelAnimationPanel& panel;
    const TZarelCaptionColours& colours;
    int W;
    double tabHeight;
    int OT;
    int H;
    int OB;
    int TH;
    int Active;
    bool focused;
    TZarelAnimationPanelTyp typ;

    std::pair<int, int> Rows(int i) const { return tabRows(i, tabHeight, OT, H, OB); }
    // The first and the last row that a tab on `rows` may change (its focus frame included).
    static std::pair<int, int> Reach(std::pair<int, int> rows) {
        const auto [Y1, Y2] = rows;
        return {std::min(Y1, Y2) - FocusFrameInset, std::max(Y1, Y2) + FocusFrameInset};
    }
    bool ShowsCaption(std::pair<int, int> rows) const { return rows.second - rows.first >= TH; }
    // The last of the tabs from `first` on that lie on `rows`, which tab `first` lies on. The rows never
    // go back, so those tabs follow each other. Where the tabs grow downward, the last tab whose top
    // edge lies on a row is the one before i * tabHeight + OT passes the row's lower half, and the
    // tabs collapsed onto the row end one before it: the search starts there and looks at a tab or
    // two, however many share the row.
    int LastOnRows(int first, std::pair<int, int> rows, int n) const {
        int known = first; // lies on the rows
        if (tabHeight > 0) {
            const long double estimate = std::floor((rows.first + 1.5L - OT) / tabHeight);
            const int guess = int(std::clamp<long double>(estimate, first, n - 1));
            if (Rows(guess) == rows) {
                known = guess;
            } else if (guess - 1 > first) {
                if (Rows(guess - 1) == rows)
                    return guess - 1;
                return LastBetween(first, guess - 1, rows);
            } else {
                return first;
            }
        }
        // Gallop on until a tab lies elsewhere, then look between.
        int step = 1;
        while (known + step < n && Rows(known + step) == rows) {
            known += step;
            step *= 2;
        }
        return LastBetween(known, std::min(known + step, n), rows);
    }
    // The last tab on `rows` from `known` (which lies on them) to before `beyond` (which does not, or
    // is past the last tab).
    int LastBetween(int known, int beyond, std::pair<int, int> rows) const {
        while (beyond - known > 1) {
            const int mid = known + (beyond - known) / 2;
            if (Rows(mid) == rows)
                known = mid;
            else
                beyond = mid;
        }
        return known;
    }

    // Tab i, whole: outline, fill and focus frame where it is the active one, caption.
    void Draw(int i, std::pair<int, int> rows) const {
        const auto [Y1, Y2] = rows;
        int X1 = 0;
        int X2 = 0;
        if (typ == TZarelAnimationPanelTyp::apLeft) {
            X1 = 2;
            X2 = W;
            bitmap.MoveTo(X2, Y1);
            bitmap.LineToS(X1, Y1);
            bitmap.LineToS(X1, Y2);
            bitmap.LineToS(X2, Y2);
        } else {
            X1 = -1;
            X2 = W - 2;
            bitmap.MoveTo(X1, Y1);
            bitmap.LineToS(X2, Y1);
            bitmap.LineToS(X2, Y2);
            bitmap.LineToS(X1, Y2);
        }
        if (i == Active) {
            bitmap.FillRectS(X1 + 1, Y1 + 1, X2, Y2, colours.ActiveFill);
            if (focused) {
                bitmap.SetStipple({colours.FocusDot, FocusGapColor});
                bitmap.StippleStep = 1;
                bitmap.MoveToF(X1 + 2, Y1 + 2);
                bitmap.LineToFSP(X2 - 2, Y1 + 2);
                bitmap.LineToFSP(X2 - 2, Y2 - 2);
                bitmap.LineToFSP(X1 + 2, Y2 - 2);
                bitmap.LineToFSP(X1 + 2, Y1 + 2);
            }
        }
        if (!ShowsCaption(rows))
            return;
        const QString caption = shownCaption(bitmap, panel.Pages(i)->Caption(), Y1, Y2, TH);
        if (caption.isEmpty())
            return;
        bitmap.FontColor = i == Active ? colours.ActiveCaption : colours.Caption;
        bitmap.Textout((X2 - X1 - TH) / 2 + X1, Y2 - CaptionRise, caption);
    }
};
} // namespace

class TZarelAnimationPanelCaptionPrivate {
public:
    std::unique_ptr<TBitmap32> FShowBitmap;
    int FOffsetBottom = 0;
    int FOffsetTop = 5;
    /// The device pixel ratio that the picture was rendered for.
    qreal FRatio = 1.0;
    TZarelAnimationPanelTyp FTyp = TZarelAnimationPanelTyp::apLeft;
    /// The picture no longer shows the panel: it is rendered again when someone looks at it.
    bool FStale = false;

    /// What the tab of page `index` shows of its caption, as the picture draws it.
    QString ShownCaption(const TZarelAnimationPanelCaption& strip, const TZarelAnimationPanel& panel,
                         int index) {
        const int H = strip.Height();
        const double tabHeight = double(H - FOffsetTop - FOffsetBottom) / panel.PageCount();
        const auto [Y1, Y2] = tabRows(index, tabHeight, FOffsetTop, H, FOffsetBottom);
        return shownCaption(*FShowBitmap, panel.Pages(index)->Caption(), Y1, Y2,
                            FShowBitmap->TextHeight(QString()));
    }
};

TZarelAnimationPanelCaption::TZarelAnimationPanelCaption(TComponent* owner)
    : TCustomPanel(owner)
    , d(std::make_unique<TZarelAnimationPanelCaptionPrivate>()) {
    installZarelAccessibility();
    SetWidth(26);
    SetDoubleBuffered(true);
    SetParentBackground(false);
    SetFullRepaint(false);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    d->FOffsetTop = 5;
    d->FOffsetBottom = 0;
    d->FShowBitmap = std::make_unique<TBitmap32>();
}

TZarelAnimationPanelCaption::~TZarelAnimationPanelCaption() {
    // The bitmap goes first, then the panel.
    d->FShowBitmap.reset();
}

int TZarelAnimationPanelCaption::OffsetBottom() const {
    return d->FOffsetBottom;
}

void TZarelAnimationPanelCaption::SetOffsetBottom(int value) {
    // A picture still owed shows the offsets under which it was asked for.
    BringUpToDate();
    d->FOffsetBottom = value;
}

int TZarelAnimationPanelCaption::OffsetTop() const {
    return d->FOffsetTop;
}

void TZarelAnimationPanelCaption::SetOffsetTop(int value) {
    BringUpToDate();
    d->FOffsetTop = value;
}

TZarelAnimationPanelTyp TZarelAnimationPanelCaption::Typ() const {
    return d->FTyp;
}

const TBitmap32& TZarelAnimationPanelCaption::ShowBitmap() const {
    BringUpToDate();
    return *d->FShowBitmap;
}

void TZarelAnimationPanelCaption::SetTyp(TZarelAnimationPanelTyp value) {
    // At run time the side shows from the next change on: a picture still owed shows the old one.
    if (!IsDesigning())
        BringUpToDate();
    d->FTyp = value;
    if (IsDesigning())
        UpdateTabs();
}

void TZarelAnimationPanelCaption::Resize() {
    TCustomPanel::Resize();
    d->FRatio = devicePixelRatioF();
    d->FShowBitmap->SetSize(Width(), Height(), d->FRatio);
    UpdateTabs();
}

void TZarelAnimationPanelCaption::Paint() {
    // Presenting in the paint cycle: the bitmap as last rendered, nothing else, unless the strip now
    // lies on a screen of another device pixel ratio (or the scale changed): its size in device pixels
    // has changed then, and as after a resize the picture is rendered again first.
    if (d->FShowBitmap->Empty())
        return;
    if (devicePixelRatioF() != d->FRatio) {
        d->FRatio = devicePixelRatioF();
        d->FShowBitmap->SetSize(Width(), Height(), d->FRatio);
        d->FStale = true;
    }
    BringUpToDate();
    QPainter painter(this);
    d->FShowBitmap->DrawTo(painter);
}

void TZarelAnimationPanelCaption::UpdateTabs() {
    // Many changes can come before anyone looks (a form being read, pages added in a loop): the
    // picture is rendered once, by the paint that this asks for or by whoever looks at it first.
    d->FStale = true;
    PresentBitmap();
}

void TZarelAnimationPanelCaption::BringUpToDate() const {
    if (d->FStale)
        const_cast<TZarelAnimationPanelCaption*>(this)->RenderTabs();
}

void TZarelAnimationPanelCaption::RenderTabs() {
    // Cleared first: whoever hears of the new picture below may look at the strip again.
    d->FStale = false;
    // Whatever the strip shows after this, assistive technology hears that its content changed.
    const TFinally rendered([this] {
        QAccessibleEvent event(this, QAccessible::VisibleDataChanged);
        platform().NotifyAccessibility(event);
    });
    const int W = Width();
    const int H = Height();
    const int OT = d->FOffsetTop;
    const int OB = d->FOffsetBottom;
    TBitmap32& bitmap = *d->FShowBitmap;

    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    if (!panel) {
        bitmap.FillRectS(0, 0, W, H, TColor32(QRandomGenerator::global()->bounded(1000000)));
        return;
    }
    const TZarelCaptionColours colours = captionColours(*panel);
    bitmap.FillRectS(0, 0, W, H, colours.Background);
    const int n = panel->PageCount();
    if (n <= 0)
        return;
    // A strip never serves the top or bottom side: the background alone.
    if (d->FTyp != TZarelAnimationPanelTyp::apLeft && d->FTyp != TZarelAnimationPanelTyp::apRight)
        return;
    const double tabHeight = double(H - OT - OB) / n;
    bitmap.PenColor = colours.Outline;
    bitmap.FontOrientation = 900;
    const TabPainting tabs{bitmap,
                           *panel,
                           colours,
                           W,
                           tabHeight,
                           OT,
                           H,
                           OB,
                           bitmap.TextHeight(QString()),
                           panel->TabIndex(),
                           panel->Focused(),
                           d->FTyp};

    // The tabs are drawn in page order, each whole before the next. The work is bounded by the strip's
    // rows, not by its pages: tabs wholly above or below the picture change no pixel, and a run of
    // tabs that lie on the same rows and are too low for a caption draws the same pixels as its last
    // tab alone. The active tab, with its fill and frame, is always drawn in its place.
    const auto reaches = [&](int i) { return TabPainting::Reach(tabs.Rows(i)); };
    int i = 0;
    if (tabHeight > 0) {
        // The rows grow with the index: find the first tab that reaches into the picture.
        int lo = 0;
        int hi = n;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (reaches(mid).second < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        i = lo;
    }
    while (i < n) {
        const std::pair<int, int> rows = tabs.Rows(i);
        if (tabHeight > 0 && TabPainting::Reach(rows).first >= H)
            break; // this tab and all below it lie below the picture
        int last = i;
        if (i != tabs.Active && !tabs.ShowsCaption(rows)) {
            last = tabs.LastOnRows(i, rows, n);
            if (tabs.Active > i && tabs.Active <= last)
                last = tabs.Active - 1;
        }
        tabs.Draw(last, rows);
        i = last + 1;
    }
}

void TZarelAnimationPanelCaption::PresentBitmap() {
    if (d->FShowBitmap->Empty())
        return;
    // Qt draws only inside a paint cycle: the copy happens in the paint that this asks for, which
    // follows before any other input is handled (and not while the panel's painting is suspended).
    update();
}

void TZarelAnimationPanelCaption::HitTest(int y) {
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    if (!panel)
        return;
    if (!panel->Focused())
        panel->SetFocus();
    if (const std::optional<int> index = PageIndexAt(y))
        panel->SetTabIndex(*index);
}

std::optional<int> TZarelAnimationPanelCaption::PageIndexAt(int y) const {
    // The tabs hit are the tabs shown.
    BringUpToDate();
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    const int H = Height();
    const int n = panel ? panel->PageCount() : 0;
    const int area = H - d->FOffsetTop - d->FOffsetBottom;
    if (n <= 0 || area <= 0)
        return std::nullopt;
    // The exact boundaries, not the drawn rows: a press on a separator belongs to the tab above.
    const double tabHeight = double(area) / n;
    const long double index = std::trunc((long double)(y - d->FOffsetTop) / (long double)tabHeight);
    if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(index);
}

QRect TZarelAnimationPanelCaption::TabRect(int index) const {
    BringUpToDate();
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    const int n = panel ? panel->PageCount() : 0;
    const int area = Height() - d->FOffsetTop - d->FOffsetBottom;
    // Offsets that leave no row (a window a few pixels high) leave no tab.
    if (index < 0 || index >= n || area <= 0)
        return {};
    const int W = Width();
    const double tabHeight = double(area) / n;
    const auto [Y1, Y2] = tabRows(index, tabHeight, d->FOffsetTop, Height(), d->FOffsetBottom);
    QRect outline;
    if (d->FTyp == TZarelAnimationPanelTyp::apLeft)
        outline = QRect(QPoint(2, Y1), QPoint(W - 1, Y2));
    else if (d->FTyp == TZarelAnimationPanelTyp::apRight)
        outline = QRect(QPoint(0, Y1), QPoint(W - 2, Y2));
    return outline & QRect(0, 0, W, Height());
}

bool TZarelAnimationPanelCaption::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return TCustomPanel::event(event);
    // A caption that its tab shortens, or has no room for, shows whole in the tab's tooltip.
    const auto* help = static_cast<QHelpEvent*>(event);
    bool shown = false;
    guarded([&] {
        auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
        const std::optional<int> index = PageIndexAt(help->pos().y());
        if (!panel || !index || *index < 0 || *index >= panel->PageCount())
            return;
        const QString& caption = panel->Pages(*index)->Caption();
        if (caption.isEmpty() || d->ShownCaption(*this, *panel, *index) == caption)
            return;
        QToolTip::showText(help->globalPos(), caption, this, TabRect(*index));
        shown = true;
    });
    if (!shown) {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void TZarelAnimationPanelCaption::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The strip takes the left press for itself: no mouse-down or click event, no capture.
    const int y = qint16(event->position().toPoint().y());
    guarded([&] { HitTest(y); });
}

void TZarelAnimationPanelCaption::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click goes to the host's default handling: it selects nothing.
    event->accept();
}

void TZarelAnimationPanelCaption::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace zarel
