// The program's binding of the platform seam, offscreen: the application counts as active from its
// start until Qt reports that it lost the activation, and the pointer where Qt's events tell of it,
// also after it has left the application's windows where the window system cannot tell.
#include "HostTestCase.h"

#include <zarel/host/platform/PointerTracker.h>
#include <zarel/host/platform/QtPlatform.h>

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QEnterEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace host;
using Reach = PointerTracker::TReach;

namespace {

const QRect kWindow(300, 200, 200, 100);

// What a window is told of the pointer, in its own coordinates: "enter X Y", "move X Y",
// "press X Y", "leave", "hide".
void tell(QWindow& window, const QString& step) {
    const QStringList parts = step.split(QLatin1Char(' '));
    const QPointF local = parts.size() == 3 ? QPointF(parts[1].toInt(), parts[2].toInt()) : QPointF();
    const QPointF global = local + kWindow.topLeft();
    if (parts[0] == QLatin1String("enter")) {
        QEnterEvent event(local, local, global);
        QCoreApplication::sendEvent(&window, &event);
    } else if (parts[0] == QLatin1String("move") || parts[0] == QLatin1String("press")) {
        const bool press = parts[0] == QLatin1String("press");
        QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseMove, local, local, global,
                          press ? Qt::LeftButton : Qt::NoButton, press ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    } else if (parts[0] == QLatin1String("leave")) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&window, &event);
    } else if (parts[0] == QLatin1String("hide")) {
        window.hide();
    } else {
        QFAIL(qPrintable(step));
    }
}

} // namespace

class tst_QtPlatform : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void activeFromTheStartUntilAnotherApplicationIs();
    void pointer_data();
    void pointer();
    void timerWithAShortFirstPeriod();
    void wokenTimersKeepInStep();
};

// Qt calls the application inactive until one of its windows is activated, which a desktop without a
// window manager never does; the application is active all the same, and inactive only once Qt
// reports that it lost the activation. Every change is announced.
void tst_QtPlatform::activeFromTheStartUntilAnotherApplicationIs() {
    QtPlatform qt;
    qt.FollowApplication();
    int changes = 0;
    const ActivationListener listener([&] { ++changes; });
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QVERIFY(qt.ApplicationActive());

    QWindow window;
    window.setGeometry(kWindow);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    QVERIFY(qt.ApplicationActive());
    QCOMPARE(changes, 0);

    // What Qt reports when another application's window becomes the active one, and back.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!qt.ApplicationActive());
    QCOMPARE(changes, 1);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(qt.ApplicationActive());
    QCOMPARE(changes, 2);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(changes, 2);
    window.hide();
}

void tst_QtPlatform::pointer_data() {
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<QStringList>("events"); // told to a window at 300, 200, 200 x 100
    QTest::addColumn<QPoint>("expected");    // in screen coordinates; (-1, -1): nobody can tell

    const QPoint unknown(-1, -1);
    const Reach own = Reach::OverOwnWindows;
    QTest::newRow("never over our windows") << own << QStringList{} << unknown;
    QTest::newRow("entered") << own << QStringList{"enter 20 30"} << QPoint(320, 230);
    QTest::newRow("moved inside") << own << QStringList{"enter 20 30", "move 50 40"} << QPoint(350, 240);
    QTest::newRow("a move without a crossing") << own << QStringList{"move 50 40"} << QPoint(350, 240);
    QTest::newRow("left by the left edge") << own << QStringList{"move 5 50", "leave"} << QPoint(299, 250);
    QTest::newRow("left by the right edge") << own << QStringList{"move 190 50", "leave"} << QPoint(500, 250);
    QTest::newRow("left by the top edge") << own << QStringList{"move 100 3", "leave"} << QPoint(400, 199);
    QTest::newRow("left by the bottom edge")
        << own << QStringList{"move 100 97", "leave"} << QPoint(400, 300);
    QTest::newRow("left from the corner: the nearer edge")
        << own << QStringList{"move 2 96", "leave"} << QPoint(299, 296);
    QTest::newRow("dragged out, then left")
        << own << QStringList{"press 100 50", "move -40 60", "leave"} << QPoint(260, 260);
    QTest::newRow("back in after leaving")
        << own << QStringList{"move 5 50", "leave", "enter 60 70"} << QPoint(360, 270);
    QTest::newRow("the window hidden after leaving")
        << own << QStringList{"move 5 50", "leave", "hide"} << unknown;
    // Where the window system can tell, it is asked once the pointer is not over our windows.
    QTest::newRow("anywhere: over the window")
        << Reach::Anywhere << QStringList{"move 50 40"} << QPoint(350, 240);
    QTest::newRow("anywhere: left") << Reach::Anywhere << QStringList{"move 5 50", "leave"} << QPoint(7, 9);
    QTest::newRow("anywhere: never over our windows") << Reach::Anywhere << QStringList{} << QPoint(7, 9);
}

void tst_QtPlatform::pointer() {
    QFETCH(Reach, reach);
    QFETCH(QStringList, events);
    QFETCH(QPoint, expected);
    QCursor::setPos(7, 9);
    QWindow window;
    window.setGeometry(kWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.mapToGlobal(QPoint(0, 0)), kWindow.topLeft());

    const PointerTracker tracker(qApp, reach);
    for (const QString& step : events)
        tell(window, step);
    const std::optional<QPoint> position = tracker.Position();
    if (expected == QPoint(-1, -1))
        QCOMPARE(position, std::nullopt);
    else
        QCOMPARE(position, std::optional<QPoint>(expected));
    window.hide();
}

// A timer woken in phase counts a shortened first period, then its full interval again: between
// its first and second tick, a timer started at the same moment with a third of its interval
// ticks at least twice (three times, unless the program is held up).
void tst_QtPlatform::timerWithAShortFirstPeriod() {
    QtPlatform qt;
    QStringList ticks;
    const std::unique_ptr<TimerDriver> woken = qt.CreateTimer([&] { ticks << QStringLiteral("woken"); });
    const std::unique_ptr<TimerDriver> plain = qt.CreateTimer([&] { ticks << QStringLiteral("plain"); });
    woken->Start(600, 1);
    plain->Start(200, 200);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count(QStringLiteral("woken")) == 2, 5000);
    woken->Stop();
    plain->Stop();
    QCOMPARE(ticks.first(), QStringLiteral("woken"));
    QVERIFY2(ticks.indexOf(QStringLiteral("woken"), 1) >= 3, qPrintable(ticks.join(' ')));
}

// Two timers of the same period, woken with first periods a millisecond apart (what the whole
// milliseconds of their phases make of two timers that ticked together), tick in the same wake-up:
// the event loop does not wait between them.
void tst_QtPlatform::wokenTimersKeepInStep() {
    QtPlatform qt;
    QEventLoop loop;
    int waits = 0;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
            [&] { ++waits; });
    QList<int> ticks; // the waits before each tick
    const auto tick = [&] {
        ticks << waits;
        if (ticks.size() == 2)
            loop.quit();
    };
    const std::unique_ptr<TimerDriver> first = qt.CreateTimer(tick);
    const std::unique_ptr<TimerDriver> second = qt.CreateTimer(tick);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    first->Start(200, 20);
    second->Start(200, 21);
    loop.exec();
    first->Stop();
    second->Stop();
    QCOMPARE(ticks.size(), 2);
    QCOMPARE(ticks[1], ticks[0]);
}

QTEST_MAIN(tst_QtPlatform)
#include "tst_qtplatform.moc"
