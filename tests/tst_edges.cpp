// A panel of Qt's face at each of its parent's four edges: where it docks, how it slides, how a layout
// places it, where the pointer opens it, how its edge is dragged, how its strip draws and what a
// screen reader sees. At the top and the bottom the panel's extent across its edge, the one the slides
// change and openWidth sets, is a height.
#include "HostTestCase.h"
#include "Probes.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

using namespace zarel;

namespace {

using Side = TZarelAnimationPanel::Side;
using HoverArea = TZarelAnimationPanel::HoverArea;
constexpr int Tick = TZarelAnimationPanel::TickPeriod;
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;
constexpr int OpenWidth = 180;
constexpr QSize WindowSize(600, 400);

bool vertical(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

// The extent of `size` across the edge at `side`, and its length along it.
int across(Side side, const QSize& size) {
    return vertical(side) ? size.height() : size.width();
}
int along(Side side, const QSize& size) {
    return vertical(side) ? size.width() : size.height();
}

// Where a panel `extent` across its edge lies in a parent of `parent`'s size, as the edge docks it.
QRect dockedAt(Side side, const QSize& parent, int extent) {
    switch (side) {
    case Side::Left:
        return {0, 0, extent, parent.height()};
    case Side::Right:
        return {parent.width() - extent, 0, extent, parent.height()};
    case Side::Top:
        return {0, 0, parent.width(), extent};
    case Side::Bottom:
        return {0, parent.height() - extent, parent.width(), extent};
    }
    return {};
}

// A point of `panel` (in its coordinates) `distance` pixels in from its outer edge, halfway along it.
QPoint inFromOuterEdge(Side side, const QWidget* panel, int distance) {
    const QSize s = panel->size();
    switch (side) {
    case Side::Left:
        return {distance, s.height() / 2};
    case Side::Right:
        return {s.width() - 1 - distance, s.height() / 2};
    case Side::Top:
        return {s.width() / 2, distance};
    case Side::Bottom:
        return {s.width() / 2, s.height() - 1 - distance};
    }
    return {};
}

// The direction from the outer edge towards the inner one, as a unit step.
QPoint inward(Side side) {
    switch (side) {
    case Side::Left:
        return {1, 0};
    case Side::Right:
        return {-1, 0};
    case Side::Top:
        return {0, 1};
    case Side::Bottom:
        return {0, -1};
    }
    return {};
}

// How far `inner` (a child's rectangle) lies from the panel's inner edge, in the panel's coordinates.
int fromInnerEdge(Side side, const QRect& panel, const QRect& inner) {
    switch (side) {
    case Side::Left:
        return panel.width() - 1 - inner.right();
    case Side::Right:
        return inner.left();
    case Side::Top:
        return panel.height() - 1 - inner.bottom();
    case Side::Bottom:
        return inner.top();
    }
    return 0;
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A plain Qt window 600 x 400 with a panel of three pages at `side`: in a box layout beside a content
// widget (a row for the left and the right, a column for the top and the bottom), or as a free child.
struct EdgeWindow {
    EdgeWindow(Side side, bool layout)
        : side(side) {
        window.resize(WindowSize);
        panel = new TZarelAnimationPanel(&window);
        panel->setSide(side);
        panel->setOpenWidth(OpenWidth);
        for (const char* caption : {"Eins", "Zwei", "Drei"})
            pages << panel->addPage(QString::fromLatin1(caption));
        content = new QWidget(&window);
        if (!layout)
            return;
        const bool first = side == Side::Left || side == Side::Top;
        box = new QBoxLayout(vertical(side) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, &window);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->setSizeConstraint(QLayout::SetNoConstraint);
        if (first)
            box->addWidget(panel);
        box->addWidget(content, 1);
        if (!first)
            box->addWidget(panel);
    }
    ~EdgeWindow() { window.close(); }

    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::flushEvents();
    }
    void settle(testing::VirtualPlatform& platform) { testing::settlePanel(platform, panel); }
    // The pointer on the strip, and far from the panel (the middle of the window's far half).
    void hover(testing::VirtualPlatform& platform) {
        platform.MoveCursor(panel->mapToGlobal(inFromOuterEdge(side, panel, 8)));
    }
    void leave(testing::VirtualPlatform& platform) {
        const QPoint middle(window.width() / 2, window.height() / 2);
        platform.MoveCursor(window.mapToGlobal(middle + inward(side) * 150));
    }
    int extent() const { return across(side, panel->size()); }

    Side side;
    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
    QList<TZarelAnimationPanelTabsheet*> pages;
    QWidget* content = nullptr;
    QBoxLayout* box = nullptr;
};

// Counts the resize events of the widgets it watches.
class ResizeCounter : public QObject {
public:
    explicit ResizeCounter(QWidget* root) {
        root->installEventFilter(this);
        for (QWidget* w : root->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    int resizes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        resizes += event->type() == QEvent::Resize;
        return false;
    }
};

} // namespace

class tst_Edges : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void fourSides_data();
    void docksShutAndSlidesAcrossItsEdge_data() { fourSides_data(); }
    void docksShutAndSlidesAcrossItsEdge();
    void aLayoutGivesItsLengthAndKeepsTheStrip_data() { fourSides_data(); }
    void aLayoutGivesItsLengthAndKeepsTheStrip();
    void pagesAndHeaderSlideInWhole_data() { fourSides_data(); }
    void pagesAndHeaderSlideInWhole();
    void hoverAreas_data();
    void hoverAreas();
    void edgeDrag_data() { fourSides_data(); }
    void edgeDrag();
    void clicksAndKeys_data() { fourSides_data(); }
    void clicksAndKeys();
    void stripAlongTheTopAndTheBottom_data();
    void stripAlongTheTopAndTheBottom();
    void screenReaderSeesTheTabsWhereTheyAre_data() { fourSides_data(); }
    void screenReaderSeesTheTabsWhereTheyAre();
    void heightLimitsAreConstraints_data();
    void heightLimitsAreConstraints();
    void stateKeepsTheOpenHeight();
    void sideChangesAtRunTime();
    void rightToLeftLeavesTopAndBottom_data();
    void rightToLeftLeavesTopAndBottom();
    void theHostsFaceStaysAtTheSides();
};

void tst_Edges::fourSides_data() {
    QTest::addColumn<Side>("side");
    QTest::newRow("left") << Side::Left;
    QTest::newRow("right") << Side::Right;
    QTest::newRow("top") << Side::Top;
    QTest::newRow("bottom") << Side::Bottom;
}

// Shut when shown, against its edge along the whole length; it follows the parent's size, and the
// slides open and shut it across the edge in steps of slideStep.
void tst_Edges::docksShutAndSlidesAcrossItsEdge() {
    QFETCH(Side, side);
    EdgeWindow w(side, false);
    w.show();
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, Shut)));
    const testing::PanelChildren parts(w.panel);
    // The strip lies along the outer edge, 26 px across; the edge line along the inner one.
    QCOMPARE(across(side, parts.strip->size()), Shut - 1);
    QCOMPARE(fromInnerEdge(side, w.panel->rect(), parts.strip->geometry()), 1);
    QCOMPARE(fromInnerEdge(side, w.panel->rect(), parts.edgeLine->geometry()), 0);
    QCOMPARE(across(side, parts.edgeLine->size()), 1);

    w.window.resize(700, 500);
    testing::flushEvents();
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, QSize(700, 500), Shut)));

    QList<int> steps;
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&](int extent) { steps << extent; });
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, QSize(700, 500), OpenWidth)));
    QCOMPARE(steps.first(), Shut + 10);
    QCOMPARE(steps.last(), OpenWidth);
    QCOMPARE(steps.size(), (OpenWidth - Shut + 9) / 10);
    QCOMPARE(fromInnerEdge(side, w.panel->rect(), parts.edgeLine->geometry()), 0);

    steps.clear();
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    QVERIFY(!w.panel->isExpanded());
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, QSize(700, 500), Shut)));
    QCOMPARE(steps.first(), OpenWidth - 10);
    QCOMPARE(steps.last(), Shut);
}

// In a box layout across the edge (a row at the sides, a column at the top and the bottom) the panel
// asks for its strip across and takes the length it is given; open by hover it lies over its
// neighbour, pinned it makes room, and after an unpin the neighbour follows the closing slide.
void tst_Edges::aLayoutGivesItsLengthAndKeepsTheStrip() {
    QFETCH(Side, side);
    EdgeWindow w(side, true);
    w.show();
    QCOMPARE(across(side, w.panel->sizeHint()), Shut);
    QCOMPARE(along(side, w.panel->sizeHint()), int(TZarelAnimationPanel::MinimumLayoutHeight));
    const QSizePolicy policy = w.panel->sizePolicy();
    QCOMPARE(vertical(side) ? policy.verticalPolicy() : policy.horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, Shut)));
    const QRect content = w.content->geometry();
    QCOMPARE(across(side, content.size()), across(side, WindowSize) - Shut);

    QList<QRect> contentDuringSlide;
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&] {
        testing::flushEvents();
        contentDuringSlide << w.content->geometry();
    });
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, OpenWidth)));
    QCOMPARE(contentDuringSlide, QList<QRect>(contentDuringSlide.size(), content));
    QCOMPARE(w.window.children().last(), w.panel); // over the content

    w.window.resize(640, 440); // the layout gives the new length; the open panel keeps its extent
    testing::flushEvents();
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, QSize(640, 440), OpenWidth)));

    w.panel->setPinned(true);
    testing::flushEvents();
    QCOMPARE(across(side, w.panel->sizeHint()), OpenWidth);
    QCOMPARE(across(side, w.content->size()), across(side, QSize(640, 440)) - OpenWidth);
    w.panel->setPinned(false);
    contentDuringSlide.clear();
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    QList<int> contentExtents;
    for (const QRect& r : contentDuringSlide)
        contentExtents << across(side, QSize(640, 440)) - across(side, r.size());
    QCOMPARE(contentExtents.first(), OpenWidth - 10);
    QCOMPARE(contentExtents.last(), Shut);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, QSize(640, 440), Shut)));
}

// The current page and the header have their open size from the first step to the last and lie at the
// same distance from the inner edge at every step, as a drawer's content does; shut, nothing of them
// shows beside the strip.
void tst_Edges::pagesAndHeaderSlideInWhole() {
    QFETCH(Side, side);
    EdgeWindow w(side, true);
    w.show();
    const testing::PanelChildren parts(w.panel);
    TZarelAnimationPanelTabsheet* page = w.pages.first();
    const QRect strip = parts.strip->geometry();
    QCOMPARE(strip.united(page->geometry() & w.panel->rect()), strip);
    // (At the left and the right the header runs along the top of the panel, beside the strip.)
    if (vertical(side))
        QCOMPARE(strip.united(parts.header->geometry() & w.panel->rect()), strip);
    // The page takes the open panel less the strip, the header's row and the gaps: at the top the
    // gap to the inner edge, at the bottom the header lies next to the inner edge.
    const QSize open = page->size();
    const int others = side == Side::Top ? 26 + 29 + 3 : side == Side::Bottom ? 26 + 30 : 29;
    QCOMPARE(across(side, open), OpenWidth - others);
    QCOMPARE(along(side, open), along(side, WindowSize) - (vertical(side) ? 4 : 31));

    QSet<int> pageGaps;
    QSet<int> headerGaps;
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&] {
        QMetaObject::invokeMethod(
            this,
            [&] {
                pageGaps << fromInnerEdge(side, w.panel->rect(), page->geometry());
                headerGaps << fromInnerEdge(side, w.panel->rect(), parts.header->geometry());
            },
            Qt::QueuedConnection);
    });
    const ResizeCounter counter(page);
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(w.extent(), OpenWidth);
    QCOMPARE(pageGaps.size(), 1);
    QCOMPARE(counter.resizes, 0);
    // The header lies above the page on every side, the full length of the page at the top and bottom.
    QVERIFY(parts.header->geometry().bottom() < page->geometry().top());
    if (vertical(side))
        QCOMPARE(parts.header->width(), page->width());
    if (vertical(side))
        QCOMPARE(headerGaps.size(), 1);
    w.leave(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(counter.resizes, 0);
    QCOMPARE(page->size(), open);
}

void tst_Edges::hoverAreas_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<HoverArea>("area");
    for (const auto& [name, side] : {std::pair{"left", Side::Left}, std::pair{"right", Side::Right},
                                     std::pair{"top", Side::Top}, std::pair{"bottom", Side::Bottom}}) {
        QTest::addRow("%s, the panel", name) << side << HoverArea::Panel;
        QTest::addRow("%s, the half-plane", name) << side << HoverArea::HalfPlane;
    }
}

// Over its own rectangle the pointer opens the panel with either hover area; beyond the end of its
// edge, on its side of the inner edge, only the half-plane does; beyond the inner edge neither.
void tst_Edges::hoverAreas() {
    QFETCH(Side, side);
    QFETCH(HoverArea, area);
    EdgeWindow w(side, false);
    w.panel->setHoverArea(area);
    w.show();
    // Points of the window `distance` pixels in from its edge at the panel's side, halfway along it.
    const auto fromEdge = [&](int distance) { return inFromOuterEdge(side, &w.window, distance); };
    const auto pointerAt = [&](const QPoint& inWindow) {
        fixture->platform.MoveCursor(w.window.mapToGlobal(inWindow));
        w.settle(fixture->platform);
        return w.panel->isExpanded();
    };
    // 8 px in from the outer edge, but beyond the end of the edge: past the window's end along it.
    QPoint beyondTheEnd = fromEdge(8);
    if (vertical(side))
        beyondTheEnd.setX(-40);
    else
        beyondTheEnd.setY(-40);
    const QPoint farAway = fromEdge(OpenWidth + 40);
    QCOMPARE(pointerAt(farAway), false);
    QCOMPARE(pointerAt(beyondTheEnd), area == HoverArea::HalfPlane);
    QCOMPARE(pointerAt(farAway), false);
    QCOMPARE(pointerAt(fromEdge(8)), true);
    // Open, the inner edge has moved out: the pointer just inside it keeps the panel open.
    QCOMPARE(pointerAt(fromEdge(OpenWidth - 3)), true);
    QCOMPARE(pointerAt(fromEdge(OpenWidth + 3)), false);
}

// The band along the inner edge carries the resize cursor across the edge; a drag inward widens the
// panel by as much, a drag far out stops at the parent's extent less the strip.
void tst_Edges::edgeDrag() {
    QFETCH(Side, side);
    EdgeWindow w(side, false);
    w.panel->setResizable(true);
    w.show();
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    const QPoint atEdge = inFromOuterEdge(side, w.panel, OpenWidth - 2);
    QWidget* band = w.panel->childAt(atEdge);
    QVERIFY(band);
    QCOMPARE(band->cursor().shape(), vertical(side) ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    QCOMPARE(across(side, band->size()), int(TZarelAnimationPanel::ResizeBand));
    QCOMPARE(along(side, band->size()), along(side, w.panel->size()));

    // Hidden while the drag goes on, the band would lose the pointer's grab.
    struct HideCounter : QObject {
        int hides = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } hidden;
    band->installEventFilter(&hidden);
    const QPoint start = w.panel->mapToGlobal(atEdge);
    QTest::mousePress(band, Qt::LeftButton, {}, band->mapFromGlobal(start));
    const auto dragBy = [&](int pixels) {
        const QPoint to = start + inward(side) * pixels;
        QMouseEvent move(QEvent::MouseMove, band->mapFromGlobal(QPointF(to)), QPointF(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(band, &move);
        testing::flushEvents();
    };
    dragBy(60);
    QCOMPARE(w.panel->openWidth(), OpenWidth + 60);
    QCOMPARE(w.extent(), OpenWidth + 60);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, OpenWidth + 60)));
    dragBy(2000);
    QCOMPARE(w.panel->openWidth(), across(side, WindowSize) - Shut);
    dragBy(-2000);
    QVERIFY(w.panel->openWidth() < OpenWidth);
    // At its narrowest the header still shows whole.
    const testing::PanelChildren parts(w.panel);
    QVERIFY(w.panel->rect().contains(parts.header->geometry()));
    QCOMPARE(hidden.hides, 0);
    QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFromGlobal(start));
    QVERIFY(band->isVisible());
}

// A click on a tab opens a panel with the Click trigger on that page, a click on the current tab
// shuts it; Enter on the panel opens it and Esc shuts it, at every edge.
void tst_Edges::clicksAndKeys() {
    QFETCH(Side, side);
    EdgeWindow w(side, false);
    w.panel->setOpenTrigger(TZarelAnimationPanel::OpenTrigger::Click);
    w.show();
    QApplication::setActiveWindow(&w.window);
    const testing::PanelChildren parts(w.panel);
    const QRect second = parts.strip->TabRect(1);
    QVERIFY(!second.isEmpty());
    QTest::mouseClick(parts.strip, Qt::LeftButton, {}, second.center());
    w.settle(fixture->platform);
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(w.panel->currentIndex(), 1);
    QTest::mouseClick(parts.strip, Qt::LeftButton, {}, parts.strip->TabRect(1).center());
    w.settle(fixture->platform);
    QVERIFY(!w.panel->isExpanded());

    w.panel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.panel, Qt::Key_Return);
    w.settle(fixture->platform);
    QVERIFY(w.panel->isExpanded());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    w.settle(fixture->platform);
    QVERIFY(!w.panel->isExpanded());
}

void tst_Edges::stripAlongTheTopAndTheBottom_data() {
    QTest::addColumn<Side>("side");
    QTest::newRow("top") << Side::Top;
    QTest::newRow("bottom") << Side::Bottom;
}

// Along the top or the bottom the tabs lie side by side across the whole width, open towards the
// pages; the active one is filled, and each caption reads rightward inside its tab.
void tst_Edges::stripAlongTheTopAndTheBottom() {
    QFETCH(Side, side);
    EdgeWindow w(side, false);
    w.panel->setCurrentIndex(1);
    QPalette palette = w.panel->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xC0));
    w.panel->setPalette(palette);
    w.show();
    const testing::PanelChildren parts(w.panel);
    const QImage strip = testing::stripBitmap(parts.strip).image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(strip.size(), QSize(600, 26));
    const QList<QRect> tabs{parts.strip->TabRect(0), parts.strip->TabRect(1), parts.strip->TabRect(2)};
    const bool top = side == Side::Top;
    for (int i = 0; i < 3; ++i) {
        const QRect& tab = tabs[i];
        // Side by side, each a third of the strip's length less the offset at its start.
        QCOMPARE(tab.top(), top ? 2 : 0);
        QCOMPARE(tab.bottom(), top ? 25 : 24);
        QVERIFY(qAbs(tab.width() - (600 - 5) / 3) <= 2);
        if (i > 0)
            QCOMPARE(tab.left(), tabs[i - 1].right());
        // The outline along the outer edge is drawn, the side towards the pages is open.
        const int outerRow = top ? 2 : 24;
        QCOMPARE(QColor(strip.pixel(tab.center().x(), outerRow)).rgb(), palette.color(QPalette::Dark).rgb());
        // Caption pixels lie in the tab's middle band, none within 5 px of its ends. (Inside the
        // active tab's focus frame, 2 px in from its outline.)
        int captionPixels = 0;
        const QColor fill = palette.color(i == 1 ? QPalette::Highlight : QPalette::Window);
        for (int y = tab.top() + 3; y <= tab.bottom() - 3; ++y)
            for (int x = tab.left() + 3; x <= tab.right() - 3; ++x)
                if (QRgb(strip.pixel(x, y)) != fill.rgb()) {
                    ++captionPixels;
                    QVERIFY2(x >= tab.left() + 5 && x <= tab.left() + 5 + 40,
                             qPrintable(QStringLiteral("tab %1: (%2, %3)").arg(i).arg(x).arg(y)));
                }
        QVERIFY(captionPixels > 20);
    }
    // The active tab is filled, the others show the strip's background.
    QCOMPARE(QColor(strip.pixel(tabs[1].left() + 2, tabs[1].center().y())).rgb(),
             palette.color(QPalette::Highlight).rgb());
    QCOMPARE(QColor(strip.pixel(tabs[0].left() + 2, tabs[0].center().y())).rgb(),
             palette.color(QPalette::Window).rgb());
    // A press along the strip picks the tab under it.
    QCOMPARE(parts.strip->PageIndexAt(tabs[2].center()), std::optional<int>(2));
    QCOMPARE(parts.strip->PageIndexAt(tabs[0].center()), std::optional<int>(0));
}

// A screen reader finds each tab where the strip draws it, and the tab under a point there.
void tst_Edges::screenReaderSeesTheTabsWhereTheyAre() {
    QFETCH(Side, side);
    EdgeWindow w(side, false);
    w.show();
    const testing::PanelChildren parts(w.panel);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(parts.strip);
    QVERIFY(list);
    QCOMPARE(list->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* tab = list->child(i);
        const QRect onScreen(parts.strip->mapToGlobal(parts.strip->TabRect(i).topLeft()),
                             parts.strip->TabRect(i).size());
        QCOMPARE(tab->rect(), onScreen);
        QCOMPARE(tab->text(QAccessible::Name), w.pages[i]->caption());
        QCOMPARE(list->childAt(onScreen.center().x(), onScreen.center().y()), tab);
        QVERIFY(QRect(parts.strip->mapToGlobal(QPoint(0, 0)), parts.strip->size()).contains(onScreen));
    }
}

void tst_Edges::heightLimitsAreConstraints_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("inLayout");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("shutHeight");
    QTest::addColumn<int>("openedHeight");
    QTest::newRow("top, maximum") << Side::Top << false << 0 << 120 << Shut << 120;
    QTest::newRow("bottom, maximum") << Side::Bottom << false << 0 << 120 << Shut << 120;
    QTest::newRow("bottom, minimum, in a layout")
        << Side::Bottom << true << 60 << QWIDGETSIZE_MAX << 60 << OpenWidth;
    QTest::newRow("top, fixed at the strip, in a layout")
        << Side::Top << true << Shut << Shut << Shut << Shut;
}

// A minimum or a maximum height of a panel at the top or the bottom bounds its slides, and it stays
// against its edge.
void tst_Edges::heightLimitsAreConstraints() {
    QFETCH(Side, side);
    QFETCH(bool, inLayout);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, shutHeight);
    QFETCH(int, openedHeight);
    EdgeWindow w(side, inLayout);
    w.panel->setMinimumHeight(minimum);
    w.panel->setMaximumHeight(maximum);
    w.show();
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, shutHeight)));
    w.panel->expand();
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, openedHeight)));
    w.panel->collapse();
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, shutHeight)));
}

// The open width that saveState keeps is the open height of a panel at the top or the bottom.
void tst_Edges::stateKeepsTheOpenHeight() {
    QByteArray state;
    {
        EdgeWindow w(Side::Bottom, true);
        w.show();
        w.panel->setOpenWidth(220);
        w.panel->setCurrentIndex(2);
        w.panel->setPinned(true);
        state = w.panel->saveState();
    }
    EdgeWindow w(Side::Bottom, true);
    w.show();
    QVERIFY(w.panel->restoreState(state));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->currentIndex(), 2);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(Side::Bottom, WindowSize, 220)));
    QCOMPARE(w.content->height(), 400 - 220);
}

// A panel moved from one edge to another takes its extent across with it and lays its parts out for
// the new edge; sideChanged reports each change.
void tst_Edges::sideChangesAtRunTime() {
    EdgeWindow w(Side::Left, false);
    w.show();
    QSignalSpy sides(w.panel, &TZarelAnimationPanel::sideChanged);
    const testing::PanelChildren parts(w.panel);
    for (Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        w.panel->setSide(side);
        w.side = side;
        testing::flushEvents();
        QCOMPARE(w.panel->side(), side);
        QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, Shut)));
        QCOMPARE(across(side, parts.strip->size()), Shut - 1);
        w.hover(fixture->platform);
        w.settle(fixture->platform);
        QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, OpenWidth)));
        QCOMPARE(fromInnerEdge(side, w.panel->rect(), parts.edgeLine->geometry()), 0);
        w.leave(fixture->platform);
        w.settle(fixture->platform);
    }
    QCOMPARE(sides.size(), 4);
    QCOMPARE(sides.at(0).at(0).value<Side>(), Side::Top);
}

void tst_Edges::rightToLeftLeavesTopAndBottom_data() {
    QTest::addColumn<Side>("side");
    QTest::newRow("top") << Side::Top;
    QTest::newRow("bottom") << Side::Bottom;
}

// Right to left mirrors the left and the right edge; the top and the bottom stay where they are.
void tst_Edges::rightToLeftLeavesTopAndBottom() {
    QFETCH(Side, side);
    EdgeWindow w(side, true);
    w.window.setLayoutDirection(Qt::RightToLeft);
    w.show();
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, Shut)));
    w.hover(fixture->platform);
    w.settle(fixture->platform);
    QCOMPARE(describe(w.panel->geometry()), describe(dockedAt(side, WindowSize, OpenWidth)));
    QCOMPARE(w.panel->side(), side);
}

// The host's face knows two sides: Typ refuses the others with its message, and nothing changes.
void tst_Edges::theHostsFaceStaysAtTheSides() {
    TZarelAnimationPanel hostFace(static_cast<host::TComponent*>(nullptr));
    QSignalSpy sides(&hostFace, &TZarelAnimationPanel::sideChanged);
    hostFace.setSide(Side::Top);
    hostFace.SetTyp(TZarelAnimationPanelTyp::apBottom);
    QCOMPARE(hostFace.side(), Side::Left);
    QCOMPARE(sides.size(), 0);
    QCOMPARE(fixture->platform.Messages, (QStringList{"Noch nicht untersützt", "Noch nicht untersützt"}));
}

QTEST_MAIN(tst_Edges)
#include "tst_edges.moc"
