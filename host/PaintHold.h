#pragma once

#include <QObject>

class QWidget;

namespace host {

// Holds back a window's screen updates while some of its controls are in the middle of a change.
//
// Qt paints a window in one pass when it handles the window's update request; holding that request
// back keeps every intermediate state off the screen, while the dirty regions of the moves and
// resizes keep collecting. When the last hold ends, one update request paints them all at once.
// (Disabling updates on the control instead would make Qt mark every child dirty on its own when
// they come back on, and paint the children a second time in the same pass.)
class PaintHold : public QObject {
public:
    static void Begin(QWidget* window);
    static void End(QWidget* window);
    // True while some control of the window holds its updates back.
    static bool Holding(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PaintHold(QWidget* window);
    static PaintHold* Of(const QWidget* window);

    int FDepth = 0;
    bool FRequestHeld = false;
};

} // namespace host
