// The side panel on screens with more device pixels than logical ones: the caption strip's picture
// at device resolution (lines and dots on the device pixels that their logical pixels cover, captions
// drawn for the device), rendered again when the window moves to a screen of another ratio; presses
// that still go by logical rows; the pin button's detailed glyphs.
//
// The suite runs on the offscreen platform with one screen per device pixel ratio, side by side; a
// window is shown on the screen of the ratio a test asks for.
#include "HostTestCase.h"
#include "Pictures.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelImages.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/graphics/ImageList.h>
#include <zarel/host/platform/Resources.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace host;
using namespace zarel;

namespace {

using namespace testing::StripColours;
using testing::hex;

// The screens of the suite, left to right; each is this wide in logical pixels.
const QList<double> ScreenRatios{1.0, 1.25, 1.5, 2.0, 3.0};
constexpr int ScreenSpacing = 2000;
constexpr int ScreenHeight = 1000;
// Where a window goes on its screen.
const QPoint WindowOffset(20, 20);

constexpr int StripWidth = 26;
constexpr int StripHeight = 603;
using testing::FourCaptions;

QScreen* screenWithRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// A window of 880 x 634 with one side panel read from a stored description (shut, its first page
// active, the strip 26 x 603) and an edit that holds the focus.
class TPanelForm : public testing::PanelWindow {
public:
    explicit TPanelForm(const QString& typ) {
        ReadPanelWindow(QStringLiteral("TScalingForm"), typ, FourCaptions);
    }

    // Puts the window on the screen of `ratio`.
    void placeOn(double ratio) {
        QScreen* screen = screenWithRatio(ratio);
        QVERIFY(screen);
        setScreen(screen);
        move(screen->geometry().topLeft() + WindowOffset);
    }
};

// The first device pixel of logical coordinate v at a ratio.
int device(int v, double ratio) {
    return int(std::floor(v * ratio + 0.5));
}

// The strip's picture at a ratio, from the logical rules: every logical pixel that the strip writes
// becomes the device pixels it covers; the captions are the bitmap's own text at that ratio.
class ScaledPicture {
public:
    ScaledPicture(double ratio, bool right, bool focused)
        : R(ratio) {
        bitmap.SetSize(StripWidth, StripHeight, ratio);
        dot.assign(std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()), false);
        logicalRect(0, 0, StripWidth, StripHeight, Background);
        const QList<int> rows{4, 153, 303, 453, 602};
        for (int i = 0; i + 1 < rows.size(); ++i) {
            const int y1 = rows[i];
            const int y2 = rows[i + 1];
            if (!right) {
                logicalRect(3, y1, StripWidth, y1 + 1, Outline);
                logicalRect(2, y1, 3, y2, Outline);
                logicalRect(2, y2, StripWidth, y2 + 1, Outline);
            } else {
                logicalRect(0, y1, StripWidth - 2, y1 + 1, Outline);
                logicalRect(StripWidth - 2, y1, StripWidth - 1, y2, Outline);
                logicalRect(0, y2, StripWidth - 1, y2 + 1, Outline);
            }
            if (i == 0) {
                right ? logicalRect(0, y1 + 1, StripWidth - 2, y2, ActiveFill)
                      : logicalRect(3, y1 + 1, StripWidth, y2, ActiveFill);
                if (focused)
                    markFocusDots(right, y1, y2);
            }
            bitmap.FontOrientation = 900;
            bitmap.Textout(right ? 5 : 7, y2 - 5, FourCaptions[i]);
        }
    }

    bool isDot(int x, int y) const {
        return dot[std::size_t(y) * std::size_t(bitmap.Width()) + std::size_t(x)];
    }

    TBitmap32 bitmap;

private:
    // Columns x1..x2-1 and rows y1..y2-1 in logical pixels.
    void logicalRect(int x1, int y1, int x2, int y2, TColor32 c) {
        for (int y = device(y1, R); y < device(y2, R); ++y)
            for (int x = device(x1, R); x < device(x2, R); ++x)
                bitmap.SetPixel(x, y, c);
    }
    // The dotted frame 2 pixels inside the first tab's outline: every other logical pixel from its
    // top-left corner round, each covering its device pixels.
    void markFocusDots(bool right, int y1, int y2) {
        const int x1 = right ? -1 + 2 : 2 + 2;
        const int x2 = right ? StripWidth - 2 - 2 : StripWidth - 2;
        QList<QPoint> points;
        for (int x = x1; x < x2; ++x)
            points << QPoint(x, y1 + 2);
        for (int y = y1 + 2; y < y2 - 2; ++y)
            points << QPoint(x2, y);
        for (int x = x2; x > x1; --x)
            points << QPoint(x, y2 - 2);
        for (int y = y2 - 2; y > y1 + 2; --y)
            points << QPoint(x1, y);
        // The counter grows once more after each side: the sides start at 0, m1 + 1, m1 + m2 + 2, ...
        const int m1 = x2 - x1;
        const int m2 = y2 - 2 - (y1 + 2);
        const QList<int> sideStarts{0, m1 + 1, m1 + m2 + 2, 2 * m1 + m2 + 3};
        int index = 0;
        for (int side = 0; side < 4; ++side)
            for (int k = 0; k < (side % 2 == 0 ? m1 : m2); ++k, ++index)
                if ((sideStarts[side] + k) % 2 == 0)
                    for (int y = device(points[index].y(), R); y < device(points[index].y() + 1, R); ++y)
                        for (int x = device(points[index].x(), R); x < device(points[index].x() + 1, R); ++x)
                            dot[std::size_t(y) * std::size_t(bitmap.Width()) + std::size_t(x)] = true;
    }

    double R;
    std::vector<bool> dot;
};

// Empty when every device pixel is as the picture says; otherwise the first few that are not.
QString pictureDifferences(const TBitmap32& actual, const ScaledPicture& expected) {
    if (actual.Width() != expected.bitmap.Width() || actual.Height() != expected.bitmap.Height())
        return QStringLiteral("%1 x %2 device pixels, expected %3 x %4")
            .arg(actual.Width())
            .arg(actual.Height())
            .arg(expected.bitmap.Width())
            .arg(expected.bitmap.Height());
    return testing::pictureDifferences(
               actual, expected.bitmap, [&](int x, int y) { return expected.isDot(x, y); },
               QStringLiteral("a dot"), 6)
        .join(QStringLiteral("; "));
}

// Whether the pixels of `area` come in aligned blocks of `n` x `n` of one colour, as logical pixels
// merely enlarged would.
bool madeOfBlocks(const QImage& image, const QRect& area, int n) {
    for (int y = area.top() - area.top() % n; y + n - 1 <= area.bottom(); y += n)
        for (int x = area.left() - area.left() % n; x + n - 1 <= area.right(); x += n)
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    if (image.pixel(x + i, y + j) != image.pixel(x, y))
                        return false;
    return true;
}

// A glyph strip of the library as a picture of `ratio` device pixels to a logical one.
QImage glyphStrip(const QString& name, double ratio) {
    QImage image = QImage(QStringLiteral(":/zarel/") + name).convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

class tst_Scaling : public testing::HostTestCase {
    Q_OBJECT

public:
    tst_Scaling()
        : HostTestCase(ReportedErrors::FailTheTest) {}

private slots:
    void initTestCase();

    void stripPicture_data();
    void stripPicture();
    void stripShowsItsDevicePixels_data();
    void stripShowsItsDevicePixels();
    void stripFollowsTheScreen();
    void pressesGoByLogicalRows_data();
    void pressesGoByLogicalRows();
    void pinButtonShowsTheDetailedGlyphs_data();
    void pinButtonShowsTheDetailedGlyphs();
    void detailedImagesOfAnImageList_data();
    void detailedImagesOfAnImageList();
};

void tst_Scaling::initTestCase() {
    HostTestCase::initTestCase();
    QCOMPARE(QGuiApplication::screens().size(), ScreenRatios.size());
}

void tst_Scaling::stripPicture_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("focused");

    for (double ratio : ScreenRatios.mid(1)) {
        QTest::addRow("%g, left", ratio) << ratio << "apLeft" << false;
        QTest::addRow("%g, left, focused", ratio) << ratio << "apLeft" << true;
        QTest::addRow("%g, right, focused", ratio) << ratio << "apRight" << true;
    }
}

// Every device pixel of the strip: outlines, fill and dots on the device pixels of their logical
// pixels, captions drawn for the device.
void tst_Scaling::stripPicture() {
    QFETCH(double, ratio);
    QFETCH(QString, typ);
    QFETCH(bool, focused);
    TPanelForm form(typ);
    form.placeOn(ratio);
    testing::showActive(&form);
    QCOMPARE(form.strip->devicePixelRatioF(), ratio);
    if (focused)
        form.panel->SetFocus();

    const TBitmap32& bitmap = testing::stripBitmap(form.strip);
    QCOMPARE(bitmap.Scale(), ratio);
    const bool right = typ == QLatin1String("apRight");
    const QString differences = pictureDifferences(bitmap, ScaledPicture(ratio, right, focused));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));

    // Two places by hand: the outline's side column (logical 2 on the left, 24 on the right) and the
    // top edge of the first tab (logical row 4).
    const int side = right ? StripWidth - 2 : 2;
    for (int x = 0; x < bitmap.Width(); ++x) {
        const bool inSide = x >= device(side, ratio) && x < device(side + 1, ratio);
        QCOMPARE(bitmap.Pixel(x, device(100, ratio)) == Outline, inSide);
    }
    QCOMPARE(bitmap.Pixel(device(12, ratio), device(4, ratio)), Outline);
    QCOMPARE(bitmap.Pixel(device(12, ratio), device(5, ratio) - 1), Outline);
    QCOMPARE(bitmap.Pixel(device(12, ratio), device(5, ratio)), ActiveFill);
}

void tst_Scaling::stripShowsItsDevicePixels_data() {
    QTest::addColumn<double>("ratio");
    for (double ratio : ScreenRatios)
        QTest::addRow("%g", ratio) << ratio;
}

// What a paint of the strip gives is its bitmap, one device pixel to one; at 2 the captions are not
// the logical picture doubled.
void tst_Scaling::stripShowsItsDevicePixels() {
    QFETCH(double, ratio);
    TPanelForm form(QStringLiteral("apLeft"));
    form.placeOn(ratio);
    testing::showActive(&form);
    form.panel->SetFocus();
    testing::flushEvents();

    const TBitmap32& bitmap = testing::stripBitmap(form.strip);
    const QImage shown = form.strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(bitmap.Width(), bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (bitmap.Pixel(x, y) & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) shows %3, the bitmap holds %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(hex(shown.pixel(x, y)), hex(bitmap.Pixel(x, y)))));
    if (ratio == 2.0) {
        // The first caption, between the fill's columns.
        const QRect caption(device(5, ratio), device(30, ratio), device(20, ratio) - device(5, ratio),
                            device(150, ratio) - device(30, ratio));
        QVERIFY(!madeOfBlocks(shown, caption, 2));
    }
}

// On another screen the strip's size in device pixels changes without a resize: the picture is rendered
// again, once, for the new ratio; back on the first screen it is exactly what it was.
void tst_Scaling::stripFollowsTheScreen() {
    TPanelForm form(QStringLiteral("apLeft"));
    form.placeOn(1.0);
    testing::showActive(&form);
    const TBitmap32& bitmap = testing::stripBitmap(form.strip);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), QSize(StripWidth, StripHeight));
    const QImage atOne = bitmap.image().copy();

    int renders = testing::renderCount(form.strip);
    form.placeOn(2.0);
    testing::flushEvents();
    QCOMPARE(form.strip->devicePixelRatioF(), 2.0);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), QSize(2 * StripWidth, 2 * StripHeight));
    QCOMPARE(testing::renderCount(form.strip) - renders, 1);
    QCOMPARE(pictureDifferences(bitmap, ScaledPicture(2.0, false, false)), QString());

    renders = testing::renderCount(form.strip);
    form.placeOn(1.0);
    testing::flushEvents();
    QCOMPARE(testing::renderCount(form.strip) - renders, 1);
    QCOMPARE(bitmap.image(), atOne);
    // A paint on the same screen presents and renders nothing.
    renders = testing::renderCount(form.strip);
    form.strip->repaint();
    QCOMPARE(testing::renderCount(form.strip), renders);
}

void tst_Scaling::pressesGoByLogicalRows_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page");

    for (double ratio : {1.5, 2.0}) {
        // Row 154 lies in the drawn second tab, row 304 in the drawn third: the exact boundaries decide,
        // in logical rows as at ratio 1.
        QTest::addRow("%g, row 154", ratio) << ratio << 154 << 0;
        QTest::addRow("%g, row 155", ratio) << ratio << 155 << 1;
        QTest::addRow("%g, row 303", ratio) << ratio << 303 << 1;
        QTest::addRow("%g, row 304", ratio) << ratio << 304 << 2;
        QTest::addRow("%g, row 454", ratio) << ratio << 454 << 3;
    }
}

void tst_Scaling::pressesGoByLogicalRows() {
    QFETCH(double, ratio);
    QFETCH(int, row);
    QFETCH(int, page);
    TPanelForm form(QStringLiteral("apLeft"));
    form.placeOn(ratio);
    testing::showActive(&form);
    form.panel->SetTabIndex((page + 1) % 4);
    QTest::mouseClick(form.strip, Qt::LeftButton, {}, QPoint(12, row));
    QCOMPARE(form.panel->TabIndex(), page);
}

void tst_Scaling::pinButtonShowsTheDetailedGlyphs_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("detailed");
    for (double ratio : ScreenRatios)
        QTest::addRow("%g", ratio) << ratio << (ratio > 1.0);
}

// Above ratio 1 the pin button shows the strip drawn at twice the resolution; at 2 pixel for pixel.
void tst_Scaling::pinButtonShowsTheDetailedGlyphs() {
    QFETCH(double, ratio);
    QFETCH(bool, detailed);
    TPanelForm form(QStringLiteral("apLeft"));
    form.placeOn(ratio);
    testing::showActive(&form);
    TSpeedButton* pin = testing::PanelChildren(form.panel).pinButton;

    const QImage unpinned2x = glyphStrip(QStringLiteral("pins/pin-unpinned-2x.png"), 2.0);
    const QImage pinned2x = glyphStrip(QStringLiteral("pins/pin-pinned-2x.png"), 2.0);
    QCOMPARE(pin->Glyph2x().convertToFormat(QImage::Format_ARGB32), unpinned2x);
    QCOMPARE(pin->ShowsGlyph2x(), detailed);
    form.panel->setPinned(true);
    QCOMPARE(pin->Glyph2x().convertToFormat(QImage::Format_ARGB32), pinned2x);

    if (ratio == 2.0) {
        // Cell 0 of the upright pin, 38 x 38 device pixels, centred in the 21 x 21 button.
        const QImage shown = pin->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint at = 2 * QPoint((pin->width() - 19) / 2, (pin->height() - 19) / 2);
        QImage cell = pinned2x.copy(0, 0, 38, 38);
        cell.setDevicePixelRatio(shown.devicePixelRatio());
        QCOMPARE(shown.copy(QRect(at, QSize(38, 38))), cell);
    }
}

void tst_Scaling::detailedImagesOfAnImageList_data() {
    QTest::addColumn<QSize>("size2x"); // an empty size: no detailed version at all
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("error");

    QTest::newRow("without one") << QSize() << true << QString();
    QTest::newRow("twice the size") << QSize(152, 38) << true << QString();
    QTest::newRow("another size") << QSize(150, 38) << true
                                  << QStringLiteral(
                                         "Bild pins/pin-2x.png hat 150 × 38 Pixel, erwartet 152 × 38");
    QTest::newRow("no picture") << QSize(152, 38) << false
                                << QStringLiteral("Bild pins/pin-2x.png ist nicht lesbar");
}

// An image list takes a picture's version at twice the resolution from beside it, and refuses one that
// does not fit with the host's message.
void tst_Scaling::detailedImagesOfAnImageList() {
    QFETCH(QSize, size2x);
    QFETCH(bool, readable);
    QFETCH(QString, error);

    QTemporaryDir resources;
    QVERIFY(QDir(resources.path()).mkpath(QStringLiteral("pins")));
    QImage plain(76, 19, QImage::Format_ARGB32);
    plain.fill(Qt::red);
    QVERIFY(plain.save(resources.filePath(QStringLiteral("pins/pin.png"))));
    QImage detailed(size2x.isEmpty() ? QSize(1, 1) : size2x, QImage::Format_ARGB32);
    detailed.fill(Qt::green);
    if (!size2x.isEmpty()) {
        if (readable) {
            QVERIFY(detailed.save(resources.filePath(QStringLiteral("pins/pin-2x.png"))));
        } else {
            QFile file(resources.filePath(QStringLiteral("pins/pin-2x.png")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
    }
    setResourceRoot(resources.path());
    const auto restore = qScopeGuard([] { setResourceRoot(QStringLiteral(":/zarel")); });

    TImageList list(nullptr);
    list.SetWidth(76);
    list.SetHeight(19);
    QString raised;
    try {
        list.AddResource(QStringLiteral("pins/pin.png"));
    } catch (const Exception& e) {
        raised = e.message();
    }
    QCOMPARE(raised, error);
    if (!error.isEmpty())
        return;
    QImage bitmap;
    list.GetBitmap(0, bitmap);
    QCOMPARE(bitmap.size(), QSize(76, 19));
    QImage bitmap2x;
    list.GetBitmap2x(0, bitmap2x);
    QCOMPARE(bitmap2x.isNull(), size2x.isEmpty());
    if (!size2x.isEmpty()) {
        QCOMPARE(bitmap2x.size(), QSize(152, 38));
        QCOMPARE(bitmap2x.devicePixelRatio(), 2.0);
        QCOMPARE(bitmap2x.pixel(10, 10), QColor(Qt::green).rgba());
    }
    list.GetBitmap2x(1, bitmap2x);
    QVERIFY(bitmap2x.isNull());
}

// One screen per ratio, side by side, on the offscreen platform.
int main(int argc, char* argv[]) {
    QTemporaryDir configDir;
    QByteArray screens;
    for (int i = 0; i < ScreenRatios.size(); ++i)
        screens +=
            QStringLiteral("%1{\"name\": \"ratio %2\", \"x\": %3, \"y\": 0, \"width\": %4, \"height\": %5, "
                           "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": %2}")
                .arg(i ? QStringLiteral(", ") : QString())
                .arg(ScreenRatios[i])
                .arg(i * ScreenSpacing)
                .arg(ScreenSpacing)
                .arg(ScreenHeight)
                .toUtf8();
    const QString configPath = configDir.filePath(QStringLiteral("screens.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) || config.write("{\"screens\": [" + screens + "]}") < 0)
        qFatal("cannot write %s", qPrintable(configPath));
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configPath.toLocal8Bit());

    QApplication application(argc, argv);
    tst_Scaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
