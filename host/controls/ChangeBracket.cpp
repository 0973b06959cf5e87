#include "ChangeBracket.h"

#include <zarel/host/core/Finally.h>

namespace host {

TChangeBracket::TChangeBracket(TControl& control)
    : FControl(control)
    , FUncaught(std::uncaught_exceptions()) {
    FControl.SuspendPainting();
    FControl.DisableAlign();
}

TChangeBracket::~TChangeBracket() noexcept(false) {
    releaseScope(FUncaught, [this] { Release(); });
}

void TChangeBracket::Release() {
    // The realignment runs the children's resize handlers, which may raise: painting comes back and
    // the repaint is asked for all the same.
    const TFinally repaint([this] {
        FControl.ResumePainting();
        FControl.RedrawWindow();
        if (QWidget* parent = FRedrawParent ? FControl.parentWidget() : nullptr)
            parent->update();
    });
    FControl.EnableAlign();
}

} // namespace host
