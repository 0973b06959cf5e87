#include "EndToEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace e2e {

namespace {

// Saves the picture beside the test executable as <test>-<function>[-<row>].png; answers the path.
QString saveBesideTest(const QImage& image) {
    QString file =
        QStringLiteral("%1-%2").arg(QCoreApplication::applicationName().remove(QStringLiteral("tst_")),
                                    QString::fromLatin1(QTest::currentTestFunction()));
    if (QTest::currentDataTag())
        file += '-' + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    file = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(file + QStringLiteral(".png"));
    image.save(file);
    return file;
}

} // namespace

int tabTopRow(const Strip& strip, int index) {
    const double tabHeight = double(kStripHeight - kStripOffsetTop) / strip.tabs;
    return int(std::nearbyint(index * tabHeight + kStripOffsetTop)) - 1;
}

QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

QString hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QString filled(const QImage& image, const QRect& area, QRgb colour, const QString& what) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgbAt(image, x, y) != colour)
                return QStringLiteral("%1: pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(x)
                    .arg(y)
                    .arg(hex(rgbAt(image, x, y)), hex(colour));
    return {};
}

QString column(const QImage& image, int x, QRgb colour, const QString& what) {
    return filled(image, QRect(x, 0, 1, image.height()), colour, what);
}

QString styleEdgeLineAt(const QImage& image, int x, const QString& what) {
    const QRgb grey = rgbAt(image, x, 0);
    if (qRed(grey) != qGreen(grey) || qGreen(grey) != qBlue(grey) || qRed(grey) < 0x80 || qRed(grey) > 0xB0)
        return QStringLiteral("%1 at %2: pixel (%2, 0) is %3, not a mid grey")
            .arg(what)
            .arg(x)
            .arg(hex(grey));
    return column(image, x, grey, what);
}

QString matches(const QImage& image, const QPoint& at, const QImage& reference, const QString& what) {
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (rgbAt(image, at.x() + x, at.y() + y) != rgbAt(reference, x, y))
                return QStringLiteral("%1: pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(hex(rgbAt(image, at.x() + x, at.y() + y)), hex(rgbAt(reference, x, y)));
    return {};
}

QString unchanged(const QImage& image, const QImage& before, const QRect& area, const QString& what) {
    return matches(image, area.topLeft(), before.copy(area), what);
}

QRect boundsOfOther(const QImage& image, const QRect& area, QRgb colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgbAt(image, x, y) != colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString rectText(const QRect& r) {
    return r.isNull()
               ? QStringLiteral("nothing")
               : QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString pictureAt(const QImage& image, int centralLeft, int centralRight, int left, const QImage& picture) {
    const QRect expected(left, kPictureTop, kPictureWidth, kPictureHeight);
    const QRect found = boundsOfOther(
        image, QRect(QPoint(centralLeft, 0), QPoint(centralRight, kClientHeight - 1)), kCentralFace);
    if (found != expected)
        return QStringLiteral("picture at %1, expected %2").arg(rectText(found), rectText(expected));
    return picture.isNull() ? QString()
                            : matches(image, expected.topLeft(), picture, QStringLiteral("picture"));
}

namespace {

struct TabPlace {
    int y1, y2; // top rows of this tab and the next
    int x1, x2; // outline side column (left strip) or left end, and the right end
    QString name;
};

TabPlace tabPlace(const Strip& strip, int index) {
    return {kStripTop + tabTopRow(strip, index), kStripTop + tabTopRow(strip, index + 1),
            strip.left + (strip.leftSide ? 2 : -1),
            strip.left + (strip.leftSide ? kStripWidth : kStripWidth - 2),
            QStringLiteral("%1 strip, tab %2").arg(strip.leftSide ? "left" : "right").arg(index)};
}

} // namespace

QString tabFace(const QImage& image, const Strip& strip, int index, bool active) {
    const auto [y1, y2, x1, x2, tab] = tabPlace(strip, index);
    const QRect outline = strip.leftSide ? QRect(QPoint(x1 + 1, y1), QPoint(x2 - 1, y1))
                                         : QRect(QPoint(strip.left, y1), QPoint(x2 - 1, y1));
    QString problem = filled(image, outline, kLine, tab + QStringLiteral(" outline"));
    if (!problem.isEmpty())
        return problem;
    const QRgb fill = active ? kActiveTab : kStripFace;
    // A column between the outline (or the strip's open end) and the caption, clear of the dots.
    const int clearColumn = strip.leftSide ? x1 + 3 : strip.left + 3;
    return filled(image, QRect(QPoint(clearColumn, y1 + 4), QPoint(clearColumn, y2 - 4)), fill,
                  tab + QStringLiteral(" fill"));
}

QString stripTab(const QImage& image, const Strip& strip, int index, bool active, bool focused) {
    QString problem = tabFace(image, strip, index, active);
    if (!problem.isEmpty())
        return problem;
    const auto [y1, y2, x1, x2, tab] = tabPlace(strip, index);
    const QRgb fill = active ? kActiveTab : kStripFace;
    const int dotRow = y1 + 2;
    for (int x = x1 + 2; x < x2 - 2; ++x) {
        const QRgb seen = rgbAt(image, x, dotRow);
        const bool dot = active && focused && (x - x1 - 2) % 2 == 0;
        const bool ok = dot ? std::abs(qRed(seen) - kFocusDot) <= 2 &&
                                  std::abs(qGreen(seen) - kFocusDot) <= 2 &&
                                  std::abs(qBlue(seen) - kFocusDot) <= 2
                            : seen == fill;
        if (!ok)
            return QStringLiteral("%1 focus frame row: pixel (%2, %3) is %4, expected %5")
                .arg(tab)
                .arg(x)
                .arg(dotRow)
                .arg(hex(seen), dot ? QStringLiteral("a dot of grey %1").arg(kFocusDot) : hex(fill));
    }
    return {};
}

QString stripState(const QImage& image, const Strip& strip, int active, bool focused) {
    for (int i = 0; i < strip.tabs; ++i) {
        const QString problem = stripTab(image, strip, i, i == active, focused);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString activeTab(const QImage& image, const Strip& strip, int active) {
    for (int i = 0; i < strip.tabs; ++i) {
        const QString problem = tabFace(image, strip, i, i == active);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString pinGlyph(const QImage& image, const QImage& glyphs, const QString& what) {
    const QImage glyph = glyphs.copy(0, 0, glyphs.width() / 4, glyphs.height());
    const QPoint at = kPinButton.topLeft() + QPoint((kPinButton.width() - glyph.width()) / 2,
                                                    (kPinButton.height() - glyph.height()) / 2);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255 &&
                rgbAt(image, at.x() + x, at.y() + y) != rgbAt(glyph, x, y))
                return QStringLiteral(
                           "pin button does not show the %1 pin: pixel (%2, %3) is %4, expected %5")
                    .arg(what)
                    .arg(at.x() + x)
                    .arg(at.y() + y)
                    .arg(hex(rgbAt(image, at.x() + x, at.y() + y)), hex(rgbAt(glyph, x, y)));
    return {};
}

QString firstOf(std::initializer_list<QString> problems) {
    for (const QString& problem : problems)
        if (!problem.isEmpty())
            return problem;
    return {};
}

QString bothShut(const QImage& image) {
    return firstOf(
        {column(image, kShutWidth - 1, kLine, QStringLiteral("left panel's edge line")),
         column(image, kClientWidth - kShutWidth, kLine, QStringLiteral("right panel's edge line"))});
}

QString startLayout(const QImage& image, const QImage& picture) {
    return firstOf(
        {bothShut(image), column(image, kShutWidth, kCentralFace, QStringLiteral("left of the picture")),
         column(image, kClientWidth - kShutWidth - 1, kCentralFace, QStringLiteral("right of the picture")),
         pictureAt(image, kShutWidth, kClientWidth - kShutWidth - 1, kPictureLeftAtStart, picture)});
}

QString startScreen(const QImage& image, const QImage& picture) {
    return firstOf({startLayout(image, picture), stripState(image, kLeftStrip, 0, false),
                    stripState(image, kRightStrip, 0, true)});
}

QString leftOpen(const QImage& image) {
    return firstOf({column(image, kLeftOpenWidth - 1, kLine, QStringLiteral("open left panel's edge line")),
                    filled(image, QRect(kLeftOpenWidth - 3, 0, 2, kClientHeight), kPanelFace,
                           QStringLiteral("open left panel beside its page")),
                    filled(image, QRect(kShutWidth, kStripTop + 1, 1, kStripHeight - 2), kStripFace,
                           QStringLiteral("page face"))});
}

QString pinnedLayout(const QImage& image, const QImage& picture) {
    return firstOf(
        {leftOpen(image), column(image, kLeftOpenWidth, kCentralFace, QStringLiteral("central panel's edge")),
         pictureAt(image, kLeftOpenWidth, kClientWidth - kShutWidth - 1, kPictureLeftPinned, picture)});
}

QString loadGlyphs(const QString& name, QImage* glyphs) {
    const QString path = QStringLiteral(ZAREL_RESOURCE_DIR "/pins/") + name;
    if (!glyphs->load(path))
        return QStringLiteral("cannot read %1").arg(path);
    *glyphs = glyphs->convertToFormat(QImage::Format_ARGB32);
    return {};
}

QString waitForScreen(const Grab& grab, const Check& check, const QString& state, QImage* seen) {
    QImage image;
    QString problem;
    const bool reached = QTest::qWaitFor(
        [&] {
            image = grab();
            problem = check(image);
            return problem.isEmpty();
        },
        kDeadlineMs);
    if (seen)
        *seen = image;
    if (reached)
        return {};
    return QStringLiteral("%1 not reached within %2 ms: %3 (screen saved to %4)")
        .arg(state)
        .arg(kDeadlineMs)
        .arg(problem, saveBesideTest(image));
}

QString screenStays(const Grab& grab, const Check& check, const QString& state, int ms) {
    QImage image;
    QString problem;
    const bool broken = QTest::qWaitFor(
        [&] {
            image = grab();
            problem = check(image);
            return !problem.isEmpty();
        },
        ms);
    if (!broken)
        return {};
    return QStringLiteral("%1 did not last %2 ms: %3 (screen saved to %4)")
        .arg(state)
        .arg(ms)
        .arg(problem, saveBesideTest(image));
}

QString runTool(const QString& program, const QStringList& arguments, QString* output,
                const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 %2: did not finish").arg(program, arguments.join(' '));
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2: exit code %3: %4")
            .arg(program, arguments.join(' '))
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return {};
}

QString demoProgram() {
    const QByteArray chosen = qgetenv("ZAREL_DEMO");
    return chosen.isEmpty() ? QStringLiteral(ZAREL_DEMO_PROGRAM) : QString::fromLocal8Bit(chosen);
}

} // namespace e2e
