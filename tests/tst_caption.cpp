// The caption strip of a side panel: the picture of its tabs on both sides (outline, active fill,
// focus frame, captions), long captions and crowded strips, the page that a press selects, the cases
// without tabs, the captions' colour on a dark desktop, and exactly which changes render the strip
// again.
#include "HostTestCase.h"
#include "Pictures.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <functional>

using namespace host;
using namespace zarel;

namespace {

using namespace testing::StripColours;
using testing::FourCaptions;
using testing::hex;

// A shown window of 880 x `clientHeight` with one side panel read from a stored description (so it
// lies shut, 27 wide, its first page active) with one page per caption, and an edit beside the
// panel that holds the focus when the window is shown. The strip is 26 x (clientHeight - 31).
class TCaptionForm : public testing::PanelWindow {
public:
    TCaptionForm(const QString& typ, const QStringList& captions, int clientHeight = 634,
                 bool designing = false) {
        if (designing)
            SetDesigning(true);
        ReadPanelWindow(QStringLiteral("TCaptionForm"), typ, captions, clientHeight);
    }
};

// The picture that the strip should show, built from literal positions: the outline pixels of each
// side, the fill of the active tab, the focus dots, and each caption written at its starting point.
struct StripModel {
    bool right = false;
    QList<int> tabRows; // boundary rows: tab i runs from tabRows[i] to tabRows[i + 1]
    int activeTab = 0;
    QList<QPoint> dots;
    int captionColumn = 0;
    QList<int> captionRows;
    QStringList captions;
};

// The strip's picture for a model, as a bitmap of exact pixels plus the places of the focus dots.
class ExpectedPicture {
public:
    ExpectedPicture(const StripModel& model, int w, int h, bool withCaptions)
        : W(w)
        , dot(std::size_t(w) * std::size_t(h), false) {
        bitmap.SetSize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bitmap.SetPixel(x, y, Background);
        for (int i = 0; i + 1 < model.tabRows.size(); ++i) {
            const int y1 = model.tabRows[i];
            const int y2 = model.tabRows[i + 1];
            // Top edge, side and bottom edge; the outline stays open towards the pages.
            if (!model.right) {
                row(y1, 3, W - 1, Outline);
                column(2, y1, y2 - 1, Outline);
                row(y2, 2, W - 1, Outline);
            } else {
                row(y1, 0, W - 3, Outline);
                column(W - 2, y1, y2 - 1, Outline);
                row(y2, 0, W - 2, Outline);
            }
            if (i == model.activeTab) {
                for (int y = y1 + 1; y <= y2 - 1; ++y)
                    model.right ? row(y, 0, W - 3, ActiveFill) : row(y, 3, W - 1, ActiveFill);
                for (const QPoint& p : model.dots)
                    dot[std::size_t(p.y()) * std::size_t(W) + std::size_t(p.x())] = true;
            }
            if (withCaptions) {
                bitmap.FontOrientation = 900;
                bitmap.Textout(model.captionColumn, model.captionRows[i], model.captions[i]);
            }
        }
    }

    bool isDot(int x, int y) const { return dot[std::size_t(y) * std::size_t(W) + std::size_t(x)]; }

    TBitmap32 bitmap;

private:
    void row(int y, int x1, int x2, TColor32 c) {
        for (int x = x1; x <= x2; ++x)
            bitmap.SetPixel(x, y, c);
    }
    void column(int x, int y1, int y2, TColor32 c) {
        for (int y = y1; y <= y2; ++y)
            bitmap.SetPixel(x, y, c);
    }
    int W;
    std::vector<bool> dot;
};

// Every pixel of the strip's bitmap against the picture: exact, except that a dot may be a step or
// two off grey 63. Lists the first few differences.
void comparePicture(const TBitmap32& actual, const ExpectedPicture& expected) {
    QCOMPARE(actual.Width(), expected.bitmap.Width());
    QCOMPARE(actual.Height(), expected.bitmap.Height());
    const QStringList wrong = testing::pictureDifferences(
        actual, expected.bitmap, [&](int x, int y) { return expected.isDot(x, y); },
        QStringLiteral("a dot of grey 63"), 8);
    if (!wrong.isEmpty())
        QFAIL(qPrintable(wrong.join(QStringLiteral("; "))));
}

// The box of the pixels in which the strip differs from the picture without captions, limited to the
// rows of one tab.
QRect inkBox(const TBitmap32& actual, const ExpectedPicture& bare, int fromRow, int toRow) {
    QRect box;
    for (int y = std::max(fromRow, 0); y <= std::min(toRow, actual.Height() - 1); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (!bare.isDot(x, y) && actual.Pixel(x, y) != bare.bitmap.Pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage snapshot(const TBitmap32& bitmap) {
    return bitmap.image().copy();
}

QList<QPoint> dotsOnRow(int y, int from, int to, int step) {
    QList<QPoint> points;
    for (int x = from; step > 0 ? x <= to : x >= to; x += step)
        points << QPoint(x, y);
    return points;
}

QList<QPoint> dotsOnColumn(int x, int from, int to, int step) {
    QList<QPoint> points;
    for (int y = from; step > 0 ? y <= to : y >= to; y += step)
        points << QPoint(x, y);
    return points;
}

// The focus frame of tab 0 of the four-page strip, side by side.
QList<QPoint> leftFocusDots() {
    return dotsOnRow(6, 4, 22, 2) + dotsOnColumn(24, 7, 149, 2) + dotsOnRow(151, 23, 5, -2) +
           dotsOnColumn(4, 151, 7, -2);
}

QList<QPoint> rightFocusDots() {
    return dotsOnRow(6, 1, 21, 2) + dotsOnColumn(22, 6, 150, 2) + dotsOnRow(151, 22, 2, -2) +
           dotsOnColumn(1, 151, 7, -2);
}

// A caption of 60 characters for page i.
QString longCaption(int i) {
    return QStringLiteral("Seite %1 mit einer Beschriftung, die nicht in ihren Reiter passt")
        .arg(i, 2, 10, QLatin1Char('0'))
        .left(60);
}

// The tooltip that a rest of the pointer at `at` shows, or empty when none shows; the tooltip is
// closed again. `shows`: whether one is expected (the offscreen platform says that it cannot raise it).
QString toolTipAt(QWidget* strip, const QPoint& at, bool shows) {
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

// The pixels of `actual` that differ from `expected` outside the places that `skip` names, each as
// "(x, y) is 0x..., expected 0x..." (the first few).
QStringList differencesOutside(const TBitmap32& actual, const TBitmap32& expected,
                               const std::function<bool(int x, int y)>& skip) {
    QStringList wrong;
    for (int y = 0; y < actual.Height() && wrong.size() < 8; ++y)
        for (int x = 0; x < actual.Width() && wrong.size() < 8; ++x)
            if (!skip(x, y) && actual.Pixel(x, y) != expected.Pixel(x, y))
                wrong << QStringLiteral("(%1, %2) is %3, expected %4")
                             .arg(x)
                             .arg(y)
                             .arg(hex(actual.Pixel(x, y)), hex(expected.Pixel(x, y)));
    return wrong;
}

// The name that assistive technology hears for the tab of page `index`.
QString accessibleTabName(QWidget* strip, int index) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
    QAccessibleInterface* tab = list ? list->child(index) : nullptr;
    return tab ? tab->text(QAccessible::Name) : QString();
}

// Of the pixels in `area`, the one that differs most from `fill`: where a glyph covers its pixel
// whole, the text's own colour.
TColor32 strongestInk(const TBitmap32& bitmap, const QRect& area, TColor32 fill) {
    TColor32 strongest = fill;
    int most = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const TColor32 p = bitmap.Pixel(x, y);
            const int distance =
                qAbs(qRed(p) - qRed(fill)) + qAbs(qGreen(p) - qGreen(fill)) + qAbs(qBlue(p) - qBlue(fill));
            if (distance > most) {
                most = distance;
                strongest = p;
            }
        }
    return strongest;
}

// The strip's picture as drawing each tab in its turn gives it, by the steps the strip states, for
// tabs too low for a caption: the tab boundaries nearest(i * h + OT) - 1 (ties to even, at most
// H - OB for the bottom edge), the outline open towards the pages, the active tab's fill and, when
// focused, its dotted frame 2 pixels inside the outline.
void tabByTab(TBitmap32& bitmap, int W, int H, bool right, int n, int OT, int OB, int active, bool focused) {
    bitmap.SetSize(W, H);
    bitmap.FillRectS(0, 0, W, H, Background);
    bitmap.PenColor = Outline;
    const double h = double(H - OT - OB) / n;
    for (int i = 0; i < n; ++i) {
        const int Y1 = int(std::llrint((long double)i * h + OT)) - 1;
        const int Y2 = std::min(int(std::llrint((long double)(i + 1) * h + OT)) - 1, H - OB);
        const int X1 = right ? -1 : 2;
        const int X2 = right ? W - 2 : W;
        bitmap.MoveTo(right ? X1 : X2, Y1);
        bitmap.LineToS(right ? X2 : X1, Y1);
        bitmap.LineToS(right ? X2 : X1, Y2);
        bitmap.LineToS(right ? X1 : X2, Y2);
        if (i != active)
            continue;
        bitmap.FillRectS(X1 + 1, Y1 + 1, X2, Y2, ActiveFill);
        if (focused) {
            bitmap.SetStipple({0xFF3F3F3Fu, 0x00000000u});
            bitmap.MoveToF(X1 + 2, Y1 + 2);
            bitmap.LineToFSP(X2 - 2, Y1 + 2);
            bitmap.LineToFSP(X2 - 2, Y2 - 2);
            bitmap.LineToFSP(X1 + 2, Y2 - 2);
            bitmap.LineToFSP(X1 + 2, Y1 + 2);
        }
    }
}

using FormAction = std::function<void(TCaptionForm&)>;

} // namespace

Q_DECLARE_METATYPE(FormAction)

class tst_Caption : public testing::HostTestCase {
    Q_OBJECT

public:
    tst_Caption()
        : HostTestCase(ReportedErrors::FailTheTest) {}

private slots:
    void init() {
        HostTestCase::init();
        FApplicationPalette = QApplication::palette();
    }
    void cleanup() {
        QApplication::setPalette(FApplicationPalette);
        HostTestCase::cleanup();
    }
    void picture_data();
    void picture();
    void tieBoundariesRoundToEven_data();
    void tieBoundariesRoundToEven();
    void presentCopiesColourChannels();
    void pressSelectsTheTabUnderIt_data();
    void pressSelectsTheTabUnderIt();
    void pressIsTheStripsOwn_data();
    void pressIsTheStripsOwn();
    void pressSelectsNothing_data();
    void pressSelectsNothing();
    void noRowsForTabsNoTabs_data();
    void noRowsForTabsNoTabs();
    void secondPressOfADoubleClickSelectsNothing();
    void captionChangeShowsTheNewText();
    void typWrite_data();
    void typWrite();
    void parentIsNotAnAnimationPanel();
    void renderTriggers_data();
    void renderTriggers();
    void changesBeforeAPaintRenderOnce_data();
    void changesBeforeAPaintRenderOnce();
    void longCaptionsStayInTheirTabs_data();
    void longCaptionsStayInTheirTabs();
    void tabsLowerThanALineShowNoCaption();
    void crowdedStripDrawsEachTabInItsTurn_data();
    void crowdedStripDrawsEachTabInItsTurn();
    void pressOnACrowdedStrip_data();
    void pressOnACrowdedStrip();
    void captionOnADarkDesktop_data();
    void captionOnADarkDesktop();

private:
    QPalette FApplicationPalette;
};

void tst_Caption::picture_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("offsetTop");
    QTest::addColumn<int>("offsetBottom");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QList<int>>("tabRows");
    QTest::addColumn<QList<QPoint>>("dots");
    QTest::addColumn<int>("captionColumn");
    QTest::addColumn<QList<int>>("captionRows");

    const QList<int> fourTabs{4, 153, 303, 453, 602};
    const QList<int> fourCaptionRows{148, 298, 448, 597};
    QTest::newRow("left, four pages")
        << "apLeft" << 4 << 5 << 0 << false << fourTabs << QList<QPoint>() << 7 << fourCaptionRows;
    QTest::newRow("left, four pages, focused")
        << "apLeft" << 4 << 5 << 0 << true << fourTabs << leftFocusDots() << 7 << fourCaptionRows;
    QTest::newRow("right, four pages")
        << "apRight" << 4 << 5 << 0 << false << fourTabs << QList<QPoint>() << 5 << fourCaptionRows;
    QTest::newRow("right, four pages, focused")
        << "apRight" << 4 << 5 << 0 << true << fourTabs << rightFocusDots() << 5 << fourCaptionRows;
    QTest::newRow("left, one page") << "apLeft" << 1 << 5 << 0 << false << QList<int>{4, 602}
                                    << QList<QPoint>() << 7 << QList<int>{597};
    QTest::newRow("right, one page") << "apRight" << 1 << 5 << 0 << false << QList<int>{4, 602}
                                     << QList<QPoint>() << 5 << QList<int>{597};
    // Every tab collapses onto row 4; the captions would start at row -1, above the strip.
    QTest::newRow("left, no tab area") << "apLeft" << 4 << 5 << 598 << false << QList<int>{4, 4, 4, 4, 4}
                                       << QList<QPoint>() << 7 << QList<int>{-1, -1, -1, -1};
    // Tab height 153.25; the boundary 296.5 goes to 296. The first tab starts above the strip.
    QTest::newRow("left, negative OffsetTop")
        << "apLeft" << 4 << -10 << 0 << false << QList<int>{-11, 142, 295, 449, 602} << QList<QPoint>() << 7
        << QList<int>{137, 290, 444, 597};
    QTest::newRow("left, no pages") << "apLeft" << 0 << 5 << 0 << false << QList<int>() << QList<QPoint>()
                                    << 7 << QList<int>();
    QTest::newRow("right, no pages") << "apRight" << 0 << 5 << 0 << true << QList<int>() << QList<QPoint>()
                                     << 5 << QList<int>();
}

void tst_Caption::picture() {
    QFETCH(QString, typ);
    QFETCH(int, pageCount);
    QFETCH(int, offsetTop);
    QFETCH(int, offsetBottom);
    QFETCH(bool, focused);
    QFETCH(QList<int>, tabRows);
    QFETCH(QList<QPoint>, dots);
    QFETCH(int, captionColumn);
    QFETCH(QList<int>, captionRows);

    TCaptionForm form(typ, FourCaptions.mid(0, pageCount));
    QVERIFY(
        testing::stripBitmap(form.strip).Empty()); // nothing to render into before the strip has its window
    testing::showActive(&form);
    QCOMPARE(QSize(form.strip->Width(), form.strip->Height()), QSize(26, 603));
    QCOMPARE(form.strip->OffsetTop(), 5);
    QCOMPARE(testing::stripBitmap(form.strip).TextHeight(QStringLiteral("Seite 1")), 13);
    QVERIFY(!form.panel->Focused());
    if (offsetTop != 5 || offsetBottom != 0) {
        form.strip->SetOffsetTop(offsetTop);
        form.strip->SetOffsetBottom(offsetBottom);
        form.strip->UpdateTabs();
    }
    if (focused) {
        form.panel->SetFocus();
        QVERIFY(form.panel->Focused());
    }

    StripModel model;
    model.right = typ == QLatin1String("apRight");
    model.tabRows = tabRows;
    model.dots = dots;
    model.captionColumn = captionColumn;
    model.captionRows = captionRows;
    model.captions = FourCaptions.mid(0, pageCount);

    const TBitmap32& actual = testing::stripBitmap(form.strip);
    comparePicture(actual, ExpectedPicture(model, 26, 603, true));

    // The caption's cells cover the 13 columns from its starting column on, and the text begins at
    // its starting row and runs upward.
    const ExpectedPicture bare(model, 26, 603, false);
    for (int i = 0; i < captionRows.size(); ++i) {
        if (captionRows[i] < 0)
            continue;
        const QRect ink = inkBox(actual, bare, tabRows[i] + 1, tabRows[i + 1] - 1);
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("tab %1 shows no caption").arg(i)));
        QVERIFY2(ink.left() >= captionColumn && ink.right() <= captionColumn + 12,
                 qPrintable(QStringLiteral("tab %1: caption ink in columns %2 to %3")
                                .arg(i)
                                .arg(ink.left())
                                .arg(ink.right())));
        QVERIFY2(ink.bottom() <= captionRows[i] && ink.bottom() >= captionRows[i] - 2,
                 qPrintable(QStringLiteral("tab %1: caption ink ends at row %2").arg(i).arg(ink.bottom())));
    }
}

void tst_Caption::tieBoundariesRoundToEven_data() {
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QList<int>>("outlineRows");

    // Tab height 149.5: the boundaries 154.5 and 453.5 go to the even neighbours 154 and 454.
    QTest::newRow("149.5") << 634 << 4 << QList<int>{4, 153, 303, 453, 602};
    // 152.5 goes down to 152, 153.5 up to 154.
    QTest::newRow("147.5") << 331 << 2 << QList<int>{4, 151, 299};
    QTest::newRow("148.5") << 333 << 2 << QList<int>{4, 153, 301};
}

void tst_Caption::tieBoundariesRoundToEven() {
    QFETCH(int, clientHeight);
    QFETCH(int, pageCount);
    QFETCH(QList<int>, outlineRows);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions.mid(0, pageCount), clientHeight);
    testing::showActive(&form);
    QCOMPARE(form.strip->Height(), clientHeight - 31);

    // Column 23 lies right of the captions: only the horizontal edges cross it.
    QList<int> rows;
    for (int y = 0; y < form.strip->Height(); ++y)
        if (testing::stripBitmap(form.strip).Pixel(23, y) == Outline)
            rows << y;
    QCOMPARE(rows, outlineRows);
}

void tst_Caption::presentCopiesColourChannels() {
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);
    form.panel->SetFocus(); // a new picture: outline (alpha 0), fill, dots and text all show
    testing::flushEvents();

    // What reached the window after the change, and what a paint of the strip gives.
    const QPoint origin = form.strip->mapTo(&form, QPoint(0, 0));
    const QList<std::pair<const char*, QImage>> surfaces{
        {"window", form.screen()->grabWindow(form.winId(), origin.x(), origin.y(), 26, 603).toImage()},
        {"strip paint", form.strip->grab().toImage()}};
    const TBitmap32& bitmap = testing::stripBitmap(form.strip);
    for (const auto& [name, image] : surfaces) {
        const QImage shown = image.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(26, 603));
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) != (bitmap.Pixel(x, y) & 0xFFFFFF))
                    QFAIL(qPrintable(QStringLiteral("%1: (%2, %3) shows %4, the bitmap holds %5")
                                         .arg(QLatin1String(name))
                                         .arg(x)
                                         .arg(y)
                                         .arg(hex(shown.pixel(x, y)), hex(bitmap.Pixel(x, y)))));
        QCOMPARE(shown.pixel(2, 100), qRgb(154, 154, 154));
    }
}

void tst_Caption::pressSelectsTheTabUnderIt_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("page");

    for (const char* typ : {"apLeft", "apRight"}) {
        // Row 154 lies in the drawn second tab, row 304 in the drawn third: the exact boundaries decide.
        QTest::addRow("%s, rows 0 to 154", typ) << typ << 0 << 154 << 0;
        QTest::addRow("%s, rows 155 to 303", typ) << typ << 155 << 303 << 1;
        QTest::addRow("%s, rows 304 to 453", typ) << typ << 304 << 453 << 2;
        QTest::addRow("%s, rows 454 to 602", typ) << typ << 454 << 602 << 3;
    }
}

void tst_Caption::pressSelectsTheTabUnderIt() {
    QFETCH(QString, typ);
    QFETCH(int, fromRow);
    QFETCH(int, toRow);
    QFETCH(int, page);
    TCaptionForm form(typ, FourCaptions);
    testing::showActive(&form);

    for (int y = fromRow; y <= toRow; ++y) {
        form.panel->SetActivePage(form.pages[(page + 1) % 4]);
        QTest::mouseClick(form.strip, Qt::LeftButton, {}, QPoint(12, y));
        if (form.panel->TabIndex() != page)
            QFAIL(qPrintable(QStringLiteral("row %1 selected %2").arg(y).arg(form.panel->TabIndex())));
    }
    QVERIFY(form.panel->Focused());
}

void tst_Caption::pressIsTheStripsOwn_data() {
    QTest::addColumn<bool>("designing");
    QTest::newRow("at run time") << false;
    QTest::newRow("while designing") << true;
}

void tst_Caption::pressIsTheStripsOwn() {
    QFETCH(bool, designing);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions, 634, designing);
    testing::showActive(&form);
    int strayEvents = 0;
    form.strip->OnMouseDown = [&](TObject*, TMouseButton, Qt::KeyboardModifiers, int, int) { ++strayEvents; };
    form.strip->OnClick = [&](TObject*) { ++strayEvents; };

    QTest::mouseClick(form.strip, Qt::LeftButton, {}, QPoint(12, 350));
    QCOMPARE(form.panel->TabIndex(), 2);
    QCOMPARE(strayEvents, 0);
}

void tst_Caption::pressSelectsNothing_data() {
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("offsetBottom");
    QTest::addColumn<int>("hiddenPage");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("focuses");

    // With 20 rows free at the bottom the tabs are 144.5 high: row 583 gives index 4.
    QTest::newRow("below the last tab") << 4 << 20 << -1 << Qt::LeftButton << 583 << true;
    QTest::newRow("tab of a hidden page") << 4 << 0 << 2 << Qt::LeftButton << 350 << true;
    QTest::newRow("right button") << 4 << 0 << -1 << Qt::RightButton << 350 << false;
    QTest::newRow("middle button") << 4 << 0 << -1 << Qt::MiddleButton << 350 << false;
    QTest::newRow("no pages") << 0 << 0 << -1 << Qt::LeftButton << 350 << true;
    QTest::newRow("no tab area") << 4 << 598 << -1 << Qt::LeftButton << 350 << true;
}

void tst_Caption::pressSelectsNothing() {
    QFETCH(int, pageCount);
    QFETCH(int, offsetBottom);
    QFETCH(int, hiddenPage);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, row);
    QFETCH(bool, focuses);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions.mid(0, pageCount));
    testing::showActive(&form);
    form.strip->SetOffsetBottom(offsetBottom);
    if (hiddenPage >= 0) {
        // The tab of a hidden page is drawn like any other.
        const QImage before = snapshot(testing::stripBitmap(form.strip));
        form.pages[hiddenPage]->SetTabVisible(false);
        form.strip->UpdateTabs();
        QCOMPARE(snapshot(testing::stripBitmap(form.strip)), before);
    }
    const int activeBefore = form.panel->TabIndex();
    QCOMPARE(activeBefore, pageCount > 0 ? 0 : -1);

    QTest::mouseClick(form.strip, button, {}, QPoint(12, row));
    QCOMPARE(form.panel->TabIndex(), activeBefore);
    QCOMPARE(form.panel->Focused(), focuses);
}

void tst_Caption::noRowsForTabsNoTabs_data() {
    QTest::addColumn<int>("offsetBottom");
    QTest::newRow("offsets fill the strip") << 598;
    QTest::newRow("offsets beyond the strip") << 700;
}

// A strip whose offsets leave no row for tabs (as in a window a few pixels high) has no tab anywhere:
// no rectangle for a tooltip or for assistive technology, and no tab that a press hits.
void tst_Caption::noRowsForTabsNoTabs() {
    QFETCH(int, offsetBottom);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);
    form.strip->SetOffsetBottom(offsetBottom);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(form.strip->TabRect(i), QRect());
    for (const int y : {0, 3, 100, 350, form.strip->Height() - 1})
        QVERIFY2(!form.strip->PageIndexAt(y), qPrintable(QStringLiteral("row %1").arg(y)));
}

void tst_Caption::secondPressOfADoubleClickSelectsNothing() {
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);
    QTest::mouseClick(form.strip, Qt::LeftButton, {}, QPoint(12, 200));
    QCOMPARE(form.panel->TabIndex(), 1); // the first press selects
    // The second press of a double click arrives as the double-click event alone.
    QTest::mouseDClick(form.strip, Qt::LeftButton, {}, QPoint(12, 400));
    QTest::mouseRelease(form.strip, Qt::LeftButton, {}, QPoint(12, 400));
    QCOMPARE(form.panel->TabIndex(), 1);
}

void tst_Caption::captionChangeShowsTheNewText() {
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);
    const int renders = testing::renderCount(form.strip);
    form.pages[2]->SetCaption(QStringLiteral("Neu"));
    QCOMPARE(testing::renderCount(form.strip), renders + 1);

    StripModel model;
    model.tabRows = {4, 153, 303, 453, 602};
    model.captionColumn = 7;
    model.captionRows = {148, 298, 448, 597};
    model.captions = FourCaptions;
    model.captions[2] = QStringLiteral("Neu");
    comparePicture(testing::stripBitmap(form.strip), ExpectedPicture(model, 26, 603, true));
}

void tst_Caption::typWrite_data() {
    QTest::addColumn<bool>("designing");
    QTest::addColumn<int>("renders");
    QTest::addColumn<bool>("showsRightTabs");

    QTest::newRow("at run time") << false << 0 << false;
    QTest::newRow("while designing") << true << 1 << true;
}

void tst_Caption::typWrite() {
    QFETCH(bool, designing);
    QFETCH(int, renders);
    QFETCH(bool, showsRightTabs);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions, 634, designing);
    testing::showActive(&form);
    const QImage before = snapshot(testing::stripBitmap(form.strip));
    const int rendersBefore = testing::renderCount(form.strip);

    form.strip->SetTyp(TZarelAnimationPanelTyp::apRight);
    QCOMPARE(testing::renderCount(form.strip) - rendersBefore, renders);
    QCOMPARE(snapshot(testing::stripBitmap(form.strip)) == before, !showsRightTabs);

    // The next render shows the new side either way: the outline in column 24.
    form.strip->UpdateTabs();
    QCOMPARE(testing::stripBitmap(form.strip).Pixel(24, 100), Outline);
    QCOMPARE(testing::stripBitmap(form.strip).Pixel(2, 100), ActiveFill);
}

void tst_Caption::parentIsNotAnAnimationPanel() {
    TForm form(nullptr);
    TZarelAnimationPanelCaption* strip = testing::showStripOutsideAPanel(form);

    // One colour, whatever it is, fills the whole strip.
    const TBitmap32& bitmap = testing::stripBitmap(strip);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), QSize(26, 200));
    const TColor32 colour = bitmap.Pixel(0, 0);
    QVERIFY(colour <= 999999u);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != colour)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(hex(bitmap.Pixel(x, y)), hex(colour))));

    // A press is ignored: nothing is focused, nothing fails.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(12, 100));
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

void tst_Caption::renderTriggers_data() {
    QTest::addColumn<FormAction>("prepare");
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<int>("renders");

    const FormAction nothing = [](TCaptionForm&) {};
    const FormAction focusPanel = [](TCaptionForm& f) { f.panel->SetFocus(); };

    QTest::newRow("strip resized") << nothing << FormAction([](TCaptionForm& f) { f.SetClientHeight(600); })
                                   << 1;
    QTest::newRow("active page") << nothing
                                 << FormAction([](TCaptionForm& f) { f.panel->SetActivePage(f.pages[2]); })
                                 << 1;
    QTest::newRow("TabIndex") << nothing << FormAction([](TCaptionForm& f) { f.panel->SetTabIndex(3); }) << 1;
    QTest::newRow("page inserted") << nothing << FormAction([](TCaptionForm& f) {
        auto* page = new TZarelAnimationPanelTabsheet(&f);
        page->SetCaption(QStringLiteral("Seite 5"));
        page->SetAnimationPanel(f.panel);
    }) << 1;
    QTest::newRow("MoveTab") << nothing << FormAction([](TCaptionForm& f) { f.panel->MoveTab(0, 2); }) << 1;
    QTest::newRow("PageIndex") << nothing << FormAction([](TCaptionForm& f) { f.pages[0]->SetPageIndex(2); })
                               << 1;
    QTest::newRow("page caption") << nothing << FormAction([](TCaptionForm& f) {
        f.pages[1]->SetCaption(QStringLiteral("x"));
    }) << 1;
    QTest::newRow("same page caption")
        << nothing << FormAction([](TCaptionForm& f) { f.pages[1]->SetCaption(f.pages[1]->Caption()); }) << 1;
    QTest::newRow("TabsChanged") << nothing << FormAction([](TCaptionForm& f) { f.panel->TabsChanged(); })
                                 << 1;
    QTest::newRow("Tabs line added") << nothing << FormAction([](TCaptionForm& f) {
        f.panel->Tabs()->Add(QStringLiteral("x"));
    }) << 1;
    QTest::newRow("focus gained") << nothing << focusPanel << 1;
    QTest::newRow("focus lost") << focusPanel << FormAction([](TCaptionForm& f) { f.edit->SetFocus(); }) << 1;
    QTest::newRow("press on another tab, unfocused") << nothing << FormAction([](TCaptionForm& f) {
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, {12, 200});
    }) << 2;
    QTest::newRow("press on the active tab, focused") << focusPanel << FormAction([](TCaptionForm& f) {
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, {12, 50});
    }) << 0;

    QTest::newRow("paint request") << nothing << FormAction([](TCaptionForm& f) {
        f.strip->update();
        testing::flushEvents();
    }) << 0;
    QTest::newRow("window repaint") << nothing << FormAction([](TCaptionForm& f) { f.repaint(); }) << 0;
    QTest::newRow("OffsetTop") << nothing << FormAction([](TCaptionForm& f) { f.strip->SetOffsetTop(9); })
                               << 0;
    QTest::newRow("OffsetBottom") << nothing
                                  << FormAction([](TCaptionForm& f) { f.strip->SetOffsetBottom(9); }) << 0;
    QTest::newRow("strip Typ at run time")
        << nothing << FormAction([](TCaptionForm& f) { f.strip->SetTyp(TZarelAnimationPanelTyp::apRight); })
        << 0;
    QTest::newRow("panel Typ at run time")
        << nothing << FormAction([](TCaptionForm& f) { f.panel->SetTyp(TZarelAnimationPanelTyp::apRight); })
        << 0;
    QTest::newRow("TabVisible") << nothing
                                << FormAction([](TCaptionForm& f) { f.pages[1]->SetTabVisible(false); }) << 0;
    QTest::newRow("panel width") << nothing << FormAction([](TCaptionForm& f) { f.panel->SetWidth(120); })
                                 << 0;
    QTest::newRow("Tabs read") << nothing << FormAction([](TCaptionForm& f) {
        f.panel->Tabs()->Count();
        f.panel->Tabs()->Strings(3);
        f.panel->Tabs()->Objects(3);
    }) << 0;
    QTest::newRow("Tabs object written")
        << nothing << FormAction([](TCaptionForm& f) { f.panel->Tabs()->SetObjects(0, f.panel); }) << 0;
}

void tst_Caption::renderTriggers() {
    QFETCH(FormAction, prepare);
    QFETCH(FormAction, action);
    QFETCH(int, renders);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);
    prepare(form);
    testing::flushEvents();
    testing::PaintCounter paints(&form);

    const int before = testing::renderCount(form.strip);
    action(form);
    testing::flushEvents();
    QCOMPARE(testing::renderCount(form.strip) - before, renders);
    if (renders > 0)
        QVERIFY2(paints.paints(form.strip) > 0, "the new picture was not presented");
}

void tst_Caption::changesBeforeAPaintRenderOnce_data() {
    QTest::addColumn<int>("pagesAdded");

    QTest::newRow("one page") << 1;
    QTest::newRow("five pages") << 5;
    QTest::newRow("sixty pages") << 60;
}

// Changes that come before anyone looks at the strip are shown by one render, and that picture is
// the one a render after the last change shows; the paint presents it.
void tst_Caption::changesBeforeAPaintRenderOnce() {
    QFETCH(int, pagesAdded);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);
    testing::PaintCounter paints(&form);
    const int before = testing::renderCount(form.strip);

    for (int i = 0; i < pagesAdded; ++i) {
        auto* page = new TZarelAnimationPanelTabsheet(&form);
        page->SetCaption(QStringLiteral("Neu %1").arg(i));
        page->SetAnimationPanel(form.panel);
    }
    form.panel->SetTabIndex(3);
    testing::flushEvents();
    QCOMPARE(testing::renderCount(form.strip) - before, 1);
    QVERIFY(paints.paints(form.strip) > 0);

    const QImage shown = snapshot(testing::stripBitmap(form.strip));
    form.strip->UpdateTabs();
    QCOMPARE(snapshot(testing::stripBitmap(form.strip)), shown);
}

// A caption longer than its tab is shortened with "…" to the rows between CaptionRise above the tab's
// bottom edge and as many below its top edge: no text crosses a tab's outline, every tab shows the
// start of its caption, and its tooltip and its accessible name give the whole caption.
void tst_Caption::longCaptionsStayInTheirTabs_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("clientHeight");

    // Twelve tabs of 30.75 rows in a strip of 400; four tabs of 149.5 rows.
    QTest::newRow("left, twelve pages in 400 px") << "apLeft" << 12 << 431;
    QTest::newRow("right, twelve pages in 400 px") << "apRight" << 12 << 431;
    QTest::newRow("left, four pages") << "apLeft" << 4 << 634;
}

void tst_Caption::longCaptionsStayInTheirTabs() {
    QFETCH(QString, typ);
    QFETCH(int, pageCount);
    QFETCH(int, clientHeight);
    QStringList captions;
    for (int i = 0; i < pageCount; ++i)
        captions << longCaption(i);
    TCaptionForm form(typ, captions, clientHeight);
    testing::showActive(&form);
    const TBitmap32& actual = testing::stripBitmap(form.strip);

    StripModel model;
    model.right = typ == QLatin1String("apRight");
    for (int i = 0; i < pageCount; ++i)
        model.tabRows << form.strip->TabRect(i).top();
    model.tabRows << form.strip->TabRect(pageCount - 1).bottom();
    const ExpectedPicture bare(model, actual.Width(), actual.Height(), false);
    for (int i = 0; i < pageCount; ++i) {
        const int top = model.tabRows[i];
        const int bottom = model.tabRows[i + 1];
        // The caption's ink: inside the tab, at least CaptionRise - 1 rows clear of both edges.
        const QRect ink = inkBox(actual, bare, top + 1, bottom - 1);
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("tab %1 shows no caption").arg(i)));
        QVERIFY2(ink.top() >= top + 4 && ink.bottom() <= bottom - 4,
                 qPrintable(QStringLiteral("tab %1 (rows %2 to %3): caption ink in rows %4 to %5")
                                .arg(i)
                                .arg(top)
                                .arg(bottom)
                                .arg(ink.top())
                                .arg(ink.bottom())));
        // It begins as the caption does: as high as a line of it with the tab's room.
        QVERIFY2(ink.height() > (bottom - top) / 2, qPrintable(QString::number(ink.height())));
        QCOMPARE(toolTipAt(form.strip, QPoint(12, (top + bottom) / 2), true), captions[i]);
        QCOMPARE(accessibleTabName(form.strip, i), captions[i]);
    }
    // Outside the captions' rows every pixel is the strip's own: outlines, fill, background. No text
    // crosses a tab's edge.
    const QStringList wrong = differencesOutside(actual, bare.bitmap, [&](int, int y) {
        for (int i = 0; i < pageCount; ++i)
            if (y > model.tabRows[i] + 3 && y < model.tabRows[i + 1] - 3)
                return true; // a caption's rows: looked at above
        return false;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

    // A caption that fits shows no tooltip.
    form.pages[0]->SetCaption(QStringLiteral("S1"));
    QCOMPARE(toolTipAt(form.strip, QPoint(12, (model.tabRows[0] + model.tabRows[1]) / 2), false), QString());
}

// A tab lower than a line of text shows no caption: the strip shows its outlines and the active fill
// alone. The tooltip and the accessible name still give the caption.
void tst_Caption::tabsLowerThanALineShowNoCaption() {
    // 50 tabs of 11.96 rows, the text 13 high.
    QStringList captions;
    for (int i = 0; i < 50; ++i)
        captions << QStringLiteral("S%1").arg(i);
    TCaptionForm form(QStringLiteral("apLeft"), captions);
    testing::showActive(&form);
    StripModel model;
    for (int i = 0; i < 50; ++i) {
        QVERIFY(form.strip->TabRect(i).height() <= 13); // the outline's rows, both edges included
        model.tabRows << form.strip->TabRect(i).top();
    }
    model.tabRows << form.strip->TabRect(49).bottom();
    comparePicture(testing::stripBitmap(form.strip), ExpectedPicture(model, 26, 603, false));
    QCOMPARE(toolTipAt(form.strip, QPoint(12, (model.tabRows[7] + model.tabRows[8]) / 2), true), captions[7]);
    QCOMPARE(accessibleTabName(form.strip, 7), captions[7]);
}

// However many tabs share a row, the strip shows what drawing every tab in its turn shows: the
// outlines of each tab, the active tab's fill and focus frame in its place, and no captions (the
// tabs are lower than a line).
void tst_Caption::crowdedStripDrawsEachTabInItsTurn_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("offsetTop");
    QTest::addColumn<int>("offsetBottom");
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("focused");

    QTest::newRow("300 pages on 200 rows") << "apLeft" << 300 << 231 << 5 << 0 << 0 << false;
    QTest::newRow("active tab among those on its row, focused")
        << "apLeft" << 300 << 231 << 5 << 0 << 151 << true;
    QTest::newRow("right, the last tab active, focused") << "apRight" << 300 << 231 << 5 << 0 << 299 << true;
    QTest::newRow("tabs from far above the strip") << "apLeft" << 300 << 231 << -300 << 0 << 40 << true;
    QTest::newRow("tabs to far below the strip") << "apLeft" << 300 << 231 << 5 << -900 << 200 << true;
    QTest::newRow("tab area upside down") << "apLeft" << 300 << 231 << 5 << 300 << 17 << true;
    QTest::newRow("20,000 pages on 603 rows") << "apLeft" << 20000 << 634 << 5 << 0 << 12345 << true;
}

void tst_Caption::crowdedStripDrawsEachTabInItsTurn() {
    QFETCH(QString, typ);
    QFETCH(int, pageCount);
    QFETCH(int, clientHeight);
    QFETCH(int, offsetTop);
    QFETCH(int, offsetBottom);
    QFETCH(int, active);
    QFETCH(bool, focused);
    QStringList captions;
    for (int i = 0; i < pageCount; ++i)
        captions << QStringLiteral("Seite %1").arg(i);
    TCaptionForm form(typ, captions, clientHeight);
    testing::showActive(&form);
    form.strip->SetOffsetTop(offsetTop);
    form.strip->SetOffsetBottom(offsetBottom);
    form.panel->SetActivePage(form.pages[active]);
    if (focused)
        form.panel->SetFocus();
    QCOMPARE(form.panel->Focused(), focused);

    const TBitmap32& actual = testing::stripBitmap(form.strip);
    TBitmap32 expected;
    tabByTab(expected, actual.Width(), actual.Height(), typ == QLatin1String("apRight"), pageCount, offsetTop,
             offsetBottom, active, focused);
    const QStringList wrong = differencesOutside(actual, expected, [](int, int) { return false; });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void tst_Caption::pressOnACrowdedStrip_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page");

    // 2,000 tabs of 0.299 rows from row 5: a press at row y asks for tab (y - 5) / 0.299.
    QTest::newRow("row 5") << 5 << 0;
    QTest::newRow("row 300") << 300 << 986;
    QTest::newRow("row 602") << 602 << 1996;
    QTest::newRow("row 0, above the first tab") << 0 << 1000;
}

void tst_Caption::pressOnACrowdedStrip() {
    QFETCH(int, row);
    QFETCH(int, page);
    TCaptionForm form(QStringLiteral("apLeft"), QStringList(2000, QStringLiteral("Seite")));
    testing::showActive(&form);
    form.panel->SetActivePage(form.pages[1000]);
    QTest::mouseClick(form.strip, Qt::LeftButton, {}, QPoint(12, row));
    QCOMPARE(form.panel->TabIndex(), page);
}

// On the host's face the strip keeps its colours whatever the desktop's palette; a caption is written
// in the window text colour unless that has a contrast below 3:1 against the tab, where it is black or
// white.
void tst_Caption::captionOnADarkDesktop_data() {
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("caption");

    QTest::newRow("black text") << QColor::fromRgb(0x000000) << QColor::fromRgb(0x000000);
    QTest::newRow("navy text") << QColor::fromRgb(0x000080) << QColor::fromRgb(0x000080);
    QTest::newRow("white text of a dark palette") << QColor::fromRgb(0xFFFFFF) << QColor::fromRgb(0x000000);
    QTest::newRow("light grey text") << QColor::fromRgb(0xA0A0A0) << QColor::fromRgb(0x000000);
}

void tst_Caption::captionOnADarkDesktop() {
    QFETCH(QColor, windowText);
    QFETCH(QColor, caption);
    QPalette dark = FApplicationPalette;
    dark.setColor(QPalette::Window, QColor::fromRgb(0x353535));
    dark.setColor(QPalette::WindowText, windowText);
    QApplication::setPalette(dark);
    TCaptionForm form(QStringLiteral("apLeft"), FourCaptions);
    testing::showActive(&form);

    StripModel model;
    model.tabRows = {4, 153, 303, 453, 602};
    const ExpectedPicture bare(model, 26, 603, false);
    const TBitmap32& actual = testing::stripBitmap(form.strip);
    for (int i = 0; i < 4; ++i) {
        const QRect ink = inkBox(actual, bare, model.tabRows[i] + 1, model.tabRows[i + 1] - 1);
        const TColor32 fill = bare.bitmap.Pixel(ink.left(), ink.top());
        // A small glyph may cover no pixel whole: its strongest pixel comes within a few steps.
        const TColor32 seen = strongestInk(actual, ink, fill);
        QVERIFY2(testing::channelsNear(seen, caption.red(), caption.green(), caption.blue(), 16),
                 qPrintable(QStringLiteral("tab %1: %2").arg(i).arg(hex(seen))));
    }
    // Everything else keeps its colours.
    const QStringList wrong = differencesOutside(actual, bare.bitmap, [&](int x, int y) {
        for (int i = 0; i < 4; ++i)
            if (x >= 7 && x <= 19 && y > model.tabRows[i] && y < model.tabRows[i + 1])
                return true; // a caption's cells: looked at above
        return false;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_Caption)
#include "tst_caption.moc"
