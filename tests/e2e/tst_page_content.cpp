// What a page holds, on a real X server (Xvfb with openbox): the page of zarel-page-content holds item
// views, text editors, a graphics view, a scroll area of labels, a label with a native window, an
// OpenGL widget (where Xvfb offers OpenGL) and a font combo box. The panel is opened by the pointer, by
// code, by the pin and by a click on a tab, with the palette and a style sheet changed while it is
// open; the program compares its own widgets on the screen with what it paints after every step of
// every slide and when asked, and says which ones are stale. No widget of the page may be resized by a
// slide.
#include "EndToEnd.h"
#include "ReportingProgram.h"
#include "X11Demo.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

using namespace e2e;

namespace {

constexpr int kOpenWidth = 320;

} // namespace

class tst_PageContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void drawnThroughEverySlide_data();
    void drawnThroughEverySlide();

private:
    // The panel's slide has ended, open or shut, with nothing stale and nothing resized on the way.
    QString slideEnds(bool open) {
        const QString problem = FProgram->expect(open ? QStringLiteral("finished open %1").arg(kOpenWidth)
                                                      : QStringLiteral("finished shut %1").arg(kShutWidth));
        return problem.isEmpty() ? nothingStaleSince() : problem;
    }
    // Asks the program to look now; empty when every widget showed what it paints.
    QString checkNow() {
        FProgram->command(QStringLiteral("check"));
        QString rest;
        const QString problem = FProgram->expectPrefix(QStringLiteral("checked "), &rest);
        return problem.isEmpty() ? nothingStaleSince() : problem;
    }
    QString nothingStaleSince() {
        const QStringList stale = FProgram->linesSince(FChecked, QStringLiteral("stale "));
        const QStringList resized = FProgram->linesSince(FChecked, QStringLiteral("resized "));
        FChecked = FProgram->next();
        return (stale + resized).join(QStringLiteral("; "));
    }
    QString moveTo(int x, int y) {
        const QPoint at = FProgram->client().topLeft() + QPoint(x, y);
        return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    }
    QString clickAt(int x, int y) {
        const QPoint at = FProgram->client().topLeft() + QPoint(x, y);
        return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    std::unique_ptr<ReportingProgram> FProgram;
    int FChecked = 0;
};

void tst_PageContent::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xwininfo")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + " not found: run scripts/install-deps"));
}

void tst_PageContent::cleanup() {
    if (!FProgram)
        return;
    const QString problem = FProgram->close();
    FProgram.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_PageContent::drawnThroughEverySlide_data() {
    QTest::addColumn<bool>("openGl");
    QTest::newRow("native label") << false;
    QTest::newRow("OpenGL widget") << true;
}

void tst_PageContent::drawnThroughEverySlide() {
    QFETCH(bool, openGl);
    FProgram = std::make_unique<ReportingProgram>();
    const QString problem = FProgram->start(QStringLiteral(ZAREL_PAGE_CONTENT_PROGRAM),
                                            openGl ? QStringList{QStringLiteral("--opengl")} : QStringList{});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QString hasOpenGl;
    QVERIFY(FProgram->expectPrefix(QStringLiteral("opengl "), &hasOpenGl).isEmpty());
    if (openGl && hasOpenGl != QLatin1String("yes"))
        QSKIP("This X server offers no OpenGL");
    FChecked = FProgram->next();

    const int middle = FProgram->client().height() / 2;
    // The pointer opens it and, once it has left, shuts it.
    QVERIFY(moveTo(13, middle).isEmpty());
    QString wrong = slideEnds(true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY2((wrong = checkNow()).isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(700, middle).isEmpty());
    QVERIFY2((wrong = slideEnds(false)).isEmpty(), qPrintable(wrong));

    // From code, then pinned with the other page current and switched back by a click on its tab.
    FProgram->command(QStringLiteral("expand"));
    QVERIFY2((wrong = slideEnds(true)).isEmpty(), qPrintable(wrong));
    FProgram->command(QStringLiteral("collapse"));
    QVERIFY2((wrong = slideEnds(false)).isEmpty(), qPrintable(wrong));
    FProgram->command(QStringLiteral("page 1"));
    FProgram->command(QStringLiteral("pin"));
    QVERIFY2((wrong = slideEnds(true)).isEmpty(), qPrintable(wrong));
    QVERIFY(clickAt(13, 29 + 60).isEmpty()); // the first tab, at the strip's top
    QTest::qWait(200);
    QVERIFY2((wrong = checkNow()).isEmpty(), qPrintable(wrong));

    // A palette and a style sheet that the application changes while the panel is open.
    FProgram->command(QStringLiteral("dark"));
    QTest::qWait(200);
    QVERIFY2((wrong = checkNow()).isEmpty(), qPrintable(wrong));
    FProgram->command(QStringLiteral("tint"));
    QTest::qWait(200);
    QVERIFY2((wrong = checkNow()).isEmpty(), qPrintable(wrong));
    QVERIFY(moveTo(700, middle).isEmpty());
    FProgram->command(QStringLiteral("unpin"));
    QVERIFY2((wrong = slideEnds(false)).isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(tst_PageContent)
#include "tst_page_content.moc"
