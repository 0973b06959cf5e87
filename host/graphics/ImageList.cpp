#include "ImageList.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Resources.h>

#include <QPainter>

namespace host {

TImageList::TImageList(TComponent* owner)
    : TComponent(owner) {}

void TImageList::AddResource(const QString& name) {
    const QByteArray bytes = loadResource(QString(), name, name, kMaxPictureBytes);
    QImage image;
    if (!image.loadFromData(bytes))
        throw EReadError(messages::SPictureUnreadable(name));
    if (image.width() != FWidth || image.height() != FHeight)
        throw EReadError(messages::SPictureSize(name, image.width(), image.height(), FWidth, FHeight));
    FImages.append(image.convertToFormat(QImage::Format_ARGB32));
}

void TImageList::GetBitmap(int index, QImage& bitmap) const {
    bitmap = QImage(FWidth, FHeight, QImage::Format_ARGB32);
    bitmap.fill(Qt::transparent);
    if (index < 0 || index >= Count())
        return;
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, FImages.at(index));
}

} // namespace host
