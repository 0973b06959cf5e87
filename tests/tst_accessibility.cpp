// What assistive technology sees of a side panel through Qt's accessibility framework: the caption
// strip as a list of page tabs (names, the selected tab, where each is drawn, the press that shows a
// page), the pin button as a toggle, the panel open or shut, and the events that tell of changes.
// Offscreen nothing listens, so the events are read from the platform seam's recorder; the interfaces
// themselves are Qt's, asked for as a screen reader's bridge asks.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace host;
using namespace zarel;

namespace {

constexpr int Tick = TZarelAnimationPanel::TickPeriod;
using testing::FourCaptions;
// The rows of the four tabs' outlines on the 26 x 603 strip: tab i runs from row i to row i + 1.
const QList<int> TabRows{4, 153, 303, 453, 602};

// A window of 880 x 634 with one side panel read from a stored description (shut, its first page
// active, its strip 26 x 603 at (0, 29) of the panel) and an edit that holds the focus.
class TPanelForm : public testing::PanelWindow {
public:
    explicit TPanelForm(const QString& typ = QStringLiteral("apLeft")) {
        Binding().Handler(QStringLiteral("FixedChange"), [this](TObject*) { ++fixedChanges; });
        ReadPanelWindow(QStringLiteral("TAccessibilityForm"), typ, FourCaptions, 634,
                        QStringLiteral("  OnFixedChange = FixedChange\n"));
        pin = testing::PanelChildren(panel).pinButton;
    }

    TSpeedButton* pin = nullptr;
    int fixedChanges = 0;
};

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QStringList tabNames(QAccessibleInterface* list) {
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

QList<int> selectedTabs(QAccessibleInterface* list) {
    QList<int> selected;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->state().selected)
            selected << i;
    return selected;
}

// The recorded events of one type about `object`, as "child: states" lines in order.
QStringList eventsAbout(const testing::VirtualPlatform& platform, const QObject* object,
                        QAccessible::Event type) {
    QStringList lines;
    for (const auto& event : platform.Accessibility) {
        if (event.object != object || event.type != type)
            continue;
        QStringList states;
        if (event.changed.selected)
            states << QStringLiteral("selected");
        if (event.changed.checked)
            states << QStringLiteral("checked");
        if (event.changed.pressed)
            states << QStringLiteral("pressed");
        if (event.changed.expanded)
            states << QStringLiteral("expanded");
        if (event.changed.collapsed)
            states << QStringLiteral("collapsed");
        lines << QStringLiteral("%1: %2").arg(event.child).arg(states.join(QLatin1Char(' ')));
    }
    return lines;
}

// What assistive technology reads of a panel's own texts: the pin's name and description, the strip's
// name, and the descriptions of the panel's expand and collapse actions.
QStringList panelTexts(TZarelAnimationPanel* panel) {
    const testing::PanelChildren parts(panel);
    QAccessibleInterface* pin = accessible(parts.pinButton);
    QAccessibleActionInterface* actions = accessible(panel)->actionInterface();
    return {pin->text(QAccessible::Name), pin->text(QAccessible::Description),
            accessible(parts.strip)->text(QAccessible::Name),
            actions->localizedActionDescription(QStringLiteral("expand")),
            actions->localizedActionDescription(QStringLiteral("collapse"))};
}

// The host's face always, Qt's face in German.
const QStringList GermanTexts{QStringLiteral("Anheften"),
                              QStringLiteral("Hält die Leiste offen, auch wenn der Mauszeiger sie verlässt"),
                              QStringLiteral("Seiten"), QStringLiteral("Öffnet die Leiste"),
                              QStringLiteral("Schließt die Leiste")};

} // namespace

class tst_Accessibility : public testing::HostTestCase {
    Q_OBJECT

public:
    tst_Accessibility()
        : HostTestCase(ReportedErrors::FailTheTest) {}

private slots:
    void stripIsAListOfPageTabs_data();
    void stripIsAListOfPageTabs();
    void tabsOfPagesThatCannotBeChosenAreLeftOut();
    void pressActionShowsItsPage_data();
    void pressActionShowsItsPage();
    void selectedTabFollowsTheActivePage();
    void activeTabIsFocusedWithThePanel();
    void tabAtAPointIsTheOneAPressChooses_data();
    void tabAtAPointIsTheOneAPressChooses();
    void tabNamesFollowCaptions();
    void tabsLeaveWithTheirPages();
    void pinButtonIsAToggle();
    void pinStateFollowsPinnedSetInCode();
    void panelTellsOpenOrShut();
    void aPanelInAPlainQtWindow();
    void stripOutsideAPanelHasNoTabs();
    void qtFaceSpeaksTheApplicationsLanguage_data();
    void qtFaceSpeaksTheApplicationsLanguage();
};

void tst_Accessibility::stripIsAListOfPageTabs_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("left");  // the tabs' first column in the strip
    QTest::addColumn<int>("right"); // and their last

    // The outline's side column and the edges up to the strip's open end.
    QTest::newRow("left") << "apLeft" << 2 << 25;
    QTest::newRow("right") << "apRight" << 0 << 24;
}

void tst_Accessibility::stripIsAListOfPageTabs() {
    QFETCH(QString, typ);
    QFETCH(int, left);
    QFETCH(int, right);
    TPanelForm form(typ);
    testing::showActive(&form);

    QAccessibleInterface* list = accessible(form.strip);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Seiten"));
    QCOMPARE(list->childCount(), 4);
    QCOMPARE(tabNames(list), FourCaptions);
    QCOMPARE(selectedTabs(list), QList<int>{0});
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* tab = list->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QVERIFY(tab->state().selectable);
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), i);
        QCOMPARE(list->child(i), tab); // the same tab every time it is asked for
        // Where the tab is drawn: its outline's rows, from the side column to the open end.
        const QRect drawn(QPoint(left, TabRows[i]), QPoint(right, TabRows[i + 1]));
        QCOMPARE(tab->rect(), QRect(form.strip->mapToGlobal(drawn.topLeft()), drawn.size()));
        QVERIFY(tab->actionInterface());
        QCOMPARE(tab->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
}

void tst_Accessibility::tabsOfPagesThatCannotBeChosenAreLeftOut() {
    TPanelForm form;
    testing::showActive(&form);
    form.pages[2]->SetTabVisible(false);

    QAccessibleInterface* list = accessible(form.strip);
    QCOMPARE(tabNames(list),
             (QStringList{QStringLiteral("Seite 1"), QStringLiteral("Seite 2"), QStringLiteral("Seite 4")}));
    // The third tab of the list is the fourth one drawn.
    const QRect drawn(QPoint(2, TabRows[3]), QPoint(25, TabRows[4]));
    QCOMPARE(list->child(2)->rect(), QRect(form.strip->mapToGlobal(drawn.topLeft()), drawn.size()));
}

void tst_Accessibility::pressActionShowsItsPage_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("hiddenPage"); // a page without a tab before the pressed one; -1: none
    QTest::addColumn<int>("page");       // the page of the third tab of the list
    QTest::newRow("panel without the focus") << false << -1 << 2;
    QTest::newRow("panel with the focus") << true << -1 << 2;
    // [Seite 1, Seite 3, Seite 4]: the third tab is the fourth page, not the third.
    QTest::newRow("a hidden tab before it") << false << 1 << 3;
}

// The press shows the page as a click on its tab does, and leaves the focus where it is; the strip is
// rendered once with the new active tab.
void tst_Accessibility::pressActionShowsItsPage() {
    QFETCH(bool, focused);
    QFETCH(int, hiddenPage);
    QFETCH(int, page);
    TPanelForm form;
    if (hiddenPage >= 0)
        form.pages[hiddenPage]->SetTabVisible(false);
    testing::showActive(&form);
    if (focused)
        form.panel->SetFocus();
    QSignalSpy changed(form.panel, &TZarelAnimationPanel::currentChanged);
    fixture->platform.Accessibility.clear();
    const int renders = testing::renderCount(form.strip);

    QAccessibleInterface* list = accessible(form.strip);
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form.panel->ActivePage(), form.pages[page]);
    QCOMPARE(form.panel->TabIndex(), page);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), page);
    QCOMPARE(form.panel->Focused(), focused);
    QCOMPARE(testing::renderCount(form.strip) - renders, 1);
    QCOMPARE(selectedTabs(list), QList<int>{2});
    // The tab that lost the selection and the one that got it; then the strip's selection.
    QCOMPARE(eventsAbout(fixture->platform, form.strip, QAccessible::StateChanged),
             (QStringList{QStringLiteral("0: selected"), QStringLiteral("2: selected")}));
    QCOMPARE(eventsAbout(fixture->platform, form.strip, QAccessible::Selection),
             QStringList{QStringLiteral("2: ")});

    // Another name is not an action; pressing the tab of the active page changes nothing.
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form.panel->ActivePage(), form.pages[page]);
    QCOMPARE(changed.count(), 1);
}

void tst_Accessibility::selectedTabFollowsTheActivePage() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* list = accessible(form.strip);
    fixture->platform.Accessibility.clear();

    form.panel->SetTabIndex(3);
    QCOMPARE(selectedTabs(list), QList<int>{3});
    form.panel->SetActivePage(nullptr);
    QCOMPARE(selectedTabs(list), QList<int>());
    form.panel->setCurrentIndex(1);
    QCOMPARE(selectedTabs(list), QList<int>{1});
    QCOMPARE(eventsAbout(fixture->platform, form.strip, QAccessible::StateChanged),
             (QStringList{QStringLiteral("0: selected"), QStringLiteral("3: selected"),
                          QStringLiteral("3: selected"), QStringLiteral("1: selected")}));
}

void tst_Accessibility::activeTabIsFocusedWithThePanel() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* list = accessible(form.strip);
    QVERIFY(!list->child(0)->state().focused);
    form.panel->SetFocus();
    QVERIFY(list->child(0)->state().focused);
    QVERIFY(!list->child(1)->state().focused);
}

void tst_Accessibility::tabAtAPointIsTheOneAPressChooses_data() {
    QTest::addColumn<QPoint>("point"); // in the strip's coordinates
    QTest::addColumn<QString>("tab");  // empty: none

    // Row 154 lies in the drawn second tab and still belongs to the first, as for a press.
    QTest::newRow("row 154") << QPoint(12, 154) << "Seite 1";
    QTest::newRow("row 155") << QPoint(12, 155) << "Seite 2";
    QTest::newRow("row 304") << QPoint(12, 304) << "Seite 3";
    QTest::newRow("last row") << QPoint(12, 602) << "Seite 4";
    QTest::newRow("left of the strip") << QPoint(-1, 100) << "";
    QTest::newRow("below the strip") << QPoint(12, 603) << "";
}

void tst_Accessibility::tabAtAPointIsTheOneAPressChooses() {
    QFETCH(QPoint, point);
    QFETCH(QString, tab);
    TPanelForm form;
    testing::showActive(&form);
    const QPoint global = form.strip->mapToGlobal(point);
    QAccessibleInterface* found = accessible(form.strip)->childAt(global.x(), global.y());
    QCOMPARE(found ? found->text(QAccessible::Name) : QString(), tab);
}

void tst_Accessibility::tabNamesFollowCaptions() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* list = accessible(form.strip);
    fixture->platform.Accessibility.clear();
    form.pages[1]->SetCaption(QStringLiteral("Neu"));
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Neu"));
    QCOMPARE(eventsAbout(fixture->platform, form.strip, QAccessible::NameChanged),
             QStringList{QStringLiteral("1: ")});
}

// A page that goes takes its tab with it; the tabs of the others stay the same objects.
void tst_Accessibility::tabsLeaveWithTheirPages() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* list = accessible(form.strip);
    QAccessibleInterface* first = list->child(0);
    const QAccessible::Id third = QAccessible::uniqueId(list->child(2));

    delete form.pages[2];
    QCOMPARE(list->childCount(), 3);
    QCOMPARE(tabNames(list),
             (QStringList{QStringLiteral("Seite 1"), QStringLiteral("Seite 2"), QStringLiteral("Seite 4")}));
    QCOMPARE(QAccessible::accessibleInterface(third), nullptr);
    QCOMPARE(list->child(0), first);
}

// The pin is a toggle named in German; pressed by assistive technology it does what a click does: the
// panel is pinned, the hover watch stops, OnFixedChange fires.
void tst_Accessibility::pinButtonIsAToggle() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* pin = accessible(form.pin);
    QVERIFY(pin);
    QCOMPARE(pin->role(), QAccessible::Button);
    QCOMPARE(pin->text(QAccessible::Name), QStringLiteral("Anheften"));
    QVERIFY(!pin->text(QAccessible::Description).isEmpty());
    QVERIFY(pin->state().checkable);
    QVERIFY(!pin->state().checked);
    QVERIFY(!pin->state().pressed);
    QVERIFY(pin->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy pinned(form.panel, &TZarelAnimationPanel::pinnedChanged);
    fixture->platform.Accessibility.clear();

    pin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(form.panel->Fixed());
    QVERIFY(pin->state().checked);
    QVERIFY(pin->state().pressed); // a toggle that is on stays pressed
    QVERIFY(!testing::PanelChildren(form.panel).timerState->Running());
    QCOMPARE(form.fixedChanges, 1);
    QCOMPARE(pinned.count(), 1);
    QCOMPARE(eventsAbout(fixture->platform, form.pin, QAccessible::StateChanged),
             QStringList{QStringLiteral("-1: checked pressed")});

    pin->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!form.panel->Fixed());
    QVERIFY(!pin->state().checked);
    QVERIFY(testing::PanelChildren(form.panel).timerState->Running());
    QCOMPARE(form.fixedChanges, 2);
    QCOMPARE(eventsAbout(fixture->platform, form.pin, QAccessible::StateChanged).size(), 2);
}

void tst_Accessibility::pinStateFollowsPinnedSetInCode() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* pin = accessible(form.pin);
    fixture->platform.Accessibility.clear();
    form.panel->SetFixed(true);
    form.panel->SetFixed(true); // unchanged: nothing more to tell
    QVERIFY(pin->state().checked);
    QCOMPARE(form.fixedChanges, 0);
    QCOMPARE(eventsAbout(fixture->platform, form.pin, QAccessible::StateChanged),
             QStringList{QStringLiteral("-1: checked pressed")});
}

// Expanded while it opens and is open, collapsed while it shuts and is shut; the end of each slide is
// told, the watch's decision is not.
void tst_Accessibility::panelTellsOpenOrShut() {
    TPanelForm form;
    testing::showActive(&form);
    QAccessibleInterface* panel = accessible(form.panel);
    QVERIFY(panel);
    QCOMPARE(panel->role(), QAccessible::Pane);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("AnimationPanel"));
    QVERIFY(panel->state().expandable);
    QVERIFY(panel->state().collapsed && !panel->state().expanded);
    fixture->platform.Accessibility.clear();

    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    fixture->platform.Advance(Tick); // the watch decides to open
    QVERIFY(panel->state().expanded && !panel->state().collapsed);
    QCOMPARE(eventsAbout(fixture->platform, form.panel, QAccessible::StateChanged), QStringList());
    fixture->platform.Advance(20 * Tick); // 16 steps to 180
    QCOMPARE(form.panel->Width(), 180);
    QCOMPARE(eventsAbout(fixture->platform, form.panel, QAccessible::StateChanged),
             QStringList{QStringLiteral("-1: expanded collapsed")});

    testing::placeCursor(fixture->platform, form.panel, 400, 300);
    fixture->platform.Advance(20 * Tick);
    QCOMPARE(form.panel->Width(), TZarelAnimationPanel::CollapsedWidth);
    QVERIFY(panel->state().collapsed);
    QCOMPARE(eventsAbout(fixture->platform, form.panel, QAccessible::StateChanged).size(), 2);

    form.panel->setTitle(QStringLiteral("Werkzeuge"));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Werkzeuge"));
}

// Nothing registered and no stored form: a panel made in code in a plain Qt window has the same face.
void tst_Accessibility::aPanelInAPlainQtWindow() {
    QWidget window;
    window.resize(600, 400);
    auto* layout = new QHBoxLayout(&window);
    // The offscreen platform cannot pass a window's minimum size on, and says so.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto* panel = new TZarelAnimationPanel(&window);
    panel->addPage(QStringLiteral("Format"));
    panel->addPage(QStringLiteral("Farbe"));
    layout->addWidget(panel);
    layout->addWidget(new QWidget(&window), 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(accessible(panel)->role(), QAccessible::Pane);
    QAccessibleInterface* list = accessible(testing::PanelChildren(panel).strip);
    QCOMPARE(tabNames(list), (QStringList{QStringLiteral("Format"), QStringLiteral("Farbe")}));
    QCOMPARE(selectedTabs(list), QList<int>{0});
    QAccessibleInterface* pin = accessible(testing::PanelChildren(panel).pinButton);
    // Named in the application's language, as its tooltip reads.
    QVERIFY(!pin->text(QAccessible::Name).isEmpty());
    QCOMPARE(pin->text(QAccessible::Name), testing::PanelChildren(panel).pinButton->toolTip());
    pin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(panel->property("pinned").toBool());
    window.close();
}

void tst_Accessibility::stripOutsideAPanelHasNoTabs() {
    TForm form(nullptr);
    TZarelAnimationPanelCaption* strip = testing::showStripOutsideAPanel(form);
    QAccessibleInterface* list = accessible(strip);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), 0);
    QCOMPARE(list->child(0), nullptr);
    const QPoint inside = strip->mapToGlobal(QPoint(12, 100));
    QCOMPARE(list->childAt(inside.x(), inside.y()), nullptr);
}

// Qt's face speaks the application's language: with German (the translation that the library
// carries), its texts are German; with English, or a language it has no translation for, they are the
// English source texts. It follows a change of the language at the LanguageChange that Qt sends round,
// and a panel made afterwards speaks the new one. The host's face (a stored form's panel) keeps its
// German texts, and its pin has no tooltip.
void tst_Accessibility::qtFaceSpeaksTheApplicationsLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts"); // as panelTexts() reads them

    const QStringList english{
        QStringLiteral("Pin"), QStringLiteral("Keeps the panel open when the pointer leaves it"),
        QStringLiteral("Pages"), QStringLiteral("Opens the panel"), QStringLiteral("Closes the panel")};
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << GermanTexts;
    QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << GermanTexts;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << english;
    QTest::newRow("French: no translation") << QLocale(QLocale::French, QLocale::France) << english;
}

void tst_Accessibility::qtFaceSpeaksTheApplicationsLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    // As an application switches its language: another locale, then the LanguageChange that
    // installing its translator sends round. Afterwards the language the test began with.
    const auto speak = [](const QLocale& language) {
        QLocale::setDefault(language);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(qApp, &change);
        testing::flushEvents();
    };
    const QLocale before;
    const auto restored = qScopeGuard([&] { speak(before); });

    QWidget window;
    auto* panel = new TZarelAnimationPanel(&window);
    panel->addPage(QStringLiteral("Format"));
    TPanelForm form;
    speak(locale);
    auto* later = new TZarelAnimationPanel(&window);

    QCOMPARE(panelTexts(panel), texts);
    QCOMPARE(testing::PanelChildren(panel).pinButton->toolTip(), texts.first());
    QCOMPARE(panelTexts(later), texts);
    QCOMPARE(testing::PanelChildren(later).pinButton->toolTip(), texts.first());
    QCOMPARE(panelTexts(form.panel), GermanTexts);
    QCOMPARE(form.pin->toolTip(), QString());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
