// How often the real program wakes at rest, watched from outside on the same X display:
//
//   zarel-bench-wakeups <path to zarel-panel-demo> [seconds]
//
// Run it on a private display with a window manager (scripts/with-xvfb --wm). The program starts,
// the pointer rests over the picture (away from both side panels), and for `seconds` each the
// voluntary context switches of all its threads are counted (every wake-up from a wait: a timer, an
// event, a message from the X server) with its CPU time: while its window is the active one, while
// another application's window is active, while its window is minimised, and once it is restored and
// active again. The same is done with a plain Qt window of the same size for comparison, and with a
// plain Qt window that holds a side panel at each edge made as a Qt developer makes them (a QWidget
// parent, in a layout): there the watch sleeps while the pointer is elsewhere.
#include "BenchSupport.h"
#include "ExternalProgram.h"

#include <zarel/claZarelAnimationPanel.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMap>
#include <QRegularExpression>
#include <QTextEdit>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace bench;

namespace {

// "At the level of the plain window": at most this many wake-ups a second more.
constexpr double kLevelMargin = 1.0;
// Time for a change of state (activation, minimising, the start-up's last paints) to settle.
constexpr int kSettleMs = 1000;
constexpr int kWindowTimeoutMs = 20000;
constexpr int kPollMs = 20;

// The counters of all threads of a process: voluntary context switches by thread name, and the
// process's CPU time.
struct Counters {
    QMap<QString, double> wakeups;
    double cpuMs = 0;
};

Counters read(pid_t pid) {
    Counters c;
    const QString taskDir = QStringLiteral("/proc/%1/task").arg(pid);
    const QRegularExpression voluntary(QStringLiteral("^voluntary_ctxt_switches:\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption);
    for (const QString& tid : QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(taskDir + '/' + tid + QStringLiteral("/comm"));
        QFile status(taskDir + '/' + tid + QStringLiteral("/status"));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromLatin1(comm.readAll()).trimmed();
        c.wakeups[name] += voluntary.match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // Fields 14 and 15 (utime, stime) follow the command name in parentheses.
        const QStringList fields =
            QString::fromLatin1(stat.readAll()).section(QLatin1Char(')'), -1).split(' ', Qt::SkipEmptyParts);
        c.cpuMs =
            (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000 / double(sysconf(_SC_CLK_TCK));
    }
    return c;
}

struct Rest {
    double perSecond = 0;           // wake-ups of all threads
    QMap<QString, double> byThread; // the same by thread name
    double cpuShare = 0;            // per cent of one core
};

Rest measure(pid_t pid, int seconds) {
    const Counters before = read(pid);
    const double w0 = wallMs();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    const Counters after = read(pid);
    const double wall = wallMs() - w0;
    Rest rest;
    for (auto it = after.wakeups.cbegin(); it != after.wakeups.cend(); ++it) {
        const double n = (it.value() - before.wakeups.value(it.key())) * 1000 / wall;
        rest.byThread[it.key()] = n;
        rest.perSecond += n;
    }
    rest.cpuShare = (after.cpuMs - before.cpuMs) / wall * 100;
    return rest;
}

struct States {
    bool ok = false;
    Rest active, inactive, minimised, activeAgain;
};

bool waitForWindow(const Program& program, QString* wid) {
    const double end = wallMs() + kWindowTimeoutMs;
    while ((*wid = windowOf(program.pid())).isEmpty()) {
        if (wallMs() > end || !program.running())
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

bool activate(const QString& wid) {
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), wid});
    QThread::msleep(kSettleMs);
    return xdotool({QStringLiteral("getactivewindow")}) == wid;
}

// The three states of the program at `path` (with `option`), `seconds` each.
States measureStates(const QString& path, const char* option, const QString& self, int seconds) {
    States s;
    Program program(path, option);
    QString wid;
    if (!waitForWindow(program, &wid)) {
        std::fprintf(stderr, "zarel-bench-wakeups: no window of %s appeared\n", qPrintable(path));
        return s;
    }
    const QRect area = clientArea(program.pid());
    QCursor::setPos(area.center());
    if (!activate(wid)) {
        std::fprintf(stderr, "zarel-bench-wakeups: the window of %s did not become active\n",
                     qPrintable(path));
        return s;
    }
    s.active = measure(program.pid(), seconds);

    {
        Program other(self, "--empty-window");
        QString otherWid;
        if (!waitForWindow(other, &otherWid) || !activate(otherWid)) {
            std::fprintf(stderr, "zarel-bench-wakeups: another application's window did not become active\n");
            return s;
        }
        s.inactive = measure(program.pid(), seconds);
    }

    activate(wid);
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), wid});
    QThread::msleep(kSettleMs);
    s.minimised = measure(program.pid(), seconds);

    xdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), wid});
    if (!activate(wid)) {
        std::fprintf(stderr, "zarel-bench-wakeups: the window of %s did not come back\n", qPrintable(path));
        return s;
    }
    s.activeAgain = measure(program.pid(), seconds);
    s.ok = true;
    return s;
}

QString describe(const Rest& r) {
    QStringList threads;
    for (auto it = r.byThread.cbegin(); it != r.byThread.cend(); ++it)
        if (it.value() >= 0.05)
            threads << QStringLiteral("%1 %2").arg(it.key()).arg(it.value(), 0, 'f', 1);
    return QStringLiteral("%1/s, %2% of one core (%3)")
        .arg(r.perSecond, 0, 'f', 1)
        .arg(r.cpuShare, 0, 'f', 2)
        .arg(threads.isEmpty() ? QStringLiteral("no thread woke") : threads.join(QStringLiteral(", ")));
}

// A plain Qt window of the demonstration window's size: an editor between two side panels.
int runPanelWindow(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(880, 634);
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new zarel::TZarelAnimationPanel(&window);
    left->addPage(QStringLiteral("Format"));
    auto* right = new zarel::TZarelAnimationPanel(&window);
    right->setSide(zarel::TZarelAnimationPanel::Side::Right);
    right->addPage(QStringLiteral("Liste"));
    row->addWidget(left);
    row->addWidget(new QTextEdit(&window), 1);
    row->addWidget(right);
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && !std::strcmp(argv[1], "--empty-window"))
        return runEmptyWindow(argc, argv);
    if (argc > 1 && !std::strcmp(argv[1], "--panel-window"))
        return runPanelWindow(argc, argv);
    QApplication application(argc, argv);
    if (argc < 2 || QApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "usage: zarel-bench-wakeups <zarel-panel-demo> [seconds]  (on an X display)\n");
        return 2;
    }
    const QString demo = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    const QString self = QApplication::applicationFilePath();

    std::printf("Wake-ups at rest on a real X server with a window manager, %d s per state: voluntary "
                "context switches of all threads per second, and CPU\n",
                seconds);
    const States ours = measureStates(demo, nullptr, self, seconds);
    if (!ours.ok)
        return 1;
    const States plain = measureStates(self, "--empty-window", self, seconds);
    if (!plain.ok)
        return 1;
    const States qtFace = measureStates(self, "--panel-window", self, seconds);
    if (!qtFace.ok)
        return 1;
    const auto row = [&](const char* state, const Rest& o, const Rest& p) {
        std::printf("  %-12s zarel-panel-demo: %s\n", state, qPrintable(describe(o)));
        std::printf("  %-12s plain Qt window:  %s\n", "", qPrintable(describe(p)));
    };
    row("active", ours.active, plain.active);
    row("inactive", ours.inactive, plain.inactive);
    row("minimised", ours.minimised, plain.minimised);
    row("active again", ours.activeAgain, plain.activeAgain);
    std::printf("  %-12s Qt window with two panels: %s\n", "active", qPrintable(describe(qtFace.active)));

    const auto figure = [](const Rest& o, const Rest& p) {
        return QStringLiteral("%1/s, %2% CPU (plain Qt window %3/s, %4%)")
            .arg(o.perSecond, 0, 'f', 1)
            .arg(o.cpuShare, 0, 'f', 2)
            .arg(p.perSecond, 0, 'f', 1)
            .arg(p.cpuShare, 0, 'f', 2);
    };
    const QString where = QStringLiteral("Xvfb + openbox, %1 s").arg(seconds);
    result(QStringLiteral("5. Wake-ups at rest, active (%1)").arg(where), figure(ours.active, plain.active));
    result(QStringLiteral("5. Wake-ups at rest, active again after being minimised (%1)").arg(where),
           figure(ours.activeAgain, plain.activeAgain));
    result(QStringLiteral("5. Wake-ups at rest, a Qt window with two panels, active (%1)").arg(where),
           figure(qtFace.active, plain.active),
           QStringLiteral("plain window + %1/s").arg(kLevelMargin, 0, 'f', 0),
           verdict(qtFace.active.perSecond <= plain.active.perSecond + kLevelMargin));
    for (const auto& [state, o, p] : {std::tuple{"inactive", ours.inactive, plain.inactive},
                                      std::tuple{"minimised", ours.minimised, plain.minimised}})
        result(QStringLiteral("5. Wake-ups at rest, %1 (%2)").arg(QLatin1String(state), where), figure(o, p),
               QStringLiteral("plain window + %1/s").arg(kLevelMargin, 0, 'f', 0),
               verdict(o.perSecond <= p.perSecond + kLevelMargin));
    return 0;
}
