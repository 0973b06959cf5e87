#pragma once

#include "VirtualPlatform.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace host {
class TForm;
class TControl;
} // namespace host

namespace testing {

// Each test runs on a fresh virtual platform (clock, cursor, keys, message recorder); the fixture
// fails the test on any Qt warning and checks that no window is left shown afterwards.
class HostFixture {
public:
    // Once per test executable: the host's default font and the registered component classes.
    static void initTestCase();
    HostFixture();
    ~HostFixture();
    HostFixture(const HostFixture&) = delete;
    HostFixture& operator=(const HostFixture&) = delete;

    host::VirtualPlatform platform;
};

// Counts the paint events that each widget of a tree receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root);
    int paints(const QWidget* widget) const { return FCounts.value(static_cast<const QObject*>(widget)); }
    void reset() { FCounts.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, int> FCounts;
};

// Shows the form and makes it the active window with its active control focused, as a desktop does.
void showActive(host::TForm* form);
// Delivers posted events (paints among them) without waiting for anything.
void flushEvents();
// Places the virtual cursor at a point given in the control's client coordinates.
void placeCursor(host::VirtualPlatform& platform, const host::TControl* control, int x, int y);

} // namespace testing
