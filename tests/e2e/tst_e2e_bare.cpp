// The demonstration program on an X server without a window manager. Nothing activates its window
// there, so Qt calls the application inactive from start to end; the application is active all the
// same (no other application has been activated), and the pointer opens and shuts the side panels.
#include "EndToEnd.h"
#include "X11Demo.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

using namespace e2e;

class tst_E2EBare : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hoverOpensAndLeavingShuts_data();
    void hoverOpensAndLeavingShuts();

private:
    QString waitFor(const Check& check, const QString& state) {
        return waitForScreen([this] { return FDemo->grab(); }, check, state);
    }

    std::unique_ptr<X11Demo> FDemo;
    QImage FPicture; // the picture as it showed at start-up
};

void tst_E2EBare::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& tool :
         {QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
    // A window manager announces itself on the root window.
    QString wm;
    runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, &wm);
    QVERIFY2(!wm.contains(QStringLiteral("window id")), "a window manager runs on this display");
}

void tst_E2EBare::init() {
    FDemo = std::make_unique<X11Demo>();
    const QString problem = FDemo->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(FDemo->client().size(), QSize(kClientWidth, kClientHeight));
    QImage start;
    const QString wrong = waitForScreen([this] { return FDemo->grab(); },
                                        [](const QImage& image) { return startLayout(image); },
                                        QStringLiteral("start-up layout"), &start);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    FPicture = start.copy(kPictureLeftAtStart, kPictureTop, kPictureWidth, kPictureHeight);
}

void tst_E2EBare::cleanup() {
    // With no window manager there is nobody to close the window as a user would.
    FDemo.reset();
}

void tst_E2EBare::hoverOpensAndLeavingShuts_data() {
    QTest::addColumn<QPoint>("strip");
    QTest::addColumn<int>("openEdge"); // the open panel's edge line

    QTest::newRow("left panel") << kOverLeftStrip << kLeftOpenWidth - 1;
    QTest::newRow("right panel") << kOverRightStrip << kClientWidth - kRightOpenWidth;
}

// The pointer on a strip opens its panel over the picture; over the picture, the panel shuts again
// and the window is as it started.
void tst_E2EBare::hoverOpensAndLeavingShuts() {
    QFETCH(QPoint, strip);
    QFETCH(int, openEdge);
    QCOMPARE(FDemo->moveTo(strip), QString());
    QString wrong = waitFor(
        [&](const QImage& image) {
            return column(image, openEdge, kLine, QStringLiteral("open panel's edge line"));
        },
        QStringLiteral("panel open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QCOMPARE(FDemo->moveTo(kOverPicture), QString());
    wrong = waitFor([&](const QImage& image) { return startLayout(image, FPicture); },
                    QStringLiteral("both panels shut, the picture where it started"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(tst_E2EBare)
#include "tst_e2e_bare.moc"
