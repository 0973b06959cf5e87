#include "Probes.h"

#include "Unit2.h"

namespace testing {

namespace {

// Each of these names a protected member through a class derived from its owner, which yields an
// ordinary pointer to member of the owner; no object of these classes is ever made.
struct PanelAccess : zarel::TZarelAnimationPanel {
    static constexpr auto header = &PanelAccess::Header;
    static constexpr auto captionLabel = &PanelAccess::CaptionLabel;
    static constexpr auto pinButton = &PanelAccess::PinButton;
    static constexpr auto captionStrip = &PanelAccess::CaptionStrip;
    static constexpr auto edgeLine = &PanelAccess::EdgeLine;
    static constexpr auto timerState = &PanelAccess::TimerState;
    static constexpr auto timerExpand = &PanelAccess::TimerExpand;
    static constexpr auto timerCollapse = &PanelAccess::TimerCollapse;
    static constexpr auto images = &PanelAccess::Images;
};

struct StripAccess : zarel::TZarelAnimationPanelCaption {
    static constexpr auto showBitmap = &StripAccess::ShowBitmap;
};

struct ShapePanelAccess : zarel::TZarelShapePanel {
    static constexpr auto shape = &ShapePanelAccess::Shape;
};

struct Form2Access : TForm2 {
    static constexpr auto removeFixed = &Form2Access::FRemoveFixed;
};

} // namespace

PanelChildren::PanelChildren(const zarel::TZarelAnimationPanel* panel)
    : header((panel->*PanelAccess::header)())
    , captionLabel((panel->*PanelAccess::captionLabel)())
    , pinButton((panel->*PanelAccess::pinButton)())
    , strip((panel->*PanelAccess::captionStrip)())
    , edgeLine((panel->*PanelAccess::edgeLine)())
    , timerState((panel->*PanelAccess::timerState)())
    , timerExpand((panel->*PanelAccess::timerExpand)())
    , timerCollapse((panel->*PanelAccess::timerCollapse)())
    , images((panel->*PanelAccess::images)()) {}

const host::TBitmap32& stripBitmap(const zarel::TZarelAnimationPanelCaption* strip) {
    return (strip->*StripAccess::showBitmap)();
}

host::TShape* innerShape(const zarel::TZarelShapePanel* panel) {
    return (panel->*ShapePanelAccess::shape)();
}

qint32 removeFixed(const TForm2* form) {
    return form->*Form2Access::removeFixed;
}

} // namespace testing
