#pragma once

#include <zarel/host/controls/Export.h>

#include "Alignment.h"
#include <zarel/host/core/Component.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace host {

class TControl;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

/// The space a control keeps around itself when it aligns with margins; a change realigns the
/// control's parent.
class ZAREL_HOST_CONTROLS_EXPORT TMargins {
public:
    explicit TMargins(TControl* control)
        : FControl(control) {}
    int Left() const { return FValues.Left; }
    int Top() const { return FValues.Top; }
    int Right() const { return FValues.Right; }
    int Bottom() const { return FValues.Bottom; }
    void SetLeft(int value) { Set(FValues.Left, value); }
    void SetTop(int value) { Set(FValues.Top, value); }
    void SetRight(int value) { Set(FValues.Right, value); }
    void SetBottom(int value) { Set(FValues.Bottom, value); }
    void SetBounds(int left, int top, int right, int bottom);
    const TMarginValues& Values() const { return FValues; }

private:
    void Set(int& field, int value);
    TControl* FControl;
    TMarginValues FValues;
};

/// The window that decides which of its controls holds the keyboard focus (a form). A control that
/// lives in a plain Qt window has none and takes the focus itself.
class ZAREL_HOST_CONTROLS_EXPORT TFocusHost {
public:
    virtual ~TFocusHost() = default;
    /// Makes `control` the focused control of the window, activating the window if it is not.
    virtual void FocusControl(TControl* control) = 0;
};

/// Every control is a QWidget, so that it can live in any Qt window. Bounds are kept as the host
/// keeps them (a width may be negative; the widget then shows nothing), within what a widget can hold
/// (±kMaxBoundsValue, beyond which they are cut), children are placed by the host's alignment rule,
/// and every call from Qt into the control is guarded.
/// Asks a child aligned alCustom where it goes. Sent to the child in every alignment of its parent,
/// with the rectangle that the side-aligned siblings leave free; a child that sets Placed goes there,
/// any other stays where it is.
class ZAREL_HOST_CONTROLS_EXPORT TCustomAlignEvent : public QEvent {
public:
    TCustomAlignEvent(const TBounds& freeRect, const TBounds& bounds);
    static QEvent::Type EventType();
    TBounds FreeRect;
    TBounds Placed;
};

class ZAREL_HOST_CONTROLS_EXPORT TControl : public QWidget, public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    /// The parent control, or nullptr when the parent is not one of ours (or there is none).
    TControl* Parent() const;
    /// Puts the control into `parent` (nullptr takes it out) and realigns both parents.
    void SetParent(QWidget* parent);
    /// The focus host that contains the control (itself, if it is one), or nullptr.
    TFocusHost* FocusHost() const;
    /// The child controls in child order (the last one is drawn over its siblings).
    QList<TControl*> Controls() const;

    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width; }
    int Height() const { return FBounds.Height; }
    TBounds BoundsRect() const { return FBounds; }
    void SetLeft(int value) { SetBounds(value, FBounds.Top, FBounds.Width, FBounds.Height); }
    void SetTop(int value) { SetBounds(FBounds.Left, value, FBounds.Width, FBounds.Height); }
    virtual void SetWidth(int value) { SetBounds(FBounds.Left, FBounds.Top, value, FBounds.Height); }
    void SetHeight(int value) { SetBounds(FBounds.Left, FBounds.Top, FBounds.Width, value); }
    /// Moves and sizes the control; a size change realigns its children and calls Resize, and any
    /// change of an aligned control realigns its parent.
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return FBounds.Width; }
    virtual int ClientHeight() const { return FBounds.Height; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool value);
    TMargins& Margins() { return FMargins; }
    const TMargins& Margins() const { return FMargins; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value) { setEnabled(value); }
    /// Makes the control the last child of its parent, drawn over its siblings.
    void BringToFront();
    void SendToBack();

    /// Holds back the realignment of the children; the calls nest, and a realignment asked for
    /// meanwhile runs once at the outermost EnableAlign.
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel > 0; }
    /// Aligns the children now (or notes it while alignment is held back).
    void Realign();

    /// Suspends and resumes the painting of the control and its children; nothing of them reaches the
    /// screen meanwhile, while the rest of the window paints as usual. Pairs nest; the changes made in
    /// between reach the screen together after the outermost resume.
    void SuspendPainting();
    void ResumePainting();
    bool PaintingSuspended() const { return FPaintSuspended > 0; }
    /// Invalidates the whole control with all its children: one repaint of the lot follows.
    void RedrawWindow();
    /// Invalidates the control's own face; children that cover themselves keep what they show.
    void Invalidate() { update(); }

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value) { FTabOrder = value; }
    /// Whether the control can take the keyboard focus now: it and all its parents are visible and
    /// enabled, and it lives in a form that is shown.
    virtual bool CanFocus() const;
    /// Makes the control the active control of its form (in a plain Qt window: focuses it).
    void SetFocus();
    /// Whether the control's own window holds the keyboard focus.
    bool Focused() const { return hasFocus(); }
    /// Whether the control has its window: a windowed control from its first showing on, a windowless
    /// one always. Only then does a size change call Resize.
    bool HandleAllocated() const { return !FWindowed || FHandleAllocated; }

    const QString& Hint() const { return FHint; }
    void SetHint(const QString& value) { FHint = value; }

    TNotifyEvent OnResize;
    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    /// The form passes a change of its focused control down to every control.
    virtual void FocusChanged(TControl* focused);
    /// A dialog key (Tab with modifiers) that the focused control left alone; returns true when
    /// handled. The host offers it to the child controls in turn.
    virtual bool DialogKey(int key);
    /// The form calls these when the control becomes or stops being its active control.
    virtual void DoEnter();
    virtual void DoExit();

protected:
    /// The size changed; raises OnResize.
    virtual void Resize();
    virtual void Click();
    virtual void MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    /// The area in which the children are aligned.
    virtual TBounds AlignRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    /// Sets the stored bounds and the widget's geometry, without notifications.
    void ApplyBounds(const TBounds& bounds);
    /// `bounds` within the widget's size limits (Qt's minimum and maximum sizes, which a style sheet
    /// may set too): the size that the widget will have.
    TBounds Constrained(const TBounds& bounds) const;
    /// A change that may move the control within its parent's alignment.
    void RequestAlign();
    /// Qt placed the widget where its bounds do not say: a layout placed it, or plain Qt code called
    /// setGeometry. The bounds follow, as if SetBounds had been called.
    virtual void PlacedByQt(const QRect& geometry);
    /// Whether a Qt layout of the parent (or the parent itself, a QSplitter) places the control.
    bool PlacedByLayout() const;
    /// Where a QSplitter places the control: it may not collapse it to nothing (a layout gives a
    /// control at least its minimum); one that it has collapsed already gets that minimum back.
    void KeepUncollapsed();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    /// Destroys the child controls, last first, as a host control does before its owned components.
    void DestroyChildControls();
    /// For controls without a window of their own (shapes, labels, speed buttons, bevels): they hear
    /// of every size change at once.
    void SetWindowless() { FWindowed = false; }
    /// A windowed control gets its window when it is first shown, and with it a first Resize.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend class TMargins;
    void AlignControls();
    /// A child asks for its place: a client-aligned one is placed on its own (it moves no sibling),
    /// any other change realigns all the children.
    void ChildAlignChanged(TControl* child);
    /// Places one client-aligned or custom-aligned child in the area that the last alignment left free.
    void PlaceClientChild(TControl* child);
    /// Whether the control is placed in what its side-aligned siblings leave free (alClient, alCustom).
    bool PlacedInFreeArea() const;
    /// Where `child`, placed in the free area, goes in `area`.
    TBounds FreeAreaPlacement(const TControl& child, const TFreeArea& area) const;
    /// The alignment rule for all `children` (described by `items`), custom-aligned ones included.
    QList<TBounds> PlaceAll(const QList<TControl*>& children, const QList<AlignItem>& items,
                            const TBounds& rect, TFreeArea& freeArea) const;
    /// An alignment pass: holds the alignment, and marks the children's changes as its own
    /// (`placing`: the one child it places, or none for all of them) until EndAlignPass.
    void BeginAlignPass(TControl* placing);
    void EndAlignPass();
    /// `child` is no longer one of the children; `realign`: align the rest as a new parent would.
    void ChildLeft(TControl* child, bool realign);
    /// Whether a change of this control can move its siblings: it is visible and aligned on a side.
    bool PlacesSiblings() const;
    /// The geometry that the bounds give the widget.
    QRect BoundsGeometry() const;
    void FollowQtGeometry();
    /// An aligned control whose parent is a plain Qt widget without a layout for it aligns alone in the
    /// parent's whole area, and again whenever the parent's size changes.
    void AlignInPlainParent();
    bool AlignsInPlainParent() const;
    /// Where the alignment in a plain parent puts the control with `bounds`.
    TBounds PlainParentPlacement(const TBounds& bounds) const;

    TBounds FBounds;
    TAlign FAlign = TAlign::alNone;
    bool FAlignWithMargins = false;
    TMargins FMargins{this};
    bool FVisible = true;
    int FAlignLevel = 0;
    int FPaintSuspended = 0;
    bool FAlignNeeded = false;
    bool FTabStop = false;
    int FTabOrder = -1;
    QString FHint;
    bool FPressedLeft = false;
    bool FWindowed = true;
    bool FHandleAllocated = false;
    QPointer<QWidget> FWatchedParent; // a plain parent whose size changes realign the control

    // What the last alignment of the children left, so that a change of one client-aligned child
    // places that child alone instead of all of them (a panel with thousands of pages gets a new
    // one in constant time). Settled: a second alignment right after it would have changed nothing,
    // and nothing since has changed what the side-aligned children take; then FFreeArea is what they
    // leave within FSettledRect, the AlignRect of that alignment.
    bool FSettled = false;
    TBounds FSettledRect;
    TFreeArea FFreeArea;
    /// While alignment is held: the one client-aligned child that asked for its place since.
    TControl* FPendingChild = nullptr;
    /// During an alignment: the child being placed; whether anything else asked for alignment.
    bool FAligning = false;
    TControl* FPlacing = nullptr;
    bool FAlignDisturbed = false;
    /// While SetParent moves the control: it tells both parents itself.
    bool FParentingByHost = false;
};

using TWinControl = TControl;
using TGraphicControl = TControl;

ZAREL_HOST_CONTROLS_EXPORT TMouseButton toMouseButton(Qt::MouseButton button);
/// `bounds` with each value cut to ±kMaxBoundsValue.
ZAREL_HOST_CONTROLS_EXPORT TBounds withinBounds(const TBounds& bounds);

} // namespace host
