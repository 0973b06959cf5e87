#include "claZarelAnimationPanelSlide.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelAccessible.h"
#include "claZarelAnimationPanel_p.h"

#include <zarel/host/controls/ChangeBracket.h>
#include <zarel/host/controls/IdleSleep.h>
#include <zarel/host/platform/Platform.h>
#include <zarel/host/platform/Timer.h>

#include <algorithm>

namespace zarel {

using namespace host;

TZarelAnimationPanelSlide::TZarelAnimationPanelSlide(TZarelAnimationPanel& panel,
                                                     TZarelAnimationPanelPrivate& d)
    : FPanel(panel)
    , d(d) {}

void TZarelAnimationPanelSlide::CreateTimers() {
    FTimerState = new TTimer(&FPanel);
    FTimerState->SetOnTimer([this](TObject*) { Watch(); });
    FTimerState->SetInterval(TZarelAnimationPanel::TickPeriod);
    FTimerState->SetEnabled(!FPanel.IsDesigning());
    // The watch changes nothing while the application is inactive or the panel is off the screen:
    // it sleeps meanwhile rather than wake the program 40 times a second.
    new TIdleSleep(FTimerState, &FPanel);

    FTimerExpand = new TTimer(&FPanel);
    FTimerExpand->SetEnabled(false);
    FTimerExpand->SetInterval(TZarelAnimationPanel::TickPeriod);
    FTimerExpand->SetOnTimer([this](TObject*) { ExpandTick(); });

    FTimerCollapse = new TTimer(&FPanel);
    FTimerCollapse->SetEnabled(false);
    FTimerCollapse->SetInterval(TZarelAnimationPanel::TickPeriod);
    FTimerCollapse->SetOnTimer([this](TObject*) { CollapseTick(); });
}

bool TZarelAnimationPanelSlide::Watching() const {
    return FTimerState->Enabled();
}

void TZarelAnimationPanelSlide::SetWatching(bool on) {
    FTimerState->SetEnabled(on);
}

bool TZarelAnimationPanelSlide::Expanding() const {
    return FTimerExpand->Enabled();
}

bool TZarelAnimationPanelSlide::MouseInPanel() const {
    // Where nobody can tell where the pointer is, it is over no panel: nothing opens by itself.
    const std::optional<QPoint> cursor = platform().CursorPos();
    if (!cursor)
        return false;
    const QPoint p = FPanel.mapFromGlobal(*cursor);
    if (d.FTyp == TZarelAnimationPanelTyp::apLeft)
        return p.x() <= FPanel.Width();
    if (d.FTyp == TZarelAnimationPanelTyp::apRight)
        return p.x() >= 0;
    return false;
}

void TZarelAnimationPanelSlide::Watch() {
    if (!platform().ApplicationActive())
        return;
    const bool inside = MouseInPanel() || FFocused;
    if (inside && !FOpen) {
        FOpen = true;
        FTimerCollapse->SetEnabled(false);
        FTimerExpand->SetEnabled(true);
    } else if (!inside && FOpen) {
        FOpen = false;
        FTimerExpand->SetEnabled(false);
        FTimerCollapse->SetEnabled(true);
    }
}

void TZarelAnimationPanelSlide::ExpandTick() {
    const TChangeBracket bracket(FPanel);
    FPanel.SetWidth(std::min(d.FMaxWidth, FPanel.Width() + TZarelAnimationPanel::SlideStep));
    if (FPanel.OnAnimate)
        FPanel.OnAnimate(&FPanel);
    emit FPanel.stepped(FPanel.Width());
    if (FPanel.Width() >= d.FMaxWidth) {
        FTimerExpand->SetEnabled(false);
        if (FPanel.OnStateChange)
            FPanel.OnStateChange(&FPanel);
        accessibility::slideFinished(&FPanel);
        emit FPanel.slideFinished(true);
    }
}

void TZarelAnimationPanelSlide::CollapseTick() {
    TChangeBracket bracket(FPanel);
    bracket.AlsoRedrawParent(); // a collapse uncovers what lies beside the panel
    FPanel.SetWidth(
        std::max(TZarelAnimationPanel::CollapsedWidth, FPanel.Width() - TZarelAnimationPanel::SlideStep));
    if (FPanel.OnAnimate)
        FPanel.OnAnimate(&FPanel);
    emit FPanel.stepped(FPanel.Width());
    if (FPanel.Width() <= TZarelAnimationPanel::CollapsedWidth) {
        FTimerCollapse->SetEnabled(false);
        FPanel.ResizePages();
        if (FPanel.OnStateChange)
            FPanel.OnStateChange(&FPanel);
        accessibility::slideFinished(&FPanel);
        emit FPanel.slideFinished(false);
    }
}

} // namespace zarel
