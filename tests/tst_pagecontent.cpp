// What a page holds: every kind of Qt widget on a page shows what it paints, during a slide and after
// every way of opening the panel, on both faces; on Qt's face a page slides in whole, at the size it
// has in the open panel, and nothing on it is laid out again by a slide.
#include "ContentPage.h"
#include "HostTestCase.h"
#include "PaintCounter.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Memo.h>

#include <QAction>
#include <QApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

using namespace zarel;

namespace {

constexpr int Tick = TZarelAnimationPanel::TickPeriod;
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;
constexpr int OpenWidth = 260;

using testing::Content;

// A plain Qt window 700 x 600: a left panel 260 px open in a layout beside an editor. Its first page
// holds one of each kind of widget that draws itself in its own way: item views, text editors, a
// graphics view, a scroll area of labels, and a font combo box in a form layout (which complains of
// negative sizes where it is squeezed); the second page is empty. (A widget with a native window of
// its own is shown on a real X server: the offscreen platform cannot raise native windows.)
struct ContentWindow {
    ContentWindow() {
        window.resize(700, 600);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->setSizeConstraint(QLayout::SetNoConstraint);
        panel = new TZarelAnimationPanel(&window);
        panel->setOpenWidth(OpenWidth);
        page = panel->addPage(QStringLiteral("Inhalt"));
        empty = panel->addPage(QStringLiteral("Leer"));
        contents = testing::fillContentPage(page);

        row->addWidget(panel);
        editor = new QPlainTextEdit(&window);
        row->addWidget(editor, 1);
    }
    ~ContentWindow() { window.close(); }

    void show() {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        testing::flushEvents();
    }
    void settle(testing::VirtualPlatform& platform) { testing::settlePanel(platform, panel); }

    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
    TZarelAnimationPanelTabsheet* page = nullptr;
    TZarelAnimationPanelTabsheet* empty = nullptr;
    QList<Content> contents;
    QPlainTextEdit* editor = nullptr;
};

// The window's pixels as they are on the screen.
QImage onScreen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's pixels as it paints them now, everything in it afresh.
QImage painted(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `widget` shows on the screen its panel's page area: within the panel, not under its strip.
QRegion shownPart(QWidget* widget, const TZarelAnimationPanel* panel) {
    QWidget* window = widget->window();
    const auto inWindow = [window](const QWidget* w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    return (QRegion(inWindow(widget)) & inWindow(panel)) - inWindow(testing::PanelChildren(panel).strip);
}

// How many pixels of the shown part of `widget` differ on the screen from what the window paints
// there afresh: drawn widgets differ nowhere, stale ones almost everywhere. (Against the widget's
// own grab() a widget cut off by the panel's edge would differ where Qt's raster engine ends a
// clipped line a pixel short.)
int staleOnScreen(QWidget* widget, const TZarelAnimationPanel* panel, const QImage& screen,
                  const QImage& fresh) {
    int differ = 0;
    for (const QRect& r : shownPart(widget, panel))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                differ += screen.pixel(x, y) != fresh.pixel(x, y);
    return differ;
}

// "name: n pixels" for each widget of `contents` that does not show what it paints.
QStringList staleContents(const QList<Content>& contents, const TZarelAnimationPanel* panel) {
    QWidget* window = panel->window();
    const QImage screen = onScreen(window);
    const QImage fresh = painted(window);
    QStringList stale;
    for (const Content& c : contents)
        if (const int differ = staleOnScreen(c.widget, panel, screen, fresh))
            stale << QStringLiteral("%1: %2 pixels").arg(c.name).arg(differ);
    return stale;
}

// Counts the resize events of a widget and of every widget inside it.
class ResizeCounter : public QObject {
public:
    explicit ResizeCounter(QWidget* root) {
        root->installEventFilter(this);
        for (QWidget* w : root->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    int of(const QObject* widget) const { return FCounts.value(widget); }
    int total() const {
        int sum = 0;
        for (int n : FCounts)
            sum += n;
        return sum;
    }
    // The most resize events that one of `contents` got. (Inside them Qt's own widgets may be
    // placed more than once for one size, as a scroll area's bars come and go.)
    int mostOf(const QList<Content>& contents) const {
        int m = 0;
        for (const Content& c : contents)
            m = std::max(m, of(c.widget));
        return m;
    }
    void reset() { FCounts.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            ++FCounts[watched];
        return false;
    }

private:
    QHash<const QObject*, int> FCounts;
};

enum class Opening {
    Hover,
    ClickOnTab,
    Tap,
    Expand,
    ToggleAction,
    Enter,
    Pin,
    RestoreState,
    EdgeDrag,
    PageSwitch,
    PaletteWhileOpen,
    StyleSheetWhileOpen
};

} // namespace

Q_DECLARE_METATYPE(Opening)

class tst_PageContent : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void drawnAfterEveryOpening_data();
    void drawnAfterEveryOpening();
    void drawnAtEveryStepOfASlide();
    void aCollapseStepPaintsOnlyTheBandItUncovers();
    void aSlideResizesNothingOnThePage_data();
    void aSlideResizesNothingOnThePage();
    void pagesAreLaidOutOncePerChange();
    void pageMovesWithTheInnerEdge_data();
    void pageMovesWithTheInnerEdge();
    void hostFaceMemoDrawnAfterOpening();
};

void tst_PageContent::drawnAfterEveryOpening_data() {
    QTest::addColumn<Opening>("opening");
    QTest::newRow("hover") << Opening::Hover;
    QTest::newRow("a click on a tab") << Opening::ClickOnTab;
    QTest::newRow("a tap on a tab") << Opening::Tap;
    QTest::newRow("expand()") << Opening::Expand;
    QTest::newRow("the toggle action") << Opening::ToggleAction;
    QTest::newRow("Enter") << Opening::Enter;
    QTest::newRow("pinned") << Opening::Pin;
    QTest::newRow("restoreState") << Opening::RestoreState;
    QTest::newRow("a drag of the edge") << Opening::EdgeDrag;
    QTest::newRow("a page switch") << Opening::PageSwitch;
    QTest::newRow("a palette while open") << Opening::PaletteWhileOpen;
    QTest::newRow("a style sheet while open") << Opening::StyleSheetWhileOpen;
}

void tst_PageContent::drawnAfterEveryOpening() {
    QFETCH(Opening, opening);
    ContentWindow w;
    if (opening == Opening::PageSwitch)
        w.panel->setCurrentIndex(1);
    w.show();
    w.settle(fixture->platform);
    const auto strip = [&] { return testing::PanelChildren(w.panel).strip; };
    const auto hover = [&] { testing::placeCursor(fixture->platform, w.panel, 5, 300); };
    switch (opening) {
    case Opening::Hover:
        hover();
        break;
    case Opening::ClickOnTab:
        w.panel->setOpenTrigger(TZarelAnimationPanel::OpenTrigger::Click);
        QTest::mouseClick(strip(), Qt::LeftButton, {}, strip()->TabRect(0).center());
        break;
    case Opening::Tap: {
        const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
        const QPoint tab = strip()->mapTo(&w.window, strip()->TabRect(0).center());
        QTest::touchEvent(&w.window, device.get()).press(0, tab);
        QTest::touchEvent(&w.window, device.get()).release(0, tab);
        break;
    }
    case Opening::Expand:
        w.panel->expand();
        break;
    case Opening::ToggleAction:
        w.panel->toggleAction()->trigger();
        break;
    case Opening::Enter:
        w.panel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.panel, Qt::Key_Return);
        break;
    case Opening::Pin:
        w.panel->setPinned(true);
        break;
    case Opening::RestoreState: {
        TZarelAnimationPanel pinned;
        pinned.setPinned(true);
        pinned.setOpenWidth(OpenWidth + 20);
        QVERIFY(w.panel->restoreState(pinned.saveState()));
        break;
    }
    case Opening::EdgeDrag: {
        w.panel->setResizable(true);
        w.panel->setPinned(true);
        w.settle(fixture->platform);
        QWidget* band = w.panel->childAt(OpenWidth - 2, 300);
        QVERIFY(band);
        QTest::mousePress(band, Qt::LeftButton, {}, QPoint(2, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(42, 10), band->mapToGlobal(QPointF(42, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(band, &move);
        QTest::mouseRelease(band, Qt::LeftButton, {}, QPoint(42, 10));
        QCOMPARE(w.panel->openWidth(), OpenWidth + 40);
        break;
    }
    case Opening::PageSwitch:
        w.panel->setPinned(true);
        w.settle(fixture->platform);
        w.panel->setCurrentIndex(0);
        break;
    case Opening::PaletteWhileOpen:
    case Opening::StyleSheetWhileOpen:
        w.panel->setPinned(true);
        w.settle(fixture->platform);
        if (opening == Opening::PaletteWhileOpen) {
            QPalette dark = w.window.palette();
            dark.setColor(QPalette::Base, QColor(0x20, 0x24, 0x28));
            dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
            w.window.setPalette(dark);
        } else {
            w.window.setStyleSheet(QStringLiteral("QAbstractScrollArea { background: #FFF3B0; }"));
        }
        break;
    }
    testing::flushEvents();
    w.settle(fixture->platform);
    QVERIFY(w.panel->isExpanded());
    QCOMPARE(w.panel->currentIndex(), 0);
    QCOMPARE(staleContents(w.contents, w.panel), QStringList());
}

// While the panel slides open and shut, what shows of each widget at every step is what it paints.
void tst_PageContent::drawnAtEveryStepOfASlide() {
    ContentWindow w;
    w.show();
    w.settle(fixture->platform);
    QStringList stale;
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&](int width) {
        // The step reaches the screen once the tick has let go of the panel's painting.
        QMetaObject::invokeMethod(
            this,
            [&, width] {
                testing::flushEvents();
                for (const QString& s : staleContents(w.contents, w.panel))
                    stale << QStringLiteral("at %1: %2").arg(width).arg(s);
            },
            Qt::QueuedConnection);
    });
    testing::placeCursor(fixture->platform, w.panel, 5, 300);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    fixture->platform.MoveCursor(w.window.mapToGlobal(QPoint(600, 300)));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);
    QCOMPARE(stale, QStringList());
}

// A panel opened by hover lies over its neighbour; each step of its closing slide uncovers a band of
// the neighbour, which is painted, and nothing else of it.
void tst_PageContent::aCollapseStepPaintsOnlyTheBandItUncovers() {
    ContentWindow w;
    w.show();
    w.settle(fixture->platform);
    testing::placeCursor(fixture->platform, w.panel, 5, 300);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), OpenWidth);
    fixture->platform.MoveCursor(w.window.mapToGlobal(QPoint(600, 300)));
    testing::PaintCounter paints(w.editor);
    QWidget* view = w.editor->viewport();
    // Where `widget` painted, in the window's coordinates.
    const auto paintedIn = [&](const QWidget* widget) {
        return paints.painted(widget).translated(widget->mapTo(&w.window, QPoint(0, 0)));
    };
    for (int step = 0; step < 3; ++step) {
        const int before = w.panel->Width();
        paints.reset();
        for (int tick = 0; tick < 10 && w.panel->Width() == before; ++tick)
            fixture->platform.Advance(Tick);
        QVERIFY(w.panel->Width() < before);
        testing::flushEvents();
        const QRect band(w.panel->Width(), 0, before - w.panel->Width(), w.window.height());
        for (const QWidget* widget : {static_cast<QWidget*>(w.editor), view}) {
            const QRegion outside = paintedIn(widget) - band;
            QVERIFY2(outside.isEmpty(),
                     qPrintable(QStringLiteral("%1 painted %2 beyond the band at %3")
                                    .arg(QString::fromLatin1(widget->metaObject()->className()))
                                    .arg(outside.boundingRect().width())
                                    .arg(band.x())));
        }
        QVERIFY(!paints.painted(view).isEmpty());
        // What the band shows is what the editor paints there.
        const QImage screen = onScreen(&w.window);
        const QImage fresh = painted(&w.window);
        const QRect visible = band & QRect(view->mapTo(&w.window, QPoint(0, 0)), view->size());
        QCOMPARE(screen.copy(visible), fresh.copy(visible));
    }
}

// No widget of the current page hears of a slide: the page has its open size from the first step to
// the last, at either side and in either direction.
void tst_PageContent::aSlideResizesNothingOnThePage_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left") << TZarelAnimationPanel::Side::Left << false;
    QTest::newRow("right") << TZarelAnimationPanel::Side::Right << false;
    QTest::newRow("left, right to left") << TZarelAnimationPanel::Side::Left << true;
}

void tst_PageContent::aSlideResizesNothingOnThePage() {
    QFETCH(TZarelAnimationPanel::Side, side);
    QFETCH(bool, rightToLeft);
    ContentWindow w;
    w.panel->setSide(side);
    if (rightToLeft)
        w.window.setLayoutDirection(Qt::RightToLeft);
    w.show();
    w.settle(fixture->platform);
    w.editor->setFocus();
    const QSize open(OpenWidth - 29, 600 - 31);
    QCOMPARE(w.page->size(), open);
    const ResizeCounter counter(w.page);
    for (int cycle = 0; cycle < 2; ++cycle) {
        testing::placeCursor(fixture->platform, w.panel, w.panel->width() / 2, 300);
        w.settle(fixture->platform);
        QCOMPARE(w.panel->Width(), OpenWidth);
        fixture->platform.MoveCursor(w.window.mapToGlobal(QPoint(w.panel->x() < 300 ? 600 : 100, 300)));
        w.settle(fixture->platform);
        QCOMPARE(w.panel->Width(), Shut);
    }
    QCOMPARE(counter.total(), 0);
    QCOMPARE(w.page->size(), open);
}

// The window's height and the open width lay the page out again, once for each change.
void tst_PageContent::pagesAreLaidOutOncePerChange() {
    ContentWindow w;
    w.show();
    w.panel->setPinned(true);
    w.settle(fixture->platform);
    ResizeCounter counter(w.page);
    w.window.resize(700, 500);
    testing::flushEvents();
    QCOMPARE(w.page->size(), QSize(OpenWidth - 29, 500 - 31));
    QCOMPARE(counter.of(w.page), 1);
    QCOMPARE(counter.mostOf(w.contents), 1);
    counter.reset();
    w.panel->setOpenWidth(OpenWidth + 30);
    w.settle(fixture->platform);
    QCOMPARE(w.page->size(), QSize(OpenWidth + 30 - 29, 500 - 31));
    QCOMPARE(counter.of(w.page), 1);
    QCOMPARE(counter.mostOf(w.contents), 1);
}

// During a slide the page lies against the panel's inner edge, as in a drawer; shut, it lies wholly
// under the strip, where nothing of it shows.
void tst_PageContent::pageMovesWithTheInnerEdge_data() {
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::newRow("left") << TZarelAnimationPanel::Side::Left;
    QTest::newRow("right") << TZarelAnimationPanel::Side::Right;
}

void tst_PageContent::pageMovesWithTheInnerEdge() {
    QFETCH(TZarelAnimationPanel::Side, side);
    const bool left = side == TZarelAnimationPanel::Side::Left;
    ContentWindow w;
    w.panel->setSide(side);
    w.show();
    w.settle(fixture->platform);
    const QRect strip = testing::PanelChildren(w.panel).strip->geometry();
    QCOMPARE(strip.united(w.page->geometry() & w.panel->rect()), strip);
    QList<int> innerEdgeGaps;
    // Looked at once each tick is over and the panel's children are placed.
    connect(w.panel, &TZarelAnimationPanel::stepped, this, [&](int width) {
        QMetaObject::invokeMethod(
            this,
            [&, width] { innerEdgeGaps << (left ? width - 1 - w.page->geometry().right() : w.page->x()); },
            Qt::QueuedConnection);
    });
    testing::placeCursor(fixture->platform, w.panel, w.panel->width() / 2, 300);
    w.settle(fixture->platform);
    QCOMPARE(innerEdgeGaps.size(), (OpenWidth - Shut + 9) / 10);
    QCOMPARE(innerEdgeGaps, QList<int>(innerEdgeGaps.size(), 3));
}

// The host's face keeps its pages' specified geometry, and what they hold is drawn all the same: the
// demonstration window's memo on the left panel's second page after the panel has opened.
void tst_PageContent::hostFaceMemoDrawnAfterOpening() {
    testing::StoredForm form;
    form.Read(QStringLiteral(R"(
object MemoForm: TForm
  ClientWidth = 600
  ClientHeight = 400
  object Panel: TZarelAnimationPanel
    Width = 180
    Typ = apLeft
    Fixed = False
    object Page1: TZarelAnimationPanelTabsheet
      Caption = 'Seite 1'
      AnimationPanel = Panel
      object Memo1: TMemo
        Left = 6
        Top = 6
        Width = 140
        Height = 200
        Lines.Strings = (
          'Auf Seite 1 befindet sich '
          'ein gro'#223'es Textfeld.')
      end
    end
  end
end
)"));
    auto* panel = form.Find<TZarelAnimationPanel>(QStringLiteral("Panel"));
    auto* memo = form.Find<host::TMemo>(QStringLiteral("Memo1"));
    testing::showActive(&form);
    QCOMPARE(panel->Width(), Shut);
    testing::placeCursor(fixture->platform, panel, 5, 300);
    testing::settlePanel(fixture->platform, panel);
    QCOMPARE(panel->Width(), 180);
    QCOMPARE(panel->ActivePage()->BoundsRect(), (host::TBounds{26, 29, 180 - 29, 400 - 31}));
    QCOMPARE(staleContents({{QStringLiteral("TMemo"), memo}}, panel), QStringList());
}

QTEST_MAIN(tst_PageContent)
#include "tst_pagecontent.moc"
