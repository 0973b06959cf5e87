#include "claZarelAnimationPanel.h"

#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelImages.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanelTabStrings.h"
#include "claZarelAnimationPanel_p.h"

#include <zarel/host/controls/Bevel.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/core/Finally.h>
#include <zarel/host/core/List.h>
#include <zarel/host/graphics/ImageList.h>
#include <zarel/host/platform/Platform.h>
#include <zarel/host/platform/Timer.h>

#include <QApplication>
#include <QScopedValueRollback>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace zarel {

using namespace host;

namespace {
// Shown when a panel of the host's face is asked to dock at its top or bottom edge.
QString SSideNotSupported() {
    return QStringLiteral("Noch nicht untersützt");
}
// The strip's extent across the panel's edge: its width at the left or the right, its height at the
// top or the bottom.
constexpr int StripBreadth = TZarelAnimationPanel::CollapsedWidth - 1;
} // namespace

TZarelAnimationPanelPrivate::TZarelAnimationPanelPrivate(TZarelAnimationPanel& panel)
    : q(panel)
    , Slide(panel, *this) {}

TZarelAnimationPanelPrivate::~TZarelAnimationPanelPrivate() = default;

TZarelAnimationPanel::TZarelAnimationPanel(TComponent* owner)
    : TCustomPanel(owner)
    , d(std::make_unique<TZarelAnimationPanelPrivate>(*this)) {
    installZarelAccessibility();
    // In a layout the panel keeps to its strip across and takes the height it is given.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Its own face is one colour and its parts are children: a slide step paints only what it
    // uncovers and what its parts change, and moves what only moves.
    setAttribute(Qt::WA_StaticContents);
    SetDoubleBuffered(true);
    SetParentBackground(false);
    SetFullRepaint(false);
    d->FImages = std::make_unique<TZarelAnimationPanelImages>(this);
    auto tabs = std::make_unique<TZarelAnimationPanelTabStrings>();
    tabs->AnimationPanel = this;
    d->FTabs = std::move(tabs);
    d->FPages = std::make_unique<TList<TZarelAnimationPanelTabsheet>>();
    d->FMaxWidth = 100;
    SetTabStop(true);
    SetWidth(100);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);

    d->FHeader = new TZarelShapePanel(this);
    d->FHeader->SetParent(this);
    d->FHeader->SetHeight(25);
    d->FHeader->SetAlignWithMargins(true);
    d->FHeader->SetBorder(1);
    d->FHeader->OnResize = [this](TObject*) { d->HeaderResize(); };

    d->FLblCaption = new TLabel(d->FHeader);
    d->FLblCaption->SetParent(d->FHeader);
    d->FLblCaption->SetCaption(QStringLiteral("AnimationPanel"));

    d->FPinButton = new TSpeedButton(d->FHeader);
    d->FPinButton->SetParent(d->FHeader);
    d->FPinButton->OnClick = [this](TObject*) { d->PinButtonClick(); };
    d->FPinButton->SetNumGlyphs(4);

    d->FCaption = new TZarelAnimationPanelCaption(this);
    d->FCaption->SetParent(this);
    d->FCaption->SetAlignWithMargins(true);

    d->Slide.CreateTimers();

    d->FBevel = new TBevel(this);
    d->FBevel->SetParent(this);
    d->FBevel->SetShape(TBevelShape::bsFrame);
    d->FBevel->SetBounds(Width() - 1, 0, 1, Height());

    SetTyp(TZarelAnimationPanelTyp::apLeft);
    SetFixed(false);
    Resize();
}

TZarelAnimationPanel::~TZarelAnimationPanel() {
    Destroying();
    // The pages stay (the form owns them), but none of them may point back at this panel.
    SendFreeNotifications();
    // In this order, before the children: the page list, the Tabs adapter (out of its field first,
    // so that nothing reaches it while it goes), the image module.
    d->FPages.reset();
    std::unique_ptr<TStrings> tabs = std::move(d->FTabs);
    tabs.reset();
    d->FImages.reset();
    // The children go next (TControl), then the timers that the panel still owns (TComponent).
    DestroyChildControls();
}

TZarelShapePanel* TZarelAnimationPanel::Header() const {
    return d->FHeader;
}
TLabel* TZarelAnimationPanel::CaptionLabel() const {
    return d->FLblCaption;
}
TSpeedButton* TZarelAnimationPanel::PinButton() const {
    return d->FPinButton;
}
TZarelAnimationPanelCaption* TZarelAnimationPanel::CaptionStrip() const {
    return d->FCaption;
}
TBevel* TZarelAnimationPanel::EdgeLine() const {
    return d->FBevel;
}
TTimer* TZarelAnimationPanel::TimerState() const {
    return d->Slide.TimerState();
}
TTimer* TZarelAnimationPanel::TimerExpand() const {
    return d->Slide.TimerExpand();
}
TTimer* TZarelAnimationPanel::TimerCollapse() const {
    return d->Slide.TimerCollapse();
}
TZarelAnimationPanelImages* TZarelAnimationPanel::Images() const {
    return d->FImages.get();
}

int TZarelAnimationPanel::MaxWidth() const {
    return d->FMaxWidth;
}
TZarelAnimationPanelTyp TZarelAnimationPanel::Typ() const {
    return d->FTyp;
}
bool TZarelAnimationPanel::Fixed() const {
    return d->FFixed;
}
bool TZarelAnimationPanel::Open() const {
    return d->Slide.Open();
}
bool TZarelAnimationPanel::Updating() const {
    return d->FUpdating;
}
void TZarelAnimationPanel::SetUpdating(bool value) {
    d->FUpdating = value;
}
TStrings* TZarelAnimationPanel::Tabs() const {
    return d->FTabs.get();
}
int TZarelAnimationPanel::PageCount() const {
    return d->FPages->Count();
}
TList<TZarelAnimationPanelTabsheet>* TZarelAnimationPanel::PageList() const {
    return d->FPages.get();
}
TZarelAnimationPanelTabsheet* TZarelAnimationPanel::Pages(int index) const {
    return d->FPages->Items(index);
}
TZarelAnimationPanelTabsheet* TZarelAnimationPanel::ActivePage() const {
    return d->FActivePage;
}

void TZarelAnimationPanel::Resize() {
    // Places header and edge line only; the panel raises no resize event of its own.
    const int W = Width();
    const int H = Height();
    const TZarelAnimationPanelTyp side = d->PhysicalTyp();
    if (side == TZarelAnimationPanelTyp::apLeft) {
        d->FHeader->SetBounds(26, 2, W - 29, 25);
        d->FBevel->SetBounds(W - 1, 0, 1, H + 1);
    } else if (side == TZarelAnimationPanelTyp::apRight) {
        d->FHeader->SetBounds(3, 2, W - 29, 25);
        d->FBevel->SetBounds(0, 0, 1, H + 1);
    } else if (side == TZarelAnimationPanelTyp::apTop) {
        // Above its page, the header moves with the inner edge as the page does, out from under the
        // strip.
        d->FHeader->SetBounds(2, H - d->OpenedExtent() + 28, W - 4, 25);
        d->FBevel->SetBounds(0, H - 1, W + 1, 1);
    } else {
        d->FHeader->SetBounds(2, 3, W - 4, 25);
        d->FBevel->SetBounds(0, 0, W + 1, 1);
    }
    d->PlaceResizeGrip();
}

void TZarelAnimationPanelPrivate::HeaderResize() {
    const int CW = FHeader->ClientWidth();
    const int CH = FHeader->ClientHeight();
    const int labelTop = (CH - FLblCaption->Height()) / 2;
    // On Qt's face a right-to-left header reads from the right: the title there, the pin at the left.
    if (FQtFace && q.layoutDirection() == Qt::RightToLeft) {
        FLblCaption->SetBounds(CW - 2 - FLblCaption->Width(), labelTop, FLblCaption->Width(),
                               FLblCaption->Height());
        FPinButton->SetBounds(2, 2, CH - 4, CH - 4);
        return;
    }
    FLblCaption->SetBounds(2, labelTop, FLblCaption->Width(), FLblCaption->Height());
    FPinButton->SetBounds(CW - CH + 2, 2, CH - 4, CH - 4);
}

TZarelAnimationPanelTyp TZarelAnimationPanelPrivate::PhysicalTyp() const {
    if (!FQtFace || q.layoutDirection() != Qt::RightToLeft)
        return FTyp;
    switch (FTyp) {
    case TZarelAnimationPanelTyp::apLeft:
        return TZarelAnimationPanelTyp::apRight;
    case TZarelAnimationPanelTyp::apRight:
        return TZarelAnimationPanelTyp::apLeft;
    default:
        return FTyp;
    }
}

void TZarelAnimationPanelPrivate::ApplySide() {
    q.DisableAlign();
    const TFinally aligned([this] { q.EnableAlign(); });
    // The extent across the edge goes with the panel from one edge to the other.
    const bool wasVertical = q.Align() == TAlign::alTop || q.Align() == TAlign::alBottom;
    const int extent = wasVertical ? q.Height() : q.Width();
    const bool vertical = SlidesVertically();
    // In a layout the panel keeps to its strip across its edge and takes the length it is given along it.
    if (vertical)
        q.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    else
        q.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    ApplyTyp(PhysicalTyp());
    if (vertical && !wasVertical)
        q.SetBounds(q.Left(), q.Top(), q.Width(), extent);
    else if (!vertical && wasVertical)
        q.SetBounds(q.Left(), q.Top(), extent, q.Height());
    FCaption->SetTyp(PhysicalTyp());
    FCaption->UpdateTabs();
    for (TZarelAnimationPanelTabsheet* page : FPages->Items())
        SetPageMargins(page);
    q.Resize();
    HeaderResize();
    // In a layout a panel grows from its slot's edge on its own side.
    if (FLayoutSlot.isValid() && q.PlacedByLayout())
        PlaceInSlot(extent);
    q.updateGeometry();
}

bool TZarelAnimationPanelPrivate::SlidesVertically() const {
    return FTyp == TZarelAnimationPanelTyp::apTop || FTyp == TZarelAnimationPanelTyp::apBottom;
}

int TZarelAnimationPanelPrivate::Extent() const {
    return SlidesVertically() ? q.Height() : q.Width();
}

void TZarelAnimationPanelPrivate::SetExtent(int value) {
    if (!SlidesVertically()) {
        q.SetWidth(value);
        return;
    }
    if (FLayoutSlot.isValid() && q.PlacedByLayout())
        PlaceInSlot(q.Constrained({0, 0, 0, value}).Height);
    else
        q.SetHeight(value);
    if (q.IsDesigning())
        SetMaxWidth(q.Height());
    UpdateLayoutWidth();
}

int TZarelAnimationPanelPrivate::OpenedExtent() const {
    return SlidesVertically() ? q.Constrained({0, 0, 0, FMaxWidth}).Height
                              : q.Constrained({0, 0, FMaxWidth, 0}).Width;
}

int TZarelAnimationPanelPrivate::ShutExtent() const {
    constexpr int shut = TZarelAnimationPanel::CollapsedWidth;
    return SlidesVertically() ? q.Constrained({0, 0, 0, shut}).Height : q.Constrained({0, 0, shut, 0}).Width;
}

void TZarelAnimationPanelPrivate::FollowSizeLimits(bool onlyIfChanged) {
    // Qt tells a hidden widget of nothing: it follows once it shows. Before its first showing the panel
    // is shut then anyway. The host's face keeps the geometry it was given.
    if (!FQtFace || !q.isVisible() || q.IsDesigning() || FShutWhenShown)
        return;
    if (onlyIfChanged && q.minimumSize() == FLeastSize && q.maximumSize() == FMostSize)
        return;
    FLeastSize = q.minimumSize();
    FMostSize = q.maximumSize();
    // A slide under way goes on from within the new extents, as after a new open width.
    const bool sliding = Slide.Expanding() || Slide.TimerCollapse()->Enabled();
    const int extent = sliding        ? std::clamp(Extent(), ShutExtent(), OpenedExtent())
                       : Slide.Open() ? OpenedExtent()
                                      : ShutExtent();
    if (Extent() != extent)
        SetExtent(extent);
    else
        UpdateLayoutWidth(); // the room a layout keeps for it may have been bounded by the old limits
}

void TZarelAnimationPanelPrivate::ShowInFront(TZarelAnimationPanelTabsheet* page, bool inFront) {
    // A page behind the active one stays visible to the host on its face (it is only covered) and keeps
    // its bounds, but Qt hides it: it neither paints nor lays out what it holds while it cannot be
    // seen (a memo on it would wrap its text anew at every step of a slide), and its controls take
    // no focus. It is shown when it comes to the front.
    page->QWidget::setVisible(inFront && page->Visible());
}

TBounds TZarelAnimationPanelPrivate::PagePlacement(const TControl& page, const TBounds& freeRect) const {
    // The free rectangle of the open panel is larger than today's by what the panel has still to open.
    const TMarginValues& m = page.Margins().Values();
    const TZarelAnimationPanelTyp side = PhysicalTyp();
    if (SlidesVertically()) {
        const int openFreeHeight = freeRect.Height + OpenedExtent() - q.Height();
        const int height = openFreeHeight - m.Top - m.Bottom;
        const int top = side == TZarelAnimationPanelTyp::apBottom
                            ? freeRect.Top + m.Top
                            : freeRect.Top + freeRect.Height - m.Bottom - height;
        return {freeRect.Left + m.Left, top, freeRect.Width - m.Left - m.Right, height};
    }
    const int openFreeWidth = freeRect.Width + OpenedExtent() - q.Width();
    const int width = openFreeWidth - m.Left - m.Right;
    const int left = side == TZarelAnimationPanelTyp::apRight
                         ? freeRect.Left + m.Left
                         : freeRect.Left + freeRect.Width - m.Right - width;
    return {left, freeRect.Top + m.Top, width, freeRect.Height - m.Top - m.Bottom};
}

void TZarelAnimationPanelPrivate::KeepStripOverPages() {
    if (FQtFace)
        FCaption->raise();
}

void TZarelAnimationPanelPrivate::SetPageMargins(TZarelAnimationPanelTabsheet* page) {
    // At the top and the bottom the header lies between the strip and the page, or between the inner
    // edge and the page: above the page either way.
    switch (PhysicalTyp()) {
    case TZarelAnimationPanelTyp::apLeft:
        page->Margins().SetBounds(0, 29, 3, 2);
        break;
    case TZarelAnimationPanelTyp::apRight:
        page->Margins().SetBounds(3, 29, 0, 2);
        break;
    case TZarelAnimationPanelTyp::apTop:
        page->Margins().SetBounds(2, 29, 2, 3);
        break;
    case TZarelAnimationPanelTyp::apBottom:
        page->Margins().SetBounds(2, 30, 2, 0);
        break;
    }
}

void TZarelAnimationPanel::SetTyp(TZarelAnimationPanelTyp value) {
    const bool sideEdge =
        value == TZarelAnimationPanelTyp::apLeft || value == TZarelAnimationPanelTyp::apRight;
    if (!sideEdge && !d->FQtFace) {
        platform().MessageBox(SSideNotSupported(), TMessageKind::Information);
        return;
    }
    const bool changed = value != d->FTyp;
    d->FTyp = value;
    if (d->FQtFace) {
        // Qt's face lays the whole panel out for the new side at once.
        d->ApplySide();
    } else {
        if (d->PhysicalTyp() == TZarelAnimationPanelTyp::apLeft)
            d->ApplyTypLeft();
        else
            d->ApplyTypRight();
        d->FCaption->SetTyp(d->PhysicalTyp());
    }
    if (changed)
        emit sideChanged(side());
}

void TZarelAnimationPanelPrivate::ApplyTypLeft() {
    ApplyTyp(TZarelAnimationPanelTyp::apLeft);
}

void TZarelAnimationPanelPrivate::ApplyTypRight() {
    ApplyTyp(TZarelAnimationPanelTyp::apRight);
}

void TZarelAnimationPanelPrivate::ApplyTyp(TZarelAnimationPanelTyp side) {
    static constexpr TAlign aligns[] = {TAlign::alLeft, TAlign::alRight, TAlign::alTop, TAlign::alBottom};
    const TAlign align = aligns[int(side)];
    q.SetAlign(align);
    // Along the left or the right edge the strip leaves the header's row free; along the top or the
    // bottom it runs the whole width, 26 px high.
    if (side == TZarelAnimationPanelTyp::apTop || side == TZarelAnimationPanelTyp::apBottom) {
        FCaption->Margins().SetBounds(0, 0, 0, 0);
        FCaption->SetHeight(StripBreadth);
    } else {
        FCaption->Margins().SetBounds(0, 29, 0, 2);
        FCaption->SetWidth(StripBreadth);
    }
    FCaption->SetAlign(align);
}

void TZarelAnimationPanel::SetWidth(int value) {
    // At the top or the bottom the width is the length along the edge, which the alignment or the
    // layout gives.
    if (d->SlidesVertically()) {
        TCustomPanel::SetWidth(value);
        return;
    }
    // In a layout a right panel grows and shrinks from its slot's right edge: placed at once where the
    // width that Qt allows puts it.
    if (d->FLayoutSlot.isValid() && PlacedByLayout())
        d->PlaceInSlot(Constrained({0, 0, value, 0}).Width);
    else
        TCustomPanel::SetWidth(value);
    if (IsDesigning() || IsLoading())
        d->SetMaxWidth(Width());
    d->UpdateLayoutWidth();
}

void TZarelAnimationPanelPrivate::PlaceInSlot(int extent) {
    const QRect& slot = FLayoutSlot;
    switch (PhysicalTyp()) {
    case TZarelAnimationPanelTyp::apLeft:
        q.SetBounds(slot.x(), slot.y(), extent, slot.height());
        break;
    case TZarelAnimationPanelTyp::apRight:
        q.SetBounds(slot.x() + slot.width() - extent, slot.y(), extent, slot.height());
        break;
    case TZarelAnimationPanelTyp::apTop:
        q.SetBounds(slot.x(), slot.y(), slot.width(), extent);
        break;
    case TZarelAnimationPanelTyp::apBottom:
        q.SetBounds(slot.x(), slot.y() + slot.height() - extent, slot.width(), extent);
        break;
    }
}

void TZarelAnimationPanelPrivate::HoldAlignWhileLoading() {
    if (FAlignHeldWhileLoading || !q.IsLoading())
        return;
    FAlignHeldWhileLoading = true;
    q.DisableAlign();
}

void TZarelAnimationPanel::Loaded() {
    TCustomPanel::Loaded();
    if (std::exchange(d->FAlignHeldWhileLoading, false))
        EnableAlign();
    // Each page goes to its saved index in turn, in the order of the children. The moves of this
    // panel's own pages are made together (a page moved one by one costs a pass over the list and a
    // render each) and the strip shows the result once. A saved index outside the page list is an
    // error of that page's stored SavePageIndex: the page on its own raises it, after the moves before.
    const int max = PageCount() - 1;
    QSet<const TZarelAnimationPanelTabsheet*> listed;
    for (TZarelAnimationPanelTabsheet* page : d->FPages->Items())
        listed.insert(page);
    QList<std::pair<TZarelAnimationPanelTabsheet*, int>> moves;
    const auto moveTogether = [&] {
        if (moves.isEmpty())
            return;
        d->FPages->MoveEach(moves);
        moves.clear();
        d->FCaption->UpdateTabs();
        d->CurrentIndexMayHaveChanged();
    };
    for (TControl* child : Controls()) {
        auto* page = dynamic_cast<TZarelAnimationPanelTabsheet*>(child);
        if (!page || !page->AnimationPanel())
            continue;
        const int index = page->SavePageIndex();
        if (page->AnimationPanel() == this && index >= 0 && index <= max && listed.contains(page)) {
            moves.append({page, index});
            continue;
        }
        moveTogether();
        applyStoredValue(*page, QStringLiteral("SavePageIndex"),
                         [page] { page->SetPageIndex(page->SavePageIndex()); });
    }
    moveTogether();
    if (PageCount() > 0)
        SetActivePage(Pages(0));
    if (!Open() && !IsDesigning()) {
        SetWidth(CollapsedWidth);
        ResizePages();
    }
}

void TZarelAnimationPanel::ResizePages() {
    // Qt's face keeps its pages at the size they have in the open panel.
    if (d->FQtFace) {
        Realign();
        return;
    }
    // Each new size asks for an alignment of all the children: one at the end does for all pages.
    DisableAlign();
    const TFinally aligned([this] { EnableAlign(); });
    // The pages as they are now, whatever a page's new size changes in the children; a panel's usual
    // few on the stack, so that the last step of a slide allocates nothing for them.
    QVarLengthArray<TZarelAnimationPanelTabsheet*, 32> pages;
    for (QObject* child : children())
        if (auto* page = dynamic_cast<TZarelAnimationPanelTabsheet*>(child))
            pages.append(page);
    for (auto it = pages.crbegin(); it != pages.crend(); ++it)
        (*it)->SetBounds(1, 25, Width() - 27, Height() - 26);
}

void TZarelAnimationPanel::SetTabs(const TStrings& value) {
    d->FTabs->Assign(value);
}

void TZarelAnimationPanel::InsertPage(TZarelAnimationPanelTabsheet* tab) {
    d->HoldAlignWhileLoading();
    d->FPages->Add(tab);
    tab->FreeNotification(this);
    d->SetPageMargins(tab);
    if (d->FQtFace)
        tab->SetAlign(TAlign::alCustom);
    d->FollowLookOfPanel(tab);
    // Parenting put the new page over its siblings: the active page stays the one in front.
    if (d->FActivePage && d->FActivePage != tab)
        d->FActivePage->BringToFront();
    if (tab != d->FActivePage)
        d->ShowInFront(tab, false);
    d->KeepStripOverPages();
    d->FCaption->UpdateTabs();
}

void TZarelAnimationPanel::Notification(TComponent* component, TOperation operation) {
    TCustomPanel::Notification(component, operation);
    if (operation != TOperation::opRemove || !d->FPages)
        return;
    // A destroyed page leaves the list; nothing may keep pointing at it.
    bool listed = false;
    for (TZarelAnimationPanelTabsheet* page : d->FPages->Items())
        if (static_cast<TComponent*>(page) == component) {
            listed = true;
            d->FPages->RemoveAll(page);
            if (d->FActivePage == page)
                d->FActivePage = nullptr;
            break;
        }
    if (listed && !IsDestroying()) {
        d->FCaption->UpdateTabs();
        d->CurrentIndexMayHaveChanged();
    }
}

void TZarelAnimationPanel::TabsChanged() {
    d->FCaption->UpdateTabs();
}

void TZarelAnimationPanel::MoveTab(int, int) {
    // The strip draws the pages in list order, which the caller has already changed: where the page
    // came from and went to adds nothing.
    d->FCaption->UpdateTabs();
    d->CurrentIndexMayHaveChanged();
}

void TZarelAnimationPanel::SetActivePage(TZarelAnimationPanelTabsheet* value) {
    if (value && value->AnimationPanel() != this)
        return;
    const QScopedValueRollback inSetActiveTab(d->FInSetActiveTab, true);
    d->SwitchActivePage(value);
}

void TZarelAnimationPanelPrivate::SwitchActivePage(TZarelAnimationPanelTabsheet* page) {
    if (page == FActivePage)
        return;
    TForm* form = GetParentForm(&q);
    if (form && FActivePage) {
        TControl* active = form->ActiveControl();
        if (active && (active == FActivePage || FActivePage->isAncestorOf(active))) {
            form->SetActiveControl(FActivePage);
            if (form->ActiveControl() != FActivePage)
                return; // the focused control did not let go: the old page stays
        }
    }
    if (page) {
        page->BringToFront();
        KeepStripOverPages();
        page->SetVisible(true);
        ShowInFront(page, true);
        if (form && FActivePage && form->ActiveControl() == FActivePage) {
            if (page->CanFocus())
                form->SetActiveControl(page);
            else
                form->SetActiveControl(&q);
        }
    }
    // Outside the host's forms nothing moves the focus off the page that goes: it follows to the new
    // page, or to the panel, while the old page still shows. (A page hidden with the focus hands it to
    // whatever comes next in the window, beside or outside the panel, and a panel held open by the
    // focus would shut for it.)
    const bool focusLeavesWithPage =
        !form && FActivePage &&
        TZarelAnimationPanelSlide::PageHolds(FActivePage, QApplication::focusWidget());
    TZarelAnimationPanelTabsheet* previous = FActivePage;
    FActivePage = page;
    if (focusLeavesWithPage)
        Slide.FocusFirstControl();
    if (previous) {
        previous->SetVisible(false);
        ShowInFront(previous, false);
    }
    FCaption->UpdateTabs();
    accessibility::pageActivated(FCaption, previous, page);
    CurrentIndexMayHaveChanged();
}

int TZarelAnimationPanel::TabIndex() const {
    return d->FActivePage ? d->FPages->IndexOf(d->FActivePage) : -1;
}

void TZarelAnimationPanel::SetTabIndex(int index) {
    if (d->FInSetActiveTab || index < 0 || index >= PageCount() || !Pages(index)->TabVisible())
        return;
    SetActivePage(Pages(index));
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanel::FindNextPage(TZarelAnimationPanelTabsheet* curPage,
                                                                 bool goForward, bool checkTabVisible) const {
    const int count = PageCount();
    if (count == 0)
        return nullptr;
    int start = curPage ? d->FPages->IndexOf(curPage) : -1;
    if (start < 0)
        start = goForward ? count - 1 : 0;
    int i = start;
    for (;;) {
        if (goForward) {
            ++i;
            if (i == count)
                i = 0;
        } else {
            if (i == 0)
                i = count;
            --i;
        }
        TZarelAnimationPanelTabsheet* candidate = Pages(i);
        if (!checkTabVisible || candidate->TabVisible())
            return candidate;
        if (i == start)
            return nullptr;
    }
}

void TZarelAnimationPanel::SelectNextPage(bool goForward, bool checkTabVisible) {
    TZarelAnimationPanelTabsheet* page = FindNextPage(d->FActivePage, goForward, checkTabVisible);
    if (page && page != d->FActivePage) {
        SetActivePage(page);
        d->DesignerModified();
    }
}

void TZarelAnimationPanelPrivate::DesignerModified() {
    if (!q.IsDesigning())
        return;
    if (TDesignerHook* designer = FindDesigner(&q))
        designer->Modified();
}

bool TZarelAnimationPanel::DialogKey(int key) {
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus && (focus == this || isAncestorOf(focus));
    if (focusInside && key == Qt::Key_Tab && platform().CtrlDown()) {
        SelectNextPage(!platform().ShiftDown(), true);
        return true;
    }
    return TCustomPanel::DialogKey(key);
}

void TZarelAnimationPanelPrivate::PinButtonClick() {
    {
        const QScopedValueRollback inPinClick(FInPinClick, true);
        q.SetFixed(!FFixed);
        Slide.SetWatching(!FFixed);
        // On Qt's face a pinned panel is open, also one pinned while it was shutting.
        if (FQtFace && FFixed)
            Slide.Decide();
        if (q.OnFixedChange)
            q.OnFixedChange(&q);
    }
    emit q.pinnedChanged(FFixed);
}

void TZarelAnimationPanel::SetFixed(bool value) {
    const bool changed = value != d->FFixed;
    d->FFixed = value;
    if (!IsDesigning() && d->FImages) {
        d->FPinButton->SetGlyph(QImage());
        QImage glyph;
        d->FImages->ListPinBtns->GetBitmap(d->FFixed ? 1 : 0, glyph);
        QImage glyph2x;
        d->FImages->ListPinBtns->GetBitmap2x(d->FFixed ? 1 : 0, glyph2x);
        d->FPinButton->SetGlyph(d->GlyphForFace(glyph), d->GlyphForFace(glyph2x));
    }
    if (!changed)
        return;
    accessibility::pinChanged(d->FPinButton);
    d->UpdateLayoutWidth();
    // A click reports the change itself, once its OnFixedChange has run.
    if (!d->FInPinClick)
        emit pinnedChanged(d->FFixed);
}

void TZarelAnimationPanel::FocusChanged(TControl* focused) {
    TCustomPanel::FocusChanged(focused);
    d->Slide.SetFocused(HasFocus());
}

void TZarelAnimationPanel::focusInEvent(QFocusEvent* event) {
    if (!IsDestroying())
        guarded([this] { d->FCaption->UpdateTabs(); });
    TCustomPanel::focusInEvent(event);
}

void TZarelAnimationPanel::focusOutEvent(QFocusEvent* event) {
    if (!IsDestroying())
        guarded([this] { d->FCaption->UpdateTabs(); });
    TCustomPanel::focusOutEvent(event);
}

} // namespace zarel
