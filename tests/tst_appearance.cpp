// How a side panel fits an application's look. On Qt's face (a panel made with a QWidget parent):
// the colours of its palette, light and dark, with readable captions and title, followed at run time,
// and overruled by a colour written in code or by a style sheet; the sides mirrored in a right-to-left
// layout. On the host's face (a stored form): its fixed colours under any palette, its sides absolute.
#include "HostTestCase.h"
#include "Pictures.h"
#include "Probes.h"
#include "StoredForm.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/claZarelShapePanel.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

using namespace host;
using namespace zarel;

namespace {

constexpr int Tick = TZarelAnimationPanel::TickPeriod;
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;
constexpr int OpenWidth = 200;

// The roles of a palette that the panel's parts use, each given.
struct Roles {
    QRgb window, windowText, button, buttonText, highlight, highlightedText, dark, light;
};

QPalette paletteOf(const Roles& r) {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, r.window},       {QPalette::WindowText, r.windowText},
        {QPalette::Button, r.button},       {QPalette::ButtonText, r.buttonText},
        {QPalette::Highlight, r.highlight}, {QPalette::HighlightedText, r.highlightedText},
        {QPalette::Dark, r.dark},           {QPalette::Light, r.light},
        {QPalette::Base, r.window},         {QPalette::Text, r.windowText},
    };
    for (const auto& [role, rgb] : roles)
        palette.setColor(role, QColor::fromRgb(rgb));
    return palette;
}

// Fusion's light palette, and the dark one that applications commonly give it.
const Roles Light{0xEFEFEF, 0x000000, 0xEFEFEF, 0x000000, 0x308CC6, 0xFFFFFF, 0x9F9F9F, 0xFFFFFF};
const Roles Dark{0x353535, 0xFFFFFF, 0x353535, 0xFFFFFF, 0x2A82DA, 0x232323, 0x191919, 0x505050};

// A plain window 600 x 400 with a side panel of Qt's face (open width 200, two pages "Format" and
// "Info"), free in the window or, with `layout`, in a row with a content widget.
struct Window {
    explicit Window(bool layout = false, TZarelAnimationPanel::Side side = TZarelAnimationPanel::Side::Left) {
        window.resize(600, 400);
        panel = new TZarelAnimationPanel(&window);
        panel->setSide(side);
        panel->setOpenWidth(OpenWidth);
        pages << panel->addPage(QStringLiteral("Format")) << panel->addPage(QStringLiteral("Info"));
        content = new QWidget(&window);
        if (layout) {
            auto* row = new QHBoxLayout(&window);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            // The offscreen platform cannot pass a window's minimum size on, and says so.
            row->setSizeConstraint(QLayout::SetNoConstraint);
            row->addWidget(panel);
            row->addWidget(content, 1);
        }
    }
    ~Window() { window.close(); }

    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::flushEvents();
    }
    // Runs the virtual clock until the panel rests.
    void settle(testing::VirtualPlatform& platform) { testing::settlePanel(platform, panel); }
    // Opens the panel from code and lets it finish its slide.
    void open(testing::VirtualPlatform& platform) {
        panel->expand();
        settle(platform);
        QCOMPARE(panel->Width(), OpenWidth);
    }

    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
    QWidget* content = nullptr;
    QList<TZarelAnimationPanelTabsheet*> pages;
};

QString hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// Of the pixels in `area`, the colour that differs most from `fill`: where a glyph covers a pixel
// whole, the text's own colour.
QRgb strongestInk(const QImage& image, const QRect& area, QRgb fill) {
    QRgb strongest = fill;
    int most = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = at(image, x, y);
            const int distance =
                qAbs(qRed(p) - qRed(fill)) + qAbs(qGreen(p) - qGreen(fill)) + qAbs(qBlue(p) - qBlue(fill));
            if (distance > most) {
                most = distance;
                strongest = p;
            }
        }
    return strongest;
}

// What an open panel of the window shows, read off the picture of the panel and of its strip.
struct Seen {
    QRgb stripBackground, outline, activeFill, caption, activeCaption;
    QRgb headerFace, headerOutline, title, pageFace, pageOutline, panelBackground, edgeLine;
    // Inside the pin button, beside the pin: its glyph's background, or the button's face.
    QRgb besideThePin;
};

Seen seenOn(TZarelAnimationPanel* panel) {
    const testing::PanelChildren parts(panel);
    const QImage strip = testing::stripBitmap(parts.strip).image();
    const QImage face = panel->grab().toImage();
    const QRect tab0 = parts.strip->TabRect(0);
    const QRect tab1 = parts.strip->TabRect(1);
    // Captions stand in columns 7 to 19 of a left strip; the strip's last columns show the fill alone.
    const int beside = parts.strip->Width() - 3;
    const QRgb activeFill = at(strip, beside, tab0.center().y());
    const QRgb background = at(strip, 0, 0);
    const QRect label = parts.captionLabel->geometry().translated(parts.header->pos());
    const QRgb headerFace = at(face, label.right() + 10, label.center().y());
    const int W = panel->width();
    Seen seen{};
    seen.stripBackground = background;
    seen.outline = at(strip, 2, tab1.center().y());
    seen.activeFill = activeFill;
    seen.caption = strongestInk(strip, QRect(4, tab1.top() + 1, 18, tab1.height() - 2),
                                at(strip, beside, tab1.center().y()));
    seen.activeCaption = strongestInk(strip, QRect(4, tab0.top() + 3, 18, tab0.height() - 6), activeFill);
    seen.headerFace = headerFace;
    seen.headerOutline = at(face, parts.header->x(), parts.header->y());
    seen.title = strongestInk(face, label, headerFace);
    seen.pageFace = at(face, 100, 200);
    seen.pageOutline = at(face, 26, 200);
    seen.panelBackground = at(face, W - 2, 200);
    seen.edgeLine = at(face, W - 1, 200);
    const QPoint pin = parts.pinButton->mapTo(panel, QPoint(2, 2));
    seen.besideThePin = at(face, pin.x(), pin.y());
    return seen;
}

#define COMPARE_COLOUR(actual, expected) QCOMPARE(hex(actual), hex(expected))
// A text's colour: its strongest pixel within a few steps of it (a small glyph may cover no pixel whole).
#define COMPARE_INK(actual, expected)                                                                        \
    QVERIFY2(testing::channelsNear(actual, qRed(expected), qGreen(expected), qBlue(expected), 16),           \
             qPrintable(QStringLiteral("%1 is %2, not near %3")                                              \
                            .arg(QLatin1String(#actual), hex(actual), hex(expected))))

void compareSeen(const Seen& seen, const Seen& expected) {
    COMPARE_COLOUR(seen.stripBackground, expected.stripBackground);
    COMPARE_COLOUR(seen.outline, expected.outline);
    COMPARE_COLOUR(seen.activeFill, expected.activeFill);
    COMPARE_INK(seen.caption, expected.caption);
    COMPARE_INK(seen.activeCaption, expected.activeCaption);
    COMPARE_COLOUR(seen.headerFace, expected.headerFace);
    COMPARE_COLOUR(seen.headerOutline, expected.headerOutline);
    COMPARE_INK(seen.title, expected.title);
    COMPARE_COLOUR(seen.pageFace, expected.pageFace);
    COMPARE_COLOUR(seen.pageOutline, expected.pageOutline);
    COMPARE_COLOUR(seen.panelBackground, expected.panelBackground);
    COMPARE_COLOUR(seen.edgeLine, expected.edgeLine);
    COMPARE_COLOUR(seen.besideThePin, expected.besideThePin);
}

// The colours that a panel of Qt's face shows in a palette of these roles, its texts as given.
Seen qtFaceColours(const Roles& r, QRgb caption, QRgb activeCaption, QRgb title) {
    return {r.window, r.dark,   r.highlight, caption,  activeCaption, r.button, r.dark,
            title,    r.window, r.dark,      r.window, r.dark,        r.button};
}

} // namespace

Q_DECLARE_METATYPE(Roles)
Q_DECLARE_METATYPE(Seen)

class tst_Appearance : public testing::HostTestCase {
    Q_OBJECT

public:
    tst_Appearance()
        : HostTestCase(ReportedErrors::FailTheTest) {}

private slots:
    void init() {
        HostTestCase::init();
        FApplicationPalette = QApplication::palette();
    }
    void cleanup() {
        QApplication::setPalette(FApplicationPalette);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        HostTestCase::cleanup();
    }

    void qtFaceTakesThePalettesColours_data();
    void qtFaceTakesThePalettesColours();
    void paletteChangesAtRunTime();
    void colourWrittenInCodeStays();
    void styleSheetOnThePanelsType();
    void styleSheetOnThePagesType();
    void shapePanelOfEachFace();
    void hostFaceKeepsItsColours();

    void rightToLeftMirrorsTheSides_data();
    void rightToLeftMirrorsTheSides();
    void layoutDirectionChangesAtRunTime();
    void headerReadsFromTheRight();
    void hostFaceStaysAbsolute();

private:
    QPalette FApplicationPalette;
};

void tst_Appearance::qtFaceTakesThePalettesColours_data() {
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<Seen>("expected");

    // Black on Fusion's blue highlight has a contrast of 5.7, white 3.7.
    QTest::newRow("light") << Light << qtFaceColours(Light, 0x000000, 0x000000, 0x000000);
    // The dark palette's highlighted text (grey 35) has 3.8 on its blue: black reads better there.
    QTest::newRow("dark") << Dark << qtFaceColours(Dark, 0xFFFFFF, 0x000000, 0xFFFFFF);
    // Texts of too little contrast against their fills: black on mid grey, white on the dark ones.
    const Roles faint{0x808080, 0x707070, 0x606060, 0x656565, 0x404040, 0x505050, 0x303030, 0xA0A0A0};
    QTest::newRow("texts of too little contrast")
        << faint << qtFaceColours(faint, 0x000000, 0xFFFFFF, 0xFFFFFF);
}

void tst_Appearance::qtFaceTakesThePalettesColours() {
    QFETCH(Roles, roles);
    QFETCH(Seen, expected);
    Window w;
    w.window.setPalette(paletteOf(roles));
    w.show();
    w.open(fixture->platform);
    compareSeen(seenOn(w.panel), expected);
}

// A palette written while the panel is shown: every part takes its colours at once.
void tst_Appearance::paletteChangesAtRunTime() {
    Window w;
    w.window.setPalette(paletteOf(Light));
    w.show();
    w.open(fixture->platform);
    w.window.setPalette(paletteOf(Dark));
    testing::flushEvents();
    compareSeen(seenOn(w.panel), qtFaceColours(Dark, 0xFFFFFF, 0x000000, 0xFFFFFF));

    // The application's palette reaches a panel whose window has none of its own.
    w.window.setPalette(QPalette());
    w.window.setAttribute(Qt::WA_SetPalette, false);
    QApplication::setPalette(paletteOf(Light));
    testing::flushEvents();
    compareSeen(seenOn(w.panel), qtFaceColours(Light, 0x000000, 0x000000, 0x000000));
}

// A page's colour written in code stays whatever the palette does; the rest follows it.
void tst_Appearance::colourWrittenInCodeStays() {
    Window w;
    w.pages[0]->setColor(QColor(0x12, 0x34, 0x56));
    w.window.setPalette(paletteOf(Dark));
    w.show();
    w.open(fixture->platform);
    Seen expected = qtFaceColours(Dark, 0xFFFFFF, 0x000000, 0xFFFFFF);
    expected.pageFace = 0x123456;
    compareSeen(seenOn(w.panel), expected);
    QCOMPARE(w.pages[0]->color(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(w.pages[1]->color(), QColor::fromRgb(Dark.window));
}

// A style sheet's background, text and selection colours on the panel's type reach the strip, the
// header, the title and the pages, which draw themselves. (Under a style sheet Qt gives a widget the
// application's palette, not its parent's: the palettes here are the application's.)
void tst_Appearance::styleSheetOnThePanelsType() {
    QApplication::setPalette(paletteOf(Light));
    Window w;
    w.window.setStyleSheet(
        QStringLiteral("zarel--TZarelAnimationPanel { background: #203040; color: #E0E8F0;"
                       " selection-background-color: #5A3C1E; selection-color: #FFFFFF; }"));
    w.show();
    w.open(fixture->platform);
    Seen expected = qtFaceColours(Light, 0xE0E8F0, 0xFFFFFF, 0xE0E8F0);
    expected.activeFill = 0x5A3C1E;
    expected.stripBackground = expected.headerFace = expected.pageFace = expected.panelBackground =
        expected.besideThePin = 0x203040;
    compareSeen(seenOn(w.panel), expected);
}

// A style sheet aimed at the pages' type gives them its background; the strip and header keep the
// panel's colours.
void tst_Appearance::styleSheetOnThePagesType() {
    QApplication::setPalette(paletteOf(Dark));
    Window w;
    w.window.setStyleSheet(QStringLiteral("zarel--TZarelAnimationPanelTabsheet { background: #654321; }"));
    w.show();
    w.open(fixture->platform);
    Seen expected = qtFaceColours(Dark, 0xFFFFFF, 0x000000, 0xFFFFFF);
    expected.pageFace = 0x654321;
    compareSeen(seenOn(w.panel), expected);
}

// A shape panel made with a QWidget parent wears the palette's Window with a Dark outline, and so does
// a page made so outside a side panel; one made with an owner shows its Color and BorderColor whatever
// the palette.
void tst_Appearance::shapePanelOfEachFace() {
    QApplication::setPalette(paletteOf(Dark));
    QWidget window;
    window.resize(300, 200);
    auto* qtFace = new TZarelShapePanel(&window);
    qtFace->SetBounds(10, 10, 100, 50);
    qtFace->setBorder(1);
    TForm form(nullptr);
    auto* hostFace = new TZarelShapePanel(&form);
    hostFace->SetParent(&window);
    hostFace->SetBounds(150, 10, 100, 50);
    hostFace->setBorder(1);
    auto* page = new TZarelAnimationPanelTabsheet(&window);
    page->SetAlign(TAlign::alNone);
    page->SetBounds(10, 100, 100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    COMPARE_COLOUR(at(picture, 50, 30), Dark.window);
    COMPARE_COLOUR(at(picture, 10, 30), Dark.dark);
    COMPARE_COLOUR(at(picture, 200, 30), 0xF8F3EC);
    COMPARE_COLOUR(at(picture, 150, 30), 0x9A9A9A);
    COMPARE_COLOUR(at(picture, 50, 130), Dark.window);
    COMPARE_COLOUR(at(picture, 10, 130), Dark.dark);
    QCOMPARE(qtFace->color(), QColor::fromRgb(Dark.window));
    QCOMPARE(hostFace->color(), QColor(0xF8, 0xF3, 0xEC));

    qtFace->setBorderColor(QColor(0xAB, 0xCD, 0xEF));
    QApplication::setPalette(paletteOf(Light));
    testing::flushEvents();
    const QImage after = window.grab().toImage();
    COMPARE_COLOUR(at(after, 50, 30), Light.window);
    COMPARE_COLOUR(at(after, 10, 30), 0xABCDEF);
    window.close();
}

// A stored form's panel under a dark application palette: the strip, the header and the pages keep
// their own colours pixel for pixel.
void tst_Appearance::hostFaceKeepsItsColours() {
    QApplication::setPalette(paletteOf(Dark));
    testing::PanelWindow form;
    form.ReadPanelWindow(QStringLiteral("TAppearanceForm"), QStringLiteral("apLeft"), testing::FourCaptions);
    testing::showActive(&form);
    testing::placeCursor(fixture->platform, form.panel, 5, 300);
    for (int i = 0; i < 40; ++i)
        fixture->platform.Advance(Tick);
    QCOMPARE(form.panel->Width(), 180);
    const Seen seen = seenOn(form.panel);
    COMPARE_COLOUR(seen.stripBackground, 0xF8F3EC);
    COMPARE_COLOUR(seen.outline, 0x9A9A9A);
    COMPARE_COLOUR(seen.activeFill, 0xDCC3A6);
    // White window text would read at 1.1:1 on the strip: the captions are black.
    COMPARE_INK(seen.caption, 0x000000u);
    COMPARE_INK(seen.activeCaption, 0x000000u);
    COMPARE_COLOUR(seen.headerFace, 0xF8F3EC);
    COMPARE_COLOUR(seen.headerOutline, 0x9A9A9A);
    COMPARE_COLOUR(seen.pageFace, 0xF8F3EC);
    COMPARE_COLOUR(seen.pageOutline, 0x9A9A9A);
    COMPARE_COLOUR(seen.besideThePin, 0xF8F3EC);
    form.close();
}

void tst_Appearance::rightToLeftMirrorsTheSides_data() {
    QTest::addColumn<bool>("layout");
    QTest::addColumn<TZarelAnimationPanel::Side>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("liesLeft");

    using Side = TZarelAnimationPanel::Side;
    for (const bool layout : {false, true}) {
        const char* where = layout ? "in a layout" : "free";
        QTest::addRow("%s, left, left to right", where) << layout << Side::Left << false << true;
        QTest::addRow("%s, left, right to left", where) << layout << Side::Left << true << false;
        if (!layout) {
            QTest::addRow("%s, right, left to right", where) << layout << Side::Right << false << false;
            QTest::addRow("%s, right, right to left", where) << layout << Side::Right << true << true;
        }
    }
}

// In a right-to-left layout a panel's side is the logical one: a left panel lies at the leading edge,
// the right edge of the window, with its strip along the window's edge; it opens only under the
// pointer on its own side and grows inward, its header, edge line and pages mirrored with it.
void tst_Appearance::rightToLeftMirrorsTheSides() {
    QFETCH(bool, layout);
    QFETCH(TZarelAnimationPanel::Side, side);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, liesLeft);
    if (rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    Window w(layout, side);
    w.show();
    const testing::PanelChildren parts(w.panel);
    QCOMPARE(w.panel->side(), side);
    QCOMPARE(w.panel->geometry(), QRect(liesLeft ? 0 : 600 - Shut, 0, Shut, 400));
    QCOMPARE(parts.strip->Typ(),
             liesLeft ? TZarelAnimationPanelTyp::apLeft : TZarelAnimationPanelTyp::apRight);
    QCOMPARE(parts.strip->geometry(), QRect(liesLeft ? 0 : 1, 29, 26, 400 - 31));

    // The pointer over the window's middle is beside the panel, not on its side.
    fixture->platform.Cursor = w.window.mapToGlobal(QPoint(300, 200));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->Width(), Shut);

    testing::placeCursor(fixture->platform, w.panel, 13, 200);
    w.settle(fixture->platform);
    QCOMPARE(w.panel->geometry(), QRect(liesLeft ? 0 : 600 - OpenWidth, 0, OpenWidth, 400));
    QCOMPARE(parts.strip->geometry(), QRect(liesLeft ? 0 : OpenWidth - 26, 29, 26, 400 - 31));
    QCOMPARE(parts.header->geometry(), QRect(liesLeft ? 26 : 3, 2, OpenWidth - 29, 25));
    QCOMPARE(parts.edgeLine->x(), liesLeft ? OpenWidth - 1 : 0);
    QCOMPARE(w.pages[0]->geometry(), QRect(liesLeft ? 26 : 3, 29, OpenWidth - 29, 400 - 31));
    // The strip's outlines stand on its inner side.
    const TBitmap32& strip = testing::stripBitmap(parts.strip);
    QCOMPARE(strip.Pixel(liesLeft ? 2 : 24, 100),
             testing::stripBitmap(parts.strip).Pixel(liesLeft ? 2 : 24, 101));
    QVERIFY(strip.Pixel(liesLeft ? 2 : 24, 100) != strip.Pixel(liesLeft ? 24 : 2, 100));

    // Where the pointer leaves to the window's middle, the panel shuts towards its edge.
    fixture->platform.Cursor = w.window.mapToGlobal(QPoint(300, 200));
    w.settle(fixture->platform);
    QCOMPARE(w.panel->geometry(), QRect(liesLeft ? 0 : 600 - Shut, 0, Shut, 400));
}

// The layout direction changed while the panel is shown: it moves to the other edge and lays itself out
// for it, pages included; and back.
void tst_Appearance::layoutDirectionChangesAtRunTime() {
    Window w;
    w.show();
    w.open(fixture->platform);
    const testing::PanelChildren parts(w.panel);
    QCOMPARE(w.panel->x(), 0);

    w.window.setLayoutDirection(Qt::RightToLeft);
    testing::flushEvents();
    QCOMPARE(w.panel->geometry(), QRect(600 - OpenWidth, 0, OpenWidth, 400));
    QCOMPARE(parts.strip->Typ(), TZarelAnimationPanelTyp::apRight);
    QCOMPARE(parts.strip->x(), OpenWidth - 26);
    QCOMPARE(parts.header->x(), 3);
    QCOMPARE(parts.edgeLine->x(), 0);
    QCOMPARE(w.pages[0]->geometry(), QRect(3, 29, OpenWidth - 29, 400 - 31));
    QCOMPARE(w.pages[1]->Margins().Left(), 3);
    QCOMPARE(w.panel->side(), TZarelAnimationPanel::Side::Left);

    w.window.setLayoutDirection(Qt::LeftToRight);
    testing::flushEvents();
    QCOMPARE(w.panel->geometry(), QRect(0, 0, OpenWidth, 400));
    QCOMPARE(parts.strip->Typ(), TZarelAnimationPanelTyp::apLeft);
    QCOMPARE(parts.header->x(), 26);
    QCOMPARE(w.pages[0]->geometry(), QRect(26, 29, OpenWidth - 29, 400 - 31));
}

// A right-to-left header reads from the right: the title at its right end, the pin at its left.
void tst_Appearance::headerReadsFromTheRight() {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Window w;
    w.show();
    w.open(fixture->platform);
    const testing::PanelChildren parts(w.panel);
    const int CW = parts.header->width();
    QCOMPARE(parts.pinButton->geometry(), QRect(2, 2, 21, 21));
    QCOMPARE(parts.captionLabel->geometry().right(), CW - 3);
    w.panel->setTitle(QStringLiteral("Werkzeuge"));
    QCOMPARE(parts.captionLabel->geometry().right(), CW - 3);
}

// A stored form's panel keeps its absolute side in a right-to-left application.
void tst_Appearance::hostFaceStaysAbsolute() {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    testing::PanelWindow form;
    form.ReadPanelWindow(QStringLiteral("TAppearanceForm"), QStringLiteral("apLeft"), testing::FourCaptions);
    testing::showActive(&form);
    QCOMPARE(form.panel->Left(), 0);
    QCOMPARE(form.strip->Typ(), TZarelAnimationPanelTyp::apLeft);
    QCOMPARE(form.strip->Left(), 0);
    // The pointer anywhere left of the inner edge opens it, as on any desktop.
    testing::placeCursor(fixture->platform, form.panel, 20, 300);
    for (int i = 0; i < 40; ++i)
        fixture->platform.Advance(Tick);
    QCOMPARE(form.panel->Width(), 180);
    QCOMPARE(form.panel->Left(), 0);
    form.close();
}

QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
