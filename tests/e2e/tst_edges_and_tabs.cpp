// Panels at the bottom and tabs that move, on a real X server (Xvfb with openbox), driven with xdotool
// in zarel-edges: the output panel at the bottom of a plain QMainWindow opens upward while the pointer
// rests on its strip and shuts when it leaves; a tab of the left panel dragged along its strip takes
// another place; a word dragged from the editor (Qt's own drag, with real pointer events) rests on
// the shut left panel's "Suchen" tab, which opens that page, and drops into the line edit there.
#include "EndToEnd.h"
#include "ReportingProgram.h"
#include "X11Demo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

using namespace e2e;

namespace {

constexpr int kOutputOpen = 160;
constexpr int kToolsOpen = 220;

} // namespace

class tst_EdgesAndTabs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bottomPanelOpensUpwardByHoverAndShuts();
    void aTabDraggedToAnotherPlace();
    void aWordDroppedOnAShutPanelsTab();

private:
    QPoint screenPoint(const QPoint& client) const { return FProgram->client().topLeft() + client; }
    QString moveTo(const QPoint& client) {
        const QPoint at = screenPoint(client);
        return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    }
    // A pointer that moves along from `from` to `to` in steps of about 8 px, as a hand moves it.
    QStringList path(const QPoint& from, const QPoint& to) const {
        QStringList steps;
        const int count = std::max(1, int(QLineF(from, to).length() / 8));
        for (int i = 1; i <= count; ++i) {
            const QPoint at = screenPoint(from + (to - from) * i / count);
            steps << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep"
                  << "0.01";
        }
        return steps;
    }
    // The centre of tab `index` of `panel`, in client coordinates.
    QPoint tab(const QString& panel, int index) {
        FProgram->command(QStringLiteral("tabs ") + panel);
        QString rest;
        for (int i = 0;; ++i) {
            if (!FProgram->expectPrefix(QStringLiteral("tab %1 %2 ").arg(panel).arg(i), &rest).isEmpty())
                return {};
            if (i == index) {
                const QStringList xy = rest.split(QLatin1Char(' '));
                return {xy.value(0).toInt(), xy.value(1).toInt()};
            }
        }
    }
    QRect where(const QString& name) {
        FProgram->command(QStringLiteral("where ") + name);
        QString rest;
        if (!FProgram->expectPrefix(QStringLiteral("at ") + name + QLatin1Char(' '), &rest).isEmpty())
            return {};
        const QStringList r = rest.split(QLatin1Char(' '));
        return {r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()};
    }

    std::unique_ptr<ReportingProgram> FProgram;
};

void tst_EdgesAndTabs::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xwininfo")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
}

void tst_EdgesAndTabs::init() {
    FProgram = std::make_unique<ReportingProgram>();
    const QString problem = FProgram->start(QStringLiteral(ZAREL_EDGES_PROGRAM));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_EdgesAndTabs::cleanup() {
    if (!FProgram)
        return;
    const QString problem = FProgram->close();
    FProgram.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_EdgesAndTabs::bottomPanelOpensUpwardByHoverAndShuts() {
    const QRect client(QPoint(0, 0), FProgram->client().size());
    const auto grab = [this] {
        const QRect c = FProgram->client();
        return QGuiApplication::primaryScreen()->grabWindow(0, c.x(), c.y(), c.width(), c.height()).toImage();
    };
    // The output's edge line: a row of one grey across the window, at its inner (upper) edge.
    const auto edgeAt = [&](int row) -> Check {
        return [row, client](const QImage& image) {
            const QRgb grey = rgbAt(image, 0, row);
            if (qRed(grey) != qGreen(grey) || qRed(grey) < 0x80 || qRed(grey) > 0xB0)
                return QStringLiteral("no edge line in row %1: %2").arg(row).arg(hex(grey));
            return filled(image, QRect(0, row, client.width(), 1), grey, QStringLiteral("edge line"));
        };
    };
    QString wrong = waitForScreen(grab, edgeAt(client.height() - kShutWidth), QStringLiteral("output shut"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(QPoint(client.width() / 2, client.height() - 13)).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("finished output open %1").arg(kOutputOpen)).isEmpty());
    wrong = waitForScreen(grab, edgeAt(client.height() - kOutputOpen), QStringLiteral("output open upward"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(QPoint(client.width() / 2, client.height() / 3)).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("finished output shut %1").arg(kShutWidth)).isEmpty());
    wrong = waitForScreen(grab, edgeAt(client.height() - kShutWidth), QStringLiteral("output shut again"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_EdgesAndTabs::aTabDraggedToAnotherPlace() {
    const QPoint first = tab(QStringLiteral("tools"), 0);
    const QPoint last = tab(QStringLiteral("tools"), 2);
    QVERIFY(!first.isNull() && !last.isNull());
    QVERIFY(moveTo(first).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("finished tools open %1").arg(kToolsOpen)).isEmpty());
    QVERIFY(
        xdotool(QStringList{"mousedown", "1"} + path(first, last) + QStringList{"mouseup", "1"}).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("moved tools 0 1")).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("moved tools 1 2")).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("order tools Suchen Info Format")).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("current tools 2")).isEmpty());
    // The dragged page is still the one shown, and its tab lies under the pointer.
    QCOMPARE(tab(QStringLiteral("tools"), 2), last);
}

void tst_EdgesAndTabs::aWordDroppedOnAShutPanelsTab() {
    FProgram->command(QStringLiteral("select"));
    QString rest;
    QVERIFY(FProgram->expectPrefix(QStringLiteral("word "), &rest).isEmpty());
    const QPoint word(rest.section(QLatin1Char(' '), 0, 0).toInt(),
                      rest.section(QLatin1Char(' '), 1, 1).toInt());
    const QPoint searchTab = tab(QStringLiteral("tools"), 1);
    QVERIFY(!searchTab.isNull());
    // Pressed on the selected word and moved on: Qt's drag starts, and the pointer comes to rest on
    // the shut panel's "Suchen" tab.
    QVERIFY(moveTo(word).isEmpty());
    QVERIFY(xdotool(QStringList{"mousedown", "1"} + path(word, searchTab)).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("current tools 1")).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("finished tools open %1").arg(kToolsOpen)).isEmpty());
    // On to the line edit of the page that opened, and let go there.
    const QRect find = where(QStringLiteral("find"));
    QVERIFY(!find.isEmpty());
    QVERIFY(xdotool(path(searchTab, find.center()) + QStringList{"mouseup", "1"}).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("text find Wortsuche")).isEmpty());
    // The drop is over: the ordinary rules decide again. A click in the editor, away from the panel,
    // shuts it (the line edit may have taken the focus with the drop).
    const QPoint away = screenPoint(QPoint(FProgram->client().width() - 100, 100));
    QVERIFY(
        xdotool({"mousemove", QString::number(away.x()), QString::number(away.y()), "click", "1"}).isEmpty());
    QVERIFY(FProgram->expect(QStringLiteral("finished tools shut %1").arg(kShutWidth)).isEmpty());
}

QTEST_MAIN(tst_EdgesAndTabs)
#include "tst_edges_and_tabs.moc"
