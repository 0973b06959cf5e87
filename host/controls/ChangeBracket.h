#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

namespace host {

/// Holds back the painting of a control's window and the realignment of the control's children for the
/// length of a scope, so that a change made in several steps reaches the screen in one piece. Leaving
/// the scope, also through an exception, releases the alignment (the children are realigned once) and
/// lets the window paint: what the change moved, sized or asked to have painted, once. Pixels that
/// only moved are moved (Qt's own moves and static contents), not painted again.
class ZAREL_HOST_CONTROLS_EXPORT TChangeBracket {
public:
    explicit TChangeBracket(TControl& control);
    ~TChangeBracket() noexcept(false);
    TChangeBracket(const TChangeBracket&) = delete;
    TChangeBracket& operator=(const TChangeBracket&) = delete;

    /// On leaving, asks for the control's parent to be painted in full as well.
    void AlsoRedrawParent() { FRedrawParent = true; }

private:
    void Release();

    TControl& FControl;
    bool FRedrawParent = false;
    int FUncaught;
};

} // namespace host
