#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

namespace host {

/// Holds back a control's painting and the realignment of its children for the length of a scope,
/// so that a change made in several steps reaches the screen in one piece. Leaving the scope, also
/// through an exception, releases the alignment (the children are realigned once), resumes painting
/// and repaints the control with all its children in full.
class ZAREL_HOST_CONTROLS_EXPORT TChangeBracket {
public:
    explicit TChangeBracket(TControl& control);
    ~TChangeBracket() noexcept(false);
    TChangeBracket(const TChangeBracket&) = delete;
    TChangeBracket& operator=(const TChangeBracket&) = delete;

    /// On leaving, repaints the control's parent in full as well, after the control.
    void AlsoRedrawParent() { FRedrawParent = true; }

private:
    void Release();

    TControl& FControl;
    bool FRedrawParent = false;
    int FUncaught;
};

} // namespace host
