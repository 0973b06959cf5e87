#pragma once

// What the end-to-end tests on every desktop share: the demonstration window's colours and places,
// checks on pictures of its client area that say what differs from an expected state, watching the
// screen with a deadline, and running the desktop's tools.
#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace e2e {

// Colours of the demonstration window. The strip, page and line colours are the side panel's own;
// the central panel's face and the side panel's background come from the "ZarelSystem" style
// (its highlight and window colours).
constexpr QRgb kLine = 0x9A9A9A;              // edge lines, page borders, tab outlines
constexpr QRgb kStripFace = 0xF8F3EC;         // caption strip background, page face
constexpr QRgb kActiveTab = 0xDCC3A6;         // fill of the active tab
constexpr QRgb kCentralFace = 0xDCC3A6;       // the central panel around the picture
constexpr QRgb kPanelFace = 0xF3EEE6;         // side panel background beside its pages
constexpr QRgb kFocusedEditBorder = 0x7F6A52; // the style's frame of the text field with the focus
constexpr int kFocusDot = 63;                 // grey level of the dots of the focus frame

constexpr int kClientWidth = 880;
constexpr int kClientHeight = 634;
constexpr int kShutWidth = 27;
constexpr int kLeftOpenWidth = 180;
constexpr int kRightOpenWidth = 176;
constexpr int kPictureWidth = 660;
constexpr int kPictureHeight = 440;
constexpr int kPictureTop = (kClientHeight - kPictureHeight) / 2; // 97

// The central panel spans the client width less 25 px on each side while nothing is pinned, and
// starts at the left panel's edge while that is pinned open.
constexpr int kPictureLeftAtStart = 25 + (kClientWidth - 50 - kPictureWidth) / 2; // 110
constexpr int kPictureLeftPinned =
    kLeftOpenWidth + (kClientWidth - kLeftOpenWidth - 25 - kPictureWidth) / 2; // 187
// After an unpin the central panel follows the shutting panel's edge down to 27 px.
constexpr int kPictureLeftAfterFollow =
    kShutWidth + (kClientWidth - kShutWidth - 25 - kPictureWidth) / 2; // 111

// The open left panel's header is (26, 2, 151, 25); its pin button is a 21 px square 2 px inside
// the header's right end.
inline const QRect kPinButton(26 + 151 - 25 + 2, 2 + 2, 21, 21);
// The caption editor on the left panel's first page (page at 26, 29; frame at 10, 9 inside it).
inline const QRect kEdit1(26 + 10 + 6, 29 + 9 + 20, 121, 21);
inline const QRect kButton1(26 + 10 + 6, 29 + 9 + 47, 121, 25);
// Pointer places: over the left panel's strip, over the right one's, and over the picture (outside
// both panels' hover regions).
inline const QPoint kOverLeftStrip(13, 300);
inline const QPoint kOverRightStrip(kClientWidth - 13, 300);
inline const QPoint kOverPicture(kClientWidth / 2, kClientHeight / 2);

// How long a test waits for an expected screen.
constexpr int kDeadlineMs = 10000;

// --- Caption strips ----------------------------------------------------------------------------
// Both strips are 26 x 603 at 29 px below the top; the left one at the client's left edge, the
// right one at its right edge. Tab i runs from row nearest(i * h + 5) - 1, h = 598 / tab count.
struct Strip {
    int left;
    int tabs;
    bool leftSide;
};
constexpr int kStripTop = 29;
constexpr int kStripWidth = 26;
constexpr int kStripHeight = 603;
constexpr int kStripOffsetTop = 5;
inline const Strip kLeftStrip{0, 4, true};
inline const Strip kRightStrip{kClientWidth - kStripWidth, 2, false};

int tabTopRow(const Strip& strip, int index);

// --- Pixels --------------------------------------------------------------------------------------
QRgb rgbAt(const QImage& image, int x, int y);

QString hex(QRgb colour);

// Empty when every pixel of `area` has `colour`, else where the first one differs.
QString filled(const QImage& image, const QRect& area, QRgb colour, const QString& what);

QString column(const QImage& image, int x, QRgb colour, const QString& what);

// A panel's edge line in a plain Qt program, drawn in the shadow grey of Qt's own style: a column of
// one mid grey from top to bottom.
QString styleEdgeLineAt(const QImage& image, int x, const QString& what);

// Empty when `reference`, placed with its top-left corner at `at`, matches `image` there.
QString matches(const QImage& image, const QPoint& at, const QImage& reference, const QString& what);

QString unchanged(const QImage& image, const QImage& before, const QRect& area, const QString& what);

// The bounding box of the pixels of `area` that differ from `colour`.
QRect boundsOfOther(const QImage& image, const QRect& area, QRgb colour);

QString rectText(const QRect& r);

// The picture inside the central panel: everything in the visible part of the central panel that
// is not its face must be the picture, at `left`, 97, and equal to the picture seen at start-up.
QString pictureAt(const QImage& image, int centralLeft, int centralRight, int left, const QImage& picture);

// One tab of a caption strip without its focus frame: its top outline and the fill beside the
// caption.
QString tabFace(const QImage& image, const Strip& strip, int index, bool active);

// One tab of a caption strip: its face, and the dotted focus frame's top side, which only the
// focused panel's active tab shows.
QString stripTab(const QImage& image, const Strip& strip, int index, bool active, bool focused);

QString stripState(const QImage& image, const Strip& strip, int active, bool focused);

// Which tab of the strip is active, whether the panel holds the focus or not.
QString activeTab(const QImage& image, const Strip& strip, int active);

// The pin button shows the first (normal) glyph of `glyphs` centred; only its opaque pixels count.
QString pinGlyph(const QImage& image, const QImage& glyphs, const QString& what);

// The first failure among the given descriptions, or empty.
QString firstOf(std::initializer_list<QString> problems);

// --- Layouts of the demonstration window ----------------------------------------------------------
// Both panels shut, 27 px wide: their edge lines in columns 26 and 853, the central panel's face
// right beside them, and the picture centred in the central panel.
QString bothShut(const QImage& image);

QString startLayout(const QImage& image, const QImage& picture = {});

// Right after start-up: the layout above, both first tabs active, and the right panel holding the
// keyboard focus, so only its strip shows the focus frame.
QString startScreen(const QImage& image, const QImage& picture = {});

// The left panel fully open: its edge line in column 179, its background beside the page, and the
// active page's face from column 27 on.
QString leftOpen(const QImage& image);

// The central panel stands beside the pinned left panel, the picture re-centred in it.
QString pinnedLayout(const QImage& image, const QImage& picture);

// Reads a pin glyph strip of the project's resources.
QString loadGlyphs(const QString& name, QImage* glyphs);

// --- Watching the screen ---------------------------------------------------------------------------
// Grabs the window's client area as it is on the screen now.
using Grab = std::function<QImage()>;
// Empty when the picture shows what is expected, else what differs.
using Check = std::function<QString(const QImage&)>;

// Polls the screen until `check` finds nothing wrong; the description of what was still wrong at
// the deadline, and the picture then saved beside the test, otherwise.
QString waitForScreen(const Grab& grab, const Check& check, const QString& state, QImage* seen = nullptr);
// Watches the screen for `ms`: empty when `check` found nothing wrong all along, else the first
// thing that went wrong, the picture saved beside the test.
QString screenStays(const Grab& grab, const Check& check, const QString& state, int ms);

// --- Tools ------------------------------------------------------------------------------------------
// Runs a tool to its end; empty on success, else what went wrong.
QString runTool(const QString& program, const QStringList& arguments, QString* output = nullptr,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// The demo program: ZAREL_DEMO from the environment, else the build's.
QString demoProgram();

} // namespace e2e
