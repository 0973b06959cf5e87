// Shaping the panel to the application: what opens it (hover or click, a tap), the delays before it
// opens and shuts, where the pointer opens it, a press outside, slides without animation or with
// another step, resizing by its inner edge, a state kept between runs, and a watch that sleeps at rest.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/platform/Timer.h>

#include <QApplication>
#include <QDataStream>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace host;
using namespace zarel;

using Side = TZarelAnimationPanel::Side;
using OpenTrigger = TZarelAnimationPanel::OpenTrigger;
using HoverArea = TZarelAnimationPanel::HoverArea;

namespace {

// run() advances the virtual clock in whole ticks, so a duration that is not a multiple of this is
// rounded up to the next tick.
constexpr int Tick = TZarelAnimationPanel::TickPeriod;
// Some expectations below spell this width out as 27 (the log in slideWithoutAnimation, the lists
// in slideStep_data), so they must change together with it.
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;
constexpr int OpenWidth = 200;

// A plain Qt window 600 x 400 with a panel (200 px open, three pages with a line edit each) in a
// layout at one edge and a line edit filling the rest.
struct QtWindow {
    // The order in which the widgets enter the row decides the edge: the panel goes in before the
    // content for Side::Left and after it for Side::Right. The row follows the window's layout
    // direction, so from right to left a Side::Left panel ends up at the right edge.
    explicit QtWindow(Side side = Side::Left) {
        window.resize(600, 400);
        row = new QHBoxLayout(&window);
        // Without margins or spacing the panel starts exactly at the window's edge, and the
        // content's left edge equals the width that the layout gave to a panel on the left.
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // By default a layout forces its minimum size on the window. Switched off, the window
        // stays at 600 px however much the row asks for, and aDragNeverAsksTheWindowToGrow can
        // compare the two.
        row->setSizeConstraint(QLayout::SetNoConstraint);
        panel = new TZarelAnimationPanel(&window);
        panel->setSide(side);
        panel->setOpenWidth(OpenWidth);
        panel->setTitle(QStringLiteral("Werkzeuge"));
        // Gives pages 0 to 2. Tests refer to them by index, and the highest, 2, is also the page
        // kept in the saved states.
        for (const char* caption : {"Format", "Suchen", "Info"})
            pageEdits << new QLineEdit(panel->addPage(QString::fromLatin1(caption)));
        content = new QLineEdit(&window);
        if (side == Side::Left)
            row->addWidget(panel);
        // The stretch of 1 hands the content all the width that the panel leaves free.
        row->addWidget(content, 1);
        if (side == Side::Right)
            row->addWidget(panel);
    }
    ~QtWindow() { window.close(); }

    // Keyboard input and QApplication::focusWidget() need an active window, so this waits for it.
    // A failing QVERIFY returns only from this helper: the test is marked as failed, but its body
    // runs on.
    void show() {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        testing::flushEvents();
    }
    // Runs the virtual clock by `ms`, a tick at a time, delivering what each tick posts.
    void run(testing::VirtualPlatform& platform, int ms) {
        // Events are flushed after each tick and not once at the end, so whatever one tick posts
        // has taken effect before the next tick looks at the panel.
        for (int t = 0; t < ms; t += Tick) {
            platform.Advance(Tick);
            testing::flushEvents();
        }
    }
    // Runs the virtual clock until the panel rests.
    void settle(testing::VirtualPlatform& platform) { testing::settlePanel(platform, panel); }
    // Over the strip, where the shut panel lies.
    void hover(testing::VirtualPlatform& platform) {
        // Five pixels in from the outer edge lies within the 27 px strip and also within the open
        // panel, so the same call serves to open the panel and to keep it open.
        testing::placeCursor(platform, panel, panel->side() == Side::Left ? 5 : panel->Width() - 5, 200);
    }
    // Over the content, in the middle of the window.
    void away(testing::VirtualPlatform& platform) {
        // x = 300 is clear of an open panel at either edge: one on the left covers 0 to 200, one
        // on the right begins at 400.
        platform.MoveCursor(window.mapToGlobal(QPoint(300, 200)));
    }
    TZarelAnimationPanelCaption* strip() const { return testing::PanelChildren(panel).strip; }
    QPoint tabCentre(int index) const { return strip()->TabRect(index).center(); }
    void clickTab(int index) { QTest::mouseClick(strip(), Qt::LeftButton, {}, tabCentre(index)); }
    void clickContent() { QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(100, 100)); }

    // Held by value and the Qt parent of the rest: the pointers below are borrowed and end with
    // it.
    QWidget window;
    QHBoxLayout* row = nullptr;
    TZarelAnimationPanel* panel = nullptr;
    QList<QLineEdit*> pageEdits;
    QLineEdit* content = nullptr;
};

// A style whose widgets do not animate, as on a desktop set to reduce animations.
class StillStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // Only the animation duration is answered here. Every other hint goes on to the proxied
        // style, so the panel differs in nothing but its animation.
        if (hint == SH_Widget_Animation_Duration)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

// The widths of every slide step, in order.
QList<int> steps(const QSignalSpy& stepped) {
    // Relies on the spied signal carrying the width as its first argument, as stepped does.
    QList<int> widths;
    for (const QList<QVariant>& call : stepped)
        widths << call.at(0).toInt();
    return widths;
}

// The fields in stream order take 4 + 2 + 1 + 4 + 4 = 15 bytes. The argument types fix these
// sizes, so passing a wider type through would shift every field after it.
QByteArray stateBytes(quint32 magic, quint16 version, quint8 pinned, qint32 width, qint32 index) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the stream format, so that the bytes do not depend on the Qt release the test is built
    // with.
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << version << pinned << width << index;
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, so a new test must be declared here to run at all. The tests share the virtual
// clock and pointer in fixture->platform; nothing moves in the panel's time unless a test advances
// it.
class tst_Opening : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void defaultsOfTheTwoFaces();
    void settingsAreCheckedAndTold_data();
    void settingsAreCheckedAndTold();
    void hoverDelay_data();
    void hoverDelay();
    void leaveDelay_data();
    void leaveDelay();
    void hoverAreaOfThePanelItself();
    void clickTrigger_data();
    void clickTrigger();
    void pressOutside_data();
    void pressOutside();
    void slideWithoutAnimation_data();
    void slideWithoutAnimation();
    void slideStep_data();
    void slideStep();
    void aStyleWithoutAnimationsEndsTheSlideUnderWay_data();
    void aStyleWithoutAnimationsEndsTheSlideUnderWay();
    void resizeByTheInnerEdge_data();
    void resizeByTheInnerEdge();
    void aPinnedPanelInALayoutTakesTheDraggedWidth();
    void aDragNeverAsksTheWindowToGrow();
    void stateRoundTrip();
    void damagedStatesAreRefused_data();
    void damagedStatesAreRefused();
    void touch();
    void watchSleepsAtRest_data();
    void watchSleepsAtRest();
};

void tst_Opening::defaultsOfTheTwoFaces() {
    // One panel is built in code, the other is read from a stored form. They agree on every
    // setting compared in the loop and differ in the hover area alone.
    QtWindow w;
    TZarelAnimationPanel* qtFace = w.panel;
    testing::PanelWindow stored;
    stored.ReadPanelWindow(QStringLiteral("TDefaultsForm"), QStringLiteral("apLeft"),
                           {QStringLiteral("Eins")});
    TZarelAnimationPanel* hostFace = stored.panel;
    for (TZarelAnimationPanel* panel : {qtFace, hostFace}) {
        QCOMPARE(panel->openTrigger(), OpenTrigger::Hover);
        QCOMPARE(panel->hoverDelay(), 0);
        QCOMPARE(panel->leaveDelay(), 0);
        QCOMPARE(panel->closeOnOutsideClick(), false);
        QCOMPARE(panel->isAnimated(), true);
        QCOMPARE(panel->slideStep(), 10);
        QCOMPARE(panel->isResizable(), false);
    }
    QCOMPARE(qtFace->hoverArea(), HoverArea::Panel);
    QCOMPARE(hostFace->hoverArea(), HoverArea::HalfPlane);
}

// Each setting keeps to its range, tells a change once and an unchanged value never; Designer's
// property sheet and QML reach it by name.
void tst_Opening::settingsAreCheckedAndTold_data() {
    // "written" goes in and "taken" must come back; where they differ, the setter has brought the
    // value into its range: 0 to 60000 ms for the delays, 1 to MaximumOpenWidth for the slide
    // step.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("taken");
    QTest::newRow("openTrigger") << QByteArray("openTrigger") << QVariant::fromValue(OpenTrigger::Click)
                                 << QVariant::fromValue(OpenTrigger::Click);
    QTest::newRow("hoverDelay") << QByteArray("hoverDelay") << QVariant(300) << QVariant(300);
    // -5 is brought to 0, which is also the default, so this row expects no change signal at all,
    // unlike the row above it, which expects one.
    QTest::newRow("hoverDelay below 0") << QByteArray("hoverDelay") << QVariant(-5) << QVariant(0);
    QTest::newRow("hoverDelay beyond a minute")
        << QByteArray("hoverDelay") << QVariant(100000) << QVariant(60000);
    QTest::newRow("leaveDelay") << QByteArray("leaveDelay") << QVariant(500) << QVariant(500);
    // The extremes of int check that bringing a value into range does not overflow on the way.
    QTest::newRow("leaveDelay below 0") << QByteArray("leaveDelay") << QVariant(INT_MIN) << QVariant(0);
    QTest::newRow("leaveDelay beyond a minute")
        << QByteArray("leaveDelay") << QVariant(INT_MAX) << QVariant(60000);
    QTest::newRow("hoverArea") << QByteArray("hoverArea") << QVariant::fromValue(HoverArea::HalfPlane)
                               << QVariant::fromValue(HoverArea::HalfPlane);
    QTest::newRow("closeOnOutsideClick")
        << QByteArray("closeOnOutsideClick") << QVariant(true) << QVariant(true);
    QTest::newRow("animated") << QByteArray("animated") << QVariant(false) << QVariant(false);
    QTest::newRow("slideStep") << QByteArray("slideStep") << QVariant(40) << QVariant(40);
    QTest::newRow("slideStep 0") << QByteArray("slideStep") << QVariant(0) << QVariant(1);
    QTest::newRow("slideStep beyond the widest")
        << QByteArray("slideStep") << QVariant(INT_MAX) << QVariant(TZarelAnimationPanel::MaximumOpenWidth);
    QTest::newRow("resizable") << QByteArray("resizable") << QVariant(true) << QVariant(true);
    QTest::newRow("keepOpenWhileFocused")
        << QByteArray("keepOpenWhileFocused") << QVariant(false) << QVariant(false);
    // The counterpart of the row above: it writes the value the property should have to begin
    // with, so that nothing is told.
    QTest::newRow("keepOpenWhileFocused unchanged")
        << QByteArray("keepOpenWhileFocused") << QVariant(true) << QVariant(true);
}

void tst_Opening::settingsAreCheckedAndTold() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, written);
    QFETCH(QVariant, taken);
    QtWindow w;
    // An unknown name gives index -1 and an invalid property, which the next line catches before
    // anything is written.
    const QMetaProperty meta =
        w.panel->metaObject()->property(w.panel->metaObject()->indexOfProperty(property));
    QVERIFY(meta.isValid() && meta.hasNotifySignal() && meta.isDesignable());
    // Taken before the write, and compared with the corrected value instead of the written one: -5
    // into a delay of 0 ends as 0 and counts as no change, 300 counts as one.
    const bool changes = w.panel->property(property) != taken;
    QSignalSpy changed(w.panel, meta.notifySignal());
    QVERIFY(w.panel->setProperty(property, written));
    QCOMPARE(w.panel->property(property), taken);
    QCOMPARE(changed.count(), changes ? 1 : 0);
    // The signal must carry the value after correction: for 100000 written to hoverDelay it tells
    // 60000.
    if (changes)
        QCOMPARE(changed.first().at(0), taken);
    // Writing the value that is already there must leave the count where it was, whether that was
    // 0 or 1.
    QVERIFY(w.panel->setProperty(property, taken));
    QCOMPARE(changed.count(), changes ? 1 : 0);
}

void tst_Opening::hoverDelay_data() {
    QTest::addColumn<HoverArea>("area");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("stayMs");
    QTest::addColumn<bool>("opens");
    // Each delay is tried from both sides, 50 ms short of it and 50 ms past it, and over both
    // hover areas, since the pointer is judged differently in each.
    QTest::newRow("panel: a pass of 150 ms of 200") << HoverArea::Panel << 200 << 150 << false;
    QTest::newRow("panel: a rest of 250 ms of 200") << HoverArea::Panel << 200 << 250 << true;
    QTest::newRow("half-plane: a pass of 150 ms of 200") << HoverArea::HalfPlane << 200 << 150 << false;
    QTest::newRow("half-plane: a rest of 250 ms of 200") << HoverArea::HalfPlane << 200 << 250 << true;
    QTest::newRow("no delay: a pass of 50 ms") << HoverArea::Panel << 0 << 50 << true;
}

// Lets the pointer rest over the strip for stayMs, then takes it away and runs on, so that both a
// late and an early opening show.
void tst_Opening::hoverDelay() {
    QFETCH(HoverArea, area);
    QFETCH(int, delay);
    QFETCH(int, stayMs);
    QFETCH(bool, opens);
    QtWindow w;
    w.panel->setHoverArea(area);
    w.panel->setHoverDelay(delay);
    w.show();
    // The pointer starts from a known place outside with the panel at rest. Otherwise the delay
    // might already be counting when enteredAt is taken.
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QSignalSpy stepped(w.panel, &TZarelAnimationPanel::stepped);
    // -1 stands for "not opened". The handler keeps the first opening time, so an opening later in
    // the test cannot overwrite it.
    qint64 openedAt = -1;
    connect(w.panel, &TZarelAnimationPanel::expandedChanged, w.panel,
            [&](bool open) { openedAt = open && openedAt < 0 ? fixture->platform.Now() : openedAt; });
    const qint64 enteredAt = fixture->platform.Now();
    w.hover(fixture->platform);
    w.run(fixture->platform, stayMs);
    // The 500 ms after leaving would expose a delay that went on counting: a pass of 150 ms out of
    // 200 would open the panel 50 ms later.
    w.away(fixture->platform);
    w.run(fixture->platform, 500);
    QCOMPARE(openedAt >= 0, opens);
    // Without an opening there must not be a single slide step either, so the strip does not
    // twitch under a passing pointer.
    QCOMPARE(stepped.isEmpty(), !opens);
    if (opens) // no sooner than the delay, and at the first look after it
        QVERIFY2(openedAt - enteredAt >= delay && openedAt - enteredAt <= delay + Tick,
                 qPrintable(QString::number(openedAt - enteredAt)));
}

void tst_Opening::leaveDelay_data() {
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("awayMs");
    QTest::addColumn<bool>("shuts");
    // The pointer comes back 100 ms before the delay is over, so the panel must not have shut in
    // between.
    QTest::newRow("back after 200 ms of 300") << 300 << 200 << false;
    QTest::newRow("away for 350 ms of 300") << 300 << 350 << true;
    QTest::newRow("no delay: away for 50 ms") << 0 << 50 << true;
}

// Opens the panel by hovering, leaves it for awayMs and comes back. The pointer's return must end
// with the full width whether the panel had begun to shut or not.
void tst_Opening::leaveDelay() {
    QFETCH(int, delay);
    QFETCH(int, awayMs);
    QFETCH(bool, shuts);
    QtWindow w;
    w.panel->setLeaveDelay(delay);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    // Set up only after the panel has opened, so the count covers nothing but the shutting.
    QSignalSpy expanded(w.panel, &TZarelAnimationPanel::expandedChanged);
    w.away(fixture->platform);
    w.run(fixture->platform, awayMs);
    // isExpanded() turns when the panel decides to shut, not when the slide ends, so there is no
    // need to settle first.
    QCOMPARE(w.panel->isExpanded(), !shuts);
    QCOMPARE(expanded.count(), shuts ? 1 : 0);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
}

// Over its own rectangle, the panel opens where it lies: not below or beside the window at its
// strip's x, nor over the content at the height of the strip.
void tst_Opening::hoverAreaOfThePanelItself() {
    QtWindow w;
    w.show();
    w.settle(fixture->platform);
    // The points lie below the 400 px high window, above it, left of it, and 13 px past the strip
    // over the content. No delay is set, so 100 ms would be ample time to open.
    for (const QPoint outside : {QPoint(5, 450), QPoint(5, -30), QPoint(-40, 200), QPoint(40, 200)}) {
        fixture->platform.MoveCursor(w.window.mapToGlobal(outside));
        w.run(fixture->platform, 100);
        QVERIFY2(!w.panel->isExpanded(),
                 qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }
    w.panel->setHoverArea(HoverArea::HalfPlane); // the host's rule: the whole height at its side
    // The same point below the window that opened nothing in the loop.
    fixture->platform.MoveCursor(w.window.mapToGlobal(QPoint(5, 450)));
    w.run(fixture->platform, 100);
    QVERIFY(w.panel->isExpanded());
}

void tst_Opening::clickTrigger_data() {
    // "then" names the action taken on the open panel and "index" the page expected afterwards. A
    // text the test does not know ends up in its last branch, Esc.
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<int>("index");
    QTest::newRow("the current tab") << QStringLiteral("current tab") << false << 1;
    QTest::newRow("another tab") << QStringLiteral("other tab") << true << 2;
    QTest::newRow("a click outside") << QStringLiteral("outside") << false << 1;
    QTest::newRow("Esc") << QStringLiteral("escape") << false << 1;
}

// Hovering must do nothing here. A click on a tab opens the panel, and the action named by the row
// follows.
void tst_Opening::clickTrigger() {
    QFETCH(QString, then);
    QFETCH(bool, staysOpen);
    QFETCH(int, index);
    QtWindow w;
    w.panel->setOpenTrigger(OpenTrigger::Click);
    w.show();
    w.hover(fixture->platform); // resting over the strip opens nothing
    w.run(fixture->platform, 300);
    QCOMPARE(w.panel->Width(), Shut);
    w.clickTab(1); // opens it, held, on that page
    // Leaving before the slide is over shows what "held" means: without it the panel would shut
    // again, as no leave delay is set.
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(w.panel->currentIndex(), 1);

    // Esc goes to whichever widget has the focus, which is why show() has to have made the window
    // active.
    if (then == QLatin1String("current tab"))
        w.clickTab(1);
    else if (then == QLatin1String("other tab"))
        w.clickTab(2);
    else if (then == QLatin1String("outside"))
        w.clickContent();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Checked before the clock moves: the action itself decides, and the settling afterwards only
    // lets the slide run out.
    QCOMPARE(w.panel->isExpanded(), staysOpen);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), staysOpen ? OpenWidth : Shut);
    QCOMPARE(w.panel->currentIndex(), index);
}

// A press outside the open panel shuts it at once where that is asked for: not through the leave
// delay, not when pinned, and not when it only closes a popup.
void tst_Opening::pressOutside_data() {
    QTest::addColumn<bool>("closeOnOutsideClick");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<bool>("closingAPopup");
    QTest::addColumn<bool>("shutsAtOnce");
    QTest::newRow("asked for") << true << false << false << true;
    QTest::newRow("not asked for") << false << false << false << false;
    QTest::newRow("pinned") << true << true << false << false;
    QTest::newRow("closing a popup") << true << false << true << false;
}

// Leaves an open panel without letting the leave delay run out, then presses outside and looks at
// once.
void tst_Opening::pressOutside() {
    QFETCH(bool, closeOnOutsideClick);
    QFETCH(bool, pinned);
    QFETCH(bool, closingAPopup);
    QFETCH(bool, shutsAtOnce);
    QtWindow w;
    // The pointer is away for only 100 ms out of these 1000, so if the panel is shut after the
    // press, it was the press that did it.
    w.panel->setLeaveDelay(1000);
    w.panel->setCloseOnOutsideClick(closeOnOutsideClick);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    // Pinned only once it is open, so all rows open the panel by the same hover.
    w.panel->setPinned(pinned);
    w.away(fixture->platform);
    w.run(fixture->platform, 100);
    QVERIFY(w.panel->isExpanded());
    QMenu menu(w.content);
    menu.addAction(QStringLiteral("Kopieren"));
    if (closingAPopup) {
        // Qt Test fails a test when an announced message does not come. This row therefore needs a
        // platform plugin that prints both warnings as the menu opens.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        // popup() returns at once, unlike exec(), so the press below can be sent while the menu is
        // still open.
        menu.popup(w.content->mapToGlobal(QPoint(200, 200)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(QApplication::activePopupWidget(), &menu);
    }
    // While a popup is open, Qt delivers presses to it even when they fall outside. This imitates
    // that: with the menu at (200, 200) of the content, a press at (50, 50) there is (-150, -150)
    // in the menu's own coordinates.
    QTest::mousePress(closingAPopup ? static_cast<QWidget*>(&menu) : w.content, Qt::LeftButton, {},
                      closingAPopup ? menu.mapFromGlobal(w.content->mapToGlobal(QPoint(50, 50)))
                                    : QPoint(50, 50));
    // No time passes between the press and this check, so a shutting that went through the leave
    // delay would not pass as one "at once".
    QCOMPARE(w.panel->isExpanded(), !shutsAtOnce);
    QTest::mouseRelease(w.content, Qt::LeftButton, {}, QPoint(50, 50));
}

void tst_Opening::slideWithoutAnimation_data() {
    QTest::addColumn<bool>("stillStyle");
    QTest::newRow("animated false") << false;
    QTest::newRow("a style without animations") << true;
}

// The two ways to switch animation off, the panel's own setting and a style that reports a
// duration of 0, must give the same sequence of events.
void tst_Opening::slideWithoutAnimation() {
    QFETCH(bool, stillStyle);
    QtWindow w;
    StillStyle style;
    if (stillStyle)
        w.panel->setStyle(&style);
    else
        w.panel->setAnimated(false);
    w.show();
    w.settle(fixture->platform);
    // Host callbacks and Qt signals write into one list, so their order relative to each other is
    // checked as well.
    QStringList log;
    w.panel->OnAnimate = [&](TObject*) { log << QStringLiteral("OnAnimate"); };
    w.panel->OnStateChange = [&](TObject*) { log << QStringLiteral("OnStateChange"); };
    connect(w.panel, &TZarelAnimationPanel::stepped, w.panel,
            [&](int width) { log << QStringLiteral("stepped %1").arg(width); });
    connect(w.panel, &TZarelAnimationPanel::slideFinished, w.panel,
            [&](bool open) { log << QStringLiteral("slideFinished %1").arg(open); });
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    w.away(fixture->platform);
    w.settle(fixture->platform);
    // Each slide is a single step to its end, 200 or 27, told between OnAnimate and OnStateChange,
    // with slideFinished last. A bool prints as 1 or 0. The extra parentheses keep the commas in
    // the braces from splitting the macro's arguments.
    QCOMPARE(log, (QStringList{"OnAnimate", "stepped 200", "OnStateChange", "slideFinished 1", "OnAnimate",
                               "stepped 27", "OnStateChange", "slideFinished 0"}));
}

void tst_Opening::slideStep_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("opening");
    QTest::addColumn<QList<int>>("shutting");
    QList<int> byTen, backByTen;
    // Gives 37, 47 and so on to 197; the end width is added after the loop, so the last step is
    // only 3 px. The strict comparison keeps that end from appearing twice when the distance
    // divides evenly.
    for (int width = Shut + 10; width < OpenWidth; width += 10)
        byTen << width;
    byTen << OpenWidth;
    // Counts down from the open width and not back along the opening's widths: 190, 180 and so on
    // to 30, then 27.
    for (int width = OpenWidth - 10; width > Shut; width -= 10)
        backByTen << width;
    backByTen << Shut;
    QTest::newRow("10 (the default)") << 10 << byTen << backByTen;
    // Both ways the last step is cut to fit: 187 + 40 would be 227 and stops at 200, 40 - 40 would
    // be 0 and stops at 27.
    QTest::newRow("40") << 40 << QList<int>{67, 107, 147, 187, 200} << QList<int>{160, 120, 80, 40, 27};
    QTest::newRow("wider than the panel") << 500 << QList<int>{200} << QList<int>{27};
}

void tst_Opening::slideStep() {
    QFETCH(int, step);
    QFETCH(QList<int>, opening);
    QFETCH(QList<int>, shutting);
    QtWindow w;
    w.panel->setSlideStep(step);
    w.show();
    w.settle(fixture->platform);
    QSignalSpy stepped(w.panel, &TZarelAnimationPanel::stepped);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(steps(stepped), opening);
    // Drops the opening's steps, so that the shutting is compared on its own.
    stepped.clear();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(steps(stepped), shutting);
}

void tst_Opening::aStyleWithoutAnimationsEndsTheSlideUnderWay_data() {
    QTest::addColumn<bool>("styleSheet");
    QTest::newRow("the panel's style") << false;
    QTest::newRow("a style sheet of the window") << true;
}

// The style changes in the middle of a slide. One row gives it to the panel directly, the other
// sets the duration in a style sheet on the window, which applies to the panel as its descendant.
void tst_Opening::aStyleWithoutAnimationsEndsTheSlideUnderWay() {
    QFETCH(bool, styleSheet);
    QtWindow w;
    StillStyle style;
    w.show();
    w.settle(fixture->platform);
    QSignalSpy stepped(w.panel, &TZarelAnimationPanel::stepped);
    w.hover(fixture->platform);
    // Counts steps, not ticks, since not every tick need bring a step. The limit of 100 ticks ends
    // the loop if no slide ever starts.
    for (int tick = 0; tick < 100 && stepped.count() < 2; ++tick)
        w.run(fixture->platform, Tick);
    // Two steps out, the desktop stops animating: the next step goes all the way.
    if (styleSheet)
        w.window.setStyleSheet(QStringLiteral("* { widget-animation-duration: 0 }"));
    else
        w.panel->setStyle(&style);
    w.settle(fixture->platform);
    // 37 and 47 are ordinary steps of 10; the third jumps straight to 200.
    QCOMPARE(steps(stepped), (QList<int>{Shut + 10, Shut + 20, OpenWidth}));
}

void tst_Opening::resizeByTheInnerEdge_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left") << Side::Left << false;
    QTest::newRow("right") << Side::Right << false;
    QTest::newRow("leading edge, right to left") << Side::Left << true;
}

// Drags the band at the inner edge outward, far past the window and far back in, and checks the
// limits at both ends. The right edge and the mirrored layout run through the same steps with the
// direction reversed.
void tst_Opening::resizeByTheInnerEdge() {
    QFETCH(Side, side);
    QFETCH(bool, rightToLeft);
    QtWindow w(side);
    if (rightToLeft)
        w.window.setLayoutDirection(Qt::RightToLeft);
    // Where the panel lies on the screen: the leading edge is the right one from right to left.
    const bool atLeft = (side == Side::Left) != rightToLeft;
    w.panel->setResizable(true);
    w.show();
    // Counts the visible descendants that set the horizontal resize cursor themselves.
    // WA_SetCursor is needed because cursor() also returns a shape inherited from a parent.
    const auto shownBands = [&] {
        int shown = 0;
        for (const QWidget* child : w.panel->findChildren<QWidget*>())
            shown += child->isVisible() && child->testAttribute(Qt::WA_SetCursor) &&
                     child->cursor().shape() == Qt::SizeHorCursor;
        return shown;
    };
    QCOMPARE(shownBands(), 0); // shut: nothing to drag
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    const int edge = atLeft ? OpenWidth - 2 : 2; // inside the band at the inner edge
    QWidget* band = w.panel->childAt(edge, 200);
    QVERIFY(band);
    QCOMPARE(band->cursor().shape(), Qt::SizeHorCursor);
    // Ten pixels further in, another widget, or none, must lie there: the band is narrow and does
    // not cover the page.
    QCOMPARE(w.panel->childAt(atLeft ? OpenWidth - 12 : 12, 200) == band, false);

    QSignalSpy widths(w.panel, &TZarelAnimationPanel::openWidthChanged);
    const int inward = atLeft ? 1 : -1; // the direction that widens the panel
    const QPoint grabbed = band->mapFromGlobal(w.panel->mapToGlobal(QPoint(edge, 200)));
    QTest::mousePress(band, Qt::LeftButton, {}, grabbed);
    // Kept in screen coordinates. The band moves along as the panel widens, so a start point in
    // its own coordinates would drift with it.
    const QPoint start = band->mapToGlobal(grabbed);
    const auto moveTo = [&](int pixels) {
        // A move with the left button held has NoButton as its cause and LeftButton as its state.
        // The local position is mapped afresh on each call, as the band may have moved since the
        // last one.
        QMouseEvent move(QEvent::MouseMove, band->mapFromGlobal(QPointF(start + QPoint(inward * pixels, 0))),
                         QPointF(start + QPoint(inward * pixels, 0)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(band, &move);
        testing::flushEvents();
    };
    moveTo(60);
    QCOMPARE(w.panel->openWidth(), OpenWidth + 60);
    QCOMPARE(w.panel->Width(), OpenWidth + 60);
    QCOMPARE(widths.last().at(0).toInt(), OpenWidth + 60);
    // The drag counts as inside: the pointer may leave the panel meanwhile.
    moveTo(1000);
    // The event above reaches only the band, so the virtual pointer is moved there too. With no
    // leave delay, 300 ms out there would shut the panel if the drag did not hold it open.
    fixture->platform.MoveCursor(start + QPoint(inward * 1000, 0));
    w.run(fixture->platform, 300);
    QVERIFY(w.panel->isExpanded());
    // 600 - 27 = 573: a drag of 1000 px stops where a strip's width of the parent is still
    // uncovered.
    QCOMPARE(w.panel->openWidth(), 600 - Shut); // the parent's width less the strip
    moveTo(-1000);
    const testing::PanelChildren parts(w.panel);
    QVERIFY(w.panel->openWidth() < OpenWidth);
    // The narrowest still shows the title and the pin beside each other.
    const QRect title = parts.captionLabel->geometry();
    const QRect pin = parts.pinButton->geometry();
    // Strictly less, so title and pin do not share even one column of pixels.
    QVERIFY(rightToLeft ? pin.right() < title.left() : title.right() < pin.left()); // a mirrored header
    QVERIFY(pin.left() >= 0 && pin.right() < parts.header->ClientWidth());
    QVERIFY(title.left() >= 0 && title.right() < parts.header->ClientWidth());
    const int narrowest = w.panel->openWidth();
    // The narrowest width depends on the title: with a longer one, a drag just as far inward must
    // stop sooner.
    w.panel->setTitle(QStringLiteral("Werkzeuge und noch viel mehr"));
    moveTo(-999);
    QVERIFY(w.panel->openWidth() > narrowest);
    QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFromGlobal(start));
    // The release ends the hold that the drag had on the panel, so the pointer's leaving counts
    // again and one tick is enough to start the shutting.
    w.away(fixture->platform);
    w.run(fixture->platform, Tick);
    QCOMPARE(shownBands(), 0); // shutting: nothing to drag
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
}

// A drag far past the window's edge widens a pinned panel only as far as the layout can give it room
// without asking the window to grow: its neighbour keeps its minimum width.
void tst_Opening::aDragNeverAsksTheWindowToGrow() {
    QtWindow w;
    w.panel->setResizable(true);
    w.content->setMinimumWidth(150);
    w.show();
    w.panel->setPinned(true);
    w.settle(fixture->platform);
    QWidget* band = w.panel->childAt(OpenWidth - 2, 200);
    QVERIFY(band);
    QTest::mousePress(band, Qt::LeftButton, {}, QPoint(2, 200));
    // Each target is measured from where the band lies at that moment, so the ten moves pile up
    // and end far past the window's edge.
    for (int step = 1; step <= 10; ++step) {
        const QPoint to = band->mapToGlobal(QPoint(2 + 100 * step, 200));
        QMouseEvent move(QEvent::MouseMove, band->mapFromGlobal(QPointF(to)), QPointF(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(band, &move);
        testing::flushEvents();
        // Makes the layout compute its sizes now, before the next line reads them.
        w.row->activate();
        // The window could not show the excess itself, since its layout has no size constraint;
        // the row's minimum width, pinned panel plus 150 px, is what would exceed 600.
        QVERIFY(w.row->minimumSize().width() <= w.window.width());
    }
    QTest::mouseRelease(band, Qt::LeftButton, {}, QPoint(2, 200));
    // The pinned panel takes its room from its neighbour, so the limit here is 450 and not the 573
    // of an unpinned one in resizeByTheInnerEdge.
    QCOMPARE(w.panel->openWidth(), 600 - 150);
    QCOMPARE(w.window.width(), 600);
    w.row->activate();
    QCOMPARE(w.content->width(), 150);
}

// Checks that a pinned panel pushes its neighbour aside by exactly its open width, before and
// after a drag.
void tst_Opening::aPinnedPanelInALayoutTakesTheDraggedWidth() {
    QtWindow w;
    w.panel->setResizable(true);
    w.show();
    w.panel->setPinned(true);
    w.settle(fixture->platform);
    w.row->activate();
    QCOMPARE(w.content->geometry().left(), OpenWidth);
    QWidget* band = w.panel->childAt(OpenWidth - 2, 200);
    QVERIFY(band);
    QTest::mousePress(band, Qt::LeftButton, {}, QPoint(2, 200));
    // Pressed at x = 2 and moved to x = 52 of the band: the panel should become 50 px wider, 250
    // in all.
    const QPoint to = band->mapToGlobal(QPoint(52, 200));
    QMouseEvent move(QEvent::MouseMove, band->mapFromGlobal(QPointF(to)), QPointF(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(band, &move);
    // Mapped back from the screen point, because the move may have shifted the band under the
    // pointer.
    QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFromGlobal(to));
    testing::flushEvents();
    w.row->activate();
    QCOMPARE(w.panel->openWidth(), OpenWidth + 50);
    QCOMPARE(w.content->geometry().left(), OpenWidth + 50);
}

void tst_Opening::stateRoundTrip() {
    // Declared outside the block, so that only these bytes outlive the first window and the second
    // panel has nothing else to go by.
    QByteArray state;
    {
        QtWindow w;
        w.show();
        w.panel->setOpenWidth(260);
        w.panel->setCurrentIndex(2);
        w.panel->setPinned(true);
        state = w.panel->saveState();
    }
    QtWindow w;
    w.show();
    w.settle(fixture->platform);
    QVERIFY(w.panel->restoreState(state));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->isPinned(), true);
    QCOMPARE(w.panel->openWidth(), 260);
    QCOMPARE(w.panel->currentIndex(), 2);
    // Restoring the pin also opens the panel: it was shut and at rest before, and now slides out
    // to the restored width.
    QCOMPARE(w.panel->Width(), 260);
    // Saving again gives the same bytes, so nothing was lost or altered on the way.
    QCOMPARE(w.panel->saveState(), state);

    // A page index that the panel no longer has is left alone; the rest is taken.
    QtWindow fewer;
    // The higher index goes first, as removing page 1 would move page 2 down to its place. Only
    // page 0 is left.
    fewer.panel->removePage(2);
    fewer.panel->removePage(1);
    // An index of 2 on a panel with one page still counts as success, unlike the negative index in
    // damagedStatesAreRefused_data, which refuses the whole state.
    QVERIFY(fewer.panel->restoreState(state));
    QCOMPARE(fewer.panel->currentIndex(), 0);
    QCOMPARE(fewer.panel->openWidth(), 260);
    QCOMPARE(fewer.panel->isPinned(), true);
}

void tst_Opening::damagedStatesAreRefused_data() {
    constexpr quint32 Magic = 0x5A615350;
    QTest::addColumn<QByteArray>("state");
    // The rows of fields below differ from this state in one field each, so a refusal can be put
    // down to that field.
    const QByteArray sound = stateBytes(Magic, 1, 1, 260, 2);
    QTest::newRow("empty") << QByteArray();
    // The cuts fall inside the magic number (3), after the version (6), after the pinned byte (7),
    // inside the width (10) and one byte before the end (14).
    for (int length : {3, 6, 7, 10, int(sound.size()) - 1})
        QTest::newRow(qPrintable(QStringLiteral("cut to %1 bytes").arg(length))) << sound.left(length);
    // What precedes the extra byte is complete, so this row asks that the length be checked too
    // and not only each field.
    QTest::newRow("a byte too many") << sound + QByteArray(1, '\0');
    QTest::newRow("another magic number") << stateBytes(Magic ^ 1, 1, 1, 260, 2);
    QTest::newRow("version 2") << stateBytes(Magic, 2, 1, 260, 2);
    QTest::newRow("version 0") << stateBytes(Magic, 0, 1, 260, 2);
    QTest::newRow("pinned 2") << stateBytes(Magic, 1, 2, 260, 2);
    QTest::newRow("width below the strip") << stateBytes(Magic, 1, 1, 5, 2);
    QTest::newRow("width beyond the widest") << stateBytes(Magic, 1, 1, 100000, 2);
    QTest::newRow("page index -7") << stateBytes(Magic, 1, 1, 260, -7);
    QTest::newRow("a splitter's state") << QByteArray::fromHex("000000ff00000001000000020000012c000000c8");
}

// A refusal has to be complete. Many rows carry a changed width, pin and page beside the damaged
// field, so a state applied bit by bit before its check fails would show in the comparison or the
// signal counts.
void tst_Opening::damagedStatesAreRefused() {
    QFETCH(QByteArray, state);
    QtWindow w;
    w.show();
    w.settle(fixture->platform);
    // Taken after settling and before the attempt; it is the panel's own record of what must not
    // change.
    const QByteArray before = w.panel->saveState();
    QSignalSpy pinned(w.panel, &TZarelAnimationPanel::pinnedChanged);
    QSignalSpy width(w.panel, &TZarelAnimationPanel::openWidthChanged);
    QSignalSpy current(w.panel, &TZarelAnimationPanel::currentChanged);
    QVERIFY(!w.panel->restoreState(state));
    QCOMPARE(w.panel->saveState(), before);
    QCOMPARE(pinned.count() + width.count() + current.count(), 0);
}

// A tap works as a click, whatever opens the panel otherwise: on a tab it opens the panel held on that
// page; outside, it shuts it.
void tst_Opening::touch() {
    QtWindow w;
    w.show();
    w.settle(fixture->platform);
    // The test owns the device that it makes.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* screen = device.get();
    // The touch is sent to the window, so the tab's centre has to be given in the window's
    // coordinates.
    const QPoint tab = w.strip()->mapTo(&w.window, w.tabCentre(2));
    // The temporary sequence sends its events when it is destroyed at the end of the statement, so
    // press and release arrive as two separate events.
    QTest::touchEvent(&w.window, screen).press(0, tab);
    QTest::touchEvent(&w.window, screen).release(0, tab);
    testing::flushEvents();
    w.run(fixture->platform, 300); // the pointer, wherever it is, does not shut it
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(w.panel->currentIndex(), 2);
    // 200 px past the edge of the open panel, over the content.
    QTest::touchEvent(&w.window, screen).press(0, QPoint(400, 300));
    QTest::touchEvent(&w.window, screen).release(0, QPoint(400, 300));
    testing::flushEvents();
    // Checked before the clock runs on: the tap itself shuts the panel, not a later look at the
    // pointer.
    QVERIFY(!w.panel->isExpanded());
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
}

// Over the panel's own rectangle the watch sleeps while the pointer is elsewhere and nothing slides;
// the pointer's coming wakes it. Over the half-plane it looks at every tick.
void tst_Opening::watchSleepsAtRest_data() {
    QTest::addColumn<HoverArea>("area");
    QTest::newRow("panel") << HoverArea::Panel;
    QTest::newRow("half-plane") << HoverArea::HalfPlane;
}

// Uses the number of timers running on the virtual platform as the sign of whether the watch is
// awake, at rest, under the pointer and after opening from code.
void tst_Opening::watchSleepsAtRest() {
    QFETCH(HoverArea, area);
    const bool sleeps = area == HoverArea::Panel;
    QtWindow w;
    w.panel->setHoverArea(area);
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(fixture->platform.RunningTimers(), sleeps ? 0 : 1);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(fixture->platform.RunningTimers(), 1); // the pointer is in it: the watch looks
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    w.run(fixture->platform, Tick); // the watch's next look finds nothing to wait for
    QCOMPARE(fixture->platform.RunningTimers(), sleeps ? 0 : 1);
    // Opened from code under a pointer that does not move, it is watched until the pointer is seen.
    w.panel->expand();
    w.settle(fixture->platform);
    // The pointer still lies over the content, so both the opening and the shutting here come from
    // code alone. The width check that follows makes sure the slide is over before timers are
    // counted.
    w.panel->collapse();
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    w.run(fixture->platform, Tick);
    QCOMPARE(fixture->platform.RunningTimers(), sleeps ? 0 : 1);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_Opening)
#include "tst_opening.moc"
