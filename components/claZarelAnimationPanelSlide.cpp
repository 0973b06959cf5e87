#include "claZarelAnimationPanelSlide.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelCarrierPage.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanel_p.h"

#include <zarel/host/controls/ChangeBracket.h>
#include <zarel/host/controls/IdleSleep.h>
#include <zarel/host/platform/Platform.h>
#include <zarel/host/platform/Timer.h>

#include <QApplication>
#include <QDropEvent>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <utility>

namespace zarel {

using namespace host;

namespace {
// Whether `widget` is `ancestor` or lies inside it, also across windows (a popup's or a dialog's
// parent is the control that opened it).
bool descendsFrom(const QWidget* widget, const QWidget* ancestor) {
    for (; widget; widget = widget->parentWidget())
        if (widget == ancestor)
            return true;
    return false;
}

// The time that every delay has run out since.
constexpr qint64 LongAgo = std::numeric_limits<qint64>::min() / 2;

bool fromTouchScreen(const QMouseEvent& event) {
    return event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

bool takesTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// Whether some side panel that `widget` lies in hides it from sight. Every panel it lies in is asked:
// a panel that passed the focus on to a control another panel hides would have it passed back.
bool unseenByAnyPanel(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* panel = qobject_cast<const TZarelAnimationPanel*>(w))
            if (TZarelAnimationPanelPrivate::of(*panel).Slide.Unseen(widget))
                return true;
    return false;
}
} // namespace

TZarelAnimationPanelSlide::TZarelAnimationPanelSlide(TZarelAnimationPanel& panel,
                                                     TZarelAnimationPanelPrivate& d)
    : FPanel(panel)
    , d(d) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { guarded([&] { FocusChanged(old, now); }); });
}

TZarelAnimationPanelSlide::~TZarelAnimationPanelSlide() = default;

void TZarelAnimationPanelSlide::CreateTimers() {
    FTimerState = new TTimer(&FPanel);
    FTimerState->SetOnTimer([this](TObject*) { Watch(); });
    FTimerState->SetInterval(TZarelAnimationPanel::TickPeriod);
    FTimerState->SetEnabled(!FPanel.IsDesigning());
    // The watch changes nothing while the application is inactive or the panel is off the screen:
    // it sleeps meanwhile rather than wake the program 40 times a second.
    new TIdleSleep(FTimerState, &FPanel);

    FTimerExpand = new TTimer(&FPanel);
    FTimerExpand->SetEnabled(false);
    FTimerExpand->SetInterval(TZarelAnimationPanel::TickPeriod);
    FTimerExpand->SetOnTimer([this](TObject*) { ExpandTick(); });

    FTimerCollapse = new TTimer(&FPanel);
    FTimerCollapse->SetEnabled(false);
    FTimerCollapse->SetInterval(TZarelAnimationPanel::TickPeriod);
    FTimerCollapse->SetOnTimer([this](TObject*) { CollapseTick(); });
}

void TZarelAnimationPanelSlide::SetWatching(bool on) {
    FWatching = on;
    FTimerState->SetEnabled(on);
}

void TZarelAnimationPanelSlide::WakeWatch() {
    if (FWatching && !FTimerState->Enabled() && !FPanel.IsDesigning())
        FTimerState->SetEnabled(true);
}

bool TZarelAnimationPanelSlide::MaySleep(bool pointerInside) const {
    // Over the half-plane the pointer comes and goes without an event: the watch must look.
    return FHoverArea == TZarelAnimationPanel::HoverArea::Panel && !pointerInside && !FDelayPending &&
           !FPopup && !FModal && !FPressHeld && !FDragHolds && !QToolTip::isVisible() &&
           !FTimerExpand->Enabled() && !FTimerCollapse->Enabled();
}

bool TZarelAnimationPanelSlide::Expanding() const {
    return FTimerExpand->Enabled();
}

void TZarelAnimationPanelSlide::SetKeepOpenWhileFocused(bool keep) {
    FKeepOpenWhileFocused = keep;
    // A shut panel that no longer opens for the focus lets go of a focus in one of its controls, as a
    // shutting slide does (the focus came in while the application was inactive, say, and the panel
    // had not opened for it yet).
    if (!keep && !FOpen && FocusOnPage())
        FPanel.setFocus(Qt::OtherFocusReason);
}

void TZarelAnimationPanelSlide::SetOpenTrigger(TZarelAnimationPanel::OpenTrigger trigger) {
    FOpenTrigger = trigger;
    FHoverSince.reset();
    WakeWatch();
}

void TZarelAnimationPanelSlide::SetHoverArea(TZarelAnimationPanel::HoverArea area) {
    FHoverArea = area;
    WakeWatch(); // the watch decides anew whether it may sleep
}

void TZarelAnimationPanelSlide::Expand(bool fromKeyboard) {
    if (FPanel.IsDesigning())
        return;
    FHeld = true;
    FHeldByKeyboard = fromKeyboard;
    FDismissed = false;
    Decide();
}

void TZarelAnimationPanelSlide::ExpandWithFocus() {
    Expand(true);
    FocusFirstControl();
}

void TZarelAnimationPanelSlide::Collapse() {
    if (FPanel.IsDesigning())
        return;
    FHeld = false;
    FHeldByKeyboard = false;
    FPressHeld = false;
    FDragHolds = false;
    FPopup = nullptr;
    FModal = nullptr;
    FDismissed = MouseInPanel();
    FAwaySince = LongAgo; // no leave delay: it shuts at once
    GiveFocusBack();
    Decide();
}

void TZarelAnimationPanelSlide::Decide() {
    if (FPanel.IsDesigning())
        return;
    const bool open = WantsOpen();
    if (open && !FOpen)
        StartExpand();
    else if (!open && FOpen)
        StartCollapse();
}

bool TZarelAnimationPanelSlide::WantsOpen() {
    const bool mouseInside = MouseInPanel();
    if (!mouseInside)
        FDismissed = false;
    const bool working = WorkInPanel();
    FPointerWasInside = mouseInside || working;
    // The pointer's part is weighed first, so that its delays count from the moment it comes or goes
    // whatever else holds the panel meanwhile.
    const bool hover = HoverWantsOpen(mouseInside);
    if ((d.FQtFace && d.FFixed) || FHeld || working)
        return true;
    if (FKeepOpenWhileFocused && FocusOnPage())
        return true;
    return hover;
}

bool TZarelAnimationPanelSlide::HoverWantsOpen(bool pointerInside) {
    FDelayPending = false;
    const bool hovering = FOpenTrigger == TZarelAnimationPanel::OpenTrigger::Hover && !FDismissed &&
                          (pointerInside || FFocused) && !(!FOpen && BlockedByModal());
    const qint64 now = platform().NowMs();
    if (hovering) {
        FAwaySince.reset();
        if (!FHoverSince)
            FHoverSince = now;
    } else {
        FHoverSince.reset();
        if (!FAwaySince)
            FAwaySince = now;
    }
    if (FOpen) {
        // Open, it shuts once the pointer has been away for the leave delay.
        const bool stays = hovering || now - *FAwaySince < FLeaveDelay;
        FDelayPending = !hovering && stays;
        return stays;
    }
    // Shut, it opens once the pointer has rested for the hover delay: a shorter pass starts nothing.
    const bool opens = hovering && now - *FHoverSince >= FHoverDelay;
    FDelayPending = hovering && !opens;
    return opens;
}

bool TZarelAnimationPanelSlide::MouseInPanel() const {
    // Where nobody can tell where the pointer is, it is over no panel: nothing opens by itself.
    const std::optional<QPoint> cursor = platform().CursorPos();
    if (!cursor)
        return false;
    const QPoint p = FPanel.mapFromGlobal(*cursor);
    if (FHoverArea == TZarelAnimationPanel::HoverArea::Panel)
        return FPanel.isVisible() && FPanel.rect().contains(p);
    switch (d.PhysicalTyp()) {
    case TZarelAnimationPanelTyp::apLeft:
        return p.x() <= FPanel.Width();
    case TZarelAnimationPanelTyp::apRight:
        return p.x() >= 0;
    case TZarelAnimationPanelTyp::apTop:
        return p.y() <= FPanel.Height();
    case TZarelAnimationPanelTyp::apBottom:
        return p.y() >= 0;
    }
    return false;
}

bool TZarelAnimationPanelSlide::InPanel(const QObject* object) const {
    return object && object->isWidgetType() && descendsFrom(static_cast<const QWidget*>(object), &FPanel);
}

bool TZarelAnimationPanelSlide::FocusOnPage() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != &FPanel && InPanel(focus);
}

bool TZarelAnimationPanelSlide::WorkInPanel() {
    // A popup is the panel's when it comes from one of its controls, or appears while the pointer or
    // the focus is in the open panel (a button's menu may belong to the window).
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != FPopup)
        FPopup = popup && FOpen && (InPanel(popup) || FPointerWasInside || FocusOnPage()) ? popup : nullptr;
    // A modal dialog that comes up while the panel is open (a message box from one of its buttons)
    // holds it open until it is closed.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != FModal)
        FModal = modal && FOpen && !descendsFrom(&FPanel, modal) ? modal : nullptr;
    if (FPopup || FModal || FPressHeld || FDragHolds)
        return true;
    // A tooltip of the open panel may reach beyond its edge. (Looked for only while one shows: the
    // watch runs 40 times a second.)
    if (!FOpen || !QToolTip::isVisible())
        return false;
    const std::optional<QPoint> cursor = platform().CursorPos();
    if (cursor)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::ToolTip && window->isVisible() &&
                window->geometry().contains(*cursor))
                return true;
    return false;
}

bool TZarelAnimationPanelSlide::BlockedByModal() const {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || InPanel(modal))
        return false;
    const QWidget* window = FPanel.window();
    if (descendsFrom(&FPanel, modal))
        return false; // the panel is in the dialog itself
    return modal->windowModality() == Qt::ApplicationModal || descendsFrom(modal, window);
}

void TZarelAnimationPanelSlide::StartExpand() {
    FOpen = true;
    WakeWatch(); // the panel grows under a pointer that may not move
    FStyleAnimates.reset();
    FTimerCollapse->SetEnabled(false);
    FTimerExpand->SetEnabled(true);
    d.UpdateLayoutWidth();
    d.PlaceResizeGrip();
    emit FPanel.expandedChanged(true);
}

void TZarelAnimationPanelSlide::StartCollapse() {
    FOpen = false;
    WakeWatch();
    FStyleAnimates.reset();
    FTimerExpand->SetEnabled(false);
    FTimerCollapse->SetEnabled(true);
    // No control of a panel that is shutting keeps the keyboard focus: what is typed would go where
    // nobody can see it. The panel itself takes it, and its strip shows that.
    if (FocusOnPage())
        FPanel.setFocus(Qt::OtherFocusReason);
    d.UpdateLayoutWidth();
    d.PlaceResizeGrip();
    emit FPanel.expandedChanged(false);
}

void TZarelAnimationPanelSlide::Watch() {
    if (!platform().ApplicationActive())
        return;
    Decide();
    if (MaySleep(FPointerWasInside))
        FTimerState->SetEnabled(false);
}

int TZarelAnimationPanelSlide::StepWidth() const {
    // A desktop that reduces animations tells Qt's styles so; they tell the widgets. The answer is
    // asked once a slide (and again after a change of style): under a style sheet each question
    // costs Qt a string on the heap.
    if (FAnimated && !FStyleAnimates)
        FStyleAnimates =
            FPanel.style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, &FPanel) != 0;
    return FAnimated && *FStyleAnimates ? FStep : TZarelAnimationPanel::MaximumOpenWidth;
}

void TZarelAnimationPanelSlide::ExpandTick() {
    const TChangeBracket bracket(FPanel);
    d.SetExtent(std::min(d.OpenedExtent(), d.Extent() + StepWidth()));
    if (FPanel.OnAnimate)
        FPanel.OnAnimate(&FPanel);
    emit FPanel.stepped(d.Extent());
    if (d.Extent() >= d.OpenedExtent()) {
        FTimerExpand->SetEnabled(false);
        d.PlaceResizeGrip();
        if (FPanel.OnStateChange)
            FPanel.OnStateChange(&FPanel);
        accessibility::slideFinished(&FPanel);
        emit FPanel.slideFinished(true);
    }
}

void TZarelAnimationPanelSlide::CollapseTick() {
    TChangeBracket bracket(FPanel);
    // A collapse uncovers what lies beside the panel: the host's face has its parent painted anew.
    // On Qt's face Qt paints the band the panel leaves, and nothing of the neighbours that did not change.
    if (!d.FQtFace)
        bracket.AlsoRedrawParent();
    d.SetExtent(std::max(d.ShutExtent(), d.Extent() - StepWidth()));
    if (FPanel.OnAnimate)
        FPanel.OnAnimate(&FPanel);
    emit FPanel.stepped(d.Extent());
    if (d.Extent() <= d.ShutExtent()) {
        FTimerCollapse->SetEnabled(false);
        FPanel.ResizePages();
        if (FPanel.OnStateChange)
            FPanel.OnStateChange(&FPanel);
        accessibility::slideFinished(&FPanel);
        emit FPanel.slideFinished(false);
    }
}

void TZarelAnimationPanelSlide::FocusChanged(QWidget* old, QWidget* now) {
    if (FPanel.IsDesigning() || FPanel.IsDestroying())
        return;
    const bool nowInside = InPanel(now);
    if (nowInside && !InPanel(old))
        FFocusBefore = old;
    if (!nowInside && FHeldByKeyboard) {
        FHeld = false;
        FHeldByKeyboard = false;
    }
    // Where the focus holds the panel open, it opens as the focus comes and may shut as it goes;
    // elsewhere the watch alone decides, at its own ticks. A focus moved while the application is
    // inactive is decided on at the watch's first tick once it is active again (a watch that slept
    // for the pointer being elsewhere would otherwise leave the focus in a shut panel).
    if (FKeepOpenWhileFocused && Watching()) {
        if (platform().ApplicationActive())
            Decide();
        else
            WakeWatch();
    }
}

bool TZarelAnimationPanelSlide::Unseen(const QWidget* widget) const {
    if (widget == &FPanel || !InPanel(widget))
        return false;
    if (!FOpen && !FKeepOpenWhileFocused)
        return true;
    for (const QWidget* w = widget; w && w != &FPanel; w = w->parentWidget())
        if (const TZarelAnimationPanelTabsheet* page = TZarelAnimationPanelPrivate::PageFor(w))
            return page->AnimationPanel() == &FPanel && page != d.FActivePage;
    return false;
}

bool TZarelAnimationPanelSlide::PageHolds(TZarelAnimationPanelTabsheet* page, const QWidget* widget) {
    const QWidget* content = TZarelAnimationPanelCarrierPage::carriedBy(page);
    return widget && (widget == content || content->isAncestorOf(widget) || page->isAncestorOf(widget));
}

void TZarelAnimationPanelSlide::PassFocusOver(QWidget* unseen, Qt::FocusReason reason) {
    if (QApplication::focusWidget() != unseen || !Unseen(unseen))
        return; // the focus has moved on meanwhile, or the page came to the front
    const bool forward = reason == Qt::TabFocusReason;
    if (forward || reason == Qt::BacktabFocusReason)
        for (QWidget* w = forward ? unseen->nextInFocusChain() : unseen->previousInFocusChain();
             w && w != unseen; w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
            if (w->window() == unseen->window() && takesTabFocus(w) && !unseenByAnyPanel(w)) {
                w->setFocus(reason);
                return;
            }
    FPanel.setFocus(reason);
}

void TZarelAnimationPanelSlide::FocusFirstControl() {
    // A panel hidden in its window takes no focus: a control in it would have it where nobody sees it
    // (Qt lets a control inside a hidden widget take the focus, not the hidden widget itself).
    if (!FPanel.isVisibleTo(FPanel.window()))
        return;
    // A widget given to addPage lies beside the page that carries it: the controls are the widget's,
    // and the widget itself may be the control (it shows and hides with its page).
    if (QWidget* content =
            d.FActivePage ? TZarelAnimationPanelCarrierPage::carriedBy(d.FActivePage) : nullptr) {
        QWidget* w = content;
        do {
            const bool onPage =
                w == content ? content != d.FActivePage : content->isAncestorOf(w) && w->isVisibleTo(content);
            if (onPage && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
            w = w->nextInFocusChain();
        } while (w && w != content);
    }
    FPanel.setFocus(Qt::OtherFocusReason);
}

void TZarelAnimationPanelSlide::GiveFocusBack() {
    const QWidget* focus = QApplication::focusWidget();
    if (!InPanel(focus))
        return;
    if (FFocusBefore && FFocusBefore->isVisible() && FFocusBefore->isEnabled())
        FFocusBefore->setFocus(Qt::OtherFocusReason);
    else if (focus != &FPanel)
        FPanel.setFocus(Qt::OtherFocusReason);
}

bool TZarelAnimationPanelSlide::ClickOnStrip(const QMouseEvent& press) {
    if (press.button() != Qt::LeftButton ||
        (FOpenTrigger != TZarelAnimationPanel::OpenTrigger::Click && !fromTouchScreen(press)))
        return false;
    if (!FOpen) {
        // Held open; the strip then shows the page whose tab was pressed, as it always does.
        Expand(false);
        return false;
    }
    const QPoint at = press.position().toPoint();
    const std::optional<int> tab = d.FCaption->PageIndexAt(QPoint(qint16(at.x()), qint16(at.y())));
    if (!tab || *tab != FPanel.TabIndex())
        return false;
    // Where tabs move, the press may begin a drag of the current tab: its release shuts the panel if
    // no tab has moved meanwhile.
    if (d.FTabsMovable) {
        FShutOnRelease = true;
        return false;
    }
    Collapse();
    return true;
}

int TZarelAnimationPanelSlide::DragRestDelay() const {
    if (FHoverDelay > 0)
        return FHoverDelay;
    return std::max(1, FPanel.style()->styleHint(QStyle::SH_TabBar_ChangeCurrentDelay, nullptr, &FPanel));
}

void TZarelAnimationPanelSlide::DragOver(QObject* watched, const QDragMoveEvent& drag) {
    ++FDragEvents;
    FDragForeign = drag.source() == nullptr;
    // Resting on a tab counts from the moment the drag comes to that tab.
    int page = -1;
    if (watched == d.FCaption) {
        const std::optional<int> hit = d.FCaption->PageIndexAt(drag.position().toPoint());
        if (hit && *hit >= 0 && *hit < FPanel.PageCount())
            page = *hit;
    }
    if (page != FDragRestPage) {
        FDragRestPage = page;
        if (!FTimerDragRest) {
            FTimerDragRest = std::make_unique<TTimer>(nullptr);
            FTimerDragRest->SetEnabled(false);
            FTimerDragRest->SetOnTimer([this](TObject*) { DragRested(); });
        }
        FTimerDragRest->SetEnabled(false);
        if (page >= 0) {
            FTimerDragRest->SetInterval(DragRestDelay());
            FTimerDragRest->SetEnabled(true);
        }
    }
    if (FOpen && InPanel(watched))
        FDragHolds = true;
}

void TZarelAnimationPanelSlide::DragRested() {
    FTimerDragRest->SetEnabled(false);
    if (FDragRestPage < 0 || FDragRestPage >= FPanel.PageCount())
        return;
    FPanel.setCurrentIndex(FDragRestPage);
    FDragHolds = true;
    FDismissed = false;
    Decide();
}

void TZarelAnimationPanelSlide::DragEnded() {
    FDragRestPage = -1;
    if (FTimerDragRest)
        FTimerDragRest->SetEnabled(false);
    if (!FDragHolds)
        return;
    FDragHolds = false;
    WakeWatch();
    Decide();
}

void TZarelAnimationPanelSlide::PressAnywhere(QObject* watched, const QMouseEvent& press) {
    if (!FOpen || d.FFixed || InPanel(watched) || !watched->isWidgetType())
        return;
    // A press in a popup or a dialog of the panel is work in the panel; a press that closes a popup
    // closes only the popup.
    if (QApplication::activePopupWidget() || FModal)
        return;
    if (FCloseOnOutsideClick || FOpenTrigger == TZarelAnimationPanel::OpenTrigger::Click ||
        fromTouchScreen(press))
        Collapse();
}

bool TZarelAnimationPanelSlide::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = *static_cast<QMouseEvent*>(event);
        WakeWatch();
        if (InPanel(watched))
            FPressHeld = true;
        bool usedUp = false;
        if (!FPanel.IsDesigning())
            guarded([&] {
                if (watched == d.FCaption)
                    usedUp = ClickOnStrip(press);
                else
                    PressAnywhere(watched, press);
            });
        if (usedUp)
            return true;
        break;
    }
    case QEvent::MouseButtonRelease:
        WakeWatch();
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            FPressHeld = false;
        // A drag ends with its button's release; Qt hands it to its source once the drag is over.
        if (FDragHolds || FDragRestPage >= 0)
            guarded([this] { DragEnded(); });
        if (watched == d.FCaption && std::exchange(FShutOnRelease, false) && !d.FTabMovedSincePress)
            guarded([this] { Collapse(); });
        break;
    case QEvent::MouseMove:
        // The pointer moves with no button down: no drag is under way any more.
        if (FDragHolds && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            guarded([this] { DragEnded(); });
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (!d.FQtFace || FPanel.IsDesigning())
            break;
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Qt passes a drag's moves only to the widget that took its enter: the strip takes the enter
        // to follow the drag over its tabs, and refuses every move, so that nothing is dropped on it.
        if (watched == d.FCaption) {
            if (event->type() == QEvent::DragEnter)
                drag->accept();
            else
                drag->ignore();
        }
        guarded([&] { DragOver(watched, *drag); });
        break;
    }
    case QEvent::DragLeave:
        if (!d.FQtFace)
            break;
        ++FDragEvents;
        if (watched == d.FCaption && FDragRestPage >= 0) {
            FDragRestPage = -1;
            FTimerDragRest->SetEnabled(false);
        }
        // A drag from another program that leaves for no other widget of ours has left the
        // application: nothing more will be heard of it.
        if (FDragForeign && FDragHolds)
            QMetaObject::invokeMethod(
                this,
                [this, seen = FDragEvents] {
                    if (FDragEvents == seen)
                        guarded([this] { DragEnded(); });
                },
                Qt::QueuedConnection);
        break;
    case QEvent::Drop:
        // Decided once the drop has been taken where it fell.
        if (d.FQtFace)
            QMetaObject::invokeMethod(
                this, [this] { guarded([this] { DragEnded(); }); }, Qt::QueuedConnection);
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        // The pointer's coming and going over the panel wakes a watch that sleeps at rest.
        if (InPanel(watched))
            WakeWatch();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A popup, a tooltip or a dialog that comes or goes may hold the panel open or let it go.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            WakeWatch();
        break;
    case QEvent::StyleChange:
        if (watched == &FPanel)
            FStyleAnimates.reset();
        break;
    case QEvent::LayoutRequest:
        // Qt asks the parent to lay out anew when a child's size limits change.
        if (watched == FPanel.parentWidget())
            guarded([this] { d.FollowSizeLimits(true); });
        break;
    case QEvent::FocusIn:
        // A control that nobody can see (on a page behind the current one, or in a shut panel that
        // does not open for the focus) passes the focus on, as Tab or Backtab would have past it.
        if (watched->isWidgetType() && Unseen(static_cast<QWidget*>(watched)) && !FPanel.IsDesigning()) {
            QPointer<QWidget> unseen = static_cast<QWidget*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            QMetaObject::invokeMethod(
                this,
                [this, unseen, reason] {
                    guarded([&] {
                        if (unseen)
                            PassFocusOver(unseen, reason);
                    });
                },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyPress: {
        // Once, where the key first arrives: at the focused control, not again on its way up.
        if (watched != QApplication::focusWidget() || !InPanel(watched) || FPanel.IsDesigning() ||
            QApplication::activePopupWidget())
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        bool handled = false;
        guarded([&] {
            if ((modifiers & Qt::ControlModifier) &&
                (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                const bool back = key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
                // Where the focus holds the panel open, so do the keys that work in it: the new page may
                // have no control, and the focus then comes to rest on the panel itself. (Held before
                // the focus moves: the move decides at once.)
                if (FOpen && FKeepOpenWhileFocused) {
                    FHeld = true;
                    FHeldByKeyboard = true;
                }
                const TZarelAnimationPanelTabsheet* before = d.FActivePage;
                FPanel.SelectNextPage(!back, true);
                // On Qt's face the focus goes to the new page of an open panel also from the panel itself
                // (from a control of the old page it has followed already).
                if (d.FQtFace && FOpen && d.FActivePage != before && QApplication::focusWidget() == &FPanel)
                    FocusFirstControl();
                handled = true;
            } else if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && FOpen) {
                Collapse();
                handled = true;
            } else if (watched == &FPanel && modifiers == Qt::NoModifier &&
                       (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                        key->key() == Qt::Key_Space)) {
                ExpandWithFocus();
                handled = true;
            }
        });
        return handled;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zarel
