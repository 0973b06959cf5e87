// The Tabs list of a side panel: it reads empty whatever is written, its writes only render the
// caption strip again, and its update bracket sets the panel's Updating and holds back its painting.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/claZarelAnimationPanelTabStrings.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/forms/ClassBuilder.h>

#include <QTest>
#include <functional>

using namespace host;
using namespace zarel;

namespace {

// A shown window with a left side panel read from a stored description, with two pages.
class TTabsForm : public testing::StoredForm {
public:
    TTabsForm() {
        Read(QStringLiteral("object Form: TTabsForm\n ClientWidth = 880\n ClientHeight = 634\n"
                            " object Panel: TZarelAnimationPanel\n  Width = 180\n  Typ = apLeft\n"
                            "  object Page1: TZarelAnimationPanelTabsheet\n   AnimationPanel = Panel\n"
                            "   Caption = 'Seite 1'\n  end\n"
                            "  object Page2: TZarelAnimationPanelTabsheet\n   AnimationPanel = Panel\n"
                            "   Caption = 'Seite 2'\n   SavePageIndex = 1\n  end\n end\nend\n"));
        panel = Find<TZarelAnimationPanel>(QStringLiteral("Panel"));
    }

    TStrings* tabs() const { return panel->Tabs(); }
    int renders() const { return testing::renderCount(testing::PanelChildren(panel).strip); }

    TZarelAnimationPanel* panel = nullptr;
};

// A list whose every read of a line first lets the test look at the panel.
class WatchedList : public TStringList {
public:
    using TStringList::TStringList;
    std::function<void(int)> onGet;

protected:
    QString Get(int index) const override {
        if (onGet)
            onGet(index);
        return TStringList::Get(index);
    }
};

using TabsAction = std::function<void(TStrings&)>;

} // namespace

Q_DECLARE_METATYPE(TabsAction)

class tst_TabStrings : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void readsEmpty();
    void panelNotShownYet();
    void writingTabsCopiesInsideOneUpdateBracket();
    void writesRenderTheStrip_data();
    void writesRenderTheStrip();
    void nestedUpdateBrackets();
    void unlinkedAdapterDoesNothing_data();
    void unlinkedAdapterDoesNothing();
    void panelWithoutParentWindow_data();
    void panelWithoutParentWindow();
};

void tst_TabStrings::readsEmpty() {
    TTabsForm form;
    testing::showActive(&form);
    TStrings& tabs = *form.tabs();
    QCOMPARE(tabs.Count(), 0);
    QCOMPARE(tabs.Add(QStringLiteral("Seite 3")), 0);
    QCOMPARE(tabs.Count(), 0);
    QCOMPARE(tabs.AddObject(QStringLiteral("Seite 4"), form.panel), 0);
    QCOMPARE(tabs.Count(), 0);
    QCOMPARE(tabs.Strings(3), QString());
    QCOMPARE(tabs.Objects(3), nullptr);
    QCOMPARE(tabs.IndexOf(QStringLiteral("Seite 3")), -1);
    QCOMPARE(tabs.Text(), QString());
}

void tst_TabStrings::panelNotShownYet() {
    // The panel's window comes into being when it is first asked for.
    TTabsForm form;
    const int before = form.renders();
    QCOMPARE(form.tabs()->Count(), 0);
    QCOMPARE(form.tabs()->Add(QStringLiteral("x")), 0);
    QCOMPARE(form.renders() - before, 1);
}

void tst_TabStrings::writingTabsCopiesInsideOneUpdateBracket() {
    TTabsForm form;
    testing::showActive(&form);
    testing::PaintCounter paints(&form);
    TZarelAnimationPanel* panel = form.panel;
    TWinControl* strip = testing::PanelChildren(panel).strip;
    const int before = form.renders();

    WatchedList source{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QStringList seen;
    source.onGet = [&](int index) {
        testing::flushEvents(); // whatever was asked to paint would paint now
        seen << QStringLiteral("line %1: updating %2, suspended %3, renders %4, paints %5/%6")
                    .arg(index)
                    .arg(panel->Updating())
                    .arg(panel->PaintingSuspended())
                    .arg(form.renders() - before)
                    .arg(paints.paints(panel))
                    .arg(paints.paints(strip));
    };
    panel->SetTabs(source);

    // Clear renders once, then each added line once; nothing reaches the screen meanwhile.
    QCOMPARE(seen, (QStringList{QStringLiteral("line 0: updating 1, suspended 1, renders 1, paints 0/0"),
                                QStringLiteral("line 1: updating 1, suspended 1, renders 2, paints 0/0"),
                                QStringLiteral("line 2: updating 1, suspended 1, renders 3, paints 0/0")}));
    // The end of the bracket asks for a render once more, and the panel paints again. Nobody looked
    // between the last line's change and the end of the bracket: one render shows both.
    QCOMPARE(panel->Updating(), false);
    QCOMPARE(panel->PaintingSuspended(), false);
    QCOMPARE(form.renders() - before, 4);
    QCOMPARE(form.tabs()->Count(), 0);
    testing::flushEvents();
    QCOMPARE(paints.paints(panel), 1);
    QCOMPARE(paints.paints(strip), 1);
}

void tst_TabStrings::writesRenderTheStrip_data() {
    QTest::addColumn<TabsAction>("action");
    QTest::addColumn<int>("renders");

    QTest::newRow("text at 0") << TabsAction([](TStrings& t) { t.SetStrings(0, QStringLiteral("x")); }) << 1;
    QTest::newRow("Delete at 5") << TabsAction([](TStrings& t) { t.Delete(5); }) << 1;
    QTest::newRow("Clear") << TabsAction([](TStrings& t) { t.Clear(); }) << 1;
    QTest::newRow("Insert at 7") << TabsAction([](TStrings& t) { t.Insert(7, QStringLiteral("x")); }) << 1;
    QTest::newRow("Add") << TabsAction([](TStrings& t) { t.Add(QStringLiteral("x")); }) << 1;
    QTest::newRow("AddObject") << TabsAction([](TStrings& t) { t.AddObject(QStringLiteral("x"), &t); }) << 1;
    QTest::newRow("object at 0") << TabsAction([](TStrings& t) { t.SetObjects(0, &t); }) << 0;
    QTest::newRow("reads") << TabsAction([](TStrings& t) {
        t.Count();
        t.Strings(3);
        t.Objects(3);
    }) << 0;
}

void tst_TabStrings::writesRenderTheStrip() {
    QFETCH(TabsAction, action);
    QFETCH(int, renders);
    TTabsForm form;
    testing::showActive(&form);
    const int before = form.renders();
    action(*form.tabs());
    QCOMPARE(form.renders() - before, renders);
    QCOMPARE(form.tabs()->Count(), 0);
    QCOMPARE(form.panel->Updating(), false);
}

void tst_TabStrings::nestedUpdateBrackets() {
    TTabsForm form;
    testing::showActive(&form);
    testing::PaintCounter paints(&form);
    TZarelAnimationPanel* panel = form.panel;
    TStrings& tabs = *form.tabs();
    const int before = form.renders();
    const auto state = [&] {
        testing::flushEvents();
        return QStringLiteral("updating %1, suspended %2, renders %3, paints %4")
            .arg(panel->Updating())
            .arg(panel->PaintingSuspended())
            .arg(form.renders() - before)
            .arg(paints.paints(panel));
    };

    tabs.BeginUpdate();
    QCOMPARE(state(), QStringLiteral("updating 1, suspended 1, renders 0, paints 0"));
    tabs.BeginUpdate();
    panel->Invalidate();
    QCOMPARE(state(), QStringLiteral("updating 1, suspended 1, renders 0, paints 0"));
    tabs.EndUpdate(); // the inner end changes nothing
    QCOMPARE(state(), QStringLiteral("updating 1, suspended 1, renders 0, paints 0"));
    tabs.EndUpdate();
    QCOMPARE(state(), QStringLiteral("updating 0, suspended 0, renders 1, paints 1"));
}

void tst_TabStrings::unlinkedAdapterDoesNothing_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("not linked") << "none";
    QTest::newRow("linked to the caption strip") << "strip";
    QTest::newRow("linked to a page") << "page";
}

void tst_TabStrings::unlinkedAdapterDoesNothing() {
    QFETCH(QString, link);
    TTabsForm form;
    testing::showActive(&form);
    TZarelAnimationPanelTabStrings tabs;
    if (link == QLatin1String("strip"))
        tabs.AnimationPanel = testing::PanelChildren(form.panel).strip;
    else if (link == QLatin1String("page"))
        tabs.AnimationPanel = form.panel->Pages(0);
    const int before = form.renders();

    QCOMPARE(tabs.Count(), 0);
    QCOMPARE(tabs.Strings(3), QString());
    QCOMPARE(tabs.Objects(3), nullptr);
    tabs.BeginUpdate();
    QCOMPARE(form.panel->Updating(), false);
    QCOMPARE(form.panel->PaintingSuspended(), false);
    QCOMPARE(tabs.Add(QStringLiteral("x")), 0);
    tabs.SetStrings(0, QStringLiteral("y"));
    tabs.SetObjects(0, &form);
    tabs.Delete(5);
    tabs.Clear();
    tabs.EndUpdate();
    QCOMPARE(form.renders(), before);
    QCOMPARE(form.panel->Updating(), false);
}

void tst_TabStrings::panelWithoutParentWindow_data() {
    QTest::addColumn<TabsAction>("action");
    QTest::addColumn<bool>("updatingAfter");

    QTest::newRow("Count") << TabsAction([](TStrings& t) { t.Count(); }) << false;
    QTest::newRow("text") << TabsAction([](TStrings& t) { t.Strings(0); }) << false;
    QTest::newRow("object") << TabsAction([](TStrings& t) { t.Objects(0); }) << false;
    QTest::newRow("text written") << TabsAction([](TStrings& t) { t.SetStrings(0, QStringLiteral("x")); })
                                  << false;
    QTest::newRow("object written") << TabsAction([](TStrings& t) { t.SetObjects(0, &t); }) << false;
    QTest::newRow("Insert") << TabsAction([](TStrings& t) { t.Insert(0, QStringLiteral("x")); }) << false;
    QTest::newRow("Delete") << TabsAction([](TStrings& t) { t.Delete(0); }) << false;
    QTest::newRow("Clear") << TabsAction([](TStrings& t) { t.Clear(); }) << false;
    // Updating is set before the redraw switch is asked for, and stays set when that fails.
    QTest::newRow("BeginUpdate") << TabsAction([](TStrings& t) { t.BeginUpdate(); }) << true;
}

void tst_TabStrings::panelWithoutParentWindow() {
    QFETCH(TabsAction, action);
    QFETCH(bool, updatingAfter);
    TZarelAnimationPanel panel(static_cast<TComponent*>(nullptr)); // the host's, without an owner
    panel.SetName(QStringLiteral("AnimationPanel7"));
    const int before = testing::renderCount(testing::PanelChildren(&panel).strip);

    QString message;
    try {
        action(*panel.Tabs());
    } catch (const EInvalidOperation& e) {
        message = e.message();
    }
    QCOMPARE(message, QStringLiteral("Element 'AnimationPanel7' hat kein übergeordnetes Fenster"));
    QCOMPARE(panel.Updating(), updatingAfter);
    QCOMPARE(panel.PaintingSuspended(), false);
    QCOMPARE(testing::renderCount(testing::PanelChildren(&panel).strip), before);
}

QTEST_MAIN(tst_TabStrings)
#include "tst_tabstrings.moc"
