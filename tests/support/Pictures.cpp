#include "Pictures.h"

#include <zarel/host/graphics/Bitmap32.h>

#include <QColor>

namespace testing {

QString hex(quint32 pixel) {
    return QStringLiteral("0x%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

bool channelsNear(host::TColor32 pixel, int r, int g, int b, int tolerance) {
    return qAbs(qRed(pixel) - r) <= tolerance && qAbs(qGreen(pixel) - g) <= tolerance &&
           qAbs(qBlue(pixel) - b) <= tolerance;
}

bool nearDotGrey(host::TColor32 pixel) {
    return channelsNear(pixel, DotGrey, DotGrey, DotGrey, DotTolerance);
}

QStringList pictureDifferences(const host::TBitmap32& actual, const host::TBitmap32& expected,
                               const std::function<bool(int x, int y)>& isDot, const QString& dotName,
                               int most) {
    QStringList wrong;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            const host::TColor32 a = actual.Pixel(x, y);
            const bool dot = isDot(x, y);
            const bool ok = dot ? nearDotGrey(a) : a == expected.Pixel(x, y);
            if (!ok && wrong.size() < most)
                wrong << QStringLiteral("(%1, %2) is %3, expected %4")
                             .arg(x)
                             .arg(y)
                             .arg(hex(a), dot ? dotName : hex(expected.Pixel(x, y)));
        }
    return wrong;
}

} // namespace testing
