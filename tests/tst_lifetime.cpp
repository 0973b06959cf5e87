// Lifetime: the demonstration window, created, shown, set sliding and destroyed over and over,
// leaves the process's memory where it was after a warm-up. The figures are printed; only a generous
// bound on growth is asserted (a leak of one window's worth per round would exceed it many times).
//
//   ZAREL_LIFETIME_ROUNDS   measured rounds (default 1000, under AddressSanitizer 250, where every round
//                           is several times slower and LeakSanitizer checks for leaks at the end);
//                           the warm-up is a twentieth of them
#include "HostTestCase.h"
#include "Probes.h"
#include "Unit2.h"
#include <zarel/claZarelAnimationPanel.h>

#include <QElapsedTimer>
#include <QFile>
#include <QPixmapCache>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#ifdef ZAREL_ASAN
// From the sanitizer runtime (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifdef ZAREL_ASAN
constexpr int kDefaultRounds = 250;
#else
constexpr int kDefaultRounds = 1000;
#endif

// Bytes of the heap handed out and not yet freed.
qint64 heapInUse() {
#ifdef ZAREL_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// The resident set size, after the allocator has given back what it can.
qint64 residentBytes() {
#ifndef ZAREL_ASAN
    malloc_trim(0);
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

QString megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MB");
}

} // namespace

class tst_Lifetime : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void windowCreatedAndDestroyedRepeatedly();

private:
    void oneWindow();
};

// One round: the window is read from its description, shown, its left panel set sliding open under
// the cursor (each step painted), and destroyed in the middle of the slide with its timers running.
void tst_Lifetime::oneWindow() {
    {
        TForm2 form(nullptr);
        form.Show();
        testing::placeCursor(fixture->platform, form.AnimationPanel1, 5, 300);
        fixture->platform.Advance(5 * zarel::TZarelAnimationPanel::TickPeriod);
        QVERIFY(testing::PanelChildren(form.AnimationPanel1).timerExpand->Running());
        form.hide();
    }
    testing::flushEvents();
    QCOMPARE(fixture->platform.RunningTimers(), 0);
}

void tst_Lifetime::windowCreatedAndDestroyedRepeatedly() {
    bool ok = false;
    int rounds = qEnvironmentVariableIntValue("ZAREL_LIFETIME_ROUNDS", &ok);
    if (!ok || rounds <= 0)
        rounds = kDefaultRounds;
    const int warmUp = std::max(5, rounds / 20);

    for (int i = 0; i < warmUp; ++i)
        oneWindow();
    // The style caches pixmaps per palette, and every window brings new palettes; the cache keeps
    // within its own limit (QPixmapCache::cacheLimit), so it is emptied before each measurement.
    QPixmapCache::clear();
    const qint64 heapBefore = heapInUse();
    const qint64 rssBefore = residentBytes();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds && !QTest::currentTestFailed(); ++i)
        oneWindow();
    const qint64 elapsed = clock.elapsed();
    QPixmapCache::clear();
    const qint64 heapGrowth = heapInUse() - heapBefore;
    const qint64 rssGrowth = residentBytes() - rssBefore;
    qInfo("%d windows after %d for warm-up, %lld ms: heap in use %s -> %+lld bytes, resident %s -> %s",
          rounds, warmUp, elapsed, qPrintable(megabytes(heapBefore)), heapGrowth,
          qPrintable(megabytes(rssBefore)), qPrintable(megabytes(rssBefore + rssGrowth)));

    // One window holds several megabytes (its picture alone is 3.8 MB): losing even a small part of it
    // each round would show as many times these bounds.
    QVERIFY2(heapGrowth < 4 * 1024 * 1024,
             qPrintable(QStringLiteral("heap grew by ") + megabytes(heapGrowth)));
#ifndef ZAREL_ASAN // the sanitizer's quarantine of freed memory makes the resident size meaningless
    QVERIFY2(rssGrowth < 32 * 1024 * 1024,
             qPrintable(QStringLiteral("resident size grew by ") + megabytes(rssGrowth)));
#endif
}

QTEST_MAIN(tst_Lifetime)
#include "tst_lifetime.moc"
