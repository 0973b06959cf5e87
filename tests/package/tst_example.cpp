// The plain Qt example (examples/plain-qt) as a person uses it, built against an installed package:
// a text editor between a left panel with two pages and a right panel, below a menu bar, above an
// output panel that opens upward by hover and shuts when the pointer leaves. Resting on
// the left panel opens it over the editor (a quick pass does not) and leaving shuts it, the pin holds
// it open with the editor beside it, its inner edge drags it wider, a click on a tab switches pages,
// the button on a page tints the editor, a click opens and shuts the right panel, the toggle action's
// shortcut (F2) opens the panel held with the pointer away until Esc, and the pin and the width are
// there again in the next run (a damaged saved state is refused). ZAREL_DEMO names the program; each
// test keeps the program's settings in a folder of its own (XDG_CONFIG_HOME).
#include "EndToEnd.h"
#include "X11Demo.h"

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;

namespace {

// A panel made with a QWidget parent wears its palette: the strip and the pages its Window, the active
// tab its Highlight, here in Fusion's light palette, which Qt gives a program on a bare X display.
constexpr QRgb kPaletteWindow = 0xEFEFEF;
constexpr QRgb kPaletteHighlight = 0x308CC6;

// The example's window: an 800 x 500 area below its menu bar, the editor between a left panel opening
// to 200 and a right one opening to 180, and below it the strip of the output panel, which opens upward
// to 150. The panels take their colours from Qt's palette, Fusion's light one here. Places and
// pictures below are of that area; the output's strip lies below it.
constexpr int kWidth = 800;
constexpr int kHeight = 500;
constexpr int kOutputOpen = 150;
const QPoint kOverOutputStrip(kWidth / 2, kHeight + 13);
constexpr int kToolsOpen = 200;
constexpr int kNotesOpen = 180;
constexpr QRgb kEditorFace = 0xFFFFFF; // the editor's page in Qt's own style
constexpr QRgb kTinted = 0xFFF3B0;     // the editor once "Einfärben" is clicked

const QPoint kOverToolsStrip(13, 250);
const QPoint kOverNotesStrip(kWidth - 13, 250);
const QPoint kOverTheEditor(kWidth / 2, 250);
// The pin of the open left panel: its header is (26, 2, 171, 25), the pin 2 px inside its right end.
const QPoint kLeftPin(26 + 171 - 25 + 2 + 10, 2 + 2 + 10);
// The two tabs of the left strip (469 px high from row 29) and the first page's button at its top.
const QPoint kFormatTab(13, 29 + 100);
const QPoint kInfoTab(13, 29 + 350);
const QPoint kTintButton(111, 29 + 24);
// In the open right panel's list (its page at 623, 29, 151 x 469, the list 9 px inside): the rows of its
// two notes, and its face below them.
const QRect kNotesListItems(kWidth - kNotesOpen + 20, 29 + 12, 100, 36);
const QRect kNotesListBelowItems(kWidth - kNotesOpen + 20, 29 + 80, 110, 350);
// A spot of the open left panel's first page below its widgets.
const QPoint kPageSpot(100, 400);
// The editor's first line of text, beside the shut (27 px) or the pinned (200 px) left panel.
const QRect kTextBesideShut(30, 5, 60, 20);
const QRect kTextBesidePinned(kToolsOpen + 3, 5, 60, 20);

// The left panel's edge line, in column x.
QString leftEdgeAt(const QImage& image, int x) {
    return styleEdgeLineAt(image, x, QStringLiteral("left panel's edge line"));
}

// The output panel's edge line, in row y of the area with the output's strip: a row of one mid grey
// across the window.
QString outputEdgeAt(const QImage& image, int y) {
    const QRgb grey = rgbAt(image, 0, y);
    if (qRed(grey) != qGreen(grey) || qGreen(grey) != qBlue(grey) || qRed(grey) < 0x80 || qRed(grey) > 0xB0)
        return QStringLiteral("output panel's edge line at row %1: pixel (0, %1) is %2, not a mid grey")
            .arg(y)
            .arg(hex(grey));
    return filled(image, QRect(0, y, kWidth, 1), grey, QStringLiteral("output panel's edge line"));
}

QString textIn(const QImage& image, const QRect& area, QRgb face) {
    return boundsOfOther(image, area, face).isEmpty()
               ? QStringLiteral("no text of the editor in %1").arg(rectText(area))
               : QString();
}

} // namespace

class tst_Example : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hoverOpensOverTheEditorAndLeavingShuts();
    void pinHoldsItOpenWithTheEditorBeside();
    void tabsAndThePageButton();
    void rightPanelOpensByClick();
    void toggleActionShortcut();
    void outputOpensUpwardByHoverAndShuts();
    void aQuickPassDoesNotOpen();
    void draggedWidthAndPinKeptForTheNextRun();
    void aDamagedSavedStateIsRefused();

private:
    // Starts the program with this test's settings folder.
    QString start() {
        FProgram = std::make_unique<X11Demo>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig->path());
        const QString problem = FProgram->start(environment);
        if (!problem.isEmpty())
            return problem;
        if (FProgram->client().width() != kWidth)
            return QStringLiteral("client width %1, not %2").arg(FProgram->client().width()).arg(kWidth);
        FMenuBar = FProgram->client().height() - kHeight - kShutWidth;
        if (FMenuBar <= 10 || FMenuBar >= 60)
            return QStringLiteral(
                       "client height %1: no menu bar above the 800 x 500 area and the output's strip")
                .arg(FProgram->client().height());
        return {};
    }
    // Where the program keeps its settings.
    QString settingsFile() const { return FConfig->filePath(QStringLiteral("Zarel/plain-qt-example.conf")); }
    QString waitFor(const Check& check, const QString& state) {
        return waitForScreen([this] { return grab(); }, check, state);
    }
    // The area below the menu bar; with the output's strip below it.
    QImage grab() const { return FProgram->grab().copy(0, FMenuBar, kWidth, kHeight); }
    QImage grabWithOutput() const { return FProgram->grab().copy(0, FMenuBar, kWidth, kHeight + kShutWidth); }
    QString moveTo(const QPoint& p) { return FProgram->moveTo(p + QPoint(0, FMenuBar)); }
    QString clickAt(const QPoint& p) { return FProgram->clickAt(p + QPoint(0, FMenuBar)); }

    std::unique_ptr<QTemporaryDir> FConfig;
    std::unique_ptr<X11Demo> FProgram;
    int FMenuBar = 0;
};

void tst_Example::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!qEnvironmentVariableIsEmpty("ZAREL_DEMO"), "ZAREL_DEMO must name the example program");
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xwininfo")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
}

void tst_Example::init() {
    FConfig = std::make_unique<QTemporaryDir>();
    QVERIFY(FConfig->isValid());
    const QString problem = start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Both panels shut to their strips, the editor between them.
    const QString wrong = waitFor(
        [](const QImage& image) {
            return firstOf(
                {leftEdgeAt(image, kShutWidth - 1),
                 styleEdgeLineAt(image, kWidth - kShutWidth, QStringLiteral("right edge line")),
                 filled(image, QRect(kOverTheEditor, QSize(1, 1)), kEditorFace, QStringLiteral("editor")),
                 textIn(image, kTextBesideShut, kEditorFace)});
        },
        QStringLiteral("both panels shut"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::cleanup() {
    const QString problem = FProgram->close();
    FProgram.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_Example::hoverOpensOverTheEditorAndLeavingShuts() {
    QVERIFY(moveTo(kOverToolsStrip).isEmpty());
    QString wrong = waitFor(
        [](const QImage& image) {
            return firstOf(
                {leftEdgeAt(image, kToolsOpen - 1),
                 filled(image, QRect(kPageSpot, QSize(1, 1)), kPaletteWindow,
                        QStringLiteral("the first page's face")),
                 // The editor did not move: it lies under the panel, its right part as it was.
                 filled(image, QRect(kOverTheEditor, QSize(1, 1)), kEditorFace, QStringLiteral("editor"))});
        },
        QStringLiteral("left panel open over the editor"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    wrong = waitFor(
        [](const QImage& image) {
            return firstOf({leftEdgeAt(image, kShutWidth - 1), textIn(image, kTextBesideShut, kEditorFace)});
        },
        QStringLiteral("left panel shut again"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::pinHoldsItOpenWithTheEditorBeside() {
    QVERIFY(moveTo(kOverToolsStrip).isEmpty());
    QString wrong = waitFor([](const QImage& image) { return leftEdgeAt(image, kToolsOpen - 1); },
                            QStringLiteral("open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(clickAt(kLeftPin).isEmpty());
    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    // Pinned, the panel stays open and the editor stands beside it: its text begins right of the panel.
    const Check pinned = [](const QImage& image) {
        return firstOf({leftEdgeAt(image, kToolsOpen - 1), textIn(image, kTextBesidePinned, kEditorFace)});
    };
    wrong = waitFor(pinned, QStringLiteral("pinned open, the editor beside it"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = screenStays([this] { return grab(); }, pinned, QStringLiteral("still pinned open"), 500);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Unpinned with the pointer away, it shuts and the editor follows it back.
    QVERIFY(clickAt(kLeftPin).isEmpty());
    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    wrong = waitFor(
        [](const QImage& image) {
            return firstOf({leftEdgeAt(image, kShutWidth - 1), textIn(image, kTextBesideShut, kEditorFace)});
        },
        QStringLiteral("shut after the unpin, the editor back beside the strip"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::tabsAndThePageButton() {
    QVERIFY(moveTo(kOverToolsStrip).isEmpty());
    QString wrong = waitFor([](const QImage& image) { return leftEdgeAt(image, kToolsOpen - 1); },
                            QStringLiteral("open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QImage formatPage = grab();

    QVERIFY(clickAt(kInfoTab).isEmpty());
    wrong = waitFor(
        [&formatPage](const QImage& image) {
            const QRect page(kShutWidth + 2, 31, kToolsOpen - kShutWidth - 6, 60);
            return firstOf({filled(image, QRect(kInfoTab.x() - 8, kInfoTab.y(), 1, 1), kPaletteHighlight,
                                   QStringLiteral("second tab")),
                            filled(image, QRect(kFormatTab.x() - 8, kFormatTab.y(), 1, 1), kPaletteWindow,
                                   QStringLiteral("first tab")),
                            unchanged(image, formatPage, page, QStringLiteral("page")).isEmpty()
                                ? QStringLiteral("the page still shows the first page's widgets")
                                : QString()});
        },
        QStringLiteral("the second page"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(clickAt(kFormatTab).isEmpty());
    wrong = waitFor(
        [](const QImage& image) {
            return filled(image, QRect(kFormatTab.x() - 8, kFormatTab.y(), 1, 1), kPaletteHighlight,
                          QStringLiteral("first tab"));
        },
        QStringLiteral("the first page again"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(clickAt(kTintButton).isEmpty());
    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    wrong = waitFor(
        [](const QImage& image) {
            return filled(image, QRect(kOverTheEditor, QSize(1, 1)), kTinted,
                          QStringLiteral("tinted editor"));
        },
        QStringLiteral("the editor tinted by the page's button"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::rightPanelOpensByClick() {
    const Check shut = [](const QImage& image) {
        return styleEdgeLineAt(image, kWidth - kShutWidth, QStringLiteral("right panel's edge line"));
    };
    const Check open = [](const QImage& image) {
        return styleEdgeLineAt(image, kWidth - kNotesOpen, QStringLiteral("right panel's edge line"));
    };
    // Resting on it opens nothing; a click on its tab opens it, and it stays open with the pointer away.
    QVERIFY(moveTo(kOverNotesStrip).isEmpty());
    QString wrong = screenStays([this] { return grab(); }, shut,
                                QStringLiteral("right panel shut under the pointer"), 600);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(clickAt(kOverNotesStrip).isEmpty());
    wrong = waitFor(open, QStringLiteral("right panel open after a click on its tab"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Its list is drawn: its two notes at the top, its empty face below them, nothing of the narrow
    // list that a slide once left behind.
    wrong = waitFor(
        [](const QImage& image) {
            return firstOf(
                {filled(image, kNotesListBelowItems, kEditorFace, QStringLiteral("the list below its notes")),
                 boundsOfOther(image, kNotesListItems, kEditorFace).isEmpty()
                     ? QStringLiteral("no notes in the list")
                     : QString()});
        },
        QStringLiteral("the notes list drawn"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    wrong = screenStays([this] { return grab(); }, open, QStringLiteral("right panel held open"), 600);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // A click outside shuts it.
    QVERIFY(clickAt(kOverTheEditor).isEmpty());
    wrong = waitFor(
        [](const QImage& image) {
            return styleEdgeLineAt(image, kWidth - kShutWidth, QStringLiteral("right panel's edge line"));
        },
        QStringLiteral("right panel shut"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::toggleActionShortcut() {
    // F2 opens the left panel and holds it open, the pointer over the editor; Esc shuts it.
    QVERIFY(FProgram->keys({QStringLiteral("F2")}).isEmpty());
    const Check open = [](const QImage& image) { return leftEdgeAt(image, kToolsOpen - 1); };
    QString wrong = waitFor(open, QStringLiteral("left panel open after F2"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    wrong = screenStays([this] { return grab(); }, open, QStringLiteral("held open after F2"), 500);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(FProgram->keys({QStringLiteral("Escape")}).isEmpty());
    wrong = waitFor([](const QImage& image) { return leftEdgeAt(image, kShutWidth - 1); },
                    QStringLiteral("left panel shut after Esc"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Resting on the output's strip opens it upward over the lower part of the editor and the side panels'
// strips; leaving it shuts it to its strip again.
void tst_Example::outputOpensUpwardByHoverAndShuts() {
    const auto grabAll = [this] { return grabWithOutput(); };
    QString wrong = waitForScreen(
        grabAll, [](const QImage& image) { return outputEdgeAt(image, kHeight); },
        QStringLiteral("output shut"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(kOverOutputStrip).isEmpty());
    wrong = waitForScreen(
        grabAll,
        [](const QImage& image) {
            return firstOf({outputEdgeAt(image, kHeight + kShutWidth - kOutputOpen),
                            // Its header below the edge line, in Fusion's button face, over the editor.
                            filled(image, QRect(kWidth / 2, kHeight + kShutWidth - kOutputOpen + 8, 1, 10),
                                   kPaletteWindow, QStringLiteral("the output's header"))});
        },
        QStringLiteral("output open upward"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    wrong = waitForScreen(
        grabAll,
        [](const QImage& image) {
            return firstOf({outputEdgeAt(image, kHeight),
                            filled(image, QRect(kWidth / 2, kHeight - 100, 1, 10), kEditorFace,
                                   QStringLiteral("the editor where the output lay"))});
        },
        QStringLiteral("output shut again"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::aQuickPassDoesNotOpen() {
    // On its way to the window's edge the pointer crosses the strip in a few hundredths of a second.
    const QPoint from = FProgram->client().topLeft() + QPoint(0, FMenuBar);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(from.x() + kOverToolsStrip.x()),
                     QString::number(from.y() + kOverToolsStrip.y()), QStringLiteral("sleep"),
                     QStringLiteral("0.04"), QStringLiteral("mousemove"),
                     QString::number(from.x() + kOverTheEditor.x()),
                     QString::number(from.y() + kOverTheEditor.y())})
                .isEmpty());
    const QString wrong = screenStays([this] { return grab(); },
                                      [](const QImage& image) { return leftEdgeAt(image, kShutWidth - 1); },
                                      QStringLiteral("left panel shut after a quick pass"), 600);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::draggedWidthAndPinKeptForTheNextRun() {
    constexpr int kDragged = kToolsOpen + 60;
    QVERIFY(moveTo(kOverToolsStrip).isEmpty());
    QString wrong = waitFor([](const QImage& image) { return leftEdgeAt(image, kToolsOpen - 1); },
                            QStringLiteral("open"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(clickAt(kLeftPin).isEmpty());
    // The inner edge, dragged 60 px to the right: the pinned panel takes the width, the editor follows.
    const QPoint edge = FProgram->client().topLeft() + QPoint(kToolsOpen - 2, FMenuBar + 250);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(edge.x()), QString::number(edge.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                     QString::number(edge.x() + 30), QString::number(edge.y()), QStringLiteral("mousemove"),
                     QString::number(edge.x() + 60), QString::number(edge.y()), QStringLiteral("mouseup"),
                     QStringLiteral("1")})
                .isEmpty());
    const Check wider = [](const QImage& image) {
        return firstOf({leftEdgeAt(image, kDragged - 1),
                        textIn(image, kTextBesidePinned.translated(kDragged - kToolsOpen, 0), kEditorFace)});
    };
    wrong = waitFor(wider, QStringLiteral("pinned open 260 px wide, the editor beside it"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The next run shows it so again.
    QString problem = FProgram->close();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(moveTo(kOverTheEditor).isEmpty());
    wrong = waitFor(wider, QStringLiteral("the next run: pinned open 260 px wide"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_Example::aDamagedSavedStateIsRefused() {
    QString problem = FProgram->close();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray sound = settings.readAll();
    settings.close();
    QVERIFY2(sound.contains("state=@ByteArray("), sound.constData());
    // One state cut short, the other not a state at all: the panels start as new, and the program
    // works as ever.
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(
        QByteArray("[tools]\nstate=@ByteArray(\\0\\0\\0\\x1)\n[notes]\nstate=@ByteArray(zu kurz)\n"));
    settings.close();
    problem = start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QString wrong = waitFor(
        [](const QImage& image) {
            return firstOf({leftEdgeAt(image, kShutWidth - 1),
                            styleEdgeLineAt(image, kWidth - kShutWidth, QStringLiteral("right edge line"))});
        },
        QStringLiteral("both panels shut as new"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(kOverToolsStrip).isEmpty());
    wrong = waitFor([](const QImage& image) { return leftEdgeAt(image, kToolsOpen - 1); },
                    QStringLiteral("the left panel opens at its own width"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(tst_Example)
#include "tst_example.moc"
