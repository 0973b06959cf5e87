// The side panel as Qt code uses it: meta-objects, the QWidget-parent constructor and how it docks,
// pages added in code, the properties with their notify signals, the signals at the moments of the
// panel's events, and the panel in a layout beside other widgets.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/claZarelShapePanel.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

using namespace host;
using namespace zarel;

namespace {

constexpr int Tick = TZarelAnimationPanel::TickPeriod;
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;

// A plain Qt window 600 x 400; with `layout`, a panel and a content widget side by side in a
// QHBoxLayout without margins or spacing, else the panel as a free child.
struct QtWindow {
    explicit QtWindow(bool layout, TZarelAnimationPanel::Side side = TZarelAnimationPanel::Side::Left) {
        window.resize(600, 400);
        panel = new TZarelAnimationPanel(&window);
        panel->setSide(side);
        content = new QWidget(&window);
        if (layout) {
            auto* row = new QHBoxLayout(&window);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            // The offscreen platform cannot pass a window's minimum size on, and says so.
            row->setSizeConstraint(QLayout::SetNoConstraint);
            if (side == TZarelAnimationPanel::Side::Left)
                row->addWidget(panel);
            row->addWidget(content, 1);
            if (side == TZarelAnimationPanel::Side::Right)
                row->addWidget(panel);
        }
    }
    ~QtWindow() { window.close(); }

    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::flushEvents();
    }
    // Runs the virtual clock until the panel rests.
    void settle(testing::VirtualPlatform& platform) { testing::settlePanel(platform, panel); }
    void hover(testing::VirtualPlatform& platform) { testing::placeCursor(platform, panel, 5, 200); }
    void leave(testing::VirtualPlatform& platform) {
        platform.MoveCursor(window.mapToGlobal(QPoint(window.width() / 2, 200)));
    }

    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
    QWidget* content = nullptr;
};

QString describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Drags `handle` with the left button from `at` (in its own coordinates) by `by`, halfway first.
void dragHandle(QSplitterHandle* handle, const QPoint& at, const QPoint& by) {
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(handle, at + by / 2);
    QTest::mouseMove(handle, at + by);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at + by);
    testing::flushEvents();
}

} // namespace

class tst_QtSurface : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void metaObjectsNameTheClasses();
    void constructorsByArgument();
    void faceByArgument_data();
    void faceByArgument();
    void qtParentDocksAndShutsWhenShown_data();
    void qtParentDocksAndShutsWhenShown();
    void addPage();
    void propertiesAndNotifySignals();
    void pinnedByCodeHoldsThePanelOpen();
    void pinClickReportsAfterOnFixedChange();
    void pinClickedWhileShuttingOpensAgain();
    void steppedAndSlideFinished();
    void openWidthWrittenInCode();
    void aPageMovesBetweenPanels();
    void aCarriedWidgetDiesWithItsPanel();
    void layoutKeepsTheStripAndTheSlideLiesOver_data();
    void layoutKeepsTheStripAndTheSlideLiesOver();
    void layoutMakesRoomWhilePinnedAndFollowsTheUnpin();
    void inASplitterAsInALayout_data();
    void inASplitterAsInALayout();
    void aVerticalSplittersHandleMovesAPinnedPanel_data();
    void aVerticalSplittersHandleMovesAPinnedPanel();
    void aSplitterGivesTheStartingWidth_data();
    void aSplitterGivesTheStartingWidth();
    void pageWithALayoutKeepsItsOpenSize();
    void pagesAsUicAddsThem();
    void insertAndRemovePages_data();
    void insertAndRemovePages();
};

void tst_QtSurface::metaObjectsNameTheClasses() {
    TZarelAnimationPanel panel(nullptr);
    TZarelAnimationPanelTabsheet page(nullptr);
    TZarelShapePanel shape(nullptr);
    QCOMPARE(panel.metaObject()->className(), "zarel::TZarelAnimationPanel");
    QCOMPARE(page.metaObject()->className(), "zarel::TZarelAnimationPanelTabsheet");
    QCOMPARE(shape.metaObject()->className(), "zarel::TZarelShapePanel");
    QCOMPARE(testing::PanelChildren(&panel).strip->metaObject()->className(),
             "zarel::TZarelAnimationPanelCaption");
    QWidget* asWidget = &page;
    QCOMPARE(qobject_cast<TZarelShapePanel*>(asWidget), &page);
    QCOMPARE(qobject_cast<TZarelAnimationPanel*>(asWidget), nullptr);
    QVERIFY(panel.inherits("zarel::TZarelShapePanel") == false);
    QVERIFY(page.inherits("zarel::TZarelShapePanel"));
}

void tst_QtSurface::constructorsByArgument() {
    // A host control is an owner, as in the host library: owned, not parented.
    TForm form(nullptr);
    auto* owned = new TZarelAnimationPanel(&form);
    QCOMPARE(owned->Owner(), &form);
    QCOMPARE(owned->parentWidget(), nullptr);
    // A plain widget is a parent: parented, owned by nothing.
    QWidget plain;
    auto* child = new TZarelAnimationPanel(&plain);
    QCOMPARE(child->Owner(), nullptr);
    QCOMPARE(child->parentWidget(), &plain);
    // A page made with a side panel as its Qt parent joins it; with a form it is only owned.
    auto* page = new TZarelAnimationPanelTabsheet(static_cast<QWidget*>(child));
    QCOMPARE(page->AnimationPanel(), child);
    QCOMPARE(child->PageCount(), 1);
    auto* ownedPage = new TZarelAnimationPanelTabsheet(&form);
    QCOMPARE(ownedPage->Owner(), &form);
    QCOMPARE(ownedPage->AnimationPanel(), nullptr);
}

// What a constructor is given chooses the face: a QWidget parent, none, or nullptr Qt's (as for any
// QWidget); an owner the host's, also a null one. The same for the panel, the page and the shape panel.
struct Made {
    TZarelAnimationPanel* panel;
    TZarelAnimationPanelTabsheet* page;
    TZarelShapePanel* shape;
};
using MadeWith = std::function<Made(QWidget* parent, TForm* owner)>;
Q_DECLARE_METATYPE(MadeWith)

void tst_QtSurface::faceByArgument_data() {
    QTest::addColumn<MadeWith>("made");
    QTest::addColumn<bool>("qtFace");

    QTest::newRow("no argument") << MadeWith([](QWidget*, TForm*) {
        return Made{new TZarelAnimationPanel(), new TZarelAnimationPanelTabsheet(), new TZarelShapePanel()};
    }) << true;
    QTest::newRow("nullptr") << MadeWith([](QWidget*, TForm*) {
        return Made{new TZarelAnimationPanel(nullptr), new TZarelAnimationPanelTabsheet(nullptr),
                    new TZarelShapePanel(nullptr)};
    }) << true;
    QTest::newRow("QWidget parent") << MadeWith([](QWidget* parent, TForm*) {
        return Made{new TZarelAnimationPanel(parent), new TZarelAnimationPanelTabsheet(parent),
                    new TZarelShapePanel(parent)};
    }) << true;
    QTest::newRow("null QWidget") << MadeWith([](QWidget*, TForm*) {
        QWidget* none = nullptr;
        return Made{new TZarelAnimationPanel(none), new TZarelAnimationPanelTabsheet(none),
                    new TZarelShapePanel(none)};
    }) << true;
    QTest::newRow("owner") << MadeWith([](QWidget*, TForm* owner) {
        return Made{new TZarelAnimationPanel(owner), new TZarelAnimationPanelTabsheet(owner),
                    new TZarelShapePanel(owner)};
    }) << false;
    QTest::newRow("explicit null owner") << MadeWith([](QWidget*, TForm*) {
        auto* none = static_cast<TComponent*>(nullptr);
        return Made{new TZarelAnimationPanel(none), new TZarelAnimationPanelTabsheet(none),
                    new TZarelShapePanel(none)};
    }) << false;
}

void tst_QtSurface::faceByArgument() {
    QFETCH(MadeWith, made);
    QFETCH(bool, qtFace);
    QWidget parent;
    TForm owner(nullptr);
    const Made m = made(&parent, &owner);
    // What neither a parent nor an owner holds is the test's.
    std::vector<std::unique_ptr<QWidget>> loose;
    for (TControl* c : std::initializer_list<TControl*>{m.panel, m.page, m.shape})
        if (!c->parentWidget() && !c->Owner())
            loose.emplace_back(c);

    // The panel: Qt's face watches its own rectangle and stays open while it holds the focus; the
    // host's watches its half of the screen and does not.
    QCOMPARE(m.panel->hoverArea(),
             qtFace ? TZarelAnimationPanel::HoverArea::Panel : TZarelAnimationPanel::HoverArea::HalfPlane);
    QCOMPARE(m.panel->keepOpenWhileFocused(), qtFace);
    // The page and the shape panel: Qt's face wears its palette and follows it, the host's keeps its
    // own colour.
    for (TZarelShapePanel* shape : {static_cast<TZarelShapePanel*>(m.page), m.shape}) {
        QPalette palette = shape->palette();
        palette.setColor(QPalette::Window, QColor(20, 40, 60));
        shape->setPalette(palette);
        QCOMPARE(shape->color(), qtFace ? QColor(20, 40, 60) : QColor(248, 243, 236));
    }
}

void tst_QtSurface::qtParentDocksAndShutsWhenShown_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::newRow("left") << TZarelAnimationPanel::Side::Left;
    QTest::newRow("right") << TZarelAnimationPanel::Side::Right;
}

void tst_QtSurface::qtParentDocksAndShutsWhenShown() {
    QFETCH(TZarelAnimationPanel::Side, side);
    QtWindow w(false, side);
    w.panel->addPage(QStringLiteral("Seite 1"));
    QCOMPARE(w.panel->Width(), 100); // open width until shown
    w.show();
    const int left = side == TZarelAnimationPanel::Side::Left ? 0 : 600 - Shut;
    QCOMPARE(describe(w.panel->geometry()), describe({left, 0, Shut, 400}));
    QCOMPARE(w.panel->MaxWidth(), 100);

    w.window.resize(700, 500); // docked: the panel keeps to its edge at the full height
    testing::flushEvents();
    QCOMPARE(describe(w.panel->geometry()),
             describe({side == TZarelAnimationPanel::Side::Left ? 0 : 700 - Shut, 0, Shut, 500}));

    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), 100);
    QCOMPARE(w.panel->geometry().right(), side == TZarelAnimationPanel::Side::Left ? 99 : 699);
}

void tst_QtSurface::addPage() {
    QtWindow w(false);
    QSignalSpy current(w.panel, &TZarelAnimationPanel::currentChanged);
    TZarelAnimationPanelTabsheet* first = w.panel->addPage(QStringLiteral("Eins"));
    TZarelAnimationPanelTabsheet* second = w.panel->addPage(QStringLiteral("Zwei"));
    // [Eins, Zwei], the first one current
    QCOMPARE(w.panel->PageCount(), 2);
    QCOMPARE(w.panel->Pages(1), second);
    QCOMPARE(second->Caption(), QStringLiteral("Zwei"));
    QCOMPARE(w.panel->ActivePage(), first);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.takeFirst().at(0).toInt(), 0);
    QCOMPARE(first->Owner(), nullptr);
    QCOMPARE(first->parentWidget(), w.panel);

    w.panel->setCurrentIndex(1);
    QCOMPARE(w.panel->ActivePage(), second);
    QCOMPARE(current.takeFirst().at(0).toInt(), 1);
    w.panel->setCurrentIndex(5); // outside the pages: nothing
    QCOMPARE(w.panel->ActivePage(), second);
    QVERIFY(current.isEmpty());
    // The current page moves to the front of the list: its index changes, the page does not.
    second->SetPageIndex(0);
    QCOMPARE(current.takeFirst().at(0).toInt(), 0);
    // Pages go with the panel, which is their parent.
    QPointer<TZarelAnimationPanelTabsheet> watched(first);
    delete w.panel;
    w.panel = nullptr;
    QVERIFY(watched.isNull());
}

void tst_QtSurface::propertiesAndNotifySignals() {
    QtWindow w(false);
    w.show();
    TZarelAnimationPanel* panel = w.panel;
    QSignalSpy pinned(panel, &TZarelAnimationPanel::pinnedChanged);
    QSignalSpy openWidth(panel, &TZarelAnimationPanel::openWidthChanged);
    QSignalSpy title(panel, &TZarelAnimationPanel::titleChanged);
    QSignalSpy side(panel, &TZarelAnimationPanel::sideChanged);

    QCOMPARE(panel->property("title").toString(), QStringLiteral("AnimationPanel"));
    QVERIFY(panel->setProperty("title", QStringLiteral("Werkzeuge")));
    QCOMPARE(testing::PanelChildren(panel).captionLabel->Caption(), QStringLiteral("Werkzeuge"));
    QCOMPARE(title.count(), 1);
    panel->setTitle(QStringLiteral("Werkzeuge")); // unchanged: no signal
    QCOMPARE(title.count(), 1);

    QVERIFY(panel->setProperty("openWidth", 180));
    QCOMPARE(panel->MaxWidth(), 180);
    QCOMPARE(openWidth.count(), 1);
    QCOMPARE(openWidth.first().at(0).toInt(), 180);

    QVERIFY(panel->setProperty("side", QVariant::fromValue(TZarelAnimationPanel::Side::Right)));
    QCOMPARE(panel->Typ(), TZarelAnimationPanelTyp::apRight);
    QCOMPARE(side.count(), 1);
    // Qt's face takes the top and the bottom too, also under the host's name.
    panel->SetTyp(TZarelAnimationPanelTyp::apTop);
    QCOMPARE(panel->side(), TZarelAnimationPanel::Side::Top);
    QCOMPARE(side.count(), 2);
    QCOMPARE(fixture->platform.Messages, QStringList());

    QVERIFY(panel->setProperty("pinned", true));
    QCOMPARE(panel->Fixed(), true);
    QCOMPARE(pinned.count(), 1);
    panel->SetFixed(false); // the host's own write is a change of the property as well
    QCOMPARE(pinned.count(), 2);
    QCOMPARE(pinned.last().at(0).toBool(), false);
}

void tst_QtSurface::pinnedByCodeHoldsThePanelOpen() {
    QtWindow w(false);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), 100);
    w.panel->setPinned(true); // as a click would: the watch stops
    QVERIFY(!testing::PanelChildren(w.panel).timerState->Enabled());
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), 100);
    w.panel->setPinned(false); // the watch runs again, and the pointer is away
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
}

void tst_QtSurface::pinClickReportsAfterOnFixedChange() {
    QtWindow w(false);
    w.show();
    QStringList order;
    w.panel->OnFixedChange = [&](TObject*) { order << QStringLiteral("OnFixedChange"); };
    connect(w.panel, &TZarelAnimationPanel::pinnedChanged, this,
            [&](bool pinned) { order << QStringLiteral("pinnedChanged %1").arg(pinned); });
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QTest::mouseClick(testing::PanelChildren(w.panel).pinButton, Qt::LeftButton);
    QTest::mouseClick(testing::PanelChildren(w.panel).pinButton, Qt::LeftButton);
    QCOMPARE(order, (QStringList{"OnFixedChange", "pinnedChanged 1", "OnFixedChange", "pinnedChanged 0"}));
}

// On Qt's face a pinned panel is open: a pin clicked while the panel shuts holds it open again.
void tst_QtSurface::pinClickedWhileShuttingOpensAgain() {
    QtWindow w(false);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    w.leave(fixture->platform);
    for (int i = 0; i < 4 && w.panel->Width() > 80; ++i)
        fixture->platform.Advance(Tick);
    QVERIFY(!w.panel->isExpanded());
    QCOMPARE(w.panel->Width(), 80); // shutting
    QTest::mouseClick(testing::PanelChildren(w.panel).pinButton, Qt::LeftButton);
    w.settle(fixture->platform);
    QVERIFY(w.panel->isPinned());
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(w.panel->Width(), 100);
}

void tst_QtSurface::steppedAndSlideFinished() {
    QtWindow w(false);
    w.show();
    QStringList log;
    w.panel->OnAnimate = [&](TObject*) { log << QStringLiteral("OnAnimate"); };
    w.panel->OnStateChange = [&](TObject*) { log << QStringLiteral("OnStateChange"); };
    connect(w.panel, &TZarelAnimationPanel::stepped, this,
            [&](int width) { log << QStringLiteral("stepped %1").arg(width); });
    connect(w.panel, &TZarelAnimationPanel::slideFinished, this,
            [&](bool open) { log << QStringLiteral("slideFinished %1").arg(open); });
    w.panel->setOpenWidth(50);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(log,
             (QStringList{"OnAnimate", "stepped 37", "OnAnimate", "stepped 47", "OnAnimate", "stepped 50",
                          "OnStateChange", "slideFinished 1", "OnAnimate", "stepped 40", "OnAnimate",
                          "stepped 30", "OnAnimate", "stepped 27", "OnStateChange", "slideFinished 0"}));
}

void tst_QtSurface::openWidthWrittenInCode() {
    QtWindow w(false);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), 100);
    w.panel->setOpenWidth(160); // an open panel takes it at once
    QCOMPARE(w.panel->Width(), 160);
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    w.panel->setOpenWidth(120); // a shut one opens to it next time
    QCOMPARE(w.panel->Width(), Shut);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), 120);
    w.panel->setOpenWidth(3); // less than the strip cannot be opened to
    QCOMPARE(w.panel->MaxWidth(), Shut);
    w.panel->setOpenWidth(INT_MAX); // nor more than any screen shows
    QCOMPARE(w.panel->openWidth(), TZarelAnimationPanel::MaximumOpenWidth);

    // Lowered below the width of a slide under way, the open width holds at once.
    w.panel->setOpenWidth(300);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), 300);
    fixture->platform.MoveCursor(w.window.mapToGlobal(QPoint(550, 200))); // right of the open panel
    for (int i = 0; i < 4 && w.panel->Width() == 300; ++i)
        fixture->platform.Advance(Tick);
    QCOMPARE(w.panel->Width(), 290); // shutting
    w.panel->setOpenWidth(28);
    QVERIFY(w.panel->Width() <= 28);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
}

// A page belongs to one panel: given to another, it leaves the first one's list and current page.
void tst_QtSurface::aPageMovesBetweenPanels() {
    QWidget window;
    auto* a = new TZarelAnimationPanel(&window);
    auto* b = new TZarelAnimationPanel(&window);
    TZarelAnimationPanelTabsheet* moved = a->addPage(QStringLiteral("A1"));
    a->addPage(QStringLiteral("A2"));
    b->addPage(QStringLiteral("B1"));
    QCOMPARE(a->currentIndex(), 0);

    b->insertPage(0, moved); // B: [A1, B1]; A: [A2]
    QCOMPARE(b->count(), 2);
    QCOMPARE(b->pageWidget(0), moved);
    QCOMPARE(a->count(), 1);
    QCOMPARE(a->indexOfPage(moved), -1);
    QCOMPARE(a->pageWidget(0)->property("caption").toString(), QStringLiteral("A2"));
    QCOMPARE(a->currentIndex(), 0); // A2 is current now
    QVERIFY(a->ActivePage() != moved);

    std::unique_ptr<QWidget> handedBack(a->takePage(0)); // A's page goes, B's stays
    QCOMPARE(b->count(), 2);
    QCOMPARE(moved->AnimationPanel(), b);
}

// A widget given to addPage belongs to the panel: it dies with it, and takePage hands it back.
void tst_QtSurface::aCarriedWidgetDiesWithItsPanel() {
    auto* window = new QWidget;
    auto* panel = new TZarelAnimationPanel(window);
    QPointer<QLabel> kept = new QLabel(QStringLiteral("bleibt"));
    QPointer<QLabel> owned = new QLabel(QStringLiteral("geht"));
    panel->addPage(kept.data());
    panel->addPage(owned.data());
    QCOMPARE(panel->takePage(0), kept.data());
    QVERIFY(kept && !kept->parent()); // handed back
    delete window;
    QVERIFY(!owned); // gone with the panel
    QVERIFY(kept);
    delete kept.data();
}

void tst_QtSurface::layoutKeepsTheStripAndTheSlideLiesOver_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::newRow("left") << TZarelAnimationPanel::Side::Left;
    QTest::newRow("right") << TZarelAnimationPanel::Side::Right;
}

void tst_QtSurface::layoutKeepsTheStripAndTheSlideLiesOver() {
    QFETCH(TZarelAnimationPanel::Side, side);
    const bool left = side == TZarelAnimationPanel::Side::Left;
    QtWindow w(true, side);
    w.panel->addPage(QStringLiteral("Seite 1"));
    w.panel->setOpenWidth(180);
    w.show();
    QCOMPARE(w.panel->sizeHint().width(), Shut);
    QCOMPARE(describe(w.panel->geometry()), describe({left ? 0 : 600 - Shut, 0, Shut, 400}));
    const QRect content = w.content->geometry();
    QCOMPARE(describe(content), describe({left ? Shut : 0, 0, 600 - Shut, 400}));

    // Opening by hover lies over the content, which stays where it is through every step.
    w.hover(fixture->platform);
    QList<QRect> contentDuringSlide;
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&] {
        testing::flushEvents();
        contentDuringSlide << w.content->geometry();
    });
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe({left ? 0 : 600 - 180, 0, 180, 400}));
    QCOMPARE(contentDuringSlide.size(), 16);
    for (const QRect& r : contentDuringSlide)
        QCOMPARE(describe(r), describe(content));
    QCOMPARE(w.window.children().last(), w.panel); // above the content

    w.window.resize(640, 300); // the layout gives the new height; the open panel keeps its width
    testing::flushEvents();
    QCOMPARE(describe(w.panel->geometry()), describe({left ? 0 : 640 - 180, 0, 180, 300}));

    w.leave(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe({left ? 0 : 640 - Shut, 0, Shut, 300}));
}

void tst_QtSurface::layoutMakesRoomWhilePinnedAndFollowsTheUnpin() {
    QtWindow w(true);
    w.panel->addPage(QStringLiteral("Seite 1"));
    w.panel->setOpenWidth(180);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QTest::mouseClick(testing::PanelChildren(w.panel).pinButton, Qt::LeftButton);
    testing::flushEvents();
    QCOMPARE(w.panel->sizeHint().width(), 180);
    QCOMPARE(describe(w.content->geometry()), describe({180, 0, 420, 400})); // beside the panel

    QTest::mouseClick(testing::PanelChildren(w.panel).pinButton, Qt::LeftButton); // unpinned: nothing moves
    testing::flushEvents();
    QCOMPARE(w.content->x(), 180);
    QList<int> contentLefts;
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&] {
        testing::flushEvents();
        contentLefts << w.content->x();
    });
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    // The content follows the closing slide to the strip.
    QCOMPARE(contentLefts,
             (QList<int>{170, 160, 150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 27}));
    QCOMPARE(w.panel->sizeHint().width(), Shut);

    // Opening again by hover lies over the content once more.
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.content->x(), Shut);
}

void tst_QtSurface::aVerticalSplittersHandleMovesAPinnedPanel_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::newRow("top") << TZarelAnimationPanel::Side::Top;
    QTest::newRow("bottom") << TZarelAnimationPanel::Side::Bottom;
}

// In a vertical splitter the handle at a pinned top or bottom panel's inner edge moves that edge up and
// down: the open height follows it.
void tst_QtSurface::aVerticalSplittersHandleMovesAPinnedPanel() {
    QFETCH(TZarelAnimationPanel::Side, side);
    const bool top = side == TZarelAnimationPanel::Side::Top;
    QWidget window;
    window.resize(400, 600);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    auto& splitter = *new QSplitter(Qt::Vertical);
    column->addWidget(&splitter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The splitter makes the handle between them after it has shown.
    auto* content = new QWidget;
    auto* panel = new TZarelAnimationPanel(static_cast<QWidget*>(nullptr));
    panel->setSide(side);
    panel->addPage(QStringLiteral("Seite 1"));
    panel->setOpenWidth(150);
    splitter.addWidget(top ? static_cast<QWidget*>(panel) : content);
    splitter.addWidget(top ? content : static_cast<QWidget*>(panel));
    panel->setPinned(true);
    testing::settlePanel(fixture->platform, panel);
    testing::flushEvents();
    QCOMPARE(panel->height(), 150);
    QSplitterHandle* handle = splitter.handle(1);
    const QPoint at(200, splitter.handleWidth() / 2);
    const QPoint by(0, top ? 40 : -40);
    dragHandle(handle, at, by);
    QCOMPARE(panel->openWidth(), 190);
    QCOMPARE(panel->height(), 190);
    QCOMPARE(content->height(), 600 - 190 - splitter.handleWidth());
    // A handle the program disabled moves nothing.
    handle->setEnabled(false);
    dragHandle(handle, at, by);
    QCOMPARE(panel->openWidth(), 190);
}

void tst_QtSurface::inASplitterAsInALayout_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::newRow("left") << TZarelAnimationPanel::Side::Left;
    QTest::newRow("right") << TZarelAnimationPanel::Side::Right;
}

// A splitter places the panel as a layout does: shut, it takes its strip whatever sizes the splitter
// is given (none collapses it); opened by hover it lies over its neighbour; pinned, the neighbour keeps
// beside it, and the handle at its inner edge moves that edge. The splitter holds [lead, panel, content] for
// a left panel, [content, panel, lead] for a right one: the panel's place is the splitter's, not the edge of
// the splitter.
void tst_QtSurface::inASplitterAsInALayout() {
    QFETCH(TZarelAnimationPanel::Side, side);
    const bool left = side == TZarelAnimationPanel::Side::Left;
    QWidget window;
    window.resize(600, 400);
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetNoConstraint);
    auto* splitter = new QSplitter(Qt::Horizontal);
    row->addWidget(splitter);
    auto* lead = new QWidget;
    lead->setFixedWidth(60);
    auto* content = new QWidget;
    content->setMinimumWidth(200);
    auto* panel = new TZarelAnimationPanel(static_cast<QWidget*>(nullptr));
    panel->setSide(side);
    panel->addPage(QStringLiteral("Seite 1"));
    panel->setOpenWidth(180);
    for (QWidget* w : left ? QList<QWidget*>{lead, panel, content} : QList<QWidget*>{content, panel, lead})
        splitter->addWidget(w);
    splitter->setCollapsible(splitter->indexOf(lead), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    testing::flushEvents();
    const int h = splitter->handleWidth();
    // The panel's slot as a layout gives it: its width and the neighbour's left edge.
    const auto slot = [&](int width) { return QRect(left ? 60 + h : 600 - 60 - h - width, 0, width, 400); };
    const auto besideSlot = [&](int width) {
        return left ? QRect(60 + h + width + h, 0, 600 - 60 - 2 * h - width, 400)
                    : QRect(0, 0, 600 - 60 - 2 * h - width, 400);
    };
    QCOMPARE(describe(panel->geometry()), describe(slot(Shut)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(Shut)));

    // Sizes given in code, a handle dragged, or the panel's size set to none: the strip stays.
    for (const QList<int>& sizes :
         {QList<int>{200, 200, 200}, QList<int>{60, 0, 540}, QList<int>{540, 0, 60}}) {
        splitter->setSizes(sizes);
        testing::flushEvents();
        QCOMPARE(describe(panel->geometry()), describe(slot(Shut)));
        QCOMPARE(describe(content->geometry()), describe(besideSlot(Shut)));
    }
    QSplitterHandle* grip = splitter->handle(left ? 2 : 1);
    const QPoint gripAt(h / 2, 200);
    dragHandle(grip, gripAt, QPoint(left ? 100 : -100, 0));
    QCOMPARE(describe(panel->geometry()), describe(slot(Shut)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(Shut)));

    const auto settle = [&] {
        const testing::PanelChildren parts(panel);
        for (int i = 0; i < 200 && (i < 2 || parts.timerExpand->Enabled() || parts.timerCollapse->Enabled());
             ++i)
            fixture->platform.Advance(Tick);
    };
    testing::placeCursor(fixture->platform, panel, left ? 5 : Shut - 5, 200);
    settle();
    QCOMPARE(describe(panel->geometry()), describe(slot(180)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(Shut))); // lain over
    QCOMPARE(splitter->children().last(), panel);
    splitter->setSizes({60, Shut, 600});
    testing::flushEvents();
    QCOMPARE(describe(panel->geometry()), describe(slot(180)));
    QVERIFY(panel->isExpanded());

    // Pinned, the panel takes its open width and the neighbour keeps beside it.
    panel->setPinned(true);
    testing::flushEvents();
    QCOMPARE(describe(panel->geometry()), describe(slot(180)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(180)));

    // Pinned, the handle at its inner edge moves the edge: the open width follows the pointer, up to
    // what leaves the neighbour its minimum. The handle on the far side stays the splitter's.
    const auto dragBy = [&](QSplitterHandle* handle, int by) { dragHandle(handle, gripAt, QPoint(by, 0)); };
    dragBy(grip, left ? 40 : -40);
    QCOMPARE(panel->openWidth(), 220);
    QCOMPARE(describe(panel->geometry()), describe(slot(220)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(220)));
    dragBy(grip, left ? 400 : -400);
    const int widest = 600 - 60 - 2 * h - content->minimumWidth();
    QCOMPARE(panel->openWidth(), widest);
    QCOMPARE(describe(panel->geometry()), describe(slot(widest)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(widest)));
    dragBy(grip, left ? 219 - widest : widest - 219);
    QCOMPARE(panel->openWidth(), 219);
    dragBy(splitter->handle(left ? 1 : 2), left ? 30 : -30);
    QCOMPARE(panel->openWidth(), 219);
    QCOMPARE(describe(panel->geometry()), describe(slot(219)));
    panel->setOpenWidth(180);
    testing::flushEvents();
    panel->setPinned(false);
    fixture->platform.Cursor = window.mapToGlobal(QPoint(left ? 500 : 100, 200));
    settle();
    testing::flushEvents();
    QCOMPARE(describe(panel->geometry()), describe(slot(Shut)));
    QCOMPARE(describe(content->geometry()), describe(besideSlot(Shut)));
    QVERIFY(!panel->isExpanded());
    window.close();
}

// In a splitter, as in a layout: at start a shut panel takes its strip and its neighbour the rest; a
// panel pinned before it is shown takes its open width.
void tst_QtSurface::aSplitterGivesTheStartingWidth_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::addColumn<bool>("pinned");
    QTest::newRow("left, shut") << TZarelAnimationPanel::Side::Left << false;
    QTest::newRow("right, shut") << TZarelAnimationPanel::Side::Right << false;
    QTest::newRow("left, pinned") << TZarelAnimationPanel::Side::Left << true;
    QTest::newRow("right, pinned") << TZarelAnimationPanel::Side::Right << true;
}

void tst_QtSurface::aSplitterGivesTheStartingWidth() {
    QFETCH(TZarelAnimationPanel::Side, side);
    QFETCH(bool, pinned);
    QWidget window;
    window.resize(600, 400);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    auto* splitter = new QSplitter;
    column->addWidget(splitter);
    auto* panel = new TZarelAnimationPanel;
    panel->setSide(side);
    panel->setPinned(pinned);
    panel->addPage(QStringLiteral("Seite"));
    auto* content = new QWidget;
    if (side == TZarelAnimationPanel::Side::Right)
        splitter->addWidget(content);
    splitter->addWidget(panel);
    if (side == TZarelAnimationPanel::Side::Left)
        splitter->addWidget(content);
    // As a window system may: the splitter shares out its width before anything is shown.
    column->activate();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    testing::settlePanel(fixture->platform, panel);
    const int expected = pinned ? 100 : Shut;
    QCOMPARE(panel->width(), expected);
    QCOMPARE(content->width() + splitter->handleWidth() + expected, 600);
}

void tst_QtSurface::pageWithALayoutKeepsItsOpenSize() {
    QtWindow w(false);
    TZarelAnimationPanelTabsheet* page = w.panel->addPage(QStringLiteral("Seite 1"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("Ein recht langer Text auf der Seite"), page));
    w.show();
    // Shut, the page keeps the size it has in the open panel and lies wholly under the strip.
    QCOMPARE(w.panel->Width(), Shut);
    QCOMPARE(describe(page->geometry()), describe(QRect(Shut - 3 - 71, 29, 71, 400 - 31)));
    QVERIFY(testing::PanelChildren(w.panel).strip->geometry().contains(page->geometry().topRight()));
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(describe(page->geometry()), describe(QRect(26, 29, 100 - 29, 400 - 31)));
}

void tst_QtSurface::pagesAsUicAddsThem() {
    // What uic writes for a panel designed with two pages, the second one current: the current index
    // first, then each page made with the panel as its argument and added.
    QWidget form;
    auto* panel = new TZarelAnimationPanel(&form);
    panel->setCurrentIndex(1);
    auto* page1 = new TZarelAnimationPanelTabsheet(panel);
    panel->addPage(page1);
    auto* page2 = new QWidget(panel); // a page inserted in Designer is a plain widget
    panel->addPage(page2);
    page1->SetCaption(QStringLiteral("Eins"));
    page2->setWindowTitle(QStringLiteral("Zwei"));

    QCOMPARE(panel->PageCount(), 2);
    QCOMPARE(panel->Pages(0), page1);
    QCOMPARE(page1->AnimationPanel(), panel);
    QCOMPARE(panel->pageWidget(1), page2);
    QCOMPARE(panel->indexOfPage(page2), 1);
    QCOMPARE(panel->Pages(1)->Caption(), QStringLiteral("Zwei")); // the title follows the widget's
    QCOMPARE(panel->TabIndex(), 1);
    panel->addPage(page1); // a page that is there already is not added twice
    QCOMPARE(panel->PageCount(), 2);

    // The plain widget stays the panel's child (a form designer keeps track of it there) and lies over
    // its page inside the page's border, showing and hiding with it.
    form.resize(400, 300);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    panel->SetWidth(150);
    QCOMPARE(page2->parentWidget(), panel);
    QCOMPARE(page2->geometry(), panel->Pages(1)->geometry().adjusted(1, 1, -1, -1));
    QVERIFY(page2->isVisible());
    panel->setCurrentIndex(0);
    QVERIFY(!page2->isVisible());
    form.close();
}

// removePage and takePage: the page goes and the next one shows. removePage deletes nothing: the
// widget stays, hidden, a child of the panel and goes with it (as QTabWidget::removeTab leaves its
// widgets); takePage hands it back hidden and without a parent, the caller's (as
// QScrollArea::takeWidget). Either can be added again.
void tst_QtSurface::insertAndRemovePages_data() {
    QTest::addColumn<bool>("take");
    QTest::newRow("removePage") << false;
    QTest::newRow("takePage") << true;
}

void tst_QtSurface::insertAndRemovePages() {
    QFETCH(bool, take);
    QtWindow w(false);
    QPointer<TZarelAnimationPanelTabsheet> a = w.panel->addPage(QStringLiteral("A"));
    w.panel->addPage(QStringLiteral("B"));
    QPointer<QWidget> plain = new QWidget;
    plain->setWindowTitle(QStringLiteral("C"));
    w.panel->insertPage(1, plain);
    const auto captions = [&] {
        QStringList c;
        for (int i = 0; i < w.panel->PageCount(); ++i)
            c << w.panel->Pages(i)->Caption();
        return c.join(QLatin1Char(' '));
    };
    QCOMPARE(captions(), QStringLiteral("A C B"));
    QCOMPARE(w.panel->ActivePage(), a);
    const auto goes = [&](int index) -> QWidget* {
        if (take)
            return w.panel->takePage(index);
        w.panel->removePage(index);
        return nullptr;
    };
    QWidget* const keeper = take ? nullptr : w.panel; // the parent of what went

    // The current page goes: the next one shows.
    QCOMPARE(goes(0), take ? a.data() : nullptr);
    QCOMPARE(captions(), QStringLiteral("C B"));
    QCOMPARE(a->AnimationPanel(), nullptr);
    QCOMPARE(a->parentWidget(), keeper);
    QVERIFY(a->isHidden());
    QCOMPARE(w.panel->indexOfPage(a), -1);
    QCOMPARE(w.panel->pageWidget(0), plain.data());
    QCOMPARE(w.panel->TabIndex(), 0);
    // The page made for a plain widget goes, the widget stays or is handed back.
    QPointer<TZarelAnimationPanelTabsheet> carrier(w.panel->Pages(0));
    QCOMPARE(goes(0), take ? plain.data() : nullptr);
    QVERIFY(carrier.isNull());
    QCOMPARE(plain->parentWidget(), keeper);
    QVERIFY(plain->isHidden());
    QCOMPARE(w.panel->indexOfPage(plain), -1);
    QCOMPARE(captions(), QStringLiteral("B"));
    QCOMPARE(goes(5), nullptr); // outside the pages: nothing
    QCOMPARE(goes(-1), nullptr);
    QCOMPARE(captions(), QStringLiteral("B"));

    // Added again, the widget is the panel's again: B C.
    w.panel->addPage(plain);
    QCOMPARE(w.panel->indexOfPage(plain), 1);
    QCOMPARE(plain->parentWidget(), w.panel);
    // With the panel goes what is its own; a page taken out is the caller's.
    delete w.panel;
    w.panel = nullptr;
    QVERIFY(plain.isNull());
    QCOMPARE(a.isNull(), !take);
    delete a.data();
}

QTEST_MAIN(tst_QtSurface)
#include "tst_qtsurface.moc"
