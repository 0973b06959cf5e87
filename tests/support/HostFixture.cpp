#include "HostFixture.h"

#include "Probes.h"
#include "Unit2.h"

#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/host/controls/Application.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Panel.h>

#include <QApplication>
#include <QTest>

namespace testing {

void HostFixture::initTestCase() {
    QApplication::setFont(host::defaultFont());
    registerDemoClasses(host::ClassRegistry::Global());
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

void showActive(host::TForm* form) {
    form->Show();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    flushEvents();
}

zarel::TZarelAnimationPanelCaption* showStripOutsideAPanel(host::TForm& form) {
    form.SetClientWidth(200);
    form.SetClientHeight(300);
    auto* holder = new host::TPanel(&form);
    holder->SetParent(&form);
    holder->SetBounds(0, 0, 100, 300);
    auto* strip = new zarel::TZarelAnimationPanelCaption(&form);
    strip->SetParent(holder);
    strip->SetBounds(0, 0, 26, 200);
    showActive(&form);
    return strip;
}

void flushEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void settlePanel(VirtualPlatform& platform, const zarel::TZarelAnimationPanel* panel) {
    const PanelChildren parts(panel);
    for (int i = 0; i < 400 && (i < 3 || parts.timerExpand->Enabled() || parts.timerCollapse->Enabled());
         ++i) {
        platform.Advance(zarel::TZarelAnimationPanel::TickPeriod);
        flushEvents();
    }
}

void placeCursor(VirtualPlatform& platform, const host::TControl* control, int x, int y) {
    platform.MoveCursor(control->mapToGlobal(QPoint(x, y)));
}

int renderCount(const QWidget* strip) {
    // The strip renders a change when someone first looks: counting is looking.
    if (const auto* caption = qobject_cast<const zarel::TZarelAnimationPanelCaption*>(strip))
        stripBitmap(caption);
    const auto& platform = dynamic_cast<const VirtualPlatform&>(host::platform());
    return platform.AccessibilityEvents(strip, QAccessible::VisibleDataChanged);
}

} // namespace testing
