// Timers on the virtual virtualClock: the period, what restarts it and what does not, sleeping, errors
// raised by a handler, and the order of timers that fall due at the same moment.
#include "HostTestCase.h"
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/platform/Timer.h>

#include <QTest>

#include <stdexcept>

using namespace host;

namespace {

// Fires are logged as "name@time" on the virtual virtualClock.
QStringList fires;
const testing::VirtualPlatform* virtualClock = nullptr;

// A running timer that logs its fires; an interval of 0 keeps the host's default.
TTimer* loggingTimer(TComponent* owner, const QString& name, int interval) {
    auto* timer = new TTimer(owner);
    timer->SetName(name);
    if (interval > 0)
        timer->SetInterval(interval);
    timer->SetOnTimer(
        [timer](TObject*) { fires << QStringLiteral("%1@%2").arg(timer->Name()).arg(virtualClock->Now()); });
    return timer;
}

QStringList at(const QString& name, const QList<int>& times) {
    QStringList result;
    for (int t : times)
        result << QStringLiteral("%1@%2").arg(name).arg(t);
    return result;
}

} // namespace

class tst_Timer : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void init() {
        HostTestCase::init();
        owner = std::make_unique<TComponent>(nullptr);
        virtualClock = &fixture->platform;
        fires.clear();
    }
    void cleanup() {
        owner.reset();
        HostTestCase::cleanup();
    }

    void firesEveryInterval_data();
    void firesEveryInterval();
    void changesWhileRunning_data();
    void changesWhileRunning();
    void handlerErrorIsReportedAndTheTimerGoesOn_data();
    void handlerErrorIsReportedAndTheTimerGoesOn();
    void timersDueTogetherFireInCreationOrder_data();
    void timersDueTogetherFireInCreationOrder();
    void timerStoppedByAnotherOnesHandlerDoesNotFire_data();
    void timerStoppedByAnotherOnesHandlerDoesNotFire();

private:
    std::unique_ptr<TComponent> owner;
};

void tst_Timer::firesEveryInterval_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("advance");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("host default of 1000 ms") << 0 << 3999 << QList<int>{1000, 2000, 3000};
    QTest::newRow("slide period") << 25 << 100 << QList<int>{25, 50, 75, 100};
    QTest::newRow("one millisecond") << 1 << 3 << QList<int>{1, 2, 3};
}

void tst_Timer::firesEveryInterval() {
    QFETCH(int, interval);
    QFETCH(int, advance);
    QFETCH(QList<int>, expected);
    TTimer* timer = loggingTimer(owner.get(), QStringLiteral("T"), interval);
    QVERIFY(timer->Enabled());

    // One Advance over several periods fires each of them, at its own time.
    fixture->platform.Advance(advance);
    QCOMPARE(fires, at(QStringLiteral("T"), expected));
}

void tst_Timer::changesWhileRunning_data() {
    // `script` lists "time:action" steps applied to a running 25 ms timer; the virtualClock ends at 150.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("untouched") << "" << QList<int>{25, 50, 75, 100, 125, 150};
    QTest::newRow("enabling a stopped timer starts a fresh period")
        << "60:disable 70:enable" << QList<int>{25, 50, 95, 120, 145};
    QTest::newRow("enabling a running timer changes nothing")
        << "60:enable" << QList<int>{25, 50, 75, 100, 125, 150};
    QTest::newRow("disabling a stopped timer changes nothing")
        << "60:disable 65:disable 70:enable" << QList<int>{25, 50, 95, 120, 145};
    QTest::newRow("a new interval starts a fresh period") << "60:interval40" << QList<int>{25, 50, 100, 140};
    QTest::newRow("the same interval changes nothing")
        << "60:interval25" << QList<int>{25, 50, 75, 100, 125, 150};
    QTest::newRow("interval 0 stops it, a positive one restarts it")
        << "60:interval0 80:interval25" << QList<int>{25, 50, 105, 130};
    QTest::newRow("a new interval leaves a stopped timer stopped")
        << "60:disable 70:interval10 100:enable" << QList<int>{25, 50, 110, 120, 130, 140, 150};
    QTest::newRow("no handler, no ticks") << "60:nohandler 70:handler" << QList<int>{25, 50, 95, 120, 145};
    // Asleep, the ticks are lost but the phase is kept.
    QTest::newRow("woken, it ticks in phase") << "60:sleep 110:wake" << QList<int>{25, 50, 125, 150};
    QTest::newRow("a tick due at the waking was slept through")
        << "60:sleep 100:wake" << QList<int>{25, 50, 125, 150};
    QTest::newRow("a sleep between two ticks changes nothing")
        << "55:sleep 70:wake" << QList<int>{25, 50, 75, 100, 125, 150};
    QTest::newRow("sleeping twice changes nothing more")
        << "60:sleep 65:sleep 110:wake 115:wake" << QList<int>{25, 50, 125, 150};
    QTest::newRow("enabled while asleep: the fresh period counts from the enabling")
        << "60:disable 65:sleep 70:enable 110:wake" << QList<int>{25, 50, 120, 145};
    QTest::newRow("disabled while asleep, it stays stopped when woken")
        << "60:sleep 70:disable 80:wake" << QList<int>{25, 50};
    QTest::newRow("a new interval while asleep starts its period at once")
        << "60:sleep 70:interval40 120:wake" << QList<int>{25, 50, 150};
    QTest::newRow("asleep when enabled, the first tick comes when woken in phase")
        << "60:disable 62:sleep 65:enable 80:wake" << QList<int>{25, 50, 90, 115, 140};
}

void tst_Timer::changesWhileRunning() {
    QFETCH(QString, script);
    QFETCH(QList<int>, expected);
    TTimer* timer = loggingTimer(owner.get(), QStringLiteral("T"), 25);
    const TNotifyEvent handler = timer->OnTimer();
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int colon = int(step.indexOf(QLatin1Char(':')));
        fixture->platform.Advance(step.left(colon).toInt() - fixture->platform.Now());
        const QString action = step.mid(colon + 1);
        if (action == QLatin1String("enable"))
            timer->SetEnabled(true);
        else if (action == QLatin1String("disable"))
            timer->SetEnabled(false);
        else if (action.startsWith(QLatin1String("interval")))
            timer->SetInterval(action.mid(8).toInt());
        else if (action == QLatin1String("nohandler"))
            timer->SetOnTimer({});
        else if (action == QLatin1String("handler"))
            timer->SetOnTimer(handler);
        else if (action == QLatin1String("sleep"))
            timer->SetAsleep(true);
        else if (action == QLatin1String("wake"))
            timer->SetAsleep(false);
        else
            QFAIL(qPrintable(action));
        // Only a running timer that is awake has the platform count for it.
        QCOMPARE(fixture->platform.RunningTimers(), timer->Running() && !timer->Asleep() ? 1 : 0);
    }
    fixture->platform.Advance(150 - fixture->platform.Now());
    QCOMPARE(fires, at(QStringLiteral("T"), expected));
}

void tst_Timer::handlerErrorIsReportedAndTheTimerGoesOn_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("report");
    QTest::newRow("host error") << 0 << QStringLiteral("Größe ungültig");
    QTest::newRow("standard exception") << 1 << QStringLiteral("Größe ungültig");
    QTest::newRow("anything else") << 2 << QStringLiteral("Unbekannter Fehler");
}

void tst_Timer::handlerErrorIsReportedAndTheTimerGoesOn() {
    QFETCH(int, kind);
    QFETCH(QString, report);
    auto* timer = new TTimer(owner.get());
    timer->SetInterval(25);
    int ticks = 0;
    timer->SetOnTimer([&](TObject*) {
        ++ticks;
        fires << QString::number(fixture->platform.Now());
        if (ticks != 2)
            return;
        if (kind == 0)
            throw EListError(QStringLiteral("Größe ungültig"));
        if (kind == 1)
            throw std::runtime_error("Größe ungültig");
        throw 42;
    });

    fixture->platform.Advance(100);
    // The second tick's error is shown once; the period is not disturbed.
    QCOMPARE(fires, QStringList({"25", "50", "75", "100"}));
    QCOMPARE(fixture->platform.Errors, QStringList{report});
    QVERIFY(fixture->platform.Messages.isEmpty());
    QVERIFY(timer->Enabled());
}

void tst_Timer::timersDueTogetherFireInCreationOrder_data() {
    // `timers` lists "name interval" in creation order; all are started as they are created.
    QTest::addColumn<QStringList>("timers");
    QTest::addColumn<int>("advance");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("same interval") << QStringList{"A 25", "B 25", "C 25"} << 50
                                   << QStringList{"A@25", "B@25", "C@25", "A@50", "B@50", "C@50"};
    QTest::newRow("same interval, created the other way round")
        << QStringList{"C 25", "B 25", "A 25"} << 25 << QStringList{"C@25", "B@25", "A@25"};
    // A has fired on its own before; that does not send it behind B and C when they meet.
    QTest::newRow("a shorter period meets longer ones")
        << QStringList{"A 10", "B 20", "C 20"} << 40
        << QStringList{"A@10", "A@20", "B@20", "C@20", "A@30", "A@40", "B@40", "C@40"};
    QTest::newRow("a longer period created first")
        << QStringList{"A 30", "B 20"} << 60 << QStringList{"B@20", "A@30", "B@40", "A@60", "B@60"};
    QTest::newRow("due time goes before creation order")
        << QStringList{"A 7", "B 5"} << 14 << QStringList{"B@5", "A@7", "B@10", "A@14"};
}

void tst_Timer::timersDueTogetherFireInCreationOrder() {
    QFETCH(QStringList, timers);
    QFETCH(int, advance);
    QFETCH(QStringList, expected);
    for (const QString& entry : timers) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        loggingTimer(owner.get(), parts[0], parts[1].toInt());
    }
    fixture->platform.Advance(advance);
    QCOMPARE(fires, expected);
}

void tst_Timer::timerStoppedByAnotherOnesHandlerDoesNotFire_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    // A and B are due together at 25 and 50; A acts on its first tick.
    QTest::newRow("B destroyed") << "destroy B" << QStringList{"A@25", "A@50"};
    QTest::newRow("B disabled") << "disable B" << QStringList{"A@25", "A@50"};
    QTest::newRow("B restarted") << "restart B" << QStringList{"A@25", "A@50", "B@50"};
    QTest::newRow("A destroys itself") << "destroy A" << QStringList{"A@25", "B@25", "B@50"};
}

void tst_Timer::timerStoppedByAnotherOnesHandlerDoesNotFire() {
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    TTimer* b = nullptr;
    bool acted = false;
    auto* a = new TTimer(owner.get());
    a->SetName(QStringLiteral("A"));
    a->SetInterval(25);
    a->SetOnTimer([&](TObject*) {
        fires << QStringLiteral("A@%1").arg(fixture->platform.Now());
        if (acted)
            return;
        acted = true;
        if (action == QLatin1String("destroy B"))
            delete b;
        else if (action == QLatin1String("disable B"))
            b->SetEnabled(false);
        else if (action == QLatin1String("restart B")) {
            b->SetEnabled(false);
            b->SetEnabled(true); // a fresh period: next due at 50
        } else
            delete a;
    });
    b = loggingTimer(owner.get(), QStringLiteral("B"), 25);

    fixture->platform.Advance(50);
    QCOMPARE(fires, expected);
    const int left = action.startsWith(QLatin1String("destroy")) ? 1 : 2;
    QCOMPARE(owner->ComponentCount(), left);
}

QTEST_MAIN(tst_Timer)
#include "tst_timer.moc"
