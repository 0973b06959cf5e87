// The window designed in Qt Designer (examples/designer), built with uic against an installed package,
// as a person uses it: the panel lies shut with its designed current page marked, opens to the width
// it was designed with, a click on a tab switches pages, and leaving shuts it. ZAREL_DEMO names the
// program.
#include "EndToEnd.h"
#include "X11Demo.h"

#include <QGuiApplication>
#include <QTest>

using namespace e2e;

namespace {

// A panel made with a QWidget parent wears its palette: the strip and the pages its Window, the active
// tab its Highlight, here in Fusion's light palette, which Qt gives a program on a bare X display.
constexpr QRgb kPaletteWindow = 0xEFEFEF;
constexpr QRgb kPaletteHighlight = 0x308CC6;

constexpr int kWidth = 760;
constexpr int kHeight = 480;
constexpr int kDesignedWidth = 200;
constexpr int kTabs = 3;
const QPoint kOverStrip(13, 250);
const QPoint kOverEditor(kWidth / 2, 250);

// The strip is 449 px high from row 29; tab i's middle row.
int tabMiddle(int index) {
    const double tabHeight = (kHeight - 31 - kStripOffsetTop) / double(kTabs);
    return kStripTop + int(kStripOffsetTop + (index + 0.5) * tabHeight);
}

QString activeTabIs(const QImage& image, int active) {
    for (int i = 0; i < kTabs; ++i) {
        const QString problem =
            filled(image, QRect(5, tabMiddle(i), 1, 1), i == active ? kPaletteHighlight : kPaletteWindow,
                   QStringLiteral("tab %1").arg(i));
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The panel's edge line, in column x.
QString edgeAt(const QImage& image, int x) {
    return styleEdgeLineAt(image, x, QStringLiteral("edge line"));
}

} // namespace

class tst_DesignerExample : public QObject {
    Q_OBJECT

private slots:
    void asDesigned();
};

void tst_DesignerExample::asDesigned() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    X11Demo program;
    QString problem = program.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(program.client().size(), QSize(kWidth, kHeight));
    const Grab grab = [&program] { return program.grab(); };

    problem = waitForScreen(
        grab,
        [](const QImage& image) {
            return firstOf({edgeAt(image, kShutWidth - 1), activeTabIs(image, 1)});
        },
        QStringLiteral("shut, the designed second page current"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY(program.moveTo(kOverStrip).isEmpty());
    problem = waitForScreen(
        grab, [](const QImage& image) { return edgeAt(image, kDesignedWidth - 1); },
        QStringLiteral("open to the designed width"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY(program.clickAt(QPoint(13, tabMiddle(0))).isEmpty());
    problem = waitForScreen(
        grab, [](const QImage& image) { return activeTabIs(image, 0); },
        QStringLiteral("the first page after a click on its tab"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY(program.moveTo(kOverEditor).isEmpty());
    problem = waitForScreen(
        grab, [](const QImage& image) { return edgeAt(image, kShutWidth - 1); },
        QStringLiteral("shut again"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = program.close();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(tst_DesignerExample)
#include "tst_designer_example.moc"
