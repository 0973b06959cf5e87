#pragma once

#include "claZarelAnimationPanelCaption.h"
#include "claZarelShapePanel.h"

#include <zarel/host/controls/Bevel.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/Panel.h>
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/core/List.h>
#include <zarel/host/core/Strings.h>
#include <zarel/host/platform/Timer.h>

#include <zarel/Export.h>

#include <QSize>

#include <cstddef>
#include <limits>
#include <memory>

namespace zarel {

class TZarelAnimationPanelImages;
class TZarelAnimationPanelTabsheet;

/// The animated side page panel: docked to the left or right edge of its parent, it holds pages of
/// which one shows, a strip of tabs along its outer edge and a header with a title and a pin button.
/// It lies shut, 27 pixels wide, and slides open while the pointer is on its side of its inner edge,
/// unless it is pinned.
///
/// The class has two faces over the same state. The host's, which stored forms and the
/// demonstration program use (`Width`, `Fixed`, `Typ`, `ActivePage`, `OnAnimate`, ...), and Qt's:
/// a `QWidget*` parent constructor, the properties `pinned`, `openWidth`, `currentIndex`, `title`
/// and `side` with their notify signals, the signals `stepped` and `slideFinished`, `addPage`, and
/// size hints for layouts. In a layout the panel takes its 27 px strip; an open panel that is not
/// pinned lies over its neighbours, a pinned one takes its open width, and after an unpin the
/// neighbours follow the closing slide back to the strip.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanel : public host::TCustomPanel {
    Q_OBJECT
    Q_PROPERTY(bool pinned READ Fixed WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(int openWidth READ MaxWidth WRITE setOpenWidth NOTIFY openWidthChanged)
    Q_PROPERTY(int currentIndex READ TabIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(Side side READ side WRITE setSide NOTIFY sideChanged)

public:
    /// The edge of the parent that the panel docks to.
    enum class Side { Left, Right };
    Q_ENUM(Side)

    /// Width change per slide tick.
    static constexpr int SlideStep = 10;
    /// End width of every collapse, and the width of a loaded panel at run time.
    static constexpr int CollapsedWidth = 27;
    /// Interval of the hover watch and of both slide timers, in milliseconds.
    static constexpr int TickPeriod = 25;
    /// The height a layout should give the panel at least: its header and one tab.
    static constexpr int MinimumLayoutHeight = 96;

    /// A panel docked at the left edge of `parent` (in a layout: where the layout puts it), shut to
    /// its strip when first shown, opening to `openWidth`.
    explicit TZarelAnimationPanel(QWidget* parent = nullptr);
    /// The host's constructor: owned (and destroyed) by `owner`, 100 px wide and open until the
    /// pointer has come and gone; a stored form's panel is shut when its loading ends.
    explicit TZarelAnimationPanel(host::TComponent* owner);
    /// A host control (a form, a panel) as the argument is the owner, as with the host's constructor.
    explicit TZarelAnimationPanel(host::TControl* owner)
        : TZarelAnimationPanel(static_cast<host::TComponent*>(owner)) {}
    /// No owner and no parent: the host's constructor.
    explicit TZarelAnimationPanel(std::nullptr_t)
        : TZarelAnimationPanel(static_cast<host::TComponent*>(nullptr)) {}
    ~TZarelAnimationPanel() override;

    /// Pins the panel as its pin button does (the pin shows the upright pin and the hover watch stops;
    /// unpinning starts it again), without the OnFixedChange of a click.
    void setPinned(bool pinned);
    /// Sets the width every expand goes to; an open panel takes it at once.
    void setOpenWidth(int width);
    /// Shows the page at `index` (any page, visible tab or not); an index outside the pages is ignored.
    void setCurrentIndex(int index);
    /// The text in the header ("AnimationPanel" unless set).
    QString title() const;
    void setTitle(const QString& title);
    Side side() const;
    void setSide(Side side);
    /// A new, empty page at the end, with `caption` on its tab, for the caller's layout and widgets; the
    /// first page added becomes the current one.
    TZarelAnimationPanelTabsheet* addPage(const QString& caption);
    /// Adds `page` at the end: a TZarelAnimationPanelTabsheet joins as it is; any other widget is carried
    /// by a page of its own, with the widget's window title on the tab. (uic adds the pages of a form
    /// designed in Qt Designer so.)
    Q_INVOKABLE void addPage(QWidget* page);
    /// Adds `page` as addPage does, at position `index` of the pages.
    void insertPage(int index, QWidget* page);
    /// Takes the page at `index` out of the panel, hidden and without a parent; a page made to carry a
    /// widget is destroyed and the widget is handed back the same way.
    void removePage(int index);
    /// The widget given for the page at `index` (the page, or the widget it carries); nullptr outside the
    /// pages.
    QWidget* pageWidget(int index) const;
    /// The position of the page that is `widget` or carries it, or -1.
    int indexOfPage(const QWidget* widget) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void pinnedChanged(bool pinned);
    void openWidthChanged(int width);
    void currentChanged(int index);
    void titleChanged(const QString& title);
    void sideChanged(zarel::TZarelAnimationPanel::Side side);
    /// After every slide step, with the new width (OnAnimate).
    void stepped(int width);
    /// When a slide has come to its end, open or shut (OnStateChange).
    void slideFinished(bool open);

public:
    void Loaded() override;
    /// The panel's own width setter: while designing or loading it also takes the width in effect
    /// as the open width.
    void SetWidth(int value) override;
    /// The open width, target of every expand.
    int MaxWidth() const { return FMaxWidth; }

    TZarelAnimationPanelTyp Typ() const { return FTyp; }
    /// Left and right only; another side shows "Noch nicht untersützt" and changes nothing.
    void SetTyp(TZarelAnimationPanelTyp value);
    /// Pinned: the pin button shows the upright pin. Only a click couples it to the hover watch.
    bool Fixed() const { return FFixed; }
    void SetFixed(bool value);
    /// True while the panel is opening or open, false while it is shutting or shut.
    bool Open() const { return FOpen; }
    /// Always false: only the cursor opens the panel.
    bool HasFocus() const { return false; }
    bool Updating() const { return FUpdating; }
    void SetUpdating(bool value) { FUpdating = value; }
    /// The Tabs list: always empty; its writes only have the strip drawn again.
    host::TStrings* Tabs() const { return FTabs.get(); }
    void SetTabs(const host::TStrings& value);

    /// Pages, in page order (the order of the tabs).
    int PageCount() const { return FPages->Count(); }
    host::TList<TZarelAnimationPanelTabsheet>* PageList() const { return FPages.get(); }
    TZarelAnimationPanelTabsheet* Pages(int index) const { return GetPage(index); }
    TZarelAnimationPanelTabsheet* ActivePage() const { return FActivePage; }
    /// Shows `value` (a page of this panel, or none) and hides the old one; the focus follows.
    void SetActivePage(TZarelAnimationPanelTabsheet* value);
    int TabIndex() const;
    /// Activates the page at `index` when there is one with a visible tab; anything else is ignored.
    void SetTabIndex(int index);
    TZarelAnimationPanelTabsheet* FindNextPage(TZarelAnimationPanelTabsheet* curPage, bool goForward,
                                               bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible);
    /// Draws the strip again after a page has moved in the page list.
    void MoveTab(int curIndex, int newIndex);
    void InsertPage(TZarelAnimationPanelTabsheet* tab);
    void TabsChanged();
    /// Gives every page the bounds of the shut panel's page area; the alignment then places them again.
    void ResizePages();

    host::TNotifyEvent OnAnimate;
    host::TNotifyEvent OnFixedChange;
    host::TNotifyEvent OnStateChange;

    void FocusChanged(host::TControl* focused) override;
    bool DialogKey(int key) override;

protected:
    /// The fixed children and the timers, for subclasses that look at the panel's parts.
    TZarelShapePanel* Header() const { return FHeader; }
    host::TLabel* CaptionLabel() const { return FLblCaption; }
    host::TSpeedButton* PinButton() const { return FPinButton; }
    TZarelAnimationPanelCaption* CaptionStrip() const { return FCaption; }
    host::TBevel* EdgeLine() const { return FBevel; }
    host::TTimer* TimerState() const { return FTimerState; }
    host::TTimer* TimerExpand() const { return FTimerExpand; }
    host::TTimer* TimerCollapse() const { return FTimerCollapse; }
    TZarelAnimationPanelImages* Images() const { return FImages.get(); }

    void Resize() override;
    void Notification(host::TComponent* component, host::TOperation operation) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// In a layout, the slot it gives is the panel's place and height, not its width.
    void PlacedByQt(const QRect& geometry) override;

private:
    /// The panel's face to assistive technology reads its pin button and strip.
    friend class TZarelAnimationPanelAccessible;

    void ApplyTypLeft();
    void ApplyTypRight();
    void HeaderResize(host::TObject* sender);
    TZarelAnimationPanelTabsheet* GetPage(int index) const { return FPages->Items(index); }
    void SwitchActivePage(TZarelAnimationPanelTabsheet* page);
    void DesignerModified();
    bool MouseInPanel() const;
    void TimerStateTimer(host::TObject* sender);
    void TimerExpandTimer(host::TObject* sender);
    void TimerCollapseTimer(host::TObject* sender);
    void PinButtonClick(host::TObject* sender);
    /// Qt's side of a change of state: the notify signals, and the width a layout keeps for the panel.
    void SetMaxWidth(int value);
    void CurrentIndexMayHaveChanged();
    void UpdateLayoutWidth();

    host::TBevel* FBevel = nullptr;
    TZarelShapePanel* FHeader = nullptr;
    host::TLabel* FLblCaption = nullptr;
    host::TSpeedButton* FPinButton = nullptr;
    TZarelAnimationPanelCaption* FCaption = nullptr;
    host::TTimer* FTimerState = nullptr;
    host::TTimer* FTimerExpand = nullptr;
    host::TTimer* FTimerCollapse = nullptr;
    std::unique_ptr<TZarelAnimationPanelImages> FImages;
    std::unique_ptr<host::TStrings> FTabs;
    std::unique_ptr<host::TList<TZarelAnimationPanelTabsheet>> FPages;
    TZarelAnimationPanelTabsheet* FActivePage = nullptr;
    bool FOpen = false;
    bool FFixed = false;
    bool FFocused = false;
    bool FInSetActiveTab = false;
    TZarelAnimationPanelTyp FTyp = TZarelAnimationPanelTyp::apLeft;
    bool FUpdating = false;
    int FMaxWidth = 0;

    /// Made by the Qt constructor: shut to the strip when first shown, as a loaded panel is.
    bool FShutWhenShown = false;
    /// True while a click of the pin is being handled: pinnedChanged comes after its OnFixedChange.
    bool FInPinClick = false;
    /// The current index that currentChanged last reported.
    int FReportedIndex = -1;
    /// A current index written before its page was added; it takes effect when the page comes.
    int FPendingIndex = -1;
    /// The width that a layout keeps for the panel: the strip, the open width while pinned, and after
    /// an unpin whatever the closing slide has narrowed it to. It starts as the first width the panel has.
    int FLayoutWidth = std::numeric_limits<int>::max();
    /// Where a layout placed the panel.
    QRect FLayoutSlot;
};

} // namespace zarel
