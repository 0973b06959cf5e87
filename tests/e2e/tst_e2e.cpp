// End-to-end tests of the demonstration program. Each test starts the real program on the X display
// that scripts/with-xvfb provides (with openbox, so the window is activated as on a desktop), moves
// the real pointer, clicks and types through xdotool, and reads the result back from the screen.
// Every expectation is polled against fresh screenshots until it holds or a deadline passes.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Colours of the demonstration window. The strip, page and line colours are the side panel's own;
// the central panel's face and the side panel's background come from the "ZarelSystem" style
// (its highlight and window colours).
constexpr QRgb kLine = 0x9A9A9A;              // edge lines, page borders, tab outlines
constexpr QRgb kStripFace = 0xF8F3EC;         // caption strip background, page face
constexpr QRgb kActiveTab = 0xDCC3A6;         // fill of the active tab
constexpr QRgb kCentralFace = 0xDCC3A6;       // the central panel around the picture
constexpr QRgb kPanelFace = 0xF3EEE6;         // side panel background beside its pages
constexpr QRgb kFocusedEditBorder = 0x7F6A52; // the style's frame of the text field with the focus
constexpr int kFocusDot = 63;                 // grey level of the dots of the focus frame

constexpr int kClientWidth = 880;
constexpr int kClientHeight = 634;
constexpr int kShutWidth = 27;
constexpr int kLeftOpenWidth = 180;
constexpr int kRightOpenWidth = 176;
constexpr int kPictureWidth = 660;
constexpr int kPictureHeight = 440;
constexpr int kPictureTop = (kClientHeight - kPictureHeight) / 2; // 97

// The central panel spans the client width less 25 px on each side while nothing is pinned, and
// starts at the left panel's edge while that is pinned open.
constexpr int kPictureLeftAtStart = 25 + (kClientWidth - 50 - kPictureWidth) / 2; // 110
constexpr int kPictureLeftPinned =
    kLeftOpenWidth + (kClientWidth - kLeftOpenWidth - 25 - kPictureWidth) / 2; // 187
// After an unpin the central panel follows the shutting panel's edge down to 27 px.
constexpr int kPictureLeftAfterFollow =
    kShutWidth + (kClientWidth - kShutWidth - 25 - kPictureWidth) / 2; // 111

// The open left panel's header is (26, 2, 151, 25); its pin button is a 21 px square 2 px inside
// the header's right end.
const QRect kPinButton(26 + 151 - 25 + 2, 2 + 2, 21, 21);
// The caption editor on the left panel's first page (page at 26, 29; frame at 10, 9 inside it).
const QRect kEdit1(26 + 10 + 6, 29 + 9 + 20, 121, 21);
const QRect kButton1(26 + 10 + 6, 29 + 9 + 47, 121, 25);
// Pointer places: over the left panel's strip, over the right one's, and over the picture (outside
// both panels' hover regions).
const QPoint kOverLeftStrip(13, 300);
const QPoint kOverRightStrip(kClientWidth - 13, 300);
const QPoint kOverPicture(kClientWidth / 2, kClientHeight / 2);

constexpr int kDeadlineMs = 10000;

// --- Caption strips ----------------------------------------------------------------------------
// Both strips are 26 x 603 at 29 px below the top; the left one at the client's left edge, the
// right one at its right edge. Tab i runs from row nearest(i * h + 5) - 1, h = 598 / tab count.
struct Strip {
    int left;
    int tabs;
    bool leftSide;
};
constexpr int kStripTop = 29;
constexpr int kStripWidth = 26;
constexpr int kStripHeight = 603;
constexpr int kStripOffsetTop = 5;
const Strip kLeftStrip{0, 4, true};
const Strip kRightStrip{kClientWidth - kStripWidth, 2, false};

int tabTopRow(const Strip& strip, int index) {
    const double tabHeight = double(kStripHeight - kStripOffsetTop) / strip.tabs;
    return int(std::nearbyint(index * tabHeight + kStripOffsetTop)) - 1;
}

// --- Pixels --------------------------------------------------------------------------------------
QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

QString hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Empty when every pixel of `area` has `colour`, else where the first one differs.
QString filled(const QImage& image, const QRect& area, QRgb colour, const QString& what) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgbAt(image, x, y) != colour)
                return QStringLiteral("%1: pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(x)
                    .arg(y)
                    .arg(hex(rgbAt(image, x, y)), hex(colour));
    return {};
}

QString column(const QImage& image, int x, QRgb colour, const QString& what) {
    return filled(image, QRect(x, 0, 1, image.height()), colour, what);
}

// Empty when `reference`, placed with its top-left corner at `at`, matches `image` there.
QString matches(const QImage& image, const QPoint& at, const QImage& reference, const QString& what) {
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (rgbAt(image, at.x() + x, at.y() + y) != rgbAt(reference, x, y))
                return QStringLiteral("%1: pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(hex(rgbAt(image, at.x() + x, at.y() + y)), hex(rgbAt(reference, x, y)));
    return {};
}

QString unchanged(const QImage& image, const QImage& before, const QRect& area, const QString& what) {
    return matches(image, area.topLeft(), before.copy(area), what);
}

// The bounding box of the pixels of `area` that differ from `colour`.
QRect boundsOfOther(const QImage& image, const QRect& area, QRgb colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgbAt(image, x, y) != colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString rectText(const QRect& r) {
    return r.isNull()
               ? QStringLiteral("nothing")
               : QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The picture inside the central panel: everything in the visible part of the central panel that
// is not its face must be the picture, at `left`, 97, and equal to the picture seen at start-up.
QString pictureAt(const QImage& image, int centralLeft, int centralRight, int left, const QImage& picture) {
    const QRect expected(left, kPictureTop, kPictureWidth, kPictureHeight);
    const QRect found = boundsOfOther(
        image, QRect(QPoint(centralLeft, 0), QPoint(centralRight, kClientHeight - 1)), kCentralFace);
    if (found != expected)
        return QStringLiteral("picture at %1, expected %2").arg(rectText(found), rectText(expected));
    return picture.isNull() ? QString()
                            : matches(image, expected.topLeft(), picture, QStringLiteral("picture"));
}

// One tab of a caption strip: its top outline, the fill beside the caption, and the dotted focus
// frame's top side, which only the focused panel's active tab shows.
QString stripTab(const QImage& image, const Strip& strip, int index, bool active, bool focused) {
    const int y1 = kStripTop + tabTopRow(strip, index);
    const int y2 = kStripTop + tabTopRow(strip, index + 1);
    const int x1 = strip.left + (strip.leftSide ? 2 : -1); // outline side column (left) or left end
    const int x2 = strip.left + (strip.leftSide ? kStripWidth : kStripWidth - 2);
    const QString tab = QStringLiteral("%1 strip, tab %2").arg(strip.leftSide ? "left" : "right").arg(index);
    const QRect outline = strip.leftSide ? QRect(QPoint(x1 + 1, y1), QPoint(x2 - 1, y1))
                                         : QRect(QPoint(strip.left, y1), QPoint(x2 - 1, y1));
    QString problem = filled(image, outline, kLine, tab + QStringLiteral(" outline"));
    if (!problem.isEmpty())
        return problem;
    const QRgb fill = active ? kActiveTab : kStripFace;
    // A column between the outline (or the strip's open end) and the caption, clear of the dots.
    const int clearColumn = strip.leftSide ? x1 + 3 : strip.left + 3;
    problem = filled(image, QRect(QPoint(clearColumn, y1 + 4), QPoint(clearColumn, y2 - 4)), fill,
                     tab + QStringLiteral(" fill"));
    if (!problem.isEmpty())
        return problem;
    const int dotRow = y1 + 2;
    for (int x = x1 + 2; x < x2 - 2; ++x) {
        const QRgb seen = rgbAt(image, x, dotRow);
        const bool dot = active && focused && (x - x1 - 2) % 2 == 0;
        const bool ok = dot ? std::abs(qRed(seen) - kFocusDot) <= 2 &&
                                  std::abs(qGreen(seen) - kFocusDot) <= 2 &&
                                  std::abs(qBlue(seen) - kFocusDot) <= 2
                            : seen == fill;
        if (!ok)
            return QStringLiteral("%1 focus frame row: pixel (%2, %3) is %4, expected %5")
                .arg(tab)
                .arg(x)
                .arg(dotRow)
                .arg(hex(seen), dot ? QStringLiteral("a dot of grey %1").arg(kFocusDot) : hex(fill));
    }
    return {};
}

QString stripState(const QImage& image, const Strip& strip, int active, bool focused) {
    for (int i = 0; i < strip.tabs; ++i) {
        const QString problem = stripTab(image, strip, i, i == active, focused);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The pin button shows the first (normal) glyph of `glyphs` centred; only its opaque pixels count.
QString pinGlyph(const QImage& image, const QImage& glyphs, const QString& what) {
    const QImage glyph = glyphs.copy(0, 0, glyphs.width() / 4, glyphs.height());
    const QPoint at = kPinButton.topLeft() + QPoint((kPinButton.width() - glyph.width()) / 2,
                                                    (kPinButton.height() - glyph.height()) / 2);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255 &&
                rgbAt(image, at.x() + x, at.y() + y) != rgbAt(glyph, x, y))
                return QStringLiteral(
                           "pin button does not show the %1 pin: pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(hex(rgbAt(image, at.x() + x, at.y() + y)), hex(rgbAt(glyph, x, y)));
    return {};
}

// The first failure among the given descriptions, or empty.
QString firstOf(std::initializer_list<QString> problems) {
    for (const QString& problem : problems)
        if (!problem.isEmpty())
            return problem;
    return {};
}

// --- Layouts of the demonstration window ----------------------------------------------------------
// Both panels shut, 27 px wide: their edge lines in columns 26 and 853, the central panel's face
// right beside them, and the picture centred in the central panel.
QString bothShut(const QImage& image) {
    return firstOf(
        {column(image, kShutWidth - 1, kLine, QStringLiteral("left panel's edge line")),
         column(image, kClientWidth - kShutWidth, kLine, QStringLiteral("right panel's edge line"))});
}

QString startLayout(const QImage& image, const QImage& picture = {}) {
    return firstOf(
        {bothShut(image), column(image, kShutWidth, kCentralFace, QStringLiteral("left of the picture")),
         column(image, kClientWidth - kShutWidth - 1, kCentralFace, QStringLiteral("right of the picture")),
         pictureAt(image, kShutWidth, kClientWidth - kShutWidth - 1, kPictureLeftAtStart, picture)});
}

// Right after start-up: the layout above, both first tabs active, and the right panel holding the
// keyboard focus, so only its strip shows the focus frame.
QString startScreen(const QImage& image, const QImage& picture = {}) {
    return firstOf({startLayout(image, picture), stripState(image, kLeftStrip, 0, false),
                    stripState(image, kRightStrip, 0, true)});
}

// The left panel fully open: its edge line in column 179, its background beside the page, and the
// active page's face from column 27 on.
QString leftOpen(const QImage& image) {
    return firstOf({column(image, kLeftOpenWidth - 1, kLine, QStringLiteral("open left panel's edge line")),
                    filled(image, QRect(kLeftOpenWidth - 3, 0, 2, kClientHeight), kPanelFace,
                           QStringLiteral("open left panel beside its page")),
                    filled(image, QRect(kShutWidth, kStripTop + 1, 1, kStripHeight - 2), kStripFace,
                           QStringLiteral("page face"))});
}

// The central panel stands beside the pinned left panel, the picture re-centred in it.
QString pinnedLayout(const QImage& image, const QImage& picture) {
    return firstOf(
        {leftOpen(image), column(image, kLeftOpenWidth, kCentralFace, QStringLiteral("central panel's edge")),
         pictureAt(image, kLeftOpenWidth, kClientWidth - kShutWidth - 1, kPictureLeftPinned, picture)});
}

QString loadGlyphs(const QString& name, QImage* glyphs) {
    const QString path = QStringLiteral(ZAREL_RESOURCE_DIR "/pins/") + name;
    if (!glyphs->load(path))
        return QStringLiteral("cannot read %1").arg(path);
    *glyphs = glyphs->convertToFormat(QImage::Format_ARGB32);
    return {};
}

// --- Driving the X display -----------------------------------------------------------------------
// Runs a tool to its end; empty on success, else what went wrong.
QString runTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 %2: did not finish").arg(program, arguments.join(' '));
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

QString xdotool(const QStringList& arguments) {
    return runTool(QStringLiteral("xdotool"), arguments);
}

// The demonstration program and its main window.
class Demo {
public:
    ~Demo() { kill(); }

    QString start() {
        QString problem =
            xdotool({"mousemove", QString::number(screenCentre().x()), QString::number(screenCentre().y())});
        if (!problem.isEmpty())
            return problem;
        const QByteArray chosen = qgetenv("ZAREL_DEMO");
        const QString program =
            chosen.isEmpty() ? QStringLiteral(ZAREL_DEMO_PROGRAM) : QString::fromLocal8Bit(chosen);
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start(program, {});
        if (!FProcess.waitForStarted(10000))
            return QStringLiteral("cannot start %1: %2").arg(program, FProcess.errorString());
        QString ids;
        const bool shown = QTest::qWaitFor(
            [&] {
                if (FProcess.state() != QProcess::Running)
                    return true;
                runTool(QStringLiteral("xdotool"),
                        {"search", "--onlyvisible", "--pid", QString::number(FProcess.processId())}, &ids);
                return !ids.trimmed().isEmpty();
            },
            kDeadlineMs);
        if (FProcess.state() != QProcess::Running)
            return QStringLiteral("the demo ended (exit code %1) before showing its window")
                .arg(FProcess.exitCode());
        if (!shown)
            return QStringLiteral("the demo showed no window");
        FWindow = ids.split('\n', Qt::SkipEmptyParts).first().trimmed();
        return locate();
    }

    // Closes the window as a user would (Alt+F4 through the window manager); the program must end
    // with exit code 0.
    QString close() {
        if (FProcess.state() == QProcess::NotRunning)
            return QStringLiteral("the demo has ended on its own (exit code %1)").arg(FProcess.exitCode());
        xdotool({"key", "--clearmodifiers", "alt+F4"});
        if (!FProcess.waitForFinished(10000)) {
            kill();
            return QStringLiteral("the demo did not end when its window was closed");
        }
        if (FProcess.exitStatus() != QProcess::NormalExit || FProcess.exitCode() != 0)
            return QStringLiteral("the demo ended with exit code %1").arg(FProcess.exitCode());
        return {};
    }

    void kill() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    // Reads the screen position and size of the window's client area.
    QString locate() {
        QString info;
        QString problem = runTool(QStringLiteral("xwininfo"), {"-id", FWindow}, &info);
        if (!problem.isEmpty())
            return problem;
        const auto field = [&](const QString& name) {
            for (const QString& line : info.split('\n'))
                if (line.trimmed().startsWith(name))
                    return line.section(':', 1).trimmed().toInt();
            return -1;
        };
        FClient = QRect(field(QStringLiteral("Absolute upper-left X")),
                        field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
                        field(QStringLiteral("Height")));
        return {};
    }

    QString windowName() const {
        QString name;
        runTool(QStringLiteral("xdotool"), {"getwindowname", FWindow}, &name);
        return name.chopped(name.endsWith('\n') ? 1 : 0);
    }

    QRect client() const { return FClient; }

    // The window's client area as it is on the screen now.
    QImage grab() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, FClient.x(), FClient.y(), FClient.width(), FClient.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QString moveTo(const QPoint& clientPoint) {
        return xdotool(QStringList{"mousemove"} << screen(clientPoint));
    }

    QString clickAt(const QPoint& clientPoint) {
        return xdotool(QStringList{"mousemove"} << screen(clientPoint) << "click"
                                                << "1");
    }

    QString keys(const QStringList& names) {
        return xdotool(QStringList{"key", "--clearmodifiers"} << names);
    }

    // Presses and holds the modifier keys, then presses and releases `key`.
    QString pressWith(const QStringList& modifiers, const QString& key) {
        QStringList arguments;
        for (const QString& modifier : modifiers)
            arguments << "keydown" << modifier;
        return xdotool(arguments << "key" << key);
    }

    QString release(const QStringList& modifiers) {
        QStringList arguments;
        for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
            arguments << "keyup" << *it;
        return xdotool(arguments);
    }

    QString type(const QString& text) { return xdotool({"type", "--clearmodifiers", "--", text}); }

private:
    static QPoint screenCentre() { return QGuiApplication::primaryScreen()->geometry().center(); }

    QStringList screen(const QPoint& clientPoint) const {
        const QPoint p = FClient.topLeft() + clientPoint;
        return {QString::number(p.x()), QString::number(p.y())};
    }

    QProcess FProcess;
    QString FWindow;
    QRect FClient;
};

} // namespace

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
    QString waitFor(const std::function<QString(const QImage&)>& check, const QString& state,
                    QImage* seen = nullptr);
    QString openLeftPanel();
    QString pinLeftPanel();

    Demo* FDemo = nullptr;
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
    FDemo = new Demo;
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

QString tst_E2E::waitFor(const std::function<QString(const QImage&)>& check, const QString& state,
                         QImage* seen) {
    QImage image;
    QString problem;
    const bool reached = QTest::qWaitFor(
        [&] {
            image = FDemo->grab();
            problem = check(image);
            return problem.isEmpty();
        },
        kDeadlineMs);
    if (seen)
        *seen = image;
    if (reached)
        return {};
    QString file = QStringLiteral("e2e-%1").arg(QString::fromLatin1(QTest::currentTestFunction()));
    if (QTest::currentDataTag())
        file += '-' + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    file = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(file + QStringLiteral(".png"));
    image.save(file);
    return QStringLiteral("%1 not reached within %2 ms: %3 (screen saved to %4)")
        .arg(state)
        .arg(kDeadlineMs)
        .arg(problem, file);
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
