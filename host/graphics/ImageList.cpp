/*
 * Decodes embedded pictures into two parallel lists, one at the list's size and one at twice that,
 * and hands out copies by index. AddResource checks a picture against the width and height in
 * force at that moment, so these must be set before pictures are added. Both versions are loaded
 * before either list grows, so an exception leaves the lists as they were.
 */
#include "ImageList.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Resources.h>

#include <QPainter>

#include <optional>

namespace host {

TImageList::TImageList(TComponent* owner)
    : TComponent(owner) {}

namespace {
// Device pixels per logical pixel of the detailed versions.
constexpr int kDetailedScale = 2;

QImage readPicture(const QString& name, const QByteArray& bytes, int width, int height) {
    QImage image;
    if (!image.loadFromData(bytes))
        throw EReadError(messages::SPictureUnreadable(name));
    if (image.width() != width || image.height() != height)
        throw EReadError(messages::SPictureSize(name, image.width(), image.height(), width, height));
    return image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

QString TImageList::Name2x(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // With no dot at all, a dot in a directory name or one that opens the file name, there is no
    // extension to keep and the suffix goes to the end: "a.b/pin" has its dot at 1 and its slash
    // at 3 and gives "a.b/pin-2x".
    if (dot <= slash + 1)
        return name + QStringLiteral("-2x");
    return name.left(dot) + QStringLiteral("-2x") + name.mid(dot);
}

void TImageList::AddResource(const QString& name) {
    const QImage image =
        readPicture(name, loadResource(QString(), name, name, kMaxPictureBytes), FWidth, FHeight);
    QImage image2x;
    const QString name2x = Name2x(name);
    std::optional<QByteArray> bytes2x;
    try {
        bytes2x = loadResource(QString(), name2x, name2x, kMaxPictureBytes);
    } catch (const EResNotFound&) {
        // Only the plain version: screens with more device pixels show it enlarged.
    }
    if (bytes2x)
        image2x = readPicture(name2x, *bytes2x, FWidth * kDetailedScale, FHeight * kDetailedScale);
    FImages.append(image);
    // A missing detailed version is appended as a null image, which keeps one index valid for both
    // lists.
    FImages2x.append(image2x);
}

void TImageList::GetBitmap(int index, QImage& bitmap) const {
    bitmap = QImage(FWidth, FHeight, QImage::Format_ARGB32);
    bitmap.fill(Qt::transparent);
    if (index < 0 || index >= Count())
        return;
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, FImages.at(index));
}

void TImageList::GetBitmap2x(int index, QImage& bitmap) const {
    bitmap = QImage();
    if (index < 0 || index >= Count() || FImages2x.at(index).isNull())
        return;
    bitmap = FImages2x.at(index).copy();
    bitmap.setDevicePixelRatio(kDetailedScale);
}

} // namespace host
