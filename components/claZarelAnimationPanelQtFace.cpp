// The side panel's Qt face: properties, pages given as widgets, and its place in a layout. A thin
// layer over the state that the host's face keeps.

#include "claZarelAnimationPanel.h"

#include "claZarelAnimationPanelCarrierPage.h"
#include "claZarelAnimationPanelResizeGrip.h"
#include "claZarelAnimationPanelSplitterHandles.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanelTabSheet_p.h"
#include "claZarelAnimationPanelTexts_p.h"
#include "claZarelAnimationPanel_p.h"

#include <zarel/host/controls/Label.h>
#include <zarel/host/core/List.h>
#include <zarel/host/platform/Platform.h>

#include <QAction>
#include <QIcon>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyle>

#include <algorithm>

namespace zarel {

using namespace host;

TZarelAnimationPanel::TZarelAnimationPanel(QWidget* parent)
    : TZarelAnimationPanel(static_cast<TComponent*>(nullptr)) {
    followApplicationLanguage();
    d->FShutWhenShown = true;
    d->FQtFace = true;
    // A layout or a splitter that places the panel before it is first shown gives it its strip.
    d->FLayoutWidth = CollapsedWidth;
    d->ApplyTexts();
    d->Slide.SetKeepOpenWhileFocused(true);
    d->Slide.SetHoverArea(HoverArea::Panel);
    // A drag that rests on a tab opens the panel on that page: the strip hears of drags, and takes none.
    d->FCaption->setAcceptDrops(true);
    // Made in a right-to-left application, the panel lies at the other edge from the start.
    if (d->PhysicalTyp() != d->FTyp)
        d->ApplySide();
    d->ApplyLook();
    SetFixed(d->FFixed); // the pin without its glyph's background
    SetParent(parent);
}

bool TZarelAnimationPanel::isPinned() const {
    return d->FFixed;
}

void TZarelAnimationPanel::setPinned(bool pinned) {
    if (pinned == d->FFixed)
        return;
    SetFixed(pinned);
    d->Slide.SetWatching(!d->FFixed && !IsDesigning());
    // Pinned, the panel opens and stays open; unpinned, the watch decides at its next tick.
    if (pinned)
        d->Slide.Decide();
}

int TZarelAnimationPanel::openWidth() const {
    return d->FMaxWidth;
}

void TZarelAnimationPanel::setOpenWidth(int width) {
    width = std::clamp(width, CollapsedWidth, MaximumOpenWidth);
    if (IsDesigning()) {
        d->SetExtent(width); // while designing, the extent shown is the open width
        return;
    }
    const bool restingOpen = Open() && !d->Slide.Expanding() && d->Extent() == d->OpenedExtent();
    d->SetMaxWidth(width);
    // Open at rest it takes the new width; wider than it in a slide, it is narrowed at once.
    if (restingOpen || d->Extent() > width)
        d->SetExtent(width);
    d->UpdateLayoutWidth();
}

int TZarelAnimationPanel::currentIndex() const {
    return TabIndex();
}

void TZarelAnimationPanel::setCurrentIndex(int index) {
    // Code written by uic sets the current index before it adds the pages.
    d->FPendingIndex = index >= PageCount() ? index : -1;
    if (index >= 0 && index < PageCount())
        SetActivePage(Pages(index));
}

int TZarelAnimationPanel::count() const {
    return PageCount();
}

QString TZarelAnimationPanel::title() const {
    return d->FLblCaption->Caption();
}

void TZarelAnimationPanel::setTitle(const QString& title) {
    if (title == d->FLblCaption->Caption())
        return;
    d->FLblCaption->SetCaption(title);
    d->HeaderResize(); // a right-to-left header keeps its title at its right end
    emit titleChanged(title);
}

TZarelAnimationPanel::Side TZarelAnimationPanel::side() const {
    // Side and the host's Typ list the edges in the same order.
    return Side(d->FTyp);
}

void TZarelAnimationPanel::setSide(Side side) {
    // On Qt's face the whole panel is laid out for the new side at once; the host's Typ leaves the
    // pages' margins and the header to their next insertion and resize.
    SetTyp(TZarelAnimationPanelTyp(side));
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanel::addPage(const QString& caption) {
    auto* page = new TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr));
    page->SetCaption(caption);
    addPage(page);
    return page;
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanel::addPage(const QIcon& icon, const QString& caption) {
    auto* page = new TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr));
    page->SetCaption(caption);
    page->setIcon(icon);
    addPage(page);
    return page;
}

void TZarelAnimationPanel::addPage(QWidget* page, const QIcon& icon, const QString& caption) {
    insertPage(PageCount(), page, icon, caption);
}

void TZarelAnimationPanel::insertPage(int index, QWidget* page, const QIcon& icon, const QString& caption) {
    insertPage(index, page);
    if (TZarelAnimationPanelTabsheet* tabsheet = d->PageFor(page);
        tabsheet && tabsheet->AnimationPanel() == this) {
        tabsheet->SetCaption(caption);
        tabsheet->setIcon(icon);
    }
}

void TZarelAnimationPanel::addPage(QWidget* page) {
    // A page is listed by the panel it belongs to, and by no other: a page of this panel stays where
    // it is, a page of another one (or the page carrying a widget there) moves here.
    TZarelAnimationPanelTabsheet* tabsheet = d->PageFor(page);
    if (!page || (tabsheet && tabsheet->AnimationPanel() == this))
        return;
    if (!tabsheet)
        tabsheet = new TZarelAnimationPanelCarrierPage(this, page);
    tabsheet->SetAnimationPanel(this);
    const int last = PageCount() - 1;
    if (d->FPendingIndex == last)
        setCurrentIndex(last);
    else if (!d->FActivePage)
        SetActivePage(Pages(last));
}

void TZarelAnimationPanel::insertPage(int index, QWidget* page) {
    addPage(page);
    const int added = indexOfPage(page);
    if (added >= 0 && index >= 0 && index < added)
        Pages(added)->SetPageIndex(index);
}

void TZarelAnimationPanel::removePage(int index) {
    if (index >= 0 && index < PageCount())
        d->TakeOutPage(index, false);
}

QWidget* TZarelAnimationPanel::takePage(int index) {
    return index >= 0 && index < PageCount() ? d->TakeOutPage(index, true) : nullptr;
}

QWidget* TZarelAnimationPanelPrivate::TakeOutPage(int index, bool handBack) {
    TZarelAnimationPanelTabsheet* page = q.Pages(index);
    QWidget* widget = TZarelAnimationPanelCarrierPage::carriedBy(page);
    Unlist(page);
    TZarelAnimationPanelTabsheetPrivate::of(*page).FAnimationPanel = nullptr;
    page->SetVisible(false);
    if (auto* carrier = dynamic_cast<TZarelAnimationPanelCarrierPage*>(page)) {
        carrier->HandsBack = handBack;
        delete carrier;
    } else if (handBack) {
        page->SetParent(nullptr);
    }
    return widget;
}

void TZarelAnimationPanelPrivate::Unlist(TZarelAnimationPanelTabsheet* page) {
    if (!FPages->Items().contains(page))
        return;
    if (page == FActivePage) {
        TZarelAnimationPanelTabsheet* next = q.FindNextPage(page, true, false);
        q.SetActivePage(next != page ? next : nullptr);
        if (FActivePage == page)
            FActivePage = nullptr;
    }
    FPages->RemoveAll(page);
    page->RemoveFreeNotification(&q);
    FCaption->UpdateTabs();
    CurrentIndexMayHaveChanged();
}

QWidget* TZarelAnimationPanel::pageWidget(int index) const {
    return index >= 0 && index < PageCount() ? TZarelAnimationPanelCarrierPage::carriedBy(Pages(index))
                                             : nullptr;
}

int TZarelAnimationPanel::indexOfPage(const QWidget* widget) const {
    const TZarelAnimationPanelTabsheet* page = d->PageFor(widget);
    return page ? d->FPages->IndexOf(page) : -1;
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanelPrivate::PageFor(const QWidget* widget) {
    if (auto* page = qobject_cast<TZarelAnimationPanelTabsheet*>(const_cast<QWidget*>(widget)))
        return page;
    return TZarelAnimationPanelCarrierPage::carrierOf(widget);
}

bool TZarelAnimationPanel::isExpanded() const {
    return Open();
}

bool TZarelAnimationPanel::keepOpenWhileFocused() const {
    return d->Slide.KeepOpenWhileFocused();
}

void TZarelAnimationPanel::setKeepOpenWhileFocused(bool keep) {
    if (keep == d->Slide.KeepOpenWhileFocused())
        return;
    d->Slide.SetKeepOpenWhileFocused(keep);
    emit keepOpenWhileFocusedChanged(keep);
}

void TZarelAnimationPanel::expand() {
    d->Slide.Expand(false);
}

void TZarelAnimationPanel::collapse() {
    d->Slide.Collapse();
}

void TZarelAnimationPanel::toggle() {
    if (Open())
        collapse();
    else
        expand();
}

QAction* TZarelAnimationPanel::toggleAction() const {
    if (d->FToggleAction)
        return d->FToggleAction;
    auto* action = new QAction(title(), const_cast<TZarelAnimationPanel*>(this));
    action->setCheckable(true);
    action->setChecked(Open());
    TZarelAnimationPanelPrivate* p = d.get();
    connect(action, &QAction::triggered, action, [p, action](bool checked) {
        guarded([&] {
            if (checked) {
                p->Slide.ExpandWithFocus();
            } else {
                // Unchecked, the panel shuts, also one that the pin holds open.
                p->q.setPinned(false);
                p->Slide.Collapse();
            }
        });
        // The check shows whether the panel is open, whatever the trigger could change.
        action->setChecked(p->Slide.Open());
    });
    connect(this, &TZarelAnimationPanel::expandedChanged, action, &QAction::setChecked);
    connect(this, &TZarelAnimationPanel::titleChanged, action, &QAction::setText);
    d->FToggleAction = action;
    return action;
}

TZarelAnimationPanel::OpenTrigger TZarelAnimationPanel::openTrigger() const {
    return d->Slide.OpenTrigger();
}

void TZarelAnimationPanel::setOpenTrigger(OpenTrigger trigger) {
    if (trigger == d->Slide.OpenTrigger())
        return;
    d->Slide.SetOpenTrigger(trigger);
    emit openTriggerChanged(trigger);
}

int TZarelAnimationPanel::hoverDelay() const {
    return d->Slide.HoverDelay();
}

void TZarelAnimationPanel::setHoverDelay(int ms) {
    ms = std::clamp(ms, 0, MaximumDelay);
    if (ms == d->Slide.HoverDelay())
        return;
    d->Slide.SetHoverDelay(ms);
    emit hoverDelayChanged(ms);
}

int TZarelAnimationPanel::leaveDelay() const {
    return d->Slide.LeaveDelay();
}

void TZarelAnimationPanel::setLeaveDelay(int ms) {
    ms = std::clamp(ms, 0, MaximumDelay);
    if (ms == d->Slide.LeaveDelay())
        return;
    d->Slide.SetLeaveDelay(ms);
    emit leaveDelayChanged(ms);
}

TZarelAnimationPanel::HoverArea TZarelAnimationPanel::hoverArea() const {
    return d->Slide.HoverArea();
}

void TZarelAnimationPanel::setHoverArea(HoverArea area) {
    if (area == d->Slide.HoverArea())
        return;
    d->Slide.SetHoverArea(area);
    emit hoverAreaChanged(area);
}

bool TZarelAnimationPanel::closeOnOutsideClick() const {
    return d->Slide.CloseOnOutsideClick();
}

void TZarelAnimationPanel::setCloseOnOutsideClick(bool close) {
    if (close == d->Slide.CloseOnOutsideClick())
        return;
    d->Slide.SetCloseOnOutsideClick(close);
    emit closeOnOutsideClickChanged(close);
}

bool TZarelAnimationPanel::isAnimated() const {
    return d->Slide.Animated();
}

void TZarelAnimationPanel::setAnimated(bool animated) {
    if (animated == d->Slide.Animated())
        return;
    d->Slide.SetAnimated(animated);
    emit animatedChanged(animated);
}

int TZarelAnimationPanel::slideStep() const {
    return d->Slide.Step();
}

void TZarelAnimationPanel::setSlideStep(int step) {
    step = std::clamp(step, 1, MaximumOpenWidth);
    if (step == d->Slide.Step())
        return;
    d->Slide.SetStep(step);
    emit slideStepChanged(step);
}

Qt::ToolButtonStyle TZarelAnimationPanel::tabButtonStyle() const {
    return d->FTabButtonStyle;
}

void TZarelAnimationPanel::setTabButtonStyle(Qt::ToolButtonStyle style) {
    if (style == d->FTabButtonStyle)
        return;
    d->FTabButtonStyle = style;
    d->FCaption->UpdateTabs();
    emit tabButtonStyleChanged(style);
}

Qt::ToolButtonStyle TZarelAnimationPanelPrivate::TabStyle() const {
    if (!FQtFace)
        return Qt::ToolButtonTextOnly;
    if (FTabButtonStyle != Qt::ToolButtonFollowStyle)
        return FTabButtonStyle;
    return Qt::ToolButtonStyle(q.style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, &q));
}

bool TZarelAnimationPanel::tabsMovable() const {
    return d->FTabsMovable;
}

void TZarelAnimationPanel::setTabsMovable(bool movable) {
    if (movable == d->FTabsMovable)
        return;
    d->FTabsMovable = movable;
    emit tabsMovableChanged(movable);
}

void TZarelAnimationPanelPrivate::MovePage(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= FPages->Count() || to >= FPages->Count())
        return;
    // As insertPage puts a page: the page list, the strip and the current index follow. The move is
    // reported before the current index it changes, so that a caller who mirrors the pages has
    // moved its own entry when it hears of the new index.
    {
        const QScopedValueRollback holdReport(FHoldCurrentReport, true);
        q.Pages(from)->SetPageIndex(to);
    }
    FTabMovedSincePress = true;
    emit q.pageMoved(from, to);
    CurrentIndexMayHaveChanged();
}

bool TZarelAnimationPanel::isResizable() const {
    return d->FResizeGrip != nullptr;
}

void TZarelAnimationPanel::setResizable(bool resizable) {
    if (resizable == isResizable())
        return;
    if (resizable) {
        d->FResizeGrip = new TZarelAnimationPanelResizeGrip(*this);
        d->PlaceResizeGrip();
    } else {
        delete d->FResizeGrip;
        d->FResizeGrip = nullptr;
    }
    emit resizableChanged(resizable);
}

void TZarelAnimationPanelPrivate::PlaceResizeGrip() {
    if (!FResizeGrip)
        return;
    // A grip in a drag stays: hidden, it would lose the pointer's grab while the open width it sets
    // is on its way to the panel (a new open width reaches the header before the extent).
    const bool atRest =
        FResizeGrip->Dragging() || (Slide.Open() && Extent() == OpenedExtent() && !q.IsDesigning());
    constexpr int band = TZarelAnimationPanel::ResizeBand;
    switch (PhysicalTyp()) {
    case TZarelAnimationPanelTyp::apLeft:
        FResizeGrip->setGeometry(q.Width() - band, 0, band, q.Height());
        break;
    case TZarelAnimationPanelTyp::apRight:
        FResizeGrip->setGeometry(0, 0, band, q.Height());
        break;
    case TZarelAnimationPanelTyp::apTop:
        FResizeGrip->setGeometry(0, q.Height() - band, q.Width(), band);
        break;
    case TZarelAnimationPanelTyp::apBottom:
        FResizeGrip->setGeometry(0, 0, q.Width(), band);
        break;
    }
    FResizeGrip->FollowSide();
    FResizeGrip->setVisible(atRest);
    if (atRest)
        FResizeGrip->raise();
}

QSize TZarelAnimationPanel::sizeHint() const {
    return minimumSizeHint();
}

QSize TZarelAnimationPanel::minimumSizeHint() const {
    // While designing the panel does not slide: a layout shows it at the extent it opens to.
    const int extent = IsDesigning() ? d->FMaxWidth : d->FLayoutWidth;
    return d->SlidesVertically() ? QSize(MinimumLayoutHeight, extent) : QSize(extent, MinimumLayoutHeight);
}

void TZarelAnimationPanel::showEvent(QShowEvent* event) {
    if (d->FShutWhenShown) {
        d->FShutWhenShown = false;
        // As a stored form's panel at the end of its loading: the first page shows, the panel lies shut.
        guarded([this] {
            if (!d->FActivePage && PageCount() > 0)
                SetActivePage(Pages(0));
            if (!Open() && !IsDesigning()) {
                d->SetExtent(CollapsedWidth);
                ResizePages();
            }
        });
    }
    guarded([this] { d->FollowSizeLimits(false); });
    TCustomPanel::showEvent(event);
}

void TZarelAnimationPanel::PlacedByQt(const QRect& geometry) {
    if (PlacedByLayout()) {
        // As in a layout, the strip stays: a splitter may not collapse the panel.
        KeepUncollapsed();
        if (auto* splitter = qobject_cast<QSplitter*>(parentWidget())) {
            if (!d->FSplitterHandles)
                d->FSplitterHandles = new TZarelAnimationPanelSplitterHandles(*this);
            d->FSplitterHandles->Watch(*splitter);
        }
        d->FLayoutSlot = geometry;
        d->PlaceInSlot(d->Extent());
        return;
    }
    const bool vertical = d->SlidesVertically();
    // Where Qt gives the place, the length along the edge is Qt's; the extent across it is the slide's.
    const auto placeAlong = [&] {
        if (vertical)
            SetBounds(geometry.x(), geometry.y(), geometry.width(), Height());
        else
            SetBounds(geometry.x(), geometry.y(), Width(), geometry.height());
    };
    if (IsDesigning() && !isWindow()) {
        // A form designer sizes the panel: the extent it is given is its open width.
        placeAlong();
        d->SetExtent(vertical ? geometry.height() : geometry.width());
        return;
    }
    if (isWindow() || d->FQtFace) {
        // The size of a window of its own, or a geometry set by Qt code, gives the place and the
        // length along the edge: the extent across it is the slide's, from the strip to the open width.
        placeAlong();
        return;
    }
    TCustomPanel::PlacedByQt(geometry);
}

void TZarelAnimationPanelPrivate::SetMaxWidth(int value) {
    if (value == FMaxWidth)
        return;
    FMaxWidth = value;
    // Qt's face lays its pages out for the open panel (and a top panel's header, which lies above them).
    if (FQtFace) {
        q.Realign();
        q.Resize();
    }
    emit q.openWidthChanged(value);
}

void TZarelAnimationPanelPrivate::CurrentIndexMayHaveChanged() {
    const int index = q.TabIndex();
    if (FHoldCurrentReport || index == FReportedIndex)
        return;
    FReportedIndex = index;
    emit q.currentChanged(index);
}

void TZarelAnimationPanelPrivate::UpdateLayoutWidth() {
    // Pinned, the panel takes its room: the open width while it is open or opening, else its width.
    // Not pinned it lies over its neighbours, and the room it had shrinks with it as it closes, though
    // never below the shut panel (which an eased size limit may have widened).
    const int extent = Extent();
    const int width = FFixed ? (Slide.Open() ? OpenedExtent() : extent)
                             : std::max(std::min(FLayoutWidth, extent), ShutExtent());
    if (width != FLayoutWidth) {
        FLayoutWidth = width;
        q.updateGeometry();
    }
    // Wider than its room, the panel must lie above what a layout put beside it.
    if (extent > FLayoutWidth && !q.Parent() && q.parentWidget() && q.parentWidget()->children().last() != &q)
        q.raise();
}

} // namespace zarel
