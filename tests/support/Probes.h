#pragma once

// Reaches the parts that the components keep to themselves (protected members), as a subclass may:
// a test sees what the component shows its subclasses, and nothing in the product exists for it.

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelImages.h>
#include <zarel/claZarelShapePanel.h>
#include <zarel/host/controls/Bevel.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/Shape.h>
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/graphics/Bitmap32.h>
#include <zarel/host/platform/Timer.h>

class TForm2;

namespace testing {

// The children of a side panel that it makes itself (header, title, pin, strip, edge line), with
// its timers and pin images.
struct PanelChildren {
    explicit PanelChildren(const zarel::TZarelAnimationPanel* panel);

    zarel::TZarelShapePanel* header;
    host::TLabel* captionLabel;
    host::TSpeedButton* pinButton;
    zarel::TZarelAnimationPanelCaption* strip;
    host::TBevel* edgeLine;
    host::TTimer* timerState;
    host::TTimer* timerExpand;
    host::TTimer* timerCollapse;
    zarel::TZarelAnimationPanelImages* images;
};

// The caption strip's off-screen picture, as last rendered.
const host::TBitmap32& stripBitmap(const zarel::TZarelAnimationPanelCaption* strip);
// The inner rectangle of a shape panel.
host::TShape* innerShape(const zarel::TZarelShapePanel* panel);
// The demonstration window's FRemoveFixed.
qint32 removeFixed(const TForm2* form);

} // namespace testing
