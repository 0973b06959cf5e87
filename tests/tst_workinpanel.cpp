// Working inside the panel: what keeps it open besides the pointer (popups, modal dialogs, a held
// button, the focus, a hold from the keyboard or from code), its keys, the toggle action, and the rule
// that the keyboard focus never rests on a control nobody can see.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace host;
using namespace zarel;

namespace {

constexpr int Tick = TZarelAnimationPanel::TickPeriod;
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;
constexpr int OpenWidth = 200;

// A plain Qt window 600 x 400: an editor, then a left panel 200 px open in a layout beside a content
// line edit. The panel's two pages hold, on the first, a line edit, a combo box, a button with a menu
// and another button; on the second, a line edit.
struct QtWindow {
    QtWindow() {
        window.resize(600, 400);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->setSizeConstraint(QLayout::SetNoConstraint);
        panel = new TZarelAnimationPanel(&window);
        panel->setOpenWidth(OpenWidth);
        panel->setTitle(QStringLiteral("Werkzeuge"));
        first = panel->addPage(QStringLiteral("Format"));
        auto* column = new QVBoxLayout(first);
        lineEdit = new QLineEdit(first);
        combo = new QComboBox(first);
        combo->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")});
        menuButton = new QPushButton(QStringLiteral("Mehr"), first);
        menu = new QMenu(menuButton);
        menu->addAction(QStringLiteral("Ein sehr langer Eintrag, der über den Rand der Leiste reicht"));
        menuButton->setMenu(menu);
        button = new QPushButton(QStringLiteral("Los"), first);
        column->addWidget(lineEdit);
        column->addWidget(combo);
        column->addWidget(menuButton);
        column->addWidget(button);
        second = panel->addPage(QStringLiteral("Suchen"));
        secondEdit = new QLineEdit(second);
        row->addWidget(panel);
        editor = new QLineEdit(&window);
        row->addWidget(editor, 1);
        QWidget::setTabOrder(editor, panel);
    }
    ~QtWindow() { window.close(); }

    void show() {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        testing::flushEvents();
    }
    // Runs the virtual clock until the panel rests.
    void settle(testing::VirtualPlatform& platform) { testing::settlePanel(platform, panel); }
    void hover(testing::VirtualPlatform& platform) { testing::placeCursor(platform, panel, 5, 200); }
    // Right of the panel's inner edge, over the editor.
    void away(testing::VirtualPlatform& platform) {
        platform.MoveCursor(window.mapToGlobal(QPoint(450, 200)));
    }
    void focus(QWidget* widget, Qt::FocusReason reason = Qt::TabFocusReason) {
        widget->setFocus(reason);
        testing::flushEvents();
    }

    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
    TZarelAnimationPanelTabsheet* first = nullptr;
    TZarelAnimationPanelTabsheet* second = nullptr;
    QLineEdit* lineEdit = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* menuButton = nullptr;
    QMenu* menu = nullptr;
    QPushButton* button = nullptr;
    QLineEdit* secondEdit = nullptr;
    QLineEdit* editor = nullptr;
};

// A plain Qt window 600 x 400 with a panel at either side of an editor; each panel has a current page
// with a line edit and a page behind it with two. The focus chain runs: editor, left panel, its
// current page's edit, the edits of both pages behind by turns (left, right, left, right), the right
// panel, its current page's edit.
struct TwoPanelWindow {
    TwoPanelWindow() {
        window.resize(600, 400);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSizeConstraint(QLayout::SetNoConstraint);
        for (TZarelAnimationPanel** panel : {&left, &right}) {
            *panel = new TZarelAnimationPanel(&window);
            (*panel)->setOpenWidth(OpenWidth);
            seen << new QLineEdit((*panel)->addPage(QStringLiteral("Eins")));
            TZarelAnimationPanelTabsheet* behind = (*panel)->addPage(QStringLiteral("Zwei"));
            hidden << new QLineEdit(behind) << new QLineEdit(behind);
        }
        right->setSide(TZarelAnimationPanel::Side::Right);
        editor = new QLineEdit(&window);
        row->addWidget(left);
        row->addWidget(editor, 1);
        row->addWidget(right);
        const QList<QWidget*> chain = {editor,    left,      seen[0], hidden[0], hidden[2],
                                       hidden[1], hidden[3], right,   seen[1]};
        for (qsizetype i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    ~TwoPanelWindow() { window.close(); }

    QWidget window;
    TZarelAnimationPanel* left = nullptr;
    TZarelAnimationPanel* right = nullptr;
    QList<QLineEdit*> seen;
    QList<QLineEdit*> hidden;
    QLineEdit* editor = nullptr;
};

// A stored form's window (the host's face): an edit at the right, a left panel of 180 px with two
// pages, a line edit on each.
class TStoredWindow : public testing::PanelWindow {
public:
    TStoredWindow() {
        ReadPanelWindow(QStringLiteral("TWorkForm"), QStringLiteral("apLeft"),
                        {QStringLiteral("Format"), QStringLiteral("Suchen")});
        for (TZarelAnimationPanelTabsheet* page : pages)
            pageEdits << new QLineEdit(page);
    }
    QList<QLineEdit*> pageEdits;
};

} // namespace

class tst_WorkInPanel : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void workKeepsItOpen_data();
    void workKeepsItOpen();
    void aBlockedWindowDoesNotOpenUnderThePointer();
    void focusHoldsItOpen();
    void focusGivenWhileInactiveOpensItOnceActive();
    void focusDoesNotHoldItOnTheHostsFace();
    void aFocusNoLongerHoldingItLeavesTheShutPanel();
    void shuttingTakesTheFocusToThePanel();
    void tabPassesOverUnseenControls_data();
    void tabPassesOverUnseenControls();
    void focusPassesOverWhatEitherPanelHides_data();
    void focusPassesOverWhatEitherPanelHides();
    void enterOpensEscShuts_data();
    void enterOpensEscShuts();
    void ctrlTabSwitchesPagesInAPlainWindow();
    void ctrlTabTakesTheFocusAlongAndKeepsItOpen_data();
    void ctrlTabTakesTheFocusAlongAndKeepsItOpen();
    void theKeysOpenIntoAWidgetGivenAsAPage_data();
    void theKeysOpenIntoAWidgetGivenAsAPage();
    void aHiddenPanelTakesNoFocus();
    void expandCollapseToggle();
    void toggleAction();
    void pinningAShutPanelOpensIt();
    void toggleActionOfAPinnedPanel();
    void screenReadersExpandAndCollapse();
};

// Each kind of work in the panel holds it open with the pointer away, and lets it shut when it ends.
void tst_WorkInPanel::workKeepsItOpen_data() {
    QTest::addColumn<QString>("work");
    QTest::newRow("a combo box's list") << QStringLiteral("combo");
    QTest::newRow("a button's menu") << QStringLiteral("menu");
    QTest::newRow("a modal dialog") << QStringLiteral("dialog");
    QTest::newRow("a mouse button held") << QStringLiteral("press");
}

void tst_WorkInPanel::workKeepsItOpen() {
    QFETCH(QString, work);
    QtWindow w;
    w.panel->setKeepOpenWhileFocused(false); // the work alone, not the focus it brings
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    QDialog dialog(w.button);
    if (work == QLatin1String("combo") || work == QLatin1String("menu")) {
        // What the offscreen platform cannot do for a popup, and says.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    }
    if (work == QLatin1String("combo")) {
        w.combo->showPopup();
    } else if (work == QLatin1String("menu")) {
        w.menu->popup(w.menuButton->mapToGlobal(QPoint(0, w.menuButton->height())));
    } else if (work == QLatin1String("dialog")) {
        dialog.setModal(true);
        dialog.show();
    } else {
        QTest::mousePress(w.lineEdit, Qt::LeftButton);
    }
    testing::flushEvents();
    fixture->platform.Advance(Tick); // the watch sees the work begin while the pointer is still inside
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth); // [open] the pointer is away, the work holds it
    QVERIFY(w.panel->isExpanded());

    // The work ends: the usual rule applies at the next tick.
    if (work == QLatin1String("combo"))
        w.combo->hidePopup();
    else if (work == QLatin1String("menu"))
        w.menu->close();
    else if (work == QLatin1String("dialog"))
        dialog.close();
    else
        QTest::mouseRelease(w.lineEdit, Qt::LeftButton);
    testing::flushEvents();
    w.editor->setFocus(); // the focus, which the work may have brought in, goes too
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QVERIFY(!w.panel->isExpanded());
}

// A modal dialog that came up while the panel was shut blocks its window: hover does not open it.
void tst_WorkInPanel::aBlockedWindowDoesNotOpenUnderThePointer() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QDialog dialog(&w.window);
    dialog.setModal(true);
    dialog.show();
    testing::flushEvents();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    dialog.close();
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth); // unblocked, the pointer opens it
}

// Qt's face: the focus on a page's control opens the panel and keeps it open with the pointer away;
// it shuts once the focus has gone and the pointer is outside.
void tst_WorkInPanel::focusHoldsItOpen() {
    QtWindow w;
    QVERIFY(w.panel->keepOpenWhileFocused());
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QSignalSpy expanded(w.panel, &TZarelAnimationPanel::expandedChanged);

    w.focus(w.lineEdit); // Tab into the page's line edit
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(expanded.size(), 1); // at once, not at the watch's next tick
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(QApplication::focusWidget(), w.lineEdit);

    w.focus(w.combo); // still inside
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    w.focus(w.editor, Qt::MouseFocusReason);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QCOMPARE(expanded.size(), 2);
}

// A program may move the focus into a page while another application is active: once the application
// is active again, the panel opens for it, although its watch slept with the pointer away.
void tst_WorkInPanel::focusGivenWhileInactiveOpensItOnceActive() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    fixture->platform.SetActive(false);
    w.focus(w.lineEdit, Qt::OtherFocusReason);
    fixture->platform.SetActive(true);
    w.settle(fixture->platform);
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(QApplication::focusWidget(), w.lineEdit);
}

// The host's face keeps the watch's rule: the focus on a page's control does not hold the panel.
void tst_WorkInPanel::focusDoesNotHoldItOnTheHostsFace() {
    TStoredWindow form;
    QVERIFY(!form.panel->keepOpenWhileFocused());
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), 180);
    form.pageEdits[0]->setFocus(Qt::MouseFocusReason);
    testing::flushEvents();
    testing::placeCursor(fixture->platform, form.panel, 400, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), Shut);
}

// The focus came into a page while the application was inactive, and keepOpenWhileFocused goes off
// before the panel opened for it: the shut panel takes the focus itself, as a shutting slide does
// (found by random use).
void tst_WorkInPanel::aFocusNoLongerHoldingItLeavesTheShutPanel() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    fixture->platform.SetActive(false);
    w.focus(w.lineEdit, Qt::OtherFocusReason);
    w.panel->setKeepOpenWhileFocused(false);
    fixture->platform.SetActive(true);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QCOMPARE(QApplication::focusWidget(), w.panel);
}

// A panel that shuts while a control on its page has the focus takes the focus itself: nothing typed
// goes where nobody can see it.
void tst_WorkInPanel::shuttingTakesTheFocusToThePanel() {
    TStoredWindow form;
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(20 * Tick);
    form.pageEdits[0]->setFocus(Qt::MouseFocusReason);
    testing::flushEvents();
    QCOMPARE(QApplication::focusWidget(), form.pageEdits[0]);

    testing::placeCursor(fixture->platform, form.panel, 400, 300);
    fixture->platform.Advance(Tick); // the watch decides to shut
    testing::flushEvents();
    QVERIFY(!form.panel->isExpanded());
    QCOMPARE(QApplication::focusWidget(), form.panel);
}

// Tab and Backtab pass over what nobody can see: the controls of a shut panel on the host's face, and
// those of the page behind the current one on both faces.
void tst_WorkInPanel::tabPassesOverUnseenControls_data() {
    QTest::addColumn<bool>("qtFace");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("expected");
    // The host's face: [edit] -> panel -> (page edits) -> edit.
    QTest::newRow("host, shut, Tab from the panel") << false << false << "page0"
                                                    << "panel" << true << "edit";
    QTest::newRow("host, shut, Backtab into the page") << false << false << "page0"
                                                       << "edit" << false << "panel";
    QTest::newRow("host, open, the current page") << false << true << "page0"
                                                  << "panel" << true << "page0";
    QTest::newRow("host, open, the page behind") << false << true << "page1"
                                                 << "page0" << true << "edit";
    // Qt's face: [editor] -> panel -> lineEdit, combo, buttons, (second page's edit).
    QTest::newRow("Qt, shut, the current page") << true << false << "lineEdit"
                                                << "panel" << true << "lineEdit";
    QTest::newRow("Qt, the page behind, Tab") << true << true << "secondEdit"
                                              << "button" << true << "editor";
    QTest::newRow("Qt, the page behind, Backtab") << true << true << "secondEdit"
                                                  << "editor" << false << "button";
}

void tst_WorkInPanel::tabPassesOverUnseenControls() {
    QFETCH(bool, qtFace);
    QFETCH(bool, open);
    QFETCH(QString, target);
    QFETCH(QString, from);
    QFETCH(bool, forward);
    QFETCH(QString, expected);
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;

    std::unique_ptr<QtWindow> w;
    std::unique_ptr<TStoredWindow> form;
    QHash<QString, QWidget*> widgets;
    if (qtFace) {
        w = std::make_unique<QtWindow>();
        w->show();
        widgets.insert(QStringLiteral("panel"), w->panel);
        widgets.insert(QStringLiteral("lineEdit"), w->lineEdit);
        widgets.insert(QStringLiteral("button"), w->button);
        widgets.insert(QStringLiteral("secondEdit"), w->secondEdit);
        widgets.insert(QStringLiteral("editor"), w->editor);
        testing::placeCursor(fixture->platform, w->panel, open ? 5 : 450, 200);
        w->settle(fixture->platform);
    } else {
        form = std::make_unique<TStoredWindow>();
        testing::showActive(form.get());
        widgets.insert(QStringLiteral("panel"), form->panel);
        widgets.insert(QStringLiteral("edit"), form->edit);
        widgets.insert(QStringLiteral("page0"), form->pageEdits[0]);
        widgets.insert(QStringLiteral("page1"), form->pageEdits[1]);
        testing::placeCursor(fixture->platform, form->panel, open ? 5 : 400, 300);
        fixture->platform.Advance(20 * Tick);
    }
    widgets.value(from)->setFocus(Qt::OtherFocusReason);
    testing::flushEvents();
    widgets.value(target)->setFocus(reason);
    testing::flushEvents();
    QWidget* expectedFocus = widgets.value(expected);
    if (expectedFocus->focusProxy())
        expectedFocus = expectedFocus->focusProxy(); // the host's edit holds a line edit
    QCOMPARE(QApplication::focusWidget(), expectedFocus);
}

// Where the controls that two panels hide lie by turns in the focus chain, Tab and Backtab go past all
// of them at once to the first control in sight: a panel that passed the focus on to a control the other
// panel hides had it passed back, from panel to panel, one round of the event loop each.
void tst_WorkInPanel::focusPassesOverWhatEitherPanelHides_data() {
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab from the left panel's page") << true;
    QTest::newRow("Backtab from the right panel") << false;
}

void tst_WorkInPanel::focusPassesOverWhatEitherPanelHides() {
    QFETCH(bool, forward);
    TwoPanelWindow w;
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QWidget* from = forward ? static_cast<QWidget*>(w.seen[0]) : w.right;
    QWidget* into = forward ? w.hidden[0] : w.hidden[3];
    QWidget* expected = forward ? static_cast<QWidget*>(w.right) : w.seen[0];
    from->setFocus(Qt::OtherFocusReason);
    testing::flushEvents();

    QSignalSpy moves(qApp, &QApplication::focusChanged);
    into->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    testing::flushEvents();
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(moves.size(), 2); // into the hidden control, then on to the one in sight
}

// On the focused panel Enter (or Space) opens it, holds it and puts the focus on the page's first
// control; Esc shuts it and gives the focus back.
void tst_WorkInPanel::enterOpensEscShuts_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_WorkInPanel::enterOpensEscShuts() {
    QFETCH(int, key);
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    w.focus(w.editor, Qt::MouseFocusReason);
    w.focus(w.panel);
    QCOMPARE(w.panel->Width(), Shut);

    QTest::keyClick(w.panel, Qt::Key(key));
    testing::flushEvents();
    QCOMPARE(QApplication::focusWidget(), w.lineEdit);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    w.panel->setKeepOpenWhileFocused(false); // held by the key, not by the focus
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    QTest::keyClick(w.lineEdit, Qt::Key_Escape);
    testing::flushEvents();
    QVERIFY(!w.panel->isExpanded());
    QCOMPARE(QApplication::focusWidget(), w.editor);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);

    // Esc also shuts a panel that the pointer opened, until the pointer has left and come back.
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    w.focus(w.lineEdit);
    QTest::keyClick(w.lineEdit, Qt::Key_Escape);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    w.away(fixture->platform);
    w.settle(fixture->platform);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
}

// Ctrl+Tab and Ctrl+Shift+Tab switch pages wherever the focus is in the panel, in a window that is not
// one of the host's forms; the focus follows to the new page.
void tst_WorkInPanel::ctrlTabSwitchesPagesInAPlainWindow() {
    QtWindow w;
    w.show();
    w.focus(w.lineEdit);
    QCOMPARE(w.panel->currentIndex(), 0);
    QTest::keyClick(w.lineEdit, Qt::Key_Tab, Qt::ControlModifier);
    testing::flushEvents();
    QCOMPARE(w.panel->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), w.secondEdit);
    // As an X server sends it: Backtab with Ctrl and Shift.
    QTest::keyClick(w.secondEdit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    testing::flushEvents();
    QCOMPARE(w.panel->currentIndex(), 0);
    QTest::keyClick(w.lineEdit, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier); // wraps around
    testing::flushEvents();
    QCOMPARE(w.panel->currentIndex(), 1);
    w.focus(w.editor, Qt::MouseFocusReason); // outside the panel Ctrl+Tab is not the panel's
    QTest::keyClick(w.editor, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.panel->currentIndex(), 1);
}

// A third page for QtWindow's panel: none (a page without a control), a widget holding a line edit, or
// a line edit itself given to addPage. Answers the control that takes the focus on it (or the panel).
QWidget* addThirdPage(QtWindow& w, const QString& kind) {
    if (kind == QLatin1String("no control")) {
        new QLabel(QStringLiteral("Nichts zu tun"), w.panel->addPage(QStringLiteral("Leer")));
        return w.panel;
    }
    auto* field = new QLineEdit;
    if (kind == QLatin1String("a line edit given")) {
        w.panel->addPage(field);
        return field;
    }
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->addWidget(new QLabel(QStringLiteral("Name")));
    column->addWidget(field);
    w.panel->addPage(widget);
    return field;
}

// Qt's face: Ctrl+Tab and Ctrl+Shift+Tab in an open panel move the focus from the control on the old
// page straight to the first control of the new page (or, where it has none, to the panel itself),
// before the old page hides: the focus passes through nothing beside the panel, and a panel that the
// focus or the keyboard holds open stays open.
void tst_WorkInPanel::ctrlTabTakesTheFocusAlongAndKeepsItOpen_data() {
    QTest::addColumn<bool>("byAction"); // opened by the toggle action, else by the focus alone
    QTest::addColumn<int>("fromPage");  // the current page, with the focus on its first control
    QTest::addColumn<bool>("back");     // Ctrl+Shift+Tab (as an X server sends it: Backtab)
    QTest::addColumn<QString>("third"); // what the third page holds
    QTest::newRow("Ctrl+Tab to the next page") << false << 0 << false << "no control";
    QTest::newRow("Ctrl+Shift+Tab back") << false << 1 << true << "no control";
    QTest::newRow("to a page without a control") << false << 1 << false << "no control";
    QTest::newRow("held by the action, to a page without a control") << true << 1 << false << "no control";
    QTest::newRow("held by the action, from a page without a control") << true << 2 << false << "no control";
    QTest::newRow("to a widget given to addPage") << false << 1 << false << "a widget given";
    QTest::newRow("back from a widget given to addPage") << false << 2 << true << "a line edit given";
}

void tst_WorkInPanel::ctrlTabTakesTheFocusAlongAndKeepsItOpen() {
    QFETCH(bool, byAction);
    QFETCH(int, fromPage);
    QFETCH(bool, back);
    QFETCH(QString, third);
    QtWindow w;
    QWidget* thirdFocus = addThirdPage(w, third);
    const QList<QWidget*> firstControls = {w.lineEdit, w.secondEdit, thirdFocus};
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    w.panel->setCurrentIndex(fromPage);
    w.focus(w.editor, Qt::MouseFocusReason);
    if (byAction)
        w.panel->toggleAction()->trigger();
    else
        w.focus(firstControls[fromPage]);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(QApplication::focusWidget(), firstControls[fromPage]);

    QSignalSpy expanded(w.panel, &TZarelAnimationPanel::expandedChanged);
    QSignalSpy moves(qApp, &QApplication::focusChanged);
    const int toPage = (fromPage + (back ? 2 : 1)) % 3;
    QWidget* from = QApplication::focusWidget();
    if (back)
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(from, Qt::Key_Tab, Qt::ControlModifier);
    testing::flushEvents();
    QCOMPARE(w.panel->currentIndex(), toPage);
    QCOMPARE(QApplication::focusWidget(), firstControls[toPage]);
    QCOMPARE(moves.size(), 1); // straight from the old page to the new one
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth); // [open] the pointer is away: the focus or the hold keeps it
    QCOMPARE(expanded.size(), 0);
    QCOMPARE(QApplication::focusWidget(), firstControls[toPage]);

    // The hold ends with the focus leaving the panel.
    w.focus(w.editor, Qt::MouseFocusReason);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
}

// The toggle action, Enter and Space on the focused panel put the focus into the current page's first
// control also where the page is a widget given to addPage (it lies beside the page that carries it).
void tst_WorkInPanel::theKeysOpenIntoAWidgetGivenAsAPage_data() {
    QTest::addColumn<int>("key"); // 0: the toggle action
    QTest::addColumn<QString>("given");
    for (const QString& given : {QStringLiteral("a widget given"), QStringLiteral("a line edit given")}) {
        QTest::newRow(qPrintable(QStringLiteral("toggle action, %1").arg(given))) << 0 << given;
        QTest::newRow(qPrintable(QStringLiteral("Enter, %1").arg(given))) << int(Qt::Key_Return) << given;
    }
    QTest::newRow("Space, a widget given") << int(Qt::Key_Space) << QStringLiteral("a widget given");
}

void tst_WorkInPanel::theKeysOpenIntoAWidgetGivenAsAPage() {
    QFETCH(int, key);
    QFETCH(QString, given);
    QtWindow w;
    QWidget* field = addThirdPage(w, given);
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    w.panel->setCurrentIndex(2);
    w.focus(w.editor, Qt::MouseFocusReason);
    if (key == 0) {
        w.panel->toggleAction()->trigger();
    } else {
        w.focus(w.panel);
        QTest::keyClick(w.panel, Qt::Key(key));
    }
    testing::flushEvents();
    QCOMPARE(QApplication::focusWidget(), field);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QCOMPARE(QApplication::focusWidget(), field);
}

// The toggle action of a hidden panel leaves the focus where it is: Qt lets a control inside a hidden
// widget take the focus, where nobody sees it, and it stayed there when its page went (found by random
// use: the panel itself, hidden, cannot take it over).
void tst_WorkInPanel::aHiddenPanelTakesNoFocus() {
    QtWindow w;
    w.show();
    w.focus(w.editor, Qt::MouseFocusReason);
    w.panel->hide();
    w.panel->toggleAction()->trigger();
    testing::flushEvents();
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(QApplication::focusWidget(), w.editor);
    w.panel->setCurrentIndex(1);
    testing::flushEvents();
    QCOMPARE(QApplication::focusWidget(), w.editor);
}

void tst_WorkInPanel::expandCollapseToggle() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QSignalSpy expanded(w.panel, &TZarelAnimationPanel::expandedChanged);

    w.panel->expand(); // held: the pointer away does not shut it
    QCOMPARE(expanded.size(), 1);
    QCOMPARE(expanded.last().at(0).toBool(), true);
    QVERIFY(w.panel->property("expanded").toBool());
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    w.panel->toggle();
    QCOMPARE(expanded.size(), 2);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);

    w.panel->toggle();
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    w.panel->collapse();
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QCOMPARE(expanded.size(), 4);
}

// The toggle action, as QDockWidget's: named after the title, checked while expanded; triggered it opens
// the panel with the focus inside, triggered again it shuts it with the focus back.
void tst_WorkInPanel::toggleAction() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    w.focus(w.editor, Qt::MouseFocusReason);
    QAction* action = w.panel->toggleAction();
    QCOMPARE(w.panel->toggleAction(), action);
    QCOMPARE(action->text(), QStringLiteral("Werkzeuge"));
    QVERIFY(action->isCheckable() && !action->isChecked());

    action->trigger();
    testing::flushEvents();
    QVERIFY(action->isChecked());
    QCOMPARE(QApplication::focusWidget(), w.lineEdit);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    action->trigger();
    testing::flushEvents();
    QVERIFY(!action->isChecked());
    QCOMPARE(QApplication::focusWidget(), w.editor);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);

    w.panel->setTitle(QStringLiteral("Ablage"));
    QCOMPARE(action->text(), QStringLiteral("Ablage"));
}

// Qt's face: pinned while shut, the panel opens, takes its open width in the layout at once and stays
// open; unpinned, the pointer decides again.
void tst_WorkInPanel::pinningAShutPanelOpensIt() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QCOMPARE(w.panel->minimumSizeHint().width(), Shut);

    w.panel->setPinned(true);
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(w.panel->minimumSizeHint().width(), OpenWidth); // the neighbours make room at once
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);

    w.panel->setPinned(false);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
}

// The toggle action's check follows the panel also where the pin holds it: checked while pinned open,
// and triggered then it shuts the panel, which lets go of the pin.
void tst_WorkInPanel::toggleActionOfAPinnedPanel() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    QAction* action = w.panel->toggleAction();
    w.panel->setPinned(true);
    w.settle(fixture->platform);
    QVERIFY(action->isChecked());
    QCOMPARE(w.panel->Width(), OpenWidth);

    action->trigger();
    QVERIFY(!action->isChecked());
    QVERIFY(!w.panel->isPinned());
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QVERIFY(!action->isChecked());

    action->trigger();
    w.settle(fixture->platform);
    QVERIFY(action->isChecked());
    QCOMPARE(w.panel->Width(), OpenWidth);
}

void tst_WorkInPanel::screenReadersExpandAndCollapse() {
    QtWindow w;
    w.show();
    w.away(fixture->platform);
    w.settle(fixture->platform);
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(w.panel);
    QVERIFY(panel && panel->actionInterface());
    const QStringList actions = panel->actionInterface()->actionNames();
    QVERIFY(actions.contains(QStringLiteral("expand")) && actions.contains(QStringLiteral("collapse")));
    panel->actionInterface()->doAction(QStringLiteral("expand"));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    QVERIFY(panel->state().expanded);
    panel->actionInterface()->doAction(QStringLiteral("collapse"));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QVERIFY(panel->state().collapsed);
}

QTEST_MAIN(tst_WorkInPanel)
#include "tst_workinpanel.moc"
