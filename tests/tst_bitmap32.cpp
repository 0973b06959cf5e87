#include "Pictures.h"

#include <zarel/host/graphics/Bitmap32.h>
#include <zarel/host/graphics/Colors.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QScopeGuard>
#include <QtTest>

#include <climits>
#include <functional>
#include <vector>

using namespace host;

namespace {

constexpr TColor32 kBackground = 0xFFDCC3A6u;
constexpr TColor32 kDot = 0xFF3F3F3Fu;

// Sets every pixel without going through FillRectS, so fill tests do not lean on themselves.
void paintAll(TBitmap32& bmp, TColor32 c) {
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            bmp.SetPixel(x, y, c);
}

// Bounding box of the pixels that differ from c.
QRect changedPixels(const TBitmap32& bmp, TColor32 c) {
    QRect box;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            if (bmp.Pixel(x, y) != c)
                box |= QRect(x, y, 1, 1);
    return box;
}

using testing::channelsNear;
using testing::hex;

// Compares every pixel with what a set of written rectangles predicts.
void verifyWritten(const TBitmap32& bmp, const QRegion& written, TColor32 ink, TColor32 background) {
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            const TColor32 expected = written.contains(QPoint(x, y)) ? ink : background;
            if (bmp.Pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(hex(bmp.Pixel(x, y)), hex(expected))));
        }
    }
}

} // namespace

class tst_Bitmap32 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void literalColors_data();
    void literalColors();
    void systemColorIndexes_data();
    void systemColorIndexes();
    void systemColorsFollowPalette_data();
    void systemColorsFollowPalette();
    void paletteChangesAreSeen();
    void contrastOfTwoColours_data();
    void contrastOfTwoColours();
    void readableTextColour_data();
    void readableTextColour();

    void setSize_data();
    void setSize();
    void setSameSizeKeepsMemory();

    void fillClipping_data();
    void fillClipping();
    void fillOnEmptyBitmap();

    void lines_data();
    void lines();

    void stippledFrameSides_data();
    void stippledFrameSides();
    void stippledFrameLeavesRestAlone();
    void stippleCounter_data();
    void stippleCounter();
    void stippleBlend_data();
    void stippleBlend();
    void stippleClipping_data();
    void stippleClipping();

    void textHeight_data();
    void textHeight();
    void textStaysInItsCell_data();
    void textStaysInItsCell();
    void rotatedTextIsTurnedHorizontalText();
    void textUsesFontColor();
    void textReachesPixelsWhileImageIsShared();
    void textMatchesPainterText_data();
    void textMatchesPainterText();
    void textFollowsChangesBetweenCalls_data();
    void textFollowsChangesBetweenCalls();
    void textWidthIsTheAdvance_data();
    void textWidthIsTheAdvance();
    void elidedTextFitsItsWidth_data();
    void elidedTextFitsItsWidth();

    void drawToCopiesOpaque_data();
    void drawToCopiesOpaque();

    void scaledSize_data();
    void scaledSize();
    void scaledDrawingCoversWholeDevicePixels_data();
    void scaledDrawingCoversWholeDevicePixels();
    void scaledStippleDots_data();
    void scaledStippleDots();
    void scaledTextIsDrawnAtDeviceResolution_data();
    void scaledTextIsDrawnAtDeviceResolution();
    void scaledTextStartsOnTheDeviceGrid_data();
    void scaledTextStartsOnTheDeviceGrid();
    void scaledDrawToCopiesDevicePixels_data();
    void scaledDrawToCopiesDevicePixels();
    void imageLandsPixelForPixel_data();
    void imageLandsPixelForPixel();

private:
    QPalette m_originalPalette;
};

void tst_Bitmap32::initTestCase() {
    QGuiApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_originalPalette = QGuiApplication::palette();
}

void tst_Bitmap32::cleanup() {
    QGuiApplication::setPalette(m_originalPalette);
}

// ---- colours ---------------------------------------------------------------

void tst_Bitmap32::literalColors_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<quint32>("expected32");

    QTest::newRow("pale blue-grey 0xECF3F8") << TColor(15528952) << 0xFFF8F3ECu;
    QTest::newRow("sand 0xA6C3DC") << TColor(10929116) << 0xFFDCC3A6u;
    QTest::newRow("black") << clBlack << 0xFF000000u;
    QTest::newRow("white") << clWhite << 0xFFFFFFFFu;
    QTest::newRow("red is the low byte") << clRed << 0xFFFF0000u;
    QTest::newRow("blue is the high byte") << clBlue << 0xFF0000FFu;
    QTest::newRow("rgb() helper") << rgb(1, 2, 3) << 0xFF010203u;
    QTest::newRow("clNone is black") << clNone << 0xFF000000u;
    QTest::newRow("clDefault is black") << clDefault << 0xFF000000u;
    QTest::newRow("unused system index 25") << TColor(systemColor(25)) << 0xFF000000u;
    QTest::newRow("system index past the table") << TColor(systemColor(200)) << 0xFF000000u;
}

void tst_Bitmap32::literalColors() {
    QFETCH(TColor, color);
    QFETCH(quint32, expected32);

    QCOMPARE(hex(color32(color)), hex(expected32));
    QCOMPARE(colorToQColor(color), QColor::fromRgb(expected32));
    const quint32 bgr = colorToRgb(color);
    QCOMPARE(hex(bgr), hex((qBlue(expected32) << 16) | (qGreen(expected32) << 8) | qRed(expected32)));
}

void tst_Bitmap32::systemColorIndexes_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("clScrollBar") << clScrollBar << 0x80000000u;
    QTest::newRow("clWindow") << clWindow << 0x80000005u;
    QTest::newRow("clWindowFrame") << clWindowFrame << 0x80000006u;
    QTest::newRow("clWindowText") << clWindowText << 0x80000008u;
    QTest::newRow("clHighlight") << clHighlight << 0x8000000Du;
    QTest::newRow("clHighlightText") << clHighlightText << 0x8000000Eu;
    QTest::newRow("clBtnFace") << clBtnFace << 0x8000000Fu;
    QTest::newRow("clBtnShadow") << clBtnShadow << 0x80000010u;
    QTest::newRow("clGrayText") << clGrayText << 0x80000011u;
    QTest::newRow("clBtnText") << clBtnText << 0x80000012u;
    QTest::newRow("clBtnHighlight") << clBtnHighlight << 0x80000014u;
    QTest::newRow("cl3DDkShadow") << cl3DDkShadow << 0x80000015u;
    QTest::newRow("cl3DLight") << cl3DLight << 0x80000016u;
    QTest::newRow("clInfoText") << clInfoText << 0x80000017u;
    QTest::newRow("clInfoBk") << clInfoBk << 0x80000018u;
    QTest::newRow("clMenuBar") << clMenuBar << 0x8000001Eu;
}

void tst_Bitmap32::systemColorIndexes() {
    QFETCH(TColor, color);
    QFETCH(quint32, expected);
    QCOMPARE(hex(quint32(color)), hex(expected));
    QVERIFY(isSystemColor(color));
}

void tst_Bitmap32::systemColorsFollowPalette_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<quint32>("expected32");

    // Colours of the palette set up in systemColorsFollowPalette(); one per role.
    QTest::newRow("clWindowText -> WindowText") << clWindowText << 0xFF010203u;
    QTest::newRow("clBtnFace -> Button") << clBtnFace << 0xFF101112u;
    QTest::newRow("clWindow -> Base") << clWindow << 0xFF202122u;
    QTest::newRow("clHighlight -> Highlight") << clHighlight << 0xFF303132u;
    QTest::newRow("clHighlightText -> HighlightedText") << clHighlightText << 0xFF404142u;
    QTest::newRow("clBtnText -> ButtonText") << clBtnText << 0xFF505152u;
    QTest::newRow("clInfoBk -> ToolTipBase") << clInfoBk << 0xFF606162u;
    QTest::newRow("clInfoText -> ToolTipText") << clInfoText << 0xFF707172u;
    QTest::newRow("clBtnShadow -> Dark") << clBtnShadow << 0xFF808182u;
    QTest::newRow("clBtnHighlight -> Light") << clBtnHighlight << 0xFF909192u;
    QTest::newRow("cl3DDkShadow -> Shadow") << cl3DDkShadow << 0xFFA0A1A2u;
    QTest::newRow("cl3DLight -> Midlight") << cl3DLight << 0xFFB0B1B2u;
    QTest::newRow("clGrayText -> disabled Text") << clGrayText << 0xFFC0C1C2u;
}

void tst_Bitmap32::systemColorsFollowPalette() {
    QFETCH(TColor, color);
    QFETCH(quint32, expected32);

    QPalette pal(QColor(0xEE, 0xEE, 0xEE));
    const struct {
        QPalette::ColorRole role;
        QRgb rgb;
    } roles[] = {
        {QPalette::WindowText, 0x010203},
        {QPalette::Button, 0x101112},
        {QPalette::Base, 0x202122},
        {QPalette::Highlight, 0x303132},
        {QPalette::HighlightedText, 0x404142},
        {QPalette::ButtonText, 0x505152},
        {QPalette::ToolTipBase, 0x606162},
        {QPalette::ToolTipText, 0x707172},
        {QPalette::Dark, 0x808182},
        {QPalette::Light, 0x909192},
        {QPalette::Shadow, 0xA0A1A2},
        {QPalette::Midlight, 0xB0B1B2},
    };
    for (const auto& r : roles)
        pal.setColor(QPalette::All, r.role, QColor::fromRgb(r.rgb));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(0xC0C1C2));
    QGuiApplication::setPalette(pal);

    QCOMPARE(hex(color32(color)), hex(expected32));
    QCOMPARE(colorToQColor(color), QColor::fromRgb(expected32));
}

void tst_Bitmap32::paletteChangesAreSeen() {
    QPalette pal = QGuiApplication::palette();
    pal.setColor(QPalette::WindowText, QColor(1, 2, 3));
    QGuiApplication::setPalette(pal);
    QCOMPARE(hex(color32(clWindowText)), hex(0xFF010203u));

    pal.setColor(QPalette::WindowText, QColor(200, 100, 50));
    QGuiApplication::setPalette(pal);
    QCOMPARE(hex(color32(clWindowText)), hex(0xFFC86432u));
}

void tst_Bitmap32::contrastOfTwoColours_data() {
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("ratio");

    // Figures as contrast checkers give them.
    QTest::newRow("black on white") << QRgb(0x000000) << QRgb(0xFFFFFF) << 21.0;
    QTest::newRow("white on black") << QRgb(0xFFFFFF) << QRgb(0x000000) << 21.0;
    QTest::newRow("one colour") << QRgb(0x3F7FBF) << QRgb(0x3F7FBF) << 1.0;
    QTest::newRow("grey 118 on white") << QRgb(0x767676) << QRgb(0xFFFFFF) << 4.54;
    QTest::newRow("grey 119 on white") << QRgb(0x777777) << QRgb(0xFFFFFF) << 4.48;
    QTest::newRow("white on the strip") << QRgb(0xFFFFFF) << QRgb(0xF8F3EC) << 1.10;
    QTest::newRow("white on the active tab") << QRgb(0xFFFFFF) << QRgb(0xDCC3A6) << 1.69;
    QTest::newRow("pure red on white") << QRgb(0xFF0000) << QRgb(0xFFFFFF) << 4.0;
}

void tst_Bitmap32::contrastOfTwoColours() {
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, ratio);
    const double measured = contrastRatio(a, b);
    QVERIFY2(qAbs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
    // Alpha plays no part.
    QCOMPARE(contrastRatio(a | 0xFF000000u, b), measured);
}

void tst_Bitmap32::readableTextColour_data() {
    QTest::addColumn<QRgb>("text");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QRgb>("expected");

    QTest::newRow("dark text on a light fill stays")
        << QRgb(0x1E1E1E) << QRgb(0xF8F3EC) << 4.5 << QRgb(0xFF1E1E1E);
    QTest::newRow("white on the light strip: black")
        << QRgb(0xFFFFFF) << QRgb(0xF8F3EC) << 3.0 << QRgb(0xFF000000);
    QTest::newRow("grey 119 on white, 4.5: black")
        << QRgb(0x777777) << QRgb(0xFFFFFF) << 4.5 << QRgb(0xFF000000);
    QTest::newRow("grey 119 on white, 3: stays")
        << QRgb(0x777777) << QRgb(0xFFFFFF) << 3.0 << QRgb(0xFF777777);
    QTest::newRow("black on a dark fill: white")
        << QRgb(0x000000) << QRgb(0x353535) << 4.5 << QRgb(0xFFFFFFFF);
    QTest::newRow("white on a mid blue: black")
        << QRgb(0xFFFFFF) << QRgb(0x308CC6) << 4.5 << QRgb(0xFF000000);
    QTest::newRow("white on a deep blue stays")
        << QRgb(0xFFFFFF) << QRgb(0x1A4E80) << 4.5 << QRgb(0xFFFFFFFF);
}

void tst_Bitmap32::readableTextColour() {
    QFETCH(QRgb, text);
    QFETCH(QRgb, fill);
    QFETCH(double, minimum);
    QFETCH(QRgb, expected);
    const QRgb chosen = readableOn(text, fill, minimum);
    QCOMPARE(hex(chosen), hex(expected));
    QVERIFY(contrastRatio(chosen, fill) >= std::min(minimum, 4.5));
}

// ---- size ------------------------------------------------------------------

void tst_Bitmap32::setSize_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("expectedW");
    QTest::addColumn<int>("expectedH");

    QTest::newRow("plain") << 26 << 160 << 26 << 160;
    QTest::newRow("zero width") << 0 << 5 << 0 << 5;
    QTest::newRow("zero height") << 5 << 0 << 5 << 0;
    QTest::newRow("negative width") << -3 << 5 << 0 << 5;
    QTest::newRow("negative both") << -3 << -7 << 0 << 0;
}

void tst_Bitmap32::setSize() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, expectedW);
    QFETCH(int, expectedH);

    TBitmap32 bmp;
    QVERIFY(bmp.Empty());
    bmp.SetSize(w, h);
    QCOMPARE(bmp.Width(), expectedW);
    QCOMPARE(bmp.Height(), expectedH);
    const bool empty = expectedW == 0 || expectedH == 0;
    QCOMPARE(bmp.Empty(), empty);
    QCOMPARE(bmp.image().isNull(), empty);
    if (!empty) {
        QCOMPARE(bmp.image().size(), QSize(expectedW, expectedH));
        bmp.SetPixel(expectedW - 1, expectedH - 1, 0x12345678u);
        QCOMPARE(bmp.image().pixel(expectedW - 1, expectedH - 1), 0x12345678u);
    }
    // Reads outside the bitmap are harmless and give 0.
    QCOMPARE(bmp.PixelS(-1, 0), 0u);
    QCOMPARE(bmp.PixelS(expectedW, 0), 0u);
    QCOMPARE(bmp.PixelS(0, expectedH), 0u);
}

void tst_Bitmap32::setSameSizeKeepsMemory() {
    TBitmap32 bmp;
    bmp.SetSize(26, 160);
    bmp.SetPixel(3, 4, 0xFF112233u);
    const TColor32* before = bmp.bits();
    const uchar* viewBefore = bmp.image().constBits();
    const qint64 viewKey = bmp.image().cacheKey();

    bmp.SetSize(26, 160);
    QCOMPARE(bmp.bits(), before);
    QCOMPARE(bmp.image().constBits(), viewBefore);
    QCOMPARE(bmp.image().cacheKey(), viewKey); // not even the view was rebuilt
    QCOMPARE(hex(bmp.Pixel(3, 4)), hex(0xFF112233u));

    // A real resize must leave the views on the new memory.
    bmp.SetSize(40, 300);
    QCOMPARE(bmp.image().constBits(), reinterpret_cast<const uchar*>(bmp.bits()));
    QCOMPARE(bmp.image().size(), QSize(40, 300));
}

// ---- fill ------------------------------------------------------------------

void tst_Bitmap32::fillClipping_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<QRect>("written");

    // The bitmap is 10 x 8.
    auto row = [](const char* name, int x1, int y1, int x2, int y2, QRect written) {
        QTest::newRow(name) << x1 << y1 << x2 << y2 << written;
    };
    row("inside", 2, 3, 5, 7, QRect(2, 3, 3, 4));
    row("single pixel", 4, 4, 5, 5, QRect(4, 4, 1, 1));
    row("over the left edge", -3, 1, 2, 3, QRect(0, 1, 2, 2));
    row("over the top edge", 1, -3, 3, 2, QRect(1, 0, 2, 2));
    row("over the right edge", 7, 1, 14, 3, QRect(7, 1, 3, 2));
    row("over the bottom edge", 1, 6, 3, 20, QRect(1, 6, 2, 2));
    row("covering everything", -5, -5, 50, 50, QRect(0, 0, 10, 8));
    row("exactly the bitmap", 0, 0, 10, 8, QRect(0, 0, 10, 8));
    row("fully left", -10, 0, 0, 8, QRect());
    row("fully above", 0, -10, 10, 0, QRect());
    row("fully right", 10, 0, 20, 8, QRect());
    row("fully below", 0, 8, 10, 20, QRect());
    row("all negative", -9, -9, -2, -2, QRect());
    row("zero width", 3, 3, 3, 6, QRect());
    row("zero height", 3, 3, 6, 3, QRect());
    row("inverted", 6, 6, 2, 2, QRect());
    row("extreme limits", INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRect(0, 0, 10, 8));
    row("extreme inverted", INT_MAX, INT_MAX, INT_MIN, INT_MIN, QRect());
    row("huge right", 9, 7, INT_MAX, INT_MAX, QRect(9, 7, 1, 1));
}

void tst_Bitmap32::fillClipping() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(QRect, written);

    const TColor32 background = 0xFF000000u;
    const TColor32 ink = 0x12345678u; // a translucent value must land verbatim: fills never blend
    TBitmap32 bmp;
    bmp.SetSize(10, 8);
    paintAll(bmp, background);
    bmp.FillRectS(x1, y1, x2, y2, ink);
    verifyWritten(bmp, QRegion(written), ink, background);
}

void tst_Bitmap32::fillOnEmptyBitmap() {
    TBitmap32 bmp;
    bmp.FillRectS(0, 0, 10, 10, 0xFFFFFFFFu);
    bmp.SetSize(0, 5);
    bmp.FillRectS(0, 0, 10, 10, 0xFFFFFFFFu);
    bmp.MoveTo(0, 0);
    bmp.LineToS(5, 0);
    bmp.SetStipple({0xFF000000u});
    bmp.MoveToF(0, 0);
    bmp.LineToFSP(0, 4);
    bmp.Textout(0, 0, QStringLiteral("x"));
    QVERIFY(bmp.Empty());
    QCOMPARE(bmp.PixelS(0, 0), 0u);
}

// ---- pen lines -------------------------------------------------------------

void tst_Bitmap32::lines_data() {
    QTest::addColumn<QList<QPoint>>("path"); // MoveTo the first point, LineToS the others
    QTest::addColumn<QList<QRect>>("written");

    // The bitmap is 10 x 8.
    QTest::newRow("rightwards") << QList<QPoint>{{2, 3}, {7, 3}} << QList<QRect>{QRect(2, 3, 5, 1)};
    QTest::newRow("leftwards") << QList<QPoint>{{7, 3}, {2, 3}} << QList<QRect>{QRect(3, 3, 5, 1)};
    QTest::newRow("downwards") << QList<QPoint>{{4, 1}, {4, 6}} << QList<QRect>{QRect(4, 1, 1, 5)};
    QTest::newRow("upwards") << QList<QPoint>{{4, 6}, {4, 1}} << QList<QRect>{QRect(4, 2, 1, 5)};
    QTest::newRow("one step") << QList<QPoint>{{4, 4}, {5, 4}} << QList<QRect>{QRect(4, 4, 1, 1)};
    QTest::newRow("zero length") << QList<QPoint>{{4, 4}, {4, 4}} << QList<QRect>{};
    QTest::newRow("clipped at left") << QList<QPoint>{{-5, 2}, {3, 2}} << QList<QRect>{QRect(0, 2, 3, 1)};
    QTest::newRow("clipped at right") << QList<QPoint>{{5, 2}, {20, 2}} << QList<QRect>{QRect(5, 2, 5, 1)};
    QTest::newRow("clipped at top") << QList<QPoint>{{1, 4}, {1, -9}} << QList<QRect>{QRect(1, 0, 1, 5)};
    QTest::newRow("clipped at bottom") << QList<QPoint>{{1, 4}, {1, 30}} << QList<QRect>{QRect(1, 4, 1, 4)};
    QTest::newRow("ends on the edge") << QList<QPoint>{{0, 0}, {10, 0}} << QList<QRect>{QRect(0, 0, 10, 1)};
    QTest::newRow("row above") << QList<QPoint>{{0, -1}, {9, -1}} << QList<QRect>{};
    QTest::newRow("column right of it") << QList<QPoint>{{10, 0}, {10, 7}} << QList<QRect>{};
    QTest::newRow("extreme span") << QList<QPoint>{{INT_MIN, 5}, {INT_MAX, 5}}
                                  << QList<QRect>{QRect(0, 5, 10, 1)};
    QTest::newRow("extreme span backwards")
        << QList<QPoint>{{INT_MAX, 5}, {INT_MIN, 5}} << QList<QRect>{QRect(0, 5, 10, 1)};
    QTest::newRow("pen follows the path")
        << QList<QPoint>{{1, 1}, {5, 1}, {5, 4}, {1, 4}}
        << QList<QRect>{QRect(1, 1, 4, 1), QRect(5, 1, 1, 3), QRect(2, 4, 4, 1)};
    QTest::newRow("diagonal skips its end")
        << QList<QPoint>{{0, 0}, {3, 3}}
        << QList<QRect>{QRect(0, 0, 1, 1), QRect(1, 1, 1, 1), QRect(2, 2, 1, 1)};
    QTest::newRow("diagonal clipped")
        << QList<QPoint>{{-2, 9}, {9, -2}}
        << QList<QRect>{QRect(0, 7, 1, 1), QRect(1, 6, 1, 1), QRect(2, 5, 1, 1), QRect(3, 4, 1, 1),
                        QRect(4, 3, 1, 1), QRect(5, 2, 1, 1), QRect(6, 1, 1, 1), QRect(7, 0, 1, 1)};
}

void tst_Bitmap32::lines() {
    QFETCH(QList<QPoint>, path);
    QFETCH(QList<QRect>, written);

    const TColor32 background = 0xFF000000u;
    const TColor32 ink = 0x80ABCDEFu; // translucent on purpose: lines never blend
    TBitmap32 bmp;
    bmp.SetSize(10, 8);
    paintAll(bmp, background);
    bmp.PenColor = ink;
    bmp.MoveTo(path.first().x(), path.first().y());
    for (qsizetype i = 1; i < path.size(); ++i)
        bmp.LineToS(path[i].x(), path[i].y());

    QRegion region;
    for (const QRect& r : written)
        region += r;
    verifyWritten(bmp, region, ink, background);
}

// ---- stippled lines --------------------------------------------------------

namespace {

// The focus frame of a 24 x 149 page tab drawn at (2, 4): its sides run along
// (4,6) -> (24,6) -> (24,151) -> (4,151) -> (4,6).
void drawFocusFrame(TBitmap32& bmp) {
    bmp.SetSize(26, 160);
    paintAll(bmp, kBackground);
    bmp.SetStipple({kDot, 0x00000000u});
    bmp.StippleStep = 1;
    bmp.MoveToF(4, 6);
    bmp.LineToFSP(24, 6);
    bmp.LineToFSP(24, 151);
    bmp.LineToFSP(4, 151);
    bmp.LineToFSP(4, 6);
}

} // namespace

void tst_Bitmap32::stippledFrameSides_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("points");   // pixels the side visits, its end point excluded
    QTest::addColumn<int>("firstDot"); // 0 or 1: which visited pixels (every second one) carry a dot

    // Counter at the start of each side: 0, 20+1, 20+145+2, 2*20+145+3.
    QTest::newRow("top, counter 0") << QPoint(4, 6) << QPoint(1, 0) << 20 << 0;
    QTest::newRow("right, counter 21") << QPoint(24, 6) << QPoint(0, 1) << 145 << 1;
    QTest::newRow("bottom, counter 167") << QPoint(24, 151) << QPoint(-1, 0) << 20 << 1;
    QTest::newRow("left, counter 188") << QPoint(4, 151) << QPoint(0, -1) << 145 << 0;
}

void tst_Bitmap32::stippledFrameSides() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, step);
    QFETCH(int, points);
    QFETCH(int, firstDot);

    TBitmap32 bmp;
    drawFocusFrame(bmp);
    for (int i = 0; i < points; ++i) {
        const QPoint p = start + step * i;
        const TColor32 px = bmp.Pixel(p.x(), p.y());
        const bool isDot = (i % 2) == firstDot;
        if (isDot && !channelsNear(px, 63, 63, 63, 2))
            QFAIL(qPrintable(
                QStringLiteral("(%1, %2) should be a dot but is %3").arg(p.x()).arg(p.y()).arg(hex(px))));
        if (isDot && qAlpha(px) != 0xFF)
            QFAIL(
                qPrintable(QStringLiteral("(%1, %2) lost its alpha: %3").arg(p.x()).arg(p.y()).arg(hex(px))));
        if (!isDot && px != kBackground)
            QFAIL(qPrintable(
                QStringLiteral("(%1, %2) should be untouched but is %3").arg(p.x()).arg(p.y()).arg(hex(px))));
    }
}

void tst_Bitmap32::stippledFrameLeavesRestAlone() {
    TBitmap32 bmp;
    drawFocusFrame(bmp);
    const QRect outer(4, 6, 21, 146);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    int dots = 0;
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            const bool onFrame = outer.contains(x, y) && !inner.contains(x, y);
            if (!onFrame)
                QCOMPARE(hex(bmp.Pixel(x, y)), hex(kBackground));
            else if (bmp.Pixel(x, y) != kBackground)
                ++dots;
        }
    }
    // 10 + 72 + 10 + 73 dots on top, right, bottom and left.
    QCOMPARE(dots, 165);
}

void tst_Bitmap32::stippleCounter_data() {
    QTest::addColumn<QList<QPoint>>("path"); // MoveToF the first point, LineToFSP the others
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");

    QTest::newRow("fresh pattern") << QList<QPoint>{{3, 3}} << 1.0 << 0.0;
    QTest::newRow("one side of 20") << QList<QPoint>{{4, 6}, {24, 6}} << 1.0 << 21.0;
    QTest::newRow("two sides") << QList<QPoint>{{4, 6}, {24, 6}, {24, 151}} << 1.0 << 167.0;
    QTest::newRow("three sides") << QList<QPoint>{{4, 6}, {24, 6}, {24, 151}, {4, 151}} << 1.0 << 188.0;
    QTest::newRow("whole frame") << QList<QPoint>{{4, 6}, {24, 6}, {24, 151}, {4, 151}, {4, 6}} << 1.0
                                 << 334.0;
    QTest::newRow("zero length leaves it") << QList<QPoint>{{4, 6}, {4, 6}, {4, 6}} << 1.0 << 0.0;
    QTest::newRow("zero length between sides") << QList<QPoint>{{4, 6}, {9, 6}, {9, 6}, {9, 8}} << 1.0 << 9.0;
    QTest::newRow("off the bitmap still counts") << QList<QPoint>{{-50, -50}, {-40, -50}} << 1.0 << 11.0;
    QTest::newRow("step 2") << QList<QPoint>{{0, 0}, {5, 0}} << 2.0 << 12.0;
}

void tst_Bitmap32::stippleCounter() {
    QFETCH(QList<QPoint>, path);
    QFETCH(double, step);
    QFETCH(double, expected);

    TBitmap32 bmp;
    bmp.SetSize(26, 160);
    bmp.SetStipple({kDot, 0});
    bmp.StippleStep = step;
    bmp.MoveToF(path.first().x(), path.first().y());
    for (qsizetype i = 1; i < path.size(); ++i)
        bmp.LineToFSP(path[i].x(), path[i].y());
    QCOMPARE(bmp.StippleCounter(), expected);

    bmp.SetStipple(std::vector<TColor32>{kDot});
    QCOMPARE(bmp.StippleCounter(), 0.0);
}

void tst_Bitmap32::stippleBlend_data() {
    QTest::addColumn<quint32>("entry");
    QTest::addColumn<quint32>("background");
    QTest::addColumn<quint32>("expected");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("dark dot on sand") << kDot << kBackground << 0xFF3F3F3Fu << 2;
    QTest::newRow("transparent entry") << 0x00FFFFFFu << kBackground << kBackground << 0;
    QTest::newRow("opaque white on black") << 0xFFFFFFFFu << 0xFF000000u << 0xFFFFFFFFu << 2;
    QTest::newRow("half white on black") << 0x80FFFFFFu << 0xFF000000u << 0xFF808080u << 2;
    QTest::newRow("keeps the pixel's alpha") << 0xFFFFFFFFu << 0x40000000u << 0x40FFFFFFu << 2;
    QTest::newRow("same colour stays") << 0xFF3F3F3Fu << 0xFF3F3F3Fu << 0xFF3F3F3Fu << 0;
}

void tst_Bitmap32::stippleBlend() {
    QFETCH(quint32, entry);
    QFETCH(quint32, background);
    QFETCH(quint32, expected);
    QFETCH(int, tolerance);

    TBitmap32 bmp;
    bmp.SetSize(3, 1);
    paintAll(bmp, background);
    bmp.SetStipple({entry});
    bmp.MoveToF(1, 0);
    bmp.LineToFSP(2, 0);
    const TColor32 px = bmp.Pixel(1, 0);
    QVERIFY2(channelsNear(px, qRed(expected), qGreen(expected), qBlue(expected), tolerance),
             qPrintable(hex(px)));
    QCOMPARE(qAlpha(px), qAlpha(expected));
    QCOMPARE(hex(bmp.Pixel(0, 0)), hex(background));
    QCOMPARE(hex(bmp.Pixel(2, 0)), hex(background));
}

void tst_Bitmap32::stippleClipping_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("written");

    // The bitmap is 6 x 4; a one-entry pattern paints every visited pixel.
    QTest::newRow("inside") << QPointF(1, 1) << QPointF(4, 1) << QRect(1, 1, 3, 1);
    QTest::newRow("backwards") << QPointF(4, 1) << QPointF(1, 1) << QRect(2, 1, 3, 1);
    QTest::newRow("from the left") << QPointF(-5, 2) << QPointF(3, 2) << QRect(0, 2, 3, 1);
    QTest::newRow("past the right") << QPointF(3, 2) << QPointF(30, 2) << QRect(3, 2, 3, 1);
    QTest::newRow("from above") << QPointF(2, -9) << QPointF(2, 2) << QRect(2, 0, 1, 2);
    QTest::newRow("past the bottom") << QPointF(2, 1) << QPointF(2, 9) << QRect(2, 1, 1, 3);
    QTest::newRow("upwards past the top") << QPointF(5, 3) << QPointF(5, -40) << QRect(5, 0, 1, 4);
    QTest::newRow("row outside") << QPointF(0, 4) << QPointF(6, 4) << QRect();
    QTest::newRow("far away") << QPointF(-1e9, 0) << QPointF(1e9, 0) << QRect(0, 0, 6, 1);
}

void tst_Bitmap32::stippleClipping() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, written);

    const TColor32 ink = 0xFF102030u;
    TBitmap32 bmp;
    bmp.SetSize(6, 4);
    paintAll(bmp, 0xFFFFFFFFu);
    bmp.SetStipple({ink});
    bmp.MoveToF(from.x(), from.y());
    bmp.LineToFSP(to.x(), to.y());
    QCOMPARE(changedPixels(bmp, 0xFFFFFFFFu), written);
    for (int y = written.top(); y <= written.bottom(); ++y)
        for (int x = written.left(); x <= written.right(); ++x)
            QVERIFY2(channelsNear(bmp.Pixel(x, y), 0x10, 0x20, 0x30, 2), qPrintable(hex(bmp.Pixel(x, y))));
}

// ---- text ------------------------------------------------------------------

void tst_Bitmap32::textHeight_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("horizontal") << 0;
    QTest::newRow("bottom to top") << 900;
}

void tst_Bitmap32::textHeight() {
    QFETCH(int, orientation);
    TBitmap32 bmp;
    bmp.FontOrientation = orientation;
    QCOMPARE(bmp.Font(), QGuiApplication::font());
    QCOMPARE(bmp.TextHeight(QStringLiteral("Seite 1")), 13);
    QCOMPARE(bmp.TextHeight(QStringLiteral("")), 13);
}

void tst_Bitmap32::textStaysInItsCell_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("vertical tab caption") << QSize(26, 160) << 900 << QPoint(7, 148);
    QTest::newRow("horizontal") << QSize(80, 30) << 0 << QPoint(5, 8);
    QTest::newRow("vertical at the left edge") << QSize(26, 160) << 900 << QPoint(0, 60);
    QTest::newRow("horizontal at the top-left corner") << QSize(80, 30) << 0 << QPoint(0, 0);
}

void tst_Bitmap32::textStaysInItsCell() {
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(QPoint, origin);

    const QString text = QStringLiteral("Seite 1");
    TBitmap32 bmp;
    bmp.SetSize(size.width(), size.height());
    paintAll(bmp, kBackground);
    bmp.FontOrientation = orientation;
    bmp.FontColor = 0xFF000000u;
    bmp.Textout(origin.x(), origin.y(), text);

    const int th = bmp.TextHeight(text);
    const int advance = QFontMetrics(bmp.Font()).horizontalAdvance(text);
    const QRect cell = orientation == 0 ? QRect(origin.x(), origin.y(), advance, th)
                                        : QRect(origin.x(), origin.y() - advance + 1, th, advance);
    const QRect ink = changedPixels(bmp, kBackground);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(cell.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the cell %5,%6 %7x%8")
                                                .arg(ink.x())
                                                .arg(ink.y())
                                                .arg(ink.width())
                                                .arg(ink.height())
                                                .arg(cell.x())
                                                .arg(cell.y())
                                                .arg(cell.width())
                                                .arg(cell.height())));
    // The text begins at the origin: its first glyph sits within a couple of pixels of it.
    if (orientation == 0)
        QVERIFY2(ink.left() <= origin.x() + 2, qPrintable(QString::number(ink.left())));
    else
        QVERIFY2(ink.bottom() >= origin.y() - 2, qPrintable(QString::number(ink.bottom())));
}

void tst_Bitmap32::rotatedTextIsTurnedHorizontalText() {
    // A glyph pixel at (u, v) of the text's own frame must land on (x + v, y - u).
    const QString text = QStringLiteral("Seite 1");
    TBitmap32 flat;
    flat.SetSize(80, 20);
    paintAll(flat, kBackground);
    flat.Textout(0, 0, text);
    const QRect flatInk = changedPixels(flat, kBackground);

    TBitmap32 turned;
    turned.SetSize(26, 160);
    paintAll(turned, kBackground);
    turned.FontOrientation = 900;
    turned.Textout(7, 148, text);
    const QRect turnedInk = changedPixels(turned, kBackground);

    // The start of the text and its extent across the line must match exactly; the far
    // end may differ by a pixel because glyphs are hinted differently when turned.
    QVERIFY(!flatInk.isEmpty());
    QCOMPARE(turnedInk.left(), 7 + flatInk.top());
    QCOMPARE(turnedInk.right(), 7 + flatInk.bottom());
    QCOMPARE(turnedInk.bottom(), 148 - flatInk.left());
    QVERIFY2(qAbs(turnedInk.top() - (148 - flatInk.right())) <= 1,
             qPrintable(QString::number(turnedInk.top())));
}

void tst_Bitmap32::textUsesFontColor() {
    TBitmap32 bmp;
    bmp.SetSize(80, 20);
    paintAll(bmp, 0xFFFFFFFFu);
    bmp.FontColor = 0xFFFF0000u;
    bmp.Textout(2, 2, QStringLiteral("Seite 1"));

    // Every touched pixel is a mix of red text and white paper: red stays full, green equals blue.
    bool sawFullInk = false;
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            const TColor32 px = bmp.Pixel(x, y);
            QCOMPARE(qAlpha(px), 0xFF);
            QCOMPARE(qRed(px), 0xFF);
            QVERIFY2(qAbs(qGreen(px) - qBlue(px)) <= 1, qPrintable(hex(px)));
            sawFullInk = sawFullInk || qGreen(px) < 0x20;
        }
    }
    QVERIFY(sawFullInk);
}

void tst_Bitmap32::textReachesPixelsWhileImageIsShared() {
    TBitmap32 bmp;
    bmp.SetSize(80, 20);
    paintAll(bmp, kBackground);
    const QImage heldElsewhere = bmp.image();
    bmp.Textout(2, 2, QStringLiteral("Seite 1"));
    QVERIFY(!changedPixels(bmp, kBackground).isEmpty());
    QCOMPARE(bmp.image().constBits(), reinterpret_cast<const uchar*>(bmp.bits()));
}

namespace {

QFont adjustedFont(const std::function<void(QFont&)>& adjust) {
    QFont font;
    adjust(font);
    return font;
}

// What QPainter draws for t on its own, with (x, y) the top-left pixel of the first character cell,
// reading left to right (0) or bottom to top (900).
QImage painterText(const TBitmap32& like, TColor32 background, int orientation, QPoint origin,
                   const QString& t) {
    QImage image(like.Width(), like.Height(), QImage::Format_ARGB32);
    image.fill(QColor::fromRgba(background));
    QPainter painter(&image);
    painter.setFont(like.Font());
    painter.setPen(QColor::fromRgba(like.FontColor));
    if (orientation == 900) {
        painter.translate(origin.x(), origin.y() + 1);
        painter.rotate(-90);
    } else {
        painter.translate(origin.x(), origin.y());
    }
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), t);
    return image;
}

// Empty when every pixel is as expected; otherwise how many differ and the first of them.
QString pixelDifferences(const TBitmap32& actual, const std::function<TColor32(int, int)>& expected) {
    int differences = 0;
    QString first;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Pixel(x, y) == expected(x, y))
                continue;
            if (differences++ == 0)
                first = QStringLiteral("(%1, %2) is %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(hex(actual.Pixel(x, y)), hex(expected(x, y)));
        }
    }
    return differences ? QStringLiteral("%1 pixels differ; %2").arg(differences).arg(first) : QString();
}

} // namespace

void tst_Bitmap32::textMatchesPainterText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<quint32>("background");

    const QFont plain;
    const QPoint up(10, 110);
    const QPoint across(4, 10);
    QTest::newRow("caption, bottom to top")
        << QStringLiteral("Seite 1") << plain << 900 << up << 0xFF000000u << kBackground;
    QTest::newRow("caption, left to right")
        << QStringLiteral("Seite 1") << plain << 0 << across << 0xFF000000u << kBackground;
    QTest::newRow("tabs") << QStringLiteral("a\tb\t\tc") << plain << 0 << across << 0xFF000000u
                          << kBackground;
    QTest::newRow("line breaks stay on the line")
        << QStringLiteral("eins\nzwei\r\ndrei") << plain << 0 << across << 0xFF000000u << kBackground;
    QTest::newRow("line separator") << QStringLiteral("eins\u2028zwei") << plain << 900 << up << 0xFF000000u
                                    << kBackground;
    QTest::newRow("right to left") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd")
                                   << plain << 0 << across << 0xFF000000u << kBackground;
    QTest::newRow("mixed directions, bottom to top") << QStringLiteral("abc \u05e9\u05dc\u05d5\u05dd 123")
                                                     << plain << 900 << up << 0xFF000000u << kBackground;
    QTest::newRow("combining marks and other scripts")
        << QStringLiteral("e\u0301a\u0308 \u03a9\u03bc\u03ad\u03b3\u03b1 \u2713") << plain << 0 << across
        << 0xFF000000u << kBackground;
    // In a monospaced font a soft hyphen has a width of its own, and the zero-width space comes from
    // another font.
    QTest::newRow("soft hyphen, zero-width space")
        << QStringLiteral("soft\u00adhyphen zero\u200bwidth")
        << adjustedFont([](QFont& f) { f.setFamily(QStringLiteral("Monospace")); }) << 0 << across
        << 0xFF000000u << kBackground;
    QTest::newRow("underlined") << QStringLiteral("Seite 1")
                                << adjustedFont([](QFont& f) { f.setUnderline(true); }) << 900 << up
                                << 0xFF000000u << kBackground;
    QTest::newRow("struck out and overlined") << QStringLiteral("Seite 1") << adjustedFont([](QFont& f) {
        f.setStrikeOut(true);
        f.setOverline(true);
    }) << 0 << across << 0xFF000000u << kBackground;
    QTest::newRow("large bold italic") << QStringLiteral("Wave") << adjustedFont([](QFont& f) {
        f.setPixelSize(40);
        f.setBold(true);
        f.setItalic(true);
    }) << 0 << across << 0xFF000000u << kBackground;
    QTest::newRow("glyphs too large for the glyph cache")
        << QStringLiteral("Ag") << adjustedFont([](QFont& f) { f.setPixelSize(90); }) << 0 << across
        << 0xFF000000u << kBackground;
    QTest::newRow("letter and word spacing") << QStringLiteral("Seite 1 und 2") << adjustedFont([](QFont& f) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        f.setWordSpacing(4);
    }) << 900 << up << 0xFF000000u << kBackground;
    QTest::newRow("small capitals") << QStringLiteral("Seite 1")
                                    << adjustedFont([](QFont& f) { f.setCapitalization(QFont::SmallCaps); })
                                    << 0 << across << 0xFF000000u << kBackground;
    QTest::newRow("translucent ink on transparent pixels")
        << QStringLiteral("Seite 1") << plain << 900 << up << 0x80204080u << 0x00000000u;
}

// Text drawn from shaped glyphs kept between calls must look exactly like QPainter's own text, the
// first time and when drawn again.
void tst_Bitmap32::textMatchesPainterText() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, orientation);
    QFETCH(QPoint, origin);
    QFETCH(quint32, color);
    QFETCH(quint32, background);

    TBitmap32 bmp;
    bmp.SetSize(200, 120);
    bmp.Font() = font;
    bmp.FontColor = color;
    bmp.FontOrientation = orientation;
    const QImage expected = painterText(bmp, background, orientation, origin, text);
    QImage blank(expected.size(), expected.format());
    blank.fill(QColor::fromRgba(background));
    QVERIFY(expected != blank);
    for (const QString& pass : {QStringLiteral("first"), QStringLiteral("again")}) {
        paintAll(bmp, background);
        bmp.Textout(origin.x(), origin.y(), text);
        const QString differences =
            pixelDifferences(bmp, [&](int x, int y) { return TColor32(expected.pixel(x, y)); });
        QVERIFY2(differences.isEmpty(), qPrintable(pass + QStringLiteral(": ") + differences));
    }
}

void tst_Bitmap32::textFollowsChangesBetweenCalls_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << QStringLiteral("nothing");
    QTest::newRow("size") << QStringLiteral("size");
    QTest::newRow("font") << QStringLiteral("font");
    QTest::newRow("underline on") << QStringLiteral("underline");
    QTest::newRow("colour") << QStringLiteral("colour");
    QTest::newRow("orientation") << QStringLiteral("orientation");
    QTest::newRow("many other strings") << QStringLiteral("eviction");
    QTest::newRow("application font") << QStringLiteral("application font");
    QTest::newRow("image held elsewhere") << QStringLiteral("image held");
}

// A bitmap that has drawn text before draws it exactly like a fresh bitmap in the same state, whatever
// changed in between.
void tst_Bitmap32::textFollowsChangesBetweenCalls() {
    QFETCH(QString, change);

    const QString text = QStringLiteral("Seite 1");
    const QPoint origin(20, 120);
    TBitmap32 bmp;
    bmp.SetSize(160, 160);
    bmp.FontOrientation = 900;
    bmp.FontColor = 0xFF000000u;
    if (change == QLatin1String("font"))
        bmp.Font().setPixelSize(11); // so that the change below sets no property that was unset
    paintAll(bmp, kBackground);
    bmp.Textout(origin.x(), origin.y(), text);
    bmp.Textout(origin.x() + 20, origin.y(), QStringLiteral("Seite 2"));

    const QFont applicationFont = QGuiApplication::font();
    const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(applicationFont); });
    QImage held;
    if (change == QLatin1String("size")) {
        bmp.SetSize(170, 300); // new pixel memory
    } else if (change == QLatin1String("font")) {
        bmp.Font().setPixelSize(16);
    } else if (change == QLatin1String("underline")) {
        bmp.Font().setUnderline(true);
    } else if (change == QLatin1String("colour")) {
        bmp.FontColor = 0xFF0000FFu;
    } else if (change == QLatin1String("orientation")) {
        bmp.FontOrientation = 0;
    } else if (change == QLatin1String("eviction")) {
        for (int i = 0; i < 40; ++i)
            bmp.Textout(origin.x(), origin.y(), QStringLiteral("Seite %1").arg(i + 10));
    } else if (change == QLatin1String("application font")) {
        QGuiApplication::setFont(QFont(QStringLiteral("Serif"), 12));
    } else if (change == QLatin1String("image held")) {
        held = bmp.image();
    }
    paintAll(bmp, kBackground);
    bmp.Textout(origin.x(), origin.y(), text);

    TBitmap32 fresh;
    fresh.SetSize(bmp.Width(), bmp.Height());
    fresh.Font() = bmp.Font();
    fresh.FontColor = bmp.FontColor;
    fresh.FontOrientation = bmp.FontOrientation;
    paintAll(fresh, kBackground);
    fresh.Textout(origin.x(), origin.y(), text);

    QVERIFY(!changedPixels(fresh, kBackground).isEmpty());
    const QString differences = pixelDifferences(bmp, [&](int x, int y) { return fresh.Pixel(x, y); });
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    if (!held.isNull()) {
        // The copy still shares the pixel memory and so shows the text drawn after it was taken.
        QCOMPARE(held.constBits(), reinterpret_cast<const uchar*>(bmp.bits()));
    }
}

// ---- output ----------------------------------------------------------------

void tst_Bitmap32::textWidthIsTheAdvance_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("drawnFirst");

    QTest::newRow("a caption") << QStringLiteral("Seite 1") << false;
    QTest::newRow("a caption already drawn") << QStringLiteral("Seite 1") << true;
    QTest::newRow("empty") << QString() << false;
    // Drawn without the shaping that is kept.
    QTest::newRow("two lines") << QStringLiteral("Seite\n1") << true;
}

void tst_Bitmap32::textWidthIsTheAdvance() {
    QFETCH(QString, text);
    QFETCH(bool, drawnFirst);
    TBitmap32 bmp;
    bmp.SetSize(200, 20);
    paintAll(bmp, kBackground);
    if (drawnFirst)
        bmp.Textout(2, 2, text);
    const int width = bmp.TextWidth(text);
    QCOMPARE(width, int(std::ceil(QFontMetricsF(bmp.Font()).horizontalAdvance(text))));
    // The ink of a drawn line stays within its advance (and a pixel of a glyph's overhang).
    if (!text.isEmpty() && !text.contains(QLatin1Char('\n'))) {
        paintAll(bmp, kBackground);
        bmp.Textout(10, 2, text);
        const QRect ink = changedPixels(bmp, kBackground);
        QVERIFY2(ink.left() >= 9 && ink.right() <= 10 + width, qPrintable(QString::number(ink.right())));
    }
}

void tst_Bitmap32::elidedTextFitsItsWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");

    const QString caption = QStringLiteral("Eine Seite mit einer sehr langen Beschriftung");
    QTest::newRow("room for all of it") << caption << 1000 << true;
    QTest::newRow("just room for all of it") << QStringLiteral("Seite 1") << -1 << true;
    QTest::newRow("shortened") << caption << 60 << false;
    QTest::newRow("one pixel too few") << QStringLiteral("Seite 1") << -2 << false;
    QTest::newRow("no room even for the ellipsis") << caption << 2 << false;
}

void tst_Bitmap32::elidedTextFitsItsWidth() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, whole);
    TBitmap32 bmp;
    const QFontMetricsF metrics(bmp.Font());
    // -1: the text's own advance; -2: a pixel less.
    if (width < 0)
        width = int(std::ceil(metrics.horizontalAdvance(text))) + width + 1;
    const QString elided = bmp.ElidedText(text, width);
    QVERIFY2(metrics.horizontalAdvance(elided) <= width, qPrintable(elided));
    if (whole) {
        QCOMPARE(elided, text);
    } else if (!elided.isEmpty()) {
        QVERIFY2(elided.endsWith(QChar(0x2026)), qPrintable(elided));
        QVERIFY(text.startsWith(elided.chopped(1)));
    } else {
        QVERIFY(metrics.horizontalAdvance(QString(QChar(0x2026))) > width);
    }
}

void tst_Bitmap32::drawToCopiesOpaque_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("viaDevice");

    QTest::newRow("RGB32 through a painter") << QImage::Format_RGB32 << false;
    QTest::newRow("premultiplied through a painter") << QImage::Format_ARGB32_Premultiplied << false;
    QTest::newRow("premultiplied device") << QImage::Format_ARGB32_Premultiplied << true;
    QTest::newRow("ARGB32 device") << QImage::Format_ARGB32 << true;
}

void tst_Bitmap32::drawToCopiesOpaque() {
    QFETCH(QImage::Format, format);
    QFETCH(bool, viaDevice);

    TBitmap32 bmp;
    bmp.SetSize(3, 2);
    const TColor32 pixels[] = {0xFF102030u, 0x00405060u, 0x80708090u, 0xFFFFFFFFu, 0x01000000u, 0xFFA0B0C0u};
    for (int i = 0; i < 6; ++i)
        bmp.SetPixel(i % 3, i / 3, pixels[i]);

    QImage target(5, 4, format);
    target.fill(QColor(0, 0, 255));
    if (viaDevice) {
        bmp.DrawTo(&target);
    } else {
        QPainter p(&target);
        bmp.DrawTo(p);
    }

    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QRgb expected = x < 3 && y < 2 ? (pixels[y * 3 + x] | 0xFF000000u) : 0xFF0000FFu;
            QCOMPARE(hex(target.pixel(x, y)), hex(expected));
        }
    }
}

// ---- device pixels ---------------------------------------------------------
// At a scale above 1 every operation takes logical coordinates; logical pixel x covers the device
// pixels from round(x * scale) to round((x + 1) * scale) - 1. The literal rectangles below are those
// device pixels, worked out by hand for each scale.

namespace {

using BitmapOperation = std::function<void(TBitmap32&)>;

// Whether every aligned 2 x 2 block of `area` is one colour: a picture merely enlarged from logical
// pixels looks like that at scale 2.
bool madeOfTwoByTwoBlocks(const TBitmap32& bmp, const QRect& area) {
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const TColor32 c = bmp.Pixel(x, y);
            if (bmp.Pixel(x + 1, y) != c || bmp.Pixel(x, y + 1) != c || bmp.Pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(BitmapOperation)

void tst_Bitmap32::scaledSize_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("deviceSize");
    QTest::addColumn<double>("scaleTaken");

    // The caption strip of the demonstration window, 26 x 603 logical pixels.
    QTest::newRow("1.25") << 1.25 << QSize(33, 754) << 1.25;
    QTest::newRow("1.5") << 1.5 << QSize(39, 905) << 1.5;
    QTest::newRow("2") << 2.0 << QSize(52, 1206) << 2.0;
    QTest::newRow("3") << 3.0 << QSize(78, 1809) << 3.0;
    QTest::newRow("not a number") << std::nan("") << QSize(26, 603) << 1.0;
    QTest::newRow("zero") << 0.0 << QSize(26, 603) << 1.0;
    QTest::newRow("negative") << -2.0 << QSize(26, 603) << 1.0;
    QTest::newRow("beyond any screen") << 1e9 << QSize(26, 603) << 1.0;
}

void tst_Bitmap32::scaledSize() {
    QFETCH(double, scale);
    QFETCH(QSize, deviceSize);
    QFETCH(double, scaleTaken);

    TBitmap32 bmp;
    bmp.SetSize(26, 603);
    const TColor32* logicalMemory = bmp.bits();
    bmp.SetSize(26, 603, scale);
    QCOMPARE(QSize(bmp.Width(), bmp.Height()), deviceSize);
    QCOMPARE(bmp.Scale(), scaleTaken);
    QCOMPARE(bmp.image().size(), deviceSize);
    QCOMPARE(bmp.image().constBits(), reinterpret_cast<const uchar*>(bmp.bits()));
    if (scaleTaken == 1.0)
        QCOMPARE(bmp.bits(), logicalMemory); // nothing changed
    // The last device pixel is there to write.
    bmp.SetPixel(deviceSize.width() - 1, deviceSize.height() - 1, 0xFF123456u);
    QCOMPARE(bmp.PixelS(deviceSize.width() - 1, deviceSize.height() - 1), 0xFF123456u);
    QCOMPARE(bmp.PixelS(deviceSize.width(), 0), 0u);
}

void tst_Bitmap32::scaledDrawingCoversWholeDevicePixels_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<BitmapOperation>("operation");
    QTest::addColumn<QRect>("written");

    // On a bitmap of 10 x 8 logical pixels: a fill of columns 2 to 4 and rows 1 to 2; the pen from
    // (7, 6) to (3, 6), which writes columns 4 to 7 of row 6; the pen from (1, 0) to (1, 4), which writes
    // rows 0 to 3 of column 1; fills reaching over the edges.
    const BitmapOperation fill = [](TBitmap32& b) { b.FillRectS(2, 1, 5, 3, kDot); };
    const BitmapOperation row = [](TBitmap32& b) {
        b.PenColor = kDot;
        b.MoveTo(7, 6);
        b.LineToS(3, 6);
    };
    const BitmapOperation column = [](TBitmap32& b) {
        b.PenColor = kDot;
        b.MoveTo(1, 0);
        b.LineToS(1, 4);
    };
    const BitmapOperation overTopLeft = [](TBitmap32& b) { b.FillRectS(-3, -3, 2, 2, kDot); };
    const BitmapOperation overBottomRight = [](TBitmap32& b) { b.FillRectS(8, 6, 20, 20, kDot); };

    // 1.25: logical 0..10 start at device 0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 13.
    QTest::newRow("1.25, fill") << 1.25 << fill << QRect(3, 1, 3, 3);
    QTest::newRow("1.25, row") << 1.25 << row << QRect(5, 8, 5, 1);
    QTest::newRow("1.25, column") << 1.25 << column << QRect(1, 0, 2, 5);
    QTest::newRow("1.25, over the bottom right") << 1.25 << overBottomRight << QRect(10, 8, 3, 2);
    // 1.5: logical 0..10 start at device 0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15.
    QTest::newRow("1.5, fill") << 1.5 << fill << QRect(3, 2, 5, 3);
    QTest::newRow("1.5, row") << 1.5 << row << QRect(6, 9, 6, 2);
    QTest::newRow("1.5, column") << 1.5 << column << QRect(2, 0, 1, 6);
    QTest::newRow("1.5, over the top left") << 1.5 << overTopLeft << QRect(0, 0, 3, 3);
    QTest::newRow("2, fill") << 2.0 << fill << QRect(4, 2, 6, 4);
    QTest::newRow("2, row") << 2.0 << row << QRect(8, 12, 8, 2);
    QTest::newRow("2, column") << 2.0 << column << QRect(2, 0, 2, 8);
    QTest::newRow("3, fill") << 3.0 << fill << QRect(6, 3, 9, 6);
    QTest::newRow("3, row") << 3.0 << row << QRect(12, 18, 12, 3);
    QTest::newRow("3, column") << 3.0 << column << QRect(3, 0, 3, 12);
    QTest::newRow("3, over the bottom right") << 3.0 << overBottomRight << QRect(24, 18, 6, 6);
}

void tst_Bitmap32::scaledDrawingCoversWholeDevicePixels() {
    QFETCH(double, scale);
    QFETCH(BitmapOperation, operation);
    QFETCH(QRect, written);

    TBitmap32 bmp;
    bmp.SetSize(10, 8, scale);
    paintAll(bmp, kBackground);
    operation(bmp);
    verifyWritten(bmp, QRegion(written), kDot, kBackground);
}

void tst_Bitmap32::scaledStippleDots_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRegion>("dots");

    // A side from (1, 1) to (6, 1) with dots on every other point: logical dots at 1, 3 and 5 of row 1.
    QTest::newRow("1.5") << 1.5 << (QRegion(2, 2, 1, 1) + QRegion(5, 2, 1, 1) + QRegion(8, 2, 1, 1));
    QTest::newRow("2") << 2.0 << (QRegion(2, 2, 2, 2) + QRegion(6, 2, 2, 2) + QRegion(10, 2, 2, 2));
    QTest::newRow("3") << 3.0 << (QRegion(3, 3, 3, 3) + QRegion(9, 3, 3, 3) + QRegion(15, 3, 3, 3));
}

void tst_Bitmap32::scaledStippleDots() {
    QFETCH(double, scale);
    QFETCH(QRegion, dots);

    TBitmap32 bmp;
    bmp.SetSize(8, 4, scale);
    paintAll(bmp, kBackground);
    bmp.SetStipple({kDot, 0x00000000u});
    bmp.MoveToF(1, 1);
    bmp.LineToFSP(6, 1);
    QCOMPARE(bmp.StippleCounter(), 6.0); // the counter counts logical points, whatever the scale
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            const TColor32 px = bmp.Pixel(x, y);
            const bool ok =
                dots.contains(QPoint(x, y)) ? channelsNear(px, 0x3F, 0x3F, 0x3F, 2) : px == kBackground;
            if (!ok)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(hex(px))));
        }
}

void tst_Bitmap32::scaledTextIsDrawnAtDeviceResolution_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("2, bottom to top") << 2.0 << 900 << QPoint(7, 148);
    QTest::newRow("2, left to right") << 2.0 << 0 << QPoint(4, 10);
    QTest::newRow("3, bottom to top") << 3.0 << 900 << QPoint(7, 148);
}

// At a whole scale the text is what QPainter draws on an image of that device pixel ratio, as Qt's own
// widgets draw their text on such a screen: glyphs shaped for the device pixels, not logical pixels
// enlarged.
void tst_Bitmap32::scaledTextIsDrawnAtDeviceResolution() {
    QFETCH(double, scale);
    QFETCH(int, orientation);
    QFETCH(QPoint, origin);

    const QString text = QStringLiteral("Seite 1");
    TBitmap32 bmp;
    bmp.SetSize(26, 160, scale);
    bmp.FontColor = 0xFF000000u;
    bmp.FontOrientation = orientation;
    paintAll(bmp, kBackground);
    bmp.Textout(origin.x(), origin.y(), text);

    QImage expected(bmp.Width(), bmp.Height(), QImage::Format_ARGB32);
    expected.fill(QColor::fromRgba(kBackground));
    expected.setDevicePixelRatio(scale);
    {
        QPainter painter(&expected);
        painter.setFont(bmp.Font());
        painter.setPen(QColor::fromRgba(bmp.FontColor));
        if (orientation == 900) {
            painter.translate(origin.x(), origin.y() + 1);
            painter.rotate(-90);
        } else {
            painter.translate(origin.x(), origin.y());
        }
        painter.drawText(QPointF(0, painter.fontMetrics().ascent()), text);
    }
    const QString differences =
        pixelDifferences(bmp, [&](int x, int y) { return TColor32(expected.pixel(x, y)); });
    QVERIFY2(differences.isEmpty(), qPrintable(differences));

    const QRect ink = changedPixels(bmp, kBackground);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(!madeOfTwoByTwoBlocks(bmp, ink), "the text is logical pixels enlarged");
}

void tst_Bitmap32::scaledTextStartsOnTheDeviceGrid_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("cellColumns"); // the device columns of the text's cells, any rows
    QTest::addColumn<int>("startRow");      // the last device row of the first logical row

    // A caption at (7, 148) reading upward, 13 logical pixels across: its cells start at the first
    // device column of logical column 7 and end before that of column 20; it begins on the last device
    // row of logical row 148.
    QTest::newRow("1.25") << 1.25 << QRect(QPoint(9, 0), QPoint(24, 0)) << 185;
    QTest::newRow("1.5") << 1.5 << QRect(QPoint(11, 0), QPoint(29, 0)) << 223;
    QTest::newRow("2") << 2.0 << QRect(QPoint(14, 0), QPoint(39, 0)) << 297;
    QTest::newRow("3") << 3.0 << QRect(QPoint(21, 0), QPoint(59, 0)) << 446;
}

void tst_Bitmap32::scaledTextStartsOnTheDeviceGrid() {
    QFETCH(double, scale);
    QFETCH(QRect, cellColumns);
    QFETCH(int, startRow);

    TBitmap32 bmp;
    bmp.SetSize(26, 160, scale);
    bmp.FontColor = 0xFF000000u;
    bmp.FontOrientation = 900;
    paintAll(bmp, kBackground);
    bmp.Textout(7, 148, QStringLiteral("Seite 1"));
    const QRect ink = changedPixels(bmp, kBackground);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= cellColumns.left() && ink.right() <= cellColumns.right(),
             qPrintable(QStringLiteral("ink in columns %1 to %2").arg(ink.left()).arg(ink.right())));
    // The first glyph stands on the start row or within a logical pixel above it (its side bearing).
    QVERIFY2(ink.bottom() <= startRow && ink.bottom() >= startRow - int(2 * scale),
             qPrintable(QStringLiteral("ink ends at row %1").arg(ink.bottom())));
}

void tst_Bitmap32::scaledDrawToCopiesDevicePixels_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

// On a device of the same ratio each device pixel of the bitmap lands on one device pixel.
void tst_Bitmap32::scaledDrawToCopiesDevicePixels() {
    QFETCH(double, scale);

    TBitmap32 bmp;
    bmp.SetSize(26, 40, scale);
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            bmp.SetPixel(x, y, 0xFF000000u | TColor32(x * 7) << 16 | TColor32(y * 5) << 8 | TColor32(x + y));
    QImage target(bmp.Width(), bmp.Height(), QImage::Format_RGB32);
    target.setDevicePixelRatio(scale);
    target.fill(Qt::blue);
    bmp.DrawTo(&target);
    const QString differences =
        pixelDifferences(bmp, [&](int x, int y) { return TColor32(target.pixel(x, y)); });
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

void tst_Bitmap32::imageLandsPixelForPixel_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("imageSize"); // device pixels, square
    QTest::newRow("1: fills the box") << 1.0 << 16;
    QTest::newRow("2: a detailed image fills the box") << 2.0 << 32;
    QTest::newRow("1.5: fills the box") << 1.5 << 24;
    QTest::newRow("2: a smaller image, centred") << 2.0 << 20;
    QTest::newRow("1: a larger image, cut to the box") << 1.0 << 24;
}

// An image drawn into a logical box of 16 x 16 at (5, 3): each of its pixels on one device pixel,
// centred in the box's device pixels, nothing outside the box; blended over what was there.
void tst_Bitmap32::imageLandsPixelForPixel() {
    QFETCH(double, scale);
    QFETCH(int, imageSize);
    TBitmap32 bmp;
    bmp.SetSize(30, 24, scale);
    bmp.FillRectS(0, 0, 30, 24, 0xFF102030u);
    QImage image(imageSize, imageSize, QImage::Format_ARGB32);
    for (int y = 0; y < imageSize; ++y)
        for (int x = 0; x < imageSize; ++x)
            image.setPixel(x, y,
                           (x + y) % 3 == 0 ? 0x00000000u : 0xFF000000u | uint(x * 9) << 16 | uint(y * 7));
    image.setDevicePixelRatio(scale);
    bmp.DrawImage(5, 3, 16, 16, image);

    const int left = int(bmp.DeviceCoordinate(5));
    const int top = int(bmp.DeviceCoordinate(3));
    const int boxSize = int(bmp.DeviceCoordinate(21)) - left;
    const QRect box(left, top, boxSize, boxSize);
    const QPoint at(left + (boxSize - imageSize) / 2, top + (boxSize - imageSize) / 2);
    QStringList wrong;
    for (int y = 0; y < bmp.Height() && wrong.size() < 5; ++y)
        for (int x = 0; x < bmp.Width() && wrong.size() < 5; ++x) {
            const QPoint p(x, y);
            const QPoint inImage = p - at;
            TColor32 expected = 0xFF102030u;
            if (box.contains(p) && QRect(QPoint(), image.size()).contains(inImage) &&
                qAlpha(image.pixel(inImage)) == 255)
                expected = image.pixel(inImage);
            if (bmp.Pixel(x, y) != expected)
                wrong << QStringLiteral("(%1, %2) is %3, expected %4")
                             .arg(x)
                             .arg(y)
                             .arg(testing::hex(bmp.Pixel(x, y)), testing::hex(expected));
        }
    QCOMPARE(wrong, QStringList());
}

QTEST_MAIN(tst_Bitmap32)
#include "tst_bitmap32.moc"
