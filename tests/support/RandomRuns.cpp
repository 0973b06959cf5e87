#include "RandomRuns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace testing {

QList<qint64> randomSeeds() {
    QList<qint64> seeds;
    for (const QString& part : qEnvironmentVariable("ZAREL_RANDOM_SEEDS").split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 seed = part.trimmed().toLongLong(&ok);
        if (ok)
            seeds << seed;
    }
    return seeds.isEmpty() ? QList<qint64>{1, 2, 3} : seeds;
}

int randomSteps(int byDefault) {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("ZAREL_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : byDefault;
}

bool randomTrace() {
    return qEnvironmentVariableIntValue("ZAREL_RANDOM_TRACE") != 0;
}

int seedLimitSeconds(int steps) {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ZAREL_RANDOM_SEED_SECONDS", &ok);
    if (ok && seconds > 0)
        return seconds;
    // A step takes well under a millisecond in a plain build and a few under the sanitizers; 20 ms a
    // step leaves room for a machine that runs other work beside.
    return 60 + int(qint64(steps) * 20 / 1000);
}

void allowEverySeedItsLimit(int defaultSteps) {
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    const qint64 seeds = randomSeeds().size();
    const qint64 ms = (seeds * seedLimitSeconds(randomSteps(defaultSteps)) + 60) * 1000;
    qputenv("QTEST_FUNCTION_TIMEOUT",
            QByteArray::number(std::min<qint64>(ms, std::numeric_limits<int>::max())));
}

SeedWatchdog::SeedWatchdog(const char* test, qint64 seed, int steps) {
    const int limit = seedLimitSeconds(steps);
    FThread = std::thread([this, test, seed, steps, limit] {
        std::unique_lock<std::mutex> lock(FMutex);
        if (FDone.wait_for(lock, std::chrono::seconds(limit), [this] { return FFinished; }))
            return;
        std::fprintf(stderr,
                     "%s: seed %lld ran past its limit of %d s at step %d of %d\nreplay: "
                     "ZAREL_RANDOM_SEEDS=%lld ZAREL_RANDOM_STEPS=%d ZAREL_RANDOM_TRACE=1 %s\n",
                     test, seed, limit, FStep.load(std::memory_order_relaxed), steps, seed,
                     FStep.load(std::memory_order_relaxed) + 1, test);
        std::fflush(stderr);
        std::abort();
    });
}

SeedWatchdog::~SeedWatchdog() {
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FFinished = true;
    }
    FDone.notify_one();
    FThread.join();
}

} // namespace testing
