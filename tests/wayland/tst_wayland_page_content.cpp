// What a page holds, under a Wayland compositor (headless sway, scripts/with-sway): the panel of
// zarel-page-content opens, from code or by its pin, and the list, the plain text editor and the table
// on its page show on the compositor's output (grim) exactly what the program paints of them afresh,
// pixel for pixel, as tests/e2e/tst_page_content compares them under Xvfb. A Wayland client cannot read
// the screen, nor learn where its window is: the program writes what it paints into files, and the test
// finds the window in the compositor's tree and reads the output. The seat has no keyboard; the program
// takes its commands on stdin.
//
// The page's label has no native window of its own here: Qt 6.4's Wayland client leaves stale pixels in
// a window whose native child windows are resized, a plain Qt window without a panel as much (see
// README.md), and every widget of the page shares that window.
#include "ReportingProgram.h"
#include "WaylandDemo.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;

namespace {

constexpr int kOpenWidth = 320;
// The widgets compared: an item view, a text editor and a table, each a scroll area with a viewport.
const QStringList kCompared = {QStringLiteral("QListWidget"), QStringLiteral("QPlainTextEdit"),
                               QStringLiteral("QTableWidget")};

} // namespace

class tst_WaylandPageContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void drawnWhenOpen_data();
    void drawnWhenOpen();

private:
    // The slide has ended, open or shut, with no widget of the page resized on the way.
    QString slideEnds(bool open) {
        const QString problem = FProgram->expect(open ? QStringLiteral("finished open %1").arg(kOpenWidth)
                                                      : QStringLiteral("finished shut %1").arg(kShutWidth));
        if (!problem.isEmpty())
            return problem;
        const QStringList resized = FProgram->linesSince(FChecked, QStringLiteral("resized "));
        FChecked = FProgram->next();
        return resized.join(QStringLiteral("; "));
    }

    // Compares what the output shows of each widget of kCompared with what the program paints of it.
    // The compositor puts the program's last frame on the output a little after the program has drawn
    // it, so a difference is looked at again until the deadline; a stale widget stays stale.
    QString shownAsPainted() {
        QTemporaryDir dir;
        if (!dir.isValid())
            return QStringLiteral("no temporary directory");
        QString differ;
        int looks = 0;
        (void)QTest::qWaitFor(
            [&] {
                ++looks;
                differ = compareOnce(dir.path());
                return differ.isEmpty();
            },
            kDeadlineMs);
        if (differ.isEmpty() && looks > 1)
            qInfo("the output showed the program's frame at the %d. look", looks);
        return differ;
    }

    QString compareOnce(const QString& dir) {
        const int from = FProgram->next();
        FProgram->command(QStringLiteral("paint ") + dir);
        QString count;
        QString problem = FProgram->expectPrefix(QStringLiteral("painted "), &count);
        if (!problem.isEmpty())
            return problem;
        const QImage screen = grabOutput(FClient);
        if (screen.size() != FClient.size())
            return QStringLiteral("grim gave no picture of the window");
        QStringList differ;
        QStringList missing = kCompared;
        for (const QString& line : FProgram->linesSince(from, QStringLiteral("paints "))) {
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.size() != 6 || !kCompared.contains(f.at(1)))
                continue;
            const QString& name = f.at(1);
            missing.removeAll(name);
            const QRect shown(f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt(), f.at(5).toInt());
            const QImage painted =
                QImage(dir + QLatin1Char('/') + name + ".png").convertToFormat(QImage::Format_RGB32);
            if (painted.size() != shown.size() || !screen.rect().contains(shown))
                return QStringLiteral("%1: painted %2 x %3 for its part at %4,%5 %6 x %7 of a %8 x %9 window")
                    .arg(name)
                    .arg(painted.width())
                    .arg(painted.height())
                    .arg(shown.x())
                    .arg(shown.y())
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(screen.width())
                    .arg(screen.height());
            const QImage onScreen = screen.copy(shown);
            int pixels = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    pixels += onScreen.pixel(x, y) != painted.pixel(x, y);
            if (pixels) {
                differ << QStringLiteral("%1: %2 pixels differ").arg(name).arg(pixels);
                onScreen.save(QStringLiteral("wayland-page-content-%1-screen.png").arg(name));
                painted.save(QStringLiteral("wayland-page-content-%1-painted.png").arg(name));
            }
        }
        if (!missing.isEmpty())
            return QStringLiteral("the panel shows nothing of %1").arg(missing.join(QStringLiteral(", ")));
        return differ.join(QStringLiteral("; "));
    }

    std::unique_ptr<ReportingProgram> FProgram;
    QRect FClient;
    int FChecked = 0;
};

void tst_WaylandPageContent::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("SWAYSOCK"),
             "run inside scripts/with-sway");
    for (const QString& tool : {QStringLiteral("grim"), QStringLiteral("swaymsg")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
}

void tst_WaylandPageContent::cleanup() {
    if (!FProgram)
        return;
    const QString refused =
        runTool(QStringLiteral("swaymsg"), {QStringLiteral("[pid=%1] kill").arg(FProgram->processId())});
    const QString problem = refused.isEmpty() ? FProgram->waitForEnd() : refused;
    FProgram.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_WaylandPageContent::drawnWhenOpen_data() {
    QTest::addColumn<bool>("pinned");
    QTest::newRow("expanded from code") << false;
    QTest::newRow("pinned, its page made current while open") << true;
}

void tst_WaylandPageContent::drawnWhenOpen() {
    QFETCH(bool, pinned);
    FProgram = std::make_unique<ReportingProgram>();
    QString wrong =
        FProgram->launch(QStringLiteral(ZAREL_PAGE_CONTENT_PROGRAM), {QStringLiteral("--no-native-window")});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The compositor gives the window its size once it is mapped: a slide that began before would see
    // the page laid out anew for the window's new height. The window is settled once the program's
    // window is as large as the compositor shows it.
    const bool settled = QTest::qWaitFor(
        [&] {
            wrong = locateWindow(FProgram->processId(), &FClient);
            if (!wrong.isEmpty() || FClient.isEmpty())
                return false;
            FProgram->command(QStringLiteral("size"));
            QString size;
            wrong = FProgram->expectPrefix(QStringLiteral("size "), &size);
            if (wrong.isEmpty() && size != QStringLiteral("%1 %2").arg(FClient.width()).arg(FClient.height()))
                wrong = QStringLiteral("the window is %1, the compositor shows it %2 x %3")
                            .arg(size)
                            .arg(FClient.width())
                            .arg(FClient.height());
            return wrong.isEmpty();
        },
        kDeadlineMs);
    QVERIFY2(settled, qPrintable(wrong));
    FChecked = FProgram->next();

    if (pinned) {
        // Opened on the empty page; the content page comes to the front in the open panel.
        FProgram->command(QStringLiteral("page 1"));
        FProgram->command(QStringLiteral("pin"));
        QVERIFY2((wrong = slideEnds(true)).isEmpty(), qPrintable(wrong));
        FProgram->command(QStringLiteral("page 0"));
    } else {
        FProgram->command(QStringLiteral("expand"));
        QVERIFY2((wrong = slideEnds(true)).isEmpty(), qPrintable(wrong));
    }
    QVERIFY2((wrong = shownAsPainted()).isEmpty(), qPrintable(wrong));

    // Shut again, the pin let go first where it holds the panel.
    if (pinned)
        FProgram->command(QStringLiteral("unpin"));
    FProgram->command(QStringLiteral("collapse"));
    QVERIFY2((wrong = slideEnds(false)).isEmpty(), qPrintable(wrong));
}

QTEST_GUILESS_MAIN(tst_WaylandPageContent)
#include "tst_wayland_page_content.moc"
