// The real program's start-up and memory, watched from outside on the same X display:
//
//   zarel-bench-startup <path to zarel-panel-demo> [runs]
//
// Run it on a private display with a window manager (scripts/with-xvfb --wm). A first run of the
// program, once its window has settled, gives the reference picture of the window's client area
// (found with xdotool and xwininfo). Each measured run then starts the program and grabs that area
// of the screen over and over: the time from the start of the process to the first grab that shows
// the settled picture is the time to the first painted frame. The pointer then enters the left
// panel and leaves it again (a full slide open and shut), and the peak resident memory (VmHWM) is
// read before the program is stopped. The same is done with a plain Qt window of the same size for
// comparison, and one more run of the program's start-up, step by step, shows where the time goes.
#include "BenchSupport.h"
#include "ExternalProgram.h"
#include "Unit2.h"
#include <zarel/host/controls/Application.h>
#include <zarel/host/graphics/StyleManager.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace bench;

namespace {

QImage grab(const QRect& r) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The share of pixels in which two pictures of the same size agree.
double agreement(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            same += (pa[x] & 0xFFFFFF) == (pb[x] & 0xFFFFFF);
    }
    return double(same) / (double(a.width()) * a.height());
}

// What the resident memory is made of: the totals of /proc/<pid>/smaps_rollup, and the largest
// mappings by resident size.
QString memoryBreakdown(pid_t pid) {
    QStringList parts;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(rollup.readAll());
        for (const char* key :
             {"Rss", "Pss", "Shared_Clean", "Private_Clean", "Private_Dirty", "Anonymous"}) {
            const auto m = QRegularExpression(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(key)),
                                              QRegularExpression::MultilineOption)
                               .match(text);
            parts << QStringLiteral("%1 %2 MB")
                         .arg(QLatin1String(key))
                         .arg(m.captured(1).toDouble() / 1024, 0, 'f', 1);
        }
    }
    // Resident size per mapped file (or [heap], [anon]) from smaps.
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    QMap<QString, double> byName;
    if (smaps.open(QIODevice::ReadOnly)) {
        QString current;
        const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ \\S+ \\S+ \\S+ \\S+\\s*(.*)$"));
        const QRegularExpression rss(QStringLiteral("^Rss:\\s+(\\d+) kB"));
        for (const QByteArray& raw : smaps.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw);
            if (const auto h = header.match(line); h.hasMatch()) {
                current = h.captured(1).isEmpty() ? QStringLiteral("[anon]")
                                                  : h.captured(1).section(QLatin1Char('/'), -1);
            } else if (const auto r = rss.match(line); r.hasMatch()) {
                byName[current] += r.captured(1).toDouble();
            }
        }
    }
    QList<QPair<double, QString>> largest;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        largest.append({it.value(), it.key()});
    std::sort(largest.begin(), largest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList top;
    for (int i = 0; i < std::min<qsizetype>(8, largest.size()); ++i)
        top << QStringLiteral("%1 %2 MB").arg(largest[i].second).arg(largest[i].first / 1024, 0, 'f', 1);
    return parts.join(QStringLiteral(", ")) + QStringLiteral("; largest: ") + top.join(QStringLiteral(", "));
}

bool waitUntil(const std::function<bool()>& done, double timeoutMs) {
    const double end = wallMs() + timeoutMs;
    while (!done()) {
        if (wallMs() > end)
            return false;
        QThread::msleep(10);
    }
    return true;
}

struct Startup {
    bool ok = false;
    std::vector<double> firstFrame, firstFrameLow, grabMs, peakKb, restKb;
    QString memory;
    void print(const char* what) const {
        std::printf("  %s: first painted frame after %s (median; runs:", what,
                    qPrintable(duration(median(firstFrame))));
        for (std::size_t i = 0; i < firstFrame.size(); ++i)
            std::printf(" %s..%s", qPrintable(duration(firstFrameLow[i])),
                        qPrintable(duration(firstFrame[i])));
        std::printf(")\n  %*s RSS at rest %.1f MB, peak %.1f MB\n", int(std::strlen(what)), "",
                    median(restKb) / 1024, median(peakKb) / 1024);
        std::printf("  %*s memory (first run): %s\n", int(std::strlen(what)), "", qPrintable(memory));
    }
};

// Starts the program `runs` times after a reference run; see the top of the file. With `slide`,
// the pointer enters the left panel and leaves it again before the peak memory is read.
Startup measureStartup(const QString& path, const char* option, int runs, bool slide) {
    Startup s;
    QRect area;
    QImage reference;
    {
        Program program(path, option);
        if (!waitUntil([&] { return !(area = clientArea(program.pid())).isEmpty(); }, 20000)) {
            std::fprintf(stderr, "zarel-bench-startup: no window of %s appeared\n", qPrintable(path));
            return s;
        }
        QImage last;
        waitUntil(
            [&] {
                QThread::msleep(300);
                const QImage now = grab(area);
                const bool settled = now == last;
                last = now;
                return settled;
            },
            20000);
        reference = last;
    }
    QCursor::setPos(area.center());
    for (int run = 0; run < runs; ++run) {
        QThread::msleep(300);
        Program program(path, option);
        double previousGrab = program.started();
        double shown = -1;
        while (shown < 0 && wallMs() - program.started() < 20000 && program.running()) {
            const double t0 = wallMs();
            const QImage now = grab(area);
            const double t1 = wallMs();
            s.grabMs.push_back(t1 - t0);
            if (agreement(now, reference) > 0.995) {
                shown = t1 - program.started();
                s.firstFrameLow.push_back(previousGrab - program.started());
            }
            previousGrab = t0;
            QThread::msleep(2);
        }
        if (shown < 0) {
            std::fprintf(stderr, "zarel-bench-startup: run %d: the window of %s was not painted as before\n",
                         run + 1, qPrintable(path));
            return s;
        }
        s.firstFrame.push_back(shown);
        QThread::msleep(300);
        s.restKb.push_back(program.statusKb("VmRSS"));
        if (slide) {
            // A slide open and shut: the pointer into the left panel and away again.
            QCursor::setPos(area.topLeft() + QPoint(5, 300));
            QThread::msleep(700);
            const bool opened = agreement(grab(area), reference) < 0.99;
            QCursor::setPos(area.center());
            QThread::msleep(700);
            if (!opened || agreement(grab(area), reference) < 0.995)
                std::fprintf(stderr, "  warning: run %d: the left panel did not slide open and shut\n",
                             run + 1);
        }
        s.peakKb.push_back(program.statusKb("VmHWM"));
        if (run == 0)
            s.memory = memoryBreakdown(program.pid());
        program.stop();
    }
    s.ok = true;
    return s;
}

// Started by the bench in place of the program: the program's start-up step by step (as
// demo::runDemo does it), with the time of each step since the bench started the process.
int phases(int argc, char* argv[]) {
    const double spawned = qEnvironmentVariable("ZAREL_BENCH_SPAWNED").toDouble();
    std::vector<std::pair<const char*, double>> marks;
    const auto mark = [&](const char* what) { marks.emplace_back(what, wallMs() - spawned); };
    mark("main() entered (dynamic loading done)");
    QApplication application(argc, argv);
    mark("QApplication created (X connection, platform plugin)");
    host::TStyleManager::LoadEmbeddedStyles(QStringLiteral(":/zarel/styles"));
    mark("embedded styles registered");
    registerDemoClasses(host::ClassRegistry::Global());
    mark("classes of the stored forms registered");
    host::TApplication host;
    host.Initialize();
    mark("host application initialised (default font)");
    host::TStyleManager::TrySetStyle(QStringLiteral("ZarelSystem"), true);
    mark("style ZarelSystem applied");
    TForm2* form = host.CreateForm<TForm2>();
    mark("TForm2 created from its description");
    struct FirstPaint : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && seen)
                std::exchange(seen, nullptr)();
            return false;
        }
    } firstPaint;
    firstPaint.seen = [&] {
        mark("first paint event");
        QTimer::singleShot(0, [&] {
            mark("first paint pass done (backing store flushed)");
            QApplication::quit();
        });
    };
    application.installEventFilter(&firstPaint);
    form->Show();
    mark("TForm2 shown");
    application.exec();
    for (const auto& [what, at] : marks)
        std::printf("    %8s  %s\n", qPrintable(duration(at)), what);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && !std::strcmp(argv[1], "--empty-window"))
        return runEmptyWindow(argc, argv);
    if (argc > 1 && !std::strcmp(argv[1], "--phases"))
        return phases(argc, argv);
    QApplication application(argc, argv);
    if (argc < 2 || QApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "usage: zarel-bench-startup <zarel-panel-demo> [runs]  (on an X display)\n");
        return 2;
    }
    const QString demo = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QString self = QApplication::applicationFilePath();
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());

    std::printf("Start-up on a real X server with a window manager, %d runs each\n", runs);
    const Startup ours = measureStartup(demo, nullptr, runs, true);
    if (!ours.ok)
        return 1;
    ours.print("zarel-panel-demo");
    const Startup plain = measureStartup(self, "--empty-window", runs, false);
    if (!plain.ok)
        return 1;
    plain.print("a plain Qt window of 880 x 634 (comparison)");
    std::printf(
        "  zarel-panel-demo's start-up step by step (time since the process was started, one run):\n");
    std::fflush(stdout);
    Program(self, "--phases").wait();

    const double start = median(ours.firstFrame);
    const double peak = median(ours.peakKb) / 1024;
    result(QStringLiteral("6. Start-up to first painted frame (Xvfb + openbox, %1 runs)").arg(runs),
           QStringLiteral("%1 (plain Qt window %2; grab resolution %3)")
               .arg(duration(start), duration(median(plain.firstFrame)), duration(median(ours.grabMs))),
           QStringLiteral("< 300 ms"), verdict(start < 300));
    result(QStringLiteral("6. Peak RSS after start-up and one slide (VmHWM)"),
           QStringLiteral("%1 MB (plain Qt window %2 MB)")
               .arg(peak, 0, 'f', 1)
               .arg(median(plain.peakKb) / 1024, 0, 'f', 1),
           QStringLiteral("< 40 MB"), verdict(peak < 40));
    return 0;
}
