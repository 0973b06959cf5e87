#include "claZarelAnimationPanelTabSheet.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanelTabSheet_p.h"
#include "claZarelAnimationPanel_p.h"
#include "claZarelShapePanel_p.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Finally.h>
#include <zarel/host/core/List.h>

#include <QEvent>

namespace zarel {

using namespace host;

namespace {
QString SPageIndexError(int value, int max) {
    return QStringLiteral(
               "%1 ist ein ungültiger Wert für PageIndex.  PageIndex muss zwischen 0 und %2 liegen")
        .arg(value)
        .arg(max);
}
} // namespace

TZarelAnimationPanelTabsheet::TZarelAnimationPanelTabsheet(QWidget* parent)
    : TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr)) {
    if (auto* panel = dynamic_cast<TZarelAnimationPanel*>(parent)) {
        SetAnimationPanel(panel);
        return;
    }
    // Outside a side panel, a page made so wears its palette as any shape panel made with a parent.
    TZarelShapePanelPrivate::of(*this).FollowPalette(this, QPalette::Window);
    SetParent(parent);
}

TZarelAnimationPanelTabsheet::TZarelAnimationPanelTabsheet(TComponent* owner)
    : TZarelShapePanel(owner)
    , d(std::make_unique<TZarelAnimationPanelTabsheetPrivate>()) {
    SetDoubleBuffered(true);
    SetParentBackground(false);
    SetFullRepaint(false);
    SetAlignWithMargins(true);
    SetAlign(TAlign::alClient);
    SetBorder(1);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    d->FTabVisible = true;
    d->FTabShowing = true;
}

TZarelAnimationPanelTabsheet::~TZarelAnimationPanelTabsheet() {
    // The panel still lists this page: it must hear of it while the page is whole.
    SendFreeNotifications();
}

void TZarelAnimationPanelTabsheet::SetAnimationPanel(TControl* value) {
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(value);
    if (!panel || panel == d->FAnimationPanel)
        return;
    // A page lives in one panel's list: the one it leaves lets go of it first.
    if (d->FAnimationPanel)
        TZarelAnimationPanelPrivate::of(*d->FAnimationPanel).Unlist(this);
    d->FAnimationPanel = panel;
    // The new parent and then the page's margins each ask the panel to align its children, which
    // takes a pass over all its pages: one pass for both.
    panel->DisableAlign();
    const TFinally aligned([panel] { panel->EnableAlign(); });
    SetParent(panel);
    panel->InsertPage(this);
}

void TZarelAnimationPanelTabsheet::SetCaption(const QString& value) {
    const bool changed = value != d->FCaption;
    d->FCaption = value;
    if (d->FAnimationPanel) {
        d->FAnimationPanel->TabsChanged();
        accessibility::tabRenamed(d->FAnimationPanel, this);
    }
    if (changed)
        emit captionChanged(d->FCaption);
}

QString TZarelAnimationPanelTabsheet::caption() const {
    return d->FCaption;
}

bool TZarelAnimationPanelTabsheet::tabVisible() const {
    return d->FTabVisible;
}

TZarelAnimationPanel* TZarelAnimationPanelTabsheet::AnimationPanel() const {
    return d->FAnimationPanel;
}

const QString& TZarelAnimationPanelTabsheet::Caption() const {
    return d->FCaption;
}

int TZarelAnimationPanelTabsheet::SavePageIndex() const {
    return d->FSavePageIndex;
}

void TZarelAnimationPanelTabsheet::SetSavePageIndex(int value) {
    d->FSavePageIndex = value;
}

bool TZarelAnimationPanelTabsheet::TabShowing() const {
    return d->FTabShowing;
}

bool TZarelAnimationPanelTabsheet::TabVisible() const {
    return d->FTabVisible;
}

void TZarelAnimationPanelTabsheet::SetTabVisible(bool value) {
    if (value == d->FTabVisible)
        return;
    d->FTabVisible = value;
    // Qt's face shows only the tabs that are visible; the host's strip draws every page's tab.
    if (d->FAnimationPanel && TZarelAnimationPanelPrivate::of(*d->FAnimationPanel).FQtFace)
        d->FAnimationPanel->TabsChanged();
    emit tabVisibleChanged(value);
}

QIcon TZarelAnimationPanelTabsheet::icon() const {
    return d->FIcon;
}

void TZarelAnimationPanelTabsheet::setIcon(const QIcon& icon) {
    // QIcon has no equality; the same icon is the same cache key.
    if (icon.cacheKey() == d->FIcon.cacheKey())
        return;
    d->FIcon = icon;
    if (d->FAnimationPanel)
        d->FAnimationPanel->TabsChanged();
    emit iconChanged(d->FIcon);
}

int TZarelAnimationPanelTabsheet::PageIndex() const {
    if (!d->FAnimationPanel)
        return -1;
    return d->FAnimationPanel->PageList()->IndexOf(this);
}

void TZarelAnimationPanelTabsheet::SetPageIndex(int value) {
    if (!d->FAnimationPanel)
        return;
    const int max = d->FAnimationPanel->PageCount() - 1;
    if (value > max)
        throw EListError(SPageIndexError(value, max));
    const int old = PageIndex();
    d->FAnimationPanel->PageList()->Move(old, value);
    if (old >= 0)
        d->FAnimationPanel->MoveTab(old, PageIndex());
    d->FSavePageIndex = value;
}

void TZarelAnimationPanelTabsheet::Resize() {
    TZarelShapePanel::Resize();
}

bool TZarelAnimationPanelTabsheet::event(QEvent* event) {
    // A stored form parents its pages before the panel links them: the panel holds its alignment from
    // the first page on (the parenting asks for it right after this).
    if (event->type() == QEvent::ParentChange && IsLoading())
        if (auto* panel = dynamic_cast<TZarelAnimationPanel*>(parentWidget()))
            TZarelAnimationPanelPrivate::of(*panel).HoldAlignWhileLoading();
    if (event->type() == TCustomAlignEvent::EventType())
        if (auto* panel = dynamic_cast<TZarelAnimationPanel*>(parentWidget())) {
            auto* ask = static_cast<TCustomAlignEvent*>(event);
            ask->Placed = TZarelAnimationPanelPrivate::of(*panel).PagePlacement(*this, ask->FreeRect);
            return true;
        }
    return TZarelShapePanel::event(event);
}

void TZarelAnimationPanelTabsheet::Notification(TComponent* component, TOperation operation) {
    TZarelShapePanel::Notification(component, operation);
    if (operation == TOperation::opRemove && d->FAnimationPanel &&
        component == static_cast<TComponent*>(d->FAnimationPanel))
        d->FAnimationPanel = nullptr;
}

} // namespace zarel
