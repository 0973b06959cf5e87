#include "claZarelAnimationPanelTabStrings.h"

#include "claZarelAnimationPanel.h"
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

namespace zarel {

using namespace host;

TZarelAnimationPanel* TZarelAnimationPanelTabStrings::Panel() const {
    return dynamic_cast<TZarelAnimationPanel*>(AnimationPanel);
}

int TZarelAnimationPanelTabStrings::SendRequest(TZarelAnimationPanel* panel) const {
    // A control gets its window from its parent's; without one there is nowhere to send to.
    if (!panel->parentWidget())
        throw EInvalidOperation(messages::SParentRequired(panel->Name()));
    return 0;
}

int TZarelAnimationPanelTabStrings::GetCount() const {
    TZarelAnimationPanel* panel = Panel();
    return panel ? SendRequest(panel) : 0;
}

QString TZarelAnimationPanelTabStrings::Get(int) const {
    if (TZarelAnimationPanel* panel = Panel())
        SendRequest(panel);
    return QString();
}

TObject* TZarelAnimationPanelTabStrings::GetObject(int) const {
    if (TZarelAnimationPanel* panel = Panel())
        SendRequest(panel);
    return nullptr;
}

void TZarelAnimationPanelTabStrings::Put(int, const QString&) {
    if (TZarelAnimationPanel* panel = Panel()) {
        SendRequest(panel);
        panel->TabsChanged();
    }
}

void TZarelAnimationPanelTabStrings::PutObject(int, TObject*) {
    if (TZarelAnimationPanel* panel = Panel())
        SendRequest(panel);
}

void TZarelAnimationPanelTabStrings::SetUpdateState(bool updating) {
    TZarelAnimationPanel* panel = Panel();
    if (!panel)
        return;
    panel->SetUpdating(updating);
    SendRequest(panel);
    if (updating) {
        panel->SuspendPainting();
    } else {
        panel->ResumePainting();
        panel->Invalidate();
        panel->TabsChanged();
    }
}

void TZarelAnimationPanelTabStrings::Clear() {
    if (TZarelAnimationPanel* panel = Panel()) {
        SendRequest(panel);
        panel->TabsChanged();
    }
}

void TZarelAnimationPanelTabStrings::Delete(int) {
    if (TZarelAnimationPanel* panel = Panel()) {
        SendRequest(panel);
        panel->TabsChanged();
    }
}

void TZarelAnimationPanelTabStrings::Insert(int, const QString&) {
    if (TZarelAnimationPanel* panel = Panel()) {
        SendRequest(panel);
        panel->TabsChanged();
    }
}

} // namespace zarel
