// Working inside a side panel of a plain QMainWindow (zarel-work-in-panel), on Xvfb with openbox,
// driven with xdotool: a combo box's list and a button's menu that reach beyond the panel's edge, a
// modal message box, Tab into a page, Enter on the focused panel, Esc, the toggle actions' shortcuts,
// expand() and collapse() from code, and Ctrl+Tab (also into a page without a control and into a widget
// given to addPage). Then the panels in the application's look: a dark
// palette, and a right-to-left layout. What the program reports on stdout (its state lines) and the
// panel's edge line and colours on the screen are both checked.
#include "EndToEnd.h"
#include "ReportingProgram.h"
#include "X11Demo.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

using namespace e2e;

namespace {

constexpr int kToolsOpen = 200;
// The editor's minimum width with --resizable.
constexpr int kEditorMinimum = 150;
// Rows at the bottom of the central area that no popup of the page and no message box reaches: the
// edge line is looked for there.
constexpr int kEdgeBand = 40;

// The left panel's edge line in column x of the central area, in the band at its bottom.
QString edgeAt(const QImage& central, int x) {
    return styleEdgeLineAt(central.copy(0, central.height() - kEdgeBand, central.width(), kEdgeBand), x,
                           QStringLiteral("left panel's edge line"));
}

QString toolsOpen(const QImage& image) {
    return edgeAt(image, kToolsOpen - 1);
}
QString toolsShut(const QImage& image) {
    return edgeAt(image, kShutWidth - 1);
}

// The colours of the dark palette that the program takes with --dark.
constexpr QRgb kDarkWindow = 0x353535;
constexpr QRgb kDarkText = 0xFFFFFF;
constexpr QRgb kDarkHighlight = 0x2A82DA;
constexpr QRgb kDarkHighlightedText = 0x000000;
constexpr QRgb kDarkLine = 0x191919; // Dark: edge lines and tab outlines

// The left panel's strip in the central area: 26 wide from its top 29, two tabs; tab 0 over rows 4 to
// 257 of the strip, tab 1 below it.
constexpr int kStripTop = 29;
QRect stripTab(const QImage& central, int index) {
    const int middle = kStripTop + (central.height() - 31) / 2;
    return index == 0 ? QRect(4, kStripTop + 5, 18, middle - kStripTop - 10)
                      : QRect(4, middle + 5, 18, central.height() - 2 - middle - 10);
}

// Of the pixels in `area`, the colour that differs most from `fill`: the text's own colour where a
// glyph covers a pixel whole.
QRgb strongestInk(const QImage& image, const QRect& area, QRgb fill) {
    QRgb strongest = fill;
    int most = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = rgbAt(image, x, y);
            const int distance =
                qAbs(qRed(p) - qRed(fill)) + qAbs(qGreen(p) - qGreen(fill)) + qAbs(qBlue(p) - qBlue(fill));
            if (distance > most) {
                most = distance;
                strongest = p;
            }
        }
    return strongest;
}

// Whether the text in `area` is written in `ink`: its strongest pixel comes within a few steps of it
// (a small glyph may cover no pixel whole).
QString inkIs(const QImage& image, const QRect& area, QRgb fill, QRgb ink, const QString& what) {
    const QRgb seen = strongestInk(image, area, fill);
    const bool near = qAbs(qRed(seen) - qRed(ink)) <= 16 && qAbs(qGreen(seen) - qGreen(ink)) <= 16 &&
                      qAbs(qBlue(seen) - qBlue(ink)) <= 16;
    return near ? QString()
                : QStringLiteral("%1 in %2 is %3, not %4").arg(what, rectText(area), hex(seen), hex(ink));
}

// The shut left panel in the dark palette: its strip on the window's face, the first tab in the
// highlight with black text, the second with white text, its edge line in the palette's Dark.
QString darkStrip(const QImage& central) {
    return firstOf(
        {filled(central, QRect(0, kStripTop, 2, 200), kDarkWindow, QStringLiteral("strip background")),
         filled(central, QRect(23, kStripTop + 100, 1, 1), kDarkHighlight, QStringLiteral("active tab")),
         inkIs(central, stripTab(central, 0), kDarkHighlight, kDarkHighlightedText,
               QStringLiteral("active tab's caption")),
         inkIs(central, stripTab(central, 1), kDarkWindow, kDarkText, QStringLiteral("caption")),
         column(central, kShutWidth - 1, kDarkLine, QStringLiteral("edge line"))});
}

// The open left panel in the dark palette: the header on the button face with a white title, the
// page on the window's face, the edge line at the open width.
QString darkOpen(const QImage& central) {
    return firstOf(
        {filled(central, QRect(26 + 120, 2 + 8, 10, 10), kDarkWindow, QStringLiteral("header")),
         column(central, kToolsOpen - 1, kDarkLine, QStringLiteral("edge line")),
         inkIs(central, QRect(28, 4, 90, 21), kDarkWindow, kDarkText, QStringLiteral("title")),
         filled(central, QRect(40, central.height() - 20, 100, 10), kDarkWindow, QStringLiteral("page"))});
}

// Right to left: the left panel (the leading one) lies at the right edge, its edge line `width` from
// there; the right panel at the left edge.
QString rightToLeftTools(const QImage& central, int width) {
    return firstOf({styleEdgeLineAt(central.copy(0, central.height() - kEdgeBand, central.width(), kEdgeBand),
                                    central.width() - width, QStringLiteral("left panel's edge line")),
                    styleEdgeLineAt(central.copy(0, central.height() - kEdgeBand, central.width(), kEdgeBand),
                                    kShutWidth - 1, QStringLiteral("right panel's edge line"))});
}

QRect rectFrom(const QStringList& fields, int first) {
    return QRect(fields.value(first).toInt(), fields.value(first + 1).toInt(),
                 fields.value(first + 2).toInt(), fields.value(first + 3).toInt());
}

// The work-in-panel program, its central area and what it reports.
class Program : public ReportingProgram {
public:
    QString start(const QStringList& arguments) {
        const QString problem =
            ReportingProgram::start(QStringLiteral(ZAREL_WORK_IN_PANEL_PROGRAM), arguments);
        if (!problem.isEmpty())
            return problem;
        // The program tells where its central area lies in its window before it is ready.
        const QStringList central = linesSince(0, QStringLiteral("central "));
        if (central.isEmpty())
            return QStringLiteral("the program did not tell where its central area lies");
        FCentral = rectFrom(central.first().split(' '), 1).translated(client().topLeft());
        return {};
    }

    // The central area on the screen: the editor between the panels.
    QRect central() const { return FCentral; }
    // The left panel's open edge, in screen coordinates.
    int openEdge() const { return FCentral.x() + kToolsOpen; }

    QImage grab() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, FCentral.x(), FCentral.y(), FCentral.width(), FCentral.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QString moveTo(const QPoint& global) {
        return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
    }
    QString clickAt(const QPoint& global) {
        return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    }
    // A point of the central area, in screen coordinates.
    QPoint inCentral(int x, int y) const { return FCentral.topLeft() + QPoint(x, y); }
    QPoint overEditor() const { return inCentral(FCentral.width() / 2, FCentral.height() / 2); }
    QPoint overToolsStrip() const { return inCentral(13, FCentral.height() / 2); }

    QString key(const QString& name) { return xdotool({"key", "--clearmodifiers", name}); }
    QString pressWith(const QStringList& modifiers, const QString& key) {
        return e2e::pressWith(modifiers, key);
    }
    QString release(const QStringList& modifiers) { return e2e::release(modifiers); }

    // The widget's global geometry as the program reports it.
    QString where(const QString& name, QRect* geometry) {
        command(QStringLiteral("where ") + name);
        QString rest;
        const QString problem = expectPrefix(QStringLiteral("at ") + name + QLatin1Char(' '), &rest);
        *geometry = rectFrom(rest.split(' '), 0);
        return problem;
    }

    // The focus moves reported since line `from`, against those expected in that order.
    QString focusMovesSince(int from, const QStringList& expected) {
        const QStringList moves = linesSince(from, QStringLiteral("focus "));
        return moves == expected
                   ? QString()
                   : QStringLiteral("the focus moved [%1], not [%2]")
                         .arg(moves.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
    }

private:
    QRect FCentral;
};

} // namespace

class tst_WorkInPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comboListBeyondTheEdge();
    void buttonMenuBeyondTheEdge();
    void modalBoxKeepsItOpen();
    void tabIntoThePageOpensAndFocusHoldsIt();
    void enterOnTheFocusedPanelAndEscBack();
    void spaceOnTheFocusedPanel();
    void toggleActionShortcuts();
    void expandAndCollapseFromCode();
    void ctrlTabSwitchesPages();
    void ctrlTabFromInsideThePage();
    void ctrlTabInAPanelOpenedFromTheKeyboard();
    void darkPalette();
    void rightToLeft();
    void edgeDragNeverGrowsTheWindow();
    void inASplitterAsInALayout();

private:
    QString waitFor(const Check& check, const QString& state) {
        return waitForScreen([this] { return FProgram->grab(); }, check, state);
    }
    // The left panel stays open for `ms`: its edge line on the screen, and no report of a shutting.
    QString staysOpen(const QString& state, int ms) {
        const int from = FProgram->next();
        return screenStays(
            [this] { return FProgram->grab(); },
            [this, from](const QImage& image) {
                return firstOf(
                    {toolsOpen(image), FProgram->unexpectedSince(from, QStringLiteral("expanded tools 0"))});
            },
            state, ms);
    }
    // Opens the left panel under the pointer.
    QString hoverOpen() {
        return firstOf({FProgram->moveTo(FProgram->overToolsStrip()),
                        FProgram->expect(QStringLiteral("expanded tools 1")),
                        FProgram->expect(QStringLiteral("finished tools open")),
                        waitFor(toolsOpen, QStringLiteral("left panel open"))});
    }
    // After "expanded tools 0": the slide ends shut.
    QString shutAgain() {
        return firstOf({FProgram->expect(QStringLiteral("finished tools shut")),
                        waitFor(toolsShut, QStringLiteral("left panel shut"))});
    }

    std::unique_ptr<Program> FProgram;
};

#define CHECK(expression)                                                                                    \
    do {                                                                                                     \
        const QString problem_ = (expression);                                                               \
        QVERIFY2(problem_.isEmpty(), qPrintable(problem_));                                                  \
    } while (false)

void tst_WorkInPanel::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xwininfo")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
}

void tst_WorkInPanel::init() {
    // The pointer waits away from where the window will be until the window stands.
    // Below the window, in the middle: on neither panel's side of its inner edge.
    CHECK(xdotool({"mousemove", "400", "1000"}));
    FProgram = std::make_unique<Program>();
    // The look of the tests that ask for one.
    const QByteArray test = QTest::currentTestFunction();
    const bool ownLook = test == "darkPalette" || test == "rightToLeft";
    const QStringList arguments =
        test == "darkPalette"                   ? QStringList{QStringLiteral("--dark")}
        : test == "rightToLeft"                 ? QStringList{QStringLiteral("--rtl")}
        : test == "edgeDragNeverGrowsTheWindow" ? QStringList{QStringLiteral("--resizable")}
        : test == "inASplitterAsInALayout"      ? QStringList{QStringLiteral("--splitter")}
                                                : QStringList();
    CHECK(FProgram->start(arguments));
    CHECK(FProgram->moveTo(FProgram->overEditor()));
    CHECK(FProgram->expect(QStringLiteral("focus editor")));
    if (!ownLook)
        CHECK(waitFor(toolsShut, QStringLiteral("left panel shut at start")));
}

void tst_WorkInPanel::cleanup() {
    // No modifier stays held after a failure.
    xdotool({"keyup", "shift", "keyup", "ctrl"});
    const QString problem = FProgram->close();
    FProgram.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_WorkInPanel::comboListBeyondTheEdge() {
    CHECK(hoverOpen());
    QRect combo;
    CHECK(FProgram->where(QStringLiteral("choice"), &combo));
    QVERIFY2(combo.right() < FProgram->openEdge(), "the combo box lies inside the open panel");
    CHECK(FProgram->clickAt(combo.center()));
    QString rest;
    CHECK(FProgram->expectPrefix(QStringLiteral("popup QComboBoxPrivateContainer "), &rest));
    const QRect list = rectFrom(rest.split(' '), 0);
    QVERIFY2(list.right() > FProgram->openEdge() + 60,
             qPrintable(QStringLiteral("the list (%1) does not reach beyond the panel's edge at %2")
                            .arg(rectText(list))
                            .arg(FProgram->openEdge())));

    // Into the part of the list beyond the edge, onto an item in its middle: it is highlighted, and
    // the panel stays open although the pointer is beyond its edge.
    const int from = FProgram->next();
    CHECK(FProgram->moveTo(QPoint(FProgram->openEdge() + 40, list.center().y())));
    // The list opens with the current item, the first, highlighted; the pointer highlights another.
    const QString first = QStringLiteral("highlighted Eintrag 1 mit einer langen Beschreibung");
    CHECK(FProgram->expectWhere(
        [&](const QString& line) { return line.startsWith(QStringLiteral("highlighted ")) && line != first; },
        QStringLiteral("another item highlighted")));
    const QString item = FProgram->taken().mid(QStringLiteral("highlighted ").size());
    CHECK(staysOpen(QStringLiteral("open while the list is up"), 600));
    CHECK(FProgram->unexpectedSince(from, QStringLiteral("expanded tools 0")));

    // Chosen there: the combo box shows it, and holding the focus it keeps the panel open.
    CHECK(FProgram->clickAt(QPoint(FProgram->openEdge() + 40, list.center().y())));
    CHECK(FProgram->expectAll(
        {QStringLiteral("combo ") + item, QStringLiteral("popup-hidden QComboBoxPrivateContainer")}));
    CHECK(staysOpen(QStringLiteral("open with the focus in the combo box"), 600));

    // A click into the editor takes the focus out: the panel shuts.
    CHECK(FProgram->clickAt(FProgram->overEditor()));
    CHECK(FProgram->expectAll({QStringLiteral("focus editor"), QStringLiteral("expanded tools 0")}));
    CHECK(shutAgain());
}

void tst_WorkInPanel::buttonMenuBeyondTheEdge() {
    CHECK(hoverOpen());
    QRect button;
    CHECK(FProgram->where(QStringLiteral("actions"), &button));
    CHECK(FProgram->clickAt(button.center()));
    QString rest;
    CHECK(FProgram->expectPrefix(QStringLiteral("popup actionsMenu "), &rest));
    const QRect menu = rectFrom(rest.split(' '), 0);
    QVERIFY2(menu.right() > FProgram->openEdge() + 60,
             qPrintable(QStringLiteral("the menu (%1) does not reach beyond the panel's edge at %2")
                            .arg(rectText(menu))
                            .arg(FProgram->openEdge())));

    const QPoint beyond(FProgram->openEdge() + 40, menu.center().y());
    CHECK(FProgram->moveTo(beyond));
    QString item;
    CHECK(FProgram->expectPrefix(QStringLiteral("hovered "), &item));
    CHECK(staysOpen(QStringLiteral("open while the menu is up"), 600));

    CHECK(FProgram->clickAt(beyond));
    CHECK(FProgram->expectAll({QStringLiteral("menu ") + item, QStringLiteral("popup-hidden actionsMenu")}));
}

void tst_WorkInPanel::modalBoxKeepsItOpen() {
    CHECK(hoverOpen());
    QRect button;
    CHECK(FProgram->where(QStringLiteral("message"), &button));
    CHECK(FProgram->clickAt(button.center()));
    CHECK(FProgram->expect(QStringLiteral("modal shown QMessageBox")));
    // The pointer far from the panel: it stays open while the box is up.
    CHECK(FProgram->moveTo(FProgram->inCentral(FProgram->central().width() - 60, 20)));
    CHECK(staysOpen(QStringLiteral("open while the message box is up"), 1000));

    CHECK(FProgram->key(QStringLiteral("Return")));
    CHECK(FProgram->expectAll({QStringLiteral("modal hidden QMessageBox"), QStringLiteral("box closed"),
                               QStringLiteral("focus message")}));
    // The focus is back on the page's button: the panel stays open until it leaves.
    CHECK(staysOpen(QStringLiteral("open with the focus on the page's button"), 600));
    CHECK(FProgram->clickAt(FProgram->overEditor()));
    CHECK(FProgram->expectAll({QStringLiteral("focus editor"), QStringLiteral("expanded tools 0")}));
    CHECK(shutAgain());
}

void tst_WorkInPanel::tabIntoThePageOpensAndFocusHoldsIt() {
    // From the editor Tab goes to the panel, then into its page's first control.
    CHECK(FProgram->key(QStringLiteral("Tab")));
    CHECK(FProgram->expect(QStringLiteral("focus tools")));
    CHECK(FProgram->key(QStringLiteral("Tab")));
    CHECK(FProgram->expectAll({QStringLiteral("focus name"), QStringLiteral("expanded tools 1")}));
    CHECK(waitFor(toolsOpen, QStringLiteral("open with the focus in the page")));
    // The pointer is over the editor all along: the focus alone holds the panel open.
    CHECK(staysOpen(QStringLiteral("open while the focus is in the page"), 1000));

    // Typed text goes into the line edit on the page.
    CHECK(xdotool({"type", "--clearmodifiers", "--", "abc"}));
    // Shift+Tab back onto the panel itself: the focus has left the page, and the panel shuts.
    CHECK(FProgram->key(QStringLiteral("shift+Tab")));
    CHECK(FProgram->expectAll({QStringLiteral("focus tools"), QStringLiteral("expanded tools 0")}));
    CHECK(shutAgain());
    CHECK(FProgram->key(QStringLiteral("shift+Tab")));
    CHECK(FProgram->expect(QStringLiteral("focus editor")));
}

void tst_WorkInPanel::enterOnTheFocusedPanelAndEscBack() {
    FProgram->command(QStringLiteral("focus tools"));
    CHECK(FProgram->expect(QStringLiteral("focus tools")));
    CHECK(screenStays([this] { return FProgram->grab(); }, toolsShut,
                      QStringLiteral("shut while only the panel itself holds the focus"), 300));

    CHECK(FProgram->key(QStringLiteral("Return")));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 1"), QStringLiteral("focus name")}));
    CHECK(waitFor(toolsOpen, QStringLiteral("open after Enter")));
    CHECK(staysOpen(QStringLiteral("held open after Enter"), 600));

    CHECK(FProgram->key(QStringLiteral("Escape")));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 0"), QStringLiteral("focus editor")}));
    CHECK(waitFor(toolsShut, QStringLiteral("shut after Esc")));
}

void tst_WorkInPanel::spaceOnTheFocusedPanel() {
    FProgram->command(QStringLiteral("focus tools"));
    CHECK(FProgram->expect(QStringLiteral("focus tools")));
    CHECK(FProgram->key(QStringLiteral("space")));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 1"), QStringLiteral("focus name")}));
    CHECK(waitFor(toolsOpen, QStringLiteral("open after Space")));
    CHECK(FProgram->key(QStringLiteral("Escape")));
    CHECK(FProgram->expect(QStringLiteral("expanded tools 0")));
    CHECK(waitFor(toolsShut, QStringLiteral("shut after Esc")));
}

void tst_WorkInPanel::toggleActionShortcuts() {
    CHECK(FProgram->key(QStringLiteral("F2")));
    CHECK(FProgram->expectAll({QStringLiteral("action tools 1"), QStringLiteral("expanded tools 1"),
                               QStringLiteral("focus name")}));
    CHECK(waitFor(toolsOpen, QStringLiteral("open after F2")));
    CHECK(staysOpen(QStringLiteral("held open by the action"), 600));

    CHECK(FProgram->key(QStringLiteral("F2")));
    CHECK(FProgram->expectAll({QStringLiteral("action tools 0"), QStringLiteral("expanded tools 0"),
                               QStringLiteral("focus editor")}));
    CHECK(waitFor(toolsShut, QStringLiteral("shut after F2 again")));

    // The right panel's action, F3.
    CHECK(FProgram->key(QStringLiteral("F3")));
    CHECK(FProgram->expectAll({QStringLiteral("action notes 1"), QStringLiteral("expanded notes 1"),
                               QStringLiteral("focus list"), QStringLiteral("finished notes open")}));
    CHECK(FProgram->key(QStringLiteral("F3")));
    CHECK(FProgram->expectAll({QStringLiteral("action notes 0"), QStringLiteral("expanded notes 0"),
                               QStringLiteral("focus editor"), QStringLiteral("finished notes shut")}));
}

void tst_WorkInPanel::expandAndCollapseFromCode() {
    FProgram->command(QStringLiteral("expand"));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 1"), QStringLiteral("action tools 1")}));
    CHECK(waitFor(toolsOpen, QStringLiteral("open after expand()")));
    CHECK(staysOpen(QStringLiteral("held open by expand() with the pointer over the editor"), 1000));

    FProgram->command(QStringLiteral("collapse"));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 0"), QStringLiteral("action tools 0")}));
    CHECK(waitFor(toolsShut, QStringLiteral("shut after collapse()")));

    FProgram->command(QStringLiteral("toggle"));
    CHECK(FProgram->expect(QStringLiteral("expanded tools 1")));
    CHECK(waitFor(toolsOpen, QStringLiteral("open after toggle()")));
    FProgram->command(QStringLiteral("toggle"));
    CHECK(FProgram->expect(QStringLiteral("expanded tools 0")));
    CHECK(waitFor(toolsShut, QStringLiteral("shut after toggle() again")));
}

// With the focus on the panel itself, Ctrl+Tab and Ctrl+Shift+Tab switch its pages, and the panel stays
// shut. As a person does, the modifiers are held until the page has changed.
void tst_WorkInPanel::ctrlTabSwitchesPages() {
    FProgram->command(QStringLiteral("focus tools"));
    CHECK(FProgram->expect(QStringLiteral("focus tools")));
    CHECK(FProgram->pressWith({QStringLiteral("ctrl")}, QStringLiteral("Tab")));
    CHECK(FProgram->expect(QStringLiteral("current tools 1")));
    CHECK(FProgram->release({QStringLiteral("ctrl")}));
    CHECK(FProgram->pressWith({QStringLiteral("ctrl"), QStringLiteral("shift")}, QStringLiteral("Tab")));
    CHECK(FProgram->expect(QStringLiteral("current tools 0")));
    CHECK(FProgram->release({QStringLiteral("ctrl"), QStringLiteral("shift")}));
    const int from = FProgram->next();
    CHECK(screenStays([this] { return FProgram->grab(); }, toolsShut,
                      QStringLiteral("shut while the panel itself holds the focus"), 300));
    CHECK(FProgram->unexpectedSince(from, QStringLiteral("focus ")));
}

// With the focus in a page's control of the open panel, Ctrl+Tab shows the next page with the focus on
// its first control, and Ctrl+Shift+Tab goes back: the focus goes straight from page to page (never
// through the editor beside the panel), and the panel stays open without a report of shutting.
void tst_WorkInPanel::ctrlTabFromInsideThePage() {
    CHECK(FProgram->key(QStringLiteral("F2")));
    CHECK(FProgram->expect(QStringLiteral("focus name")));
    CHECK(waitFor(toolsOpen, QStringLiteral("open after F2")));

    const int from = FProgram->next();
    CHECK(FProgram->pressWith({QStringLiteral("ctrl")}, QStringLiteral("Tab")));
    CHECK(FProgram->expectAll({QStringLiteral("current tools 1"), QStringLiteral("focus search")}));
    CHECK(FProgram->release({QStringLiteral("ctrl")}));
    CHECK(FProgram->pressWith({QStringLiteral("ctrl"), QStringLiteral("shift")}, QStringLiteral("Tab")));
    CHECK(FProgram->expectAll({QStringLiteral("current tools 0"), QStringLiteral("focus name")}));
    CHECK(FProgram->release({QStringLiteral("ctrl"), QStringLiteral("shift")}));
    const QString problem = firstOf(
        {staysOpen(QStringLiteral("open after switching pages"), 600),
         FProgram->focusMovesSince(from, {QStringLiteral("focus search"), QStringLiteral("focus name")}),
         FProgram->unexpectedSince(from, QStringLiteral("expanded "))});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The right panel opened from the keyboard with the focus in its list: Ctrl+Tab shows a page without a
// control (the focus rests on the panel itself), then a widget given to addPage (the focus goes into its
// line edit); the panel stays open and the focus never leaves it. F3 shuts it, and F3 again opens it
// with the focus in the given widget's line edit.
void tst_WorkInPanel::ctrlTabInAPanelOpenedFromTheKeyboard() {
    CHECK(FProgram->key(QStringLiteral("F3")));
    CHECK(FProgram->expectAll({QStringLiteral("expanded notes 1"), QStringLiteral("focus list"),
                               QStringLiteral("finished notes open")}));
    const int from = FProgram->next();
    CHECK(FProgram->pressWith({QStringLiteral("ctrl")}, QStringLiteral("Tab")));
    CHECK(FProgram->expectAll({QStringLiteral("current notes 1"), QStringLiteral("focus notes")}));
    CHECK(FProgram->release({QStringLiteral("ctrl")}));
    CHECK(FProgram->pressWith({QStringLiteral("ctrl")}, QStringLiteral("Tab")));
    CHECK(FProgram->expectAll({QStringLiteral("current notes 2"), QStringLiteral("focus entry")}));
    CHECK(FProgram->release({QStringLiteral("ctrl")}));
    QTest::qWait(600);
    CHECK(firstOf(
        {FProgram->focusMovesSince(from, {QStringLiteral("focus notes"), QStringLiteral("focus entry")}),
         FProgram->unexpectedSince(from, QStringLiteral("expanded "))}));

    CHECK(FProgram->key(QStringLiteral("F3")));
    CHECK(FProgram->expectAll({QStringLiteral("expanded notes 0"), QStringLiteral("focus editor"),
                               QStringLiteral("finished notes shut")}));
    CHECK(FProgram->key(QStringLiteral("F3")));
    CHECK(FProgram->expectAll({QStringLiteral("expanded notes 1"), QStringLiteral("focus entry"),
                               QStringLiteral("finished notes open")}));
}

// Fusion with a dark palette: the strip, the header, the title and the page take the palette's
// colours, and the captions read on their tabs.
void tst_WorkInPanel::darkPalette() {
    CHECK(waitFor(darkStrip, QStringLiteral("the shut left panel in the dark palette")));
    CHECK(FProgram->key(QStringLiteral("F2")));
    CHECK(FProgram->expect(QStringLiteral("finished tools open")));
    CHECK(waitFor(darkOpen, QStringLiteral("the open left panel in the dark palette")));
    CHECK(FProgram->key(QStringLiteral("F2")));
    CHECK(FProgram->expect(QStringLiteral("finished tools shut")));
    CHECK(waitFor(darkStrip, QStringLiteral("shut again")));
}

// Right to left: the left panel lies at the leading edge, the window's right one. The pointer over
// the editor leaves it shut; on its strip it opens inward, and leaving shuts it.
void tst_WorkInPanel::rightToLeft() {
    const auto shut = [](const QImage& image) { return rightToLeftTools(image, kShutWidth); };
    CHECK(waitFor(shut, QStringLiteral("left panel shut at the right edge")));
    const int from = FProgram->next();
    CHECK(screenStays([this] { return FProgram->grab(); }, shut,
                      QStringLiteral("shut with the pointer over the editor"), 600));
    CHECK(FProgram->unexpectedSince(from, QStringLiteral("expanded tools 1")));

    CHECK(FProgram->moveTo(
        FProgram->inCentral(FProgram->central().width() - 13, FProgram->central().height() / 2)));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 1"), QStringLiteral("finished tools open")}));
    CHECK(waitFor([](const QImage& image) { return rightToLeftTools(image, kToolsOpen); },
                  QStringLiteral("open inward from the right edge")));

    CHECK(FProgram->moveTo(FProgram->overEditor()));
    CHECK(FProgram->expectAll({QStringLiteral("expanded tools 0"), QStringLiteral("finished tools shut")}));
    CHECK(waitFor(shut, QStringLiteral("shut again at the right edge")));
}

// Pinned and resizable, the left panel's edge dragged with the real pointer far beyond the window's
// right edge, in one drag of several moves and then in drags one after another: the edge stops where
// the layout keeps the editor its minimum width and the right panel its strip, the window keeps its
// size, and the saved state holds that width.
void tst_WorkInPanel::edgeDragNeverGrowsTheWindow() {
    const QRect central = FProgram->central();
    int windowWidth = 0;
    CHECK(FProgram->windowInfo(QStringLiteral("Width"), &windowWidth));
    const int start = FProgram->next();
    FProgram->command(QStringLiteral("pin"));
    CHECK(FProgram->expect(QStringLiteral("finished tools open")));
    CHECK(waitFor(toolsOpen, QStringLiteral("pinned open")));

    const int widest = central.width() - kEditorMinimum - kShutWidth;
    const int y = central.bottom() - kEdgeBand / 2;
    const int beyond = QGuiApplication::primaryScreen()->geometry().right();
    QVERIFY2(beyond > central.right() + 100, "no room beyond the window's right edge");
    // Where the drag left the layout: everything checked exactly where the layout puts it.
    const auto stoppedWithin = [&] {
        QRect tools, editor;
        int width = 0;
        QString problem = firstOf({FProgram->where(QStringLiteral("tools"), &tools),
                                   FProgram->where(QStringLiteral("editor"), &editor),
                                   FProgram->windowInfo(QStringLiteral("Width"), &width),
                                   FProgram->unexpectedSince(start, QStringLiteral("window "))});
        if (problem.isEmpty() && width != windowWidth)
            problem = QStringLiteral("the window is %1 wide, not %2").arg(width).arg(windowWidth);
        if (problem.isEmpty() && (tools.x() != central.x() || tools.width() != widest))
            problem = QStringLiteral("the panel lies at %1, not %2 wide from %3")
                          .arg(rectText(tools))
                          .arg(widest)
                          .arg(central.x());
        if (problem.isEmpty() && (editor.x() != central.x() + widest || editor.width() != kEditorMinimum))
            problem = QStringLiteral("the editor lies at %1").arg(rectText(editor));
        return firstOf({problem, waitFor([&](const QImage& image) { return edgeAt(image, widest - 1); },
                                         QStringLiteral("edge line at the widest"))});
    };

    // One drag: a step within the window, then on beyond its right edge and the screen's.
    CHECK(FProgram->moveTo(QPoint(central.x() + kToolsOpen - 2, y)));
    CHECK(xdotool({"mousedown", "1"}));
    CHECK(FProgram->expect(QStringLiteral("pressed")));
    CHECK(FProgram->moveTo(QPoint(central.x() + kToolsOpen - 2 + 100, y)));
    CHECK(FProgram->expect(QStringLiteral("width tools %1").arg(kToolsOpen + 100)));
    CHECK(FProgram->moveTo(QPoint(central.right() + 60, y)));
    CHECK(FProgram->expect(QStringLiteral("width tools %1").arg(widest)));
    CHECK(FProgram->moveTo(QPoint(beyond, y)));
    CHECK(xdotool({"mouseup", "1"}));
    CHECK(FProgram->expect(QStringLiteral("released")));
    CHECK(stoppedWithin());

    // Drags one after another from where the last one stopped: none moves the edge any further.
    for (int drag = 0; drag < 3; ++drag) {
        const int from = FProgram->next();
        CHECK(FProgram->moveTo(QPoint(central.x() + widest - 2, y)));
        CHECK(xdotool({"mousedown", "1"}));
        CHECK(FProgram->expect(QStringLiteral("pressed")));
        CHECK(FProgram->moveTo(QPoint(central.right() + 60, y)));
        CHECK(FProgram->moveTo(QPoint(beyond, y)));
        CHECK(xdotool({"mouseup", "1"}));
        CHECK(FProgram->expect(QStringLiteral("released")));
        CHECK(FProgram->unexpectedSince(from, QStringLiteral("width tools")));
        CHECK(stoppedWithin());
    }

    // The saved state, read as its documented layout: magic, version, pin, open width, page.
    FProgram->command(QStringLiteral("state"));
    QString hexState;
    CHECK(FProgram->expectPrefix(QStringLiteral("state tools "), &hexState));
    QDataStream in(QByteArray::fromHex(hexState.toLatin1()));
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    quint8 pinned = 0;
    qint32 openWidth = 0, page = -1;
    in >> magic >> version >> pinned >> openWidth >> page;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(magic, 0x5A615350u);
    QCOMPARE(pinned, quint8(1));
    QCOMPARE(openWidth, widest);
    QCOMPARE(page, 0);
}

// A QSplitter holding the shut left panel and the editor: the panel takes just its strip and the
// editor the rest, with only the splitter's handle between them; pinned, the panel takes its open
// width; the handle dragged with the real pointer moves the panel's edge.
void tst_WorkInPanel::inASplitterAsInALayout() {
    const QRect central = FProgram->central();
    QRect handle;
    CHECK(FProgram->where(QStringLiteral("handle"), &handle));
    const int h = handle.width();
    // The panel `width` wide, the handle right beside it, the editor beyond: where the program places
    // them, and on the screen the panel's edge line, the handle and then the editor's frame and its
    // white face, with no band between them.
    const auto besidePanel = [&](int width) {
        QRect tools, grip, editor, view;
        QString problem = firstOf({FProgram->where(QStringLiteral("tools"), &tools),
                                   FProgram->where(QStringLiteral("handle"), &grip),
                                   FProgram->where(QStringLiteral("editor"), &editor),
                                   FProgram->where(QStringLiteral("editorView"), &view)});
        const QRect expected[] = {
            QRect(central.x(), central.y(), width, central.height()),
            QRect(central.x() + width, central.y(), h, central.height()),
            QRect(central.x() + width + h, central.y(), central.width() - width - h, central.height())};
        const QRect seen[] = {tools, grip, editor};
        const char* names[] = {"panel", "handle", "editor"};
        for (int i = 0; i < 3 && problem.isEmpty(); ++i)
            if (seen[i] != expected[i])
                problem = QStringLiteral("the %1 lies at %2, not %3")
                              .arg(names[i], rectText(seen[i]), rectText(expected[i]));
        if (!problem.isEmpty())
            return problem;
        const int face = view.x() - central.x();
        // The rows of the band that the editor's face covers, above its frame.
        const int faceRows = view.bottom() - central.bottom() + kEdgeBand;
        return waitFor(
            [&](const QImage& image) {
                const QImage band = image.copy(0, image.height() - kEdgeBand, image.width(), kEdgeBand);
                const QRgb handleColour = rgbAt(band, width, 0);
                QString found = firstOf(
                    {edgeAt(image, width - 1),
                     filled(band, QRect(width, 0, h, kEdgeBand), handleColour, QStringLiteral("handle")),
                     filled(band, QRect(face, 0, 40, faceRows), 0xFFFFFF, QStringLiteral("editor's face"))});
                if (found.isEmpty() && rgbAt(band, face - 1, 0) == 0xFFFFFF)
                    found = QStringLiteral("the editor's face begins left of column %1").arg(face);
                if (found.isEmpty() && handleColour == 0xFFFFFF)
                    found = QStringLiteral("the handle is white");
                return found;
            },
            QStringLiteral("panel %1 wide beside the handle and the editor").arg(width));
    };
    CHECK(besidePanel(kShutWidth));

    FProgram->command(QStringLiteral("pin"));
    CHECK(FProgram->expect(QStringLiteral("finished tools open")));
    CHECK(besidePanel(kToolsOpen));

    // The handle dragged 60 px towards the editor, in steps, as a person does.
    const int y = central.bottom() - kEdgeBand / 2;
    const int x = central.x() + kToolsOpen + h / 2;
    CHECK(FProgram->moveTo(QPoint(x, y)));
    CHECK(xdotool({"mousedown", "1"}));
    CHECK(FProgram->expect(QStringLiteral("pressed")));
    CHECK(FProgram->moveTo(QPoint(x + 30, y)));
    CHECK(FProgram->moveTo(QPoint(x + 60, y)));
    CHECK(xdotool({"mouseup", "1"}));
    CHECK(FProgram->expect(QStringLiteral("released")));
    QRect moved;
    CHECK(FProgram->where(QStringLiteral("handle"), &moved));
    QCOMPARE(moved.x() - central.x(), kToolsOpen + 60);
    CHECK(besidePanel(kToolsOpen + 60));
}

QTEST_MAIN(tst_WorkInPanel)
#include "tst_work_in_panel.moc"
