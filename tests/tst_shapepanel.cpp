// The shape panel: its defaults, the face it paints for each outline width (pixel by pixel), where
// the shape stands after a size change, and which mouse actions raise its OnClick.
#include "HostTestCase.h"
#include "Probes.h"
#include <zarel/claZarelShapePanel.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Label.h>

#include <QTest>

#include <limits>

using namespace host;
using namespace zarel;

namespace {

const QColor FaceColor(248, 243, 236);
const QColor OutlineColor(154, 154, 154);

// A shown window holding one shape panel at (10, 10).
struct ShapeWindow {
    ShapeWindow(int width, int height) {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        panel = new TZarelShapePanel(form.get());
        panel->SetBounds(10, 10, width, height);
        panel->SetParent(form.get());
    }
    void show() { testing::showActive(form.get()); }
    QImage picture() const { return panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<TForm> form;
    TZarelShapePanel* panel = nullptr;
};

QRect rectOf(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

QString describe(const QColor& c) {
    return QStringLiteral("RGB(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Compares every pixel with `expected(x, y)` and names the first one that differs.
template <class F> void comparePicture(const QImage& image, int width, int height, F expected) {
    QCOMPARE(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QColor want = expected(x, y);
            const QColor got = image.pixelColor(x, y);
            if (got.rgb() != want.rgb())
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(got), describe(want))));
        }
}

} // namespace

class tst_ShapePanel : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void defaults();
    void picture_data();
    void picture();
    void resizeMovesTheShapeAfterOnResize_data();
    void resizeMovesTheShapeAfterOnResize();
    void widestPanelKeepsItsShape_data();
    void widestPanelKeepsItsShape();
    void clicks_data();
    void clicks();
    void clickWithoutHandlerDoesNothing();
};

void tst_ShapePanel::defaults() {
    TZarelShapePanel panel(static_cast<TComponent*>(nullptr)); // the host's, without an owner
    QCOMPARE(panel.Color(), TColor(15528952));
    QCOMPARE(colorToQColor(panel.Color()), FaceColor);
    QCOMPARE(panel.Border(), 0);
    QCOMPARE(panel.BorderColor(), TColor(10132122));
    QCOMPARE(colorToQColor(panel.BorderColor()), OutlineColor);
    QVERIFY(!panel.OnClick);
}

void tst_ShapePanel::picture_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("borders"); // written in this order once the panel is shown
    QTest::addColumn<int>("border");         // Border afterwards
    QTest::addColumn<int>("extra");          // the shape is W + extra by H + extra
    QTest::addColumn<int>("gap");            // pixels along each edge left to the panel's own colour
    QTest::addColumn<int>("band");           // outline pixels inside the gap; -1: not drawn by rule
    QTest::addColumn<bool>("lastIgnored");   // the last write leaves the picture as it was

    QTest::newRow("border 0: face everywhere") << 100 << 50 << QList<int>{} << 0 << 1 << 0 << 0 << false;
    QTest::newRow("border 1 then 0: face everywhere")
        << 57 << 33 << QList<int>{1, 0} << 0 << 1 << 0 << 0 << false;
    QTest::newRow("border 1 on 132 x 80") << 132 << 80 << QList<int>{1} << 1 << 0 << 0 << 1 << false;
    QTest::newRow("border 3: outermost 3 pixels") << 90 << 40 << QList<int>{3} << 3 << 0 << 0 << 3 << false;
    QTest::newRow("border 3 then 0: edge band of panel colour")
        << 90 << 40 << QList<int>{3, 0} << 0 << 1 << 1 << 0 << false;
    QTest::newRow("border -1 on border 2: ignored")
        << 90 << 40 << QList<int>{2, -1} << 2 << 0 << 0 << -1 << true;
}

void tst_ShapePanel::picture() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<int>, borders);
    QFETCH(int, border);
    QFETCH(int, extra);
    QFETCH(int, gap);
    QFETCH(int, band);
    QFETCH(bool, lastIgnored);

    // Shown at another size first, so that the size below is a real resize of a shown panel.
    ShapeWindow w(70, 30);
    w.show();
    w.panel->SetBounds(10, 10, width, height);
    QImage before;
    for (int i = 0; i < borders.size(); ++i) {
        if (i == borders.size() - 1)
            before = w.picture();
        w.panel->SetBorder(borders[i]);
    }
    testing::flushEvents();

    QCOMPARE(w.panel->Border(), border);
    QCOMPARE(rectOf(testing::innerShape(w.panel)), QRect(0, 0, width + extra, height + extra));
    const QImage image = w.picture();
    if (lastIgnored)
        QCOMPARE(image, before);
    if (band < 0)
        return;
    const QColor background = colorToQColor(clBtnFace);
    comparePicture(image, width, height, [&](int x, int y) {
        const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
        if (edge < gap)
            return background;
        if (edge < gap + band)
            return OutlineColor;
        return FaceColor;
    });
}

void tst_ShapePanel::resizeMovesTheShapeAfterOnResize_data() {
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("before"); // shape bounds as OnResize sees them
    QTest::addColumn<QRect>("after");

    QTest::newRow("border 0") << 0 << QRect(0, 0, 101, 51) << QRect(0, 0, 121, 61);
    QTest::newRow("border 2") << 2 << QRect(0, 0, 100, 50) << QRect(0, 0, 120, 60);
}

void tst_ShapePanel::resizeMovesTheShapeAfterOnResize() {
    QFETCH(int, border);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    ShapeWindow w(100, 50);
    w.panel->SetBorder(border);
    w.show();
    QCOMPARE(rectOf(testing::innerShape(w.panel)), before);

    QList<QRect> seen;
    w.panel->OnResize = [&](TObject* sender) {
        QCOMPARE(sender, static_cast<TObject*>(w.panel));
        seen.append(rectOf(testing::innerShape(w.panel)));
    };
    w.panel->SetBounds(10, 10, 120, 60);
    QCOMPARE(seen, QList<QRect>{before}); // OnResize once, the shape not yet moved
    QCOMPARE(rectOf(testing::innerShape(w.panel)), after);
}

void tst_ShapePanel::clicks_data() {
    QTest::addColumn<bool>("onLabel"); // pressed on a label lying on the panel, else on the face
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOutside");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click on the face") << false << Qt::LeftButton << false << 1;
    QTest::newRow("right click on the face") << false << Qt::RightButton << false << 1;
    QTest::newRow("left click on a label") << true << Qt::LeftButton << false << 0;
    QTest::newRow("right click on a label") << true << Qt::RightButton << false << 0;
    QTest::newRow("left press on the face released outside") << false << Qt::LeftButton << true << 1;
    QTest::newRow("right press on the face released outside") << false << Qt::RightButton << true << 0;
}

void tst_ShapePanel::clicks() {
    QFETCH(bool, onLabel);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOutside);
    QFETCH(int, clicks);

    ShapeWindow w(120, 60);
    auto* label = new TLabel(w.form.get());
    label->SetParent(w.panel);
    label->SetLeft(10);
    label->SetTop(10);
    label->SetCaption(QStringLiteral("Label"));
    w.show();

    QList<TObject*> senders;
    w.panel->OnClick = [&](TObject* sender) { senders.append(sender); };

    // The widget under the point takes the press and, as the mouse grab does, the release.
    const QPoint at = onLabel ? QPoint(12, 14) : QPoint(80, 40);
    QWidget* target = w.panel->childAt(at);
    QCOMPARE(target,
             onLabel ? static_cast<QWidget*>(label) : static_cast<QWidget*>(testing::innerShape(w.panel)));
    const QPoint local = target->mapFrom(w.panel, at);
    QTest::mousePress(target, button, {}, local);
    const QPoint releaseAt = releasedOutside ? target->mapFrom(w.panel, QPoint(200, 90)) : local;
    QTest::mouseRelease(target, button, {}, releaseAt);

    QCOMPARE(senders.size(), clicks);
    for (TObject* sender : senders)
        QCOMPARE(sender, static_cast<TObject*>(w.panel));
}

void tst_ShapePanel::clickWithoutHandlerDoesNothing() {
    ShapeWindow w(120, 60);
    w.show();
    const QRect bounds = rectOf(w.panel);
    QTest::mouseClick(testing::innerShape(w.panel), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(testing::innerShape(w.panel), Qt::RightButton, {}, QPoint(30, 30));
    QCOMPARE(rectOf(w.panel), bounds);
    QVERIFY(fixture->platform.Errors.isEmpty());
}

void tst_ShapePanel::widestPanelKeepsItsShape_data() {
    QTest::addColumn<int>("border");
    QTest::newRow("border 0") << 0;
    QTest::newRow("border 2") << 2;
}

void tst_ShapePanel::widestPanelKeepsItsShape() {
    QFETCH(int, border);
    // A panel as wide as an int goes, from code: it is as wide as a widget holds, and so is its
    // shape, with or without the added pixel.
    ShapeWindow w(100, 50);
    w.panel->SetBorder(border);
    w.panel->SetWidth(std::numeric_limits<int>::max());
    w.show();
    QCOMPARE(w.panel->Width(), QWIDGETSIZE_MAX);
    QCOMPARE(testing::innerShape(w.panel)->Width(), QWIDGETSIZE_MAX);
    w.form->grab();
}

QTEST_MAIN(tst_ShapePanel)
#include "tst_shapepanel.moc"
