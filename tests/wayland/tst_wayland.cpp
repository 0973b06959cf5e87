// The demonstration program under a Wayland compositor (headless sway, scripts/with-sway), which shows
// a program the pointer only while it is over one of its windows. Each test starts the real program,
// gives the seat a pointer through the compositor's virtual-pointer protocol (virtual-pointer, built
// beside this test) when it needs one, and reads the window back with grim. Every expectation is
// polled against fresh screenshots until it holds or a deadline passes.
//
// The headless output draws the pointer into the pictures: where a check reads pixels, the pointer
// rests elsewhere (beside the strip's caption, low in the open panel, or outside the window).
#include "WaylandDemo.h"

#include <QLineF>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <optional>

using namespace e2e;

namespace {

// How long a state must last where nothing is to change: the watches decide every 25 ms and a slide
// shows its first step 25 ms later, so a second holds 40 chances to go wrong.
constexpr int kQuietMs = 1000;
// The longest step of the pointer between two motion events when it glides, as a hand moves it.
constexpr double kGlideStep = 20;

// Pointer places in the window, clear of the pixels the checks read (see above).
const QPoint kBesideLeftCaption(3, 300);               // over the left strip, left of the captions
const QPoint kLowInLeftPanel(100, kClientHeight - 19); // in the open left panel, clear of its checks
const QPoint kAboveThePicture(kClientWidth / 2, 40);
// Outside the window, straight above the picture: the pointer leaves through the top edge there.
const QPoint kAboveTheWindow(kClientWidth / 2, -60);
// Outside the window, far from it.
const QPoint kFarAway(-150, kClientHeight + 150);

// The seat's pointer, for as long as this object lives: a virtual-pointer process fed on its stdin.
class VirtualPointer {
public:
    ~VirtualPointer() {
        FProcess.closeWriteChannel();
        if (!FProcess.waitForFinished(kToolMs))
            FProcess.kill();
    }

    // Creates the pointer; `origin` is the window's place on the output, for the moves below.
    QString start(const QPoint& origin) {
        FOrigin = origin;
        FProcess.setProcessChannelMode(QProcess::SeparateChannels);
        FProcess.setReadChannel(QProcess::StandardOutput);
        FProcess.start(QStringLiteral(ZAREL_VIRTUAL_POINTER), {});
        const QString answer = readLine();
        return answer.startsWith(QLatin1String("ready ")) ? QString()
                                                          : QStringLiteral("virtual-pointer: %1").arg(answer);
    }

    // Moves the pointer to a point in the window's coordinates at once.
    QString jumpTo(const QPoint& clientPoint) {
        FAt = clientPoint;
        const QPoint p = FOrigin + clientPoint;
        return command(QStringLiteral("move %1 %2").arg(p.x()).arg(p.y()));
    }

    // Moves the pointer in a straight line, in short steps, as a hand moves it: the window hears of
    // it where it crosses.
    QString glideTo(const QPoint& clientPoint) {
        if (!FAt)
            return jumpTo(clientPoint);
        const QLineF path(*FAt, clientPoint);
        const int steps = std::max(1, int(std::ceil(path.length() / kGlideStep)));
        for (int i = 1; i <= steps; ++i) {
            const QString problem = jumpTo(path.pointAt(double(i) / steps).toPoint());
            if (!problem.isEmpty())
                return problem;
        }
        return {};
    }

    QString click() { return command(QStringLiteral("click left")); }

private:
    QString command(const QString& line) {
        FProcess.write(line.toLatin1() + '\n');
        const QString answer = readLine();
        return answer == QLatin1String("ok") ? QString()
                                             : QStringLiteral("virtual-pointer %1: %2").arg(line, answer);
    }

    QString readLine() {
        while (!FProcess.canReadLine())
            if (!FProcess.waitForReadyRead(kToolMs))
                return QStringLiteral("no answer (%1)")
                    .arg(QString::fromLocal8Bit(FProcess.readAllStandardError()).trimmed());
        return QString::fromLatin1(FProcess.readLine()).trimmed();
    }

    QProcess FProcess;
    QPoint FOrigin;
    std::optional<QPoint> FAt;
};

// The left panel shut: its edge line at 26 and the central panel's face beside it.
QString leftShut(const QImage& image) {
    return firstOf({column(image, kShutWidth - 1, kLine, QStringLiteral("shut left panel's edge line")),
                    column(image, kShutWidth, kCentralFace, QStringLiteral("beside the shut left panel"))});
}

} // namespace

class tst_Wayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingOpensWhileNobodyKnowsThePointer();
    void hoverOpensTheLeftPanelAndLeavingShutsIt();
    void pinHoldsThePanelOpen();
    void tabClickSwitchesThePage();
    void leavingTheWindow_data();
    void leavingTheWindow();
    void endsWhenClosedAfterThePointerLeft_data();
    void endsWhenClosedAfterThePointerLeft();

private:
    QString waitFor(const Check& check, const QString& state) {
        return waitForScreen([this] { return FDemo->grab(); }, check, state);
    }
    QString stays(const Check& check, const QString& state) {
        return screenStays([this] { return FDemo->grab(); }, check, state, kQuietMs);
    }
    QString givePointer();
    QString openLeftPanel();
    QString clickPinAndRest(const QImage& glyphs, const QString& what);

    std::unique_ptr<WaylandDemo> FDemo;
    std::unique_ptr<VirtualPointer> FPointer;
    QImage FPicture; // the picture as it showed at start-up
    QImage FUnpinnedGlyphs;
    QImage FPinnedGlyphs;
};

void tst_Wayland::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("SWAYSOCK"),
             "run inside scripts/with-sway");
    for (const QString& tool : {QStringLiteral("grim"), QStringLiteral("swaymsg")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
    QString problem = loadGlyphs(QStringLiteral("pin-unpinned.png"), &FUnpinnedGlyphs);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = loadGlyphs(QStringLiteral("pin-pinned.png"), &FPinnedGlyphs);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_Wayland::init() {
    FDemo = std::make_unique<WaylandDemo>();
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

void tst_Wayland::cleanup() {
    FPointer.reset();
    const QString problem = FDemo->close();
    FDemo.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QString tst_Wayland::givePointer() {
    FPointer = std::make_unique<VirtualPointer>();
    return FPointer->start(FDemo->client().topLeft());
}

QString tst_Wayland::openLeftPanel() {
    QString problem = FPointer->glideTo(kBesideLeftCaption);
    if (problem.isEmpty())
        problem =
            waitFor([](const QImage& image) { return leftOpen(image); }, QStringLiteral("left panel open"));
    return problem;
}

// Clicks the pin, then rests the pointer low in the open panel, where the pin and the layout show.
QString tst_Wayland::clickPinAndRest(const QImage& glyphs, const QString& what) {
    QString problem = FPointer->glideTo(kPinButton.center());
    if (problem.isEmpty())
        problem = FPointer->click();
    if (problem.isEmpty())
        problem = FPointer->glideTo(kLowInLeftPanel);
    if (problem.isEmpty())
        problem = waitFor([&](const QImage& image) { return pinGlyph(image, glyphs, what); },
                          QStringLiteral("the %1 pin").arg(what));
    return problem;
}

// With no pointer on the seat, and then with one that has never been over the window, nobody can
// tell where the pointer is: both panels stay shut.
void tst_Wayland::nothingOpensWhileNobodyKnowsThePointer() {
    const Check shut = [this](const QImage& image) { return startLayout(image, FPicture); };
    QCOMPARE(stays(shut, QStringLiteral("no pointer: both panels shut")), QString());
    QCOMPARE(givePointer(), QString());
    QCOMPARE(FPointer->jumpTo(kFarAway), QString());
    QCOMPARE(stays(shut, QStringLiteral("a pointer far from the window: both panels shut")), QString());
}

// The pointer on the left strip opens the left panel to 180 px; over the picture, it shuts again.
void tst_Wayland::hoverOpensTheLeftPanelAndLeavingShutsIt() {
    QCOMPARE(givePointer(), QString());
    QCOMPARE(openLeftPanel(), QString());
    QCOMPARE(FPointer->glideTo(kOverPicture), QString());
    const QString wrong =
        waitFor([](const QImage& image) { return bothShut(image); }, QStringLiteral("both panels shut"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A click on the pin puts the central panel beside the open left panel, which then stays open while
// the pointer leaves the window; unpinned, it shuts once the pointer has left, and the central panel
// follows its edge.
void tst_Wayland::pinHoldsThePanelOpen() {
    QCOMPARE(givePointer(), QString());
    QCOMPARE(openLeftPanel(), QString());
    QCOMPARE(clickPinAndRest(FPinnedGlyphs, QStringLiteral("upright")), QString());
    const Check pinned = [this](const QImage& image) { return pinnedLayout(image, FPicture); };
    QString wrong = waitFor(pinned, QStringLiteral("central panel beside the pinned panel"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QCOMPARE(FPointer->glideTo(kAboveThePicture), QString());
    QCOMPARE(FPointer->glideTo(kAboveTheWindow), QString());
    QCOMPARE(stays(pinned, QStringLiteral("pinned open with the pointer gone")), QString());

    QCOMPARE(FPointer->glideTo(kLowInLeftPanel), QString());
    QCOMPARE(clickPinAndRest(FUnpinnedGlyphs, QStringLiteral("lying")), QString());
    QCOMPARE(FPointer->glideTo(kAboveThePicture), QString());
    QCOMPARE(FPointer->glideTo(kAboveTheWindow), QString());
    wrong = waitFor(
        [this](const QImage& image) {
            return firstOf({bothShut(image), pictureAt(image, kShutWidth, kClientWidth - kShutWidth - 1,
                                                       kPictureLeftAfterFollow, FPicture)});
        },
        QStringLiteral("left panel shut with the central panel at its edge"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A click on the second tab of the open left panel shows its second page.
void tst_Wayland::tabClickSwitchesThePage() {
    QCOMPARE(givePointer(), QString());
    QCOMPARE(openLeftPanel(), QString());
    const int secondTab = kStripTop + (tabTopRow(kLeftStrip, 1) + tabTopRow(kLeftStrip, 2)) / 2;
    QCOMPARE(FPointer->glideTo(QPoint(kBesideLeftCaption.x(), secondTab)), QString());
    QCOMPARE(FPointer->click(), QString());
    QCOMPARE(FPointer->glideTo(kLowInLeftPanel), QString());
    const QString wrong = waitFor(
        [](const QImage& image) {
            return firstOf({leftOpen(image), activeTab(image, kLeftStrip, 1)});
        },
        QStringLiteral("second tab active"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Wayland::leavingTheWindow_data() {
    QTest::addColumn<QPoint>("through"); // the last point inside, from the open left panel
    QTest::addColumn<QPoint>("to");      // outside
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("left edge") << QPoint(3, 300) << QPoint(-60, 300) << true;
    QTest::newRow("top edge beside the panel") << QPoint(100, 300) << QPoint(100, -60) << true;
    QTest::newRow("bottom edge beside the panel")
        << QPoint(100, 300) << QPoint(100, kClientHeight + 60) << true;
    QTest::newRow("right edge") << QPoint(kClientWidth - 3, 300) << QPoint(kClientWidth + 60, 300) << false;
}

// Once the pointer has left the window, the program cannot tell where it went: it takes the pointer
// to rest just beyond the edge it left by, and the panels decide as they would on X11. A left panel
// left through the left edge, or the top or bottom edge beside it, stays open; left through the
// right edge, it shuts and the right panel opens.
void tst_Wayland::leavingTheWindow() {
    QFETCH(QPoint, through);
    QFETCH(QPoint, to);
    QFETCH(bool, staysOpen);
    QCOMPARE(givePointer(), QString());
    QCOMPARE(openLeftPanel(), QString());
    QCOMPARE(FPointer->glideTo(through), QString());
    QCOMPARE(FPointer->glideTo(to), QString());
    if (staysOpen) {
        QCOMPARE(
            stays([](const QImage& image) { return leftOpen(image); }, QStringLiteral("left panel open")),
            QString());
        return;
    }
    const QString wrong = waitFor(
        [](const QImage& image) {
            return firstOf({leftShut(image), column(image, kClientWidth - kRightOpenWidth, kLine,
                                                    QStringLiteral("open right panel's edge line"))});
        },
        QStringLiteral("left panel shut, right panel open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// How often the compositor closes the demo after the pointer has left it: one hang in a few dozen
// closes is a fault, so one close proves little.
constexpr int kCloseRuns = 20;

void tst_Wayland::endsWhenClosedAfterThePointerLeft_data() {
    QTest::addColumn<int>("run");
    for (int run = 1; run <= kCloseRuns; ++run)
        QTest::addRow("close %02d", run) << run;
}

// The pointer opens the left panel, goes up through it and leaves the window above it, where the panel
// stays open. The seat loses its pointer, and the compositor closes the window (in cleanup()): the
// program ends with exit code 0, every time.
void tst_Wayland::endsWhenClosedAfterThePointerLeft() {
    QCOMPARE(givePointer(), QString());
    QCOMPARE(openLeftPanel(), QString());
    QCOMPARE(FPointer->glideTo(QPoint(100, 300)), QString());
    QCOMPARE(FPointer->glideTo(QPoint(100, -60)), QString());
    const QString wrong =
        waitFor([](const QImage& image) { return leftOpen(image); }, QStringLiteral("left panel open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    FPointer.reset();
}

QTEST_GUILESS_MAIN(tst_Wayland)
#include "tst_wayland.moc"
