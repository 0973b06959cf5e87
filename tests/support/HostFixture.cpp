#include "HostFixture.h"

#include "Application.h"
#include "Form.h"
#include "HostClasses.h"
#include "ZarelRegistration.h"

#include <QApplication>
#include <QTest>

namespace testing {

void HostFixture::initTestCase() {
    QApplication::setFont(host::defaultFont());
    host::registerHostClasses();
    zarel::registerZarelComponents();
}

HostFixture::HostFixture() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    host::bindPlatform(&platform);
}

HostFixture::~HostFixture() {
    host::bindPlatform(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            qWarning("a window was left shown: %s", qPrintable(w->windowTitle()));
}

PaintCounter::PaintCounter(QWidget* root) {
    root->installEventFilter(this);
    for (QWidget* child : root->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++FCounts[watched];
    return false;
}

void showActive(host::TForm* form) {
    form->Show();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    flushEvents();
}

void flushEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void placeCursor(host::VirtualPlatform& platform, const host::TControl* control, int x, int y) {
    platform.Cursor = control->mapToGlobal(QPoint(x, y));
}

} // namespace testing
