#pragma once

#include <zarel/Export.h>

#include "claZarelShapePanel.h"

#include <QIcon>

#include <memory>

namespace zarel {

class TZarelAnimationPanel;
class TZarelAnimationPanelTabsheetPrivate;

/// A page of a side panel: a bordered, filled panel that fills the room beside the caption strip
/// and carries the user's controls. It joins a panel through AnimationPanel (or the panel's
/// addPage). Qt's face: the properties `caption` (the tab's text), `icon` (shown on the tab before the
/// caption) and `tabVisible`.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanelTabsheet : public TZarelShapePanel {
    Q_OBJECT
    /// The text on the page's tab. Notify: captionChanged().
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    /// Whether the page's tab can be chosen. Notify: tabVisibleChanged().
    Q_PROPERTY(bool tabVisible READ tabVisible WRITE setTabVisible NOTIFY tabVisibleChanged)
    /// The icon on the page's tab, before the caption. Notify: iconChanged().
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon NOTIFY iconChanged)

public:
    /// Qt's face: a page in `parent`, the last page of a side panel when `parent` is one, else a plain
    /// child in the colours of its palette; without a parent, as with `nullptr`, a page of Qt's face
    /// too. A page takes the look of the panel it joins.
    ///
    /// As for the panel, the type of the argument chooses the face: a host::TComponent* the host's,
    /// also a null one (`static_cast<host::TComponent*>(nullptr)`).
    explicit TZarelAnimationPanelTabsheet(QWidget* parent = nullptr);
    /// The host's face: owned (and destroyed) by `owner`, or by nothing when it is null, not yet
    /// linked to a panel.
    explicit TZarelAnimationPanelTabsheet(host::TComponent* owner);
    /// A host control (a form, a panel, a side panel) as the argument is the owner, as with the host's
    /// constructor; link the page with SetAnimationPanel.
    explicit TZarelAnimationPanelTabsheet(host::TControl* owner)
        : TZarelAnimationPanelTabsheet(static_cast<host::TComponent*>(owner)) {}
    /// `nullptr` is the null parent of any QWidget: Qt's face, as with no argument.
    explicit TZarelAnimationPanelTabsheet(std::nullptr_t)
        : TZarelAnimationPanelTabsheet(static_cast<QWidget*>(nullptr)) {}
    ~TZarelAnimationPanelTabsheet() override;

    /// Qt's names of Caption and TabVisible, as uic writes them; the same as the host's names.
    QString caption() const;
    void setCaption(const QString& caption) { SetCaption(caption); }
    bool tabVisible() const;
    void setTabVisible(bool visible) { SetTabVisible(visible); }
    /// The icon on the page's tab, before its caption; none by default. Where the caption does not fit
    /// beside it, the tab shows the icon alone and the whole caption as its tooltip (the panel's
    /// tabButtonStyle decides what shows where both would fit). The host's face draws no icons.
    QIcon icon() const;
    void setIcon(const QIcon& icon);

    /// The panel the page belongs to, or nullptr while it is unlinked.
    TZarelAnimationPanel* AnimationPanel() const;
    /// Links the page to `value`, which must be a side panel other than its current one: the page
    /// goes into the panel and to the end of its page list. Anything else changes nothing.
    void SetAnimationPanel(host::TControl* value);
    /// The tab text (the page's own, not the host panel's caption); a write redraws the strip, also for
    /// an unchanged text (Qt's setCaption is the same).
    const QString& Caption() const;
    void SetCaption(const QString& value);
    /// The position in the panel's page list; -1 when unlinked or not listed.
    int PageIndex() const;
    /// Moves the page to position `value` of its panel's page list and remembers it as SavePageIndex.
    void SetPageIndex(int value);
    int SavePageIndex() const;
    void SetSavePageIndex(int value);
    bool TabShowing() const;
    /// Whether the tab can be chosen by TabIndex and Ctrl+Tab. On Qt's face a page whose tab is not
    /// visible has no tab on the strip (the others take its room); on the host's face nothing is
    /// redrawn and the strip still draws it. Qt's setTabVisible is the same.
    bool TabVisible() const;
    void SetTabVisible(bool value);

signals:
    /// The tab's text changed (setCaption or the host's SetCaption).
    void captionChanged(const QString& caption);
    /// The tab became visible or hidden (setTabVisible or the host's SetTabVisible).
    void tabVisibleChanged(bool visible);
    void iconChanged(const QIcon& icon);

protected:
    void Resize() override;
    bool event(QEvent* event) override;
    void Notification(host::TComponent* component, host::TOperation operation) override;

private:
    friend class TZarelAnimationPanelTabsheetPrivate;
    std::unique_ptr<TZarelAnimationPanelTabsheetPrivate> const d;
};

} // namespace zarel
