#include "Label.h"

#include <zarel/host/platform/Platform.h>

#include <QEvent>
#include <QPainter>

namespace host {

TLabel::TLabel(TComponent* owner)
    : TControl(owner) {
    SetWindowless();
    ApplyBounds({0, 0, 65, 17});
}

void TLabel::SetCaption(const QString& value) {
    FCaption = value;
    AdjustBounds();
    update();
}

void TLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
    FWordWrap = value;
    AdjustBounds();
    update();
}

void TLabel::Loaded() {
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || IsLoading())
        return;
    const QFontMetrics metrics(font());
    if (FWordWrap) {
        const QRect r =
            metrics.boundingRect(QRect(0, 0, std::max(1, Width()), 100000), Qt::TextWordWrap, FCaption);
        SetBounds(Left(), Top(), Width(), std::max(metrics.height(), r.height()));
    } else {
        SetBounds(Left(), Top(), metrics.horizontalAdvance(FCaption), metrics.height());
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(rect(), flags, FCaption);
}

void TLabel::changeEvent(QEvent* event) {
    TControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        guarded([&] { AdjustBounds(); });
}

} // namespace host
