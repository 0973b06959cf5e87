#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QFrame;

namespace bench {

// The comparison for the side panel, written in plain Qt the usual way: the same 880 x 634 window
// with the 1200 x 800 picture shown at 0.55 by nearest-neighbour sampling, and over it a panel of
// 27 to 180 pixels with a 25 pixel header and a page of ordinary controls in layouts. A slide moves
// the panel's edge by 10 pixels on every tick of a 25 ms precise timer; each step holds the panel's
// updates, resizes it, activates its layout, and repaints it.
class BaselineWindow : public QWidget {
public:
    static constexpr int ShutWidth = 27;
    static constexpr int OpenWidth = 180;
    static constexpr int Step = 10;
    static constexpr int TickPeriod = 25;

    BaselineWindow();

    // Slides the panel open and, without a pause, shut again; `done` runs after the last step.
    void startCycle(std::function<void()> done);
    // One step of such a cycle at once, without the timer; answers false after the last one.
    bool step();
    bool sliding() const { return FTimer.isActive(); }
    QWidget* panel() const;
    // Called after every step with the panel's new width and whether it is opening.
    std::function<void(int width, bool opening)> onStep;

private:
    QFrame* FPanel = nullptr;
    QTimer FTimer;
    bool FOpening = false;
    std::function<void()> FDone;
};

} // namespace bench
