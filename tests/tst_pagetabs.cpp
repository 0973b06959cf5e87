// The tabs of Qt's face: a page's icon on its tab (beside its caption where both fit, alone where
// not, or alone on purpose), pages whose tab is hidden, tabs the user drags to another place, and a
// drag of anything that rests on a tab: it opens the panel on that page, so that a control there can
// take the drop, and holds it open until the drag is over.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace zarel;

namespace {

using Side = TZarelAnimationPanel::Side;
constexpr int Tick = TZarelAnimationPanel::TickPeriod;
const QString LongCaption =
    QStringLiteral("Eine Seite mit einer Beschriftung, die nirgends in ihren Reiter passt");
// The colour of the test's icons: nothing else on a strip has it.
constexpr QRgb IconColour = 0xFFFF00FF;

QIcon solidIcon(QRgb colour = IconColour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromRgb(colour));
    return QIcon(pixmap);
}

// A plain Qt window 600 x 400 with a panel of Qt's face at `side` opening to 150, free in the window,
// with a page for each caption (a line edit on each) and an editor in the middle that holds the focus,
// outside the open panel at whatever edge.
struct TabWindow {
    TabWindow(Side side, const QStringList& captions) {
        window.resize(600, 400);
        panel = new TZarelAnimationPanel(&window);
        panel->setSide(side);
        panel->setOpenWidth(150);
        for (const QString& caption : captions) {
            TZarelAnimationPanelTabsheet* page = panel->addPage(caption);
            auto* column = new QVBoxLayout(page);
            auto* edit = new QLineEdit(page);
            column->addWidget(edit);
            column->addStretch();
            pages << page;
            edits << edit;
        }
        editor = new QLineEdit(&window);
        editor->setGeometry(250, 188, 100, 24);
    }
    ~TabWindow() { window.close(); }

    void show() {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor->setFocus();
        testing::flushEvents();
    }
    TZarelAnimationPanelCaption* strip() const { return testing::PanelChildren(panel).strip; }
    QImage picture() const {
        return testing::stripBitmap(strip()).image().convertToFormat(QImage::Format_ARGB32);
    }
    QStringList order() const {
        QStringList captions;
        for (int i = 0; i < panel->count(); ++i)
            captions << panel->Pages(i)->caption();
        return captions;
    }

    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
    QList<TZarelAnimationPanelTabsheet*> pages;
    QList<QLineEdit*> edits;
    QLineEdit* editor = nullptr;
};

// The tooltip that a rest of the pointer at `at` on the strip shows, or empty; closed again.
QString toolTipAt(QWidget* strip, const QPoint& at, bool shows) {
    // The offscreen platform says that it cannot raise the tooltip.
    if (shows)
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    QHelpEvent event(QEvent::ToolTip, at, strip->mapToGlobal(at));
    QApplication::sendEvent(strip, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip)
            window->hide();
    return text;
}

// The pixels of `colour` in `area` of `image`: how many, and the rectangle they span.
struct ColourSpan {
    int count = 0;
    QRect box;
};
ColourSpan spanOf(const QImage& image, QRgb colour, const QRect& area) {
    ColourSpan span;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) {
                ++span.count;
                span.box |= QRect(x, y, 1, 1);
            }
    return span;
}

// Pixels of `area` that are neither the tab's fill nor the icon's colour: the caption's.
int captionPixels(const QImage& image, const QRect& area, QRgb fill) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != fill && image.pixel(x, y) != IconColour;
    return count;
}

enum class Face { IconAndCaption, IconAlone, Caption, ShortenedCaption, Nothing };

// A drag of a text, as Qt hands it to the widgets it passes: enter, moves, leave, drop.
class TextDrag {
public:
    TextDrag() { FMime.setText(QStringLiteral("Gezogen")); }
    // Qt remembers the widget that took the drag's enter until it hears of a leave or a drop.
    ~TextDrag() { leave(); }

    // Over `widget` at `at` (its coordinates): an enter where the drag comes to it, then a move.
    void over(QWidget* widget, const QPoint& at) {
        if (widget != FOver) {
            leave();
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &FMime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(widget, &enter);
            FOver = widget;
        }
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &FMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    void leave() {
        if (!FOver)
            return;
        QDragLeaveEvent leave;
        QApplication::sendEvent(FOver, &leave);
        FOver = nullptr;
    }
    void dropOn(QWidget* widget, const QPoint& at) {
        over(widget, at);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &FMime, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        FOver = nullptr;
        testing::flushEvents();
    }

private:
    QMimeData FMime;
    QPointer<QWidget> FOver;
};

} // namespace

Q_DECLARE_METATYPE(Face)
Q_DECLARE_METATYPE(Qt::ToolButtonStyle)

class tst_PageTabs : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void iconCaptionOrBothByRoom_data();
    void iconCaptionOrBothByRoom();
    void iconsAndTheirProperties();
    void theHostsFaceDrawsCaptionsOnly();
    void hiddenTabsTakeNoRoom_data();
    void hiddenTabsTakeNoRoom();
    void ctrlTabPassesHiddenTabs_data();
    void ctrlTabPassesHiddenTabs();
    void theHostsFaceDrawsHiddenTabs();
    void movesAlongTheStrip_data();
    void movesAlongTheStrip();
    void aClickOnTheCurrentTabShutsOnlyWithoutAMove();
    void aDragRestingOnATabOpensItsPage_data();
    void aDragRestingOnATabOpensItsPage();
    void aDragHoldsThePanelOpenUntilItEnds_data();
    void aDragHoldsThePanelOpenUntilItEnds();
};

void tst_PageTabs::iconCaptionOrBothByRoom_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<Qt::ToolButtonStyle>("style");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<Face>("face");
    const auto beside = Qt::ToolButtonTextBesideIcon;
    // clang-format off
    QTest::newRow("left: both fit") << Side::Left << beside << 4 << "Eins" << true << Face::IconAndCaption;
    QTest::newRow("top: both fit") << Side::Top << beside << 4 << "Eins" << true << Face::IconAndCaption;
    QTest::newRow("bottom: both fit") << Side::Bottom << beside << 4 << "Eins" << true << Face::IconAndCaption;
    QTest::newRow("right: both fit") << Side::Right << beside << 4 << "Eins" << true << Face::IconAndCaption;
    QTest::newRow("left: the caption does not fit beside the icon") << Side::Left << beside << 4 << LongCaption << true << Face::IconAlone;
    QTest::newRow("top: the caption does not fit beside the icon") << Side::Top << beside << 4 << LongCaption << true << Face::IconAlone;
    QTest::newRow("left: no icon, the caption shortened") << Side::Left << beside << 4 << LongCaption << false << Face::ShortenedCaption;
    QTest::newRow("top: no icon, the caption shortened") << Side::Top << beside << 4 << LongCaption << false << Face::ShortenedCaption;
    QTest::newRow("left: icons only") << Side::Left << Qt::ToolButtonIconOnly << 4 << "Eins" << true << Face::IconAlone;
    QTest::newRow("top: icons only") << Side::Top << Qt::ToolButtonIconOnly << 4 << "Eins" << true << Face::IconAlone;
    QTest::newRow("top: icons only, a page without one") << Side::Top << Qt::ToolButtonIconOnly << 4 << "Eins" << false << Face::Caption;
    QTest::newRow("left: captions only") << Side::Left << Qt::ToolButtonTextOnly << 4 << "Eins" << true << Face::Caption;
    QTest::newRow("left: text under the icon has no room, beside it") << Side::Left << Qt::ToolButtonTextUnderIcon << 4 << "Eins" << true << Face::IconAndCaption;
    QTest::newRow("left: a tab too short for the icon") << Side::Left << beside << 20 << "Eins" << true << Face::Nothing;
    QTest::newRow("top: a tab too short for the icon") << Side::Top << beside << 40 << "Eins" << true << Face::Nothing;
    // clang-format on
}

// What the first tab shows of its page's icon and caption, by the room it has and the tab style; a
// tab that shows less than the whole caption has it as its tooltip, and a screen reader always hears it.
void tst_PageTabs::iconCaptionOrBothByRoom() {
    QFETCH(Side, side);
    QFETCH(Qt::ToolButtonStyle, style);
    QFETCH(int, pages);
    QFETCH(QString, caption);
    QFETCH(bool, icon);
    QFETCH(Face, face);
    QStringList captions{caption};
    for (int i = 1; i < pages; ++i)
        captions << QStringLiteral("S%1").arg(i);
    TabWindow w(side, captions);
    if (icon)
        w.pages[0]->setIcon(solidIcon());
    w.panel->setTabButtonStyle(style);
    w.panel->setCurrentIndex(pages - 1); // the first tab is not the active one
    w.show();
    const bool vertical = side == Side::Top || side == Side::Bottom;
    const QRect tab = w.strip()->TabRect(0);
    const QRect inside = tab.adjusted(3, 3, -3, -3);
    const QImage picture = w.picture();
    const QRgb fill = picture.pixel(inside.topLeft());
    const ColourSpan iconSpan = spanOf(picture, IconColour, tab);
    const int text = captionPixels(picture, inside, fill);

    const bool iconShown = face == Face::IconAndCaption || face == Face::IconAlone;
    QCOMPARE(iconSpan.count, iconShown ? 16 * 16 : 0);
    if (iconShown) {
        QCOMPARE(iconSpan.box.size(), QSize(16, 16));
        // Upright, across the middle of the strip; along it, first in reading order (rightward at the
        // top and the bottom, upward at the sides) or, alone, in the middle of its tab.
        const QPoint c = iconSpan.box.center();
        QVERIFY(qAbs((vertical ? c.y() - tab.center().y() : c.x() - tab.center().x())) <= 2);
        if (face == Face::IconAlone)
            QVERIFY(qAbs(vertical ? c.x() - tab.center().x() : c.y() - tab.center().y()) <= 1);
        else if (vertical)
            QCOMPARE(iconSpan.box.left(), tab.left() + 5);
        else
            QCOMPARE(iconSpan.box.bottom(), tab.bottom() - 5);
    }
    const bool captionShown =
        face == Face::IconAndCaption || face == Face::Caption || face == Face::ShortenedCaption;
    QCOMPARE(text > 0, captionShown);
    const bool whole = face == Face::IconAndCaption || face == Face::Caption;
    QCOMPARE(toolTipAt(w.strip(), tab.center(), !whole), whole ? QString() : caption);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.strip());
    QCOMPARE(list->child(0)->text(QAccessible::Name), caption);
}

// The icon is a property of the page with its notify signal; addPage and insertPage take one, as
// QTabWidget's addTab and insertTab do; tabButtonStyle is the panel's, and at 2 device pixels to a
// logical one the icon's detailed pixmap is drawn pixel for pixel.
void tst_PageTabs::iconsAndTheirProperties() {
    TabWindow w(Side::Left, {QStringLiteral("Eins")});
    QSignalSpy icons(w.pages[0], &TZarelAnimationPanelTabsheet::iconChanged);
    QVERIFY(w.pages[0]->icon().isNull());
    const QIcon red = solidIcon(0xFFFF0000);
    QVERIFY(w.pages[0]->setProperty("icon", red));
    QCOMPARE(icons.size(), 1);
    QCOMPARE(w.pages[0]->icon().cacheKey(), red.cacheKey());
    w.pages[0]->setIcon(red); // unchanged: no signal
    QCOMPARE(icons.size(), 1);

    TZarelAnimationPanelTabsheet* second = w.panel->addPage(solidIcon(), QStringLiteral("Zwei"));
    QCOMPARE(second->caption(), QStringLiteral("Zwei"));
    QVERIFY(!second->icon().isNull());
    auto* carried = new QLineEdit;
    w.panel->insertPage(0, carried, solidIcon(), QStringLiteral("Getragen"));
    QCOMPARE(w.panel->indexOfPage(carried), 0);
    QCOMPARE(w.panel->Pages(0)->caption(), QStringLiteral("Getragen"));
    QVERIFY(!w.panel->Pages(0)->icon().isNull());

    QSignalSpy styles(w.panel, &TZarelAnimationPanel::tabButtonStyleChanged);
    QCOMPARE(w.panel->tabButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(w.panel->setProperty("tabButtonStyle", QVariant::fromValue(Qt::ToolButtonIconOnly)));
    QCOMPARE(styles.size(), 1);
    w.panel->setTabButtonStyle(Qt::ToolButtonIconOnly);
    QCOMPARE(styles.size(), 1);
}

// The host's face draws captions only, whatever icon a page has.
void tst_PageTabs::theHostsFaceDrawsCaptionsOnly() {
    testing::StoredForm form;
    form.Read(QStringLiteral(R"(
object IconForm: TForm
  ClientWidth = 400
  ClientHeight = 300
  object Panel: TZarelAnimationPanel
    Width = 180
    Typ = apLeft
    object Page1: TZarelAnimationPanelTabsheet
      Caption = 'Seite 1'
      AnimationPanel = Panel
    end
  end
end
)"));
    auto* panel = form.Find<TZarelAnimationPanel>(QStringLiteral("Panel"));
    panel->Pages(0)->setIcon(solidIcon());
    testing::showActive(&form);
    const auto* strip = testing::PanelChildren(panel).strip;
    const QImage picture = testing::stripBitmap(strip).image();
    QCOMPARE(spanOf(picture, IconColour, picture.rect()).count, 0);
}

void tst_PageTabs::hiddenTabsTakeNoRoom_data() {
    QTest::addColumn<Side>("side");
    QTest::newRow("left") << Side::Left;
    QTest::newRow("top") << Side::Top;
}

// On Qt's face a page whose tab is not visible has none on the strip: the other tabs share its room,
// a press, the tooltip and a screen reader find them there, Ctrl+Tab passes the page by, and
// setCurrentIndex still shows it.
void tst_PageTabs::hiddenTabsTakeNoRoom() {
    QFETCH(Side, side);
    TabWindow w(side, {QStringLiteral("Eins"), LongCaption, QStringLiteral("Drei")});
    w.show();
    TZarelAnimationPanelCaption* strip = w.strip();
    const QRect third = strip->TabRect(2);
    const int before = testing::renderCount(strip);
    w.pages[1]->setTabVisible(false);
    QVERIFY(testing::renderCount(strip) > before); // shown again at once
    QVERIFY(strip->TabRect(1).isEmpty());
    const QRect first = strip->TabRect(0);
    const QRect last = strip->TabRect(2);
    const bool vertical = side == Side::Top || side == Side::Bottom;
    const auto length = [vertical](const QRect& r) { return vertical ? r.width() : r.height(); };
    QVERIFY(qAbs(length(first) - length(last)) <= 1);
    QVERIFY(2 * length(last) >= 3 * length(third) - 3); // a half of the strip, not a third
    QCOMPARE(strip->PageIndexAt(last.center()), std::optional<int>(2));
    QCOMPARE(strip->PageIndexAt(first.center()), std::optional<int>(0));
    QCOMPARE(toolTipAt(strip, last.center(), false), QString()); // "Drei" fits
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
    QCOMPARE(list->childCount(), 2);
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Drei"));
    QCOMPARE(list->child(1)->rect(), QRect(strip->mapToGlobal(last.topLeft()), last.size()));

    QTest::mouseClick(strip, Qt::LeftButton, {}, last.center());
    QCOMPARE(w.panel->currentIndex(), 2);
    w.panel->setFocus();
    // The keys go where the focus is: in the open panel Ctrl+Tab takes it into the new page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    Qt::ControlModifier); // past "Drei" to "Eins", over the hidden one
    QCOMPARE(w.panel->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.panel->currentIndex(), 2);
    w.panel->setCurrentIndex(1);
    QCOMPARE(w.panel->ActivePage(), w.pages[1]);
    QVERIFY(w.pages[1]->isVisible() || !w.panel->isExpanded());

    w.pages[1]->setTabVisible(true);
    QCOMPARE(strip->TabRect(2), third);
    QCOMPARE(list->childCount(), 3);
}

void tst_PageTabs::ctrlTabPassesHiddenTabs_data() {
    QTest::addColumn<QList<int>>("hidden"); // the pages of A, B, C, D whose tabs are hidden
    QTest::addColumn<int>("current");       // shown with setCurrentIndex, hidden or not
    QTest::addColumn<bool>("back");         // Ctrl+Shift+Tab rather than Ctrl+Tab
    QTest::addColumn<QList<int>>("shown");  // the current index after each of four presses
    // clang-format off
    QTest::newRow("forward past one in the middle") << QList<int>{1} << 0 << false << QList<int>{2, 3, 0, 2};
    QTest::newRow("back past one in the middle") << QList<int>{1} << 0 << true << QList<int>{3, 2, 0, 3};
    QTest::newRow("forward, the first and the last hidden") << QList<int>{0, 3} << 1 << false << QList<int>{2, 1, 2, 1};
    QTest::newRow("back, the first and the last hidden") << QList<int>{0, 3} << 2 << true << QList<int>{1, 2, 1, 2};
    QTest::newRow("forward from a page shown without a tab") << QList<int>{1} << 1 << false << QList<int>{2, 3, 0, 2};
    QTest::newRow("back from a page shown without a tab") << QList<int>{1} << 1 << true << QList<int>{0, 3, 2, 0};
    QTest::newRow("one tab left: it stays") << QList<int>{0, 2, 3} << 1 << false << QList<int>{1, 1, 1, 1};
    // clang-format on
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the tabs on the strip and pass the pages without one;
// setCurrentIndex shows such a page all the same, with no tab marked, and the keys go on from it.
void tst_PageTabs::ctrlTabPassesHiddenTabs() {
    QFETCH(QList<int>, hidden);
    QFETCH(int, current);
    QFETCH(bool, back);
    QFETCH(QList<int>, shown);
    TabWindow w(Side::Left,
                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (int page : hidden)
        w.pages[page]->setTabVisible(false);
    w.show();
    w.panel->setCurrentIndex(current);
    QCOMPARE(w.panel->currentIndex(), current);
    if (hidden.contains(current)) {
        // Shown, but no tab is marked: nothing on the strip has the active fill.
        const QImage picture = w.picture();
        const QRgb fill = w.panel->palette().color(QPalette::Highlight).rgb();
        for (int i = 0; i < 4; ++i)
            if (!hidden.contains(i))
                QVERIFY(picture.pixel(w.strip()->TabRect(i).center()) != fill);
    }
    w.panel->setFocus();
    QList<int> seen;
    for (int i = 0; i < shown.size(); ++i) {
        if (back)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        seen << w.panel->currentIndex();
    }
    QCOMPARE(seen, shown);
}

// The host's face draws every page's tab, also one whose TabVisible is false.
void tst_PageTabs::theHostsFaceDrawsHiddenTabs() {
    testing::StoredForm form;
    form.Read(QStringLiteral(R"(
object HiddenForm: TForm
  ClientWidth = 400
  ClientHeight = 300
  object Panel: TZarelAnimationPanel
    Width = 180
    Typ = apLeft
    object Page1: TZarelAnimationPanelTabsheet
      Caption = 'Seite 1'
      AnimationPanel = Panel
    end
    object Page2: TZarelAnimationPanelTabsheet
      Caption = 'Seite 2'
      AnimationPanel = Panel
      TabVisible = False
    end
  end
end
)"));
    auto* panel = form.Find<TZarelAnimationPanel>(QStringLiteral("Panel"));
    testing::showActive(&form);
    const auto* strip = testing::PanelChildren(panel).strip;
    QVERIFY(!strip->TabRect(1).isEmpty());
    QCOMPARE(strip->PageIndexAt(strip->TabRect(1).center()), std::optional<int>(1));
}

void tst_PageTabs::movesAlongTheStrip_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("fromTab");
    QTest::addColumn<int>("toTab");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("moves"); // pageMoved "from>to" and currentChanged "=index", in order
    // clang-format off
    QTest::newRow("left: the first past every tab to the last") << Side::Left << true << -1 << 0 << 3
        << QStringList{"B", "C", "D", "A"} << QStringList{"0>1", "=1", "1>2", "=2", "2>3", "=3"};
    QTest::newRow("top: the last to the first") << Side::Top << true << -1 << 3 << 0
        << QStringList{"D", "A", "B", "C"} << QStringList{"=3", "3>2", "=2", "2>1", "=1", "1>0", "=0"};
    QTest::newRow("bottom: one place on") << Side::Bottom << true << -1 << 1 << 2
        << QStringList{"A", "C", "B", "D"} << QStringList{"=1", "1>2", "=2"};
    QTest::newRow("right: a click that does not move") << Side::Right << true << -1 << 2 << 2
        << QStringList{"A", "B", "C", "D"} << QStringList{"=2"};
    QTest::newRow("top: past a page without a tab") << Side::Top << true << 2 << 0 << 2
        << QStringList{"B", "C", "D", "A"} << QStringList{"0>1", "=1", "1>3", "=3"};
    QTest::newRow("left: tabs that do not move") << Side::Left << false << -1 << 0 << 3
        << QStringList{"A", "B", "C", "D"} << QStringList{};
    // clang-format on
}

// A press on a tab selects its page; dragged along the strip, the tab takes the place of each tab it
// comes to, its page moving there in the page order as insertPage would put it; the page stays the
// current one, and currentChanged follows each pageMoved with its new index.
void tst_PageTabs::movesAlongTheStrip() {
    QFETCH(Side, side);
    QFETCH(bool, movable);
    QFETCH(int, hidden);
    QFETCH(int, fromTab);
    QFETCH(int, toTab);
    QFETCH(QStringList, order);
    QFETCH(QStringList, moves);
    TabWindow w(side, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    w.panel->setTabsMovable(movable);
    if (hidden >= 0)
        w.pages[hidden]->setTabVisible(false);
    w.show();
    TZarelAnimationPanelCaption* strip = w.strip();
    QList<int> tabPages; // the page of each tab
    for (int i = 0; i < 4; ++i)
        if (i != hidden)
            tabPages << i;
    TZarelAnimationPanelTabsheet* dragged = w.pages[tabPages[fromTab]];
    QStringList reported;
    connect(w.panel, &TZarelAnimationPanel::pageMoved, this,
            [&](int from, int to) { reported << QStringLiteral("%1>%2").arg(from).arg(to); });
    // Each move is reported before the current index it changes.
    connect(w.panel, &TZarelAnimationPanel::currentChanged, this,
            [&](int index) { reported << QStringLiteral("=%1").arg(index); });

    const QPoint from = strip->TabRect(tabPages[fromTab]).center();
    const QPoint to = strip->TabRect(tabPages[toTab]).center() + (toTab == fromTab ? QPoint(1, 1) : QPoint());
    QTest::mousePress(strip, Qt::LeftButton, {}, from);
    QCOMPARE(w.panel->ActivePage(), dragged); // the press selects
    // Along the path in steps of 5 px, as a pointer goes.
    const int steps = std::max(1, int(QLineF(from, to).length() / 5));
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
    }
    QTest::mouseRelease(strip, Qt::LeftButton, {}, to);
    QCOMPARE(reported, moves);
    QCOMPARE(w.order(), order);
    QCOMPARE(w.panel->ActivePage(), dragged);
    QCOMPARE(w.panel->currentIndex(), order.indexOf(dragged->caption()));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.panel->pageWidget(i), w.panel->Pages(i));
    // The strip shows the new order: the dragged page's tab lies under the pointer.
    if (movable)
        QCOMPARE(strip->PageIndexAt(to), std::optional<int>(w.panel->indexOfPage(dragged)));
    // saveState keeps no page order: the application owns its pages.
    TabWindow fresh(side,
                    {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    QVERIFY(fresh.panel->restoreState(w.panel->saveState()));
    QCOMPARE(fresh.order(), (QStringList{"A", "B", "C", "D"}));
}

// With the Click trigger, a click on the current tab of the open panel shuts it; where tabs move, a
// drag of that tab does not.
void tst_PageTabs::aClickOnTheCurrentTabShutsOnlyWithoutAMove() {
    TabWindow w(Side::Left, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    w.panel->setOpenTrigger(TZarelAnimationPanel::OpenTrigger::Click);
    w.panel->setTabsMovable(true);
    w.show();
    TZarelAnimationPanelCaption* strip = w.strip();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(0).center());
    testing::settlePanel(fixture->platform, w.panel);
    QVERIFY(w.panel->isExpanded());
    // A drag of the current tab: the panel stays open.
    const QPoint from = strip->TabRect(0).center();
    const QPoint to = strip->TabRect(1).center();
    QTest::mousePress(strip, Qt::LeftButton, {}, from);
    for (int y = from.y(); y <= to.y(); y += 5) {
        QMouseEvent move(QEvent::MouseMove, QPoint(from.x(), y), strip->mapToGlobal(QPoint(from.x(), y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
    }
    QTest::mouseRelease(strip, Qt::LeftButton, {}, to);
    testing::settlePanel(fixture->platform, w.panel);
    QCOMPARE(w.order(), (QStringList{"B", "A", "C"}));
    QVERIFY(w.panel->isExpanded());
    // A click on it: shut.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(1).center());
    testing::settlePanel(fixture->platform, w.panel);
    QVERIFY(!w.panel->isExpanded());
}

void tst_PageTabs::aDragRestingOnATabOpensItsPage_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("hoverDelay");
    QTest::addColumn<QList<QPoint>>("path"); // (tab, milliseconds there); tab -1: away from the strip
    QTest::addColumn<int>("openedOn");       // the page it opened on, or -1
    const int styleDelay = QApplication::style()->styleHint(QStyle::SH_TabBar_ChangeCurrentDelay);
    // clang-format off
    QTest::newRow("left: a rest of the style's delay on a tab") << Side::Left << 0 << QList<QPoint>{{1, styleDelay}} << 1;
    QTest::newRow("left: a rest of less than the style's delay") << Side::Left << 0 << QList<QPoint>{{1, styleDelay - Tick}} << -1;
    QTest::newRow("bottom: the hover delay, where it is set") << Side::Bottom << 300 << QList<QPoint>{{2, 300}} << 2;
    QTest::newRow("bottom: less than the hover delay") << Side::Bottom << 300 << QList<QPoint>{{2, 275}} << -1;
    QTest::newRow("top: past one tab to rest on another") << Side::Top << 300 << QList<QPoint>{{0, 200}, {1, 100}, {2, 300}} << 2;
    QTest::newRow("right: a rest cut short by leaving the strip") << Side::Right << 300 << QList<QPoint>{{1, 200}, {-1, 400}} << -1;
    QTest::newRow("left: back to a tab after leaving it") << Side::Left << 300 << QList<QPoint>{{1, 200}, {-1, 100}, {1, 300}} << 1;
    // clang-format on
}

// A drag that rests on a tab of a shut panel for hoverDelay (or, where that is 0, the style's delay
// for changing a tab bar's current tab while dragging) opens the panel on that page; a drag that only
// passes a tab opens nothing.
void tst_PageTabs::aDragRestingOnATabOpensItsPage() {
    QFETCH(Side, side);
    QFETCH(int, hoverDelay);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, openedOn);
    TabWindow w(side, {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")});
    w.panel->setHoverDelay(hoverDelay);
    w.show();
    fixture->platform.MoveCursor(w.editor->mapToGlobal(QPoint(5, 5))); // the pointer is over the editor
    TZarelAnimationPanelCaption* strip = w.strip();
    TextDrag drag;
    for (const QPoint& step : path) {
        if (step.x() < 0)
            drag.over(w.editor, QPoint(5, 5));
        else
            drag.over(strip, strip->TabRect(step.x()).center());
        // The drag lies still: no more events until the next step.
        for (int ms = 0; ms < step.y(); ms += Tick) {
            fixture->platform.Advance(Tick);
            testing::flushEvents();
        }
    }
    QCOMPARE(w.panel->isExpanded(), openedOn >= 0);
    if (openedOn >= 0)
        QCOMPARE(w.panel->currentIndex(), openedOn);
    else
        QCOMPARE(w.panel->currentIndex(), 0);
    drag.leave();
}

void tst_PageTabs::aDragHoldsThePanelOpenUntilItEnds_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("openAfter");
    QTest::newRow("dropped on the page, the pointer there") << "drop on the page" << true;
    QTest::newRow("dropped on the page, the pointer away") << "drop on the page, pointer away" << false;
    QTest::newRow("dropped elsewhere in the window") << "drop on the editor" << false;
    QTest::newRow("cancelled: the button let go") << "release" << false;
    QTest::newRow("gone to another program") << "leave the window" << false;
}

// Once a drag has opened the panel, it stays open while the drag goes on, wherever the pointer is;
// after the drop or a cancel the ordinary rules decide again.
void tst_PageTabs::aDragHoldsThePanelOpenUntilItEnds() {
    QFETCH(QString, end);
    QFETCH(bool, openAfter);
    TabWindow w(Side::Bottom, {QStringLiteral("Eins"), QStringLiteral("Zwei")});
    w.panel->setHoverDelay(200);
    w.show();
    fixture->platform.MoveCursor(w.editor->mapToGlobal(QPoint(5, 5)));
    TZarelAnimationPanelCaption* strip = w.strip();
    TextDrag drag;
    drag.over(strip, strip->TabRect(1).center());
    fixture->platform.Advance(200);
    testing::settlePanel(fixture->platform, w.panel);
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(w.panel->currentIndex(), 1);
    QLineEdit* target = w.edits[1];
    QVERIFY(target->isVisible());
    // Over the page; the platform may know nothing of where the pointer is meanwhile.
    drag.over(target, QPoint(5, 5));
    for (int i = 0; i < 40; ++i) {
        fixture->platform.Advance(Tick);
        testing::flushEvents();
    }
    QVERIFY(w.panel->isExpanded());

    if (end.startsWith(QLatin1String("drop on the page"))) {
        if (!end.endsWith(QLatin1String("away")))
            fixture->platform.MoveCursor(target->mapToGlobal(QPoint(5, 5)));
        drag.dropOn(target, QPoint(5, 5));
        QCOMPARE(target->text(), QStringLiteral("Gezogen"));
    } else if (end == QLatin1String("drop on the editor")) {
        drag.dropOn(w.editor, QPoint(5, 5));
    } else if (end == QLatin1String("release")) {
        // Qt hands the button's release to the drag's source once the drag is over.
        QTest::mouseRelease(w.editor, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        drag.leave();
        testing::flushEvents();
    }
    testing::settlePanel(fixture->platform, w.panel);
    QCOMPARE(w.panel->isExpanded(), openAfter);
}

QTEST_MAIN(tst_PageTabs)
#include "tst_pagetabs.moc"
