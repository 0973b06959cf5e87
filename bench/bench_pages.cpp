// Many pages on one side panel: pages added one by one through addPage to a shown panel (with the
// paint that follows), stored forms whose panel holds many pages, each with its SavePageIndex, read
// into a window (not shown), and one render of a strip that holds far more tabs than it has rows.
// Last, renders of a 600-row strip with 4 to 20,000 pages: a render draws what shows, so its cost
// is bounded by the strip's rows, not by its pages.
// The stored pages come in an order other than their saved one, so that loading has to reorder
// them. Times are the process's CPU time, which other work on the machine disturbs far less than
// wall time.
//
//   zarel-bench-pages [runs]                          every size below, `runs` times each (default 3)
//   zarel-bench-pages runs add N... read N... render N...
//                                                     only these sizes (to measure slow code)
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "BenchSupport.h"
#include "Probes.h"
#include "StoredForm.h"
#include "VirtualPlatform.h"
#include <zarel/ZarelRegistration.h>
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace bench;

namespace {

// The sizes measured by default: two that are four times apart for each growth target, and the largest.
const std::vector<int> kAddCounts = {1000, 4000};
const std::vector<int> kReadCounts = {2000, 5000, 20000};
constexpr int kAddTargetCount = 4000;
constexpr double kAddTargetMs = 500;
constexpr int kReadTargetCount = 20000;
constexpr double kReadTargetMs = 2000;
// Four times the pages may take at most this many times as long.
constexpr double kGrowthTarget = 5.0;
// The 600-row strip's renders: a handful of tabs, as many as rows, and more: ten times more tabs than
// the base count, once there are more tabs than rows, cost about the same.
const std::vector<int> kRenderCounts = {4, 600, 2000, 20000};
constexpr int kRenderTargetCount = 20000;
constexpr int kRenderBaseCount = 2000;
constexpr int kStripRows = 600;
constexpr int kRenderCalls = 200;
constexpr double kRenderGrowthTarget = 1.5;

// A form with a side panel of `count` pages. Page k of the description is stored with the saved index
// (k * 7919) mod count, a permutation of the indices (count is never a multiple of 7919).
QString description(int count, int clientHeight = 634) {
    QString text = QStringLiteral("object BenchForm: TBenchForm\n  ClientWidth = 880\n  ClientHeight = %1\n"
                                  "  object Panel: TZarelAnimationPanel\n    Width = 180\n    Typ = apLeft\n")
                       .arg(clientHeight);
    text.reserve(count * 130);
    for (int k = 0; k < count; ++k)
        text +=
            QStringLiteral("    object Page%1: TZarelAnimationPanelTabsheet\n      AnimationPanel = Panel\n"
                           "      Caption = 'Seite %1'\n      SavePageIndex = %2\n    end\n")
                .arg(k)
                .arg(int((qint64(k) * 7919) % count));
    text += QStringLiteral("  end\nend\n");
    return text;
}

struct Timing {
    std::vector<double> ms, showMs, destroyMs, renderMs;
};

void fail(const char* what, int count, int got) {
    std::fprintf(stderr, "zarel-bench-pages: %s: %d expected, %d found\n", what, count, got);
    std::exit(1);
}

// Adds `count` pages to a panel in a shown window, then delivers the paint that shows them.
Timing measureAdd(int count, int runs) {
    Timing timing;
    for (int run = 0; run < runs; ++run) {
        auto window = std::make_unique<QWidget>();
        window->resize(800, 600);
        auto* panel = new zarel::TZarelAnimationPanel(window.get());
        window->show();
        flushEvents();
        const double t0 = cpuMs();
        for (int i = 1; i <= count; ++i)
            panel->addPage(QStringLiteral("Seite %1").arg(i));
        flushEvents();
        const double t1 = cpuMs();
        if (panel->count() != count)
            fail("pages added", count, panel->count());
        window.reset();
        const double t2 = cpuMs();
        timing.ms.push_back(t1 - t0);
        timing.destroyMs.push_back(t2 - t1);
    }
    return timing;
}

// Reads the form, shows it (with its paint), renders its strip once more (a full render of `count`
// tabs on 603 rows) and destroys it.
Timing measureRead(int count, int runs) {
    Timing timing;
    const QString text = description(count);
    for (int run = 0; run < runs; ++run) {
        auto form = std::make_unique<testing::StoredForm>();
        const double t0 = cpuMs();
        form->Read(text);
        const double t1 = cpuMs();
        auto* panel = form->Find<zarel::TZarelAnimationPanel>(QStringLiteral("Panel"));
        if (!panel || panel->PageCount() != count)
            fail("pages read", count, panel ? panel->PageCount() : -1);
        zarel::TZarelAnimationPanelCaption* strip = testing::PanelChildren(panel).strip;
        form->Show();
        flushEvents();
        const double t2 = cpuMs();
        strip->UpdateTabs();
        const host::TBitmap32& picture = testing::stripBitmap(strip);
        const double t3 = cpuMs();
        if (picture.Height() != strip->height())
            fail("strip rows", strip->height(), picture.Height());
        form.reset();
        const double t4 = cpuMs();
        timing.ms.push_back(t1 - t0);
        timing.showMs.push_back(t2 - t1);
        timing.renderMs.push_back(t3 - t2);
        timing.destroyMs.push_back(t4 - t3);
    }
    return timing;
}

// Renders the strip of a shown form with `count` pages on kStripRows rows, kRenderCalls times: each a
// change (UpdateTabs) and a look at the picture, which renders it. The median of the calls.
double measureRender(int count) {
    auto form = std::make_unique<testing::StoredForm>();
    form->Read(description(count, kStripRows + 31));
    auto* panel = form->Find<zarel::TZarelAnimationPanel>(QStringLiteral("Panel"));
    zarel::TZarelAnimationPanelCaption* strip = testing::PanelChildren(panel).strip;
    form->Show();
    flushEvents();
    panel->SetActivePage(panel->Pages(count / 2));
    panel->setFocus();
    if (strip->height() != kStripRows)
        fail("strip rows", kStripRows, strip->height());
    std::vector<double> ms;
    for (int call = 0; call < kRenderCalls; ++call) {
        const double t0 = wallMs();
        strip->UpdateTabs();
        (void)testing::stripBitmap(strip);
        ms.push_back(wallMs() - t0);
    }
    return median(ms);
}

QString seconds(double ms) {
    return QStringLiteral("%1 s").arg(ms / 1e3, 0, 'f', ms < 10000 ? 3 : 2);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<int> addCounts = kAddCounts;
    std::vector<int> readCounts = kReadCounts;
    std::vector<int> renderCounts = kRenderCounts;
    if (argc > 2) {
        addCounts.clear();
        readCounts.clear();
        renderCounts.clear();
        std::vector<int>* into = nullptr;
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "add") == 0)
                into = &addCounts;
            else if (std::strcmp(argv[i], "read") == 0)
                into = &readCounts;
            else if (std::strcmp(argv[i], "render") == 0)
                into = &renderCounts;
            else if (into)
                into->push_back(std::max(1, atoi(argv[i])));
        }
    }
    testing::VirtualPlatform platform;
    host::bindPlatform(&platform);
    zarel::registerZarelComponents(host::ClassRegistry::Global());

    std::printf("Side panels with many pages (%s, Qt %s), CPU time, median of %d runs each\n",
                qPrintable(QApplication::platformName()), qVersion(), runs);
    std::vector<std::pair<int, double>> added, read;
    for (int count : addCounts) {
        const Timing t = measureAdd(count, runs);
        std::printf("  addPage x %6d, with the paint that follows: %s; window destroyed: %s\n", count,
                    qPrintable(seconds(median(t.ms))), qPrintable(seconds(median(t.destroyMs))));
        added.emplace_back(count, median(t.ms));
    }
    for (int count : readCounts) {
        const Timing t = measureRead(count, runs);
        std::printf(
            "  stored form with %6d pages: read %s; shown and painted %s; one render of the strip %s; "
            "destroyed %s\n",
            count, qPrintable(seconds(median(t.ms))), qPrintable(seconds(median(t.showMs))),
            qPrintable(duration(median(t.renderMs))), qPrintable(seconds(median(t.destroyMs))));
        read.emplace_back(count, median(t.ms));
    }

    std::vector<std::pair<int, double>> rendered;
    for (int count : renderCounts) {
        const double ms = measureRender(count);
        std::printf("  strip of %d rows with %6d pages, the middle one active and focused: one render %s "
                    "(median of %d)\n",
                    kStripRows, count, qPrintable(duration(ms)), kRenderCalls);
        rendered.emplace_back(count, ms);
    }

    // The results: the target sizes, and the growth between two sizes four times apart.
    const auto growth = [](const std::vector<std::pair<int, double>>& times, const QString& what) {
        for (const auto& [small, smallMs] : times)
            for (const auto& [large, largeMs] : times)
                if (large == 4 * small) {
                    const double ratio = largeMs / std::max(smallMs, 1e-3);
                    result(QStringLiteral("8. %1 %2 / %3 pages").arg(what).arg(large).arg(small),
                           QStringLiteral("%1 x").arg(ratio, 0, 'f', 2),
                           QStringLiteral("<= %1 x").arg(kGrowthTarget, 0, 'f', 0),
                           verdict(ratio <= kGrowthTarget));
                }
    };
    for (const auto& [count, ms] : added)
        if (count == kAddTargetCount)
            result(QStringLiteral("8. addPage x %1 (shown panel, with its paint)").arg(count), seconds(ms),
                   QStringLiteral("< %1").arg(seconds(kAddTargetMs)), verdict(ms < kAddTargetMs));
    growth(added, QStringLiteral("addPage"));
    for (const auto& [count, ms] : read)
        if (count == kReadTargetCount)
            result(QStringLiteral("8. Read a form with %1 stored pages").arg(count), seconds(ms),
                   QStringLiteral("< %1").arg(seconds(kReadTargetMs)), verdict(ms < kReadTargetMs));
    growth(read, QStringLiteral("Read stored"));
    // A render with ten times the tabs, all beyond one a row.
    for (const auto& [count, ms] : rendered)
        if (count == kRenderTargetCount)
            for (const auto& [base, baseMs] : rendered)
                if (base == kRenderBaseCount) {
                    const double ratio = ms / std::max(baseMs, 1e-6);
                    result(QStringLiteral("8. Strip render, %1 pages on %2 rows").arg(count).arg(kStripRows),
                           QStringLiteral("%1 (%2 x the render of %3 pages)")
                               .arg(duration(ms))
                               .arg(ratio, 0, 'f', 2)
                               .arg(base),
                           QStringLiteral("<= %1 x").arg(kRenderGrowthTarget, 0, 'f', 1),
                           verdict(ratio <= kRenderGrowthTarget));
                }
    host::bindPlatform(nullptr);
    return 0;
}
