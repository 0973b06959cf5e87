#pragma once

// Not installed: the side panel's state, for its own units and for what screen readers see of it.

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelSlide.h"

#include <QImage>
#include <QRect>

#include <limits>
#include <memory>

class QAction;

namespace host {
class TTimer;
}

namespace zarel {

class TZarelAnimationPanelImages;
class TZarelAnimationPanelResizeGrip;
class TZarelAnimationPanelSplitterHandles;

class TZarelAnimationPanelPrivate {
public:
    explicit TZarelAnimationPanelPrivate(TZarelAnimationPanel& panel);
    ~TZarelAnimationPanelPrivate();

    static TZarelAnimationPanelPrivate& of(const TZarelAnimationPanel& panel) { return *panel.d; }

    void ApplyTypLeft();
    void ApplyTypRight();
    /// Docks the panel and its strip at `side`, as ApplyTypLeft and ApplyTypRight do at theirs.
    void ApplyTyp(TZarelAnimationPanelTyp side);
    void HeaderResize();
    /// The side the panel lies on: Typ, mirrored on Qt's face in a right-to-left layout, where a left
    /// panel lies at the leading edge, as Qt's logical sides do. Everything that the side decides
    /// (the alignment, the strip's tabs, the pages' margins, header and edge line, the hover test)
    /// asks this; Typ stays absolute on the host's face.
    TZarelAnimationPanelTyp PhysicalTyp() const;
    /// Lays the panel out anew for the side it lies on now, its pages included (Qt's face, after a
    /// change of the side or of the layout direction).
    void ApplySide();
    /// The margins that a page takes on the side the panel lies on.
    void SetPageMargins(TZarelAnimationPanelTabsheet* page);
    /// Whether the panel lies along its parent's top or bottom edge: it slides up and down, and its
    /// extent is a height.
    bool SlidesVertically() const;
    /// The panel's extent across its edge, which the slides change: its width at the left or the right,
    /// its height at the top or the bottom.
    int Extent() const;
    /// Sets the extent as the host's SetWidth sets the width of a panel at the left or the right.
    void SetExtent(int value);
    /// The extent the panel opens to and the one it shuts to: the open width and CollapsedWidth,
    /// within the size limits that Qt code or a style sheet gave the widget.
    int OpenedExtent() const;
    int ShutExtent() const;
    /// Qt moves a widget into a raised minimum or under a lowered maximum itself, but leaves it as it
    /// is when a limit is eased: a panel at rest then takes its rest extent anew, as far as Qt's limits
    /// allow now. Called, `onlyIfChanged`, when the parent is asked to lay out anew (which a change of
    /// limits asks), and when the panel shows (a hidden one hears of nothing).
    void FollowSizeLimits(bool onlyIfChanged);
    /// Qt's face: the strip lies over the pages, which reach under it while the panel is not open.
    void KeepStripOverPages();
    /// Qt's face: where a page goes within the rectangle that the strip and the header leave free.
    /// It keeps the size it has in the open panel and lies against the panel's inner edge, so that
    /// a slide reveals it whole and lays nothing out.
    host::TBounds PagePlacement(const host::TControl& page, const host::TBounds& freeRect) const;
    /// The parts take the colours of the panel's palette again (Qt's face) and the strip renders
    /// anew (both faces); after a change of the palette or of the style.
    void ApplyLook();
    /// Qt's face: the texts it shows (the pin's tooltip) in the application's language, after it is
    /// made and at every change of the language.
    void ApplyTexts();
    /// A page that joins takes the look of the panel's face: the palette's colours on Qt's face, its
    /// Color and BorderColor on the host's.
    void FollowLookOfPanel(TZarelAnimationPanelTabsheet* page);
    /// A pin glyph strip as the face shows it: as drawn on the host's face; on Qt's face without its
    /// background, so that the pin stands on the palette's button face.
    QImage GlyphForFace(QImage glyphs) const;
    void SwitchActivePage(TZarelAnimationPanelTabsheet* page);
    /// Shows `page` while it is the active one, in front of the others; a page behind is hidden.
    void ShowInFront(TZarelAnimationPanelTabsheet* page, bool inFront);
    void DesignerModified();
    void PinButtonClick();
    /// Qt's side of a change of state: the notify signals, and the width a layout keeps for the panel.
    void SetMaxWidth(int value);
    void CurrentIndexMayHaveChanged();
    void UpdateLayoutWidth();
    /// Takes `page` out of the page list (another panel takes it); it stays where it is otherwise.
    void Unlist(TZarelAnimationPanelTabsheet* page);
    /// removePage and takePage: the page at `index` leaves the panel, and the widget given for it is
    /// hidden and, with `handBack`, without a parent, else it stays a child of the panel.
    QWidget* TakeOutPage(int index, bool handBack);
    /// The page that `widget` is or that carries it (of any panel), or nullptr.
    static TZarelAnimationPanelTabsheet* PageFor(const QWidget* widget);

    TZarelAnimationPanel& q;
    TZarelAnimationPanelSlide Slide;

    host::TBevel* FBevel = nullptr;
    TZarelShapePanel* FHeader = nullptr;
    host::TLabel* FLblCaption = nullptr;
    host::TSpeedButton* FPinButton = nullptr;
    TZarelAnimationPanelCaption* FCaption = nullptr;
    std::unique_ptr<TZarelAnimationPanelImages> FImages;
    std::unique_ptr<host::TStrings> FTabs;
    std::unique_ptr<host::TList<TZarelAnimationPanelTabsheet>> FPages;
    TZarelAnimationPanelTabsheet* FActivePage = nullptr;
    bool FFixed = false;
    bool FInSetActiveTab = false;
    TZarelAnimationPanelTyp FTyp = TZarelAnimationPanelTyp::apLeft;
    bool FUpdating = false;
    int FMaxWidth = 0;

    /// The size limits that FollowSizeLimits last followed, while the panel was shown.
    QSize FLeastSize{0, 0};
    QSize FMostSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

    /// Made by the Qt constructor: shut to the strip when first shown, as a loaded panel is.
    bool FShutWhenShown = false;
    /// Made with a QWidget parent: Qt's defaults (kept open while focused, opened by the pin).
    bool FQtFace = false;
    /// Made on the first call of toggleAction().
    QAction* FToggleAction = nullptr;
    /// The band at the inner edge, while the panel is resizable (a child widget of the panel).
    TZarelAnimationPanelResizeGrip* FResizeGrip = nullptr;
    /// Puts the band at the inner edge, shown while the panel is open at rest.
    void PlaceResizeGrip();
    /// The handles of a splitter that holds the panel, made when a splitter first places it.
    TZarelAnimationPanelSplitterHandles* FSplitterHandles = nullptr;
    /// True while a click of the pin is being handled: pinnedChanged comes after its OnFixedChange.
    bool FInPinClick = false;
    /// The current index that currentChanged last reported.
    int FReportedIndex = -1;
    /// A current index written before its page was added; it takes effect when the page comes.
    int FPendingIndex = -1;
    /// The extent that a layout keeps for the panel: the strip, the open width while pinned, and after
    /// an unpin whatever the closing slide has narrowed it to. It starts as the first width the panel has.
    int FLayoutWidth = std::numeric_limits<int>::max();
    /// Where a layout placed the panel.
    QRect FLayoutSlot;
    /// Places the panel with `extent` in its slot, against the slot's edge on the panel's side, the
    /// slot's length along it.
    void PlaceInSlot(int extent);
    /// What the tabs show of icons and captions (Qt's face), and whether the user may move them.
    Qt::ToolButtonStyle FTabButtonStyle = Qt::ToolButtonTextBesideIcon;
    bool FTabsMovable = false;
    /// What the strip's tabs show: on Qt's face tabButtonStyle, FollowStyle resolved by the panel's
    /// style; on the host's face captions only.
    Qt::ToolButtonStyle TabStyle() const;
    /// Moves the page at `from` to `to` for a tab dragged along the strip, and reports it.
    void MovePage(int from, int to);
    /// A tab has moved since the last press on the strip: the press was a drag, not a click.
    bool FTabMovedSincePress = false;
    /// While a page moves, currentChanged waits for pageMoved.
    bool FHoldCurrentReport = false;

    /// The alignment of the children is held while a stored form parents the pages one by one: each
    /// page would otherwise realign all the pages before it. Loaded aligns them once.
    bool FAlignHeldWhileLoading = false;
    void HoldAlignWhileLoading();
};

} // namespace zarel
