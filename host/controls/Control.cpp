#include "Control.h"

#include <zarel/host/platform/Platform.h>

#include <QLayout>
#include <QMouseEvent>
#include <algorithm>

namespace host {

static_assert(kMaxBoundsValue == QWIDGETSIZE_MAX, "the host keeps what a widget can hold");

TBounds withinBounds(const TBounds& bounds) {
    return {boundsValue(bounds.Left), boundsValue(bounds.Top), boundsValue(bounds.Width),
            boundsValue(bounds.Height)};
}

TMouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

void TMargins::SetBounds(int left, int top, int right, int bottom) {
    FValues = {left, top, right, bottom};
    FControl->RequestAlign();
}

void TMargins::Set(int& field, int value) {
    if (field == value)
        return;
    field = value;
    if (FControl->AlignWithMargins())
        FControl->RequestAlign();
}

TControl::TControl(TComponent* owner)
    : QWidget(nullptr)
    , TComponent(owner) {
    setFocusPolicy(Qt::NoFocus);
    // The bounds decide a control's size: a Qt layout set on it must not raise its minimum size, or
    // the alignment could not squeeze it (a page of a shut side panel).
    setMinimumSize(0, 0);
}

TControl::~TControl() {
    Destroying();
    DestroyChildControls();
}

void TControl::DestroyChildControls() {
    QList<TControl*> children = Controls();
    while (!children.isEmpty())
        delete children.takeLast();
}

TControl* TControl::Parent() const {
    return dynamic_cast<TControl*>(parentWidget());
}

void TControl::SetParent(QWidget* parent) {
    if (parent == parentWidget())
        return;
    TControl* oldParent = Parent();
    if (FWatchedParent)
        FWatchedParent->removeEventFilter(this);
    FWatchedParent = nullptr;
    QWidget::setParent(parent);
    if (parent) {
        ApplyBounds(FBounds);
        QWidget::setVisible(FVisible);
    }
    if (oldParent)
        oldParent->Realign();
    RequestAlign();
}

TFocusHost* TControl::FocusHost() const {
    for (const QWidget* w = this; w; w = w->parentWidget())
        if (auto* host = dynamic_cast<TFocusHost*>(const_cast<QWidget*>(w)))
            return host;
    return nullptr;
}

QList<TControl*> TControl::Controls() const {
    QList<TControl*> result;
    for (QObject* child : children())
        if (auto* control = dynamic_cast<TControl*>(child))
            result.append(control);
    return result;
}

void TControl::ApplyBounds(const TBounds& bounds) {
    FBounds = withinBounds(bounds);
    // A window is placed by the window system; only its size is ours.
    if (isWindow())
        resize(std::max(0, FBounds.Width), std::max(0, FBounds.Height));
    else
        setGeometry(FBounds.Left, FBounds.Top, std::max(0, FBounds.Width), std::max(0, FBounds.Height));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TBounds old = FBounds;
    const TBounds bounds = withinBounds({left, top, width, height});
    if (bounds == old)
        return;
    ApplyBounds(bounds);
    // As the host does on a size change: the children are realigned and Resize runs first, then the
    // parent places an aligned control anew.
    if (bounds.Width != old.Width || bounds.Height != old.Height) {
        Realign();
        if (!IsLoading() && HandleAllocated())
            Resize();
    }
    RequestAlign();
}

QRect TControl::BoundsGeometry() const {
    const QSize size(std::max(0, FBounds.Width), std::max(0, FBounds.Height));
    return isWindow() ? QRect(pos(), size) : QRect(QPoint(FBounds.Left, FBounds.Top), size);
}

void TControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowQtGeometry();
}

void TControl::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowQtGeometry();
}

void TControl::FollowQtGeometry() {
    // A copy: QWidget::geometry() refers to the widget's own rectangle, which placing it changes.
    const QRect placed = geometry();
    if (placed == BoundsGeometry() || IsDestroying())
        return;
    guarded([this, placed] { PlacedByQt(placed); });
}

void TControl::PlacedByQt(const QRect& geometry) {
    SetBounds(geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

namespace {
bool layoutHolds(const QLayout* layout, const QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && layoutHolds(item->layout(), widget)))
            return true;
    }
    return false;
}
} // namespace

bool TControl::PlacedByLayout() const {
    const QWidget* parent = parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), this);
}

void TControl::AlignInPlainParent() {
    QWidget* parent = parentWidget();
    if (!parent || Parent() || isWindow() || FAlign == TAlign::alNone || FAlign == TAlign::alCustom ||
        PlacedByLayout())
        return;
    if (FWatchedParent != parent) {
        parent->installEventFilter(this);
        FWatchedParent = parent;
    }
    AlignItem item;
    item.Align = FAlign;
    item.Bounds = FBounds;
    item.Margins = FAlignWithMargins ? FMargins.Values() : TMarginValues{0, 0, 0, 0};
    const TBounds placed = alignBounds({0, 0, parent->width(), parent->height()}, {item}).first();
    SetBounds(placed.Left, placed.Top, placed.Width, placed.Height);
}

bool TControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWatchedParent && event->type() == QEvent::Resize)
        guarded([this] { AlignInPlainParent(); });
    return QWidget::eventFilter(watched, event);
}

void TControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FHandleAllocated)
        return;
    FHandleAllocated = true;
    if (FWindowed && !IsLoading())
        guarded([this] { Resize(); });
}

void TControl::SetAlign(TAlign value) {
    if (FAlign == value)
        return;
    FAlign = value;
    RequestAlign();
}

void TControl::SetAlignWithMargins(bool value) {
    if (FAlignWithMargins == value)
        return;
    FAlignWithMargins = value;
    RequestAlign();
}

void TControl::SetVisible(bool value) {
    if (FVisible == value)
        return;
    FVisible = value;
    if (parentWidget())
        QWidget::setVisible(value);
    RequestAlign();
}

void TControl::BringToFront() {
    raise();
}

void TControl::SendToBack() {
    lower();
}

void TControl::SuspendPainting() {
    if (FPaintSuspended++ == 0)
        setUpdatesEnabled(false);
}

namespace {
// Undoes setUpdatesEnabled(false) on `widget` and on the children that followed it, without the
// update that Qt's own setUpdatesEnabled(true) asks of each of them: a child that does not cover
// itself (a bevel, a label) would then be painted a second time, with the part of its parent below
// it, after the one update of the whole control has painted them all.
void enableUpdatesWithoutPainting(QWidget* widget) {
    widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && !w->testAttribute(Qt::WA_ForceUpdatesDisabled))
            enableUpdatesWithoutPainting(w);
    }
}

// For a widget's update(), Qt repaints the widget and the children that let it show through; a
// child that covers itself (an opaque one) is left out, so each opaque one is asked on its own. The
// others are painted with what lies below them: asking them as well would paint that part twice.
void invalidateWithChildren(QWidget* widget, bool self) {
    if (self)
        widget->update();
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && !w->isHidden())
            invalidateWithChildren(w, w->testAttribute(Qt::WA_OpaquePaintEvent));
    }
}
} // namespace

void TControl::ResumePainting() {
    if (FPaintSuspended == 0 || --FPaintSuspended > 0)
        return;
    setAttribute(Qt::WA_ForceUpdatesDisabled, false);
    // A parent that still holds its own painting keeps holding this control's too.
    if (!isWindow() && parentWidget() && !parentWidget()->updatesEnabled())
        return;
    enableUpdatesWithoutPainting(this);
    // What changed meanwhile was not recorded: the whole control is painted again.
    RedrawWindow();
}

void TControl::RedrawWindow() {
    invalidateWithChildren(this, true);
}

void TControl::EnableAlign() {
    if (FAlignLevel > 0)
        --FAlignLevel;
    if (FAlignLevel == 0 && FAlignNeeded)
        Realign();
}

void TControl::Realign() {
    if (IsDestroying())
        return;
    if (FAlignLevel > 0) {
        FAlignNeeded = true;
        return;
    }
    DisableAlign();
    AlignControls();
    // Changes made by the alignment itself must not start it again.
    FAlignNeeded = false;
    EnableAlign();
}

void TControl::RequestAlign() {
    if (TControl* parent = Parent()) {
        if (FAlign != TAlign::alNone)
            parent->Realign();
        return;
    }
    AlignInPlainParent();
}

void TControl::AlignControls() {
    const QList<TControl*> children = Controls();
    QList<AlignItem> items;
    items.reserve(children.size());
    bool anyAligned = false;
    for (TControl* child : children) {
        AlignItem item;
        item.Align = child->FAlign;
        item.Bounds = child->FBounds;
        item.Visible = child->FVisible;
        if (child->FAlignWithMargins)
            item.Margins = child->FMargins.Values();
        else
            item.Margins = {0, 0, 0, 0};
        anyAligned = anyAligned || (item.Align != TAlign::alNone && item.Align != TAlign::alCustom);
        items.append(item);
    }
    if (!anyAligned)
        return;
    const QList<TBounds> placed = alignBounds(AlignRect(), items);
    for (int i = 0; i < children.size(); ++i)
        if (placed[i] != items[i].Bounds)
            children[i]->SetBounds(placed[i].Left, placed[i].Top, placed[i].Width, placed[i].Height);
}

void TControl::SetTabStop(bool value) {
    FTabStop = value;
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
    // Qt hands the policy on to a focus proxy. The wrapped standard controls (edit, memo, button) take
    // the focus on a click whatever their tab stop says, as their native counterparts do.
    if (QWidget* proxy = focusProxy())
        proxy->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TControl::CanFocus() const {
    return FocusHost() && isVisible() && isEnabled();
}

void TControl::SetFocus() {
    if (TFocusHost* host = FocusHost())
        host->FocusControl(this);
    else
        setFocus(Qt::OtherFocusReason);
}

void TControl::FocusChanged(TControl* focused) {
    for (TControl* child : Controls())
        child->FocusChanged(focused);
}

bool TControl::DialogKey(int key) {
    for (TControl* child : Controls())
        if (child->Visible() && child->DialogKey(key))
            return true;
    return false;
}

void TControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        FPressedLeft = true;
    guarded([&] { MouseDown(toMouseButton(event->button()), event->modifiers(), p.x(), p.y()); });
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = event->position().toPoint();
    const bool inside = rect().contains(p);
    const bool left = event->button() == Qt::LeftButton;
    // The host captures the mouse only for a left press: a release of another button off the
    // control belongs to whatever lies under the cursor, not to this control.
    if (!left && !inside)
        return;
    const bool clicked = left && FPressedLeft && inside;
    if (left)
        FPressedLeft = false;
    guarded([&] {
        MouseUp(toMouseButton(event->button()), event->modifiers(), p.x(), p.y());
        if (clicked)
            Click();
    });
}

void TControl::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    guarded([&] {
        if (OnMouseEnter)
            OnMouseEnter(this);
    });
}

void TControl::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    guarded([&] {
        if (OnMouseLeave)
            OnMouseLeave(this);
    });
}

} // namespace host
