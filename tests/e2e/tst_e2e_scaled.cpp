// End-to-end test of the demonstration program at scale factor 2 (QT_SCALE_FACTOR=2, two device
// pixels to a logical one): the left caption strip on the screen is, pixel for pixel, the strip
// rendered at ratio 2 by the program's own start-up offscreen (zarel-strip-reference), and not the
// picture of ratio 1 enlarged; the pin shows its glyph drawn at twice the resolution.
//
// Runs inside scripts/with-xvfb --wm on a screen large enough for the doubled window
// (WITH_XVFB_SCREEN=2560x2048x24, as CTest sets it). Expectations are polled with a deadline.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

constexpr int kScale = 2;
// The window in logical pixels, as the program lays it out.
constexpr int kClientWidth = 880;
constexpr int kClientHeight = 634;
constexpr int kStripTop = 29;
constexpr int kStripWidth = 26;
constexpr int kStripHeight = 603;
constexpr QRgb kLine = 0x9A9A9A;
// The first tab's outline: its top edge on row 4, its side in column 2.
constexpr int kFirstTabTop = 4;
constexpr int kFirstTabBottom = 153;
constexpr int kOutlineColumn = 2;
// The caption of the first tab stands in these logical columns, over these rows.
const QRect kFirstCaption(7, 100, 13, 49);
// The open left panel's pin button (21 x 21) and the glyph centred in it, in logical pixels.
const QRect kPinButton(26 + 151 - 25 + 2, 2 + 2, 21, 21);
constexpr int kGlyph = 19;
const QPoint kOverLeftStrip(13, 300);
constexpr int kDeadlineMs = 10000;

QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

QString hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Empty when `image` holds `expected` at `at`, else the first pixel that differs.
QString matches(const QImage& image, const QPoint& at, const QImage& expected, const QString& what) {
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (rgbAt(image, at.x() + x, at.y() + y) != rgbAt(expected, x, y))
                return QStringLiteral("%1: device pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(hex(rgbAt(image, at.x() + x, at.y() + y)), hex(rgbAt(expected, x, y)));
    return {};
}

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

QString runTool(const QString& program, const QStringList& arguments, QString* output = nullptr,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(kDeadlineMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1: did not finish").arg(program);
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2: exit code %3: %4")
            .arg(program, arguments.join(' '))
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return {};
}

} // namespace

class tst_E2EScaled : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stripAndPinAreDrawnForTheDevice();

private:
    QString start();
    QImage grab() const;
    // Polls the screen until `check` finds nothing wrong; else what was wrong at the deadline, with the
    // last picture saved beside the test.
    QString waitFor(const std::function<QString(const QImage&)>& check, const QString& state);

    QImage FReference;
    QImage FPin2x;
    QProcess FDemo;
    QRect FClient; // device pixels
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(kScale));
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
    if (FDemo.state() != QProcess::NotRunning) {
        runTool(QStringLiteral("xdotool"), {"key", "--clearmodifiers", "alt+F4"});
        if (!FDemo.waitForFinished(kDeadlineMs)) {
            FDemo.kill();
            FDemo.waitForFinished();
            QFAIL("the demo did not end when its window was closed");
        }
        QCOMPARE(FDemo.exitCode(), 0);
    }
}

QString tst_E2EScaled::start() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QString problem = runTool(QStringLiteral("xdotool"), {"mousemove", QString::number(screen.center().x()),
                                                          QString::number(screen.center().y())});
    if (!problem.isEmpty())
        return problem;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(kScale));
    FDemo.setProcessEnvironment(environment);
    FDemo.setProcessChannelMode(QProcess::ForwardedChannels);
    FDemo.start(QStringLiteral(ZAREL_DEMO_PROGRAM), {});
    if (!FDemo.waitForStarted(kDeadlineMs))
        return QStringLiteral("cannot start the demo: %1").arg(FDemo.errorString());
    QString ids;
    const bool shown = QTest::qWaitFor(
        [&] {
            runTool(QStringLiteral("xdotool"),
                    {"search", "--onlyvisible", "--pid", QString::number(FDemo.processId())}, &ids);
            return FDemo.state() != QProcess::Running || !ids.trimmed().isEmpty();
        },
        kDeadlineMs);
    if (!shown || FDemo.state() != QProcess::Running)
        return QStringLiteral("the demo showed no window");
    QString info;
    problem =
        runTool(QStringLiteral("xwininfo"), {"-id", ids.split('\n', Qt::SkipEmptyParts).first()}, &info);
    if (!problem.isEmpty())
        return problem;
    const auto field = [&](const QString& name) {
        for (const QString& line : info.split('\n'))
            if (line.trimmed().startsWith(name))
                return line.section(':', 1).trimmed().toInt();
        return -1;
    };
    FClient =
        QRect(field(QStringLiteral("Absolute upper-left X")), field(QStringLiteral("Absolute upper-left Y")),
              field(QStringLiteral("Width")), field(QStringLiteral("Height")));
    return {};
}

QImage tst_E2EScaled::grab() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, FClient.x(), FClient.y(), FClient.width(), FClient.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString tst_E2EScaled::waitFor(const std::function<QString(const QImage&)>& check, const QString& state) {
    QImage image;
    QString problem;
    if (QTest::qWaitFor(
            [&] {
                image = grab();
                problem = check(image);
                return problem.isEmpty();
            },
            kDeadlineMs))
        return {};
    const QString file =
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(
                QStringLiteral("e2e-scaled-%1.png").arg(QString::fromLatin1(QTest::currentTestFunction())));
    image.save(file);
    return QStringLiteral("%1 not reached within %2 ms: %3 (screen saved to %4)")
        .arg(state)
        .arg(kDeadlineMs)
        .arg(problem, file);
}

void tst_E2EScaled::stripAndPinAreDrawnForTheDevice() {
    const QString problem = start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(FClient.size(), QSize(kClientWidth, kClientHeight) * kScale);

    const QPoint strip = QPoint(0, kStripTop) * kScale;
    QString wrong =
        waitFor([&](const QImage& image) { return matches(image, strip, FReference, "left strip"); },
                QStringLiteral("the left strip as rendered at ratio 2"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // By hand as well: the first tab's top edge two device rows high, its side two device columns wide,
    // and a caption drawn for the device, not doubled.
    const QImage shown = grab();
    for (int dy = 0; dy < kScale; ++dy)
        for (int x = (kOutlineColumn + 1) * kScale; x < kStripWidth * kScale; ++x)
            QCOMPARE(hex(rgbAt(shown, x, strip.y() + kFirstTabTop * kScale + dy)), hex(kLine));
    for (int y = kFirstTabTop * kScale; y < kFirstTabBottom * kScale; ++y)
        for (int dx = 0; dx < kScale; ++dx)
            QCOMPARE(hex(rgbAt(shown, kOutlineColumn * kScale + dx, strip.y() + y)), hex(kLine));
    QVERIFY(!madeOfTwoByTwoBlocks(shown, toDevice(kFirstCaption).translated(strip)));

    // The pointer on the strip opens the panel; its pin shows the lying pin drawn at twice the resolution.
    QCOMPARE(runTool(QStringLiteral("xdotool"),
                     {"mousemove", QString::number(FClient.x() + kOverLeftStrip.x() * kScale),
                      QString::number(FClient.y() + kOverLeftStrip.y() * kScale)}),
             QString());
    const QPoint glyph = (kPinButton.topLeft() +
                          QPoint((kPinButton.width() - kGlyph) / 2, (kPinButton.height() - kGlyph) / 2)) *
                         kScale;
    wrong = waitFor([&](const QImage& image) { return matches(image, glyph, FPin2x, "pin glyph"); },
                    QStringLiteral("the open panel's pin at twice the resolution"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(tst_E2EScaled)
#include "tst_e2e_scaled.moc"
