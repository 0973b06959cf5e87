#pragma once

#include <zarel/Export.h>

namespace host {
class TSpeedButton;
}

namespace zarel {

class TZarelAnimationPanel;
class TZarelAnimationPanelCaption;
class TZarelAnimationPanelTabsheet;

/// Makes the side panel known to assistive technology through Qt's accessibility framework: the
/// panel (open or shut), its caption strip as a list of page tabs (one per page whose tab can be
/// chosen, named by the page's caption, the active one selected, each pressed to show its page) and
/// its pin button as a toggle, named "Pin" in the application's language on Qt's face and "Anheften"
/// on the host's (see claZarelAnimationPanelTexts_p.h). The panel and the strip call it when they are made,
/// so every program has it; calling it again changes nothing.
ZAREL_COMPONENTS_EXPORT void installZarelAccessibility();

/// What the components tell assistive technology, through the platform seam.
namespace accessibility {

/// The page shown changed from `before` to `now` (either may be none): the two tabs' selected state
/// changed, and the strip's selection is the tab of `now`.
ZAREL_COMPONENTS_EXPORT void pageActivated(TZarelAnimationPanelCaption* strip,
                                           TZarelAnimationPanelTabsheet* before,
                                           TZarelAnimationPanelTabsheet* now);
/// The text on the tab of `page` changed.
ZAREL_COMPONENTS_EXPORT void tabRenamed(TZarelAnimationPanel* panel, TZarelAnimationPanelTabsheet* page);
/// The pin button's pressed state (the panel's pinned flag) changed.
ZAREL_COMPONENTS_EXPORT void pinChanged(host::TSpeedButton* pin);
/// A slide has come to its end: the panel is open or shut now.
ZAREL_COMPONENTS_EXPORT void slideFinished(TZarelAnimationPanel* panel);

} // namespace accessibility

} // namespace zarel
