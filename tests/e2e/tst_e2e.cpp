// End-to-end tests of the demonstration program. Each test starts the real program on the X display
// that scripts/with-xvfb provides (with openbox, so the window is activated as on a desktop), moves
// the real pointer, clicks and types through xdotool, and reads the result back from the screen.
// Every expectation is polled against fresh screenshots until it holds or a deadline passes.
#include "EndToEnd.h"
#include "X11Demo.h"

#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace e2e;

class tst_E2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithBothPanelsShutAndPictureCentred();
    void hoverOpensLeftPanelOverPicture();
    void pinPlacesPictureBesidePanel();
    void unpinAndLeaveShutsPanelAndPictureFollows();
    void ctrlTabSwitchesRightPanelPage();
    void setzenRenamesFirstTab_data();
    void setzenRenamesFirstTab();

private:
    // Polls the screen until `check` finds nothing wrong; the description of what was still wrong at
    // the deadline, and the picture then saved beside the test, otherwise.
    QString waitFor(const Check& check, const QString& state, QImage* seen = nullptr);
    QString openLeftPanel();
    QString pinLeftPanel();

    X11Demo* FDemo = nullptr;
    QImage FStart;   // the window right after start-up
    QImage FPicture; // the picture as it showed then
    QImage FUnpinnedGlyphs;
    QImage FPinnedGlyphs;
};

void tst_E2E::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xwininfo")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
    QString problem = loadGlyphs(QStringLiteral("pin-unpinned.png"), &FUnpinnedGlyphs);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = loadGlyphs(QStringLiteral("pin-pinned.png"), &FPinnedGlyphs);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_E2E::init() {
    FDemo = new X11Demo;
    const QString problem = FDemo->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(FDemo->client().size(), QSize(kClientWidth, kClientHeight));
    const QString wrong = waitFor([](const QImage& image) { return startScreen(image); },
                                  QStringLiteral("start-up screen"), &FStart);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    FPicture = FStart.copy(kPictureLeftAtStart, kPictureTop, kPictureWidth, kPictureHeight);
}

void tst_E2E::cleanup() {
    const QString problem = FDemo->close();
    delete FDemo;
    FDemo = nullptr;
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QString tst_E2E::waitFor(const Check& check, const QString& state, QImage* seen) {
    return waitForScreen([this] { return FDemo->grab(); }, check, state, seen);
}

QString tst_E2E::openLeftPanel() {
    const QString problem = FDemo->moveTo(kOverLeftStrip);
    if (!problem.isEmpty())
        return problem;
    return waitFor([](const QImage& image) { return leftOpen(image); }, QStringLiteral("left panel open"));
}

QString tst_E2E::pinLeftPanel() {
    QString problem = openLeftPanel();
    if (problem.isEmpty())
        problem = FDemo->clickAt(kPinButton.center());
    if (problem.isEmpty())
        problem = waitFor(
            [&](const QImage& image) {
                return firstOf({pinGlyph(image, FPinnedGlyphs, QStringLiteral("upright")),
                                pinnedLayout(image, FPicture)});
            },
            QStringLiteral("central panel beside the pinned panel"));
    return problem;
}

// At start-up both panels are shut to 27 px, the central panel spans the client width less 25 px on
// each side with the picture centred in it, both first tabs are active and the right panel has the
// keyboard focus.
void tst_E2E::startsWithBothPanelsShutAndPictureCentred() {
    QCOMPARE(FDemo->windowName(), QStringLiteral(" Testanwendung für das animierte Pagecontrol"));
    QCOMPARE(startScreen(FStart), QString());
}

// The pointer on the left strip opens the left panel to 180 px over the central panel: nothing right
// of the panel changes, neither while it slides nor when it is open.
void tst_E2E::hoverOpensLeftPanelOverPicture() {
    QCOMPARE(FDemo->moveTo(kOverLeftStrip), QString());
    const QRect besidePanel(QPoint(kLeftOpenWidth, 0), QPoint(kClientWidth - 1, kClientHeight - 1));
    QString coveredTooMuch;
    const QString wrong = waitFor(
        [&](const QImage& image) {
            if (coveredTooMuch.isEmpty())
                coveredTooMuch =
                    unchanged(image, FStart, besidePanel, QStringLiteral("beside the sliding panel"));
            return leftOpen(image);
        },
        QStringLiteral("left panel open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2(coveredTooMuch.isEmpty(), qPrintable(coveredTooMuch));
    const QImage open = FDemo->grab();
    QCOMPARE(unchanged(open, FStart, besidePanel, QStringLiteral("beside the open panel")), QString());
    QCOMPARE(pinGlyph(open, FUnpinnedGlyphs, QStringLiteral("lying")), QString());
    QCOMPARE(stripState(open, kLeftStrip, 0, false), QString());
}

// A click on the pin moves the central panel beside the open left panel and re-centres the picture
// there; the pinned panel stays open while the pointer is away, here while the right panel slides
// open over the central panel without moving it.
void tst_E2E::pinPlacesPictureBesidePanel() {
    const QString problem = pinLeftPanel();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QImage pinned = FDemo->grab();

    QCOMPARE(FDemo->moveTo(kOverRightStrip), QString());
    const int rightEdge = kClientWidth - kRightOpenWidth;
    const QString wrong = waitFor(
        [&](const QImage& image) {
            return firstOf(
                {column(image, rightEdge, kLine, QStringLiteral("open right panel's edge line")),
                 unchanged(image, pinned, QRect(QPoint(0, 0), QPoint(rightEdge - 1, kClientHeight - 1)),
                           QStringLiteral("left of the open right panel"))});
        },
        QStringLiteral("right panel open, left panel still pinned open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// After an unpin nothing moves; once the pointer leaves, the left panel slides shut and the central
// panel follows its edge down to 27 px (not back to the 25 px of a window resize), so the picture
// ends one pixel right of where it started.
void tst_E2E::unpinAndLeaveShutsPanelAndPictureFollows() {
    const QString problem = pinLeftPanel();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(FDemo->clickAt(kPinButton.center()), QString());
    QString wrong = waitFor(
        [&](const QImage& image) {
            return firstOf(
                {pinGlyph(image, FUnpinnedGlyphs, QStringLiteral("lying")), pinnedLayout(image, FPicture)});
        },
        QStringLiteral("unpinned, nothing moved"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QCOMPARE(FDemo->moveTo(kOverPicture), QString());
    wrong = waitFor(
        [&](const QImage& image) {
            return firstOf({bothShut(image),
                            column(image, kShutWidth, kCentralFace, QStringLiteral("central panel's edge")),
                            pictureAt(image, kShutWidth, kClientWidth - kShutWidth - 1,
                                      kPictureLeftAfterFollow, FPicture)});
        },
        QStringLiteral("left panel shut with the central panel at its edge"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The right panel has the keyboard focus after start-up: Ctrl+Tab and Ctrl+Shift+Tab move the
// active tab's fill and the focus frame from one tab of its strip to the other, and nothing opens.
// As a user does, the modifiers are held until the page has changed.
void tst_E2E::ctrlTabSwitchesRightPanelPage() {
    const QList<QPair<QStringList, int>> steps{
        {{QStringLiteral("ctrl")}, 1},
        {{QStringLiteral("ctrl")}, 0},
        {{QStringLiteral("ctrl"), QStringLiteral("shift")}, 1},
        {{QStringLiteral("ctrl"), QStringLiteral("shift")}, 0},
    };
    for (const auto& [modifiers, active] : steps) {
        QCOMPARE(FDemo->pressWith(modifiers, QStringLiteral("Tab")), QString());
        const QString wrong = waitFor(
            [&, active = active](const QImage& image) {
                return firstOf({stripState(image, kRightStrip, active, true),
                                stripState(image, kLeftStrip, 0, false), startLayout(image, FPicture)});
            },
            QStringLiteral("right panel's page %1 active after %2+Tab")
                .arg(active + 1)
                .arg(modifiers.join('+')));
        QCOMPARE(FDemo->release(modifiers), QString());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

void tst_E2E::setzenRenamesFirstTab_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("longer caption") << QStringLiteral("Hafen am Wellenbrecher");
    QTest::newRow("empty caption") << QString();
}

// "Setzen" gives the left panel's first page the text of the edit above it, and its tab shows the
// new caption at once: an empty caption leaves the active fill bare, a longer one starts where the
// old one started and runs further up; the other tabs stay as they were.
void tst_E2E::setzenRenamesFirstTab() {
    QFETCH(QString, text);
    QString problem = openLeftPanel();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QImage before = FDemo->grab();
    const int y1 = kStripTop + tabTopRow(kLeftStrip, 0);
    const int y2 = kStripTop + tabTopRow(kLeftStrip, 1);
    const QRect firstTab(QPoint(kLeftStrip.left + 3, y1 + 1), QPoint(kStripWidth - 1, y2 - 1));
    const QRect otherTabs(QPoint(kLeftStrip.left, y2), QPoint(kStripWidth - 1, kStripTop + kStripHeight - 1));
    const QRect oldCaption = boundsOfOther(before, firstTab, kActiveTab);
    QVERIFY2(!oldCaption.isNull(), "the first tab shows no caption before the rename");

    QCOMPARE(FDemo->clickAt(kEdit1.center()), QString());
    problem = waitFor(
        [](const QImage& image) {
            return filled(image, kEdit1.adjusted(0, 0, 1 - kEdit1.width(), 0), kFocusedEditBorder,
                          QStringLiteral("left border of the clicked edit"));
        },
        QStringLiteral("edit focused by the click"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(FDemo->keys({"ctrl+a", "BackSpace"}), QString());
    if (!text.isEmpty())
        QCOMPARE(FDemo->type(text), QString());
    QCOMPARE(FDemo->clickAt(kButton1.center()), QString());

    problem = waitFor(
        [&](const QImage& image) {
            const QString others = unchanged(image, before, otherTabs, QStringLiteral("other tabs"));
            if (!others.isEmpty())
                return others;
            const QRect caption = boundsOfOther(image, firstTab, kActiveTab);
            if (text.isEmpty())
                return caption.isNull()
                           ? QString()
                           : QStringLiteral("first tab still shows text at %1").arg(rectText(caption));
            const bool renamed = caption.left() == oldCaption.left() &&
                                 caption.right() == oldCaption.right() &&
                                 std::abs(caption.bottom() - oldCaption.bottom()) <= 2 &&
                                 caption.top() < oldCaption.top() - 20;
            return renamed ? QString()
                           : QStringLiteral("first tab's caption at %1, the old one was at %2")
                                 .arg(rectText(caption), rectText(oldCaption));
        },
        QStringLiteral("first tab renamed"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(tst_E2E)
#include "tst_e2e.moc"
