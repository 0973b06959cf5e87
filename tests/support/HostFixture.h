#pragma once

#include "PaintCounter.h"
#include "VirtualPlatform.h"

#include <QWidget>

namespace host {
class TForm;
class TControl;
} // namespace host
namespace zarel {
class TZarelAnimationPanel;
class TZarelAnimationPanelCaption;
} // namespace zarel

namespace testing {

// Each test runs on a fresh virtual platform (clock, cursor, keys, recorders of message boxes and
// accessibility events); the fixture fails the test on any Qt warning and checks that no window is
// left shown afterwards.
class HostFixture {
public:
    // Once per test executable: the host's default font and the classes of the stored forms.
    static void initTestCase();
    HostFixture();
    ~HostFixture();
    HostFixture(const HostFixture&) = delete;
    HostFixture& operator=(const HostFixture&) = delete;

    VirtualPlatform platform;
};

// Shows the form and makes it the active window with its active control focused, as a desktop does.
void showActive(host::TForm* form);
// Gives `form` a client area of 200 x 300 with a plain panel (100 x 300) holding a caption strip of
// 26 x 200 at its top left, shows the form active and answers the strip: a strip outside any side panel.
zarel::TZarelAnimationPanelCaption* showStripOutsideAPanel(host::TForm& form);
// Delivers posted events (paints among them) without waiting for anything.
void flushEvents();
// Runs the virtual clock a tick at a time, delivering what each tick posts: three ticks, then on until
// no slide of `panel` runs (at most 400 ticks).
void settlePanel(VirtualPlatform& platform, const zarel::TZarelAnimationPanel* panel);
// Places the virtual cursor at a point given in the control's client coordinates.
void placeCursor(VirtualPlatform& platform, const host::TControl* control, int x, int y);
// How many times a caption strip has rendered on the bound virtual platform: every render tells
// assistive technology that the strip's content changed. A strip renders a change when someone first
// looks at it; this looks first, so a change made before the call has been rendered by then.
int renderCount(const QWidget* strip);

} // namespace testing
