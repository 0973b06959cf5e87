#pragma once

// Not installed: a page's state, for the page and its panel.

#include "claZarelAnimationPanelTabSheet.h"

namespace zarel {

class TZarelAnimationPanelTabsheetPrivate {
public:
    static TZarelAnimationPanelTabsheetPrivate& of(TZarelAnimationPanelTabsheet& page) { return *page.d; }

    TZarelAnimationPanel* FAnimationPanel = nullptr;
    QString FCaption;
    int FSavePageIndex = 0;
    bool FTabShowing = true;
    bool FTabVisible = true;
    QIcon FIcon;
};

} // namespace zarel
