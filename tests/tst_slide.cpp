// Sliding open and shut on the virtual clock: the hover watch, the slide steps and their events,
// reversals, the pin, the application's activation, errors in a handler, and paints per tick.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/controls/Panel.h>
#include <zarel/host/core/Exceptions.h>

#include <QApplication>
#include <QTest>

using namespace host;
using namespace zarel;

namespace {

constexpr int Tick = TZarelAnimationPanel::TickPeriod;

// A shown window with one side panel read from a stored description (so that its stored width is
// its open width and it starts shut), one page, and a log of the panel's events.
class TSlideForm : public testing::StoredForm {
public:
    TSlideForm(int openWidth, const QString& typ, bool designing = false) {
        Binding().Handler(QStringLiteral("Animate"), [this](TObject*) {
            log << QStringLiteral("animate %1 %2").arg(panel->Width()).arg(panel->Open() ? "open" : "shut");
            if (onAnimate)
                onAnimate();
        });
        Binding().Handler(QStringLiteral("StateChange"), [this](TObject*) {
            log << QStringLiteral("state %1 %2").arg(panel->Width()).arg(panel->Open() ? "open" : "shut");
            pageAtStateChange = page->BoundsRect();
        });
        Binding().Handler(QStringLiteral("FixedChange"), [this](TObject*) {
            log << QStringLiteral("fixed %1").arg(panel->Fixed() ? "on" : "off");
        });
        if (designing)
            SetDesigning(true);
        Read(QStringLiteral("object Form: TSlideForm\n ClientWidth = 880\n ClientHeight = 634\n"
                            " object Panel: TZarelAnimationPanel\n  Width = %1\n  Typ = %2\n"
                            "  OnAnimate = Animate\n  OnStateChange = StateChange\n"
                            "  OnFixedChange = FixedChange\n"
                            "  object Page: TZarelAnimationPanelTabsheet\n   AnimationPanel = Panel\n"
                            "   Caption = 'Seite 1'\n  end\n end\nend\n")
                 .arg(openWidth)
                 .arg(typ));
        panel = Find<TZarelAnimationPanel>(QStringLiteral("Panel"));
        page = Find<TZarelAnimationPanelTabsheet>(QStringLiteral("Page"));
    }

    TZarelAnimationPanel* panel = nullptr;
    TZarelAnimationPanelTabsheet* page = nullptr;
    QStringList log;
    TBounds pageAtStateChange;
    std::function<void()> onAnimate;
};

QStringList animateSteps(const QList<int>& widths, const char* state) {
    QStringList steps;
    for (int w : widths)
        steps << QStringLiteral("animate %1 %2").arg(w).arg(state);
    return steps;
}

QList<int> range(int from, int to, int step) {
    QList<int> values;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step)
        values << v;
    return values;
}

} // namespace

class tst_Slide : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void slideOpenAndShut_data();
    void slideOpenAndShut();
    void leavingDuringAnExpandReversesIt();
    void returningDuringACollapseReversesIt();
    void reversalBeforeTheFirstTickStillTicksOnce();
    void halfPlane_data();
    void halfPlane();
    void pinnedWhileExpandingCompletesAndStaysOpen();
    void unpinning_data();
    void unpinning();
    void fixedInCodeAndByClick_data();
    void fixedInCodeAndByClick();
    void inactiveApplicationHoldsTheWatch();
    void watchSleepsWhileNotInUse_data();
    void watchSleepsWhileNotInUse();
    void pinSwitchesTheWatchWhileAsleep();
    void unknownPointerIsOverNoPanel_data();
    void unknownPointerIsOverNoPanel();
    void panelCreatedInCode();
    void focusOnAPageDoesNotOpenThePanel();
    void exceptionInOnAnimate();
    void paintsPerTick();
    void holdingOnePanelLeavesTheRestOfTheWindowPainting();
    void pinGlyphs();
    void noSlideAndNoGlyphWhileDesigning();

private:
    void hoverOpen(TSlideForm& form) {
        testing::placeCursor(fixture->platform, form.panel, 5, 300);
        fixture->platform.Advance(40 * Tick);
        QCOMPARE(form.panel->Width(), form.panel->MaxWidth());
    }
    void clickPin(TSlideForm& form) {
        QTest::mouseClick(testing::PanelChildren(form.panel).pinButton, Qt::LeftButton);
    }
};

void tst_Slide::slideOpenAndShut_data() {
    QTest::addColumn<int>("openWidth");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QList<int>>("opening");
    QTest::addColumn<QList<int>>("shutting");

    QTest::newRow("100, left") << 100 << "apLeft" << range(37, 97, 10) + QList<int>{100}
                               << range(90, 30, -10) + QList<int>{27};
    QTest::newRow("180, left") << 180 << "apLeft" << range(37, 177, 10) + QList<int>{180}
                               << range(170, 30, -10) + QList<int>{27};
    QTest::newRow("176, right") << 176 << "apRight" << range(37, 167, 10) + QList<int>{176}
                                << range(166, 36, -10) + QList<int>{27};
}

void tst_Slide::slideOpenAndShut() {
    QFETCH(int, openWidth);
    QFETCH(QString, typ);
    QFETCH(QList<int>, opening);
    QFETCH(QList<int>, shutting);
    TSlideForm form(openWidth, typ);
    testing::showActive(&form);
    QCOMPARE(form.panel->Width(), 27);
    QCOMPARE(form.panel->MaxWidth(), openWidth);

    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(Tick); // the watch notices the cursor
    QVERIFY(form.panel->Open());
    QVERIFY(form.log.isEmpty());
    fixture->platform.Advance(Tick * opening.size());
    QCOMPARE(form.log, animateSteps(opening, "open") << QStringLiteral("state %1 open").arg(openWidth));
    QVERIFY(!testing::PanelChildren(form.panel).timerExpand->Running());
    fixture->platform.Advance(10 * Tick); // open and at rest
    QCOMPARE(form.log.size(), opening.size() + 1);

    form.log.clear();
    fixture->platform.Cursor =
        QPoint(form.panel->mapToGlobal(QPoint(0, 0)).x() + (typ == "apLeft" ? 600 : -600), 300);
    fixture->platform.Advance(Tick);
    QVERIFY(!form.panel->Open());
    fixture->platform.Advance(Tick * shutting.size());
    QCOMPARE(form.log, animateSteps(shutting, "shut") << QStringLiteral("state 27 shut"));
    // The pages had been given the shut panel's page area before OnStateChange.
    QCOMPARE(form.pageAtStateChange, (TBounds{1, 25, 0, form.panel->Height() - 26}));
    QVERIFY(!testing::PanelChildren(form.panel).timerCollapse->Running());
}

void tst_Slide::leavingDuringAnExpandReversesIt() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(4 * Tick); // watch, then 37, 47, 57
    QCOMPARE(form.panel->Width(), 57);
    testing::placeCursor(fixture->platform, form.panel, 400, 300);
    fixture->platform.Advance(10 * Tick);
    QCOMPARE(form.log, animateSteps({37, 47, 57}, "open") + animateSteps({47, 37, 27}, "shut")
                           << QStringLiteral("state 27 shut"));
}

void tst_Slide::returningDuringACollapseReversesIt() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    hoverOpen(form);
    form.log.clear();
    testing::placeCursor(fixture->platform, form.panel, 400, 300);
    fixture->platform.Advance(5 * Tick); // watch, then 90, 80, 70, 60
    QCOMPARE(form.panel->Width(), 60);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(10 * Tick);
    QCOMPARE(form.log, animateSteps({90, 80, 70, 60}, "shut") + animateSteps({70, 80, 90, 100}, "open")
                           << QStringLiteral("state 100 open"));
}

void tst_Slide::reversalBeforeTheFirstTickStillTicksOnce() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(Tick); // opening decided, no step yet
    testing::placeCursor(fixture->platform, form.panel, 400, 300);
    fixture->platform.Advance(5 * Tick); // the watch comes first and turns it round
    QCOMPARE(form.log, QStringList({"animate 27 shut", "state 27 shut"}));
    QCOMPARE(form.panel->Width(), 27);
}

void tst_Slide::halfPlane_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QPoint>("cursor"); // in the shut panel's client coordinates
    QTest::addColumn<bool>("inside");

    QTest::newRow("left: X = Width is inside") << "apLeft" << QPoint(27, 300) << true;
    QTest::newRow("left: X = Width + 1 is outside") << "apLeft" << QPoint(28, 300) << false;
    QTest::newRow("left: far left") << "apLeft" << QPoint(-5000, 300) << true;
    QTest::newRow("left: above the window") << "apLeft" << QPoint(10, -400) << true;
    QTest::newRow("left: below the window") << "apLeft" << QPoint(10, 4000) << true;
    QTest::newRow("right: X = 0 is inside") << "apRight" << QPoint(0, 300) << true;
    QTest::newRow("right: X = -1 is outside") << "apRight" << QPoint(-1, 300) << false;
    QTest::newRow("right: far right, above") << "apRight" << QPoint(5000, -400) << true;
}

void tst_Slide::halfPlane() {
    QFETCH(QString, typ);
    QFETCH(QPoint, cursor);
    QFETCH(bool, inside);
    TSlideForm form(100, typ);
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, cursor.x(), cursor.y());
    fixture->platform.Advance(Tick);
    QCOMPARE(form.panel->Open(), inside);
}

void tst_Slide::pinnedWhileExpandingCompletesAndStaysOpen() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(4 * Tick); // 57
    clickPin(form);
    QVERIFY(form.panel->Fixed());
    QVERIFY(!testing::PanelChildren(form.panel).timerState->Running());
    testing::placeCursor(fixture->platform, form.panel, 600, 300);
    fixture->platform.Advance(40 * Tick);
    QCOMPARE(form.log, animateSteps({37, 47, 57}, "open")
                           << "fixed on" << animateSteps({67, 77, 87, 97, 100}, "open") << "state 100 open");
    QVERIFY(form.panel->Open());
    QCOMPARE(form.panel->Width(), 100);
}

void tst_Slide::unpinning_data() {
    QTest::addColumn<int>("cursorX");
    QTest::addColumn<int>("widthAfter");

    QTest::newRow("cursor away: shuts") << 600 << 27;
    QTest::newRow("cursor over the panel: stays") << 50 << 100;
}

void tst_Slide::unpinning() {
    QFETCH(int, cursorX);
    QFETCH(int, widthAfter);
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    hoverOpen(form);
    clickPin(form);
    testing::placeCursor(fixture->platform, form.panel, cursorX, 300);
    fixture->platform.Advance(10 * Tick); // pinned: nothing moves
    QCOMPARE(form.panel->Width(), 100);
    form.log.clear();

    clickPin(form);
    QCOMPARE(form.log, QStringList{"fixed off"}); // at once
    QVERIFY(testing::PanelChildren(form.panel).timerState->Running());
    fixture->platform.Advance(Tick - 1);
    QVERIFY(form.panel->Open()); // the first watch tick comes a full period later
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), widthAfter);
}

void tst_Slide::fixedInCodeAndByClick_data() {
    QTest::addColumn<bool>("clickFirst");

    QTest::newRow("set in code, then clicked") << false;
    QTest::newRow("clicked, then cleared in code, then clicked") << true;
}

void tst_Slide::fixedInCodeAndByClick() {
    QFETCH(bool, clickFirst);
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    if (!clickFirst) {
        form.panel->SetFixed(true);
        // Pinned glyph, but the watch still runs and the panel follows the cursor; no event.
        QVERIFY(testing::PanelChildren(form.panel).timerState->Running());
        hoverOpen(form);
        QVERIFY(!form.log.contains("fixed on"));
        clickPin(form); // Fixed false, the watch keeps running
        QVERIFY(!form.panel->Fixed());
        QVERIFY(testing::PanelChildren(form.panel).timerState->Running());
        QCOMPARE(form.log.last(), QStringLiteral("fixed off"));
    } else {
        clickPin(form); // Fixed true, watch stopped
        form.panel->SetFixed(false);
        QVERIFY(!testing::PanelChildren(form.panel).timerState->Running()); // the watch stays stopped
        testing::placeCursor(fixture->platform, form.panel, 5, 300);
        fixture->platform.Advance(10 * Tick);
        QCOMPARE(form.panel->Width(), 27);
        clickPin(form); // Fixed true again, the watch still stopped
        QVERIFY(form.panel->Fixed());
        QVERIFY(!testing::PanelChildren(form.panel).timerState->Running());
        QCOMPARE(form.log, QStringList({"fixed on", "fixed on"}));
    }
}

void tst_Slide::inactiveApplicationHoldsTheWatch() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    hoverOpen(form);
    fixture->platform.SetActive(false);
    testing::placeCursor(fixture->platform, form.panel, 600, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), 100);
    QVERIFY(form.panel->Open());
    fixture->platform.SetActive(true);
    fixture->platform.Advance(Tick);
    QVERIFY(!form.panel->Open());

    // A slide under way when the application goes inactive runs to its end.
    fixture->platform.Advance(3 * Tick);
    fixture->platform.SetActive(false);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), 27);
    QVERIFY(!form.panel->Open());
}

void tst_Slide::watchSleepsWhileNotInUse_data() {
    QTest::addColumn<QString>("how");

    QTest::newRow("application inactive") << "inactive";
    QTest::newRow("window minimised") << "minimised";
    QTest::newRow("window hidden") << "hidden";
    QTest::newRow("panel hidden") << "panel hidden";
}

// While nobody can be using the panel, its watch does not wake the program; back in use, it ticks
// when it would have ticked had it run all along (every 25 ms from its start), and decides then.
void tst_Slide::watchSleepsWhileNotInUse() {
    QFETCH(QString, how);
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    const auto setInUse = [&](bool inUse) {
        if (how == "inactive")
            fixture->platform.SetActive(inUse);
        else if (how == "minimised")
            inUse ? form.showNormal() : form.showMinimized();
        else if (how == "hidden")
            form.setVisible(inUse);
        else
            form.panel->setVisible(inUse);
        testing::flushEvents();
    };
    testing::placeCursor(fixture->platform, form.panel, 600, 300);
    fixture->platform.Advance(3 * Tick + 7); // the watch has ticked at 25, 50 and 75
    QCOMPARE(fixture->platform.RunningTimers(), 1);

    setInUse(false);
    QCOMPARE(fixture->platform.RunningTimers(), 0);
    QVERIFY(testing::PanelChildren(form.panel).timerState->Running()); // asleep, not stopped
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(40 * Tick + 3);
    QCOMPARE(fixture->platform.RunningTimers(), 0);
    QVERIFY(!form.panel->Open());

    setInUse(true); // at 1085
    QCOMPARE(fixture->platform.RunningTimers(), 1);
    fixture->platform.Advance(44 * Tick - 1 - fixture->platform.Now());
    QVERIFY(!form.panel->Open());
    fixture->platform.Advance(1); // the tick at 1100
    QVERIFY(form.panel->Open());
    fixture->platform.Advance(40 * Tick);
    QCOMPARE(form.panel->Width(), 100);
    QCOMPARE(form.log.last(), QStringLiteral("state 100 open"));
}

// Asleep or not, only the pin's click switches the watch; unpinned while asleep, the watch ticks
// in phase with the click once the application is active again.
void tst_Slide::pinSwitchesTheWatchWhileAsleep() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    TTimer* watch = testing::PanelChildren(form.panel).timerState;
    fixture->platform.Advance(10); // the watch's phase: 25, 50, ...
    fixture->platform.SetActive(false);
    clickPin(form);
    QVERIFY(form.panel->Fixed());
    QVERIFY(!watch->Enabled());
    fixture->platform.SetActive(true);
    QCOMPARE(fixture->platform.RunningTimers(), 0); // pinned: the watch stays stopped
    form.panel->SetFixed(false);
    QVERIFY(!watch->Enabled()); // Fixed set in code does not switch it
    form.panel->SetFixed(true);

    fixture->platform.SetActive(false);
    fixture->platform.Advance(7);
    clickPin(form); // at 17: the watch runs again, from a fresh period, asleep
    QVERIFY(!form.panel->Fixed());
    QVERIFY(watch->Enabled());
    QCOMPARE(fixture->platform.RunningTimers(), 0);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(100); // at 117
    fixture->platform.SetActive(true);
    QCOMPARE(fixture->platform.RunningTimers(), 1);
    fixture->platform.Advance(142 - 1 - fixture->platform.Now());
    QVERIFY(!form.panel->Open());
    fixture->platform.Advance(1); // 17 + 5 periods
    QVERIFY(form.panel->Open());
    QCOMPARE(form.log, QStringList({"fixed on", "fixed off"}));
}

void tst_Slide::unknownPointerIsOverNoPanel_data() {
    QTest::addColumn<QString>("typ");

    QTest::newRow("left") << "apLeft";
    QTest::newRow("right") << "apRight";
}

// Where the platform cannot tell where the pointer is, no panel opens by itself, and an open one
// shuts as if the pointer had gone.
void tst_Slide::unknownPointerIsOverNoPanel() {
    QFETCH(QString, typ);
    TSlideForm form(100, typ);
    testing::showActive(&form);
    fixture->platform.Cursor.reset();
    fixture->platform.Advance(40 * Tick);
    QVERIFY(!form.panel->Open());
    QVERIFY(form.log.isEmpty());

    hoverOpen(form);
    form.log.clear();
    fixture->platform.Cursor.reset();
    fixture->platform.Advance(40 * Tick);
    QVERIFY(!form.panel->Open());
    QCOMPARE(form.log.last(), QStringLiteral("state 27 shut"));
}

void tst_Slide::panelCreatedInCode() {
    TForm form(nullptr);
    form.SetClientWidth(880);
    form.SetClientHeight(634);
    auto* panel = new TZarelAnimationPanel(&form);
    panel->SetParent(&form);
    QStringList log;
    panel->OnAnimate = [&](TObject*) { log << QStringLiteral("animate %1").arg(panel->Width()); };
    panel->OnStateChange = [&](TObject*) { log << QStringLiteral("state %1").arg(panel->Width()); };
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, panel, 400, 300);
    fixture->platform.Advance(10 * Tick);
    QCOMPARE(panel->Width(), 100); // the watch changes nothing until the cursor comes
    QVERIFY(log.isEmpty());
    testing::placeCursor(fixture->platform, panel, 5, 300);
    fixture->platform.Advance(3 * Tick);
    QCOMPARE(log, QStringList({"animate 100", "state 100"}));
    log.clear();
    testing::placeCursor(fixture->platform, panel, 400, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(log, QStringList({"animate 90", "animate 80", "animate 70", "animate 60", "animate 50",
                               "animate 40", "animate 30", "animate 27", "state 27"}));
}

void tst_Slide::focusOnAPageDoesNotOpenThePanel() {
    TSlideForm form(100, "apLeft");
    auto* field = new TEdit(&form);
    field->SetParent(form.page);
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 600, 300);
    field->SetFocus();
    QVERIFY(!form.panel->HasFocus());
    fixture->platform.Advance(10 * Tick);
    QCOMPARE(form.panel->Width(), 27);
    QVERIFY(!form.panel->Open());
}

void tst_Slide::exceptionInOnAnimate() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    bool thrown = false;
    form.onAnimate = [&] {
        if (form.panel->Width() == 100 && !thrown) {
            thrown = true;
            throw EInvalidOperation(QStringLiteral("Fehler im Ereignis"));
        }
    };
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(9 * Tick); // watch, 37 .. 97, then 100 throws before the end test
    QCOMPARE(fixture->platform.Errors, QStringList{"Fehler im Ereignis"});
    QVERIFY(testing::PanelChildren(form.panel).timerExpand->Running());
    QVERIFY(!form.panel->AlignDisabled());
    QVERIFY(!form.panel->PaintingSuspended());
    fixture->platform.Advance(Tick); // the next tick sets 100 again and ends the slide
    QCOMPARE(form.log.mid(form.log.size() - 3),
             QStringList({"animate 100 open", "animate 100 open", "state 100 open"}));
    QVERIFY(!testing::PanelChildren(form.panel).timerExpand->Running());
}

void tst_Slide::paintsPerTick() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(2 * Tick); // watch, first step: 37
    testing::PaintCounter paints(&form);
    int panelPaintsDuringTick = -1;
    int formPaintsDuringTick = -1;
    form.onAnimate = [&] {
        testing::flushEvents(); // nothing of the panel may reach the screen yet
        panelPaintsDuringTick = paints.paints(form.panel);
        formPaintsDuringTick = paints.paints(&form);
    };
    fixture->platform.Advance(Tick); // 47
    QCOMPARE(panelPaintsDuringTick, 0);
    // What the step changed is painted once: the band it uncovers, the moved edge line and pin. The
    // strip keeps its pixels. The page's face is its shape, which covers it whole: the shape paints its
    // new columns and its moved outline, the page beneath doesn't.
    QCOMPARE(paints.paints(form.panel), 1);
    QCOMPARE(paints.painted(form.panel).boundingRect(), QRect(37 - 1, 0, 10 + 1, 634)); // 36 to 46
    QCOMPARE(paints.paints(testing::PanelChildren(form.panel).strip), 0);
    QCOMPARE(paints.paints(testing::PanelChildren(form.panel).edgeLine), 1);
    const host::TShape* face = testing::innerShape(form.page);
    QCOMPARE(paints.paints(face), 1);
    QCOMPARE(paints.painted(face).boundingRect(), QRect(face->width() - 10 - 2, 0, 10 + 2, face->height()));
    QCOMPARE(paints.paints(form.page), 0);
    QCOMPARE(paints.paints(&form), 0); // an expand step leaves the parent alone

    hoverOpen(form);
    testing::placeCursor(fixture->platform, form.panel, 600, 300);
    fixture->platform.Advance(Tick); // the watch decides
    paints.reset();
    fixture->platform.Advance(Tick); // 90
    QCOMPARE(panelPaintsDuringTick, 0);
    QCOMPARE(paints.paints(form.panel), 1);
    // A collapse step repaints the parent once more. Only the panel holds its painting: the strip of
    // the parent that the narrower panel uncovers may already show while the tick runs.
    QCOMPARE(paints.paints(&form) - formPaintsDuringTick, 1);
}

void tst_Slide::holdingOnePanelLeavesTheRestOfTheWindowPainting() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    auto* other = new TPanel(&form);
    other->SetParent(&form);
    other->SetBounds(400, 100, 200, 100);
    testing::flushEvents();
    testing::PaintCounter paints(&form);

    form.panel->Tabs()->BeginUpdate(); // held until EndUpdate
    form.panel->SetWidth(60);
    other->SetColor(clRed);
    form.page->SetColor(clBlue);
    testing::flushEvents();
    QCOMPARE(paints.paints(other), 1);
    QCOMPARE(paints.paints(form.panel), 0);
    QCOMPARE(paints.paints(testing::innerShape(form.page)), 0);

    paints.reset();
    form.panel->Tabs()->EndUpdate();
    testing::flushEvents();
    QCOMPARE(paints.paints(form.panel), 1);
    QCOMPARE(paints.paints(testing::PanelChildren(form.panel).strip), 1);
    QCOMPARE(paints.paints(testing::innerShape(form.page)), 1);
    QCOMPARE(paints.paints(other), 0);
}

void tst_Slide::pinGlyphs() {
    TSlideForm form(100, "apLeft");
    testing::showActive(&form);
    hoverOpen(form);
    const QImage unpinned =
        QImage(QStringLiteral(":/zarel/pins/pin-unpinned.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage pinned =
        QImage(QStringLiteral(":/zarel/pins/pin-pinned.png")).convertToFormat(QImage::Format_ARGB32);
    TSpeedButton* pin = testing::PanelChildren(form.panel).pinButton;
    QCOMPARE(pin->Glyph(), unpinned);
    QCOMPARE(pin->VisibleCell(), 0);
    QTest::mousePress(pin, Qt::LeftButton);
    QCOMPARE(pin->VisibleCell(), 2); // pressed
    QTest::mouseRelease(pin, Qt::LeftButton);
    QCOMPARE(pin->Glyph(), pinned);
    QCOMPARE(pin->VisibleCell(), 0);
    form.panel->SetFixed(false);
    QCOMPARE(pin->Glyph(), unpinned);
    // What the button shows at rest is cell 0 of the strip, the pin lying on its side.
    const QImage shown = pin->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint at((pin->width() - 19) / 2, (pin->height() - 19) / 2);
    QCOMPARE(shown.copy(at.x(), at.y(), 19, 19), unpinned.copy(0, 0, 19, 19));
}

void tst_Slide::noSlideAndNoGlyphWhileDesigning() {
    TSlideForm form(100, "apLeft", true);
    testing::showActive(&form);
    QCOMPARE(form.panel->Width(), 100);
    QVERIFY(!testing::PanelChildren(form.panel).timerState->Running());
    QVERIFY(testing::PanelChildren(form.panel).pinButton->Glyph().isNull());
    form.panel->SetFixed(true);
    QVERIFY(form.panel->Fixed());
    QVERIFY(testing::PanelChildren(form.panel).pinButton->Glyph().isNull());
    testing::placeCursor(fixture->platform, form.panel, 600, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), 100);
    QVERIFY(form.log.isEmpty());
}

QTEST_MAIN(tst_Slide)
#include "tst_slide.moc"
