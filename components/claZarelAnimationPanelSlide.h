#pragma once

// Not installed: the side panel's own machinery.

#include <QObject>
#include <QPointer>

namespace host {
class TTimer;
}

class QWidget;

namespace zarel {

class TZarelAnimationPanel;
class TZarelAnimationPanelPrivate;

/// Decides whether a side panel is to be open, and slides it there: the one place where open or
/// shut is decided. A panel is to be open while
///   - it is held: opened from the keyboard, by the toggle action or by expand(), until Esc,
///     collapse(), the action again or, for a keyboard opening, the focus leaving the panel;
///   - a person works in it: a popup opened from it is up, a modal dialog opened while it was open is
///     up, or a mouse button pressed in it is still down;
///   - the keyboard focus is in a control on one of its pages, where the panel keeps open while focused;
///   - or the hover watch finds the pointer on its side of its inner edge (the window's own rule), unless
///     a modal dialog blocks the panel's window or Esc dismissed it until the pointer next leaves.
/// The slides themselves are the same ticks, steps and events whatever opened the panel.
class TZarelAnimationPanelSlide : public QObject {
public:
    TZarelAnimationPanelSlide(TZarelAnimationPanel& panel, TZarelAnimationPanelPrivate& d);

    /// The three timers, owned by the panel; made where the panel's components are made, so that they
    /// take their place among them.
    void CreateTimers();

    /// True from the start of an opening slide to the start of a shutting one.
    bool Open() const { return FOpen; }
    /// Whether the hover watch runs; the pin stops it, unpinning starts it again.
    bool Watching() const;
    void SetWatching(bool on);
    /// True while an opening slide is under way.
    bool Expanding() const;
    /// Whether the focus counts as holding the panel open (the window's own rule: never).
    void SetFocused(bool focused) { FFocused = focused; }

    bool KeepOpenWhileFocused() const { return FKeepOpenWhileFocused; }
    void SetKeepOpenWhileFocused(bool keep);

    /// Opens the panel and holds it open; `fromKeyboard`: until the focus leaves the panel as well.
    void Expand(bool fromKeyboard);
    /// Lets go of the panel and shuts it, also under the pointer (until the pointer next leaves); the
    /// focus goes back to where it was before it entered the panel.
    void Collapse();
    /// Expand from the keyboard, with the focus on the current page's first control (or the panel).
    void ExpandWithFocus();
    /// Puts the focus on the first control of the current page, or on the panel when it has none.
    void FocusFirstControl();
    /// Decides again at once (after a change of the pin on Qt's face, for instance).
    void Decide();

    host::TTimer* TimerState() const { return FTimerState; }
    host::TTimer* TimerExpand() const { return FTimerExpand; }
    host::TTimer* TimerCollapse() const { return FTimerCollapse; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool WantsOpen();
    bool MouseInPanel() const;
    bool InPanel(const QObject* object) const;
    bool FocusOnPage() const;
    bool WorkInPanel();
    bool BlockedByModal() const;
    void StartExpand();
    void StartCollapse();
    void Watch();
    void ExpandTick();
    void CollapseTick();
    void FocusChanged(QWidget* old, QWidget* now);
    /// A control of the panel that nobody can see: on a page behind the current one, or in a shut
    /// panel that does not open for the focus.
    bool Unseen(const QWidget* widget) const;
    void PassFocusOver(QWidget* unseen, Qt::FocusReason reason);
    void GiveFocusBack();

    TZarelAnimationPanel& FPanel;
    TZarelAnimationPanelPrivate& d;
    host::TTimer* FTimerState = nullptr;
    host::TTimer* FTimerExpand = nullptr;
    host::TTimer* FTimerCollapse = nullptr;
    bool FOpen = false;
    bool FFocused = false;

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
    QPointer<QWidget> FPopup;
    QPointer<QWidget> FModal;
    /// Where the focus was before it entered the panel.
    QPointer<QWidget> FFocusBefore;
};

} // namespace zarel
