// The fuzz targets' bodies under the ordinary build: every seed of the program's own is read without
// error, every seed with extreme values either read or refused with the reader's own error, and a
// bounded number of mutated seeds give either no error or one of the readers' own errors. Anything else (an
// exception of another kind, a crash, a sanitizer report, an input that takes too long) fails with
// the seed and index of the input, which is also left in a file that the libFuzzer executables can
// replay. An input that once broke a reader becomes a row of the readers' own error tables.
//
//   ZAREL_FUZZ_SEED           seed of the mutations (default 1)
//   ZAREL_FUZZ_RUNS           mutated inputs per target (default 1500 forms, 20000 styles)
//   ZAREL_FUZZ_SECONDS        time after which a target stops early (default 20)
//   ZAREL_FUZZ_INPUT_SECONDS  time after which one input counts as a hang (default 60)
#include "FuzzTargets.h"
#include "Mutator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef ZAREL_ASAN
// No single allocation while reading may come near this: a larger one is an unbounded allocation
// driven by the input and ends the run with a report.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=256:allocator_may_return_null=0";
}
#endif

namespace {

using Reader = QString (*)(const std::uint8_t*, std::size_t);

QString sourceDir() {
    return QStringLiteral(ZAREL_SOURCE_DIR);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

qint64 envNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// Aborts the process, naming the input, when one input takes longer than the limit: a hang must
// not be mistaken for a slow test.
class Watchdog {
public:
    explicit Watchdog(int limitSeconds)
        : FLimit(limitSeconds)
        , FThread([this] { run(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FStop = true;
        }
        FWake.notify_all();
        FThread.join();
    }
    // Starts the clock for the input described by `what` (kept until the next call).
    void begin(const QByteArray& what) {
        std::lock_guard<std::mutex> lock(FMutex);
        FWhat = what;
        ++FInput;
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(FMutex);
        while (!FStop) {
            const quint64 input = FInput;
            if (FWake.wait_for(lock, std::chrono::seconds(FLimit), [&] { return FStop || FInput != input; }))
                continue;
            fprintf(stderr, "FAIL: one input took more than %d s: %s\n", FLimit, FWhat.constData());
            fflush(stderr);
            std::abort();
        }
    }

    int FLimit;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStop = false;
    quint64 FInput = 0;
    QByteArray FWhat;
    std::thread FThread;
};

struct Target {
    Reader read;
    QStringList seeds;    // the program's own: read without error
    QStringList extremes; // extreme values and long names: read or refused
    QString dictionary;
};

Target target(const QString& name) {
    const QString resources = sourceDir() + QStringLiteral("/resources");
    const QString extremes = sourceDir() + QStringLiteral("/fuzz/seeds");
    if (name == QLatin1String("form"))
        return {fuzzing::readForm, fuzzing::formSeeds(resources), fuzzing::formSeeds(extremes),
                sourceDir() + QStringLiteral("/fuzz/form.dict")};
    return {fuzzing::readStyle, fuzzing::styleSeeds(resources), fuzzing::styleSeeds(extremes),
            sourceDir() + QStringLiteral("/fuzz/style.dict")};
}

// Reads one input; answers a description of what went wrong beyond the reader's own errors.
QString failureOf(Reader read, const QByteArray& input, QString* error = nullptr) {
    try {
        const QString message =
            read(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
        if (error)
            *error = message;
        return QString();
    } catch (const std::exception& e) {
        return QStringLiteral("exception %1: %2").arg(typeid(e).name(), QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("an exception of an unknown type");
    }
}

} // namespace

class tst_FuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fuzzing::initialise(); }

    void seedsAreRead_data();
    void seedsAreRead();
    void extremeSeedsAreReadOrRefused_data();
    void extremeSeedsAreReadOrRefused();
    void mutatedSeeds_data();
    void mutatedSeeds();
};

void tst_FuzzReplay::seedsAreRead_data() {
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QString>("seed");
    for (const QString& name : {QStringLiteral("form"), QStringLiteral("style")})
        for (const QString& seed : target(name).seeds)
            QTest::newRow(qPrintable(QFileInfo(seed).fileName())) << name << seed;
}

void tst_FuzzReplay::seedsAreRead() {
    QFETCH(QString, targetName);
    QFETCH(QString, seed);
    QString error;
    const QString failure = failureOf(target(targetName).read, readFile(seed), &error);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_FuzzReplay::extremeSeedsAreReadOrRefused_data() {
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QString>("seed");
    for (const QString& name : {QStringLiteral("form"), QStringLiteral("style")}) {
        const QStringList extremes = target(name).extremes;
        QVERIFY(!extremes.isEmpty());
        for (const QString& seed : extremes)
            QTest::newRow(qPrintable(QFileInfo(seed).fileName())) << name << seed;
    }
}

void tst_FuzzReplay::extremeSeedsAreReadOrRefused() {
    QFETCH(QString, targetName);
    QFETCH(QString, seed);
    QString error;
    const QString failure = failureOf(target(targetName).read, readFile(seed), &error);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A seed named reads-* holds values at the ends of what the reader allows; the others lie beyond.
    if (QFileInfo(seed).fileName().startsWith(QLatin1String("reads-")))
        QVERIFY2(error.isEmpty(), qPrintable(error));
    else
        QVERIFY(!error.isEmpty());
}

void tst_FuzzReplay::mutatedSeeds_data() {
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<int>("defaultRuns");
    QTest::newRow("form reader") << QStringLiteral("form") << 1500;
    QTest::newRow("style reader") << QStringLiteral("style") << 20000;
}

void tst_FuzzReplay::mutatedSeeds() {
    QFETCH(QString, targetName);
    QFETCH(int, defaultRuns);
    const Target t = target(targetName);
    QList<QByteArray> own;
    for (const QString& path : t.seeds)
        own << readFile(path);
    QList<QByteArray> extremes;
    for (const QString& path : t.extremes)
        extremes << readFile(path);
    QVERIFY(!own.isEmpty() && !extremes.isEmpty());
    const QList<QByteArray> seeds = own + extremes;

    const quint64 seed = quint64(envNumber("ZAREL_FUZZ_SEED", 1));
    const qint64 runs = envNumber("ZAREL_FUZZ_RUNS", defaultRuns);
    const qint64 budgetMs = envNumber("ZAREL_FUZZ_SECONDS", 20) * 1000;
    fuzzing::Mutator mutator(seed, fuzzing::readDictionary(t.dictionary));
    Watchdog watchdog(int(envNumber("ZAREL_FUZZ_INPUT_SECONDS", 60)));
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    int rejected = 0;
    // Each input goes to this file before it is read, so that a crash leaves it behind for the
    // libFuzzer executable to replay; a clean run removes it.
    const QString lastInput =
        QDir::current().absoluteFilePath(QStringLiteral("fuzz-%1-last-input").arg(targetName));
    for (; done < runs && clock.elapsed() < budgetMs; ++done) {
        // Every other input grows from one of the program's own seeds: those read, so their mutations
        // reach deep into the reader, where those of the extreme seeds mostly stop at the first value.
        const QList<QByteArray>& bases = done % 2 == 0 ? own : extremes;
        const QByteArray& base = bases.at(qsizetype(done / 2 % bases.size()));
        const QByteArray input = mutator.mutate(base, seeds);
        const QString what = QStringLiteral("%1 reader, ZAREL_FUZZ_SEED=%2, input %3, saved as %4")
                                 .arg(targetName)
                                 .arg(seed)
                                 .arg(done)
                                 .arg(lastInput);
        QFile file(lastInput);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(input);
        file.close();
        watchdog.begin(what.toUtf8());
        QString error;
        const QString failure = failureOf(t.read, input, &error);
        QVERIFY2(failure.isEmpty(), qPrintable(what + QStringLiteral(": ") + failure));
        if (!error.isEmpty())
            ++rejected;
    }
    QFile::remove(lastInput);
    qInfo("%s reader: %lld mutated inputs in %lld ms, %d rejected with the reader's error",
          qPrintable(targetName), done, clock.elapsed(), rejected);
}

QTEST_MAIN(tst_FuzzReplay)
#include "tst_fuzzreplay.moc"
