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

#include <memory>

namespace zarel {

class TZarelAnimationPanelImages;
class TZarelAnimationPanelTabsheet;

// The animated side page panel: docked to the left or right edge of its parent, it holds pages of
// which one shows, a strip of tabs along its outer edge and a header with a caption and a pin
// button. It lies shut, 27 pixels wide, and slides open while the cursor is on its side of its
// inner edge, unless it is pinned.
class TZarelAnimationPanel : public host::TCustomPanel {
public:
    // Width change per slide tick.
    static constexpr int SlideStep = 10;
    // End width of every collapse, and the width of a loaded panel at run time.
    static constexpr int CollapsedWidth = 27;
    // Interval of the hover watch and of both slide timers, in milliseconds.
    static constexpr int TickPeriod = 25;

    explicit TZarelAnimationPanel(host::TComponent* owner);
    ~TZarelAnimationPanel() override;

    void Loaded() override;
    // The panel's own width setter: while designing or loading it also takes the width in effect
    // as the open width.
    void SetWidth(int value) override;
    // The open width, target of every expand.
    int MaxWidth() const { return FMaxWidth; }

    TZarelAnimationPanelTyp Typ() const { return FTyp; }
    // Left and right only; another side shows "Noch nicht untersützt" and changes nothing.
    void SetTyp(TZarelAnimationPanelTyp value);
    // Pinned: the pin button shows the upright pin. Only a click couples it to the hover watch.
    bool Fixed() const { return FFixed; }
    void SetFixed(bool value);
    // True while the panel is opening or open, false while it is shutting or shut.
    bool Open() const { return FOpen; }
    // Always false: only the cursor opens the panel.
    bool HasFocus() const { return false; }
    bool Updating() const { return FUpdating; }
    void SetUpdating(bool value) { FUpdating = value; }
    // The Tabs list: always empty; its writes only have the strip drawn again.
    host::TStrings* Tabs() const { return FTabs.get(); }
    void SetTabs(const host::TStrings& value);

    // Pages, in page order (the order of the tabs).
    int PageCount() const { return FPages->Count(); }
    host::TList<TZarelAnimationPanelTabsheet>* PageList() const { return FPages.get(); }
    TZarelAnimationPanelTabsheet* Pages(int index) const { return GetPage(index); }
    TZarelAnimationPanelTabsheet* ActivePage() const { return FActivePage; }
    // Shows `value` (a page of this panel, or none) and hides the old one; the focus follows.
    void SetActivePage(TZarelAnimationPanelTabsheet* value);
    int TabIndex() const;
    // Activates the page at `index` when there is one with a visible tab; anything else is ignored.
    void SetTabIndex(int index);
    TZarelAnimationPanelTabsheet* FindNextPage(TZarelAnimationPanelTabsheet* curPage, bool goForward,
                                               bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible);
    // Draws the strip again after a page has moved in the page list.
    void MoveTab(int curIndex, int newIndex);
    void InsertPage(TZarelAnimationPanelTabsheet* tab);
    void TabsChanged();
    // Gives every page the bounds of the shut panel's page area; the alignment then places them again.
    void ResizePages();

    host::TNotifyEvent OnAnimate;
    host::TNotifyEvent OnFixedChange;
    host::TNotifyEvent OnStateChange;

    void FocusChanged(host::TControl* focused) override;
    bool DialogKey(int key) override;

protected:
    // The fixed children and the timers, for subclasses that look at the panel's parts.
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

private:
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
};

} // namespace zarel
