#include "Control.h"
#include "Alignment_p.h"

#include <zarel/host/core/Finally.h>
#include <zarel/host/platform/Platform.h>

#include <QChildEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QSplitter>
#include <algorithm>
#include <memory>
#include <vector>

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
    // Qt takes the control out of its parent only once it is a plain widget, too late to tell what
    // it was: the parent hears it now. As before, the siblings are not realigned for it.
    if (TControl* parent = Parent())
        parent->ChildLeft(this, false);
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
    {
        const TFinally parented([this] { FParentingByHost = false; });
        FParentingByHost = true;
        QWidget::setParent(parent);
    }
    if (parent) {
        ApplyBounds(FBounds);
        QWidget::setVisible(FVisible);
    }
    if (oldParent)
        oldParent->ChildLeft(this, true);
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

TBounds TControl::Constrained(const TBounds& bounds) const {
    // Qt's size limits are the host's constraints: the bounds take the size that the widget can
    // have, so that every placement is computed from it and Qt never moves the widget again. A size
    // below zero (a page of a shut panel) stays as it is where no minimum is set.
    TBounds result = withinBounds(bounds);
    const auto limit = [](int& extent, int least, int most) {
        extent = std::min(extent, most);
        if (least > 0)
            extent = std::max(extent, least);
    };
    limit(result.Width, minimumWidth(), maximumWidth());
    limit(result.Height, minimumHeight(), maximumHeight());
    return result;
}

void TControl::ApplyBounds(const TBounds& bounds) {
    FBounds = Constrained(bounds);
    // A window is placed by the window system; only its size is ours.
    if (isWindow())
        resize(std::max(0, FBounds.Width), std::max(0, FBounds.Height));
    else
        setGeometry(FBounds.Left, FBounds.Top, std::max(0, FBounds.Width), std::max(0, FBounds.Height));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TBounds old = FBounds;
    TBounds bounds = Constrained({left, top, width, height});
    // Aligned in a plain parent, the control goes straight to where the alignment puts it at this size.
    if (AlignsInPlainParent())
        bounds = PlainParentPlacement(bounds);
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
    guarded([this, placed] {
        PlacedByQt(placed);
        // A control that keeps bounds of its own where Qt placed it (a side panel keeps its width in
        // the slot of a layout or a splitter) goes back to them.
        if (!IsDestroying() && geometry() != BoundsGeometry())
            ApplyBounds(FBounds);
    });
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
    if (!parent)
        return false;
    // A splitter places its widgets side by side itself, without a layout: as a layout does.
    if (qobject_cast<const QSplitter*>(parent))
        return true;
    return parent->layout() && layoutHolds(parent->layout(), this);
}

void TControl::KeepUncollapsed() {
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    const int index = splitter ? splitter->indexOf(this) : -1;
    if (index < 0 || !splitter->isCollapsible(index))
        return;
    splitter->setCollapsible(index, false);
    // The splitter is placing its widgets right now: it places them again afterwards.
    if (splitter->sizes().value(index) <= 0)
        QMetaObject::invokeMethod(
            splitter, [splitter] { splitter->refresh(); }, Qt::QueuedConnection);
}

bool TControl::AlignsInPlainParent() const {
    return parentWidget() && !Parent() && !isWindow() && FAlign != TAlign::alNone &&
           FAlign != TAlign::alCustom && !PlacedByLayout();
}

TBounds TControl::PlainParentPlacement(const TBounds& bounds) const {
    AlignItem item;
    item.Align = FAlign;
    item.Bounds = bounds;
    item.Margins = FAlignWithMargins ? FMargins.Values() : TMarginValues{0, 0, 0, 0};
    const QWidget* parent = parentWidget();
    TBounds placed;
    TFreeArea freeArea;
    // Kept, so that a plain parent's resizes allocate nothing after the first; alignInto calls nothing
    // that could come back here.
    static AlignOrder order;
    alignInto({0, 0, parent->width(), parent->height()}, &item, 1, &placed, freeArea, order);
    return Constrained(placed);
}

void TControl::AlignInPlainParent() {
    if (!AlignsInPlainParent())
        return;
    QWidget* parent = parentWidget();
    if (FWatchedParent != parent) {
        parent->installEventFilter(this);
        FWatchedParent = parent;
    }
    const TBounds placed = PlainParentPlacement(FBounds);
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
    // A side-aligned control that changes kind gives back what it took from the client-aligned ones.
    if (TControl* parent = Parent(); parent && PlacesSiblings())
        parent->FSettled = false;
    FAlign = value;
    RequestAlign();
}

bool TControl::PlacesSiblings() const {
    return FVisible && FAlign != TAlign::alNone && FAlign != TAlign::alClient && FAlign != TAlign::alCustom;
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
// child that Qt counts as covering itself is left out, its pixels taken as still right. That is not
// only a child with WA_OpaquePaintEvent but also one that fills its background itself, as the
// viewport of every scroll area does: while painting was held, such a child may have moved, grown or
// been laid out anew unseen, so each of them is asked on its own. The others are painted with what
// lies below them: asking them as well would paint their parent a second time.
void invalidateWithChildren(QWidget* widget, bool self) {
    if (self)
        widget->update();
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && !w->isHidden())
            invalidateWithChildren(w, w->testAttribute(Qt::WA_OpaquePaintEvent) ||
                                          w->testAttribute(Qt::WA_PaintOnScreen) || w->autoFillBackground());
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
    if (FAlignLevel > 0)
        return;
    TControl* pending = std::exchange(FPendingChild, nullptr);
    if (FAlignNeeded)
        Realign();
    else if (pending)
        PlaceClientChild(pending);
}

void TControl::Realign() {
    if (IsDestroying())
        return;
    if (FAlignLevel > 0) {
        FAlignNeeded = true;
        FAlignDisturbed = FAlignDisturbed || FAligning;
        return;
    }
    BeginAlignPass(nullptr);
    const TFinally done([this] { EndAlignPass(); });
    AlignControls();
}

void TControl::BeginAlignPass(TControl* placing) {
    DisableAlign();
    FAligning = true;
    FAlignDisturbed = false;
    FPlacing = placing;
    FSettled = false;
}

void TControl::EndAlignPass() {
    // Changes made by the alignment itself must not start it again.
    FAligning = false;
    FPlacing = nullptr;
    FAlignNeeded = false;
    FPendingChild = nullptr;
    EnableAlign();
}

void TControl::RequestAlign() {
    if (TControl* parent = Parent()) {
        if (FAlign != TAlign::alNone)
            parent->ChildAlignChanged(this);
        return;
    }
    AlignInPlainParent();
}

void TControl::ChildAlignChanged(TControl* child) {
    if (IsDestroying())
        return;
    if (FAligning) {
        // The child being placed answers its own placing; anything else changed on the way.
        FAlignDisturbed = FAlignDisturbed || child != FPlacing;
        return;
    }
    if (!child->PlacedInFreeArea()) {
        Realign();
        return;
    }
    if (FAlignLevel > 0) {
        // One child of the free area is placed alone at the release; more than one, all of them.
        if (!FAlignNeeded && FPendingChild && FPendingChild != child)
            FAlignNeeded = true;
        else if (!FAlignNeeded)
            FPendingChild = child;
        return;
    }
    PlaceClientChild(child);
}

void TControl::PlaceClientChild(TControl* child) {
    if (IsDestroying())
        return;
    const TBounds rect = AlignRect();
    if (!FSettled || rect != FSettledRect || child->parentWidget() != this || !child->PlacedInFreeArea()) {
        Realign();
        return;
    }
    // All client-aligned and custom-aligned children share the free area: the others stay where
    // they are.
    if (!child->FVisible)
        return;
    const TBounds placed = FreeAreaPlacement(*child, FFreeArea);
    if (placed == child->FBounds)
        return;
    BeginAlignPass(child);
    const TFinally done([this] { EndAlignPass(); });
    child->SetBounds(placed.Left, placed.Top, placed.Width, placed.Height);
    // What the child did on its new size may have changed it again, or something else.
    FSettled = !FAlignDisturbed && child->parentWidget() == this && child->PlacedInFreeArea() &&
               child->FVisible && child->FBounds == FreeAreaPlacement(*child, FFreeArea);
}

bool TControl::PlacedInFreeArea() const {
    return FAlign == TAlign::alClient || FAlign == TAlign::alCustom;
}

TBounds TControl::FreeAreaPlacement(const TControl& child, const TFreeArea& area) const {
    if (child.FAlign == TAlign::alCustom) {
        TCustomAlignEvent ask(clientAlignedBounds(area, {0, 0, 0, 0}), child.FBounds);
        QCoreApplication::sendEvent(const_cast<TControl*>(&child), &ask);
        return ask.Placed;
    }
    return clientAlignedBounds(area,
                               child.FAlignWithMargins ? child.FMargins.Values() : TMarginValues{0, 0, 0, 0});
}

TCustomAlignEvent::TCustomAlignEvent(const TBounds& freeRect, const TBounds& bounds)
    : QEvent(EventType())
    , FreeRect(freeRect)
    , Placed(bounds) {}

QEvent::Type TCustomAlignEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TControl::ChildLeft(TControl* child, bool realign) {
    if (IsDestroying())
        return;
    if (FPendingChild == child)
        FPendingChild = nullptr;
    if (FAligning) {
        FAlignDisturbed = true;
        return;
    }
    // A child that took nothing from its siblings leaves them where they are.
    if (FSettled && !child->PlacesSiblings())
        return;
    FSettled = false;
    if (realign)
        Realign();
}

void TControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ParentChange || FParentingByHost || IsDestroying())
        return;
    // Moved by Qt's own setParent: the control takes its place in the new parent as SetParent gives it.
    guarded([this] {
        if (FWatchedParent && FWatchedParent != parentWidget()) {
            FWatchedParent->removeEventFilter(this);
            FWatchedParent = nullptr;
        }
        RequestAlign();
    });
}

void TControl::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildRemoved)
        return;
    // A control that Qt code moves in or out without SetParent: its place is unknown to the
    // alignment until the next one of all the children. (A control on its way out of memory is no
    // longer one here; it has told the parent itself.)
    auto* control = dynamic_cast<TControl*>(event->child());
    if (!control || control->FParentingByHost)
        return;
    if (FPendingChild == control)
        FPendingChild = nullptr;
    if (control->FAlign != TAlign::alNone)
        FSettled = false;
}

namespace {
// The lists of one alignment of the children. A child's new size aligns its own children in the
// middle of its parent's alignment, so each level of that nesting has its own; they keep their
// capacity, so that a realignment in the steady state (every tick of a slide) allocates nothing.
struct AlignScratch {
    std::vector<TControl*> children;
    std::vector<AlignItem> items;
    std::vector<TBounds> placed;
    AlignOrder order;
};

class AlignScratchLevel {
public:
    AlignScratchLevel() {
        auto& all = levels();
        if (depth() == all.size())
            all.push_back(std::make_unique<AlignScratch>());
        FScratch = all[depth()++].get();
    }
    ~AlignScratchLevel() { --depth(); }
    AlignScratchLevel(const AlignScratchLevel&) = delete;
    AlignScratchLevel& operator=(const AlignScratchLevel&) = delete;
    AlignScratch& operator*() const { return *FScratch; }

private:
    // Each level on the heap, so that a deeper one added meanwhile leaves the outer ones in place.
    static std::vector<std::unique_ptr<AlignScratch>>& levels() {
        static std::vector<std::unique_ptr<AlignScratch>> all;
        return all;
    }
    static std::size_t& depth() {
        static std::size_t level = 0;
        return level;
    }
    AlignScratch* FScratch;
};

void collectControls(const QObject& parent, std::vector<TControl*>& into) {
    into.clear();
    for (QObject* child : parent.children())
        if (auto* control = dynamic_cast<TControl*>(child))
            into.push_back(control);
}

// Whether the child controls of `parent` are still `controls`, in that order.
bool sameControls(const QObject& parent, const std::vector<TControl*>& controls) {
    std::size_t i = 0;
    for (QObject* child : parent.children())
        if (auto* control = dynamic_cast<TControl*>(child))
            if (i >= controls.size() || controls[i++] != control)
                return false;
    return i == controls.size();
}

AlignItem alignItem(const TControl& child) {
    AlignItem item;
    item.Align = child.Align();
    item.Bounds = child.BoundsRect();
    item.Visible = child.Visible();
    if (child.AlignWithMargins())
        item.Margins = child.Margins().Values();
    else
        item.Margins = {0, 0, 0, 0};
    return item;
}

// Describes `children` into `items`; answers whether any of them is aligned.
bool alignItems(const std::vector<TControl*>& children, std::vector<AlignItem>& items) {
    items.clear();
    bool anyAligned = false;
    for (TControl* child : children) {
        items.push_back(alignItem(*child));
        anyAligned = anyAligned || items.back().Align != TAlign::alNone;
    }
    return anyAligned;
}

// The alignment of `count` children described by `items`: alignBounds' rule, then each visible
// custom-aligned child where `custom(i, freeArea)` puts it in what the others left free.
template <typename CustomPlacement>
void placeAll(const TBounds& rect, const AlignItem* items, int count, TBounds* placed, TFreeArea& freeArea,
              AlignOrder& order, CustomPlacement custom) {
    alignInto(rect, items, count, placed, freeArea, order);
    for (int i = 0; i < count; ++i)
        if (items[i].Align == TAlign::alCustom && items[i].Visible)
            placed[i] = custom(i, freeArea);
}
} // namespace

QList<TBounds> TControl::PlaceAll(const QList<TControl*>& children, const QList<AlignItem>& items,
                                  const TBounds& rect, TFreeArea& freeArea) const {
    QList<TBounds> placed(items.size());
    AlignOrder order;
    placeAll(rect, items.constData(), int(items.size()), placed.data(), freeArea, order,
             [&](int i, const TFreeArea& area) { return FreeAreaPlacement(*children[i], area); });
    return placed;
}

void TControl::AlignControls() {
    const AlignScratchLevel level;
    AlignScratch& s = *level;
    // The rule on the scratch lists.
    const auto placeChildren = [this, &s](const TBounds& rect, TFreeArea& freeArea) {
        s.placed.resize(s.children.size());
        placeAll(rect, s.items.data(), int(s.children.size()), s.placed.data(), freeArea, s.order,
                 [&](int i, const TFreeArea& area) { return FreeAreaPlacement(*s.children[i], area); });
    };
    collectControls(*this, s.children);
    const bool anyAligned = alignItems(s.children, s.items);
    const TBounds rect = AlignRect();
    FSettledRect = rect;
    if (!anyAligned) {
        FFreeArea = {rect.Left, rect.Top, qint64(rect.Left) + rect.Width, qint64(rect.Top) + rect.Height};
        FSettled = !FAlignDisturbed;
        return;
    }
    TFreeArea freeArea;
    placeChildren(rect, freeArea);
    for (std::size_t i = 0; i < s.children.size(); ++i)
        if (const TBounds placed = s.placed[i]; placed != s.items[i].Bounds) {
            FPlacing = s.children[i];
            s.children[i]->SetBounds(placed.Left, placed.Top, placed.Width, placed.Height);
        }
    FPlacing = nullptr;
    // Settled when nothing else asked meanwhile and a second alignment would move nobody: what the
    // children did on their new sizes changed nothing that counts.
    if (FAlignDisturbed || !sameControls(*this, s.children))
        return;
    alignItems(s.children, s.items);
    TFreeArea freeNow;
    placeChildren(rect, freeNow);
    for (std::size_t i = 0; i < s.children.size(); ++i)
        if (s.placed[i] != s.items[i].Bounds)
            return;
    FFreeArea = freeNow;
    FSettled = true;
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
