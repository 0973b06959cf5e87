#include "claZarelAnimationPanelCaption.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelLook_p.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanel_p.h"
#include <zarel/host/platform/Platform.h>

#include <zarel/host/core/Finally.h>
#include <zarel/host/graphics/Bitmap32.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarel {

using namespace host;

namespace {
// The gaps of the focus frame leave the pixel as it was.
constexpr TColor32 FocusGapColor = 0x00000000;
constexpr int CaptionRise = 5;
// A page's icon on its tab: Qt's small icon size, and the gap between it and the caption.
constexpr int TabIconSize = 16;
constexpr int IconGap = 4;

// nearest(x): the integer nearest to x, ties to the even one (the default rounding mode).
long long nearestInteger(long double x) {
    return std::llrint(x);
}

// The strip's two directions. Along it the tabs follow each other (down a strip at the left or the
// right, rightwards at the top or the bottom), across it they reach from the panel's outer edge to its
// pages. The tabs are computed in these terms, and a strip at the left or the right draws exactly as
// it always has: there "along" is y and "across" is x.
struct StripAxes {
    bool horizontal = false; // the strip lies along the top or the bottom edge
    // The panel's outer edge at the start of the across direction (left, top).
    bool outerAtStart = true;

    explicit StripAxes(TZarelAnimationPanelTyp typ)
        : horizontal(typ == TZarelAnimationPanelTyp::apTop || typ == TZarelAnimationPanelTyp::apBottom)
        , outerAtStart(typ == TZarelAnimationPanelTyp::apLeft || typ == TZarelAnimationPanelTyp::apTop) {}

    int Length(const QSize& size) const { return horizontal ? size.width() : size.height(); }
    int Breadth(const QSize& size) const { return horizontal ? size.height() : size.width(); }
    int Along(const QPoint& p) const { return horizontal ? p.x() : p.y(); }
    QPoint At(int across, int along) const {
        return horizontal ? QPoint(along, across) : QPoint(across, along);
    }
};

// The rows of the top and bottom edge of tab i's outline (Y1, Y2): on a strip at the top or the
// bottom, its columns. The product and the sum in extended precision, as the tab boundaries were
// always computed.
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
// edge (at the top or the bottom: between the columns CaptionRise inside its ends), else as much as
// fits followed by "…". A tab lower than a line of text (TH) shows none.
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

// What a tab shows of its page: the icon, a text (the whole caption or as much of it as fits), both or
// neither.
struct TabFace {
    bool icon = false;
    QString text;
};

// What the tab of `page` whose outline runs over the rows Y1 to Y2 shows under the tab style `style`.
// Without an icon (or with Qt::ToolButtonTextOnly, as on the host's face) the caption as shownCaption
// gives it. With one: the icon and the whole caption where both fit; else the icon alone, where it
// fits; an icon never stands beside a shortened caption.
TabFace tabFace(TBitmap32& bitmap, const TZarelAnimationPanelTabsheet& page, Qt::ToolButtonStyle style,
                int Y1, int Y2, int TH) {
    const QString& caption = page.Caption();
    if (style == Qt::ToolButtonTextOnly || page.icon().isNull())
        return {false, shownCaption(bitmap, caption, Y1, Y2, TH)};
    const int room = Y2 - Y1 - 2 * CaptionRise + 1;
    if (Y2 - Y1 < TH || room < TabIconSize)
        return {};
    if (style != Qt::ToolButtonIconOnly && !caption.isEmpty() &&
        bitmap.TextWidth(caption) <= room - TabIconSize - IconGap)
        return {true, caption};
    return {true, {}};
}

// What one render needs to draw the tabs of a strip.
struct TabPainting {
    TBitmap32& bitmap;
    TZarelAnimationPanel& panel;
    const TZarelCaptionColours& colours;
    StripAxes axes;
    // The strip's breadth (across) and, below, its length (along) as H.
    int W;
    double tabHeight;
    int OT;
    int H;
    int OB;
    int TH;
    int Active;
    bool focused;
    Qt::ToolButtonStyle style;
    // The pages that have tabs, where some page hides its tab (Qt's face); null where every page has one.
    const std::vector<int>* tabPages;

    int PageOfTab(int i) const { return tabPages ? (*tabPages)[std::size_t(i)] : i; }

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

    // The bitmap's operations in the strip's terms: X across, Y along.
    void MoveTo(int X, int Y) const {
        const QPoint p = axes.At(X, Y);
        bitmap.MoveTo(p.x(), p.y());
    }
    void LineTo(int X, int Y) const {
        const QPoint p = axes.At(X, Y);
        bitmap.LineToS(p.x(), p.y());
    }
    void MoveToF(int X, int Y) const {
        const QPoint p = axes.At(X, Y);
        bitmap.MoveToF(p.x(), p.y());
    }
    void LineToF(int X, int Y) const {
        const QPoint p = axes.At(X, Y);
        bitmap.LineToFSP(p.x(), p.y());
    }
    void Fill(int X1, int Y1, int X2, int Y2, TColor32 c) const {
        const QPoint from = axes.At(X1, Y1);
        const QPoint to = axes.At(X2, Y2);
        bitmap.FillRectS(from.x(), from.y(), to.x(), to.y(), c);
    }

    // Tab i, whole: outline, fill and focus frame where it is the active one, caption.
    void Draw(int i, std::pair<int, int> rows) const {
        const auto [Y1, Y2] = rows;
        int X1 = 0;
        int X2 = 0;
        if (axes.outerAtStart) {
            X1 = 2;
            X2 = W;
            MoveTo(X2, Y1);
            LineTo(X1, Y1);
            LineTo(X1, Y2);
            LineTo(X2, Y2);
        } else {
            X1 = -1;
            X2 = W - 2;
            MoveTo(X1, Y1);
            LineTo(X2, Y1);
            LineTo(X2, Y2);
            LineTo(X1, Y2);
        }
        if (i == Active) {
            Fill(X1 + 1, Y1 + 1, X2, Y2, colours.ActiveFill);
            if (focused) {
                bitmap.SetStipple({colours.FocusDot, FocusGapColor});
                bitmap.StippleStep = 1;
                MoveToF(X1 + 2, Y1 + 2);
                LineToF(X2 - 2, Y1 + 2);
                LineToF(X2 - 2, Y2 - 2);
                LineToF(X1 + 2, Y2 - 2);
                LineToF(X1 + 2, Y1 + 2);
            }
        }
        if (!ShowsCaption(rows))
            return;
        const TZarelAnimationPanelTabsheet& page = *panel.Pages(PageOfTab(i));
        const TabFace face = tabFace(bitmap, page, style, Y1, Y2, TH);
        // The icon comes first in reading order and stands upright on every strip, as it does in
        // the application's menus and tool bars; alone, it stands in the middle of its tab.
        if (face.icon) {
            const int along = !face.text.isEmpty()
                                  ? (axes.horizontal ? Y1 + CaptionRise : Y2 - CaptionRise - TabIconSize + 1)
                                  : Y1 + (Y2 - Y1 + 1 - TabIconSize) / 2;
            const QPoint at = axes.At((X2 - X1 - TabIconSize) / 2 + X1, along);
            const QImage image = page.icon()
                                     .pixmap(QSize(TabIconSize, TabIconSize), bitmap.Scale(), QIcon::Normal,
                                             i == Active ? QIcon::On : QIcon::Off)
                                     .toImage();
            bitmap.DrawImage(at.x(), at.y(), TabIconSize, TabIconSize, image);
        }
        if (face.text.isEmpty())
            return;
        bitmap.FontColor = i == Active ? colours.ActiveCaption : colours.Caption;
        // Along the left or the right edge the caption reads upward from the tab's bottom end; along
        // the top or the bottom it reads rightward from the tab's left end; after the icon, if any.
        const int across = (X2 - X1 - TH) / 2 + X1;
        const int skip = face.icon ? TabIconSize + IconGap : 0;
        if (axes.horizontal)
            bitmap.Textout(Y1 + CaptionRise + skip, across, face.text);
        else
            bitmap.Textout(across, Y2 - CaptionRise - skip, face.text);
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

    /// On Qt's face, while some page hides its tab: the pages that have tabs, in page order. Listed
    /// at each render, which follows every change of the pages; the host's face draws every page's tab.
    bool FSomeTabsHidden = false;
    std::vector<int> FTabPages;

    void ListTabs(const TZarelAnimationPanel& panel) {
        FSomeTabsHidden = false;
        FTabPages.clear();
        if (!TZarelAnimationPanelPrivate::of(panel).FQtFace)
            return;
        const int n = panel.PageCount();
        for (int i = 0; i < n; ++i)
            if (!panel.Pages(i)->TabVisible()) {
                FSomeTabsHidden = true;
                break;
            }
        if (!FSomeTabsHidden)
            return;
        for (int i = 0; i < n; ++i)
            if (panel.Pages(i)->TabVisible())
                FTabPages.push_back(i);
    }
    int TabCount(const TZarelAnimationPanel& panel) const {
        return FSomeTabsHidden ? int(FTabPages.size()) : panel.PageCount();
    }
    const std::vector<int>* TabPages() const { return FSomeTabsHidden ? &FTabPages : nullptr; }
    /// The page of tab `tab`; a tab before the first is no page, one after the last none either.
    int PageOfTab(const TZarelAnimationPanel& panel, int tab) const {
        if (!FSomeTabsHidden)
            return tab;
        if (tab < 0)
            return tab;
        const int tabs = int(FTabPages.size());
        if (tab < tabs)
            return FTabPages[std::size_t(tab)];
        return int(
            std::min<qint64>(qint64(panel.PageCount()) + (tab - tabs), std::numeric_limits<int>::max()));
    }
    /// The tab of page `page`, or -1 when it has none.
    int TabOfPage(int page) const {
        if (!FSomeTabsHidden || page < 0)
            return page;
        const auto it = std::lower_bound(FTabPages.begin(), FTabPages.end(), page);
        return it != FTabPages.end() && *it == page ? int(it - FTabPages.begin()) : -1;
    }

    /// What the tab of page `index` shows, as the picture draws it.
    TabFace FaceOf(const TZarelAnimationPanelCaption& strip, const TZarelAnimationPanel& panel, int index) {
        const int tab = TabOfPage(index);
        const int tabs = TabCount(panel);
        if (tab < 0 || tabs <= 0)
            return {};
        const int H = StripAxes(FTyp).Length(strip.size());
        const double tabHeight = double(H - FOffsetTop - FOffsetBottom) / tabs;
        const auto [Y1, Y2] = tabRows(tab, tabHeight, FOffsetTop, H, FOffsetBottom);
        return tabFace(*FShowBitmap, *panel.Pages(index), TZarelAnimationPanelPrivate::of(panel).TabStyle(),
                       Y1, Y2, FShowBitmap->TextHeight(QString()));
    }

    /// The tab that a press at `along` hits: the exact boundaries, not the drawn rows (a press on a
    /// separator belongs to the tab before it); none where the offsets leave no tab.
    std::optional<long double> TabAt(const TZarelAnimationPanelCaption& strip,
                                     const TZarelAnimationPanel* panel, int along) const {
        const int H = StripAxes(FTyp).Length(strip.size());
        const int n = panel ? TabCount(*panel) : 0;
        const int area = H - FOffsetTop - FOffsetBottom;
        if (n <= 0 || area <= 0)
            return std::nullopt;
        const double tabHeight = double(area) / n;
        return std::trunc((long double)(along - FOffsetTop) / (long double)tabHeight);
    }

    /// A press on a tab of a panel whose tabs move: the page pressed and where along the strip, and
    /// whether the drag has begun.
    QPointer<TZarelAnimationPanelTabsheet> FPressedPage;
    int FPressedAt = 0;
    bool FMovingTab = false;
};

namespace {
// Drags a tab along the strip where the panel's tabs move: the page goes to the place of the tab
// under the pointer once the pointer has gone the drag distance, and on as it passes further tabs.
// Watches the strip's events, before the strip takes the press.
class TabMover : public QObject {
public:
    TabMover(TZarelAnimationPanelCaption& strip, TZarelAnimationPanelCaptionPrivate& d)
        : QObject(&strip)
        , FStrip(strip)
        , d(d) {
        strip.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            guarded([&] { Follow(*mouse); });
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void Follow(const QMouseEvent& mouse) {
        auto* panel = dynamic_cast<TZarelAnimationPanel*>(FStrip.Parent());
        const int along = StripAxes(d.FTyp).Along(mouse.position().toPoint());
        if (mouse.type() == QEvent::MouseButtonRelease || !panel || !panel->tabsMovable()) {
            d.FPressedPage = nullptr;
            d.FMovingTab = false;
            return;
        }
        if (mouse.type() == QEvent::MouseButtonPress) {
            d.FPressedPage = nullptr;
            d.FMovingTab = false;
            TZarelAnimationPanelPrivate::of(*panel).FTabMovedSincePress = false;
            const std::optional<int> page = FStrip.PageIndexAt(mouse.position().toPoint());
            if (mouse.button() == Qt::LeftButton && page && *page >= 0 && *page < panel->PageCount()) {
                d.FPressedPage = panel->Pages(*page);
                d.FPressedAt = along;
            }
            return;
        }
        if (!d.FPressedPage || !(mouse.buttons() & Qt::LeftButton) ||
            d.FPressedPage->AnimationPanel() != panel)
            return;
        if (!d.FMovingTab && std::abs(along - d.FPressedAt) < QApplication::startDragDistance())
            return;
        d.FMovingTab = true;
        const std::optional<long double> tab = d.TabAt(FStrip, panel, along);
        if (!tab)
            return;
        const int last = d.TabCount(*panel) - 1;
        const int to = d.PageOfTab(*panel, int(std::clamp<long double>(*tab, 0, last)));
        TZarelAnimationPanelPrivate::of(*panel).MovePage(d.FPressedPage->PageIndex(), to);
    }

    TZarelAnimationPanelCaption& FStrip;
    TZarelAnimationPanelCaptionPrivate& d;
};
} // namespace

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
    new TabMover(*this, *d);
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
    const StripAxes axes(d->FTyp);
    const int OT = d->FOffsetTop;
    const int OB = d->FOffsetBottom;
    TBitmap32& bitmap = *d->FShowBitmap;

    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    if (!panel) {
        bitmap.FillRectS(0, 0, Width(), Height(), TColor32(QRandomGenerator::global()->bounded(1000000)));
        return;
    }
    const TZarelCaptionColours colours = captionColours(*panel);
    bitmap.FillRectS(0, 0, Width(), Height(), colours.Background);
    d->ListTabs(*panel);
    const int n = d->TabCount(*panel);
    if (n <= 0)
        return;
    // From here on in the strip's terms: W across it, H along it.
    const int W = axes.Breadth(size());
    const int H = axes.Length(size());
    const double tabHeight = double(H - OT - OB) / n;
    bitmap.PenColor = colours.Outline;
    bitmap.FontOrientation = axes.horizontal ? 0 : 900;
    const TabPainting tabs{bitmap,
                           *panel,
                           colours,
                           axes,
                           W,
                           tabHeight,
                           OT,
                           H,
                           OB,
                           bitmap.TextHeight(QString()),
                           d->TabOfPage(panel->TabIndex()),
                           panel->Focused(),
                           TZarelAnimationPanelPrivate::of(*panel).TabStyle(),
                           d->TabPages()};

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

std::optional<int> TZarelAnimationPanelCaption::PageIndexAt(const QPoint& pos) const {
    return PageIndexAt(StripAxes(d->FTyp).Along(pos));
}

std::optional<int> TZarelAnimationPanelCaption::PageIndexAt(int y) const {
    // The tabs hit are the tabs shown.
    BringUpToDate();
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    const std::optional<long double> tab = d->TabAt(*this, panel, y);
    if (!tab || *tab < std::numeric_limits<int>::min() || *tab > std::numeric_limits<int>::max())
        return std::nullopt;
    return d->PageOfTab(*panel, int(*tab));
}

QRect TZarelAnimationPanelCaption::TabRect(int index) const {
    BringUpToDate();
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
    const int n = panel ? d->TabCount(*panel) : 0;
    const StripAxes axes(d->FTyp);
    const int H = axes.Length(size());
    const int area = H - d->FOffsetTop - d->FOffsetBottom;
    // Offsets that leave no row (a window a few pixels high) leave no tab; a page whose tab is not
    // shown has none either.
    if (index < 0 || index >= (panel ? panel->PageCount() : 0) || area <= 0)
        return {};
    const int tab = d->TabOfPage(index);
    if (tab < 0 || tab >= n)
        return {};
    const int W = axes.Breadth(size());
    const double tabHeight = double(area) / n;
    const auto [Y1, Y2] = tabRows(tab, tabHeight, d->FOffsetTop, H, d->FOffsetBottom);
    const QRect outline = axes.outerAtStart ? QRect(axes.At(2, Y1), axes.At(W - 1, Y2))
                                            : QRect(axes.At(0, Y1), axes.At(W - 2, Y2));
    return outline & rect();
}

bool TZarelAnimationPanelCaption::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return TCustomPanel::event(event);
    // A caption that its tab shortens, or has no room for, shows whole in the tab's tooltip.
    const auto* help = static_cast<QHelpEvent*>(event);
    bool shown = false;
    guarded([&] {
        auto* panel = dynamic_cast<TZarelAnimationPanel*>(Parent());
        const std::optional<int> index = PageIndexAt(help->pos());
        if (!panel || !index || *index < 0 || *index >= panel->PageCount())
            return;
        const QString& caption = panel->Pages(*index)->Caption();
        if (caption.isEmpty() || d->FaceOf(*this, *panel, *index).text == caption)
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
    const int along = qint16(StripAxes(d->FTyp).Along(event->position().toPoint()));
    guarded([&] { HitTest(along); });
}

void TZarelAnimationPanelCaption::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click goes to the host's default handling: it selects nothing.
    event->accept();
}

void TZarelAnimationPanelCaption::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace zarel
