// Random use of the side panel's Qt face on the virtual clock, as Qt code uses it: panels made with a
// QWidget parent in plain windows, in layouts and in splitters; their properties written with extreme
// values; pages added as pages or as any widget, inserted, moved between panels, removed, given again
// and destroyed; sides, pins, Qt's size limits (minimum, maximum and fixed widths, a style sheet's
// min-width) set and cleared, showing and hiding, panels moved to other containers or out of every
// window, panels and windows destroyed in mid-slide; the pointer, time, clicks, keys and the focus.
// After every step the panels' invariants must hold; at the end, once the windows are gone, no
// widget that was given to a panel may be left. A failure names its seed and step; the same seed
// replays it.
//
//   ZAREL_RANDOM_SEEDS   comma-separated seeds (default 1,2,3)
//   ZAREL_RANDOM_STEPS   steps per seed (default 6000; under AddressSanitizer 2500)
//   ZAREL_RANDOM_TRACE   1: print every step
//   ZAREL_RANDOM_SEED_SECONDS   how long a seed may run before its watchdog ends the run
#include "HostTestCase.h"
#include "Probes.h"
#include "RandomRuns.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <climits>
#include <optional>
#include <random>

using namespace host;
using namespace zarel;

namespace {

using Panel = TZarelAnimationPanel;
using Page = TZarelAnimationPanelTabsheet;
constexpr int Tick = Panel::TickPeriod;
constexpr int Shut = Panel::CollapsedWidth;
// At most so many windows, panels and pages to a panel: every step looks at all of them, and a run
// should take about as long whatever its seed.
constexpr int kMostWindows = 5;
constexpr int kMostPanels = 10;
constexpr int kMostPages = 16;
#ifdef ZAREL_ASAN
constexpr int kDefaultSteps = 2500;
#else
constexpr int kDefaultSteps = 6000;
#endif

// A top-level window of one of the containers Qt code puts a panel in.
struct Window {
    enum Kind { Free, Layout, Splitter };
    QPointer<QWidget> top;
    Kind kind = Free;
    // Free: the panels dock at the window's edges over its content. Layout: a row of the panels on
    // the left, the content and the panels on the right. Splitter: the same row in a splitter.
    QPointer<QWidget> content;
    QPointer<QHBoxLayout> row;
    QPointer<QSplitter> splitter;
};

QString kindName(Window::Kind kind) {
    switch (kind) {
    case Window::Free:
        return QStringLiteral("plain window");
    case Window::Layout:
        return QStringLiteral("layout");
    default:
        return QStringLiteral("splitter");
    }
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the panel lies at the left edge: its side, mirrored right to left.
bool atLeftEdge(const Panel* panel) {
    return (panel->side() == Panel::Side::Left) == (panel->layoutDirection() == Qt::LeftToRight);
}

// The width that Qt's size limits allow for `width`: a minimum wins over a maximum, as in Qt's resize.
int allowedWidth(const QWidget* widget, int width) {
    return std::max(std::min(width, widget->maximumWidth()), widget->minimumWidth());
}

// A widget's minimum and maximum width.
std::pair<int, int> limitsOf(const QWidget* widget) {
    return {widget->minimumWidth(), widget->maximumWidth()};
}
constexpr std::pair<int, int> kNoLimits{0, QWIDGETSIZE_MAX};

// Whether Qt code placed `panel` in a layout or a splitter (else it docks by itself).
bool inLayout(const Panel* panel) {
    const QWidget* parent = panel->parentWidget();
    if (!parent)
        return false;
    if (qobject_cast<const QSplitter*>(parent))
        return true;
    return parent->layout() && parent->layout()->indexOf(const_cast<Panel*>(panel)) >= 0;
}

// Qt's size limits of the panel and where it is, for a report.
QString limitsAndPlace(const Panel* panel) {
    return QStringLiteral("limits %1 .. %2, %3, %4")
        .arg(panel->minimumWidth())
        .arg(panel->maximumWidth())
        .arg(panel->isVisible() ? "shown" : "hidden")
        .arg(!panel->parentWidget() ? "a window"
             : inLayout(panel)      ? "in a layout"
                                    : "on its own");
}

class RandomQtUse {
public:
    RandomQtUse(testing::VirtualPlatform& platform, quint64 seed)
        : FPlatform(platform)
        , FRandom(seed) {
        current = this;
        FPreviousHandler = qInstallMessageHandler(&RandomQtUse::message);
        for (int i = 0; i < 2; ++i)
            newWindow();
    }
    ~RandomQtUse() {
        destroyAll();
        qInstallMessageHandler(FPreviousHandler);
        current = nullptr;
    }
    RandomQtUse(const RandomQtUse&) = delete;
    RandomQtUse& operator=(const RandomQtUse&) = delete;

    // Runs one random step; answers its description.
    QString step() {
        struct Action {
            int weight;
            QString (RandomQtUse::*run)();
        };
        static const Action actions[] = {
            {20, &RandomQtUse::moveCursor},
            {24, &RandomQtUse::passTime},
            {4, &RandomQtUse::writeOpenWidth},
            {3, &RandomQtUse::writeCurrentIndex},
            {2, &RandomQtUse::writeTitle},
            {2, &RandomQtUse::writeSide},
            {3, &RandomQtUse::writePinned},
            {1, &RandomQtUse::writeKeepOpen},
            {4, &RandomQtUse::expandOrCollapse},
            {6, &RandomQtUse::addPage},
            {3, &RandomQtUse::insertPage},
            {2, &RandomQtUse::removePage},
            {2, &RandomQtUse::takePage}, // the widget handed back, where removePage leaves it in the panel
            {2, &RandomQtUse::destroyPage},
            {2, &RandomQtUse::changeATab},
            {2, &RandomQtUse::showOrHidePanel},
            {1, &RandomQtUse::showOrHideWindow},
            {3, &RandomQtUse::movePanel},
            {1, &RandomQtUse::destroyPanel},
            {1, &RandomQtUse::destroyWindow},
            {2, &RandomQtUse::newPanel},
            {1, &RandomQtUse::newWindow},
            {3, &RandomQtUse::resizeWindow},
            {2, &RandomQtUse::setSplitterSizes},
            {3, &RandomQtUse::clickTab},
            {2, &RandomQtUse::clickPin},
            {3, &RandomQtUse::focusAControl},
            {3, &RandomQtUse::pressKey},
            {2, &RandomQtUse::toggleActive},
            {2, &RandomQtUse::paint},
            {3, &RandomQtUse::writeOpening},
            {2, &RandomQtUse::writeSliding},
            {2, &RandomQtUse::dragEdge},
            {2, &RandomQtUse::clickOutside},
            {2, &RandomQtUse::saveAndRestore},
            {1, &RandomQtUse::writeLook},
            {3, &RandomQtUse::writeSizeLimit},
            {1, &RandomQtUse::writeStyleSheetLimit},
        };
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int pick = below(total);
        for (const Action& a : actions) {
            if (pick < a.weight) {
                const QString done = (this->*a.run)();
                testing::flushEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                noteShownPanels();
                return done;
            }
            pick -= a.weight;
        }
        return QString();
    }

    // A Qt warning since the last call, or an empty string.
    QString takeWarning() { return std::exchange(FWarning, QString()); }

    // Answers the first invariant that does not hold, or an empty string.
    QString broken() {
        // What the event loop would deliver before anyone looks (what the last step posted in turn).
        testing::flushEvents();
        QHash<const Page*, const Panel*> listedBy;
        for (Panel* panel : panels()) {
            const QString name = panelName(panel);
            const testing::PanelChildren parts(panel);
            const bool expanding = parts.timerExpand->Enabled();
            const bool collapsing = parts.timerCollapse->Enabled();
            if (expanding && collapsing)
                return name + QStringLiteral(": both slides run");
            if (expanding && !panel->isExpanded())
                return name + QStringLiteral(": an opening slide runs while not expanded");
            if (collapsing && panel->isExpanded())
                return name + QStringLiteral(": a shutting slide runs while expanded");
            if (panel->hoverDelay() < 0 || panel->hoverDelay() > Panel::MaximumDelay ||
                panel->leaveDelay() < 0 || panel->leaveDelay() > Panel::MaximumDelay ||
                panel->slideStep() < 1 || panel->slideStep() > Panel::MaximumOpenWidth)
                return name + QStringLiteral(": delays %1, %2 ms, step %3")
                                  .arg(panel->hoverDelay())
                                  .arg(panel->leaveDelay())
                                  .arg(panel->slideStep());
            if (panel->openWidth() < Shut || panel->openWidth() > Panel::MaximumOpenWidth)
                return name + QStringLiteral(": open width %1").arg(panel->openWidth());
            // Qt's size limits narrow the range; the panel reads them, so its own width obeys them too.
            // Qt tells a hidden widget nothing of its limits: a hidden panel that has had limits may
            // have followed them or not, and is looked at again once it shows.
            if (limitsOf(panel) != kNoLimits)
                FLimited.insert(panel);
            const bool limitsHeard = panel->isVisible() || !FLimited.contains(panel);
            const int shutWidth = allowedWidth(panel, Shut);
            const int openedWidth = allowedWidth(panel, panel->openWidth());
            if (limitsHeard && (panel->Width() < shutWidth || panel->Width() > openedWidth))
                return name + QStringLiteral(": %1 wide, outside %2 .. %3 (%4)")
                                  .arg(panel->Width())
                                  .arg(shutWidth)
                                  .arg(openedWidth)
                                  .arg(limitsAndPlace(panel));
            // (Qt holds back the resize events of a hidden widget until it shows.)
            if (panel->isVisible() && panel->width() != panel->Width())
                return name + QStringLiteral(": a widget %1 wide for a width of %2")
                                  .arg(panel->width())
                                  .arg(panel->Width());
            // Once shown, a panel at rest is shut to its strip or open to its open width, as far as Qt
            // allows: a shut panel is never wider than its strip where its minimum does not ask for more.
            if (FShown.contains(panel) && limitsHeard && !expanding && !collapsing) {
                const int rest = panel->isExpanded() ? openedWidth : shutWidth;
                if (panel->Width() != rest)
                    return name + QStringLiteral(": at rest %1 wide while %2 (%3)")
                                      .arg(panel->Width())
                                      .arg(panel->isExpanded() ? "expanded" : "not expanded")
                                      .arg(limitsAndPlace(panel));
                // A layout keeps the strip for a panel at rest that is shut, the open width for a pinned
                // one that is open (a layout bounds the hint by the widget's limits itself).
                if (inLayout(panel)) {
                    const int room = allowedWidth(panel, panel->sizeHint().width());
                    if (!panel->isExpanded() && room != shutWidth)
                        return name + QStringLiteral(": shut, a layout keeps %1 for it (%2)")
                                          .arg(room)
                                          .arg(limitsAndPlace(panel));
                    if (panel->isExpanded() && panel->isPinned() && room != openedWidth)
                        return name + QStringLiteral(": pinned, a layout keeps %1 for it (%2)")
                                          .arg(room)
                                          .arg(limitsAndPlace(panel));
                }
            }
            // Without a layout it docks at its side of its parent (the other one right to left), at the
            // parent's full height (once it shows: a hidden window hears of its new size only then).
            if (QWidget* parent = panel->parentWidget(); parent && panel->isVisible() && !inLayout(panel)) {
                const bool left = atLeftEdge(panel);
                const QRect docked(left ? 0 : parent->width() - panel->Width(), 0, panel->Width(),
                                   parent->height());
                if (panel->geometry() != docked)
                    return name + QStringLiteral(": at %1 in its parent, docked it is at %2")
                                      .arg(describe(panel->geometry()), describe(docked));
            }
            if (panel->AlignDisabled() || panel->PaintingSuspended() || panel->Updating())
                return name + QStringLiteral(": alignment, painting or Updating still held");

            // Pages: each listed once, by the panel it belongs to, as its child.
            if (panel->count() != panel->PageCount())
                return name + QStringLiteral(": count() differs from the pages");
            QSet<const Page*> seen;
            int tabs = 0;
            for (int i = 0; i < panel->PageCount(); ++i) {
                const Page* page = panel->Pages(i);
                if (page->AnimationPanel() != panel || page->parentWidget() != panel)
                    return name + QStringLiteral(": page %1 belongs elsewhere").arg(i);
                if (seen.contains(page))
                    return name + QStringLiteral(": page %1 is listed twice").arg(i);
                if (const Panel* other = listedBy.value(page))
                    return name +
                           QStringLiteral(": page %1 is listed by %2 too").arg(i).arg(panelName(other));
                seen.insert(page);
                listedBy.insert(page, panel);
                QWidget* widget = panel->pageWidget(i);
                if (!widget || widget->parentWidget() != panel || panel->indexOfPage(widget) != i)
                    return name + QStringLiteral(": the widget of page %1 is lost").arg(i);
                if (page->TabVisible())
                    ++tabs;
            }
            const Page* active = panel->ActivePage();
            if (active && !seen.contains(active))
                return name + QStringLiteral(": the current page is not listed");
            if (active && !active->isVisibleTo(panel))
                return name + QStringLiteral(": the current page is hidden");
            const int current = active ? panel->PageList()->IndexOf(active) : -1;
            if (panel->currentIndex() != current)
                return name + QStringLiteral(": currentIndex %1 for the page at %2")
                                  .arg(panel->currentIndex())
                                  .arg(current);
            // The strip shows one tab per page, and a press hits the tab shown there.
            TZarelAnimationPanelCaption* strip = parts.strip;
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
            if (!list || list->childCount() != tabs)
                return name + QStringLiteral(": %1 tabs for assistive technology, %2 pages with a tab")
                                  .arg(list ? list->childCount() : -1)
                                  .arg(tabs);
            for (int i = 0; i < panel->PageCount(); ++i) {
                // (A tab's outline begins on the row above its first one, which belongs to the tab
                // above: the middle of a tab of a few rows may lie there.)
                const QRect tab = strip->TabRect(i);
                if (tab.height() < 6 || !strip->rect().contains(tab))
                    continue;
                const std::optional<int> hit = strip->PageIndexAt(tab.center().y());
                if (!hit || *hit != i)
                    return name + QStringLiteral(": a press in the middle of tab %1 %2")
                                      .arg(i)
                                      .arg(hit ? QStringLiteral("hits %1").arg(*hit)
                                               : QStringLiteral("hits nothing"));
            }
            // The keyboard focus never rests in a control of a hidden or shut panel, nor of a page
            // behind the current one. (While the application is inactive the panels' watches sleep:
            // they see to the focus at their first tick after.)
            const QWidget* focus = QApplication::focusWidget();
            if (!FPlatform.ApplicationActive() || FPlatform.Now() < FActiveSince + Tick || !focus ||
                focus == panel || !panel->isAncestorOf(focus) || !panel->window()->isActiveWindow())
                continue;
            if (!panel->isVisible())
                return name + QStringLiteral(": a %1 of the hidden panel has the focus")
                                  .arg(QString::fromLatin1(focus->metaObject()->className()));
            if (!panel->isExpanded() && !expanding && !collapsing)
                return name + QStringLiteral(": a %1 of the shut panel has the focus (%2, %3)")
                                  .arg(QString::fromLatin1(focus->metaObject()->className()),
                                       panel->isPinned() ? "pinned" : "not pinned",
                                       panel->keepOpenWhileFocused() ? "kept open while focused"
                                                                     : "not kept open while focused");
            for (const QWidget* w = focus; w != panel; w = w->parentWidget())
                if (const int index = panel->indexOfPage(w); index >= 0) {
                    if (index != panel->currentIndex())
                        return name + QStringLiteral(": a %1 on page %2 behind the current page %3 has "
                                                     "the focus")
                                          .arg(QString::fromLatin1(focus->metaObject()->className()))
                                          .arg(index)
                                          .arg(panel->currentIndex());
                    break;
                }
        }
        // Every page belongs to the panel that lists it.
        for (const QPointer<QWidget>& widget : FGiven)
            if (auto* page = qobject_cast<Page*>(widget.data()))
                if (page->AnimationPanel() && listedBy.value(page) != page->AnimationPanel())
                    return QStringLiteral("a page of %1 that it does not list")
                        .arg(panelName(page->AnimationPanel()));
        if (!FPlatform.Errors.isEmpty())
            return QStringLiteral("error report: ") + FPlatform.Errors.join(QStringLiteral(" | "));
        if (!FPlatform.Messages.isEmpty())
            return QStringLiteral("message box: ") + FPlatform.Messages.join(QStringLiteral(" | "));
        return QString();
    }

    // Destroys the windows and the panels out of every window, then what the test holds: afterwards no
    // widget that was given to a panel may be left. Answers the first one left, or an empty string.
    QString finish() {
        destroyAll();
        for (const QPointer<QWidget>& widget : std::as_const(FGiven))
            if (widget) {
                const QString what = QStringLiteral("%1 '%2'").arg(
                    QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
                delete widget.data(); // so that the report is the only one
                return what + QStringLiteral(" was left without an owner");
            }
        return QString();
    }

private:
    void destroyAll() {
        for (const Window& w : std::as_const(FWindows))
            delete w.top.data();
        for (const QPointer<Panel>& panel : std::as_const(FPanels))
            delete panel.data();
        for (const QPointer<QWidget>& loose : std::as_const(FLoose))
            if (loose && !loose->parent())
                delete loose.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (current && type != QtDebugMsg && type != QtInfoMsg && current->FWarning.isEmpty())
            current->FWarning = text;
        if (current && current->FPreviousHandler)
            current->FPreviousHandler(type, context, text);
    }

    // Every draw is a statement of its own, never two among the arguments of one call: g++ and clang
    // evaluate arguments in different orders, and a seed must replay alike from either build.
    int below(int n) { return n <= 0 ? 0 : int(FRandom() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> T pickFrom(const QList<T>& list) { return list.at(below(int(list.size()))); }

    QList<Panel*> panels() {
        QList<Panel*> living;
        for (const QPointer<Panel>& panel : std::as_const(FPanels))
            if (panel)
                living << panel.data();
        return living;
    }
    Panel* anyPanel() {
        const QList<Panel*> living = panels();
        return living.isEmpty() ? nullptr : pickFrom(living);
    }
    QList<Window> windows() {
        QList<Window> living;
        for (const Window& w : std::as_const(FWindows))
            if (w.top)
                living << w;
        return living;
    }
    QString panelName(const Panel* panel) const { return panel->objectName(); }
    void noteShownPanels() {
        for (Panel* panel : panels())
            if (panel->isVisible())
                FShown.insert(panel);
    }

    QString randomText() {
        static const QStringList words = {QStringLiteral("Seite"), QStringLiteral("ß"),
                                          QStringLiteral("Größe"), QStringLiteral("x"),
                                          QStringLiteral(" "),     QStringLiteral("Überschrift")};
        QString text;
        const int count = chance(10) ? 0 : between(1, chance(10) ? 40 : 3);
        for (int i = 0; i < count; ++i)
            text += pickFrom(words);
        return text;
    }
    int extremeInt(int low, int high) {
        static const int extremes[] = {INT_MIN, -1, 0, 1, 26, 27, 28, 8191, 8192, 8193, INT_MAX};
        return chance(40) ? extremes[below(int(std::size(extremes)))] : between(low, high);
    }

    // ---- windows and panels

    QString newWindow() {
        if (windows().size() >= kMostWindows)
            return QStringLiteral("enough windows");
        Window w;
        w.kind = Window::Kind(below(3));
        w.top = new QWidget;
        w.top->setWindowTitle(QStringLiteral("Fenster %1").arg(++FMade));
        const int width = between(150, 700);
        w.top->resize(width, between(120, 500));
        w.content = new QWidget;
        auto* field = new QLineEdit(w.content);
        field->setGeometry(10, 10, 100, 24);
        if (w.kind == Window::Free) {
            w.content->setParent(w.top);
            w.content->setGeometry(0, 0, w.top->width(), w.top->height());
        } else {
            w.row = new QHBoxLayout(w.top);
            w.row->setContentsMargins(0, 0, 0, 0);
            w.row->setSpacing(0);
            // The offscreen platform cannot pass a window's minimum size on, and says so.
            w.row->setSizeConstraint(QLayout::SetNoConstraint);
            if (w.kind == Window::Layout) {
                w.row->addWidget(w.content, 1);
            } else {
                w.splitter = new QSplitter(Qt::Horizontal);
                w.row->addWidget(w.splitter);
                w.splitter->addWidget(w.content);
            }
        }
        FWindows << w;
        const int count = std::min(below(3), kMostPanels - int(panels().size()));
        for (int i = 0; i < count; ++i)
            newPanelIn(w);
        if (chance(85))
            showWindow(w.top);
        return QStringLiteral("%1 (%2) made with %3 panels")
            .arg(w.top->windowTitle(), kindName(w.kind))
            .arg(count);
    }

    void showWindow(QWidget* top) {
        top->show();
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }

    Panel* newPanelIn(const Window& w) {
        auto* panel = new Panel(w.kind == Window::Free ? w.top.data() : nullptr);
        panel->setObjectName(QStringLiteral("Panel%1").arg(++FMade));
        QObject::connect(panel, &QObject::destroyed, panel, [this, panel] {
            FShown.remove(panel);
            FLimited.remove(panel);
        });
        panel->setTitle(randomText());
        if (chance(40))
            panel->setSide(Panel::Side::Right);
        if (chance(50))
            panel->setOpenWidth(between(30, 400));
        for (int i = below(4); i > 0; --i)
            give(panel, newPageWidget());
        FPanels << panel;
        place(panel, w);
        return panel;
    }

    // Puts `panel` into the window's container, at its side's end of the row.
    void place(Panel* panel, const Window& w) {
        const bool left = panel->side() == Panel::Side::Left;
        // Qt code takes a widget out of the layout it was in before it puts it into another one.
        if (QWidget* parent = panel->parentWidget(); parent && parent->layout())
            parent->layout()->removeWidget(panel);
        switch (w.kind) {
        case Window::Free:
            if (panel->parentWidget() != w.top)
                panel->setParent(w.top);
            panel->show();
            break;
        case Window::Layout:
            w.row->insertWidget(left ? 0 : w.row->count(), panel);
            panel->show();
            break;
        case Window::Splitter:
            w.splitter->insertWidget(left ? 0 : w.splitter->count(), panel);
            panel->show();
            break;
        }
    }

    QString newPanel() {
        if (panels().size() >= kMostPanels)
            return QStringLiteral("enough panels");
        const QList<Window> living = windows();
        if (living.isEmpty())
            return newWindow();
        const Window w = pickFrom(living);
        Panel* panel = newPanelIn(w);
        return QStringLiteral("%1 made in %2").arg(panel->objectName(), w.top->windowTitle());
    }

    QString movePanel() {
        Panel* panel = anyPanel();
        const QList<Window> living = windows();
        if (!panel || living.isEmpty())
            return QStringLiteral("no panel to move");
        if (chance(10)) {
            // Out of every window: a window of its own, shown or not, without size limits (see
            // writeSizeLimit).
            if (QWidget* parent = panel->parentWidget(); parent && parent->layout())
                parent->layout()->removeWidget(panel);
            panel->setMinimumWidth(0);
            panel->setMaximumWidth(QWIDGETSIZE_MAX);
            panel->setParent(nullptr);
            // The offscreen platform cannot put a window that it has shown into another one.
            if (chance(50)) {
                panel->show();
                FWindowed << panel;
            }
            return QStringLiteral("%1 taken out of its window").arg(panel->objectName());
        }
        if (FWindowed.contains(panel))
            return QStringLiteral("%1 stays a window of its own").arg(panel->objectName());
        const Window w = pickFrom(living);
        if (chance(30))
            panel->setSide(chance(50) ? Panel::Side::Left : Panel::Side::Right);
        place(panel, w);
        return QStringLiteral("%1 moved to %2 (%3)")
            .arg(panel->objectName(), w.top->windowTitle(), kindName(w.kind));
    }

    QString destroyPanel() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel to destroy");
        const QString name = panel->objectName();
        const bool sliding = testing::PanelChildren(panel).timerExpand->Enabled() ||
                             testing::PanelChildren(panel).timerCollapse->Enabled();
        delete panel;
        return QStringLiteral("%1 destroyed%2").arg(name, sliding ? " in mid-slide" : "");
    }

    QString destroyWindow() {
        const QList<Window> living = windows();
        if (living.isEmpty())
            return QStringLiteral("no window to destroy");
        const Window w = pickFrom(living);
        const QString name = w.top->windowTitle();
        delete w.top.data();
        return QStringLiteral("%1 destroyed").arg(name);
    }

    QString showOrHidePanel() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel to show or hide");
        const bool show = chance(60);
        panel->setVisible(show);
        if (show && panel->isWindow())
            FWindowed << panel;
        return QStringLiteral("%1 %2").arg(panel->objectName(), show ? "shown" : "hidden");
    }

    QString showOrHideWindow() {
        const QList<Window> living = windows();
        if (living.isEmpty())
            return QStringLiteral("no window to show or hide");
        QWidget* top = pickFrom(living).top;
        if (top->isVisible()) {
            top->hide();
            return QStringLiteral("%1 hidden").arg(top->windowTitle());
        }
        showWindow(top);
        return QStringLiteral("%1 shown").arg(top->windowTitle());
    }

    QString resizeWindow() {
        QList<QWidget*> tops;
        for (const Window& w : windows())
            tops << w.top.data();
        for (Panel* panel : panels())
            if (panel->isWindow())
                tops << panel;
        if (tops.isEmpty())
            return QStringLiteral("no window to resize");
        QWidget* top = pickFrom(tops);
        const int width = chance(20) ? between(0, 60) : between(61, 900);
        const int height = chance(10) ? between(0, 60) : between(61, 700);
        top->resize(width, height);
        for (const Window& w : windows())
            if (w.top == top && w.kind == Window::Free)
                w.content->setGeometry(0, 0, top->width(), top->height());
        return QStringLiteral("%1 resized to %2 x %3").arg(top->windowTitle()).arg(width).arg(height);
    }

    QString setSplitterSizes() {
        QList<QSplitter*> splitters;
        for (const Window& w : windows())
            if (w.splitter)
                splitters << w.splitter.data();
        if (splitters.isEmpty())
            return QStringLiteral("no splitter");
        QSplitter* splitter = pickFrom(splitters);
        QList<int> sizes;
        for (int i = 0; i < splitter->count(); ++i)
            sizes << (chance(20) ? 0 : chance(10) ? 100000 : between(0, 500));
        splitter->setSizes(sizes);
        QStringList text;
        for (int size : sizes)
            text << QString::number(size);
        return QStringLiteral("splitter sizes %1").arg(text.join(QLatin1Char(' ')));
    }

    // ---- properties and slots

    QString writeOpenWidth() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const int width = extremeInt(0, 500);
        panel->setOpenWidth(width);
        return QStringLiteral("%1.openWidth = %2").arg(panel->objectName()).arg(width);
    }

    QString writeCurrentIndex() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const int index = chance(20) ? extremeInt(0, 0) : between(-3, panel->count() + 3);
        panel->setCurrentIndex(index);
        return QStringLiteral("%1.currentIndex = %2").arg(panel->objectName()).arg(index);
    }

    QString writeTitle() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const QString title = randomText();
        panel->setTitle(title);
        return QStringLiteral("%1.title = '%2'").arg(panel->objectName(), title);
    }

    QString writeSide() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const bool left = chance(50);
        panel->setSide(left ? Panel::Side::Left : Panel::Side::Right);
        return QStringLiteral("%1.side = %2").arg(panel->objectName(), left ? "left" : "right");
    }

    QString writePinned() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const bool pinned = chance(40);
        panel->setPinned(pinned);
        return QStringLiteral("%1.pinned = %2").arg(panel->objectName()).arg(pinned);
    }

    QString writeKeepOpen() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const bool keep = chance(70);
        panel->setKeepOpenWhileFocused(keep);
        return QStringLiteral("%1.keepOpenWhileFocused = %2").arg(panel->objectName()).arg(keep);
    }

    // How the panel opens: trigger, delays, hover area, a press outside.
    QString writeOpening() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        switch (below(5)) {
        case 0: {
            const bool click = chance(40);
            panel->setOpenTrigger(click ? Panel::OpenTrigger::Click : Panel::OpenTrigger::Hover);
            return QStringLiteral("%1.openTrigger = %2").arg(panel->objectName(), click ? "click" : "hover");
        }
        case 1: {
            const int ms = chance(50) ? extremeInt(0, 0) : between(0, 600);
            panel->setHoverDelay(ms);
            return QStringLiteral("%1.hoverDelay = %2").arg(panel->objectName()).arg(ms);
        }
        case 2: {
            const int ms = chance(50) ? extremeInt(0, 0) : between(0, 600);
            panel->setLeaveDelay(ms);
            return QStringLiteral("%1.leaveDelay = %2").arg(panel->objectName()).arg(ms);
        }
        case 3: {
            const bool halfPlane = chance(40);
            panel->setHoverArea(halfPlane ? Panel::HoverArea::HalfPlane : Panel::HoverArea::Panel);
            return QStringLiteral("%1.hoverArea = %2")
                .arg(panel->objectName(), halfPlane ? "half plane" : "panel");
        }
        default: {
            const bool close = chance(50);
            panel->setCloseOnOutsideClick(close);
            return QStringLiteral("%1.closeOnOutsideClick = %2").arg(panel->objectName()).arg(close);
        }
        }
    }

    // How it slides, and whether its edge can be dragged.
    QString writeSliding() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        switch (below(3)) {
        case 0: {
            const bool animated = chance(70);
            panel->setAnimated(animated);
            return QStringLiteral("%1.animated = %2").arg(panel->objectName()).arg(animated);
        }
        case 1: {
            const int step = chance(50) ? extremeInt(0, 0) : between(1, 60);
            panel->setSlideStep(step);
            return QStringLiteral("%1.slideStep = %2").arg(panel->objectName()).arg(step);
        }
        default: {
            const bool resizable = chance(60);
            panel->setResizable(resizable);
            return QStringLiteral("%1.resizable = %2").arg(panel->objectName()).arg(resizable);
        }
        }
    }

    // A window laid out right to left or left to right, or a panel given a palette of its own.
    QString writeLook() {
        const QList<Window> living = windows();
        if (chance(50) && !living.isEmpty()) {
            QWidget* top = pickFrom(living).top;
            const bool rtl = chance(50);
            top->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
            return QStringLiteral("%1 laid out %2")
                .arg(top->windowTitle(), rtl ? "right to left" : "left to right");
        }
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(QRgb(FRandom())));
        palette.setColor(QPalette::Highlight, QColor::fromRgb(QRgb(FRandom())));
        panel->setPalette(palette);
        return QStringLiteral("%1 given a palette").arg(panel->objectName());
    }

    // ---- Qt's size limits

    // A width for a limit: about the strip or the open width, where a limit changes what the panel
    // does, or anywhere.
    int limitWidth(const Panel* panel) {
        if (chance(20))
            return between(0, 600);
        const int near = chance(50) ? Shut : panel->openWidth();
        return std::max(0, near + between(-2, 2));
    }

    QString writeSizeLimit() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        // The offscreen platform cannot pass a window's size limits on, and says so.
        if (panel->isWindow())
            return QStringLiteral("%1 is a window of its own: no size limits").arg(panel->objectName());
        const QString name = panel->objectName();
        switch (below(4)) {
        case 0: {
            const int width = limitWidth(panel);
            panel->setMinimumWidth(width);
            return QStringLiteral("%1.setMinimumWidth(%2)").arg(name).arg(width);
        }
        case 1: {
            const int width = limitWidth(panel);
            panel->setMaximumWidth(width);
            return QStringLiteral("%1.setMaximumWidth(%2)").arg(name).arg(width);
        }
        case 2: {
            const int width = limitWidth(panel);
            panel->setFixedWidth(width);
            return QStringLiteral("%1.setFixedWidth(%2)").arg(name).arg(width);
        }
        default:
            panel->setMinimumWidth(0);
            panel->setMaximumWidth(QWIDGETSIZE_MAX);
            return QStringLiteral("%1's size limits cleared").arg(name);
        }
    }

    // A style sheet's minimum width for every panel of a window, or the window's style sheet cleared.
    QString writeStyleSheetLimit() {
        const QList<Window> living = windows();
        if (living.isEmpty())
            return QStringLiteral("no window for a style sheet");
        QWidget* top = pickFrom(living).top;
        if (!top->styleSheet().isEmpty()) {
            top->setStyleSheet(QString());
            return QStringLiteral("%1's style sheet cleared").arg(top->windowTitle());
        }
        const int width = chance(50) ? Shut + between(-2, 2) : between(30, 400);
        top->setStyleSheet(QStringLiteral("zarel--TZarelAnimationPanel { min-width: %1px; }").arg(width));
        return QStringLiteral("%1's style sheet: panels at least %2 px").arg(top->windowTitle()).arg(width);
    }

    // A drag of the panel's inner edge, as the pointer does it: pressed on whatever lies there.
    QString dragEdge() {
        Panel* panel = anyPanel();
        if (!panel || !panel->isVisible())
            return QStringLiteral("no panel to drag");
        const bool left = atLeftEdge(panel);
        const QPoint edge(left ? panel->width() - 2 : 1, between(0, std::max(0, panel->height() - 1)));
        QWidget* target = panel->childAt(edge);
        if (!target)
            target = panel;
        const QPoint from = target->mapFrom(panel, edge);
        const QPoint to = from + QPoint(between(-600, 600), 0);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
        return QStringLiteral("%1's edge dragged by %2 on a %3")
            .arg(panel->objectName())
            .arg(to.x() - from.x())
            .arg(QString::fromLatin1(target->metaObject()->className()));
    }

    // A press on a window's content, beside the panels or under them.
    QString clickOutside() {
        QList<QWidget*> contents;
        for (const Window& w : windows())
            if (w.content && w.content->isVisible() && w.content->width() > 0 && w.content->height() > 0)
                contents << w.content.data();
        if (contents.isEmpty())
            return QStringLiteral("no content to click");
        QWidget* content = pickFrom(contents);
        const int x = below(content->width());
        const QPoint at(x, below(content->height()));
        QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("click on the content of %1").arg(content->window()->windowTitle());
    }

    // A state saved by one panel, given to another, maybe damaged on the way.
    QString saveAndRestore() {
        Panel* from = anyPanel();
        Panel* to = anyPanel();
        if (!from || !to)
            return QStringLiteral("no panel");
        QByteArray state = from->saveState();
        QString how = QStringLiteral("whole");
        switch (below(4)) {
        case 0:
            state.truncate(below(int(state.size()) + 1));
            how = QStringLiteral("truncated");
            break;
        case 1:
            if (!state.isEmpty()) {
                const int at = below(int(state.size()));
                state[at] = char(below(256));
            }
            how = QStringLiteral("with a byte changed");
            break;
        case 2: {
            const int size = between(0, 40);
            state = QByteArray(size, char(below(256)));
            how = QStringLiteral("of random bytes");
            break;
        }
        default:
            break;
        }
        const bool taken = to->restoreState(state);
        return QStringLiteral("%1's state %2 given to %3: %4")
            .arg(from->objectName(), how, to->objectName(), taken ? "taken" : "refused");
    }

    QString expandOrCollapse() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        switch (below(4)) {
        case 0:
            panel->expand();
            return QStringLiteral("%1.expand()").arg(panel->objectName());
        case 1:
            panel->collapse();
            return QStringLiteral("%1.collapse()").arg(panel->objectName());
        case 2:
            panel->toggle();
            return QStringLiteral("%1.toggle()").arg(panel->objectName());
        default:
            panel->toggleAction()->trigger();
            return QStringLiteral("%1's toggle action").arg(panel->objectName());
        }
    }

    // ---- pages

    // A widget for a page, held by the test until a panel takes it.
    QWidget* newPageWidget() {
        QWidget* widget = nullptr;
        switch (below(3)) {
        case 0: {
            auto* page = new Page(static_cast<QWidget*>(nullptr));
            page->setCaption(randomText());
            widget = page;
            break;
        }
        case 1:
            widget = new QLabel(randomText());
            break;
        default: {
            widget = new QWidget;
            auto* column = new QVBoxLayout(widget);
            column->addWidget(new QLineEdit(widget));
            break;
        }
        }
        widget->setWindowTitle(QStringLiteral("Seite %1").arg(++FMade));
        FGiven << widget;
        FLoose << widget;
        return widget;
    }

    // A widget to give to `panel`: new, held by the test, a page (or a page's widget) of any panel,
    // or none.
    std::pair<QWidget*, QString> someWidgetFor(Panel* panel) {
        const int kind = below(10);
        if (kind < 4 && panel->count() < kMostPages)
            return {newPageWidget(), QStringLiteral("a new widget")};
        if (kind < 6) {
            QList<QWidget*> loose;
            for (const QPointer<QWidget>& w : std::as_const(FLoose))
                if (w && !w->parent())
                    loose << w.data();
            for (const QPointer<QWidget>& w : std::as_const(FRemoved))
                if (w)
                    loose << w.data();
            if (!loose.isEmpty())
                return {pickFrom(loose), QStringLiteral("a widget handed back or removed")};
        }
        if (kind < 9) {
            Panel* owner = anyPanel();
            if (owner && owner->count() > 0) {
                const int index = below(owner->count());
                return {owner->pageWidget(index), QStringLiteral("page %1 of %2")
                                                      .arg(index)
                                                      .arg(owner == panel ? "itself" : owner->objectName())};
            }
        }
        return {nullptr, QStringLiteral("nothing")};
    }

    // Gives `widget` to `panel`; the test no longer holds it once a panel has taken it.
    void give(Panel* panel, QWidget* widget, std::optional<int> index = std::nullopt) {
        if (index)
            panel->insertPage(*index, widget);
        else
            panel->addPage(widget);
        if (widget && widget->parent())
            FLoose.removeAll(widget);
    }

    QString addPage() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        if (chance(25) && panel->count() < kMostPages) {
            Page* page = panel->addPage(randomText());
            FGiven << page;
            return QStringLiteral("%1.addPage(caption)").arg(panel->objectName());
        }
        const auto [widget, what] = someWidgetFor(panel);
        give(panel, widget);
        return QStringLiteral("%1.addPage(%2)").arg(panel->objectName(), what);
    }

    QString insertPage() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const int index = chance(15) ? extremeInt(0, 0) : between(-2, panel->count() + 2);
        const auto [widget, what] = someWidgetFor(panel);
        give(panel, widget, index);
        return QStringLiteral("%1.insertPage(%2, %3)").arg(panel->objectName()).arg(index).arg(what);
    }

    QString removePage() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const int index = chance(15) ? extremeInt(0, 0) : between(-1, panel->count());
        QPointer<QWidget> widget = panel->pageWidget(index);
        panel->removePage(index);
        if (widget) {
            if (widget->parentWidget() != panel || !widget->isHidden() || panel->indexOfPage(widget) >= 0)
                FFailure = QStringLiteral("removePage(%1) did not leave the widget hidden in %2, unlisted")
                               .arg(index)
                               .arg(panel->objectName());
            FRemoved << widget;
        }
        return QStringLiteral("%1.removePage(%2)").arg(panel->objectName()).arg(index);
    }

    QString takePage() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        const int index = chance(15) ? extremeInt(0, 0) : between(-1, panel->count());
        QPointer<QWidget> widget = panel->pageWidget(index);
        QWidget* taken = panel->takePage(index);
        if (taken != widget.data() || (taken && (taken->parent() || !taken->isHidden())))
            FFailure = QStringLiteral("takePage(%1) did not hand back its widget hidden and without a parent")
                           .arg(index);
        if (taken)
            FLoose << taken;
        return QStringLiteral("%1.takePage(%2)").arg(panel->objectName()).arg(index);
    }

    QString destroyPage() {
        Panel* panel = anyPanel();
        if (!panel || panel->count() == 0)
            return QStringLiteral("no page to destroy");
        const int index = below(panel->count());
        const bool sliding = testing::PanelChildren(panel).timerExpand->Enabled() ||
                             testing::PanelChildren(panel).timerCollapse->Enabled();
        delete panel->pageWidget(index);
        return QStringLiteral("%1's page %2 destroyed%3")
            .arg(panel->objectName())
            .arg(index)
            .arg(sliding ? " in mid-slide" : "");
    }

    QString changeATab() {
        Panel* panel = anyPanel();
        if (!panel || panel->count() == 0)
            return QStringLiteral("no tab to change");
        const int index = below(panel->count());
        QWidget* widget = panel->pageWidget(index);
        switch (below(3)) {
        case 0:
            panel->Pages(index)->setTabVisible(chance(60));
            return QStringLiteral("%1's tab %2 shown or hidden").arg(panel->objectName()).arg(index);
        case 1:
            widget->setWindowTitle(randomText());
            return QStringLiteral("%1's page widget %2 retitled").arg(panel->objectName()).arg(index);
        default:
            panel->Pages(index)->setCaption(randomText());
            return QStringLiteral("%1's tab %2 renamed").arg(panel->objectName()).arg(index);
        }
    }

    // ---- input

    QString moveCursor() {
        Panel* panel = anyPanel();
        if (!panel || chance(10)) {
            const int x = between(-2000, 2000);
            FPlatform.Cursor = QPoint(x, between(-2000, 2000));
            return QStringLiteral("cursor anywhere");
        }
        const bool left = atLeftEdge(panel);
        const int y = between(-20, panel->height() + 20);
        int x = 0;
        switch (below(3)) {
        case 0:
            x = between(0, panel->width() - 1);
            break;
        case 1:
            x = left ? panel->width() + between(0, 300) : -between(1, 300);
            break;
        default:
            x = left ? panel->width() - 1 : 0;
            break;
        }
        FPlatform.Cursor = panel->mapToGlobal(QPoint(x, y));
        return QStringLiteral("cursor at (%1, %2) of %3").arg(x).arg(y).arg(panel->objectName());
    }

    QString passTime() {
        static const int choices[] = {1, Tick - 1, Tick, Tick + 1, 2 * Tick, 4 * Tick, 10 * Tick, 20 * Tick};
        const int ms = chance(80) ? choices[below(int(std::size(choices)))] : between(0, 600);
        FPlatform.Advance(ms);
        return QStringLiteral("%1 ms pass").arg(ms);
    }

    QString clickTab() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        QWidget* strip = testing::PanelChildren(panel).strip;
        if (!strip->isVisible() || strip->width() <= 0 || strip->height() <= 0)
            return QStringLiteral("%1's strip is out of sight").arg(panel->objectName());
        const int x = below(strip->width());
        const QPoint at(x, below(strip->height()));
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("click on %1's strip at y %2").arg(panel->objectName()).arg(at.y());
    }

    QString clickPin() {
        Panel* panel = anyPanel();
        if (!panel)
            return QStringLiteral("no panel");
        QWidget* pin = testing::PanelChildren(panel).pinButton;
        if (!pin->isVisible() || pin->visibleRegion().isEmpty())
            return QStringLiteral("%1's pin is out of sight").arg(panel->objectName());
        QTest::mouseClick(pin, Qt::LeftButton);
        return QStringLiteral("click on %1's pin").arg(panel->objectName());
    }

    QString focusAControl() {
        QList<QWidget*> targets;
        for (const Window& w : windows())
            for (QLineEdit* field : w.top->findChildren<QLineEdit*>())
                targets << field;
        for (Panel* panel : panels())
            targets << panel;
        if (targets.isEmpty())
            return QStringLiteral("nothing to focus");
        QWidget* target = pickFrom(targets);
        if (!target->isVisible())
            return QStringLiteral("a hidden control cannot take the focus");
        if (!target->window()->isActiveWindow())
            showWindow(target->window());
        target->setFocus(Qt::MouseFocusReason);
        return QStringLiteral("focus to a %1 in %2")
            .arg(QString::fromLatin1(target->metaObject()->className()), target->window()->windowTitle());
    }

    QString pressKey() {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return QStringLiteral("no focus for a key");
        static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Escape, Qt::NoModifier},   {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},    {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
        const auto [key, modifiers] = pickFrom(keys);
        FPlatform.Ctrl = modifiers.testFlag(Qt::ControlModifier);
        FPlatform.Shift = modifiers.testFlag(Qt::ShiftModifier);
        QTest::keyClick(target, key, modifiers);
        FPlatform.Ctrl = false;
        FPlatform.Shift = false;
        return QStringLiteral("key %1 (modifiers %2) to a %3")
            .arg(int(key))
            .arg(int(modifiers))
            .arg(QString::fromLatin1(target->metaObject()->className()));
    }

    QString toggleActive() {
        const bool active = FPlatform.ApplicationActive();
        FPlatform.SetActive(chance(active ? 30 : 70) ? !active : active);
        if (!active && FPlatform.ApplicationActive())
            FActiveSince = FPlatform.Now();
        return QStringLiteral("application %1").arg(FPlatform.ApplicationActive() ? "active" : "inactive");
    }

    QString paint() {
        const QList<Window> living = windows();
        if (living.isEmpty())
            return QStringLiteral("no window to paint");
        QWidget* top = pickFrom(living).top;
        top->repaint();
        return QStringLiteral("%1 painted").arg(top->windowTitle());
    }

    static RandomQtUse* current;
    QtMessageHandler FPreviousHandler = nullptr;
    testing::VirtualPlatform& FPlatform;
    std::mt19937_64 FRandom;
    QList<Window> FWindows;
    QList<QPointer<Panel>> FPanels;
    // Every widget made to be a page, and those of them that the test holds (new or handed back).
    QList<QPointer<QWidget>> FGiven;
    QList<QPointer<QWidget>> FLoose;
    // Widgets whose pages removePage took out: they stay in their panels, which may take them again.
    QList<QPointer<QWidget>> FRemoved;
    // Panels that have been shown: from then on they rest shut or open.
    QSet<QObject*> FShown;
    // Panels that have had size limits.
    QSet<const QObject*> FLimited;
    // Panels shown as windows of their own.
    QList<QPointer<Panel>> FWindowed;
    QString FWarning;
    QString FFailure;
    qint64 FActiveSince = 0;
    int FMade = 0;

public:
    QString takeFailure() { return std::exchange(FFailure, QString()); }
};

RandomQtUse* RandomQtUse::current = nullptr;

} // namespace

class tst_RandomQtFace : public testing::HostTestCase {
    Q_OBJECT

public:
    static void initMain() { testing::allowEverySeedItsLimit(kDefaultSteps); }

private slots:
    void invariantsHoldUnderRandomUse_data();
    void invariantsHoldUnderRandomUse();
};

void tst_RandomQtFace::invariantsHoldUnderRandomUse_data() {
    QTest::addColumn<qint64>("seed");
    for (qint64 seed : testing::randomSeeds())
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_RandomQtFace::invariantsHoldUnderRandomUse() {
    QFETCH(qint64, seed);
    const int steps = testing::randomSteps(kDefaultSteps);
    const bool trace = testing::randomTrace();
    testing::SeedWatchdog watchdog("tst_randomqtface", seed, steps);
    QStringList recent; // the last steps, for the report
    QElapsedTimer clock;
    clock.start();
    QString failure;
    int step = 0;
    {
        RandomQtUse use(fixture->platform, quint64(seed));
        failure = use.broken();
        for (; failure.isEmpty() && step < steps; ++step) {
            watchdog.reached(step);
            const QString action = use.step();
            if (trace)
                std::fprintf(stderr, "%d: %s\n", step, qPrintable(action));
            recent << QStringLiteral("%1: %2").arg(step).arg(action);
            if (recent.size() > 12)
                recent.removeFirst();
            failure = use.takeFailure();
            if (failure.isEmpty())
                failure = use.takeWarning();
            if (failure.isEmpty())
                failure = use.broken();
        }
        if (failure.isEmpty()) {
            failure = use.finish();
            recent << QStringLiteral("%1: the windows and panels destroyed").arg(step);
        }
    }
    if (!failure.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4\nreplay: ZAREL_RANDOM_SEEDS=%1 "
                           "ZAREL_RANDOM_STEPS=%5 ZAREL_RANDOM_TRACE=1 tst_randomqtface")
                .arg(seed)
                .arg(step - 1)
                .arg(failure, recent.join(QStringLiteral("\n  ")))
                .arg(step)));
    qInfo("seed %lld: %d steps in %lld ms", seed, steps, clock.elapsed());
}

QTEST_MAIN(tst_RandomQtFace)
#include "tst_randomqtface.moc"
