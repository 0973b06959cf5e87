// Slides of the demonstration window's left panel.
//
//   zarel-bench-slide ticks [cycles]    virtual clock: time and paints of single expand and collapse
//                                       ticks, the central panel's move included where it follows
//   zarel-bench-slide cycle [cycles]    real timers and time: CPU per open-and-close cycle against the
//                                       plain Qt baseline, and the intervals between the ticks
//   zarel-bench-slide watch [seconds]   real timers and time: CPU of the window at rest
//   zarel-bench-slide allocations       virtual clock: heap allocations in the steady ticks of a slide
//                                       (all but its first), the demonstration window's and Qt's face's
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise; under scripts/with-xvfb it runs on a real X
// server, where the real pointer is moved.
#include "AllocationCounter.h"
#include "BaselineWindow.h"
#include "BenchSupport.h"
#include "PaintCounter.h"
#include "Probes.h"
#include "Unit2.h"
#include "VirtualPlatform.h"
#include <zarel/host/platform/Timer.h>

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

using namespace bench;
using zarel::TZarelAnimationPanel;

namespace {

// The same constant serves as the step of the virtual clock, the pause in milliseconds and the
// period of the comparison timer. The texts "share of 800 ms" and "25 +/- 1 ms" further down are
// written out by hand and fit only a tick of 25 ms: 2 x 16 x 25 = 800.
constexpr int Tick = TZarelAnimationPanel::TickPeriod;
// From 27 to 180 are 153 pixels; at 10 a tick that takes 15 full steps, up to 177, and a short
// last one of 3. The count must follow the panel's widths and step: timeSlide runs exactly this
// many ticks, and the per-tick averages divide by it.
constexpr int TicksPerSlide = 16; // 27 -> 37, ..., 177 -> 180, and back
constexpr double CycleWallMs = 2 * TicksPerSlide * Tick;

// Under callgrind (--collect-atstart=no), BENCH_PROFILE=<scenario name prefix> collects only the
// ticks of the scenarios so named ("expand", "collapse", "baseline").
bool profiled(const QString& scenario) {
    // The test for an empty value is needed because each string starts with the empty one, so
    // without it an unset variable would select every scenario. "collapse" takes in both "collapse
    // tick" and "collapse tick, Panel2 following", and the paused scenarios too, as they bear the
    // same names.
    const QString wanted = qEnvironmentVariable("BENCH_PROFILE");
    return !wanted.isEmpty() && scenario.startsWith(wanted);
}

// The name goes into headings and into the names of most results, so that figures from the
// offscreen platform and from an X server stay apart.
QString platformName() {
    return QApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("Xvfb")
                                                                : QApplication::platformName();
}

// Builds a readable key for the paint listing. A host component with a name ends the search at
// once; any other widget gives its class and then asks its parent, so a plain QWidget inside
// Panel2 reads "QWidget in Panel2". A parentless, unnamed widget gives its class alone, namespaces
// included.
QString widgetName(const QWidget* w) {
    if (const auto* c = dynamic_cast<const host::TComponent*>(w))
        if (!c->Name().isEmpty())
            return c->Name();
    // The demangled text is allocated with malloc, hence the free below. On failure the status is
    // not 0 and the pointer is null, which free accepts, and the raw type name is used instead.
    // QString::fromLatin1 has made its own copy before the free.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    const QString type = QString::fromLatin1(status == 0 ? name : typeid(*w).name());
    std::free(name);
    const QWidget* parent = w->parentWidget();
    return parent ? QStringLiteral("%1 in %2").arg(type.section(QLatin1String("::"), -1), widgetName(parent))
                  : type;
}

// --- where the CPU time goes --------------------------------------------------------------------

double threadCpuMs() {
    // This clock counts only the calling thread's work: sleeping, waiting and other threads add
    // nothing. A reading of 1 s and 500,000 ns gives 1000.5 ms; only differences between two
    // readings on the same thread mean something.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// CPU time of the user-interface thread by account: the outermost event of each dispatch by its
// kind, and the panel's timer handlers (which run inside timer events) by name.
struct Ledger {
    // Keyed by the printed name. A name that begins with two spaces marks a part of "timer
    // events", already contained in that account, so whoever sums the accounts must leave such
    // names out or count that time twice.
    std::map<QString, double> accounts;
    double threadCpu = 0;
    double processCpu = 0;
};

// The ledger being filled, or null when nothing is to be booked. It is not owned: booked() points
// it at its caller's ledger and puts the former value back, so the ledger has to live only as long
// as that call.
Ledger* currentLedger = nullptr;

// Without a current ledger the call does nothing, so wrapped handlers may stay installed during
// warm-ups and comparisons. The first charge to a name creates its account at zero.
void charge(const QString& account, double ms) {
    if (currentLedger)
        currentLedger->accounts[account] += ms;
}

// Sorts by event type only, whichever object receives it. A new kind of event falls under "other
// events", so the accounts still add up without a change here.
QString eventAccount(const QEvent* event) {
    switch (event->type()) {
    case QEvent::Timer:
        return QStringLiteral("timer events");
    case QEvent::UpdateRequest:
        return QStringLiteral("update requests (paints)");
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return QStringLiteral("pointer events");
    default:
        return QStringLiteral("other events");
    }
}

// Every event Qt delivers on the user-interface thread passes through notify, which makes it the
// one place to time them. The ledgers' event accounts therefore stay empty unless main creates
// this class as the application object.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        // An event sent from within another one's handler is not charged by itself, as its time is
        // already part of the outer event's. The depth is kept even without a ledger, so a ledger
        // switched on in the middle of a dispatch does not mistake a nested event for an outermost
        // one.
        if (!currentLedger || FDepth > 0) {
            ++FDepth;
            const bool handled = QApplication::notify(receiver, event);
            --FDepth;
            return handled;
        }
        ++FDepth;
        const double c0 = threadCpuMs();
        const bool handled = QApplication::notify(receiver, event);
        // The event may still be read after its delivery, because the sender disposes of it only
        // once notify has returned.
        charge(eventAccount(event), threadCpuMs() - c0);
        --FDepth;
        return handled;
    }

private:
    int FDepth = 0;
};

// Runs `f` with its thread and process CPU booked on `ledger`.
template <class F> auto booked(Ledger& ledger, F f) {
    // The former ledger is kept and restored, so calls may nest; events during the inner call then
    // go to the inner ledger only, while the outer thread and process totals still include them.
    Ledger* outer = std::exchange(currentLedger, &ledger);
    const double t0 = threadCpuMs();
    const double p0 = cpuMs();
    // The result is stored so that the clocks can be read after the call. `f` must therefore
    // return a value, which is why callers with nothing to report end with `true`.
    auto r = f();
    // The totals are added to, not overwritten: one ledger gathers all the cycles of a run, and
    // the printing functions divide by their number.
    ledger.threadCpu += threadCpuMs() - t0;
    ledger.processCpu += cpuMs() - p0;
    currentLedger = outer;
    return r;
}

// Charges the handler of a host timer to `account` (a handler runs inside a timer event).
void chargeHandler(host::TTimer* timer, const QString& account) {
    // The timer's present handler is copied into the wrapper and called unconditionally, so one
    // must be set beforehand. Wrapping the same timer twice under one account would charge its
    // time twice.
    host::TNotifyEvent handler = timer->OnTimer();
    timer->SetOnTimer([handler, account](host::TObject* sender) {
        const double c0 = threadCpuMs();
        handler(sender);
        charge(account, threadCpuMs() - c0);
    });
}

// Prints, per cycle, what a cycle costs beyond idling for as long, by account.
void printLedgers(const char* who, const Ledger& cycle, const Ledger& idle, int cycles) {
    // Both ledgers must cover the same number of cycles and idle stretches of equal length, as
    // measureCycles provides; only then does the difference leave what the slide itself costs.
    std::printf("  %-9s where the net CPU of a cycle goes (cycle less idle, per cycle):\n", who);
    double accounted = 0;
    // The union of the names from both ledgers, since an account may occur in one only, such as an
    // event kind that never comes while idling. The missing side counts as zero.
    std::set<QString> names;
    for (const auto& a : cycle.accounts)
        names.insert(a.first);
    for (const auto& a : idle.accounts)
        names.insert(a.first);
    for (const QString& name : names) {
        const double c = cycle.accounts.count(name) ? cycle.accounts.at(name) : 0;
        const double i = idle.accounts.count(name) ? idle.accounts.at(name) : 0;
        // With 40 ms of timer events in 5 cycles and 10 ms in their idle stretches, the line shows
        // (40 - 10) / 5 = 6 ms net, from 8 ms and 2 ms. A net figure can come out slightly
        // negative when the idle stretch happened to cost more.
        std::printf("  %-9s   %-36s %9s  (cycle %s, idle %s)\n", "", qPrintable(name),
                    qPrintable(duration((c - i) / cycles)), qPrintable(duration(c / cycles)),
                    qPrintable(duration(i / cycles)));
        // The indented handler accounts are shown but not summed, being contained in "timer
        // events".
        if (!name.startsWith(QLatin1String("  ")))
            accounted += c - i;
    }
    // What the thread used beyond its outermost events is the event loop's own work: waiting,
    // waking and dispatching. `accounted` is still a sum over all cycles here, so it is divided
    // before it is subtracted.
    const double thread = (cycle.threadCpu - idle.threadCpu) / cycles;
    std::printf("  %-9s   %-36s %9s\n", "", "event loop outside the events",
                qPrintable(duration(thread - accounted / cycles)));
    // Process time less thread time is the work of the remaining threads, taken for the cycles and
    // for the idle stretches and then subtracted like the rest.
    std::printf("  %-9s   %-36s %9s\n", "", "other threads",
                qPrintable(duration((cycle.processCpu - cycle.threadCpu - idle.processCpu + idle.threadCpu) /
                                    cycles)));
}

// --- ticks on the virtual clock ------------------------------------------------------------------

struct TickScenario {
    // The name does more than label the output: profiled() matches its beginning against
    // BENCH_PROFILE. The expectation is printed as the target of the paint result, so scenarios
    // that never reach printTicks leave it empty.
    TickScenario(const QString& n, const QString& e)
        : name(n)
        , expectation(e) {}
    QString name;
    QString expectation;
    std::vector<double> ms;
    // Equals the number of entries in each of the vectors, as timeSlide adds one to all of them
    // per tick. It is kept across slides: 20 slides of 16 ticks make 320.
    int ticks = 0;
    int panelPaintedOnce = 0;          // ticks in which nothing inside the panel painted twice
    std::vector<double> panelPixels;   // area painted inside the panel per tick (all its widgets)
    std::vector<double> panelArea;     // the panel's own area at that tick
    int parentPaints = 0;              // paints of the window over all ticks
    int outsideOnce = 0;               // ticks in which nothing outside the panel painted twice
    std::vector<double> outsidePixels; // area painted outside the panel per tick
    std::vector<double> totalPaints;
    // Keyed by widgetName, so two widgets with the same name and parents share one entry and the
    // later one stays.
    QMap<QString, QString> typical; // paints per widget in one tick from the middle of the slide
};

// Drives the demonstration window on the virtual clock. start() comes first and must succeed;
// after that each method expects the panel as the one before left it. hoverExpand goes from closed
// to open, hoverCollapse from open to closed, and unpinnedCollapse begins and ends closed, so the
// three can be repeated in this order.
class TickBench {
public:
    TickBench()
        : FForm(FDemo.form())
        , FPanel(FForm->AnimationPanel1)
        , FPaints(FForm) {}

    bool start() {
        if (!showActive(FForm))
            return false;
        // The pointer is put beside the panel and the clock run on for a few ticks, so that the
        // first slide begins from a closed panel at rest and not from whatever showing the window
        // set going.
        FPlatform.Cursor = away();
        FPlatform.Advance(4 * Tick);
        FPaints.watch(FForm);
        return true;
    }

    // The cursor enters: the watch decides, then the expand ticks are timed.
    // A sleep before each timed tick, in milliseconds.
    int pauseMs = 0;

    void hoverExpand(TickScenario& s) {
        // Moving the virtual cursor alone changes nothing; the panel's watch notices it at its
        // next tick. That tick is run outside the timing and must leave the width untouched, since
        // timeSlide expects the slide to start from the collapsed width.
        FPlatform.Cursor = inside();
        FPlatform.Advance(Tick);
        timeSlide(s, TZarelAnimationPanel::CollapsedWidth, FPanel->MaxWidth());
    }
    // The cursor leaves an open, unpinned panel.
    void hoverCollapse(TickScenario& s) {
        // Needs the panel open and not pinned. As with expanding, one untimed tick lets the watch
        // see that the cursor has gone before the 16 timed ones begin.
        FPlatform.Cursor = away();
        FPlatform.Advance(Tick);
        timeSlide(s, FPanel->MaxWidth(), TZarelAnimationPanel::CollapsedWidth);
    }
    // Pinned open (the central panel moves beside it), then unpinned with the cursor away: the
    // central panel follows the edge on every collapse tick.
    void unpinnedCollapse(TickScenario& s) {
        FPlatform.Cursor = inside();
        // 16 ticks for the slide, one for the watch that starts it and one to spare, so the panel
        // is surely at full width before the pin is clicked.
        FPlatform.Advance((TicksPerSlide + 2) * Tick);
        QTest::mouseClick(testing::PanelChildren(FPanel).pinButton, Qt::LeftButton);
        // With the pin set the panel stays open although the cursor has left. The second click
        // releases it, and since the cursor is already away, that alone leads to the collapse.
        FPlatform.Cursor = away();
        FPlatform.Advance(2 * Tick);
        QTest::mouseClick(testing::PanelChildren(FPanel).pinButton, Qt::LeftButton);
        FPlatform.Advance(Tick); // the watch, restarted by the click, decides
        timeSlide(s, FPanel->MaxWidth(), TZarelAnimationPanel::CollapsedWidth);
        // The scenario is meant to measure a collapse with Panel2 moving along. If Panel2 does not
        // end at the collapsed panel's edge, the figures are those of another case, so a warning
        // is printed with them.
        if (FForm->Panel2->Left() != TZarelAnimationPanel::CollapsedWidth)
            std::fprintf(stderr, "  warning: the central panel did not follow (left %d)\n",
                         FForm->Panel2->Left());
    }

private:
    // 5 pixels from the left edge lies inside the panel even when it is collapsed to 27, and 600,
    // used by away(), lies outside even when it is open at 180. The points are mapped anew on each
    // call, so they hold wherever the window is.
    QPoint inside() const { return FPanel->mapToGlobal(QPoint(5, 300)); }
    QPoint away() const { return FPanel->mapToGlobal(QPoint(600, 300)); }

    // A full repaint reads "1x"; a partial one adds its extent, such as "1x (10x603 of 180x603)".
    // The extent is the bounding rectangle, so two separate strips at opposite edges read as the
    // whole width between them.
    QString describePaints(const QWidget* w) const {
        const QRect r = FPaints.painted(w).boundingRect();
        QString text = QStringLiteral("%1x").arg(FPaints.paints(w));
        if (r != w->rect())
            text += QStringLiteral(" (%1x%2 of %3x%4)")
                        .arg(r.width())
                        .arg(r.height())
                        .arg(w->width())
                        .arg(w->height());
        return text;
    }

    // Nothing inside the panel painted twice in a tick (pages hidden behind the active one are not
    // painted at all). What it paints is what the tick uncovered or changed: pixels that only moved
    // are moved, not painted again.
    bool panelPaintedOnce() const {
        // A tick that paints nothing passes too: the test is for repeated painting, not for
        // painting at all. findChildren goes down through all levels, so controls on the pages are
        // included.
        if (FPaints.paints(FPanel) > 1)
            return false;
        for (const QWidget* w : FPanel->findChildren<QWidget*>())
            if (FPaints.paints(w) > 1)
                return false;
        return true;
    }
    // Sums the painted area widget by widget. The rectangles of one region never overlap, but a
    // parent and its child may paint the same spot, and then it counts for both: a strip of 10 x
    // 603 painted by each gives 12,060 pixels. The sum may thus exceed the panel's own area.
    double panelPixelsPainted() const {
        double pixels = 0;
        const auto add = [&](const QWidget* w) {
            for (const QRect& r : FPaints.painted(w))
                pixels += double(r.width()) * r.height();
        };
        add(FPanel);
        for (const QWidget* w : FPanel->findChildren<QWidget*>())
            add(w);
        return pixels;
    }

    // Runs a fixed number of ticks and does not wait for the target width. A wrong width at the
    // start or the end only prints a warning, so the samples are kept and the reader is told that
    // they cover something other than one full slide.
    void timeSlide(TickScenario& s, int from, int to) {
        if (FPanel->Width() != from)
            std::fprintf(stderr, "  warning: %s starts at width %d, not %d\n", qPrintable(s.name),
                         FPanel->Width(), from);
        for (int tick = 0; tick < TicksPerSlide; ++tick) {
            // Everything read from the counter below belongs to this tick only because it is
            // cleared here.
            FPaints.reset();
            // The macro flips callgrind's collecting on and off, so it must run an even number of
            // times per tick. The decision is taken once and reused for the second flip.
            const bool profile = profiled(s.name);
            if (profile)
                CALLGRIND_TOGGLE_COLLECT;
            // The sleep comes before the first clock reading, and thread CPU time does not grow
            // during it, so the pause shows only through its effect on the caches.
            if (pauseMs)
                QThread::msleep(pauseMs);
            // Only the clock's advance lies between the two readings. All the bookkeeping on
            // paints comes after the second one, so its cost stays out of the sample.
            const double t0 = threadCpuMs();
            FPlatform.Advance(Tick);
            s.ms.push_back(threadCpuMs() - t0);
            if (profile)
                CALLGRIND_TOGGLE_COLLECT;
            ++s.ticks;
            if (panelPaintedOnce())
                ++s.panelPaintedOnce;
            s.panelPixels.push_back(panelPixelsPainted());
            // Taken after the tick, as the width changes with each one; the painted pixels are
            // later compared with half the median of these areas.
            s.panelArea.push_back(double(FPanel->width()) * FPanel->height());
            s.parentPaints += FPaints.paints(FForm);
            bool once = true;
            double pixels = 0;
            // Looks at what lies outside the panel: the panel, its descendants and unpainted
            // widgets are skipped. findChildren does not return the window itself, which is why
            // its own paints are tested separately below.
            for (QWidget* w : FForm->findChildren<QWidget*>()) {
                if (w == FPanel || FPanel->isAncestorOf(w) || !FPaints.paints(w))
                    continue;
                once = once && FPaints.paints(w) == 1;
                for (const QRect& r : FPaints.painted(w))
                    pixels += double(r.width()) * r.height();
            }
            // Adds 1 or 0. A tick in which nothing outside was painted counts as a good one, which
            // is what an expand tick should give.
            s.outsideOnce += once && FPaints.paints(FForm) <= 1;
            s.outsidePixels.push_back(pixels);
            s.totalPaints.push_back(FPaints.total());
            // Tick 8 of 0 to 15 stands for the steady part of the slide, away from its start and
            // from the shorter last step. The widgets are taken from the first slide that reaches
            // this point; the later ones find the map filled.
            if (tick == TicksPerSlide / 2 && s.typical.isEmpty())
                for (QWidget* w : FForm->findChildren<QWidget*>())
                    if (FPaints.paints(w))
                        s.typical[widgetName(w)] = describePaints(w);
            if (tick == TicksPerSlide / 2 && FPaints.paints(FForm))
                s.typical[widgetName(FForm)] = describePaints(FForm);
        }
        if (FPanel->Width() != to)
            std::fprintf(stderr, "  warning: %s ends at width %d, not %d\n", qPrintable(s.name),
                         FPanel->Width(), to);
    }

    // The order of these members is a rule. The platform comes first and is bound before the
    // window is built, so the window's timers run on the virtual clock; in destruction the counter
    // and the window go before the binding is undone and the platform ends.
    testing::VirtualPlatform FPlatform;
    struct Bind {
        explicit Bind(testing::VirtualPlatform* p) { host::bindPlatform(p); }
        ~Bind() { host::bindPlatform(nullptr); }
    } FBind{&FPlatform};
    DemoWindow FDemo;
    // Both pointers refer into FDemo, which owns the window. They are declared after it, and
    // FPanel after FForm, because each is initialised from the one before.
    TForm2* FForm;
    TZarelAnimationPanel* FPanel;
    testing::PaintCounter FPaints;
};

// `collapse` selects what is expected outside the panel. An expand may paint nothing there in any
// tick, so the maximum must be 0; a collapse uncovers a strip, so the median must be above 0. Both
// must paint less than half the panel's area in the median tick. The scenario needs at least one
// tick, as the averages divide by their number.
void printTicks(const TickScenario& s, bool collapse) {
    std::printf("  %-34s median %s  p90 %s  max %s  (%d ticks)\n", qPrintable(s.name),
                qPrintable(duration(median(s.ms))), qPrintable(duration(percentile(s.ms, 90))),
                qPrintable(duration(maximum(s.ms))), s.ticks);
    std::printf("  %-34s inside the panel nothing painted twice: %d of %d ticks, %.0f pixels painted per "
                "tick (of the panel's %.0f); window painted %.2f times per tick; %.0f paint events per tick; "
                "outside the panel %.0f pixels painted per tick, nothing twice in %d of %d ticks\n",
                "", s.panelPaintedOnce, s.ticks, median(s.panelPixels), median(s.panelArea),
                double(s.parentPaints) / s.ticks, median(s.totalPaints), median(s.outsidePixels),
                s.outsideOnce, s.ticks);
    QStringList typical;
    for (auto it = s.typical.cbegin(); it != s.typical.cend(); ++it)
        typical << QStringLiteral("%1 %2").arg(it.key(), it.value());
    std::printf("  %-34s one tick paints:\n", "");
    for (const QString& line : typical)
        std::printf("  %-36s %s\n", "", qPrintable(line));

    // The window itself is covered by opaque controls (side panels, Panel2): what a collapse tick
    // repaints of the parent's area is the strip it uncovers, painted by whatever lies there.
    const bool paintsAsExpected = s.panelPaintedOnce == s.ticks && s.outsideOnce == s.ticks &&
                                  median(s.panelPixels) < median(s.panelArea) / 2 &&
                                  (collapse ? median(s.outsidePixels) > 0 : maximum(s.outsidePixels) == 0);
    result(QStringLiteral("2. %1: CPU per tick, painted, back to back (%2)").arg(s.name, platformName()),
           duration(median(s.ms)), QStringLiteral("< 0.5 ms"), verdict(median(s.ms) < 0.5));
    // Each arg() fills the lowest number still open, at all its places. The values are therefore
    // passed in the order of the numbers and not of the text: %2, the tick count, appears twice,
    // and %6 and %7 come early in the sentence but last in the chain.
    result(QStringLiteral("2. %1: paints per tick").arg(s.name),
           QStringLiteral("inside the panel nothing twice in %1/%2 ticks, %6 of its %7 px; outside it %3 px, "
                          "nothing twice in %4/%2; %5 paint events")
               .arg(s.panelPaintedOnce)
               .arg(s.ticks)
               .arg(median(s.outsidePixels))
               .arg(s.outsideOnce)
               .arg(median(s.totalPaints))
               .arg(median(s.panelPixels))
               .arg(median(s.panelArea)),
           s.expectation, verdict(paintsAsExpected));
}

// The baseline's steps in the same way as our ticks (its repaint is part of its step), CPU time of
// each; the first cycle warms up.
std::vector<double> baselineSteps(int cycles, int pauseMs) {
    // The loop runs `cycles` + 1 times and drops the first round. step() tells whether the cycle
    // goes on, so the number of samples follows from the baseline window and not from
    // TicksPerSlide.
    std::vector<double> steps;
    BaselineWindow window;
    showActive(&window);
    for (int i = 0; i <= cycles; ++i) {
        bool more = true;
        while (more) {
            if (pauseMs)
                QThread::msleep(pauseMs);
            const bool profile = i > 0 && profiled(QStringLiteral("baseline"));
            if (profile)
                CALLGRIND_TOGGLE_COLLECT;
            const double t0 = threadCpuMs();
            more = window.step();
            // The repaint that the step asked for is delivered here, inside the timed stretch.
            // Without it the baseline would be charged for moving widgets only, while our ticks
            // include their paint.
            flushEvents();
            if (i > 0)
                steps.push_back(threadCpuMs() - t0);
            if (profile)
                CALLGRIND_TOGGLE_COLLECT;
        }
    }
    // Hidden before the window is destroyed, after the last sample.
    window.hide();
    return steps;
}

// For samples that have only times, without paint counts; the number in brackets is how many went
// into the figures.
void printSteps(const char* what, const std::vector<double>& ms) {
    std::printf("  %-34s median %s  p90 %s  max %s  (%zu)\n", what, qPrintable(duration(median(ms))),
                qPrintable(duration(percentile(ms, 90))), qPrintable(duration(maximum(ms))), ms.size());
}

// Returns 1 only if the window could not be made active. Missed targets show in the verdicts and
// leave the exit code at 0.
int runTicks(int cycles) {
    std::printf("Slide ticks on the virtual clock, %s: CPU time of the user-interface thread per tick "
                "(the tick, the watch ticks due with it and the paint that follows)\n",
                qPrintable(platformName()));
    std::printf(" back to back, %d slides each:\n", cycles);
    TickScenario expand(QStringLiteral("expand tick"),
                        QStringLiteral("panel: what it uncovers, nothing twice; parent 0"));
    TickScenario collapse(QStringLiteral("collapse tick"),
                          QStringLiteral("panel: what changes, nothing twice; parent's uncovered strip 1"));
    TickScenario follow(QStringLiteral("collapse tick, Panel2 following"),
                        QStringLiteral("panel: what changes, nothing twice; Panel2 with its children 1"));
    // The paused rounds spend a whole tick period asleep before each step, so a quarter of the
    // slides must do, but at least two: 20 slides give 5, and 4 give 2 instead of 1.
    const int pausedCycles = std::max(2, cycles / 4);
    // Named like the unpaused scenarios, so a profile of "expand" collects both. Only their times
    // are used, which is why they have no expectation.
    TickScenario expandPaused(QStringLiteral("expand tick"), {});
    TickScenario collapsePaused(QStringLiteral("collapse tick"), {});
    {
        // The bench lives in its own block so that its window is gone and the virtual platform
        // unbound before the baseline is measured.
        TickBench bench;
        if (!bench.start()) {
            std::fprintf(stderr, "zarel-bench-slide: the window did not become active\n");
            return 1;
        }
        // One slide of each kind goes into a scenario that is never printed, so first-time work
        // such as filling caches does not enter the samples.
        TickScenario warmUp(QStringLiteral("warm-up"), {});
        bench.hoverExpand(warmUp);
        bench.hoverCollapse(warmUp);
        bench.unpinnedCollapse(warmUp);
        // The order keeps the panel's state right: unpinnedCollapse has to start from a closed
        // panel, which hoverCollapse leaves behind, and closes it again for the next round.
        for (int i = 0; i < cycles; ++i) {
            bench.hoverExpand(expand);
            bench.hoverCollapse(collapse);
            bench.unpinnedCollapse(follow);
        }
        // As between real ticks: the thread sleeps for a tick period before each tick, and other
        // work takes the caches meanwhile.
        bench.pauseMs = Tick;
        for (int i = 0; i < pausedCycles; ++i) {
            bench.hoverExpand(expandPaused);
            bench.hoverCollapse(collapsePaused);
        }
    }
    printTicks(expand, false);
    printTicks(collapse, true);
    printTicks(follow, true);
    // The baseline gets the same number of cycles and, in the second call, the same pause, so each
    // of our figures is set against one taken under like conditions.
    const std::vector<double> steps = baselineSteps(cycles, 0);
    printSteps("baseline step", steps);

    std::printf(" with a pause of %d ms before each tick, %d slides each:\n", Tick, pausedCycles);
    printSteps("expand tick", expandPaused.ms);
    printSteps("collapse tick", collapsePaused.ms);
    const std::vector<double> stepsPaused = baselineSteps(pausedCycles, Tick);
    printSteps("baseline step", stepsPaused);

    // Pools the samples before taking the median, which is not the mean of two medians: {1, 2, 3}
    // and {7, 8} give 3, not 4.75. Expanding and collapsing have equally many ticks, so both weigh
    // the same.
    const auto both = [](const TickScenario& a, const TickScenario& b) {
        std::vector<double> ms = a.ms;
        ms.insert(ms.end(), b.ms.begin(), b.ms.end());
        return median(ms);
    };
    // The scenario with Panel2 following is left out of the comparison, since it is reported
    // separately and does more work per tick.
    const double ours = both(expand, collapse);
    const double oursPaused = both(expandPaused, collapsePaused);
    const double ratio = ours / median(steps);
    const double ratioPaused = oursPaused / median(stepsPaused);
    std::printf("  ours / baseline: %.2f back to back, %.2f with the pause\n", ratio, ratioPaused);
    result(QStringLiteral("2. Expand/collapse tick with a %1 ms pause before it (%2)")
               .arg(Tick)
               .arg(platformName()),
           duration(oursPaused), QStringLiteral("< 0.5 ms"), verdict(oursPaused < 0.5));
    // The ratio is tested against one third; 0.33 is only its printed form.
    result(QStringLiteral("2. Tick ours / baseline step, back to back (%1)").arg(platformName()),
           QStringLiteral("%1 / %2 = %3").arg(duration(ours), duration(median(steps))).arg(ratio, 0, 'f', 2),
           QStringLiteral("<= 0.33"), verdict(ratio <= 1.0 / 3));
    result(QStringLiteral("2. Tick ours / baseline step, with the pause (%1)").arg(platformName()),
           QStringLiteral("%1 / %2 = %3")
               .arg(duration(oursPaused), duration(median(stepsPaused)))
               .arg(ratioPaused, 0, 'f', 2),
           QStringLiteral("<= 0.33"), verdict(ratioPaused <= 1.0 / 3));
    return 0;
}

// --- whole cycles on real timers -----------------------------------------------------------------

struct CycleSample {
    // One entry per cycle, all in milliseconds, with the same index for the same cycle. An empty
    // `wall` is the sign that a cycle failed, as measureCycles then returns an empty sample.
    std::vector<double> cycleCpu, idleCpu, netCpu, wall;
    // These have many entries per cycle: a slide with 16 ticks has 15 intervals between them, so 5
    // cycles give 75 for each direction.
    std::vector<double> expandIntervals, collapseIntervals;
};

// --- Qt's face: a window as an application builds it ---------------------------------------------

// A left panel of Qt's face beside a text editor; its page holds a list, a text editor, a tree and
// a table, each filled as a tool window would be.
class ContentWindow : public QWidget {
public:
    // The child widgets are made without a parent; adding them to a layout gives them to the
    // widget that the layout serves, which then destroys them. The page itself is handed to the
    // panel once it is filled.
    ContentWindow() {
        resize(900, 634);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        panel = new TZarelAnimationPanel(this);
        panel->setOpenWidth(180); // as wide as the demonstration window's, for the same slide
        auto* page = new QWidget;
        page->setWindowTitle(QStringLiteral("Tools"));
        auto* column = new QVBoxLayout(page);
        auto* list = new QListWidget;
        for (int i = 0; i < 40; ++i)
            list->addItem(QStringLiteral("Item %1").arg(i));
        column->addWidget(list);
        QString text;
        for (int i = 0; i < 30; ++i)
            text += QStringLiteral("Line %1 of the notes, long enough to wrap in a narrow panel.\n").arg(i);
        column->addWidget(new QPlainTextEdit(text));
        auto* tree = new QTreeWidget;
        for (int i = 0; i < 10; ++i) {
            // Passing the tree, or the folder, to the constructor inserts the item there and makes
            // it the owner, so no pointer has to be kept. The folders are expanded so that their
            // files are on show too.
            auto* item = new QTreeWidgetItem(tree, {QStringLiteral("Folder %1").arg(i)});
            for (int j = 0; j < 3; ++j)
                new QTreeWidgetItem(item, {QStringLiteral("File %1").arg(j)});
            item->setExpanded(true);
        }
        column->addWidget(tree);
        // The cells are numbered row by row from 0 to 59: row 19, column 2 holds 19 x 3 + 2. The
        // table takes ownership of each item it is given.
        auto* table = new QTableWidget(20, 3);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 3; ++c)
                table->setItem(r, c, new QTableWidgetItem(QString::number(r * 3 + c)));
        column->addWidget(table);
        panel->addPage(page);
        row->addWidget(panel);
        row->addWidget(new QPlainTextEdit(text), 1);
    }
    TZarelAnimationPanel* panel = nullptr;
};

// Ticks as (time, opening) pairs; the intervals between consecutive ticks of one slide direction.
struct TickLog {
    // Kept in the order of arrival, which intervalsInto relies on when it compares neighbours. The
    // direction is the one that holds when the tick is logged.
    std::vector<std::pair<double, bool>> ticks;
    void add(bool opening) { ticks.emplace_back(wallMs(), opening); }
    void intervalsInto(CycleSample& s) const {
        // Neighbours of different direction are skipped, because the gap between them is the wait
        // at the turn and not a tick. Opening ticks at 0 and 25 ms and closing ones at 400 and 425
        // ms give 25 for each list; the 375 between them is dropped. Starting at 1 makes an empty
        // or single-entry log yield nothing.
        for (std::size_t i = 1; i < ticks.size(); ++i)
            if (ticks[i].second == ticks[i - 1].second)
                (ticks[i].second ? s.expandIntervals : s.collapseIntervals)
                    .push_back(ticks[i].first - ticks[i - 1].first);
    }
};

// Runs `cycle` (which returns once the cycle is over) `count` times, each followed by an idle
// stretch of the same length; the net CPU of a cycle is its CPU less that of the idle stretch. The
// tick intervals come from what `log` records during each cycle.
template <class Cycle>
CycleSample measureCycles(int count, Cycle cycle, TickLog& log, Ledger& cycleLedger, Ledger& idleLedger) {
    CycleSample s;
    for (int i = 0; i < count; ++i) {
        // Emptied for each cycle, or the first tick of one would be paired with the last tick of
        // the cycle before, across the idle stretch.
        log.ticks.clear();
        double c0 = cpuMs();
        const double w0 = wallMs();
        // A cycle that reports failure ends the whole measurement, and the samples gathered so far
        // are discarded with it, so callers need to test only for an empty result.
        if (!booked(cycleLedger, cycle))
            return {};
        const double wall = wallMs() - w0;
        log.intervalsInto(s);
        const double cpu = cpuMs() - c0;
        c0 = cpuMs();
        // Rounds the duration to whole milliseconds: a cycle of 812.6 ms is followed by 813 ms of
        // idling. The idle stretch comes right after its cycle, so both see much the same load on
        // the machine, and it is booked so that the accounts can be subtracted one by one.
        booked(idleLedger, [&] { return runFor(int(wall + 0.5)), true; });
        const double idle = cpuMs() - c0;
        s.cycleCpu.push_back(cpu);
        s.idleCpu.push_back(idle);
        // Taken per cycle, so a disturbance in one of them stays in one entry, and the median can
        // pass over it.
        s.netCpu.push_back(cpu - idle);
        s.wall.push_back(wall);
    }
    return s;
}

// The percentage refers to the nominal sliding time and not to the measured wall time, which also
// holds the waits for the watch. A net of 4 ms is 0.5% of 800 ms and, over 32 ticks, 0.125 ms per
// tick.
void printCycle(const char* who, const CycleSample& s) {
    std::printf(
        "  %-9s cycle: wall %s, CPU %s, idle for as long %s, net %s = %.1f%% of %.0f ms, %s per tick\n", who,
        qPrintable(duration(median(s.wall))), qPrintable(duration(median(s.cycleCpu))),
        qPrintable(duration(median(s.idleCpu))), qPrintable(duration(median(s.netCpu))),
        median(s.netCpu) / CycleWallMs * 100, CycleWallMs,
        qPrintable(duration(median(s.netCpu) / (2 * TicksPerSlide))));
    std::printf("  %-9s tick intervals: expand median %s, worst %s; collapse median %s, worst %s\n", who,
                qPrintable(duration(median(s.expandIntervals))),
                qPrintable(duration(maximum(s.expandIntervals))),
                qPrintable(duration(median(s.collapseIntervals))),
                qPrintable(duration(maximum(s.collapseIntervals))));
}

// Measures three windows one after the other, each in a block of its own, so that no window's
// timers run during another's measurement. No virtual platform is bound here. The ledgers and
// samples stand outside the blocks because they are printed together at the end.
int runCycles(int cycles) {
    std::printf("Open-and-close cycles on real timers, %s, %d cycles each (net = cycle CPU less the "
                "same program idling as long)\n",
                qPrintable(platformName()), cycles);

    Ledger baselineCycle, baselineIdle, oursCycle, oursIdle;
    CycleSample baseline;
    {
        BaselineWindow window;
        if (!showActive(&window)) {
            std::fprintf(stderr, "zarel-bench-slide: the baseline window did not become active\n");
            return 1;
        }
        // The baseline needs no pointer to slide, but the real one is put at the same spot where
        // the other windows have it while closed.
        QCursor::setPos(window.mapToGlobal(QPoint(600, 300)));
        testing::PaintCounter paints(&window);
        TickLog log;
        window.onStep = [&](int, bool opening) { log.add(opening); };
        bool done = false;
        // Starts one open-and-close cycle and runs the event loop until the window reports its
        // end. The flag is cleared first, since it still holds the previous cycle's result; false
        // means the limit of 5000 ran out.
        const auto cycle = [&] {
            done = false;
            window.startCycle([&] { done = true, wake(); });
            return runUntil([&] { return done; }, 5000);
        };
        runFor(200);
        // Called directly and not through booked(), so nothing of it reaches the ledgers.
        cycle(); // warm-up
        // Leaves the paints of showing and warming up out of the averages below, which divide by
        // the ticks of the measured cycles alone.
        paints.reset();
        baseline = measureCycles(cycles, cycle, log, baselineCycle, baselineIdle);
        if (baseline.wall.empty()) {
            std::fprintf(stderr, "zarel-bench-slide: the baseline slide did not finish\n");
            return 1;
        }
        std::printf("  baseline  paints per tick: panel %.2f, window %.2f\n",
                    double(paints.paints(window.panel())) / (cycles * 2 * TicksPerSlide),
                    double(paints.paints(&window)) / (cycles * 2 * TicksPerSlide));
        window.hide();
    }

    CycleSample ours;
    {
        DemoWindow demo;
        TForm2* form = demo.form();
        TZarelAnimationPanel* panel = form->AnimationPanel1;
        if (!showActive(form)) {
            std::fprintf(stderr, "zarel-bench-slide: the window did not become active\n");
            return 1;
        }
        // Mapped once, while the window is at rest; the window does not move during the run, and
        // both points stay right for every width of the panel.
        const QPoint inside = panel->mapToGlobal(QPoint(5, 300));
        const QPoint away = panel->mapToGlobal(QPoint(600, 300));
        QCursor::setPos(away);
        testing::PaintCounter paints(form);
        TickLog log;
        // Chained in front of the window's own handlers.
        host::TNotifyEvent animate = panel->OnAnimate;
        // Logs the tick before the window's own handler runs, so the time recorded does not
        // include that handler's work. The former handler is captured by value, because the
        // variable it came from is replaced by this assignment.
        panel->OnAnimate = [&, animate](host::TObject* sender) {
            log.add(panel->Open());
            if (animate)
                animate(sender);
        };
        host::TNotifyEvent stateChange = panel->OnStateChange;
        panel->OnStateChange = [stateChange](host::TObject* sender) {
            if (stateChange)
                stateChange(sender);
            // Wakes the waiting loop after the window's handler is done, so the condition of
            // runUntil is looked at again when the panel's state has changed.
            wake();
        };
        // Makes the condition for "arrived at this width and standing still". Both slide timers
        // are tested along with the width, as the panel may have the right width while a timer
        // still runs.
        const auto restingAt = [panel](int width) {
            return [panel, width] {
                return panel->Width() == width && !testing::PanelChildren(panel).timerExpand->Running() &&
                       !testing::PanelChildren(panel).timerCollapse->Running();
            };
        };
        // Moves the real pointer and lets the panel's own watch start each slide, so the cycle
        // includes the watch's reaction. If opening does not finish, closing is not tried.
        const auto cycle = [&] {
            QCursor::setPos(inside);
            if (!runUntil(restingAt(panel->MaxWidth()), 5000))
                return false;
            QCursor::setPos(away);
            const bool shut = runUntil(restingAt(TZarelAnimationPanel::CollapsedWidth), 5000);
            flushEvents(); // the last tick's paint belongs to the cycle
            return shut;
        };
        // Wrapped once, before the warm-up, so each handler has a single wrapper in all cycles.
        // The slide timers belong to the left panel only; the watch of the right one is included
        // because it keeps ticking in the same window.
        chargeHandler(testing::PanelChildren(panel).timerExpand,
                      QStringLiteral("  of which expand tick handler"));
        chargeHandler(testing::PanelChildren(panel).timerCollapse,
                      QStringLiteral("  of which collapse tick handler"));
        chargeHandler(testing::PanelChildren(panel).timerState,
                      QStringLiteral("  of which left watch handler"));
        chargeHandler(testing::PanelChildren(form->AnimationPanel2).timerState,
                      QStringLiteral("  of which right watch handler"));
        runFor(200);
        // Serves as warm-up and as a check: if the panel does not react to the pointer at all, the
        // run ends here with a hint at the likely cause.
        if (!cycle()) {
            std::fprintf(stderr, "zarel-bench-slide: the panel did not slide (is the application active?)\n");
            return 1;
        }
        paints.reset();
        ours = measureCycles(cycles, cycle, log, oursCycle, oursIdle);
        if (ours.wall.empty()) {
            std::fprintf(stderr, "zarel-bench-slide: a slide did not finish\n");
            return 1;
        }
        std::printf("  ours      paints per tick: panel %.2f, window %.2f\n",
                    double(paints.paints(panel)) / (cycles * 2 * TicksPerSlide),
                    double(paints.paints(form)) / (cycles * 2 * TicksPerSlide));
        form->hide();
    }

    Ledger qtFaceCycle, qtFaceIdle;
    CycleSample qtFace;
    {
        ContentWindow window;
        TZarelAnimationPanel* panel = window.panel;
        if (!showActive(&window)) {
            std::fprintf(stderr, "zarel-bench-slide: the Qt-face window did not become active\n");
            return 1;
        }
        const QPoint inside = panel->mapToGlobal(QPoint(5, 300));
        const QPoint away = panel->mapToGlobal(QPoint(600, 300));
        QCursor::setPos(away);
        TickLog log;
        // The slot does not get the direction from the signal, so slide() notes it here before
        // each movement for the log to use.
        bool opening = false;
        bool finished = false;
        QObject::connect(panel, &TZarelAnimationPanel::stepped, [&] { log.add(opening); });
        QObject::connect(panel, &TZarelAnimationPanel::slideFinished, [&] { finished = true, wake(); });
        const auto slide = [&](bool open, QPoint cursor) {
            // Has to be cleared before the cursor moves; otherwise the end of the previous slide
            // would satisfy the wait at once. The direction is likewise set first, so that even
            // the earliest step is logged correctly.
            finished = false;
            opening = open;
            QCursor::setPos(cursor);
            return runUntil([&] { return finished; }, 5000);
        };
        const auto cycle = [&] {
            if (!slide(true, inside))
                return false;
            const bool shut = slide(false, away);
            flushEvents(); // the last tick's paint belongs to the cycle
            return shut;
        };
        runFor(200);
        if (!cycle()) {
            std::fprintf(stderr, "zarel-bench-slide: the Qt-face panel did not slide\n");
            return 1;
        }
        // No handlers are wrapped for this window or the baseline, so their ledgers show timer
        // events as a whole, without the "of which" lines.
        qtFace = measureCycles(cycles, cycle, log, qtFaceCycle, qtFaceIdle);
        if (qtFace.wall.empty()) {
            std::fprintf(stderr, "zarel-bench-slide: a slide of the Qt-face panel did not finish\n");
            return 1;
        }
        window.hide();
    }

    printCycle("ours", ours);
    printLedgers("ours", oursCycle, oursIdle, cycles);
    printCycle("Qt face", qtFace);
    printLedgers("Qt face", qtFaceCycle, qtFaceIdle, cycles);
    printCycle("baseline", baseline);
    printLedgers("baseline", baselineCycle, baselineIdle, cycles);
    // A ratio of the two medians of net CPU, the idle cost of each window having already been
    // taken off.
    const double ratio = median(ours.netCpu) / median(baseline.netCpu);
    std::printf("  ours / baseline net CPU: %.2f\n", ratio);
    const double qtFaceRatio = median(qtFace.netCpu) / median(baseline.netCpu);
    std::printf("  Qt face (content page) / baseline net CPU: %.2f\n", qtFaceRatio);

    const QString where = platformName();
    result(QStringLiteral("3. Cycle CPU, ours (%1): net per cycle, share of 800 ms").arg(where),
           QStringLiteral("%1 = %2%")
               .arg(duration(median(ours.netCpu)))
               .arg(median(ours.netCpu) / CycleWallMs * 100, 0, 'f', 2));
    result(QStringLiteral("3. Cycle CPU, ours (%1): per tick").arg(where),
           duration(median(ours.netCpu) / (2 * TicksPerSlide)), QStringLiteral("< 0.5 ms"),
           verdict(median(ours.netCpu) / (2 * TicksPerSlide) < 0.5));
    result(QStringLiteral("4. Cycle CPU, baseline (%1): net per cycle, share of 800 ms").arg(where),
           QStringLiteral("%1 = %2%")
               .arg(duration(median(baseline.netCpu)))
               .arg(median(baseline.netCpu) / CycleWallMs * 100, 0, 'f', 2));
    result(QStringLiteral("4. Cycle CPU ours / baseline (%1)").arg(where),
           QStringLiteral("%1").arg(ratio, 0, 'f', 2), QStringLiteral("<= 0.33"), verdict(ratio <= 1.0 / 3));
    result(QStringLiteral("4. Cycle CPU Qt's face with the content page / baseline (%1)").arg(where),
           QStringLiteral("%1").arg(qtFaceRatio, 0, 'f', 2), QStringLiteral("<= 0.33"),
           verdict(qtFaceRatio <= 1.0 / 3));
    // The target has two parts: the median shows whether the period is kept, and the worst
    // interval whether a single tick came late. A median of 25.4 ms with a worst of 31 ms misses
    // it.
    const double med = median(ours.expandIntervals);
    const double worst = maximum(ours.expandIntervals);
    result(QStringLiteral("6. Expand tick intervals (%1, %2 intervals)")
               .arg(where)
               .arg(ours.expandIntervals.size()),
           QStringLiteral("median %1, worst %2").arg(duration(med), duration(worst)),
           QStringLiteral("25 +/- 1 ms, worst < 30 ms"), verdict(std::abs(med - 25) <= 1 && worst < 30));
    // Given without a target, like the baseline's below, for which only the opening direction is
    // reported.
    result(QStringLiteral("6. Collapse tick intervals (%1)").arg(where),
           QStringLiteral("median %1, worst %2")
               .arg(duration(median(ours.collapseIntervals)), duration(maximum(ours.collapseIntervals))));
    result(QStringLiteral("4. Baseline tick intervals (%1)").arg(where),
           QStringLiteral("median %1, worst %2")
               .arg(duration(median(baseline.expandIntervals)), duration(maximum(baseline.expandIntervals))));
    return 0;
}

// --- allocations per tick ------------------------------------------------------------------------

struct TickAllocations {
    // The divisor of all averages. It stays 0 when no slide took place, which runAllocations tests
    // before it prints.
    int steadyTicks = 0;
    int ticksThatAllocated = 0;
    Allocations allocations; // the whole tick: its handler, and Qt's paint that follows
    int handlerTicksThatAllocated = 0;
    // A part of `allocations`, not an addition to it: the handler runs inside the tick, so the
    // difference between the two is what Qt and the rest of the tick allocate.
    Allocations handler; // the panel's tick handler alone: the slide step
    void print(const char* who) const {
        const auto line = [&](const char* what, int allocated, const Allocations& a) {
            std::printf("  %-28s %-12s %d of %d steady ticks allocated; %.2f per tick (operator new %.2f, "
                        "malloc/calloc/realloc %.2f)\n",
                        who, what, allocated, steadyTicks, double(a.total()) / steadyTicks,
                        double(a.operatorNew) / steadyTicks, double(a.cAllocator) / steadyTicks);
        };
        line("tick handler", handlerTicksThatAllocated, handler);
        line("whole tick", ticksThatAllocated, allocations);
    }
};

// Counts, into what `into` points to, what the panel's slide timers' handlers allocate while counting
// is on. The wrapper captures two pointers only, so that the copy the timer makes of it on each tick
// fits in the std::function itself, as the panel's own handlers do: the tick's count stays what it is
// without the wrapper.
void countHandlers(TZarelAnimationPanel* panel, TickAllocations*& into,
                   std::vector<std::unique_ptr<host::TNotifyEvent>>& wrapped) {
    for (host::TTimer* timer :
         {testing::PanelChildren(panel).timerExpand, testing::PanelChildren(panel).timerCollapse}) {
        // The original handler moves to the heap, where its address stays fixed even when the
        // vector grows. The timer keeps only a pointer to it, so `wrapped` must outlive every
        // tick.
        wrapped.push_back(std::make_unique<host::TNotifyEvent>(timer->OnTimer()));
        const host::TNotifyEvent* handler = wrapped.back().get();
        // The address of the caller's pointer is kept, not the pointer's value. The caller can
        // thus switch from the warm-up record to the real one by assigning its variable, without
        // wrapping the handlers again.
        TickAllocations** counted = &into;
        timer->SetOnTimer([handler, counted](host::TObject* sender) {
            TickAllocations*& into = *counted;
            // While counting is off both readings are equal, so ticks outside the count, such as
            // the first of a slide, add nothing here although the wrapper runs.
            const Allocations before = allocationsCounted();
            (*handler)(sender);
            const Allocations after = allocationsCounted();
            into->handler.operatorNew += after.operatorNew - before.operatorNew;
            into->handler.cAllocator += after.cAllocator - before.cAllocator;
            into->handlerTicksThatAllocated += after.total() != before.total();
        });
    }
}

// Advances the virtual clock a tick at a time until `resting` holds, counting the allocations of
// every tick but the first (which starts the slide and may set things up).
template <class Resting>
void countSlide(testing::VirtualPlatform& platform, TickAllocations& counted, Resting resting) {
    // The condition is tested before each tick, so a panel already at rest adds nothing. The limit
    // of 200 ends the loop if the slide never comes to rest; a normal one needs far fewer.
    for (int tick = 0; tick < 200 && !resting(); ++tick) {
        const Allocations before = allocationsCounted();
        // Counting is switched on only around the clock's advance, so the bookkeeping here and the
        // test for rest do not count. A slide of 16 ticks adds 15 steady ones.
        setCountingAllocations(tick > 0);
        platform.Advance(Tick);
        setCountingAllocations(false);
        if (tick == 0)
            continue;
        const Allocations after = allocationsCounted();
        ++counted.steadyTicks;
        counted.allocations.operatorNew += after.operatorNew - before.operatorNew;
        counted.allocations.cAllocator += after.cAllocator - before.cAllocator;
        counted.ticksThatAllocated += after.total() != before.total();
    }
}

// The order of the blocks matters: the platform is bound before the window is made and unbound
// only after it is destroyed. If the window does not become active, the record is returned empty,
// and the caller reports that.
TickAllocations demoAllocations(int cycles) {
    testing::VirtualPlatform platform;
    host::bindPlatform(&platform);
    TickAllocations counted;
    // The counting wrappers of the panel's handlers, which outlive the window.
    std::vector<std::unique_ptr<host::TNotifyEvent>> handlers;
    {
        DemoWindow demo;
        TForm2* form = demo.form();
        TZarelAnimationPanel* panel = form->AnimationPanel1;
        if (showActive(form)) {
            const QPoint inside = panel->mapToGlobal(QPoint(5, 300));
            const QPoint away = panel->mapToGlobal(QPoint(600, 300));
            const auto resting = [panel](int width) {
                return [panel, width] {
                    return panel->Width() == width && !testing::PanelChildren(panel).timerExpand->Running() &&
                           !testing::PanelChildren(panel).timerCollapse->Running();
                };
            };
            TickAllocations warmUp;
            // The wrappers read this variable on each tick, so it must live as long as the slides
            // run and always point to the record that is meant.
            TickAllocations* current = &warmUp;
            countHandlers(panel, current, handlers);
            for (int i = 0; i <= cycles; ++i) {
                // Round 0 fills the warm-up record, which is then forgotten; rounds 1 to `cycles`
                // go into the result. The handler counts follow through the same pointer.
                current = i ? &counted : &warmUp;
                TickAllocations& into = *current;
                platform.Cursor = inside;
                // Not counted: in this tick the watch sees the cursor, and the slide itself is
                // left to countSlide.
                platform.Advance(Tick); // the watch decides
                countSlide(platform, into, resting(panel->MaxWidth()));
                platform.Cursor = away;
                platform.Advance(Tick);
                countSlide(platform, into, resting(TZarelAnimationPanel::CollapsedWidth));
            }
        }
        form->hide();
    }
    host::bindPlatform(nullptr);
    return counted;
}

// As for the demonstration window, but the slides are started by direct calls to expand() and
// collapse(), so no cursor has to be moved and no tick is spent on the watch's decision.
TickAllocations qtFaceAllocations(int cycles) {
    testing::VirtualPlatform platform;
    host::bindPlatform(&platform);
    TickAllocations counted;
    // The counting wrappers of the panel's handlers, which outlive the window.
    std::vector<std::unique_ptr<host::TNotifyEvent>> handlers;
    {
        ContentWindow window;
        TZarelAnimationPanel* panel = window.panel;
        if (showActive(&window)) {
            bool finished = false;
            QObject::connect(panel, &TZarelAnimationPanel::slideFinished, [&] { finished = true; });
            TickAllocations warmUp;
            TickAllocations* current = &warmUp;
            countHandlers(panel, current, handlers);
            for (int i = 0; i <= cycles; ++i) {
                current = i ? &counted : &warmUp;
                TickAllocations& into = *current;
                // Cleared before each call, or countSlide would find the slide already finished
                // and count nothing.
                finished = false;
                panel->expand();
                countSlide(platform, into, [&] { return finished; });
                finished = false;
                panel->collapse();
                countSlide(platform, into, [&] { return finished; });
            }
        }
        window.hide();
    }
    host::bindPlatform(nullptr);
    return counted;
}

int runAllocations(int cycles) {
    std::printf("Heap allocations in the steady ticks of a slide (all but the first of each), virtual "
                "clock, %s, %d open-and-close cycles each\n",
                qPrintable(platformName()), cycles);
    const TickAllocations demo = demoAllocations(cycles);
    const TickAllocations qtFace = qtFaceAllocations(cycles);
    // Besides reporting the failure, this keeps the averages below from dividing by zero.
    if (!demo.steadyTicks || !qtFace.steadyTicks) {
        std::fprintf(stderr, "zarel-bench-slide: a window did not become active or did not slide\n");
        return 1;
    }
    demo.print("demonstration window:");
    qtFace.print("Qt's face, content page:");
    // Rounded to two places, so a rare allocation can vanish from the text: 1 in 300 ticks reads
    // "0.00". The verdicts therefore test the number of ticks that allocated, which must be
    // exactly 0.
    const auto perTick = [](const TickAllocations& t, const Allocations& a) {
        return QString::number(double(a.total()) / t.steadyTicks, 'f', 2);
    };
    const QString where = platformName();
    result(QStringLiteral("7. Allocations per steady tick handler, demonstration window (%1)").arg(where),
           perTick(demo, demo.handler), QStringLiteral("0"), verdict(demo.handlerTicksThatAllocated == 0));
    result(QStringLiteral("7. Allocations per steady tick handler, Qt's face, content page (%1)").arg(where),
           perTick(qtFace, qtFace.handler), QStringLiteral("0"),
           verdict(qtFace.handlerTicksThatAllocated == 0));
    // The whole ticks have no target, since they include Qt's own painting; only the panel's
    // handler is held to zero.
    result(QStringLiteral("7. Allocations per steady tick with Qt's paint, demonstration window (%1)")
               .arg(where),
           perTick(demo, demo.allocations));
    result(QStringLiteral("7. Allocations per steady tick with Qt's paint, Qt's face, content page (%1)")
               .arg(where),
           perTick(qtFace, qtFace.allocations));
    return 0;
}

// --- the hover watch at rest ---------------------------------------------------------------------

int runWatch(int seconds) {
    // Uses the real clock and pointer, without a virtual platform. The watches are measured first
    // and stopped afterwards for the comparison; they are not started again, so the order of the
    // parts cannot be changed freely.
    std::printf("Window at rest on real timers, %s, pointer away from both panels, %d s\n",
                qPrintable(platformName()), seconds);
    DemoWindow demo;
    TForm2* form = demo.form();
    if (!showActive(form)) {
        std::fprintf(stderr, "zarel-bench-slide: the window did not become active\n");
        return 1;
    }
    // A point in the middle of the window, clear of both side panels, so neither watch has a
    // reason to open its panel. The wait that follows lets the effects of showing the window die
    // down.
    QCursor::setPos(form->mapToGlobal(QPoint(440, 317)));
    runFor(500);

    // Runs the event loop for the given time and returns CPU over wall time in percent: 5 ms of
    // CPU in 1000 ms are 0.5. The CPU time is that of the whole process, so other threads are
    // included.
    const auto share = [](int ms) {
        const double c0 = cpuMs();
        const double w0 = wallMs();
        runFor(ms);
        return (cpuMs() - c0) / (wallMs() - w0) * 100;
    };
    // Installed before the booked stretch so that the ledger can split the timer events by panel.
    // Outside of it the wrappers charge nothing.
    chargeHandler(testing::PanelChildren(form->AnimationPanel1).timerState,
                  QStringLiteral("  of which left watch handler"));
    chargeHandler(testing::PanelChildren(form->AnimationPanel2).timerState,
                  QStringLiteral("  of which right watch handler"));
    std::vector<double> perSecond;
    Ledger ledger;
    const double c0 = cpuMs();
    const double w0 = wallMs();
    // The seconds are measured singly for the median and the maximum, while the overall share is
    // taken across all of them, including the small gaps between.
    booked(ledger, [&] {
        for (int i = 0; i < seconds; ++i)
            perSecond.push_back(share(1000));
        return true;
    });
    const double overall = (cpuMs() - c0) / (wallMs() - w0) * 100;

    // One cursor query as the watch makes it.
    std::vector<double> query;
    // Measured one by one, so that the median can leave out a query that was disturbed.
    for (int i = 0; i < 200; ++i) {
        const double q0 = cpuMs();
        (void)QCursor::pos();
        query.push_back(cpuMs() - q0);
    }

    // For comparison: the same window with both watches stopped, then with a plain 40 Hz precise
    // QTimer in their place, first doing nothing, then querying the cursor on every tick.
    const int comparisonMs = std::max(1000, seconds * 300);
    // From here on the three shares differ only in what ticks in the window: nothing, an empty
    // timer, and a timer with a query. The first is the floor for the other two.
    testing::PanelChildren(form->AnimationPanel1).timerState->SetEnabled(false);
    testing::PanelChildren(form->AnimationPanel2).timerState->SetEnabled(false);
    const double stopped = share(comparisonMs);
    QTimer plain;
    // Qt's default timer type may shift the timeouts by some per cent to join them with others,
    // which would save wake-ups; the precise type keeps to the period.
    plain.setTimerType(Qt::PreciseTimer);
    QObject::connect(&plain, &QTimer::timeout, [] {});
    plain.start(Tick);
    const double plainTimer = share(comparisonMs);
    // Removes the empty slot while the timer runs on, so the second measurement has the query as
    // its only difference from the first.
    QObject::disconnect(&plain, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(&plain, &QTimer::timeout, [] { (void)QCursor::pos(); });
    const double plainQuery = share(comparisonMs);
    plain.stop();
    form->hide();

    std::printf("  at rest, watches running: %.3f%% of one core (seconds: median %.3f%%, max %.3f%%)\n",
                overall, median(perSecond), maximum(perSecond));
    std::printf("  the same with both watches stopped: %.3f%%; with one plain 40 Hz QTimer instead: %.3f%% "
                "(doing nothing), %.3f%% (querying the cursor)\n",
                stopped, plainTimer, plainQuery);
    std::printf("  where the CPU time goes, per second:\n");
    // As in printLedgers, the indented handler lines are shown but not summed; what remains of the
    // thread's time is the event loop's own.
    double accounted = 0;
    for (const auto& [name, ms] : ledger.accounts) {
        std::printf("    %-36s %9s\n", qPrintable(name), qPrintable(duration(ms / seconds)));
        if (!name.startsWith(QLatin1String("  ")))
            accounted += ms;
    }
    std::printf("    %-36s %9s\n", "event loop outside the events",
                qPrintable(duration((ledger.threadCpu - accounted) / seconds)));
    std::printf("    %-36s %9s\n", "other threads",
                qPrintable(duration((ledger.processCpu - ledger.threadCpu) / seconds)));
    std::printf("  one QCursor::pos() costs %s of CPU (median of 200)\n",
                qPrintable(duration(median(query))));
    result(QStringLiteral("5. At rest, both watches at 40 Hz (%1, %2 s)").arg(platformName()).arg(seconds),
           QStringLiteral("%1% of one core (watches stopped %2%; one plain 40 Hz QTimer %3%, with a "
                          "cursor query %4%)")
               .arg(overall, 0, 'f', 2)
               .arg(stopped, 0, 'f', 2)
               .arg(plainTimer, 0, 'f', 2)
               .arg(plainQuery, 0, 'f', 2),
           QStringLiteral("< 0.5%"), verdict(overall < 0.5));
    return 0;
}

} // namespace

// The platform variable has to be set before the application object is built, since Qt chooses its
// platform plugin in that constructor. An existing value is respected.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication application(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    // 0 stands for "not given" and selects the mode's own default. A number that is given counts
    // as at least 1, and text that is no number, which atoi turns into 0, also runs as 1.
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : 0;
    if (!std::strcmp(mode, "ticks"))
        return runTicks(count ? count : 20);
    if (!std::strcmp(mode, "cycle"))
        return runCycles(count ? count : 5);
    if (!std::strcmp(mode, "watch"))
        return runWatch(count ? count : 10);
    if (!std::strcmp(mode, "allocations"))
        return runAllocations(count ? count : 5);
    // Reached for a missing or unknown mode. The exit code 2 tells a wrong call from a measurement
    // that could not be made, which gives 1.
    std::fprintf(stderr, "usage: zarel-bench-slide ticks|cycle|watch|allocations [count]\n");
    return 2;
}
