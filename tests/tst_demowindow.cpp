// The demonstration window read from its real stored description: its geometry at start, how the
// central panel makes room for the pinned left panel and follows it after an unpin, centring of the
// picture, renaming the first page and the right panel's keyboard switching.
#include "HostTestCase.h"
#include "Probes.h"
#include "Unit2.h"

#include <zarel/claZarelAnimationPanelCaption.h>

#include <QApplication>
#include <QTest>
#include <cmath>

using namespace host;
using namespace zarel;

// The macro lets a QVariant hold TBounds, which the "expected" column of resize_data and the
// QFETCH in resize need. It has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(host::TBounds)

namespace {

// The tests count time in these steps. After a cursor move the first tick only lets the panel
// notice it, and each later tick moves the slide by up to 10 pixels.
constexpr int Tick = TZarelAnimationPanel::TickPeriod;

// Comparing the text instead of the struct makes a failed QCOMPARE print all four numbers of both
// sides, such as "(25, 0, 830, 634)".
QString describe(const TBounds& b) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height);
}

// The shown window with the virtual cursor far away from both side panels.
struct DemoWindow {
    // The form has to exist before leaveAll, which reads its width, and the cursor is moved away
    // before the window is shown so that no side panel starts out hovered.
    explicit DemoWindow(testing::VirtualPlatform& platform)
        : platform(platform) {
        form = std::make_unique<TForm2>(nullptr);
        leaveAll();
        testing::showActive(form.get());
        // This replaces the handler of the left panel, so it calls the form's own handler first,
        // otherwise the central panel would no longer follow. Recording afterwards stores the
        // position that the step led to, not the one before it.
        form->AnimationPanel1->OnAnimate = [this](TObject* sender) {
            form->AnimationPanel1Animate(sender);
            panel2Lefts << form->Panel2->Left();
        };
    }
    // The body runs before the members are destroyed, so the form is closed while it still exists.
    ~DemoWindow() { form->close(); }

    // Half the width lies between the side panels even when both are open: at 880 that is 440,
    // with the left panel ending at 180 and the right one starting at 704.
    void leaveAll() { testing::placeCursor(platform, form.get(), form->Width() / 2, 300); }
    // Five pixels in is inside the panel at its closed width of 27 as well as when open. This only
    // moves the cursor; the panel reacts when the clock next advances.
    void hoverLeft() { testing::placeCursor(platform, form->AnimationPanel1, 5, 300); }
    void hoverRight() { testing::placeCursor(platform, form->AnimationPanel2, 5, 300); }
    // Runs the clock until the left panel stops sliding.
    void settle() {
        // With all four timers off this returns without advancing, so after a cursor move the
        // caller first has to advance one tick. The right panel's timers count too, which the test
        // of that panel relies on. Opening from 27 to 180 takes 16 steps, so the limit of 100 is
        // reached only by a slide that does not end, and then the loop stops instead of hanging.
        for (int i = 0; i < 100 && (testing::PanelChildren(form->AnimationPanel1).timerExpand->Enabled() ||
                                    testing::PanelChildren(form->AnimationPanel1).timerCollapse->Enabled() ||
                                    testing::PanelChildren(form->AnimationPanel2).timerExpand->Enabled() ||
                                    testing::PanelChildren(form->AnimationPanel2).timerCollapse->Enabled());
             ++i)
            platform.Advance(Tick);
    }
    void openLeft() {
        hoverLeft();
        platform.Advance(Tick); // the watch
        settle();
        QCOMPARE(form->AnimationPanel1->Width(), 180);
    }
    // The click toggles the pin, so a second call on the same panel unpins it.
    void clickPin(TZarelAnimationPanel* panel) {
        QTest::mouseClick(testing::PanelChildren(panel).pinButton, Qt::LeftButton);
    }
    TBounds panel2() const { return form->Panel2->BoundsRect(); }
    TBounds image() const { return form->Image->BoundsRect(); }
    int clientWidth() const { return form->Width(); }

    testing::VirtualPlatform& platform;
    std::unique_ptr<TForm2> form;
    QList<int> panel2Lefts; // Panel2's left after each step of the left panel
};

} // namespace

// Each test builds its own DemoWindow, so no panel position or pin carries over from one test or
// data row to the next. A slot ending in _data supplies the rows for the slot of the same name.
class tst_DemoWindow : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void startUp();
    void hoverOpensOverTheCentralPanel();
    void pinPlacesTheCentralPanelBeside();
    void resize_data();
    void resize();
    void unpinAndLeaveFollowsTheClosingSlide();
    void returningDuringTheClosingSlide();
    void pinWhileOpening();
    void centring_data();
    void centring();
    void pictureAtAnyScale_data();
    void pictureAtAnyScale();
    void setzen_data();
    void setzen();
    void clickFocusesTheCaptionEditor();
    void rightPanelNeverMovesTheCentralPanel();
    void ctrlTabOnTheRightPanel();
};

void tst_DemoWindow::startUp() {
    DemoWindow w(fixture->platform);
    TForm2& f = *w.form;
    QCOMPARE(f.windowTitle(), QStringLiteral(" Testanwendung für das animierte Pagecontrol"));
    QCOMPARE(QSize(f.Width(), f.Height()), QSize(880, 634));
    QCOMPARE(f.AnimationPanel1->Width(), 27);
    QCOMPARE(f.AnimationPanel2->Width(), 27);
    QCOMPARE(f.AnimationPanel2->Left(), 880 - 27);
    // The central panel keeps 25 pixels free on each side, 880 - 25 - 25 = 830, so each closed
    // side panel of 27 covers 2 pixels of it.
    QCOMPARE(describe(w.panel2()), describe({25, 0, 830, 634}));
    // The picture is centred in the central panel: (830 - 660) / 2 = 85 and (634 - 440) / 2 = 97.
    QCOMPARE(describe(w.image()), describe({85, 97, 660, 440}));
    QCOMPARE(f.Edit1->Text(), QStringLiteral("Seite 1"));
    QCOMPARE(testing::removeFixed(&f), -1);
    // QCOMPARE wants the same type on both sides, hence the cast to QWidget*.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.AnimationPanel2));
    // Both side panels lie above the central panel.
    const QList<TControl*> children = f.Controls();
    QVERIFY(children.indexOf(f.AnimationPanel1) > children.indexOf(f.Panel2));
    QVERIFY(children.indexOf(f.AnimationPanel2) > children.indexOf(f.Panel2));
}

void tst_DemoWindow::hoverOpensOverTheCentralPanel() {
    DemoWindow w(fixture->platform);
    w.openLeft();
    // Same bounds as at start, although the left panel now reaches to 180: opening by hover covers
    // the central panel and does not push it.
    QCOMPARE(describe(w.panel2()), describe({25, 0, 830, 634}));
    QCOMPARE(describe(w.image()), describe({85, 97, 660, 440}));
    QCOMPARE(testing::removeFixed(w.form.get()), -1);
}

void tst_DemoWindow::pinPlacesTheCentralPanelBeside() {
    DemoWindow w(fixture->platform);
    w.openLeft();
    w.clickPin(w.form->AnimationPanel1);
    QVERIFY(w.form->AnimationPanel1->Fixed());
    // The left edge moves to the open panel's width and the right margin of 25 stays: 880 - 180 -
    // 25 = 675. The picture then lies at (675 - 660) / 2 = 7, rounded down from 7.5.
    QCOMPARE(describe(w.panel2()), describe({180, 0, 675, 634}));
    QCOMPARE(describe(w.image()), describe({7, 97, 660, 440}));
    QCOMPARE(testing::removeFixed(w.form.get()), -1);
    // Neither state may outlast the pin click, or the central panel would stay without painting or
    // aligning.
    QVERIFY(!w.form->Panel2->PaintingSuspended());
    QVERIFY(!w.form->Panel2->AlignDisabled());
}

void tst_DemoWindow::resize_data() {
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<TBounds>("expected");
    // Pinned, the width is 1000 - 180 - 25 = 795; not pinned, it is 1000 - 25 - 25 = 950. The
    // narrow rows use the same sums: 150 - 205 = -55 and 40 - 50 = -10.
    QTest::newRow("pinned, wider") << true << 1000 << 700 << TBounds{180, 0, 795, 700};
    QTest::newRow("not pinned, wider") << false << 1000 << 700 << TBounds{25, 0, 950, 700};
    // Too narrow for the central panel: its width goes negative and nothing fails.
    QTest::newRow("pinned, narrower than the panel") << true << 150 << 300 << TBounds{180, 0, -55, 300};
    QTest::newRow("not pinned, 40 wide") << false << 40 << 300 << TBounds{25, 0, -10, 300};
}

void tst_DemoWindow::resize() {
    QFETCH(bool, pinned);
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(TBounds, expected);
    DemoWindow w(fixture->platform);
    if (pinned) {
        w.openLeft();
        w.clickPin(w.form->AnimationPanel1);
    }
    // Only the size changes, and the pin is set beforehand, so the expected bounds come from the
    // resize alone.
    w.form->SetBounds(w.form->Left(), w.form->Top(), clientWidth, clientHeight);
    testing::flushEvents();
    QCOMPARE(describe(w.panel2()), describe(expected));
    QVERIFY(fixture->platform.Errors.isEmpty());
}

void tst_DemoWindow::unpinAndLeaveFollowsTheClosingSlide() {
    DemoWindow w(fixture->platform);
    w.openLeft();
    w.clickPin(w.form->AnimationPanel1);
    w.clickPin(w.form->AnimationPanel1); // unpin: nothing moves yet
    QCOMPARE(describe(w.panel2()), describe({180, 0, 675, 634}));
    // While a slide still has to be followed, this value equals the central panel's left edge; it
    // is -1 when there is nothing to follow.
    QCOMPARE(testing::removeFixed(w.form.get()), 180);

    // Drops the positions recorded while the panel was opening.
    w.panel2Lefts.clear();
    w.leaveAll();
    fixture->platform.Advance(Tick); // the watch
    w.settle();
    QList<int> expected;
    // Closing from 180 gives 170 down to 30, which is 15 steps, and a last shorter one from 30 to
    // 27.
    for (int left = 170; left >= 30; left -= 10)
        expected << left;
    expected << 27;
    QCOMPARE(w.panel2Lefts, expected); // 16 moves
    // The panel stops at the closed width of 27, not at the 25 it had at start. The right margin
    // is unchanged, so the width is 880 - 27 - 25 = 828.
    QCOMPARE(describe(w.panel2()), describe({27, 0, 880 - 52, 634}));
    QCOMPARE(testing::removeFixed(w.form.get()), -1);
    QCOMPARE(w.image().Left, (880 - 52 - 660) / 2);
}

void tst_DemoWindow::returningDuringTheClosingSlide() {
    DemoWindow w(fixture->platform);
    w.openLeft();
    w.clickPin(w.form->AnimationPanel1);
    w.clickPin(w.form->AnimationPanel1);
    w.leaveAll();
    fixture->platform.Advance(4 * Tick); // the watch, then 170, 160, 150
    QCOMPARE(w.panel2().Left, 150);

    w.hoverLeft(); // opens again over the central panel, which stays
    fixture->platform.Advance(Tick);
    w.settle();
    QCOMPARE(w.form->AnimationPanel1->Width(), 180);
    // The open panel now covers 30 pixels of the central one, from 150 to 180.
    QCOMPARE(w.panel2().Left, 150);
    QCOMPARE(testing::removeFixed(w.form.get()), 150);

    w.panel2Lefts.clear();
    w.leaveAll();
    fixture->platform.Advance(Tick);
    w.settle();
    // 170, 160 and 150 leave it in place; from 140 on it follows.
    QCOMPARE(w.panel2Lefts.mid(0, 4), QList<int>({150, 150, 150, 140}));
    QCOMPARE(w.panel2().Left, 27);
    QCOMPARE(testing::removeFixed(w.form.get()), -1);
}

void tst_DemoWindow::pinWhileOpening() {
    DemoWindow w(fixture->platform);
    w.hoverLeft();
    fixture->platform.Advance(5 * Tick); // the watch, then 37, 47, 57, 67
    QCOMPARE(w.form->AnimationPanel1->Width(), 67);
    w.clickPin(w.form->AnimationPanel1);
    // Pinning takes the width reached at that moment, not the final one: 880 - 67 - 25 = 788.
    QCOMPARE(describe(w.panel2()), describe({67, 0, 880 - 67 - 25, 634}));
    w.leaveAll(); // pinned: the slide completes and the panel stays open
    w.settle();
    QCOMPARE(w.form->AnimationPanel1->Width(), 180);
    QCOMPARE(w.panel2().Left, 67); // overlapped by the open panel until the next resize
}

void tst_DemoWindow::centring_data() {
    QTest::addColumn<int>("panel2Width");
    QTest::addColumn<int>("expectedLeft");
    QTest::newRow("difference -128") << 660 - 128 << -64;
    // Integer division gives -129 / 2 = -64, where rounding down would give -65. In the same way
    // the next row expects 0 for -1 / 2, not -1.
    QTest::newRow("difference -129 truncates toward zero") << 660 - 129 << -64;
    QTest::newRow("difference -1") << 659 << 0;
    QTest::newRow("difference 15") << 675 << 7;
}

void tst_DemoWindow::centring() {
    QFETCH(int, panel2Width);
    QFETCH(int, expectedLeft);
    DemoWindow w(fixture->platform);
    // The central panel is sized directly, without the form. Its height stays 634, so the
    // picture's top stays at 97 in each row.
    w.form->Panel2->SetBounds(25, 0, panel2Width, 634);
    QCOMPARE(describe(w.image()), describe({expectedLeft, 97, 660, 440}));
}

void tst_DemoWindow::pictureAtAnyScale_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("drawn"); // 1 drawn, 0 empty, -1 either: it only must not fail
    QTest::newRow("stored 0.55") << 0.55 << 1;
    QTest::newRow("1000: sampled where it shows, nothing kept") << 1000.0 << 1;
    QTest::newRow("1e6") << 1e6 << 1;
    // Any picture size multiplied by this exceeds the range of int, so the size must not simply be
    // converted.
    QTest::newRow("1e300: larger than any size") << 1e300 << -1;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("negative") << -2.0 << 0;
    // NaN compares false with everything, so a check such as "scale <= 0" alone would let it
    // through.
    QTest::newRow("not a number") << std::nan("") << 0;
}

void tst_DemoWindow::pictureAtAnyScale() {
    // A hand-edited description may hold any scale: the view draws or stays empty, never fails.
    QFETCH(double, scale);
    QFETCH(int, drawn);
    DemoWindow w(fixture->platform);
    // The background colour stands for an empty view; the top left pixel is compared with it
    // below.
    const QColor empty = w.form->Image->palette().color(QPalette::Window);
    w.form->Image->SetScale(scale);
    const QImage shown = w.form->Image->grab().toImage();
    // Rows with -1 skip the pixel check and only have to leave the error list empty.
    if (drawn >= 0)
        QCOMPARE(shown.pixelColor(0, 0) != empty, drawn == 1);
    QVERIFY(fixture->platform.Errors.isEmpty());
}

void tst_DemoWindow::setzen_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("new text") << QStringLiteral("Neue Seite");
}

void tst_DemoWindow::setzen() {
    QFETCH(QString, text);
    DemoWindow w(fixture->platform);
    TZarelAnimationPanelCaption* strip = testing::PanelChildren(w.form->AnimationPanel1).strip;
    // The deep copy keeps the old pixels, so a later redraw of the strip cannot change what is
    // compared.
    const QImage before = testing::stripBitmap(strip).image().copy();
    const int renders = testing::renderCount(strip);
    w.form->Edit1->SetText(text);
    w.form->Button1->Click();
    QCOMPARE(w.form->Page1->Caption(), text);
    QCOMPARE(testing::renderCount(strip), renders + 1); // the first tab shows it at once
    QVERIFY(testing::stripBitmap(strip).image() != before);
    QCOMPARE(w.form->Edit1->Text(), text); // the field is filled from the caption only at creation
}

void tst_DemoWindow::clickFocusesTheCaptionEditor() {
    // A click into the text field, then typing and "Setzen" with the mouse, as a person renames a page.
    DemoWindow w(fixture->platform);
    w.openLeft();
    // QTest sends events straight to the widget it is given, so the test needs the inner widget
    // that takes the focus, not the control around it.
    QWidget* editor = w.form->Edit1->focusProxy();
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.form->Edit1->Focused());
    // The click at (5, 5) leaves the caret wherever it hit the text. End moves it behind the last
    // character, so the result is "Seite 1x".
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::mouseClick(w.form->Button1->focusProxy(), Qt::LeftButton);
    QCOMPARE(w.form->Page1->Caption(), QStringLiteral("Seite 1x"));
    QVERIFY(w.form->Button1->Focused());
}

void tst_DemoWindow::rightPanelNeverMovesTheCentralPanel() {
    DemoWindow w(fixture->platform);
    TZarelAnimationPanel* right = w.form->AnimationPanel2;
    w.hoverRight();
    fixture->platform.Advance(Tick);
    w.settle();
    QCOMPARE(right->Width(), 176);
    QCOMPARE(right->Left(), 880 - 176);
    // Pinned and unpinned again, the left panel would leave 180 to be followed. Here the central
    // panel keeps its 25 and the value stays -1.
    w.clickPin(right);
    w.clickPin(right);
    w.leaveAll();
    fixture->platform.Advance(Tick);
    w.settle();
    QCOMPARE(right->Width(), 27);
    QCOMPARE(describe(w.panel2()), describe({25, 0, 830, 634}));
    QCOMPARE(testing::removeFixed(w.form.get()), -1);
}

void tst_DemoWindow::ctrlTabOnTheRightPanel() {
    DemoWindow w(fixture->platform);
    // The virtual platform's key state is set apart from the modifiers in the Qt event, and the
    // test keeps the two in agreement.
    fixture->platform.Ctrl = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.form->AnimationPanel2->ActivePage(), w.form->Page5);
    fixture->platform.Shift = true;
    // Qt reports Tab with Shift as Key_Backtab. It undoes the step to Page5 and returns to Page2,
    // while the left panel, which lacks the focus, keeps its page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.form->AnimationPanel2->ActivePage(), w.form->Page2);
    QCOMPARE(w.form->AnimationPanel1->ActivePage(), w.form->Page1);
}

QTEST_MAIN(tst_DemoWindow)
#include "tst_demowindow.moc"
