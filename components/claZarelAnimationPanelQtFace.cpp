// The side panel's Qt face: properties, pages given as widgets, and its place in a layout. A thin
// layer over the state that the host's face keeps.

#include "claZarelAnimationPanel.h"

#include "claZarelAnimationPanelCarrierPage.h"
#include "claZarelAnimationPanelResizeGrip.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanelTabSheet_p.h"
#include "claZarelAnimationPanelTexts_p.h"
#include "claZarelAnimationPanel_p.h"

#include <zarel/host/controls/Label.h>
#include <zarel/host/core/List.h>
#include <zarel/host/platform/Platform.h>

#include <QAction>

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
        SetWidth(width); // while designing, the width shown is the open width
        return;
    }
    const bool restingOpen = Open() && !d->Slide.Expanding() && Width() == d->OpenedWidth();
    d->SetMaxWidth(width);
    // Open at rest it takes the new width; wider than it in a slide, it is narrowed at once.
    if (restingOpen || Width() > width)
        SetWidth(width);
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
    return d->FTyp == TZarelAnimationPanelTyp::apRight ? Side::Right : Side::Left;
}

void TZarelAnimationPanel::setSide(Side side) {
    SetTyp(side == Side::Right ? TZarelAnimationPanelTyp::apRight : TZarelAnimationPanelTyp::apLeft);
    // On Qt's face the whole panel is laid out for the new side at once; the host's Typ leaves the
    // pages' margins and the header to their next insertion and resize.
    if (d->FQtFace)
        d->ApplySide();
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanel::addPage(const QString& caption) {
    auto* page = new TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr));
    page->SetCaption(caption);
    addPage(page);
    return page;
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
    const bool atRest = Slide.Open() && q.Width() == OpenedWidth() && !q.IsDesigning();
    const int x =
        PhysicalTyp() == TZarelAnimationPanelTyp::apRight ? 0 : q.Width() - TZarelAnimationPanel::ResizeBand;
    FResizeGrip->setGeometry(x, 0, TZarelAnimationPanel::ResizeBand, q.Height());
    FResizeGrip->setVisible(atRest);
    if (atRest)
        FResizeGrip->raise();
}

QSize TZarelAnimationPanel::sizeHint() const {
    return minimumSizeHint();
}

QSize TZarelAnimationPanel::minimumSizeHint() const {
    // While designing the panel does not slide: a layout shows it at the width it opens to.
    return QSize(IsDesigning() ? d->FMaxWidth : d->FLayoutWidth, MinimumLayoutHeight);
}

void TZarelAnimationPanel::showEvent(QShowEvent* event) {
    if (d->FShutWhenShown) {
        d->FShutWhenShown = false;
        // As a stored form's panel at the end of its loading: the first page shows, the panel lies shut.
        guarded([this] {
            if (!d->FActivePage && PageCount() > 0)
                SetActivePage(Pages(0));
            if (!Open() && !IsDesigning()) {
                SetWidth(CollapsedWidth);
                ResizePages();
            }
        });
    }
    TCustomPanel::showEvent(event);
}

void TZarelAnimationPanel::PlacedByQt(const QRect& geometry) {
    if (PlacedByLayout()) {
        // As in a layout, the strip stays: a splitter may not collapse the panel.
        KeepUncollapsed();
        d->FLayoutSlot = geometry;
        d->PlaceInSlot(Width());
        return;
    }
    if (IsDesigning() && !isWindow()) {
        // A form designer sizes the panel: the width it is given is its open width.
        SetBounds(geometry.x(), geometry.y(), Width(), geometry.height());
        SetWidth(geometry.width());
        return;
    }
    if (isWindow() || d->FQtFace) {
        // The size of a window of its own, or a geometry set by Qt code, gives the place and the
        // height: the width is the slide's, from the strip to the open width.
        SetBounds(geometry.x(), geometry.y(), Width(), geometry.height());
        return;
    }
    TCustomPanel::PlacedByQt(geometry);
}

void TZarelAnimationPanelPrivate::SetMaxWidth(int value) {
    if (value == FMaxWidth)
        return;
    FMaxWidth = value;
    // Qt's face lays its pages out for the open panel.
    if (FQtFace)
        q.Realign();
    emit q.openWidthChanged(value);
}

void TZarelAnimationPanelPrivate::CurrentIndexMayHaveChanged() {
    const int index = q.TabIndex();
    if (index == FReportedIndex)
        return;
    FReportedIndex = index;
    emit q.currentChanged(index);
}

void TZarelAnimationPanelPrivate::UpdateLayoutWidth() {
    // Pinned, the panel takes its room: the open width while it is open or opening, else its width.
    // Not pinned it lies over its neighbours, and the room it had shrinks with it as it closes.
    const int width = FFixed ? (Slide.Open() ? OpenedWidth() : q.Width()) : std::min(FLayoutWidth, q.Width());
    if (width != FLayoutWidth) {
        FLayoutWidth = width;
        q.updateGeometry();
    }
    // Wider than its room, the panel must lie above what a layout put beside it.
    if (q.Width() > FLayoutWidth && !q.Parent() && q.parentWidget() &&
        q.parentWidget()->children().last() != &q)
        q.raise();
}

} // namespace zarel
