#include "claZarelAnimationPanelTabSheet.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include <zarel/host/core/Exceptions.h>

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
    if (auto* panel = dynamic_cast<TZarelAnimationPanel*>(parent))
        SetAnimationPanel(panel);
    else
        SetParent(parent);
}

TZarelAnimationPanelTabsheet::TZarelAnimationPanelTabsheet(TComponent* owner)
    : TZarelShapePanel(owner) {
    SetDoubleBuffered(true);
    SetParentBackground(false);
    SetFullRepaint(false);
    SetAlignWithMargins(true);
    SetAlign(TAlign::alClient);
    SetBorder(1);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    FTabVisible = true;
    FTabShowing = true;
}

TZarelAnimationPanelTabsheet::~TZarelAnimationPanelTabsheet() {
    // The panel still lists this page: it must hear of it while the page is whole.
    SendFreeNotifications();
}

void TZarelAnimationPanelTabsheet::SetAnimationPanel(TControl* value) {
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(value);
    if (!panel || panel == FAnimationPanel)
        return;
    FAnimationPanel = panel;
    SetParent(panel);
    panel->InsertPage(this);
}

void TZarelAnimationPanelTabsheet::SetCaption(const QString& value) {
    FCaption = value;
    if (FAnimationPanel) {
        FAnimationPanel->TabsChanged();
        accessibility::tabRenamed(FAnimationPanel, this);
    }
}

int TZarelAnimationPanelTabsheet::PageIndex() const {
    if (!FAnimationPanel)
        return -1;
    return FAnimationPanel->PageList()->IndexOf(this);
}

void TZarelAnimationPanelTabsheet::SetPageIndex(int value) {
    if (!FAnimationPanel)
        return;
    const int max = FAnimationPanel->PageCount() - 1;
    if (value > max)
        throw EListError(SPageIndexError(value, max));
    const int old = PageIndex();
    FAnimationPanel->PageList()->Move(old, value);
    if (old >= 0)
        FAnimationPanel->MoveTab(old, PageIndex());
    FSavePageIndex = value;
}

void TZarelAnimationPanelTabsheet::Resize() {
    TZarelShapePanel::Resize();
}

void TZarelAnimationPanelTabsheet::Notification(TComponent* component, TOperation operation) {
    TZarelShapePanel::Notification(component, operation);
    if (operation == TOperation::opRemove && FAnimationPanel &&
        component == static_cast<TComponent*>(FAnimationPanel))
        FAnimationPanel = nullptr;
}

} // namespace zarel
