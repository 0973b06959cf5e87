// Pages of a side panel: the page list and its order, the active page, the focus that follows it,
// Ctrl+Tab cycling, and how a stored form restores order and active page.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"
#include "Unit2.h"
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Memo.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/forms/ClassBuilder.h>

#include <zarel/host/core/Messages.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

using namespace host;
using namespace zarel;

namespace {

// A shown window with a 180 px left panel and `count` pages named A, B, C, ... in page order.
struct PanelWindow {
    explicit PanelWindow(int count) {
        form = std::make_unique<TForm>(nullptr);
        form->SetName(QStringLiteral("Form"));
        form->SetClientWidth(880);
        form->SetClientHeight(634);
        panel = new TZarelAnimationPanel(form.get());
        panel->SetName(QStringLiteral("Panel"));
        panel->SetWidth(180);
        panel->SetParent(form.get());
        for (int i = 0; i < count; ++i) {
            auto* page = new TZarelAnimationPanelTabsheet(form.get());
            page->SetName(QString(QChar('A' + i)));
            page->SetCaption(page->Name());
            page->SetAnimationPanel(panel);
            pages.append(page);
        }
    }
    QString order() const {
        QString names;
        for (TZarelAnimationPanelTabsheet* page : panel->PageList()->Items())
            names += page->Name();
        return names;
    }
    std::unique_ptr<TForm> form;
    TZarelAnimationPanel* panel = nullptr;
    QList<TZarelAnimationPanelTabsheet*> pages;
};

int indexOf(const PanelWindow& w, TZarelAnimationPanelTabsheet* page) {
    return page ? int(w.pages.indexOf(page)) : -1;
}

// Applies a mask such as "101" to the pages' TabVisible.
void setTabVisible(PanelWindow& w, const QString& mask) {
    for (int i = 0; i < mask.size(); ++i)
        w.pages[i]->SetTabVisible(mask[i] == QLatin1Char('1'));
}

class RecordingDesigner : public TDesignerHook {
public:
    void Modified() override { ++modified; }
    int modified = 0;
};

// A form read from a stored description given as text.
class TPagesTestForm : public testing::StoredForm {
public:
    explicit TPagesTestForm(const QString& text) { Read(text); }
    TZarelAnimationPanel* panel() const { return Find<TZarelAnimationPanel>(QStringLiteral("Panel")); }
};

QString storedPanel(const QList<std::pair<QString, int>>& pages) {
    QString text = QStringLiteral("object Form: TPagesTestForm\n  ClientWidth = 880\n  ClientHeight = 634\n"
                                  "  object Panel: TZarelAnimationPanel\n    Width = 180\n    TabIndex = 0\n"
                                  "    ActivePage = %1\n")
                       .arg(pages.isEmpty() ? QStringLiteral("Panel") : pages.last().first);
    for (const auto& [name, saved] : pages)
        text +=
            QStringLiteral("    object %1: TZarelAnimationPanelTabsheet\n      AnimationPanel = Panel\n"
                           "      Caption = '%1'\n      PageIndex = %2\n      SavePageIndex = %2\n    end\n")
                .arg(name)
                .arg(saved);
    return text + QStringLiteral("  end\nend\n");
}

} // namespace

class tst_Pages : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void findNextPage_data();
    void findNextPage();
    void ctrlTabCycles_data();
    void ctrlTabCycles();
    void ctrlTabReachesPanelFromAFieldOnAPage();
    void ctrlTabWithFocusOutsideThePanelChangesNothing();
    void pageIndexMoves_data();
    void pageIndexMoves();
    void pageIndexErrors_data();
    void pageIndexErrors();
    void pageIndexOnUnlinkedPageChangesNothing();
    void tabIndexRefusals_data();
    void tabIndexRefusals();
    void tabIndexIsIgnoredDuringAnActivePageChange();
    void activePageRefusesForeignPages();
    void activePageNoneHidesThePage();
    void captionRedrawsTheStripAndTabVisibleDoesNot();
    void linkingTwiceOrToNothingChangesNothing();
    void linkedPageStaysBehindTheActivePage();
    void focusFollowsThePage_data();
    void focusFollowsThePage();
    void refusingControlAbandonsTheChange();
    void loadingRestoresOrderAndActivePage();
    void loadingTheDemonstrationWindow();
    void loadingTwoPagesWithTheSameSavedIndex();
    void loadingASavedIndexOutOfRangeFails();
    void loadingOrdersAsMovingEachPageInTurn();
    void listMovesTogetherAsOneByOne();
    void loadingRendersTheStripOnce();
    void destroyedPageLeavesTheList();
    void designingMarksTheFormModified();
};

void tst_Pages::findNextPage_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("visibleTabs");
    QTest::addColumn<int>("current"); // -1: none
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("checkTabVisible");
    QTest::addColumn<int>("expected"); // -1: none

    QTest::newRow("empty list") << 0 << "" << -1 << true << false << -1;
    QTest::newRow("none forward gives the first") << 3 << "111" << -1 << true << false << 0;
    QTest::newRow("none backward gives the last") << 3 << "111" << -1 << false << false << 2;
    QTest::newRow("C forward wraps to A") << 3 << "111" << 2 << true << true << 0;
    QTest::newRow("A backward wraps to C") << 3 << "111" << 0 << false << true << 2;
    QTest::newRow("A forward skips the hidden tab B") << 3 << "101" << 0 << true << true << 2;
    QTest::newRow("hidden tab counts without the check") << 3 << "101" << 0 << true << false << 1;
    QTest::newRow("only the current one qualifies") << 3 << "100" << 0 << true << true << 0;
    QTest::newRow("no tab visible") << 3 << "000" << 0 << true << true << -1;
    QTest::newRow("no tab visible, no current page") << 3 << "000" << -1 << false << true << -1;
}

void tst_Pages::findNextPage() {
    QFETCH(int, count);
    QFETCH(QString, visibleTabs);
    QFETCH(int, current);
    QFETCH(bool, forward);
    QFETCH(bool, checkTabVisible);
    QFETCH(int, expected);
    PanelWindow w(count);
    setTabVisible(w, visibleTabs);
    TZarelAnimationPanelTabsheet* cur = current >= 0 ? w.pages[current] : nullptr;
    QCOMPARE(indexOf(w, w.panel->FindNextPage(cur, forward, checkTabVisible)), expected);
}

void tst_Pages::ctrlTabCycles_data() {
    QTest::addColumn<QString>("visibleTabs");
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("expected");

    QTest::newRow("C active, Ctrl+Tab wraps to A") << "111" << 2 << false << 0;
    QTest::newRow("A active, Ctrl+Shift+Tab wraps to C") << "111" << 0 << true << 2;
    QTest::newRow("B's tab hidden, A active, Ctrl+Tab to C") << "101" << 0 << false << 2;
    QTest::newRow("only the active tab visible: nothing") << "010" << 1 << false << 1;
    QTest::newRow("no tab visible: nothing") << "000" << 1 << true << 1;
}

void tst_Pages::ctrlTabCycles() {
    QFETCH(QString, visibleTabs);
    QFETCH(int, active);
    QFETCH(bool, shift);
    QFETCH(int, expected);
    PanelWindow w(3);
    w.panel->SetActivePage(w.pages[active]);
    setTabVisible(w, visibleTabs);
    testing::showActive(w.form.get());
    w.panel->SetFocus();
    fixture->platform.Ctrl = true;
    fixture->platform.Shift = shift;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(indexOf(w, w.panel->ActivePage()), expected);
    QCOMPARE(w.panel->TabIndex(), expected);
}

void tst_Pages::ctrlTabReachesPanelFromAFieldOnAPage() {
    PanelWindow w(2);
    w.panel->SetActivePage(w.pages[0]);
    auto* edit = new TEdit(w.form.get());
    edit->SetParent(w.pages[0]);
    auto* memo = new TMemo(w.form.get());
    memo->SetParent(w.pages[1]);
    testing::showActive(w.form.get());
    edit->SetFocus();
    fixture->platform.Ctrl = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.panel->ActivePage(), w.pages[1]); // the page itself now has the focus
    memo->SetFocus();
    // Ctrl+Shift+Tab as a real X server delivers it: Backtab with both modifiers.
    fixture->platform.Shift = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
}

void tst_Pages::ctrlTabWithFocusOutsideThePanelChangesNothing() {
    PanelWindow w(2);
    w.panel->SetActivePage(w.pages[0]);
    auto* outside = new TEdit(w.form.get());
    outside->SetParent(w.form.get());
    outside->SetBounds(400, 10, 100, 21);
    testing::showActive(w.form.get());
    outside->SetFocus();
    fixture->platform.Ctrl = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
    // Without Ctrl the panel leaves a Tab alone as well.
    w.panel->SetFocus();
    fixture->platform.Ctrl = false;
    QVERIFY(!w.panel->DialogKey(Qt::Key_Tab));
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
}

void tst_Pages::pageIndexMoves_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("order");

    QTest::newRow("first to last") << 0 << 3 << "BCDA";
    QTest::newRow("last to first") << 3 << 0 << "DABC";
    QTest::newRow("inner move down") << 1 << 2 << "ACBD";
    QTest::newRow("same position") << 2 << 2 << "ABCD";
}

void tst_Pages::pageIndexMoves() {
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, order);
    PanelWindow w(4);
    const int renders = testing::renderCount(testing::PanelChildren(w.panel).strip);
    w.pages[page]->SetPageIndex(index);
    QCOMPARE(w.order(), order);
    QCOMPARE(w.pages[page]->PageIndex(), index);
    QCOMPARE(w.pages[page]->SavePageIndex(), index);
    QCOMPARE(testing::renderCount(testing::PanelChildren(w.panel).strip),
             renders + 1); // the strip is drawn again, moved or not
}

void tst_Pages::pageIndexErrors_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");

    QTest::newRow("past the last position")
        << 4
        << QStringLiteral("4 ist ein ungültiger Wert für PageIndex.  PageIndex muss zwischen 0 und 3 liegen");
    QTest::newRow("below zero") << -1 << QStringLiteral("Listenindex überschreitet das Maximum (-1)");
}

void tst_Pages::pageIndexErrors() {
    QFETCH(int, index);
    QFETCH(QString, message);
    PanelWindow w(4);
    w.pages[1]->SetSavePageIndex(7);
    try {
        w.pages[1]->SetPageIndex(index);
        QFAIL("no error raised");
    } catch (const EListError& e) {
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(w.order(), QStringLiteral("ABCD"));
    QCOMPARE(w.pages[1]->SavePageIndex(), 7);
}

void tst_Pages::pageIndexOnUnlinkedPageChangesNothing() {
    PanelWindow w(2);
    TZarelAnimationPanelTabsheet loose(static_cast<TComponent*>(nullptr));
    loose.SetSavePageIndex(5);
    loose.SetPageIndex(0);
    QCOMPARE(loose.PageIndex(), -1);
    QCOMPARE(loose.SavePageIndex(), 5);
    QCOMPARE(w.order(), QStringLiteral("AB"));
}

void tst_Pages::tabIndexRefusals_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    QTest::newRow("minus one") << -1 << 0;
    QTest::newRow("page count") << 3 << 0;
    QTest::newRow("hidden tab") << 1 << 0;
    QTest::newRow("visible tab") << 2 << 2;
}

void tst_Pages::tabIndexRefusals() {
    QFETCH(int, index);
    QFETCH(int, expected);
    PanelWindow w(3);
    w.panel->SetActivePage(w.pages[0]);
    w.pages[1]->SetTabVisible(false);
    w.panel->SetTabIndex(index);
    QCOMPARE(w.panel->TabIndex(), expected);
}

void tst_Pages::tabIndexIsIgnoredDuringAnActivePageChange() {
    PanelWindow w(3);
    w.panel->SetActivePage(w.pages[0]);
    auto* edit = new TEdit(w.form.get());
    edit->SetParent(w.pages[0]);
    testing::showActive(w.form.get());
    edit->SetFocus();
    // The field's exit handler runs while the change to B is under way: its TabIndex write is ignored.
    edit->OnExit = [&](TObject*) { w.panel->SetTabIndex(2); };
    w.panel->SetActivePage(w.pages[1]);
    QCOMPARE(w.panel->ActivePage(), w.pages[1]);
}

void tst_Pages::activePageRefusesForeignPages() {
    PanelWindow w(2);
    PanelWindow other(1);
    w.panel->SetActivePage(w.pages[0]);
    w.panel->SetActivePage(other.pages[0]);
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
    TZarelAnimationPanelTabsheet loose(static_cast<TComponent*>(nullptr));
    w.panel->SetActivePage(&loose);
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
    // A page with a hidden tab can still be made active through the property.
    w.pages[1]->SetTabVisible(false);
    w.panel->SetActivePage(w.pages[1]);
    QCOMPARE(w.panel->ActivePage(), w.pages[1]);
}

void tst_Pages::activePageNoneHidesThePage() {
    PanelWindow w(2);
    w.panel->SetActivePage(w.pages[1]);
    QVERIFY(w.pages[1]->Visible());
    QCOMPARE(w.panel->Controls().last(), w.pages[1]); // in front
    w.panel->SetActivePage(nullptr);
    QVERIFY(!w.pages[1]->Visible());
    QCOMPARE(w.panel->TabIndex(), -1);
    w.panel->SetActivePage(w.pages[0]);
    QVERIFY(w.pages[0]->Visible());
    QVERIFY(!w.pages[1]->Visible());
}

void tst_Pages::captionRedrawsTheStripAndTabVisibleDoesNot() {
    PanelWindow w(2);
    const int renders = testing::renderCount(testing::PanelChildren(w.panel).strip);
    w.pages[0]->SetCaption(QStringLiteral("Neu"));
    QCOMPARE(testing::renderCount(testing::PanelChildren(w.panel).strip), renders + 1);
    w.pages[0]->SetCaption(QStringLiteral("Neu")); // no test for an unchanged value
    QCOMPARE(testing::renderCount(testing::PanelChildren(w.panel).strip), renders + 2);
    w.pages[1]->SetTabVisible(false);
    QCOMPARE(testing::renderCount(testing::PanelChildren(w.panel).strip), renders + 2);
}

void tst_Pages::linkingTwiceOrToNothingChangesNothing() {
    PanelWindow w(2);
    w.pages[0]->SetAnimationPanel(w.panel);
    w.pages[0]->SetAnimationPanel(nullptr);
    w.pages[0]->SetAnimationPanel(w.form.get()); // not a side panel
    QCOMPARE(w.order(), QStringLiteral("AB"));
    QCOMPARE(w.pages[0]->AnimationPanel(), w.panel);
}

void tst_Pages::focusFollowsThePage_data() {
    QTest::addColumn<QString>("focusAt"); // "field": a field on the old page; "outside"
    QTest::addColumn<bool>("newPageCanFocus");
    QTest::addColumn<QString>("expectedActive"); // "new page", "panel", "outside"

    QTest::newRow("field on the old page, to the new page") << "field" << true << "new page";
    QTest::newRow("field on the old page, new page disabled") << "field" << false << "panel";
    QTest::newRow("focus outside the old page stays") << "outside" << true << "outside";
}

void tst_Pages::focusFollowsThePage() {
    QFETCH(QString, focusAt);
    QFETCH(bool, newPageCanFocus);
    QFETCH(QString, expectedActive);
    PanelWindow w(2);
    w.panel->SetActivePage(w.pages[0]);
    auto* field = new TEdit(w.form.get());
    field->SetParent(w.pages[0]);
    auto* outside = new TEdit(w.form.get());
    outside->SetParent(w.form.get());
    outside->SetBounds(400, 10, 100, 21);
    w.pages[1]->SetEnabled(newPageCanFocus);
    testing::showActive(w.form.get());
    (focusAt == QLatin1String("field") ? field : outside)->SetFocus();

    w.panel->SetActivePage(w.pages[1]);

    QCOMPARE(w.panel->ActivePage(), w.pages[1]);
    TControl* expected = expectedActive == QLatin1String("new page") ? static_cast<TControl*>(w.pages[1])
                         : expectedActive == QLatin1String("panel")  ? static_cast<TControl*>(w.panel)
                                                                     : static_cast<TControl*>(outside);
    QCOMPARE(w.form->ActiveControl(), expected);
    QVERIFY(expected->Focused() || expected->hasFocus());
}

void tst_Pages::refusingControlAbandonsTheChange() {
    PanelWindow w(2);
    w.panel->SetActivePage(w.pages[0]);
    auto* field = new TEdit(w.form.get());
    field->SetParent(w.pages[0]);
    testing::showActive(w.form.get());
    field->SetFocus();
    // The field does not let the focus go: it takes it back in its exit handler.
    field->OnExit = [field](TObject*) { field->SetFocus(); };

    w.panel->SetActivePage(w.pages[1]);

    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
    QCOMPARE(w.form->ActiveControl(), field);
    QVERIFY(w.pages[0]->Visible());
    QVERIFY(!w.pages[1]->Visible() || w.panel->Controls().last() != w.pages[1]);
}

void tst_Pages::loadingRestoresOrderAndActivePage() {
    // Stored in child order C(2), A(0), B(1): linked as C, A, B, ordered by the saved indexes.
    TPagesTestForm form(storedPanel({{"C", 2}, {"A", 0}, {"B", 1}}));
    TZarelAnimationPanel* panel = form.panel();
    QString order;
    for (TZarelAnimationPanelTabsheet* page : panel->PageList()->Items())
        order += page->Name();
    QCOMPARE(order, QStringLiteral("ABC"));
    QCOMPARE(panel->ActivePage()->Name(), QStringLiteral("A"));
    QCOMPARE(panel->TabIndex(), 0);
    QCOMPARE(panel->Controls().last()->Name(), QStringLiteral("A")); // in front
    for (TZarelAnimationPanelTabsheet* page : panel->PageList()->Items())
        QVERIFY2(page->Visible(), qPrintable(page->Name()));
}

void tst_Pages::loadingTheDemonstrationWindow() {
    TForm2 form(nullptr);
    QStringList left;
    for (TZarelAnimationPanelTabsheet* page : form.AnimationPanel1->PageList()->Items())
        left << page->Name();
    QCOMPARE(left, QStringList({"Page1", "Page3", "Page4", "Page6"}));
    QCOMPARE(form.AnimationPanel1->ActivePage(), form.Page1);
    QCOMPARE(form.AnimationPanel1->Controls().last(), form.Page1);
    QStringList right;
    for (TZarelAnimationPanelTabsheet* page : form.AnimationPanel2->PageList()->Items())
        right << page->Name();
    QCOMPARE(right, QStringList({"Page2", "Page5"}));
    QCOMPARE(form.AnimationPanel2->ActivePage(), form.Page2);
}

void tst_Pages::loadingTwoPagesWithTheSameSavedIndex() {
    // A and B both saved at 0: the later one in child order ends there.
    TPagesTestForm form(storedPanel({{"A", 0}, {"B", 0}, {"C", 2}}));
    QString order;
    for (TZarelAnimationPanelTabsheet* page : form.panel()->PageList()->Items())
        order += page->Name();
    QCOMPARE(order, QStringLiteral("BAC"));
    QCOMPARE(form.panel()->ActivePage()->Name(), QStringLiteral("B"));
}

void tst_Pages::loadingASavedIndexOutOfRangeFails() {
    try {
        TPagesTestForm form(storedPanel({{"A", 0}, {"B", 5}}));
        QFAIL("the load did not fail");
    } catch (const EReadError& e) {
        // The page's own error, reported where its saved index is stored.
        QCOMPARE(e.message(),
                 QStringLiteral(
                     "TEST, Zeile 18: Fehler beim Lesen von B.SavePageIndex: "
                     "5 ist ein ungültiger Wert für PageIndex.  PageIndex muss zwischen 0 und 1 liegen"));
    }
}

void tst_Pages::destroyedPageLeavesTheList() {
    PanelWindow w(3);
    w.panel->SetActivePage(w.pages[1]);
    testing::showActive(w.form.get());
    delete w.pages[1];
    QCOMPARE(w.order(), QStringLiteral("AC"));
    QCOMPARE(w.panel->ActivePage(), nullptr);
    QCOMPARE(w.panel->TabIndex(), -1);
    delete w.pages[2];
    QCOMPARE(w.order(), QStringLiteral("A"));
    w.panel->SelectNextPage(true, true);
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
    testing::flushEvents(); // the strip draws the remaining page without touching the dead ones
}

void tst_Pages::designingMarksTheFormModified() {
    for (bool designing : {false, true}) {
        PanelWindow w(2);
        RecordingDesigner designer;
        w.form->SetDesigner(&designer);
        w.form->SetDesigning(designing);
        w.panel->SetActivePage(w.pages[0]);
        w.panel->SelectNextPage(true, true);
        QCOMPARE(w.panel->ActivePage(), w.pages[1]);
        QCOMPARE(designer.modified, designing ? 1 : 0);
        w.form->SetDesigner(nullptr);
    }
}

void tst_Pages::linkedPageStaysBehindTheActivePage() {
    PanelWindow w(2);
    w.panel->SetActivePage(w.pages[0]);
    auto* late = new TZarelAnimationPanelTabsheet(w.form.get());
    late->SetName(QStringLiteral("Late"));
    late->SetAnimationPanel(w.panel);
    QCOMPARE(w.panel->ActivePage(), w.pages[0]);
    QCOMPARE(w.panel->Controls().last(), static_cast<TControl*>(w.pages[0]));
    w.panel->SetActivePage(late);
    QCOMPARE(w.panel->Controls().last(), static_cast<TControl*>(late));
}

// Loading puts the pages at their saved indices together. The result must be the one the pages
// always had when each moved in turn, in the order of the panel's children, with the error of the
// first saved index outside the list and the moves before it made: checked against that algorithm
// on small random panels (repeated and out-of-range indices, children in another order than pages).
void tst_Pages::loadingOrdersAsMovingEachPageInTurn() {
    QRandomGenerator random(20240611);
    for (int round = 0; round < 400; ++round) {
        const int count = 1 + int(random.bounded(7));
        PanelWindow w(count);
        for (int i = 0; i < count; ++i)
            w.pages[int(random.bounded(count))]->BringToFront();
        for (TZarelAnimationPanelTabsheet* page : w.pages)
            page->SetSavePageIndex(random.bounded(10) == 0 ? int(random.bounded(-1, count + 1))
                                                           : int(random.bounded(count)));

        // Each page in turn, as SetPageIndex moves it.
        QList<TZarelAnimationPanelTabsheet*> expected = w.panel->PageList()->Items();
        QString expectedError;
        for (TControl* child : w.panel->Controls()) {
            auto* page = dynamic_cast<TZarelAnimationPanelTabsheet*>(child);
            if (!page)
                continue;
            const int index = page->SavePageIndex();
            const int from = int(expected.indexOf(page));
            if (index > count - 1) {
                expectedError = QStringLiteral("%1 ist ein ungültiger Wert für PageIndex.  PageIndex muss "
                                               "zwischen 0 und %2 liegen")
                                    .arg(index)
                                    .arg(count - 1);
                break;
            }
            if (from == index)
                continue;
            if (index < 0) {
                expectedError = messages::SListIndexError(index);
                break;
            }
            expected.move(from, index);
        }

        QString error;
        try {
            w.panel->Loaded();
        } catch (const Exception& e) {
            error = e.message();
        }
        QCOMPARE(error, expectedError);
        QCOMPARE(w.panel->PageList()->Items(), expected);
    }
}

// The page list's moves made together give what the same moves one by one give, errors included.
void tst_Pages::listMovesTogetherAsOneByOne() {
    QRandomGenerator random(777);
    int values[12] = {};
    for (int round = 0; round < 1000; ++round) {
        const int count = int(random.bounded(9));
        TList<int> together;
        TList<int> oneByOne;
        for (int i = 0; i < count; ++i) {
            // Now and then an item listed twice.
            int* item = &values[random.bounded(8) == 0 && i > 0 ? int(random.bounded(i)) : i];
            together.Add(item);
            oneByOne.Add(item);
        }
        QList<std::pair<int*, int>> moves;
        const int moveCount = int(random.bounded(12));
        for (int m = 0; m < moveCount; ++m)
            moves.append({&values[random.bounded(count + 1)], random.bounded(8) == 0
                                                                  ? int(random.bounded(-1, count + 2))
                                                                  : int(random.bounded(count + 1))});

        QString errorOneByOne;
        try {
            for (const auto& [item, to] : moves)
                oneByOne.Move(oneByOne.IndexOf(item), to);
        } catch (const Exception& e) {
            errorOneByOne = e.message();
        }
        QString errorTogether;
        try {
            together.MoveEach(moves);
        } catch (const Exception& e) {
            errorTogether = e.message();
        }
        QCOMPARE(errorTogether, errorOneByOne);
        QCOMPARE(together.Items(), oneByOne.Items());
    }
}

// Reading a form and showing it renders its strip as often whatever the number of pages: the changes
// while it loads are shown by one picture, and that picture is what the pages show.
void tst_Pages::loadingRendersTheStripOnce() {
    const auto rendersWhileReading = [this](int count) {
        QList<std::pair<QString, int>> pages;
        for (int i = 0; i < count; ++i)
            pages.append({QStringLiteral("Page%1").arg(i), count - 1 - i});
        fixture->platform.Accessibility.clear(); // a strip before may have had the same address
        TPagesTestForm form(storedPanel(pages));
        testing::showActive(&form);
        TZarelAnimationPanelCaption* strip = testing::PanelChildren(form.panel()).strip;
        const host::TBitmap32& picture = testing::stripBitmap(strip);
        const QImage read = picture.image().copy();
        const int renders = testing::renderCount(strip);
        strip->UpdateTabs();
        [[maybe_unused]] const host::TBitmap32& again = testing::stripBitmap(strip);
        const bool same = picture.image() == read;
        return std::pair<int, bool>(renders, same);
    };
    const auto [few, fewSame] = rendersWhileReading(3);
    const auto [many, manySame] = rendersWhileReading(40);
    QVERIFY(fewSame);
    QVERIFY(manySame);
    QCOMPARE(many, few);
}

QTEST_MAIN(tst_Pages)
#include "tst_pages.moc"
