#pragma once

// Not installed: the side panel's own machinery.

#include <zarel/host/core/Component.h>

namespace host {
class TTimer;
}

namespace zarel {

class TZarelAnimationPanel;
class TZarelAnimationPanelPrivate;

/// Decides whether a side panel is to be open and slides it there: the hover watch, the expand and
/// collapse ticks and the pin's hold on the watch. The one place where open or shut is decided.
class TZarelAnimationPanelSlide {
public:
    TZarelAnimationPanelSlide(TZarelAnimationPanel& panel, TZarelAnimationPanelPrivate& d);
    TZarelAnimationPanelSlide(const TZarelAnimationPanelSlide&) = delete;
    TZarelAnimationPanelSlide& operator=(const TZarelAnimationPanelSlide&) = delete;

    /// The three timers, owned by the panel; made where the panel's components are made, so that they
    /// take their place among them.
    void CreateTimers();

    /// True from the start of an opening slide to the start of a shutting one.
    bool Open() const { return FOpen; }
    /// Whether the hover watch runs; the pin stops it, unpinning starts it again.
    bool Watching() const;
    void SetWatching(bool on);
    /// True while an opening slide is under way.
    bool Expanding() const;
    /// Whether the focus counts as holding the panel open.
    void SetFocused(bool focused) { FFocused = focused; }

    host::TTimer* TimerState() const { return FTimerState; }
    host::TTimer* TimerExpand() const { return FTimerExpand; }
    host::TTimer* TimerCollapse() const { return FTimerCollapse; }

private:
    bool MouseInPanel() const;
    void Watch();
    void ExpandTick();
    void CollapseTick();

    TZarelAnimationPanel& FPanel;
    TZarelAnimationPanelPrivate& d;
    host::TTimer* FTimerState = nullptr;
    host::TTimer* FTimerExpand = nullptr;
    host::TTimer* FTimerCollapse = nullptr;
    bool FOpen = false;
    bool FFocused = false;
};

} // namespace zarel
