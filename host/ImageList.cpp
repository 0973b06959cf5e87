/*
 * Keeps images of one common size, loaded from the embedded resources and addressed by the order
 * in which they were added, and defines the constructor of TDataModule.
 */
#include "ImageList.h"

#include "HostErrors.h"

#include <QPainter>

namespace host {

TImageList::TImageList(TComponent* owner)
    : TComponent(owner) {}

void TImageList::AddResource(const QString& name) {
    const QByteArray bytes = loadResource(QString(), name, name);
    QImage image;
    if (!image.loadFromData(bytes))
        throw EReadError(QStringLiteral("Bild %1 ist nicht lesbar").arg(name));
    // Checked against the size in force now, so the list's size must be set before images are
    // added.
    if (image.width() != FWidth || image.height() != FHeight)
        throw EReadError(QStringLiteral("Bild %1 hat %2 × %3 Pixel, erwartet %4 × %5")
                             .arg(name)
                             .arg(image.width())
                             .arg(image.height())
                             .arg(FWidth)
                             .arg(FHeight));
    FImages.append(image.convertToFormat(QImage::Format_ARGB32));
}

// The bitmap is replaced in any case: an index out of range yields a fully transparent image of
// the list's size.
void TImageList::GetBitmap(int index, QImage& bitmap) const {
    bitmap = QImage(FWidth, FHeight, QImage::Format_ARGB32);
    bitmap.fill(Qt::transparent);
    if (index < 0 || index >= Count())
        return;
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, FImages.at(index));
}

TDataModule::TDataModule(TComponent* owner)
    : TComponent(owner) {}

} // namespace host
