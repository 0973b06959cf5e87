#pragma once

#include <zarel/Export.h>

#include "claZarelShapePanel.h"

namespace zarel {

class TZarelAnimationPanel;

/// A page of a side panel: a bordered, filled panel that fills the room beside the caption strip
/// and carries the user's controls. It joins a panel through AnimationPanel (or the panel's
/// addPage). Qt's face: the properties `caption` (the tab's text) and `tabVisible`.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanelTabsheet : public TZarelShapePanel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool tabVisible READ TabVisible WRITE SetTabVisible)

public:
    /// A page in `parent`: the last page of a side panel when `parent` is one, else a plain child.
    explicit TZarelAnimationPanelTabsheet(QWidget* parent = nullptr);
    /// The host's constructor: owned (and destroyed) by `owner`, not yet linked to a panel.
    explicit TZarelAnimationPanelTabsheet(host::TComponent* owner);
    /// A host control (a form, a panel, a side panel) as the argument is the owner, as with the host's
    /// constructor; link the page with SetAnimationPanel.
    explicit TZarelAnimationPanelTabsheet(host::TControl* owner)
        : TZarelAnimationPanelTabsheet(static_cast<host::TComponent*>(owner)) {}
    /// No owner and no parent: the host's constructor.
    explicit TZarelAnimationPanelTabsheet(std::nullptr_t)
        : TZarelAnimationPanelTabsheet(static_cast<host::TComponent*>(nullptr)) {}
    ~TZarelAnimationPanelTabsheet() override;

    /// The panel the page belongs to, or nullptr while it is unlinked.
    TZarelAnimationPanel* AnimationPanel() const { return FAnimationPanel; }
    /// Links the page to `value`, which must be a side panel other than its current one: the page
    /// goes into the panel and to the end of its page list. Anything else changes nothing.
    void SetAnimationPanel(host::TControl* value);
    /// The tab text (the page's own, not the host panel's caption); a write redraws the strip.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    /// The position in the panel's page list; -1 when unlinked or not listed.
    int PageIndex() const;
    /// Moves the page to position `value` of its panel's page list and remembers it as SavePageIndex.
    void SetPageIndex(int value);
    int SavePageIndex() const { return FSavePageIndex; }
    void SetSavePageIndex(int value) { FSavePageIndex = value; }
    bool TabShowing() const { return FTabShowing; }
    /// Whether the tab can be chosen by TabIndex and Ctrl+Tab; nothing is redrawn.
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value) { FTabVisible = value; }

protected:
    void Resize() override;
    void Notification(host::TComponent* component, host::TOperation operation) override;

private:
    TZarelAnimationPanel* FAnimationPanel = nullptr;
    QString FCaption;
    int FSavePageIndex = 0;
    bool FTabShowing;
    bool FTabVisible;
};

} // namespace zarel
