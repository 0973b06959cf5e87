// Reading large stored descriptions: a form with many labels, named and unnamed, parsed and read
// into a window (not shown), then destroyed. A reader that checks each new name against all the
// names before it is quadratic in the named case only, so the two are measured side by side. Times
// are the process's CPU time, which other work on the machine disturbs far less than wall time.
//
//   zarel-bench-read [runs]     (runs offscreen unless QT_QPA_PLATFORM says otherwise)
#include "BenchSupport.h"
#include "StoredForm.h"
#include "VirtualPlatform.h"
#include <zarel/ZarelRegistration.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace bench;

namespace {

// The counts of labels that show how the time grows, and the largest, measured named and unnamed.
constexpr int kLabelCounts[] = {10000, 20000, 40000};
constexpr int kLargestCount = 40000;
// Named labels may cost this much more than unnamed ones and still count as reading "as fast".
constexpr double kNamedOverUnnamedTarget = 1.5;

// A form holding `count` labels, each with a position and a caption, named Label1... or unnamed.
QString description(int count, bool named) {
    QString text = QStringLiteral("object BenchForm: TBenchForm\n  ClientWidth = 800\n");
    text.reserve(count * 72);
    for (int i = 1; i <= count; ++i) {
        text +=
            named ? QStringLiteral("  object Label%1: TLabel\n").arg(i) : QStringLiteral("  object TLabel\n");
        text += QStringLiteral("    Left = %1\n    Top = %2\n    Caption = 'Zeile %3'\n  end\n")
                    .arg(i % 700)
                    .arg(i % 500)
                    .arg(i);
    }
    text += QStringLiteral("end\n");
    return text;
}

struct Timing {
    std::vector<double> readMs, destroyMs;
    qsizetype bytes = 0;
};

Timing measure(int count, bool named, int runs) {
    Timing timing;
    const QString text = description(count, named);
    timing.bytes = text.toUtf8().size();
    for (int run = 0; run < runs; ++run) {
        auto form = std::make_unique<testing::StoredForm>();
        const double t0 = cpuMs();
        form->Read(text);
        const double t1 = cpuMs();
        if (form->ComponentCount() != count) {
            std::fprintf(stderr, "zarel-bench-read: read %d components of %d\n", form->ComponentCount(),
                         count);
            std::exit(1);
        }
        form.reset();
        const double t2 = cpuMs();
        timing.readMs.push_back(t1 - t0);
        timing.destroyMs.push_back(t2 - t1);
    }
    return timing;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    testing::VirtualPlatform platform;
    host::bindPlatform(&platform);
    zarel::registerZarelComponents(host::ClassRegistry::Global());

    std::printf("Reading stored forms with many labels (%s, Qt %s), CPU time, median of %d runs each\n",
                qPrintable(QApplication::platformName()), qVersion(), runs);
    double namedLargest = 0;
    for (int count : kLabelCounts) {
        const Timing t = measure(count, true, runs);
        std::printf("  %6d named labels   (%5.2f MB): read %s, destroyed %s\n", count, double(t.bytes) / 1e6,
                    qPrintable(duration(median(t.readMs))), qPrintable(duration(median(t.destroyMs))));
        if (count == kLargestCount)
            namedLargest = median(t.readMs);
    }
    const Timing unnamed = measure(kLargestCount, false, runs);
    std::printf("  %6d unnamed labels (%5.2f MB): read %s, destroyed %s\n", kLargestCount,
                double(unnamed.bytes) / 1e6, qPrintable(duration(median(unnamed.readMs))),
                qPrintable(duration(median(unnamed.destroyMs))));

    const double ratio = namedLargest / median(unnamed.readMs);
    result(QStringLiteral("7. Read 40,000 named / unnamed labels"),
           QStringLiteral("%1 / %2 (%3 x)")
               .arg(duration(namedLargest), duration(median(unnamed.readMs)))
               .arg(ratio, 0, 'f', 2),
           QStringLiteral("<= %1 x").arg(kNamedOverUnnamedTarget, 0, 'f', 1),
           verdict(ratio <= kNamedOverUnnamedTarget));
    host::bindPlatform(nullptr);
    return 0;
}
