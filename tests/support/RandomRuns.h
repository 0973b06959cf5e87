#pragma once

// What the random-use tests share: which seeds to run, how many steps, whether to print each step, and
// a watchdog for each seed.

#include <QList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing {

// The seeds named in ZAREL_RANDOM_SEEDS (comma-separated), else 1, 2 and 3.
QList<qint64> randomSeeds();
// The steps per seed named in ZAREL_RANDOM_STEPS, else `byDefault`.
int randomSteps(int byDefault);
// Whether ZAREL_RANDOM_TRACE asks for every step to be printed.
bool randomTrace();

// How long a seed of `steps` steps may run before its watchdog ends the program, in seconds:
// ZAREL_RANDOM_SEED_SECONDS, else a bound far above what a seed takes under the sanitizers on a busy
// machine. It catches a step that hangs, not a slow machine.
int seedLimitSeconds(int steps);

// Qt Test's own watchdog times a test function with all its rows together: for a random test, all its
// seeds. Called from the test's initMain (before Qt Test reads QTEST_FUNCTION_TIMEOUT), this gives it
// room for every seed within its own limit, unless the variable is set already.
void allowEverySeedItsLimit(int defaultSteps);

// Watches one seed from a thread of its own: a seed that runs past seedLimitSeconds ends the program
// with a report that names the test, the seed and the step it had reached, and how to replay it.
class SeedWatchdog {
public:
    SeedWatchdog(const char* test, qint64 seed, int steps);
    ~SeedWatchdog();
    SeedWatchdog(const SeedWatchdog&) = delete;
    SeedWatchdog& operator=(const SeedWatchdog&) = delete;

    // The step that runs now.
    void reached(int step) { FStep.store(step, std::memory_order_relaxed); }

private:
    std::atomic<int> FStep{0};
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FFinished = false;
    std::thread FThread;
};

} // namespace testing
