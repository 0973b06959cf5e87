// The caption strip of the demonstration window's left panel (26 x 603, four pages, the panel
// focused, so the dotted frame is drawn too): the time of one render with its presentation
// (UpdateTabs: render into the off-screen bitmap, then ask for the paint), the heap allocations it
// makes, and the same with the paint that follows delivered (the bitmap copied to the window);
// then its parts one by one: the request for the paint, and the bitmap's drawing operations.
// With QT_SCALE_FACTOR set, the strip renders at that device pixel ratio (at 2, four times the
// pixels), and the results say so.
//
//   zarel-bench-render [calls]     (runs offscreen unless QT_QPA_PLATFORM says otherwise)
#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Probes.h"
#include "Unit2.h"
#include "VirtualPlatform.h"
#include <zarel/host/graphics/Bitmap32.h>

#include <QApplication>

#include <cstdio>

using namespace bench;

namespace {

struct Sample {
    std::vector<double> ms;
    Allocations allocations;
    int callsThatAllocated = 0;
};

// Times `calls` runs of `step`, counting the allocations made inside it; `between` runs untimed and
// uncounted after each.
template <class Step, class Between> Sample measure(int calls, Step step, Between between) {
    Sample sample;
    sample.ms.reserve(std::size_t(calls));
    for (int i = 0; i < calls; ++i) {
        const Allocations before = allocationsCounted();
        setCountingAllocations(true);
        const double t0 = wallMs();
        step();
        const double t1 = wallMs();
        setCountingAllocations(false);
        const Allocations after = allocationsCounted();
        sample.ms.push_back(t1 - t0);
        sample.allocations.operatorNew += after.operatorNew - before.operatorNew;
        sample.allocations.cAllocator += after.cAllocator - before.cAllocator;
        if (after.total() != before.total())
            ++sample.callsThatAllocated;
        between();
    }
    return sample;
}

void print(const char* what, const Sample& s, int calls) {
    std::printf("  %-46s median %s  p90 %s  max %s\n", what, qPrintable(duration(median(s.ms))),
                qPrintable(duration(percentile(s.ms, 90))), qPrintable(duration(maximum(s.ms))));
    std::printf("  %-46s allocations per call %.2f (operator new %.2f, malloc/calloc/realloc %.2f); "
                "%d of %d calls allocated\n",
                "", double(s.allocations.total()) / calls, double(s.allocations.operatorNew) / calls,
                double(s.allocations.cAllocator) / calls, s.callsThatAllocated, calls);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int calls = argc > 1 ? std::max(100, atoi(argv[1])) : 3000;

    testing::VirtualPlatform platform;
    host::bindPlatform(&platform);
    {
        DemoWindow demo;
        TForm2* form = demo.form();
        if (!showActive(form)) {
            std::fprintf(stderr, "zarel-bench-render: the window did not become active\n");
            return 1;
        }
        zarel::TZarelAnimationPanel* panel = form->AnimationPanel1;
        panel->SetFocus();
        flushEvents();
        zarel::TZarelAnimationPanelCaption* strip = testing::PanelChildren(panel).strip;
        if (strip->width() != 26 || strip->height() != 603 || panel->PageCount() != 4 || !panel->Focused()) {
            std::fprintf(stderr, "zarel-bench-render: unexpected strip %dx%d, %d pages, focused %d\n",
                         strip->width(), strip->height(), panel->PageCount(), int(panel->Focused()));
            return 1;
        }

        const double ratio = strip->devicePixelRatioF();
        const host::TBitmap32& picture = testing::stripBitmap(strip);
        std::printf(
            "Caption strip render (%d x %d, %d pages, focused) at device pixel ratio %g (%d x %d device "
            "pixels), %d calls, %s, Qt %s\n",
            strip->width(), strip->height(), panel->PageCount(), ratio, picture.Width(), picture.Height(),
            calls, qPrintable(QApplication::platformName()), qVersion());
        // The results of a run at another ratio carry it in their names.
        const QString atRatio = ratio == 1.0 ? QString() : QStringLiteral(" at ratio %1").arg(ratio);
        // Warm-up: glyph caches, the paint engine of the bitmap, the window's backing store.
        // UpdateTabs only marks the picture stale: looking at it (as the paint does) renders it.
        const auto renderAndPresent = [&] {
            strip->UpdateTabs();
            (void)testing::stripBitmap(strip);
        };
        measure(200, renderAndPresent, flushEvents);

        const Sample present = measure(calls, renderAndPresent, flushEvents);
        print("RenderTabs + PresentBitmap", present, calls);
        const Sample painted = measure(
            calls, [&] { strip->UpdateTabs(), flushEvents(); }, [] {});
        print("... and the paint that follows", painted, calls);

        // The two halves: asking for the paint alone (what PresentBitmap does), and the bitmap's
        // drawing operations as RenderTabs uses them, on a bitmap of the strip's size.
        const Sample update = measure(
            calls, [&] { strip->update(); }, flushEvents);
        print("update() alone (PresentBitmap)", update, calls);
        host::TBitmap32 bitmap;
        bitmap.SetSize(strip->width(), strip->height(), ratio);
        bitmap.Font() = testing::stripBitmap(strip).Font();
        bitmap.FontOrientation = 900;
        const QString caption = panel->Pages(0)->Caption();
        const auto primitive = [&](const char* what, auto op) {
            measure(50, op, [] {});
            print(what, measure(calls, op, [] {}), calls);
        };
        primitive("TBitmap32::FillRectS (whole strip)", [&] { bitmap.FillRectS(0, 0, 26, 603, 0xFFF8F3EC); });
        primitive("TBitmap32::MoveTo + 3 x LineToS (one tab)", [&] {
            bitmap.MoveTo(26, 4), bitmap.LineToS(2, 4), bitmap.LineToS(2, 153), bitmap.LineToS(26, 153);
        });
        primitive("TBitmap32::SetStipple + 4 x LineToFSP (focus)", [&] {
            bitmap.SetStipple({0xFF3F3F3F, 0x00000000});
            bitmap.MoveToF(4, 6), bitmap.LineToFSP(22, 6), bitmap.LineToFSP(22, 149),
                bitmap.LineToFSP(4, 149), bitmap.LineToFSP(4, 6);
        });
        primitive("TBitmap32::TextHeight", [&] { (void)bitmap.TextHeight(caption); });
        primitive("TBitmap32::Textout (one caption, 90 degrees)", [&] { bitmap.Textout(7, 148, caption); });

        const double ms = median(present.ms);
        const double perCall = double(present.allocations.total()) / calls;
        result(QStringLiteral("1. Strip render + present (26x603, 4 pages, focused)") + atRatio, duration(ms),
               QStringLiteral("< 100 us"), verdict(ms < 0.1));
        result(QStringLiteral("1. Strip render + present%1: heap allocations per call").arg(atRatio),
               QStringLiteral("%1 (new %2, malloc %3)")
                   .arg(perCall, 0, 'f', 1)
                   .arg(double(present.allocations.operatorNew) / calls, 0, 'f', 1)
                   .arg(double(present.allocations.cAllocator) / calls, 0, 'f', 1),
               QStringLiteral("0"), verdict(present.allocations.total() == 0));
        result(QStringLiteral("1. ... of which update() (PresentBitmap) allocates") + atRatio,
               QStringLiteral("%1 per call").arg(double(update.allocations.total()) / calls, 0, 'f', 1));
        result(QStringLiteral("1. Strip render + present + its paint") + atRatio,
               QStringLiteral("%1, %2 allocations")
                   .arg(duration(median(painted.ms)))
                   .arg(double(painted.allocations.total()) / calls, 0, 'f', 1));
    }
    host::bindPlatform(nullptr);
    return 0;
}
