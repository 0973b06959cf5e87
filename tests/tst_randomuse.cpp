// Random use of the demonstration window on the virtual clock: a seeded sequence of cursor moves,
// clicks on tabs and pins, Ctrl+Tab, window resizes, caption edits, Tabs writes, pages created,
// linked and destroyed, activation changes, time passing and painting. After every step the panels' and the
// window's invariants must hold. A failure names its seed and step; the same seed replays it.
//
//   ZAREL_RANDOM_SEEDS   comma-separated seeds (default 1,2,3)
//   ZAREL_RANDOM_STEPS   steps per seed (default 10000; under the sanitizers 2500)
//   ZAREL_RANDOM_TRACE   1: print every step
//   ZAREL_RANDOM_SEED_SECONDS   how long a seed may run before its watchdog ends the run
#include "HostTestCase.h"
#include "Probes.h"
#include "RandomRuns.h"
#include "Unit2.h"
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Strings.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <random>

using namespace host;
using namespace zarel;

namespace {

using Page = TZarelAnimationPanelTabsheet;
constexpr int Tick = TZarelAnimationPanel::TickPeriod;
constexpr int Collapsed = TZarelAnimationPanel::CollapsedWidth;
#ifdef ZAREL_ASAN
constexpr int kDefaultSteps = 2500;
#else
constexpr int kDefaultSteps = 10000;
#endif

QString boundsText(const TBounds& b) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height);
}

// Where the central panel must stand and what the window remembers of the left panel, kept by the
// rules of the window's resize and of the left panel's three events: beside the pinned panel,
// following it after an unpin while it slides narrower than where it was last placed.
struct CentralPanelModel {
    TBounds expected;
    int removeFixed = -1;

    void beside(const TForm2& form) {
        const int w = form.AnimationPanel1->Width();
        expected = {w, 0, form.ClientWidth() - w - 25, form.ClientHeight()};
    }
    void formResized(const TForm2& form) {
        if (form.AnimationPanel1->Fixed())
            beside(form);
        else
            expected = {25, 0, form.ClientWidth() - 50, form.ClientHeight()};
    }
    void animated(const TForm2& form) {
        if (removeFixed <= form.AnimationPanel1->Width())
            return;
        beside(form);
        removeFixed = form.AnimationPanel1->Width();
    }
    void fixedChanged(const TForm2& form) {
        if (form.AnimationPanel1->Fixed())
            beside(form);
        else
            removeFixed = form.AnimationPanel1->Width();
    }
    void stateChanged(const TForm2& form) {
        if (!form.AnimationPanel1->Open())
            removeFixed = -1;
    }
};

// Chains `after` behind a handler the window bound from its description.
void follow(TNotifyEvent& event, std::function<void()> after) {
    TNotifyEvent original = event;
    event = [original, after](TObject* sender) {
        if (original)
            original(sender);
        after();
    };
}

class RandomUse {
public:
    RandomUse(testing::HostFixture& fixture, TForm2& form, quint64 seed)
        : FPlatform(fixture.platform)
        , FForm(form)
        , FRandom(seed) {
        for (Page* page : {form.Page1, form.Page2, form.Page3, form.Page4, form.Page5, form.Page6})
            FPages << page;
        FPanels = {form.AnimationPanel1, form.AnimationPanel2};
        FMemo = form.Memo1;
        FModel.formResized(form);
        follow(form.OnResize, [this] { FModel.formResized(FForm); });
        follow(form.AnimationPanel1->OnAnimate, [this] { FModel.animated(FForm); });
        follow(form.AnimationPanel1->OnFixedChange, [this] { FModel.fixedChanged(FForm); });
        follow(form.AnimationPanel1->OnStateChange, [this] { FModel.stateChanged(FForm); });
    }

    // Runs one random step; answers its description.
    QString step() {
        struct Action {
            int weight;
            QString (RandomUse::*run)();
        };
        static const Action actions[] = {
            {22, &RandomUse::moveCursor},
            {26, &RandomUse::passTime},
            {6, &RandomUse::clickTab},
            {5, &RandomUse::clickPin},
            {6, &RandomUse::ctrlTab},
            {5, &RandomUse::resizeWindow},
            {4, &RandomUse::setzen},
            {3, &RandomUse::writeTabs},
            {3, &RandomUse::createPage},
            {3, &RandomUse::linkPage},
            {2, &RandomUse::destroyPage},
            {2, &RandomUse::writePageIndex},
            {3, &RandomUse::toggleActive},
            {4, &RandomUse::moveFocus},
            {3, &RandomUse::selectPage},
            {4, &RandomUse::paintWindow},
            {4, &RandomUse::expandOrCollapse},
            {3, &RandomUse::panelKey},
            {2, &RandomUse::popup},
            {1, &RandomUse::destroyFocusedPageWhileHeld},
        };
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int pick = below(total);
        for (const Action& a : actions) {
            if (pick < a.weight)
                return (this->*a.run)();
            pick -= a.weight;
        }
        return QString();
    }

    // A failure found by the last action itself (rather than by the invariants); cleared when read.
    QString takeFailure() { return std::exchange(FFailure, QString()); }

    // Answers the first invariant that does not hold, or an empty string.
    QString broken() {
        for (TZarelAnimationPanel* panel : FPanels) {
            const QString name = panel->Name();
            const bool expanding = testing::PanelChildren(panel).timerExpand->Running();
            const bool collapsing = testing::PanelChildren(panel).timerCollapse->Running();
            if (expanding && collapsing)
                return name + QStringLiteral(": both slide timers run");
            if (expanding && !panel->Open())
                return name + QStringLiteral(": the expand timer runs while not Open");
            if (collapsing && panel->Open())
                return name + QStringLiteral(": the collapse timer runs while Open");
            // At rest a panel is either shut or fully open, as the watch last decided.
            const int rest = panel->Open() ? panel->MaxWidth() : Collapsed;
            if (!expanding && !collapsing && panel->Width() != rest)
                return name + QStringLiteral(": at rest %1 wide while %2")
                                  .arg(panel->Width())
                                  .arg(panel->Open() ? "Open" : "not Open");
            if (panel->Width() < Collapsed || panel->Width() > panel->MaxWidth())
                return name + QStringLiteral(": width %1 outside 27 .. %2")
                                  .arg(panel->Width())
                                  .arg(panel->MaxWidth());
            if (panel->AlignDisabled() || panel->PaintingSuspended() || panel->Updating())
                return name + QStringLiteral(": alignment, painting or Updating still held");
            if (panel->Tabs()->Count() != 0)
                return name + QStringLiteral(": Tabs is not empty");
            QSet<Page*> seen;
            for (Page* page : panel->PageList()->Items()) {
                if (!FPages.contains(page))
                    return name + QStringLiteral(": the page list holds a page that no longer lives");
                if (page->AnimationPanel() != panel || page->Parent() != panel)
                    return name +
                           QStringLiteral(": the page list holds %1 of another panel").arg(page->Name());
                if (seen.contains(page))
                    return name + QStringLiteral(": %1 is listed twice").arg(page->Name());
                seen.insert(page);
            }
            if (Page* active = panel->ActivePage()) {
                if (!seen.contains(active))
                    return name + QStringLiteral(": the active page is not listed");
                if (!active->Visible() || !active->isVisibleTo(panel))
                    return name + QStringLiteral(": the active page %1 is hidden").arg(active->Name());
                if (panel->TabIndex() != panel->PageList()->IndexOf(active))
                    return name + QStringLiteral(": TabIndex does not point at the active page");
                const QList<TControl*> children = panel->Controls();
                for (qsizetype i = children.indexOf(active) + 1; i < children.size(); ++i)
                    if (dynamic_cast<Page*>(children[i]))
                        return name + QStringLiteral(": %1 lies in front of the active page %2")
                                          .arg(children[i]->Name(), active->Name());
            } else if (panel->TabIndex() != -1) {
                return name + QStringLiteral(": TabIndex %1 without an active page").arg(panel->TabIndex());
            }
            // The keyboard focus never rests on a control of a shut panel, nor of a page behind.
            testing::flushEvents();
            // (While the window is not active, nobody types into it: the panel moves the focus on when it
            // comes back.)
            const QWidget* focus = FForm.isActiveWindow() ? QApplication::focusWidget() : nullptr;
            if (focus && focus != panel && panel->isAncestorOf(focus)) {
                if (!panel->Open() && !expanding && !collapsing) {
                    QString chain;
                    for (const QWidget* w = focus; w; w = w->parentWidget())
                        chain += QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') +
                                 w->objectName() + QLatin1Char(' ');
                    return name + QStringLiteral(": a control of the shut panel has the focus: ") + chain;
                }
                const QWidget* page = focus;
                while (page && !dynamic_cast<const Page*>(page))
                    page = page->parentWidget();
                if (page && page != panel->ActivePage())
                    return name +
                           QStringLiteral(": a control of a page behind the current one has the focus");
            }
        }

        const TBounds central = FForm.Panel2->BoundsRect();
        if (central != FModel.expected)
            return QStringLiteral("Panel2 at %1, expected %2")
                .arg(boundsText(central), boundsText(FModel.expected));
        if (testing::removeFixed(&FForm) != FModel.removeFixed)
            return QStringLiteral("FRemoveFixed %1, expected %2")
                .arg(testing::removeFixed(&FForm))
                .arg(FModel.removeFixed);
        const TBounds picture = FForm.Image->BoundsRect();
        if (picture.Left != (central.Width - picture.Width) / 2 ||
            picture.Top != (central.Height - picture.Height) / 2)
            return QStringLiteral("the picture at %1 is not centred in Panel2 %2")
                .arg(boundsText(picture), boundsText(central));
        if (FForm.Panel2->AlignDisabled() || FForm.Panel2->PaintingSuspended() || FForm.PaintingSuspended())
            return QStringLiteral("Panel2's or the window's alignment or painting still held");
        if (!FPlatform.Errors.isEmpty())
            return QStringLiteral("error report: ") + FPlatform.Errors.join(QStringLiteral(" | "));
        if (!FPlatform.Messages.isEmpty())
            return QStringLiteral("message box: ") + FPlatform.Messages.join(QStringLiteral(" | "));
        return QString();
    }

private:
    int below(int n) { return n <= 0 ? 0 : int(FRandom() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> T pickFrom(const QList<T>& list) { return list.at(below(int(list.size()))); }
    TZarelAnimationPanel* anyPanel() { return FPanels[below(2)]; }

    QString randomText() {
        static const QStringList words = {QStringLiteral("Seite"), QStringLiteral("ß"),
                                          QStringLiteral("Größe"), QStringLiteral("x"),
                                          QStringLiteral(" "),     QStringLiteral("Überschrift")};
        QString text;
        const int count = chance(10) ? 0 : between(1, chance(10) ? 12 : 3);
        for (int i = 0; i < count; ++i)
            text += pickFrom(words);
        return text;
    }

    QList<Page*> listedPages() const {
        QList<Page*> pages;
        for (TZarelAnimationPanel* panel : FPanels)
            pages += panel->PageList()->Items();
        return pages;
    }

    QString moveCursor() {
        TZarelAnimationPanel* panel = anyPanel();
        const bool left = panel == FForm.AnimationPanel1;
        const int y = chance(80) ? below(std::max(1, FForm.ClientHeight())) : between(-3000, 3000);
        int x = 0;
        QString where;
        switch (below(4)) {
        case 0: // on the inner edge or just beyond it
            x = left ? panel->Width() + below(2) : -below(2);
            where = QStringLiteral("on the edge");
            break;
        case 1:
            x = between(0, panel->Width());
            where = QStringLiteral("inside");
            break;
        case 2:
            x = left ? between(panel->Width() + 1, panel->Width() + 900) : between(-900, -1);
            where = QStringLiteral("outside");
            break;
        default:
            x = between(-4000, 4000);
            where = QStringLiteral("anywhere");
            break;
        }
        FPlatform.MoveCursor(panel->mapToGlobal(QPoint(x, y)));
        return QStringLiteral("cursor %1 of %2 at (%3, %4)").arg(where, panel->Name()).arg(x).arg(y);
    }

    QString passTime() {
        static const int choices[] = {1, Tick - 1, Tick, Tick + 1, 2 * Tick, 4 * Tick, 10 * Tick, 20 * Tick};
        const int ms = chance(80) ? choices[below(8)] : between(0, 600);
        FPlatform.Advance(ms);
        return QStringLiteral("%1 ms pass").arg(ms);
    }

    QString clickTab() {
        TZarelAnimationPanel* panel = anyPanel();
        QWidget* strip = testing::PanelChildren(panel).strip;
        if (strip->width() <= 0 || strip->height() <= 0)
            return QStringLiteral("no tab to click on %1").arg(panel->Name());
        const int x = below(strip->width());
        const QPoint at(x, below(strip->height()));
        const Qt::MouseButton button = chance(90) ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseClick(strip, button, Qt::NoModifier, at);
        return QStringLiteral("%1 click on %2's strip at y %3")
            .arg(button == Qt::LeftButton ? "left" : "right", panel->Name())
            .arg(at.y());
    }

    QString clickPin() {
        TZarelAnimationPanel* panel = anyPanel();
        QWidget* pin = testing::PanelChildren(panel).pinButton;
        if (!pin->isVisible() || pin->visibleRegion().isEmpty())
            return QStringLiteral("%1's pin is out of sight").arg(panel->Name());
        QTest::mouseClick(pin, Qt::LeftButton);
        return QStringLiteral("click on %1's pin (now %2)")
            .arg(panel->Name(), panel->Fixed() ? "pinned" : "free");
    }

    QString ctrlTab() {
        const bool shift = chance(40);
        const bool ctrl = chance(90);
        FPlatform.Ctrl = ctrl;
        FPlatform.Shift = shift;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &FForm;
        const QString name = target->objectName().isEmpty()
                                 ? QString::fromLatin1(target->metaObject()->className())
                                 : target->objectName();
        Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        if (shift)
            modifiers |= Qt::ShiftModifier;
        // A real X server delivers Shift+Tab as Backtab; QTest sends Tab with Shift. Both occur.
        const Qt::Key key = shift && chance(50) ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyClick(target, key, modifiers);
        FPlatform.Ctrl = false;
        FPlatform.Shift = false;
        return QStringLiteral("%1%2%3 to %4")
            .arg(ctrl ? "Ctrl+" : "", shift ? "Shift+" : "", key == Qt::Key_Tab ? "Tab" : "Backtab", name);
    }

    QString resizeWindow() {
        const int width = chance(25) ? between(0, 49) : between(50, 1300);
        const int height = chance(10) ? between(0, 60) : between(61, 900);
        if (chance(50)) {
            FForm.resize(width, height); // as the window manager does
            return QStringLiteral("window resized to %1 × %2").arg(width).arg(height);
        }
        FForm.SetClientWidth(width);
        FForm.SetClientHeight(height);
        return QStringLiteral("client size set to %1 × %2").arg(width).arg(height);
    }

    QString setzen() {
        const QString text = randomText();
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii && chance(50)) { // QTest types ASCII only
            FForm.Edit1->Editor()->clear();
            QTest::keyClicks(FForm.Edit1->Editor(), text);
        } else {
            FForm.Edit1->SetText(text);
        }
        QTest::mouseClick(FForm.Button1->Button(), Qt::LeftButton);
        if (FForm.Page1->Caption() != text)
            FFailure = QStringLiteral("Setzen left the caption '%1' instead of '%2'")
                           .arg(FForm.Page1->Caption(), text);
        return QStringLiteral("Setzen with '%1'").arg(text);
    }

    QString writeTabs() {
        TZarelAnimationPanel* panel = anyPanel();
        TStrings* tabs = panel->Tabs();
        switch (below(4)) {
        case 0: {
            TStringList lines;
            for (int i = between(0, 4); i > 0; --i)
                lines.Add(randomText());
            panel->SetTabs(lines);
            return QStringLiteral("%1.Tabs := %2 lines").arg(panel->Name()).arg(lines.Count());
        }
        case 1: {
            tabs->BeginUpdate();
            tabs->Add(randomText());
            tabs->BeginUpdate();
            const int index = below(5);
            tabs->SetStrings(index, randomText());
            tabs->EndUpdate();
            tabs->Delete(below(7));
            tabs->EndUpdate();
            return QStringLiteral("%1.Tabs: nested update with writes").arg(panel->Name());
        }
        case 2:
            tabs->Clear();
            return QStringLiteral("%1.Tabs.Clear").arg(panel->Name());
        default: {
            const int index = below(3);
            tabs->Insert(index, randomText());
            tabs->SetObjects(0, nullptr);
            return QStringLiteral("%1.Tabs: insert and object").arg(panel->Name());
        }
        }
    }

    QString createPage() {
        if (FPages.size() >= 16)
            return QStringLiteral("enough pages");
        auto* page = new Page(&FForm);
        page->SetName(QStringLiteral("New%1").arg(++FCreated));
        page->SetCaption(randomText());
        if (chance(50)) {
            auto* field = new TEdit(&FForm);
            field->SetParent(page);
        }
        FPages << page;
        FUnlinked << page;
        return QStringLiteral("%1 created").arg(page->Name());
    }

    QString linkPage() {
        if (FUnlinked.isEmpty())
            return QStringLiteral("no unlinked page");
        Page* page = FUnlinked.takeAt(below(int(FUnlinked.size())));
        TZarelAnimationPanel* panel = anyPanel();
        page->SetAnimationPanel(panel);
        return QStringLiteral("%1 linked to %2").arg(page->Name(), panel->Name());
    }

    QString destroyPage() {
        // Page1 carries the caption editor that the window's handlers use; every other page may go.
        QList<Page*> candidates = FPages;
        candidates.removeAll(FForm.Page1);
        if (candidates.isEmpty())
            return QStringLiteral("no page to destroy");
        Page* page = pickFrom(candidates);
        const QString name = page->Name();
        FPages.removeAll(page);
        FUnlinked.removeAll(page);
        delete page;
        return QStringLiteral("%1 destroyed").arg(name);
    }

    QString writePageIndex() {
        const QList<Page*> pages = listedPages();
        if (pages.isEmpty())
            return QStringLiteral("no listed page");
        Page* page = pickFrom(pages);
        const int count = page->AnimationPanel()->PageCount();
        const int value = between(-2, count + 1);
        try {
            page->SetPageIndex(value);
            if (value < 0 || value >= count)
                FFailure = QStringLiteral("PageIndex := %1 with %2 pages was accepted").arg(value).arg(count);
            else if (page->PageIndex() != value || page->SavePageIndex() != value)
                FFailure = QStringLiteral("PageIndex := %1 gave %2").arg(value).arg(page->PageIndex());
        } catch (const EListError&) {
            if (value >= 0 && value < count)
                FFailure = QStringLiteral("PageIndex := %1 with %2 pages raised").arg(value).arg(count);
        }
        return QStringLiteral("%1.PageIndex := %2").arg(page->Name()).arg(value);
    }

    QString paintWindow() {
        // Painting follows the clock only loosely offscreen; here the whole window paints at once.
        FForm.repaint();
        testing::flushEvents();
        return QStringLiteral("window painted");
    }

    QString toggleActive() {
        const bool active = FPlatform.ApplicationActive();
        FPlatform.SetActive(chance(active ? 30 : 70) ? !active : active);
        return QStringLiteral("application %1").arg(FPlatform.ApplicationActive() ? "active" : "inactive");
    }

    QString moveFocus() {
        QList<TControl*> targets = {FForm.AnimationPanel1, FForm.AnimationPanel2, FForm.Edit1, FForm.Button1};
        if (FMemo) // it goes with its page
            targets << FMemo;
        for (Page* page : FPages)
            for (TControl* child : page->Controls())
                if (child->TabStop())
                    targets << child;
        TControl* target = pickFrom(targets);
        if (!target->CanFocus())
            return QStringLiteral("%1 cannot take the focus").arg(target->Name());
        target->SetFocus();
        return QStringLiteral("focus to %1")
            .arg(target->Name().isEmpty() ? QStringLiteral("a field") : target->Name());
    }

    QString expandOrCollapse() {
        TZarelAnimationPanel* panel = anyPanel();
        switch (below(3)) {
        case 0:
            panel->expand();
            return QStringLiteral("%1.expand()").arg(panel->Name());
        case 1:
            panel->collapse();
            return QStringLiteral("%1.collapse()").arg(panel->Name());
        default:
            panel->toggleAction()->trigger();
            return QStringLiteral("%1's toggle action").arg(panel->Name());
        }
    }

    QString panelKey() {
        static const QList<Qt::Key> keys = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab};
        const Qt::Key key = pickFrom(keys);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &FForm;
        QTest::keyClick(target, key);
        testing::flushEvents();
        return QStringLiteral("key %1 to %2")
            .arg(int(key))
            .arg(QString::fromLatin1(target->metaObject()->className()));
    }

    QString popup() {
        // A menu of one of the panel's controls, opened and later closed.
        if (FMenu && FMenu->isVisible()) {
            FMenu->close();
            // The offscreen platform leaves the window inactive after a popup; a desktop activates it.
            QApplication::setActiveWindow(&FForm);
            testing::flushEvents();
            return QStringLiteral("menu closed");
        }
        TZarelAnimationPanel* panel = anyPanel();
        FMenu = new QMenu(panel);
        FMenu->setAttribute(Qt::WA_DeleteOnClose);
        FMenu->addAction(QStringLiteral("Eintrag"));
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        FMenu->popup(panel->mapToGlobal(QPoint(panel->width() - 5, 40)));
        testing::flushEvents();
        return QStringLiteral("menu of %1 opened").arg(panel->Name());
    }

    QString destroyFocusedPageWhileHeld() {
        QList<Page*> candidates = listedPages();
        candidates.removeAll(FForm.Page1);
        if (candidates.isEmpty())
            return QStringLiteral("no page to hold and destroy");
        Page* page = pickFrom(candidates);
        TZarelAnimationPanel* panel = page->AnimationPanel();
        panel->expand();
        panel->SetActivePage(page);
        auto* field = new QLineEdit(page);
        field->show();
        field->setFocus();
        testing::flushEvents();
        const QString name = page->Name();
        FPages.removeAll(page);
        delete page;
        testing::flushEvents();
        return QStringLiteral("%1 held open, focus on %2, destroyed").arg(panel->Name(), name);
    }

    QString selectPage() {
        TZarelAnimationPanel* panel = anyPanel();
        if (chance(50)) {
            const int index = between(-1, panel->PageCount());
            panel->SetTabIndex(index);
            return QStringLiteral("%1.TabIndex := %2").arg(panel->Name()).arg(index);
        }
        Page* page = chance(10) || FPages.isEmpty() ? nullptr : pickFrom(FPages);
        panel->SetActivePage(page);
        return QStringLiteral("%1.ActivePage := %2")
            .arg(panel->Name(), page ? page->Name() : QStringLiteral("none"));
    }

    testing::VirtualPlatform& FPlatform;
    TForm2& FForm;
    std::mt19937_64 FRandom;
    QList<TZarelAnimationPanel*> FPanels;
    QPointer<TMemo> FMemo;
    QPointer<QMenu> FMenu;
    QList<Page*> FPages;    // every page alive
    QList<Page*> FUnlinked; // created and not yet linked
    CentralPanelModel FModel;
    QString FFailure;
    int FCreated = 0;
};

} // namespace

class tst_RandomUse : public testing::HostTestCase {
    Q_OBJECT

public:
    static void initMain() { testing::allowEverySeedItsLimit(kDefaultSteps); }

private slots:
    void invariantsHoldUnderRandomUse_data();
    void invariantsHoldUnderRandomUse();
};

void tst_RandomUse::invariantsHoldUnderRandomUse_data() {
    QTest::addColumn<qint64>("seed");
    for (qint64 seed : testing::randomSeeds())
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_RandomUse::invariantsHoldUnderRandomUse() {
    QFETCH(qint64, seed);
    const int steps = testing::randomSteps(kDefaultSteps);
    const bool trace = testing::randomTrace();
    testing::SeedWatchdog watchdog("tst_randomuse", seed, steps);

    TForm2 form(nullptr);
    testing::showActive(&form);
    RandomUse use(*fixture, form, quint64(seed));
    QStringList recent; // the last steps, for the report
    QElapsedTimer clock;
    clock.start();
    QString failure = use.broken();
    int step = 0;
    for (; failure.isEmpty() && step < steps; ++step) {
        watchdog.reached(step);
        const QString action = use.step();
        if (trace)
            std::fprintf(stderr, "%d: %s; widths %d, %d\n", step, qPrintable(action),
                         form.AnimationPanel1->Width(), form.AnimationPanel2->Width());
        recent << QStringLiteral("%1: %2").arg(step).arg(action);
        if (recent.size() > 12)
            recent.removeFirst();
        failure = use.takeFailure();
        if (failure.isEmpty())
            failure = use.broken();
    }
    if (!failure.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4\nreplay: ZAREL_RANDOM_SEEDS=%1 "
                           "ZAREL_RANDOM_STEPS=%5 ZAREL_RANDOM_TRACE=1 tst_randomuse")
                .arg(seed)
                .arg(step - 1)
                .arg(failure, recent.join(QStringLiteral("\n  ")))
                .arg(step)));
    qInfo("seed %lld: %d steps in %lld ms", seed, steps, clock.elapsed());
}

QTEST_MAIN(tst_RandomUse)
#include "tst_randomuse.moc"
