// The caption strip of a side panel: the picture of its tabs on both sides (outline, active fill,
// focus frame, captions), the page that a press selects, the cases without tabs, and exactly which
// changes render the strip again.
#include "HostTestCase.h"
#include "Pictures.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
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

using FormAction = std::function<void(TCaptionForm&)>;

} // namespace

Q_DECLARE_METATYPE(FormAction)

class tst_Caption : public testing::HostTestCase {
    Q_OBJECT

public:
    tst_Caption()
        : HostTestCase(ReportedErrors::FailTheTest) {}

private slots:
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
    void secondPressOfADoubleClickSelectsNothing();
    void captionChangeShowsTheNewText();
    void typWrite_data();
    void typWrite();
    void parentIsNotAnAnimationPanel();
    void renderTriggers_data();
    void renderTriggers();
    void changesBeforeAPaintRenderOnce_data();
    void changesBeforeAPaintRenderOnce();
    void crowdedStripShowsTheCaptionsOfCollapsedTabs();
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

// With more tabs than rows most tabs collapse onto a row, yet each caption still reaches the picture:
// it rises from its tab over the tabs above, and nothing drawn later covers it. So a render cannot
// leave out the tabs that collapse without changing pixels.
void tst_Caption::crowdedStripShowsTheCaptionsOfCollapsedTabs() {
    // 300 pages without captions on a strip of 200 rows: 195 rows for the tabs.
    TCaptionForm form(QStringLiteral("apLeft"), QStringList(300, QString()), 231);
    testing::showActive(&form);
    int collapsed = 150;
    while (form.strip->TabRect(collapsed).height() != 1) // its outline's top and bottom on one row
        ++collapsed;
    const QImage outlines = snapshot(testing::stripBitmap(form.strip));
    form.pages[collapsed]->SetCaption(QStringLiteral("Seite"));
    QVERIFY(snapshot(testing::stripBitmap(form.strip)) != outlines);
}

QTEST_MAIN(tst_Caption)
#include "tst_caption.moc"
