#pragma once

#include "claZarelAnimationPanelCaption.h"

#include <zarel/host/controls/Panel.h>
#include <zarel/host/core/List.h>
#include <zarel/host/core/Strings.h>

#include <zarel/Export.h>

#include <QByteArray>
#include <QSize>

class QAction;
class QIcon;

#include <cstddef>
#include <memory>

namespace host {
class TBevel;
class TLabel;
class TSpeedButton;
class TTimer;
} // namespace host

namespace zarel {

class TZarelAnimationPanelImages;
class TZarelAnimationPanelPrivate;
class TZarelAnimationPanelTabsheet;
class TZarelShapePanel;

/// The animated side page panel: docked to an edge of its parent, it holds pages of which one shows, a
/// strip of tabs along its outer edge and a header with a title and a pin button. It lies shut,
/// 27 pixels across, and slides open while the pointer is over it (or, on the host's face, anywhere
/// on its side of its inner edge), unless it is pinned. How it opens (hover or click,
/// delays, a press outside), how fast it slides, whether its edge can be dragged and what of it an
/// application keeps between runs (saveState) are properties.
///
/// The class has two faces over the same state. The host's, which stored forms and the
/// demonstration program use (`Width`, `Fixed`, `Typ`, `ActivePage`, `OnAnimate`, ...), and Qt's:
/// a `QWidget*` parent constructor, the properties with their notify signals, the signals (among
/// them `stepped` and `slideFinished`), the slots, `addPage`, and size hints for layouts. In a
/// layout the panel takes its 27 px strip; an open panel that is not pinned lies over its
/// neighbours, a pinned one takes its open width, and after an unpin the neighbours follow the
/// closing slide back to the strip.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanel : public host::TCustomPanel {
    Q_OBJECT
    /// Whether the pin holds the panel open. Notify: pinnedChanged().
    Q_PROPERTY(bool pinned READ isPinned WRITE setPinned NOTIFY pinnedChanged)
    /// The width every expand goes to. Notify: openWidthChanged().
    Q_PROPERTY(int openWidth READ openWidth WRITE setOpenWidth NOTIFY openWidthChanged)
    /// The position of the page shown, or -1. Notify: currentChanged().
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    /// How many pages the panel has.
    Q_PROPERTY(int count READ count)
    /// The text in the header, and the toggle action's. Notify: titleChanged().
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    /// The edge the panel docks to. Notify: sideChanged().
    Q_PROPERTY(Side side READ side WRITE setSide NOTIFY sideChanged)
    /// True from the start of an opening slide to that of a shutting one. Notify: expandedChanged().
    Q_PROPERTY(bool expanded READ isExpanded NOTIFY expandedChanged)
    /// Whether the focus in a page's control holds the panel open. Notify: keepOpenWhileFocusedChanged().
    Q_PROPERTY(bool keepOpenWhileFocused READ keepOpenWhileFocused WRITE setKeepOpenWhileFocused NOTIFY
                   keepOpenWhileFocusedChanged)
    /// What opens the panel: the pointer or a click on a tab. Notify: openTriggerChanged().
    Q_PROPERTY(OpenTrigger openTrigger READ openTrigger WRITE setOpenTrigger NOTIFY openTriggerChanged)
    /// Milliseconds the pointer rests before the panel opens. Notify: hoverDelayChanged().
    Q_PROPERTY(int hoverDelay READ hoverDelay WRITE setHoverDelay NOTIFY hoverDelayChanged)
    /// Milliseconds the pointer may be away before the panel shuts. Notify: leaveDelayChanged().
    Q_PROPERTY(int leaveDelay READ leaveDelay WRITE setLeaveDelay NOTIFY leaveDelayChanged)
    /// Where the pointer opens the panel. Notify: hoverAreaChanged().
    Q_PROPERTY(HoverArea hoverArea READ hoverArea WRITE setHoverArea NOTIFY hoverAreaChanged)
    /// Whether a press outside shuts the open panel. Notify: closeOnOutsideClickChanged().
    Q_PROPERTY(bool closeOnOutsideClick READ closeOnOutsideClick WRITE setCloseOnOutsideClick NOTIFY
                   closeOnOutsideClickChanged)
    /// Whether the panel slides or opens and shuts in one step. Notify: animatedChanged().
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated NOTIFY animatedChanged)
    /// Pixels per slide tick. Notify: slideStepChanged().
    Q_PROPERTY(int slideStep READ slideStep WRITE setSlideStep NOTIFY slideStepChanged)
    /// Whether the inner edge of the open panel can be dragged. Notify: resizableChanged().
    Q_PROPERTY(bool resizable READ isResizable WRITE setResizable NOTIFY resizableChanged)
    /// Whether the tabs show icons, captions or both (Qt::ToolButtonIconOnly: icons alone on purpose).
    /// Notify: tabButtonStyleChanged().
    Q_PROPERTY(Qt::ToolButtonStyle tabButtonStyle READ tabButtonStyle WRITE setTabButtonStyle NOTIFY
                   tabButtonStyleChanged)
    /// Whether the user can drag a tab along the strip to another place. Notify: tabsMovableChanged().
    Q_PROPERTY(bool tabsMovable READ tabsMovable WRITE setTabsMovable NOTIFY tabsMovableChanged)

public:
    /// The edge of the parent that the panel docks to. At the top or the bottom the strip runs along
    /// that edge with its captions reading across, and the panel slides down or up: its extent across
    /// the edge (openWidth, CollapsedWidth, slideStep, the edge drag) is a height there. Only Qt's face
    /// docks at the top or the bottom.
    enum class Side { Left, Right, Top, Bottom };
    Q_ENUM(Side)
    /// What opens a panel that is not pinned: the pointer resting over it, or a click on a tab.
    enum class OpenTrigger { Hover, Click };
    Q_ENUM(OpenTrigger)
    /// Where the pointer opens the panel by hover: everything on the panel's side of its inner edge,
    /// across the whole height of the screen (the host's rule), or the panel's own rectangle.
    enum class HoverArea { HalfPlane, Panel };
    Q_ENUM(HoverArea)

    /// Width change per slide tick, unless slideStep says otherwise.
    static constexpr int SlideStep = 10;
    /// End width of every collapse, and the width of a loaded panel at run time.
    static constexpr int CollapsedWidth = 27;
    /// Interval of the hover watch and of both slide timers, in milliseconds.
    static constexpr int TickPeriod = 25;
    /// The widest a panel opens: no screen shows a wider window than the form reader accepts, and a
    /// wider one would ask the window system for a picture of gigabytes.
    static constexpr int MaximumOpenWidth = 8192;
    /// The length along its edge that a layout should give the panel at least (a height at the left
    /// or the right, a width at the top or the bottom): its header and one tab.
    static constexpr int MinimumLayoutHeight = 96;
    /// The longest hoverDelay and leaveDelay, in milliseconds: a panel that waits longer than a
    /// minute is a mistake, not a wish.
    static constexpr int MaximumDelay = 60000;
    /// Width of the band at the inner edge of a resizable panel where a drag resizes it.
    static constexpr int ResizeBand = 5;

    /// Qt's face: a panel docked at the left edge of `parent` (in a layout: where the layout puts
    /// it), shut to its strip when first shown, opening to `openWidth`. Without a parent, as with
    /// `nullptr`, it is a panel of Qt's face as well.
    ///
    /// The type of the argument chooses the face: a QWidget* (or none, or `nullptr`) Qt's, a
    /// host::TComponent* the host's, also a null one:
    /// `new TZarelAnimationPanel(static_cast<host::TComponent*>(nullptr))` is the host's panel
    /// without an owner.
    explicit TZarelAnimationPanel(QWidget* parent = nullptr);
    /// The host's face: owned (and destroyed) by `owner`, or by nothing when it is null, 100 px wide
    /// and open until the pointer has come and gone; a stored form's panel (the form reader makes it
    /// so) is shut when its loading ends.
    explicit TZarelAnimationPanel(host::TComponent* owner);
    /// A host control (a form, a panel) as the argument is the owner, as with the host's constructor.
    explicit TZarelAnimationPanel(host::TControl* owner)
        : TZarelAnimationPanel(static_cast<host::TComponent*>(owner)) {}
    /// `nullptr` is the null parent of any QWidget: Qt's face, as with no argument.
    explicit TZarelAnimationPanel(std::nullptr_t)
        : TZarelAnimationPanel(static_cast<QWidget*>(nullptr)) {}
    ~TZarelAnimationPanel() override;

    /// \name Qt's face
    /// @{

    /// Whether the pin holds the panel open (the host's Fixed).
    bool isPinned() const;
    /// Pins the panel as its pin button does (the pin shows the upright pin and the hover watch stops;
    /// unpinning starts it again), without the OnFixedChange of a click. A panel made with a QWidget
    /// parent also opens when it is pinned while shut and stays open; unpinned, it is the pointer's
    /// again. Unlike SetFixed, which only shows the pin, it couples the hover watch as a click does,
    /// and does nothing for an unchanged value.
    void setPinned(bool pinned);
    /// The width every expand goes to (the host's MaxWidth); at the top or the bottom, the height.
    int openWidth() const;
    /// Sets the extent every expand goes to, from CollapsedWidth to MaximumOpenWidth; an open panel
    /// takes it at once, and one that is wider (or higher) in a slide is narrowed to it.
    void setOpenWidth(int width);
    /// The position of the page shown, or -1 (the host's TabIndex).
    int currentIndex() const;
    /// Shows the page at `index`, whether its tab is visible or not, and remembers an index beyond the
    /// pages until that page is added (uic sets it first). Unlike SetTabIndex, which chooses only
    /// pages with a visible tab, as a user can.
    void setCurrentIndex(int index);
    /// How many pages the panel has (the host's PageCount).
    int count() const;
    /// The text in the header ("AnimationPanel" unless set).
    QString title() const;
    void setTitle(const QString& title);
    /// The edge the panel docks to (the host's Typ). The host's face docks at the left or the right
    /// only: there setSide(Top) and setSide(Bottom) show the host's message and change nothing.
    Side side() const;
    void setSide(Side side);
    /// A new, empty page at the end, with `caption` on its tab, for the caller's layout and widgets; the
    /// first page added becomes the current one.
    TZarelAnimationPanelTabsheet* addPage(const QString& caption);
    /// The same with `icon` on the tab before the caption.
    TZarelAnimationPanelTabsheet* addPage(const QIcon& icon, const QString& caption);
    /// Adds `page` at the end: a TZarelAnimationPanelTabsheet joins as it is; any other widget is carried
    /// by a page of its own, with the widget's window title on the tab. (uic adds the pages of a form
    /// designed in Qt Designer so.)
    Q_INVOKABLE void addPage(QWidget* page);
    /// Adds `page` as addPage does, with `icon` and `caption` on its tab (as QTabWidget::addTab).
    void addPage(QWidget* page, const QIcon& icon, const QString& caption);
    /// Adds `page` as addPage does, at position `index` of the pages. Unlike the host's InsertPage,
    /// which only lists a page that has already joined the panel at the end, this one makes it join.
    void insertPage(int index, QWidget* page);
    /// The same with `icon` and `caption` on its tab (as QTabWidget::insertTab).
    void insertPage(int index, QWidget* page, const QIcon& icon, const QString& caption);
    /// Takes the page at `index` out of the panel without deleting anything: the widget given for it
    /// (the page, or the widget that a page made for it carried) stays a hidden child of the panel and
    /// goes with it, as QTabWidget::removeTab and QToolBox::removeItem leave theirs; addPage takes it
    /// back. Nothing happens outside the pages.
    void removePage(int index);
    /// Takes the page at `index` out of the panel and hands back the widget given for it (the page, or
    /// the widget that a page made for it carried), hidden and without a parent: it is the caller's
    /// now, as the widget that QScrollArea::takeWidget hands back. nullptr outside the pages.
    QWidget* takePage(int index);
    /// The widget given for the page at `index` (the page, or the widget it carries); nullptr outside the
    /// pages.
    QWidget* pageWidget(int index) const;
    /// The position of the page that is `widget` or carries it, or -1.
    int indexOfPage(const QWidget* widget) const;

    /// True from the start of an opening slide to the start of a shutting one (the host's Open).
    bool isExpanded() const;
    /// Whether the panel stays open while the keyboard focus is in a control on one of its pages; it
    /// shuts once the focus has left and the pointer is outside. True for a panel made with a QWidget
    /// parent, false for one made with an owner or read from a stored form. While it is false, the
    /// controls of a shut panel take no focus: Tab passes over them to the panel itself.
    bool keepOpenWhileFocused() const;
    void setKeepOpenWhileFocused(bool keep);
    /// A checkable action named after the title, as QDockWidget's toggleViewAction: triggered, it opens
    /// the panel, holds it open and puts the focus into the current page; triggered again, it shuts
    /// the panel and gives the focus back. Give it a shortcut or put it in a menu.
    Q_INVOKABLE QAction* toggleAction() const;

    /// What opens the panel: Hover (the pointer in the hover area, after hoverDelay) or Click (a click
    /// on a tab opens it held open and shows that page; a click on the current tab of the open panel,
    /// a click outside it or Esc shuts it). A tap on a tab always works as a click.
    OpenTrigger openTrigger() const;
    void setOpenTrigger(OpenTrigger trigger);
    /// Milliseconds the pointer must rest in the hover area before the panel opens (0 to MaximumDelay;
    /// 0 by default): a shorter pass starts no slide.
    int hoverDelay() const;
    void setHoverDelay(int ms);
    /// Milliseconds the pointer may be away from the hover area before the panel shuts (0 to
    /// MaximumDelay; 0 by default): coming back sooner keeps it open.
    int leaveDelay() const;
    void setLeaveDelay(int ms);
    /// Where the pointer opens the panel: Panel (its own rectangle) for a panel made with a QWidget
    /// parent, HalfPlane for one made with an owner or read from a stored form. With Panel, the
    /// panel wakes the program only while the pointer is in it or something slides.
    HoverArea hoverArea() const;
    void setHoverArea(HoverArea area);
    /// Whether a press outside the open panel shuts it at once, unless it is pinned (false by
    /// default; with the Click trigger a click outside always shuts it). Presses in a popup or a
    /// dialog of the panel are not outside.
    bool closeOnOutsideClick() const;
    void setCloseOnOutsideClick(bool close);
    /// Whether the panel slides (true by default). Not animated, and also where the style's
    /// SH_Widget_Animation_Duration is 0 (a desktop set to reduce animations), every slide is a
    /// single step to its end.
    bool isAnimated() const;
    void setAnimated(bool animated);
    /// Pixels per slide tick, 1 to MaximumOpenWidth (SlideStep by default).
    int slideStep() const;
    void setSlideStep(int step);
    /// Whether the inner edge of the open panel can be dragged to set its open width, between the
    /// width that shows the title and the pin and the parent's width less the strip (false by default).
    bool isResizable() const;
    void setResizable(bool resizable);

    /// What the tabs show of their pages' icons and captions, named as Qt names it for its tool
    /// buttons. Qt::ToolButtonTextBesideIcon (the default; also TextUnderIcon, for which a tab has no
    /// room): the icon before the caption, the icon alone where the caption does not fit beside it;
    /// Qt::ToolButtonIconOnly: the icon alone (a page without an icon shows its caption);
    /// Qt::ToolButtonTextOnly: the caption alone; Qt::ToolButtonFollowStyle: what the style's
    /// SH_ToolButtonStyle says. A tab that shows less than its whole caption has it as its tooltip.
    /// The host's face shows captions only.
    Qt::ToolButtonStyle tabButtonStyle() const;
    void setTabButtonStyle(Qt::ToolButtonStyle style);
    /// Whether the user may drag a tab along the strip to another place, as QTabBar::movable (false by
    /// default): the page moves in the page order as insertPage would put it there, pageMoved reports
    /// each move, and the current page stays the current one. A press that does not move selects as
    /// always.
    bool tabsMovable() const;
    void setTabsMovable(bool movable);

    /// The pin, the open width and the current page, to be kept between runs (in QSettings, say) and
    /// given back to restoreState(), as QSplitter::saveState.
    Q_INVOKABLE QByteArray saveState() const;
    /// Takes back a state from saveState(). A state that is truncated, damaged or of an unknown
    /// version is refused: the result is false and nothing changes. A page index beyond the pages is
    /// ignored, the rest taken.
    Q_INVOKABLE bool restoreState(const QByteArray& state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// @}

public slots:
    /// Opens the panel and holds it open: the pointer's leaving does not shut it, until collapse(),
    /// toggle(), Esc or the toggle action.
    void expand();
    /// Lets go of the panel and shuts it, also under the pointer (hover opens it again once the pointer
    /// has left and come back); the focus goes back to where it was before it entered the panel. A
    /// pinned panel stays open.
    void collapse();
    /// collapse() while expanded, else expand().
    void toggle();

signals:
    /// The pin was set or released: by a click, setPinned, restoreState or the host's SetFixed.
    void pinnedChanged(bool pinned);
    /// The open width changed: written in code, restored, or dragged at the inner edge.
    void openWidthChanged(int width);
    /// Another position shows: the page changed, or the current page moved in the page list.
    void currentChanged(int index);
    void titleChanged(const QString& title);
    void sideChanged(zarel::TZarelAnimationPanel::Side side);
    void openTriggerChanged(zarel::TZarelAnimationPanel::OpenTrigger trigger);
    void hoverDelayChanged(int ms);
    void leaveDelayChanged(int ms);
    void hoverAreaChanged(zarel::TZarelAnimationPanel::HoverArea area);
    void closeOnOutsideClickChanged(bool close);
    void animatedChanged(bool animated);
    void slideStepChanged(int step);
    void resizableChanged(bool resizable);
    void keepOpenWhileFocusedChanged(bool keep);
    void tabButtonStyleChanged(Qt::ToolButtonStyle style);
    void tabsMovableChanged(bool movable);
    /// A page has moved from position `from` to position `to` of the pages (a tab dragged along the
    /// strip), as QTabBar::tabMoved.
    void pageMoved(int from, int to);
    /// When an opening or a shutting slide starts.
    void expandedChanged(bool expanded);
    /// After every slide step, with the new width (at the top or the bottom, height) (OnAnimate).
    void stepped(int width);
    /// When a slide has come to its end, open or shut (OnStateChange).
    void slideFinished(bool open);

public:
    /// \name The host's face, as stored forms and the demonstration window use it
    /// @{

    void Loaded() override;
    /// The panel's own width setter: while designing or loading it also takes the width in effect
    /// as the open width.
    void SetWidth(int value) override;
    /// The open width, target of every expand (Qt's openWidth).
    int MaxWidth() const;

    TZarelAnimationPanelTyp Typ() const;
    /// Left and right only on the host's face; another side shows "Noch nicht untersützt" and changes
    /// nothing. Qt's face takes all four (as setSide).
    void SetTyp(TZarelAnimationPanelTyp value);
    /// Pinned: the pin button shows the upright pin. Only a click couples it to the hover watch (Qt's
    /// setPinned couples it too).
    bool Fixed() const;
    /// Shows the pin for `value`, run again for an unchanged value as a stored form may.
    void SetFixed(bool value);
    /// True while the panel is opening or open, false while it is shutting or shut.
    bool Open() const;
    /// Always false: only the cursor opens the panel.
    bool HasFocus() const { return false; }
    bool Updating() const;
    void SetUpdating(bool value);
    /// The Tabs list: always empty; its writes only have the strip drawn again.
    host::TStrings* Tabs() const;
    void SetTabs(const host::TStrings& value);

    /// Pages, in page order (the order of the tabs).
    int PageCount() const;
    host::TList<TZarelAnimationPanelTabsheet>* PageList() const;
    TZarelAnimationPanelTabsheet* Pages(int index) const;
    TZarelAnimationPanelTabsheet* ActivePage() const;
    /// Shows `value` (a page of this panel, or none) and hides the old one; the focus follows.
    void SetActivePage(TZarelAnimationPanelTabsheet* value);
    /// The position of the active page, or -1 (Qt's currentIndex).
    int TabIndex() const;
    /// Activates the page at `index` when there is one with a visible tab; anything else is ignored
    /// (Qt's setCurrentIndex also shows pages whose tab is hidden).
    void SetTabIndex(int index);
    TZarelAnimationPanelTabsheet* FindNextPage(TZarelAnimationPanelTabsheet* curPage, bool goForward,
                                               bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible);
    /// Draws the strip again after a page has moved in the page list.
    void MoveTab(int curIndex, int newIndex);
    /// Lists `tab`, which has just joined the panel (SetAnimationPanel), at the end of the pages; Qt's
    /// insertPage makes a widget join at a position.
    void InsertPage(TZarelAnimationPanelTabsheet* tab);
    void TabsChanged();
    /// Gives every page the bounds of the shut panel's page area; the alignment then places them again.
    void ResizePages();

    host::TNotifyEvent OnAnimate;
    host::TNotifyEvent OnFixedChange;
    host::TNotifyEvent OnStateChange;

    void FocusChanged(host::TControl* focused) override;
    bool DialogKey(int key) override;

    /// @}

protected:
    /// The fixed children and the timers, for subclasses that look at the panel's parts.
    TZarelShapePanel* Header() const;
    host::TLabel* CaptionLabel() const;
    host::TSpeedButton* PinButton() const;
    TZarelAnimationPanelCaption* CaptionStrip() const;
    host::TBevel* EdgeLine() const;
    host::TTimer* TimerState() const;
    host::TTimer* TimerExpand() const;
    host::TTimer* TimerCollapse() const;
    TZarelAnimationPanelImages* Images() const;

    void Resize() override;
    /// The background between the parts: the host panel's face, or on Qt's face the palette's Window.
    void Paint() override;
    void Notification(host::TComponent* component, host::TOperation operation) override;
    /// Qt's face follows changes of the palette, the style and the layout direction.
    void changeEvent(QEvent* event) override;
    /// Qt's face places its pages here: each keeps the size it has in the open panel and lies at the
    /// panel's inner edge, so that a slide reveals it whole.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// In a layout or a splitter, the slot it gives is the panel's place and its length along its edge,
    /// not its extent across it (its width at the left or the right); the same for the size of a panel
    /// that is a window of its own, and on Qt's face for a geometry that Qt code sets.
    void PlacedByQt(const QRect& geometry) override;

private:
    friend class TZarelAnimationPanelPrivate;
    std::unique_ptr<TZarelAnimationPanelPrivate> const d;
};

} // namespace zarel
