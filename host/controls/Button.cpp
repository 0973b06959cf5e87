#include "Button.h"

#include <zarel/host/platform/Platform.h>

#include <QPushButton>

namespace host {

TButton::TButton(TComponent* owner)
    : TControl(owner)
    , FButton(new QPushButton(this)) {
    setFocusProxy(FButton);
    SetTabStop(true);
    ApplyBounds({0, 0, 75, 25});
    QObject::connect(FButton, &QPushButton::clicked, FButton, [this] { guarded([this] { Click(); }); });
}

QString TButton::Caption() const {
    return FButton->text();
}

void TButton::SetCaption(const QString& value) {
    FButton->setText(value);
}

void TButton::Click() {
    TControl::Click();
}

void TButton::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    FButton->setGeometry(rect());
}

} // namespace host
