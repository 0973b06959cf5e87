#include "Edit.h"

#include <QLineEdit>

namespace host {

TEdit::TEdit(TComponent* owner)
    : TControl(owner)
    , FEditor(new QLineEdit(this)) {
    setFocusProxy(FEditor);
    SetTabStop(true);
    ApplyBounds({0, 0, 121, 21});
}

QString TEdit::Text() const {
    return FEditor->text();
}

void TEdit::SetText(const QString& value) {
    FEditor->setText(value);
}

void TEdit::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    FEditor->setGeometry(rect());
}

} // namespace host
