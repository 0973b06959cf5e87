#include "claZarelAnimationPanelCaption.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelTabSheet.h"
#include <zarel/host/platform/Platform.h>

#include <zarel/host/core/Finally.h>
#include <zarel/host/graphics/Bitmap32.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

namespace zarel {

using namespace host;

namespace {
constexpr TColor32 BackgroundColor = 0xFFF8F3EC;
constexpr TColor32 OutlineColor = 0x009A9A9A;
constexpr TColor32 ActiveFillColor = 0xFFDCC3A6;
constexpr TColor32 FocusDotColor = 0xFF3F3F3F;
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
    bitmap.FillRectS(0, 0, W, H, BackgroundColor);
    const int n = panel->PageCount();
    if (n <= 0)
        return;
    const double tabHeight = double(H - OT - OB) / n;
    bitmap.PenColor = OutlineColor;

    for (int i = 0; i < n; ++i) {
        const auto [Y1, Y2] = tabRows(i, tabHeight, OT, H, OB);
        int X1 = 0;
        int X2 = 0;
        if (d->FTyp == TZarelAnimationPanelTyp::apLeft) {
            X1 = 2;
            X2 = W;
            bitmap.MoveTo(X2, Y1);
            bitmap.LineToS(X1, Y1);
            bitmap.LineToS(X1, Y2);
            bitmap.LineToS(X2, Y2);
        } else if (d->FTyp == TZarelAnimationPanelTyp::apRight) {
            X1 = -1;
            X2 = W - 2;
            bitmap.MoveTo(X1, Y1);
            bitmap.LineToS(X2, Y1);
            bitmap.LineToS(X2, Y2);
            bitmap.LineToS(X1, Y2);
        } else {
            continue; // a strip never serves the top or bottom side: the background alone
        }

        TZarelAnimationPanelTabsheet* page = panel->Pages(i);
        if (page == panel->ActivePage()) {
            bitmap.FillRectS(X1 + 1, Y1 + 1, X2, Y2, ActiveFillColor);
            if (panel->Focused()) {
                bitmap.SetStipple({FocusDotColor, FocusGapColor});
                bitmap.StippleStep = 1;
                bitmap.MoveToF(X1 + 2, Y1 + 2);
                bitmap.LineToFSP(X2 - 2, Y1 + 2);
                bitmap.LineToFSP(X2 - 2, Y2 - 2);
                bitmap.LineToFSP(X1 + 2, Y2 - 2);
                bitmap.LineToFSP(X1 + 2, Y1 + 2);
            }
        }

        bitmap.FontOrientation = 900;
        const QString& caption = page->Caption();
        const int TH = bitmap.TextHeight(caption);
        bitmap.Textout((X2 - X1 - TH) / 2 + X1, Y2 - CaptionRise, caption);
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
    if (n <= 0 || area == 0)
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
    if (index < 0 || index >= n)
        return {};
    const int W = Width();
    const double tabHeight = double(Height() - d->FOffsetTop - d->FOffsetBottom) / n;
    const auto [Y1, Y2] = tabRows(index, tabHeight, d->FOffsetTop, Height(), d->FOffsetBottom);
    QRect outline;
    if (d->FTyp == TZarelAnimationPanelTyp::apLeft)
        outline = QRect(QPoint(2, Y1), QPoint(W - 1, Y2));
    else if (d->FTyp == TZarelAnimationPanelTyp::apRight)
        outline = QRect(QPoint(0, Y1), QPoint(W - 2, Y2));
    return outline & QRect(0, 0, W, Height());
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
