// The window designed in Qt Designer with the plugin (examples/designer/SidePanelWindow.ui), compiled
// with uic, on the virtual clock and cursor: the panel starts shut to its strip, opens to the width it
// was designed with, and holds its pages in the designed order with the designed current page.
#include "HostTestCase.h"
#include "ui_SidePanelWindow.h"

#include <QTest>

using namespace zarel;

class tst_DesignedWindow : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void asDesigned();
};

void tst_DesignedWindow::asDesigned() {
    // Inside a plain top-level window: the offscreen platform cannot pass the form's minimum size on to
    // a window, and says so.
    QWidget top;
    auto* window = new QWidget(&top);
    Ui::SidePanelWindow ui;
    ui.setupUi(window);
    top.resize(window->size());
    TZarelAnimationPanel* panel = ui.animationPanel;
    // [Format, Suchen, Info]; the third page was inserted in Designer as a plain widget.
    QStringList captions;
    for (int i = 0; i < panel->PageCount(); ++i)
        captions << panel->Pages(i)->Caption();
    QCOMPARE(captions, (QStringList{"Format", "Suchen", "Info"}));
    QCOMPARE(panel->pageWidget(2), ui.infoPage);
    QCOMPARE(panel->TabIndex(), 1);
    QCOMPARE(panel->ActivePage(), ui.searchPage);
    QCOMPARE(panel->title(), QStringLiteral("Werkzeuge"));

    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    testing::flushEvents();
    QCOMPARE(panel->Width(), TZarelAnimationPanel::CollapsedWidth);
    QCOMPARE(ui.editor->x(), TZarelAnimationPanel::CollapsedWidth);

    testing::placeCursor(fixture->platform, panel, 5, 200);
    fixture->platform.Advance(40 * TZarelAnimationPanel::TickPeriod);
    QCOMPARE(panel->Width(), 200);
    QVERIFY(ui.searchField->isVisible());
    QCOMPARE(ui.editor->x(), TZarelAnimationPanel::CollapsedWidth); // opened over the editor
    top.close();
}

QTEST_MAIN(tst_DesignedWindow)
#include "tst_designedwindow.moc"
