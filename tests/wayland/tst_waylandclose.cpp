// The demonstration program closed by a Wayland compositor (headless sway, scripts/with-sway) while Qt's
// Wayland event thread is held back. The compositor's close request is the program's last dispatch;
// the main thread then prepares the display's next read for that thread and wakes it, and a busy
// machine may keep the woken thread off the processor until the program is deep in its teardown.
// event-thread-hold.c, preloaded into the demo, makes that delay long and certain: armed just before
// the compositor is asked to close the window, it holds the thread each time it is woken, in a busy
// loop or asleep.
#include "WaylandDemo.h"

#include <QTest>

#include <cerrno>
#include <cstring>

#include <signal.h>

using namespace e2e;

namespace {

// How often each hold is tried: one hang in a few closes is the fault, so one close proves little.
constexpr int kRuns = 10;

// The environment that preloads the hold into the demo; `hold` is "spin MS" or "sleep MS".
QProcessEnvironment holdingEnvironment(const QString& hold) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString preloaded = environment.value(QStringLiteral("LD_PRELOAD"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZAREL_EVENT_THREAD_HOLD " ") + preloaded);
    environment.insert(QStringLiteral("ZAREL_HOLD_EVENT_THREAD"), hold);
    // g++'s AddressSanitizer, a shared library, refuses to start unless it is the first library loaded,
    // and the hold is loaded before it; the hold wraps nothing that the sanitizer wraps.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    return environment;
}

} // namespace

class tst_WaylandClose : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void endsWithItsEventThreadHeldBack_data();
    void endsWithItsEventThreadHeldBack();
};

void tst_WaylandClose::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("SWAYSOCK"),
             "run inside scripts/with-sway");
}

void tst_WaylandClose::endsWithItsEventThreadHeldBack_data() {
    QTest::addColumn<QString>("hold");
    for (int run = 1; run <= kRuns; ++run)
        QTest::addRow("spinning 2.5 s, %02d", run) << QStringLiteral("spin 2500");
    for (int run = 1; run <= kRuns; ++run)
        QTest::addRow("sleeping 100 ms, %02d", run) << QStringLiteral("sleep 100");
}

// The demo, at rest after its start, is closed by the compositor with the hold armed: it ends with
// exit code 0 within 10 s, every time.
void tst_WaylandClose::endsWithItsEventThreadHeldBack() {
    QFETCH(QString, hold);
    WaylandDemo demo;
    QString problem = demo.start(holdingEnvironment(hold));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem =
        waitForScreen([&] { return demo.grab(); }, [](const QImage& image) { return startLayout(image); },
                      QStringLiteral("start-up layout"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(::kill(pid_t(demo.processId()), SIGUSR1) == 0, strerror(errno));
    problem = demo.close();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(tst_WaylandClose)
#include "tst_waylandclose.moc"
