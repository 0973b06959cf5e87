// End-to-end test of the demonstration program at scale factor 2 (QT_SCALE_FACTOR=2, two device
// pixels to a logical one): the left caption strip on the screen is, pixel for pixel, the strip
// rendered at ratio 2 by the program's own start-up offscreen (zarel-strip-reference), and not the
// picture of ratio 1 enlarged; the pin shows its glyph drawn at twice the resolution.
//
// Runs inside scripts/with-xvfb --wm on a screen large enough for the doubled window
// (WITH_XVFB_SCREEN=2560x2048x24, as CTest sets it). Expectations are polled with a deadline.
#include "EndToEnd.h"
#include "X11Demo.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace e2e;

namespace {

constexpr int kScale = 2;
// The first tab's outline: its top edge and the next tab's, its side in column 2.
const int kFirstTabTop = tabTopRow(kLeftStrip, 0);
const int kFirstTabBottom = tabTopRow(kLeftStrip, 1);
constexpr int kOutlineColumn = 2;
// The caption of the first tab stands in these logical columns, over these rows.
const QRect kFirstCaption(7, 100, 13, 49);
// The glyph centred in the open left panel's pin button, in logical pixels.
constexpr int kGlyph = 19;

// Whether every aligned 2 x 2 block of `area` is one colour, as a picture of logical pixels doubled is.
bool madeOfTwoByTwoBlocks(const QImage& image, const QRect& area) {
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb c = rgbAt(image, x, y);
            if (rgbAt(image, x + 1, y) != c || rgbAt(image, x, y + 1) != c || rgbAt(image, x + 1, y + 1) != c)
                return false;
        }
    return true;
}

QRect toDevice(const QRect& logical) {
    return QRect(logical.topLeft() * kScale, logical.size() * kScale);
}

// The environment of a program that runs at scale factor 2.
QProcessEnvironment scaled() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(kScale));
    return environment;
}

} // namespace

class tst_E2EScaled : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stripAndPinAreDrawnForTheDevice();

private:
    // Polls the screen until `check` finds nothing wrong; else what was wrong at the deadline, with the
    // last picture saved beside the test.
    QString waitFor(const Check& check, const QString& state);

    QImage FReference;
    QImage FPin2x;
    std::unique_ptr<X11Demo> FDemo;
};

void tst_E2EScaled::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xwininfo")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY2(screen.width() >= kScale * kClientWidth + 100 && screen.height() >= kScale * kClientHeight + 100,
             "the screen is too small for the doubled window: set WITH_XVFB_SCREEN=2560x2048x24");

    // The strip as the program renders it at scale 2, offscreen.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("strip.png"));
    QProcessEnvironment environment = scaled();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString problem = runTool(QStringLiteral(ZAREL_STRIP_REFERENCE), {file}, nullptr, environment);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(FReference.load(file));
    FReference = FReference.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(FReference.size(), QSize(kStripWidth, kStripHeight) * kScale);
    QVERIFY2(!madeOfTwoByTwoBlocks(FReference, toDevice(kFirstCaption)),
             "the reference strip is the picture of ratio 1 enlarged");

    QVERIFY(FPin2x.load(QStringLiteral(ZAREL_RESOURCE_DIR "/pins/pin-unpinned-2x.png")));
    FPin2x = FPin2x.convertToFormat(QImage::Format_RGB32).copy(0, 0, kGlyph * kScale, kGlyph * kScale);
}

void tst_E2EScaled::cleanup() {
    if (!FDemo)
        return;
    const QString problem = FDemo->close();
    FDemo.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QString tst_E2EScaled::waitFor(const Check& check, const QString& state) {
    return waitForScreen([this] { return FDemo->grab(); }, check, state);
}

void tst_E2EScaled::stripAndPinAreDrawnForTheDevice() {
    FDemo = std::make_unique<X11Demo>();
    const QString problem = FDemo->start(scaled());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(FDemo->client().size(), QSize(kClientWidth, kClientHeight) * kScale);

    const QPoint strip = QPoint(0, kStripTop) * kScale;
    QString wrong =
        waitFor([&](const QImage& image) { return matches(image, strip, FReference, "left strip"); },
                QStringLiteral("the left strip as rendered at ratio 2"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // By hand as well: the first tab's top edge two device rows high, its side two device columns wide,
    // and a caption drawn for the device, not doubled.
    const QImage shown = FDemo->grab();
    for (int dy = 0; dy < kScale; ++dy)
        for (int x = (kOutlineColumn + 1) * kScale; x < kStripWidth * kScale; ++x)
            QCOMPARE(hex(rgbAt(shown, x, strip.y() + kFirstTabTop * kScale + dy)), hex(kLine));
    for (int y = kFirstTabTop * kScale; y < kFirstTabBottom * kScale; ++y)
        for (int dx = 0; dx < kScale; ++dx)
            QCOMPARE(hex(rgbAt(shown, kOutlineColumn * kScale + dx, strip.y() + y)), hex(kLine));
    QVERIFY(!madeOfTwoByTwoBlocks(shown, toDevice(kFirstCaption).translated(strip)));

    // The pointer on the strip opens the panel; its pin shows the lying pin drawn at twice the resolution.
    QCOMPARE(FDemo->moveTo(kOverLeftStrip * kScale), QString());
    const QPoint glyph = (kPinButton.topLeft() +
                          QPoint((kPinButton.width() - kGlyph) / 2, (kPinButton.height() - kGlyph) / 2)) *
                         kScale;
    wrong = waitFor([&](const QImage& image) { return matches(image, glyph, FPin2x, "pin glyph"); },
                    QStringLiteral("the open panel's pin at twice the resolution"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(tst_E2EScaled)
#include "tst_e2e_scaled.moc"
