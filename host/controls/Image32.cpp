#include "Image32.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Resources.h>

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace host {

const Resampler& findResampler(const QString& className) {
    static const QList<Resampler> resamplers = {
        {QStringLiteral("TNearestResampler"), Qt::FastTransformation},
        {QStringLiteral("TLinearResampler"), Qt::SmoothTransformation},
    };
    for (const Resampler& r : resamplers)
        if (r.className.compare(className, Qt::CaseInsensitive) == 0)
            return r;
    throw EReadError(messages::SResamplerNotFound(className));
}

TImage32::TImage32(TComponent* owner)
    : TControl(owner)
    , FResampler(&findResampler(QStringLiteral("TNearestResampler"))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyBounds({0, 0, 192, 192});
}

void TImage32::SetBitmap(const QImage& image) {
    FBitmap = image.convertToFormat(QImage::Format_RGB32);
    InvalidateCache();
}

void TImage32::LoadBitmapResource(const QString& name) {
    QImage image;
    if (!image.loadFromData(loadResource(QString(), name, name, kMaxPictureBytes)))
        throw EReadError(messages::SPictureUnreadable(name));
    SetBitmap(image);
}

void TImage32::SetResamplerClassName(const QString& name) {
    FResampler = &findResampler(name);
    InvalidateCache();
}

void TImage32::SetScale(double value) {
    FScale = value;
    InvalidateCache();
}

void TImage32::SetScaleMode(TScaleMode value) {
    FScaleMode = value;
    InvalidateCache();
}

void TImage32::SetBitmapAlign(TBitmapAlign value) {
    FBitmapAlign = value;
    update();
}

void TImage32::InvalidateCache() {
    FScaled = QImage();
    update();
}

void TImage32::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (FBitmap.isNull())
        return;
    const double scale = FScaleMode == TScaleMode::smScale ? FScale : 1.0;
    const double w = std::round(FBitmap.width() * scale);
    const double h = std::round(FBitmap.height() * scale);
    if (!(w >= 1 && h >= 1)) // nothing to draw; also a scale that is not a number
        return;
    QPointF origin(0, 0);
    if (FBitmapAlign == TBitmapAlign::baCenter)
        origin = QPointF(std::trunc((width() - w) / 2), std::trunc((height() - h) / 2));
    if (w * h <= MaxCachedPixels) {
        if (FScaled.isNull())
            FScaled = FBitmap.scaled(int(w), int(h), Qt::IgnoreAspectRatio, FResampler->mode);
        painter.drawImage(origin, FScaled);
        return;
    }
    // Too large to keep scaled: only the part that shows is sampled, through the painter.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FResampler->mode == Qt::SmoothTransformation);
    painter.translate(origin);
    painter.scale(w / FBitmap.width(), h / FBitmap.height());
    painter.drawImage(QPointF(0, 0), FBitmap);
}

} // namespace host
