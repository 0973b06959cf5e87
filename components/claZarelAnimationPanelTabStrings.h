#pragma once

#include <zarel/Export.h>

#include <zarel/host/core/Strings.h>

namespace zarel {

class TZarelAnimationPanel;

/// The list behind a side panel's Tabs. It keeps no items: every operation becomes a request to the
/// panel's window, which a plain panel answers with 0. So the list always reads empty, and its writes
/// only have the panel draw its caption strip again; its update bracket sets the panel's Updating
/// and suspends the panel's painting.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanelTabStrings : public host::TStrings {
public:
    /// The panel served; anything that is not a side panel leaves every operation without effect.
    host::TObject* AnimationPanel = nullptr;

    void Clear() override;
    void Delete(int index) override;
    void Insert(int index, const QString& value) override;

protected:
    QString Get(int index) const override;
    int GetCount() const override;
    host::TObject* GetObject(int index) const override;
    void Put(int index, const QString& value) override;
    void PutObject(int index, host::TObject* object) override;
    void SetUpdateState(bool updating) override;

private:
    /// The linked panel, or nullptr.
    TZarelAnimationPanel* Panel() const;
    /// Sends a request to the panel's window and answers the window's answer, which is always 0.
    /// Raises "Element '%s' hat kein übergeordnetes Fenster" when the panel can have no window.
    int SendRequest(TZarelAnimationPanel* panel) const;
};

} // namespace zarel
