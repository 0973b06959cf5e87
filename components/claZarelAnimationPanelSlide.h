#pragma once

// Not installed: the side panel's own machinery.

#include "claZarelAnimationPanel.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace host {
class TTimer;
}

class QDragMoveEvent;
class QMouseEvent;
class QWidget;

namespace zarel {

class TZarelAnimationPanelPrivate;

/// Decides whether a side panel is to be open, and slides it there: the one place where open or
/// shut is decided. A panel is to be open while
///   - it is held: opened from the keyboard, by the toggle action, by expand(), or by a click or a tap
///     on a tab where that opens it, or switched to another page with Ctrl+Tab while the focus holds
///     it open, until Esc, collapse(), the action again, a click outside where that shuts it, or, for
///     the keyboard, the focus leaving the panel;
///   - a person works in it: a popup opened from it is up, a modal dialog opened while it was open is
///     up, a mouse button pressed in it is still down, or a drag (of anything, from anywhere) that
///     has been over the open panel, or opened it by resting on a tab, goes on;
///   - the keyboard focus is in a control on one of its pages, where the panel keeps open while focused;
///   - or, with the Hover trigger, the hover watch finds the pointer in the hover area (on the panel's
///     side of its inner edge, or on the panel itself) for hoverDelay, and until it has been away for
///     leaveDelay; not while a modal dialog blocks the panel's window, nor after Esc dismissed it
///     until the pointer next leaves.
/// The slides themselves are the same ticks and events whatever opened the panel, by slideStep
/// pixels, or in one tick when the panel is not animated.
/// Over the panel's own rectangle the watch sleeps while the pointer is elsewhere and nothing is
/// pending: the pointer's entering, presses, windows coming and going and every slide wake it.
class TZarelAnimationPanelSlide : public QObject {
public:
    TZarelAnimationPanelSlide(TZarelAnimationPanel& panel, TZarelAnimationPanelPrivate& d);
    ~TZarelAnimationPanelSlide() override;

    /// The three timers, owned by the panel; made where the panel's components are made, so that they
    /// take their place among them.
    void CreateTimers();

    /// True from the start of an opening slide to the start of a shutting one.
    bool Open() const { return FOpen; }
    /// Whether the hover watch runs (or sleeps, to be woken); the pin stops it, unpinning starts it again.
    bool Watching() const { return FWatching; }
    void SetWatching(bool on);
    /// True while an opening slide is under way.
    bool Expanding() const;
    /// Whether the focus counts as holding the panel open (the window's own rule: never).
    void SetFocused(bool focused) { FFocused = focused; }

    bool KeepOpenWhileFocused() const { return FKeepOpenWhileFocused; }
    void SetKeepOpenWhileFocused(bool keep);

    /// The settings of the panel's properties of the same names; the setters take values already
    /// checked.
    TZarelAnimationPanel::OpenTrigger OpenTrigger() const { return FOpenTrigger; }
    void SetOpenTrigger(TZarelAnimationPanel::OpenTrigger trigger);
    int HoverDelay() const { return FHoverDelay; }
    void SetHoverDelay(int ms) { FHoverDelay = ms; }
    int LeaveDelay() const { return FLeaveDelay; }
    void SetLeaveDelay(int ms) { FLeaveDelay = ms; }
    TZarelAnimationPanel::HoverArea HoverArea() const { return FHoverArea; }
    void SetHoverArea(TZarelAnimationPanel::HoverArea area);
    bool CloseOnOutsideClick() const { return FCloseOnOutsideClick; }
    void SetCloseOnOutsideClick(bool close) { FCloseOnOutsideClick = close; }
    bool Animated() const { return FAnimated; }
    void SetAnimated(bool animated) { FAnimated = animated; }
    int Step() const { return FStep; }
    void SetStep(int step) { FStep = step; }

    /// Opens the panel and holds it open; `fromKeyboard`: until the focus leaves the panel as well.
    void Expand(bool fromKeyboard);
    /// Lets go of the panel and shuts it, also under the pointer (until the pointer next leaves); the
    /// focus goes back to where it was before it entered the panel.
    void Collapse();
    /// Expand from the keyboard, with the focus on the current page's first control (or the panel).
    void ExpandWithFocus();
    /// Puts the focus on the first control of the current page (of the widget it carries, for a widget
    /// given to addPage), or on the panel when it has none; nowhere while the panel is hidden.
    void FocusFirstControl();
    /// Decides again at once (after a change of the pin on Qt's face, for instance).
    void Decide();
    /// A control of the panel that nobody can see: on a page behind the current one, or in a shut
    /// panel that does not open for the focus.
    bool Unseen(const QWidget* widget) const;
    /// Whether `widget` is on `page`: one of its controls, or the widget it carries or one inside that.
    static bool PageHolds(TZarelAnimationPanelTabsheet* page, const QWidget* widget);

    host::TTimer* TimerState() const { return FTimerState; }
    host::TTimer* TimerExpand() const { return FTimerExpand; }
    host::TTimer* TimerCollapse() const { return FTimerCollapse; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool WantsOpen();
    /// Whether the pointer, the delays and the trigger want the panel open.
    bool HoverWantsOpen(bool pointerInside);
    /// Whether the pointer is in the hover area.
    bool MouseInPanel() const;
    bool InPanel(const QObject* object) const;
    bool FocusOnPage() const;
    bool WorkInPanel();
    bool BlockedByModal() const;
    void StartExpand();
    void StartCollapse();
    void Watch();
    /// Lets the watch run again, where it sleeps at rest.
    void WakeWatch();
    /// A drag over a widget of the application (Qt's face): over a tab of the strip it waits to open
    /// the panel on that tab; over the open panel it holds it open until the drag ends.
    void DragOver(QObject* watched, const QDragMoveEvent& drag);
    /// The drag has rested on a tab for the delay: that page shows and the panel opens.
    void DragRested();
    /// The drag is over (dropped, cancelled, or gone from the application): the ordinary rules decide.
    void DragEnded();
    /// How long a drag rests on a tab before its page shows: hoverDelay, or where that is 0 the
    /// style's delay for changing the current tab while dragging (as QTabBar::changeCurrentOnDrag).
    int DragRestDelay() const;
    /// Whether the watch may sleep: over the panel's own rectangle, with the pointer outside and
    /// nothing to wait for.
    bool MaySleep(bool pointerInside) const;
    /// The extent of the next slide step: slideStep pixels, or all the way without animation.
    int StepWidth() const;
    void ExpandTick();
    void CollapseTick();
    /// A press of the left button (or a tap) on the tab strip, with the Click trigger or from a
    /// touch screen: opens the panel held, or shuts it on the current tab. True when it is used up.
    bool ClickOnStrip(const QMouseEvent& press);
    /// A press anywhere in the application: outside the panel it may shut it.
    void PressAnywhere(QObject* watched, const QMouseEvent& press);
    void FocusChanged(QWidget* old, QWidget* now);
    void PassFocusOver(QWidget* unseen, Qt::FocusReason reason);
    void GiveFocusBack();

    TZarelAnimationPanel& FPanel;
    TZarelAnimationPanelPrivate& d;
    host::TTimer* FTimerState = nullptr;
    host::TTimer* FTimerExpand = nullptr;
    host::TTimer* FTimerCollapse = nullptr;
    bool FOpen = false;
    bool FFocused = false;
    /// Not pinned: the watch runs, or sleeps until something wakes it.
    bool FWatching = true;

    TZarelAnimationPanel::OpenTrigger FOpenTrigger = TZarelAnimationPanel::OpenTrigger::Hover;
    int FHoverDelay = 0;
    int FLeaveDelay = 0;
    TZarelAnimationPanel::HoverArea FHoverArea = TZarelAnimationPanel::HoverArea::HalfPlane;
    bool FCloseOnOutsideClick = false;
    bool FAnimated = true;
    int FStep = TZarelAnimationPanel::SlideStep;
    /// Whether the panel's style animates widgets, as asked at the first step of this slide; empty
    /// until then.
    mutable std::optional<bool> FStyleAnimates;
    /// Since when the pointer has been in the hover area, or away from it (on the platform's clock);
    /// empty while it is not. An away time that has run out at once (Esc, a click outside) is the
    /// earliest time there is.
    std::optional<qint64> FHoverSince;
    std::optional<qint64> FAwaySince;
    /// The last decision waits for a delay to run out.
    bool FDelayPending = false;

    bool FKeepOpenWhileFocused = false;
    bool FHeld = false;
    bool FHeldByKeyboard = false;
    /// Esc or collapse() shut the panel under the pointer: hover opens it again only once the pointer
    /// has left.
    bool FDismissed = false;
    /// A mouse button was pressed in the panel and is still down.
    bool FPressHeld = false;
    /// Whether the pointer was inside at the last decision: a popup that appears then is the panel's.
    bool FPointerWasInside = false;
    /// A press on the current tab of an open panel whose tabs move (Click trigger): it shuts the panel
    /// when it is released without having moved a tab.
    bool FShutOnRelease = false;
    /// The page whose tab a drag rests on (-1: none), timed by FTimerDragRest (made for the first drag).
    int FDragRestPage = -1;
    std::unique_ptr<host::TTimer> FTimerDragRest;
    /// A drag has been over the open panel, or opened it: it holds the panel open until it ends.
    bool FDragHolds = false;
    /// The drag comes from another program: leaving the application's windows is its end for us.
    bool FDragForeign = false;
    /// Drag events seen, to tell a drag that leaves one widget for another from one that leaves.
    quint64 FDragEvents = 0;
    QPointer<QWidget> FPopup;
    QPointer<QWidget> FModal;
    /// Where the focus was before it entered the panel.
    QPointer<QWidget> FFocusBefore;
};

} // namespace zarel
