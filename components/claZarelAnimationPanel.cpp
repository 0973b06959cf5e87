#include "claZarelAnimationPanel.h"

#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelImages.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanelTabStrings.h"

#include <zarel/host/controls/ChangeBracket.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/IdleSleep.h>
#include <zarel/host/graphics/ImageList.h>
#include <zarel/host/platform/Platform.h>

#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace zarel {

using namespace host;

namespace {
// Shown when a panel is asked to dock at its top or bottom edge.
QString SSideNotSupported() {
    return QStringLiteral("Noch nicht untersützt");
}
} // namespace

TZarelAnimationPanel::TZarelAnimationPanel(QWidget* parent)
    : TZarelAnimationPanel(static_cast<TComponent*>(nullptr)) {
    FShutWhenShown = true;
    SetParent(parent);
}

TZarelAnimationPanel::TZarelAnimationPanel(TComponent* owner)
    : TCustomPanel(owner) {
    installZarelAccessibility();
    // In a layout the panel keeps to its strip across and takes the height it is given.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    SetDoubleBuffered(true);
    SetParentBackground(false);
    SetFullRepaint(false);
    FImages = std::make_unique<TZarelAnimationPanelImages>(this);
    auto tabs = std::make_unique<TZarelAnimationPanelTabStrings>();
    tabs->AnimationPanel = this;
    FTabs = std::move(tabs);
    FPages = std::make_unique<TList<TZarelAnimationPanelTabsheet>>();
    FMaxWidth = 100;
    FOpen = false;
    FFocused = false;
    SetTabStop(true);
    SetWidth(100);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);

    FHeader = new TZarelShapePanel(this);
    FHeader->SetParent(this);
    FHeader->SetHeight(25);
    FHeader->SetAlignWithMargins(true);
    FHeader->SetBorder(1);
    FHeader->OnResize = [this](TObject* sender) { HeaderResize(sender); };

    FLblCaption = new TLabel(FHeader);
    FLblCaption->SetParent(FHeader);
    FLblCaption->SetCaption(QStringLiteral("AnimationPanel"));

    FPinButton = new TSpeedButton(FHeader);
    FPinButton->SetParent(FHeader);
    FPinButton->OnClick = [this](TObject* sender) { PinButtonClick(sender); };
    FPinButton->SetNumGlyphs(4);

    FCaption = new TZarelAnimationPanelCaption(this);
    FCaption->SetParent(this);
    FCaption->SetAlignWithMargins(true);

    FTimerState = new TTimer(this);
    FTimerState->SetOnTimer([this](TObject* sender) { TimerStateTimer(sender); });
    FTimerState->SetInterval(TickPeriod);
    FTimerState->SetEnabled(!IsDesigning());
    // The watch changes nothing while the application is inactive or the panel is off the screen:
    // it sleeps meanwhile rather than wake the program 40 times a second.
    new TIdleSleep(FTimerState, this);

    FTimerExpand = new TTimer(this);
    FTimerExpand->SetEnabled(false);
    FTimerExpand->SetInterval(TickPeriod);
    FTimerExpand->SetOnTimer([this](TObject* sender) { TimerExpandTimer(sender); });

    FTimerCollapse = new TTimer(this);
    FTimerCollapse->SetEnabled(false);
    FTimerCollapse->SetInterval(TickPeriod);
    FTimerCollapse->SetOnTimer([this](TObject* sender) { TimerCollapseTimer(sender); });

    FBevel = new TBevel(this);
    FBevel->SetParent(this);
    FBevel->SetShape(TBevelShape::bsFrame);
    FBevel->SetBounds(Width() - 1, 0, 1, Height());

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
    FPages.reset();
    std::unique_ptr<TStrings> tabs = std::move(FTabs);
    tabs.reset();
    FImages.reset();
    // The children go next (TControl), then the timers that the panel still owns (TComponent).
    DestroyChildControls();
}

void TZarelAnimationPanel::Resize() {
    // Places header and edge line only; the panel raises no resize event of its own.
    const int W = Width();
    const int H = Height();
    if (FTyp == TZarelAnimationPanelTyp::apLeft) {
        FHeader->SetBounds(26, 2, W - 29, 25);
        FBevel->SetBounds(W - 1, 0, 1, H + 1);
    } else if (FTyp == TZarelAnimationPanelTyp::apRight) {
        FHeader->SetBounds(3, 2, W - 29, 25);
        FBevel->SetBounds(0, 0, 1, H + 1);
    }
}

void TZarelAnimationPanel::HeaderResize(TObject*) {
    const int CW = FHeader->ClientWidth();
    const int CH = FHeader->ClientHeight();
    FLblCaption->SetBounds(2, (CH - FLblCaption->Height()) / 2, FLblCaption->Width(), FLblCaption->Height());
    FPinButton->SetBounds(CW - CH + 2, 2, CH - 4, CH - 4);
}

void TZarelAnimationPanel::SetTyp(TZarelAnimationPanelTyp value) {
    if (value != TZarelAnimationPanelTyp::apLeft && value != TZarelAnimationPanelTyp::apRight) {
        platform().MessageBox(SSideNotSupported(), TMessageKind::Information);
        return;
    }
    const bool changed = value != FTyp;
    FTyp = value;
    if (FTyp == TZarelAnimationPanelTyp::apLeft)
        ApplyTypLeft();
    else
        ApplyTypRight();
    FCaption->SetTyp(FTyp);
    if (changed)
        emit sideChanged(side());
}

void TZarelAnimationPanel::ApplyTypLeft() {
    SetAlign(TAlign::alLeft);
    FCaption->Margins().SetBounds(0, 29, 0, 2);
    FCaption->SetAlign(TAlign::alLeft);
}

void TZarelAnimationPanel::ApplyTypRight() {
    SetAlign(TAlign::alRight);
    FCaption->Margins().SetBounds(0, 29, 0, 2);
    FCaption->SetAlign(TAlign::alRight);
}

void TZarelAnimationPanel::SetWidth(int value) {
    TCustomPanel::SetWidth(value);
    if (IsDesigning() || IsLoading())
        SetMaxWidth(Width());
    if (FLayoutSlot.isValid() && PlacedByLayout())
        PlacedByQt(FLayoutSlot); // a right panel grows and shrinks from the slot's right edge
    UpdateLayoutWidth();
}

void TZarelAnimationPanel::Loaded() {
    TCustomPanel::Loaded();
    // A saved index outside the page list is an error of that page's stored SavePageIndex.
    for (TControl* child : Controls())
        if (auto* page = dynamic_cast<TZarelAnimationPanelTabsheet*>(child))
            applyStoredValue(*page, QStringLiteral("SavePageIndex"),
                             [page] { page->SetPageIndex(page->SavePageIndex()); });
    if (PageCount() > 0)
        SetActivePage(Pages(0));
    if (!FOpen && !IsDesigning()) {
        SetWidth(CollapsedWidth);
        ResizePages();
    }
}

void TZarelAnimationPanel::ResizePages() {
    const QList<TControl*> children = Controls();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto* page = dynamic_cast<TZarelAnimationPanelTabsheet*>(*it))
            page->SetBounds(1, 25, Width() - 27, Height() - 26);
}

void TZarelAnimationPanel::SetTabs(const TStrings& value) {
    FTabs->Assign(value);
}

void TZarelAnimationPanel::InsertPage(TZarelAnimationPanelTabsheet* tab) {
    FPages->Add(tab);
    tab->FreeNotification(this);
    if (FTyp == TZarelAnimationPanelTyp::apLeft)
        tab->Margins().SetBounds(0, 29, 3, 2);
    else if (FTyp == TZarelAnimationPanelTyp::apRight)
        tab->Margins().SetBounds(3, 29, 0, 2);
    // Parenting put the new page over its siblings: the active page stays the one in front.
    if (FActivePage && FActivePage != tab)
        FActivePage->BringToFront();
    FCaption->UpdateTabs();
}

void TZarelAnimationPanel::Notification(TComponent* component, TOperation operation) {
    TCustomPanel::Notification(component, operation);
    if (operation != TOperation::opRemove || !FPages)
        return;
    // A destroyed page leaves the list; nothing may keep pointing at it.
    bool listed = false;
    for (TZarelAnimationPanelTabsheet* page : FPages->Items())
        if (static_cast<TComponent*>(page) == component) {
            listed = true;
            FPages->RemoveAll(page);
            if (FActivePage == page)
                FActivePage = nullptr;
            break;
        }
    if (listed && !IsDestroying()) {
        FCaption->UpdateTabs();
        CurrentIndexMayHaveChanged();
    }
}

void TZarelAnimationPanel::TabsChanged() {
    FCaption->UpdateTabs();
}

void TZarelAnimationPanel::MoveTab(int, int) {
    // The strip draws the pages in list order, which the caller has already changed: where the page
    // came from and went to adds nothing.
    FCaption->UpdateTabs();
    CurrentIndexMayHaveChanged();
}

void TZarelAnimationPanel::SetActivePage(TZarelAnimationPanelTabsheet* value) {
    if (value && value->AnimationPanel() != this)
        return;
    const QScopedValueRollback inSetActiveTab(FInSetActiveTab, true);
    SwitchActivePage(value);
}

void TZarelAnimationPanel::SwitchActivePage(TZarelAnimationPanelTabsheet* page) {
    if (page == FActivePage)
        return;
    TForm* form = GetParentForm(this);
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
        page->SetVisible(true);
        if (form && FActivePage && form->ActiveControl() == FActivePage) {
            if (page->CanFocus())
                form->SetActiveControl(page);
            else
                form->SetActiveControl(this);
        }
    }
    if (FActivePage)
        FActivePage->SetVisible(false);
    TZarelAnimationPanelTabsheet* previous = FActivePage;
    FActivePage = page;
    FCaption->UpdateTabs();
    accessibility::pageActivated(FCaption, previous, page);
    CurrentIndexMayHaveChanged();
}

int TZarelAnimationPanel::TabIndex() const {
    return FActivePage ? FPages->IndexOf(FActivePage) : -1;
}

void TZarelAnimationPanel::SetTabIndex(int index) {
    if (FInSetActiveTab || index < 0 || index >= PageCount() || !Pages(index)->TabVisible())
        return;
    SetActivePage(Pages(index));
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanel::FindNextPage(TZarelAnimationPanelTabsheet* curPage,
                                                                 bool goForward, bool checkTabVisible) const {
    const int count = PageCount();
    if (count == 0)
        return nullptr;
    int start = curPage ? FPages->IndexOf(curPage) : -1;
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
    TZarelAnimationPanelTabsheet* page = FindNextPage(FActivePage, goForward, checkTabVisible);
    if (page && page != FActivePage) {
        SetActivePage(page);
        DesignerModified();
    }
}

void TZarelAnimationPanel::DesignerModified() {
    if (!IsDesigning())
        return;
    if (TDesignerHook* designer = FindDesigner(this))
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

bool TZarelAnimationPanel::MouseInPanel() const {
    // Where nobody can tell where the pointer is, it is over no panel: nothing opens by itself.
    const std::optional<QPoint> cursor = platform().CursorPos();
    if (!cursor)
        return false;
    const QPoint p = mapFromGlobal(*cursor);
    if (FTyp == TZarelAnimationPanelTyp::apLeft)
        return p.x() <= Width();
    if (FTyp == TZarelAnimationPanelTyp::apRight)
        return p.x() >= 0;
    return false;
}

void TZarelAnimationPanel::TimerStateTimer(TObject*) {
    if (!platform().ApplicationActive())
        return;
    const bool inside = MouseInPanel() || FFocused;
    if (inside && !FOpen) {
        FOpen = true;
        FTimerCollapse->SetEnabled(false);
        FTimerExpand->SetEnabled(true);
    } else if (!inside && FOpen) {
        FOpen = false;
        FTimerExpand->SetEnabled(false);
        FTimerCollapse->SetEnabled(true);
    }
}

void TZarelAnimationPanel::TimerExpandTimer(TObject*) {
    const TChangeBracket bracket(*this);
    SetWidth(std::min(FMaxWidth, Width() + SlideStep));
    if (OnAnimate)
        OnAnimate(this);
    emit stepped(Width());
    if (Width() >= FMaxWidth) {
        FTimerExpand->SetEnabled(false);
        if (OnStateChange)
            OnStateChange(this);
        accessibility::slideFinished(this);
        emit slideFinished(true);
    }
}

void TZarelAnimationPanel::TimerCollapseTimer(TObject*) {
    TChangeBracket bracket(*this);
    bracket.AlsoRedrawParent(); // a collapse uncovers what lies beside the panel
    SetWidth(std::max(CollapsedWidth, Width() - SlideStep));
    if (OnAnimate)
        OnAnimate(this);
    emit stepped(Width());
    if (Width() <= CollapsedWidth) {
        FTimerCollapse->SetEnabled(false);
        ResizePages();
        if (OnStateChange)
            OnStateChange(this);
        accessibility::slideFinished(this);
        emit slideFinished(false);
    }
}

void TZarelAnimationPanel::PinButtonClick(TObject*) {
    {
        const QScopedValueRollback inPinClick(FInPinClick, true);
        SetFixed(!FFixed);
        FTimerState->SetEnabled(!FFixed);
        if (OnFixedChange)
            OnFixedChange(this);
    }
    emit pinnedChanged(FFixed);
}

void TZarelAnimationPanel::SetFixed(bool value) {
    const bool changed = value != FFixed;
    FFixed = value;
    if (!IsDesigning() && FImages) {
        FPinButton->SetGlyph(QImage());
        QImage glyph;
        FImages->ListPinBtns->GetBitmap(FFixed ? 1 : 0, glyph);
        QImage glyph2x;
        FImages->ListPinBtns->GetBitmap2x(FFixed ? 1 : 0, glyph2x);
        FPinButton->SetGlyph(glyph, glyph2x);
    }
    if (!changed)
        return;
    accessibility::pinChanged(FPinButton);
    UpdateLayoutWidth();
    // A click reports the change itself, once its OnFixedChange has run.
    if (!FInPinClick)
        emit pinnedChanged(FFixed);
}

void TZarelAnimationPanel::FocusChanged(TControl* focused) {
    TCustomPanel::FocusChanged(focused);
    FFocused = HasFocus();
}

void TZarelAnimationPanel::focusInEvent(QFocusEvent* event) {
    if (!IsDestroying())
        guarded([this] { FCaption->UpdateTabs(); });
    TCustomPanel::focusInEvent(event);
}

void TZarelAnimationPanel::focusOutEvent(QFocusEvent* event) {
    if (!IsDestroying())
        guarded([this] { FCaption->UpdateTabs(); });
    TCustomPanel::focusOutEvent(event);
}

void TZarelAnimationPanel::showEvent(QShowEvent* event) {
    if (FShutWhenShown) {
        FShutWhenShown = false;
        // As a stored form's panel at the end of its loading: the first page shows, the panel lies shut.
        guarded([this] {
            if (!FActivePage && PageCount() > 0)
                SetActivePage(Pages(0));
            if (!FOpen && !IsDesigning()) {
                SetWidth(CollapsedWidth);
                ResizePages();
            }
        });
    }
    TCustomPanel::showEvent(event);
}

void TZarelAnimationPanel::PlacedByQt(const QRect& geometry) {
    if (!PlacedByLayout()) {
        if (IsDesigning()) {
            // A form designer sizes the panel: the width it is given is its open width.
            SetBounds(geometry.x(), geometry.y(), Width(), geometry.height());
            SetWidth(geometry.width());
            return;
        }
        TCustomPanel::PlacedByQt(geometry);
        return;
    }
    FLayoutSlot = geometry;
    const int left =
        FTyp == TZarelAnimationPanelTyp::apRight ? geometry.x() + geometry.width() - Width() : geometry.x();
    SetBounds(left, geometry.y(), Width(), geometry.height());
}

void TZarelAnimationPanel::setPinned(bool pinned) {
    if (pinned == FFixed)
        return;
    SetFixed(pinned);
    FTimerState->SetEnabled(!FFixed && !IsDesigning());
}

void TZarelAnimationPanel::setOpenWidth(int width) {
    width = std::clamp(width, CollapsedWidth, QWIDGETSIZE_MAX);
    if (IsDesigning()) {
        SetWidth(width); // while designing, the width shown is the open width
        return;
    }
    const bool restingOpen = FOpen && !FTimerExpand->Enabled() && Width() == FMaxWidth;
    SetMaxWidth(width);
    if (restingOpen)
        SetWidth(width);
    UpdateLayoutWidth();
}

void TZarelAnimationPanel::setCurrentIndex(int index) {
    // Code written by uic sets the current index before it adds the pages.
    FPendingIndex = index >= PageCount() ? index : -1;
    if (index >= 0 && index < PageCount())
        SetActivePage(Pages(index));
}

QString TZarelAnimationPanel::title() const {
    return FLblCaption->Caption();
}

void TZarelAnimationPanel::setTitle(const QString& title) {
    if (title == FLblCaption->Caption())
        return;
    FLblCaption->SetCaption(title);
    emit titleChanged(title);
}

TZarelAnimationPanel::Side TZarelAnimationPanel::side() const {
    return FTyp == TZarelAnimationPanelTyp::apRight ? Side::Right : Side::Left;
}

void TZarelAnimationPanel::setSide(Side side) {
    SetTyp(side == Side::Right ? TZarelAnimationPanelTyp::apRight : TZarelAnimationPanelTyp::apLeft);
}

TZarelAnimationPanelTabsheet* TZarelAnimationPanel::addPage(const QString& caption) {
    auto* page = new TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr));
    page->SetCaption(caption);
    addPage(page);
    return page;
}

namespace {
// A page made for a widget that is not one: the widget stays a child of the panel (a form designer
// keeps track of it there) and lies over the page inside its border, showing and hiding with it; its
// window title is the page's caption.
class TCarrierPage : public TZarelAnimationPanelTabsheet {
public:
    TCarrierPage(TZarelAnimationPanel* panel, QWidget* carried)
        : TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr))
        , Carried(carried) {
        if (carried->parentWidget() != panel)
            carried->setParent(panel);
        carried->installEventFilter(this);
        // A carried widget that goes leaves an empty page behind: it goes as well.
        QObject::connect(carried, &QObject::destroyed, this, &QObject::deleteLater);
        SetCaption(carried->windowTitle());
    }
    // The carried widget is handed back hidden and without a parent.
    ~TCarrierPage() override {
        if (Carried) {
            Carried->removeEventFilter(this);
            Carried->hide();
            Carried->setParent(nullptr);
        }
    }

    QPointer<QWidget> Carried;

protected:
    bool event(QEvent* event) override {
        const bool handled = TZarelAnimationPanelTabsheet::event(event);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent: // also while the window is not shown yet
        case QEvent::HideToParent:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            PlaceCarried();
            break;
        default:
            break;
        }
        return handled;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Carried && event->type() == QEvent::WindowTitleChange)
            guarded([this] { SetCaption(Carried->windowTitle()); });
        // Whoever shows the widget of a page that is not the one in front (a form designer shows what it
        // has read) has it hidden again, once that showing is over.
        if (watched == Carried && event->type() == QEvent::Show && isHidden())
            QMetaObject::invokeMethod(
                this, [this] { PlaceCarried(); }, Qt::QueuedConnection);
        return TZarelAnimationPanelTabsheet::eventFilter(watched, event);
    }

private:
    void PlaceCarried() {
        if (!Carried || Carried->parentWidget() != parentWidget())
            return;
        const int border = std::max(0, Border());
        Carried->setGeometry(geometry().adjusted(border, border, -border, -border));
        Carried->setVisible(!isHidden());
        // Right above this page in the panel's stacking order: a page behind the one in front keeps
        // its widget behind it as well.
        const QObjectList& siblings = parentWidget()->children();
        for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
            if (auto* above = qobject_cast<QWidget*>(siblings[i]); above && above != Carried) {
                Carried->stackUnder(above);
                return;
            }
        Carried->raise();
    }
};

QWidget* carriedBy(TZarelAnimationPanelTabsheet* page) {
    auto* carrier = dynamic_cast<TCarrierPage*>(page);
    return carrier ? carrier->Carried.data() : page;
}
} // namespace

void TZarelAnimationPanel::addPage(QWidget* page) {
    if (!page || indexOfPage(page) >= 0)
        return;
    auto* tabsheet = qobject_cast<TZarelAnimationPanelTabsheet*>(page);
    if (!tabsheet)
        tabsheet = new TCarrierPage(this, page);
    tabsheet->SetAnimationPanel(this);
    const int last = PageCount() - 1;
    if (FPendingIndex == last)
        setCurrentIndex(last);
    else if (!FActivePage)
        SetActivePage(Pages(last));
}

void TZarelAnimationPanel::insertPage(int index, QWidget* page) {
    addPage(page);
    const int added = indexOfPage(page);
    if (added >= 0 && index >= 0 && index < added)
        Pages(added)->SetPageIndex(index);
}

void TZarelAnimationPanel::removePage(int index) {
    if (index < 0 || index >= PageCount())
        return;
    TZarelAnimationPanelTabsheet* page = Pages(index);
    if (page == FActivePage) {
        TZarelAnimationPanelTabsheet* next = FindNextPage(page, true, false);
        SetActivePage(next != page ? next : nullptr);
    }
    FPages->Delete(index);
    page->RemoveFreeNotification(this);
    if (dynamic_cast<TCarrierPage*>(page)) {
        delete page;
    } else {
        page->hide();
        page->SetParent(nullptr);
        page->Unlink();
    }
    FCaption->UpdateTabs();
    CurrentIndexMayHaveChanged();
}

QWidget* TZarelAnimationPanel::pageWidget(int index) const {
    return index >= 0 && index < PageCount() ? carriedBy(Pages(index)) : nullptr;
}

int TZarelAnimationPanel::indexOfPage(const QWidget* widget) const {
    for (int i = 0; widget && i < PageCount(); ++i)
        if (Pages(i) == widget || carriedBy(Pages(i)) == widget)
            return i;
    return -1;
}

QSize TZarelAnimationPanel::sizeHint() const {
    return minimumSizeHint();
}

QSize TZarelAnimationPanel::minimumSizeHint() const {
    // While designing the panel does not slide: a layout shows it at the width it opens to.
    return QSize(IsDesigning() ? FMaxWidth : FLayoutWidth, MinimumLayoutHeight);
}

void TZarelAnimationPanel::SetMaxWidth(int value) {
    if (value == FMaxWidth)
        return;
    FMaxWidth = value;
    emit openWidthChanged(value);
}

void TZarelAnimationPanel::CurrentIndexMayHaveChanged() {
    const int index = TabIndex();
    if (index == FReportedIndex)
        return;
    FReportedIndex = index;
    emit currentChanged(index);
}

void TZarelAnimationPanel::UpdateLayoutWidth() {
    // Pinned, the panel takes its room: the open width while it is open or opening, else its width.
    // Not pinned it lies over its neighbours, and the room it had shrinks with it as it closes.
    const int width = FFixed ? (FOpen ? FMaxWidth : Width()) : std::min(FLayoutWidth, Width());
    if (width != FLayoutWidth) {
        FLayoutWidth = width;
        updateGeometry();
    }
    // Wider than its room, the panel must lie above what a layout put beside it.
    if (Width() > FLayoutWidth && !Parent() && parentWidget() && parentWidget()->children().last() != this)
        raise();
}

} // namespace zarel
