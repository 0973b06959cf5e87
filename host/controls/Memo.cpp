#include "Memo.h"

#include <QPlainTextEdit>

namespace host {

TMemo::TMemo(TComponent* owner)
    : TControl(owner)
    , FEditor(new QPlainTextEdit(this)) {
    FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFocusProxy(FEditor);
    SetTabStop(true);
    ApplyBounds({0, 0, 185, 89});
}

QStringList TMemo::Lines() const {
    return FEditor->toPlainText().split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines) {
    FEditor->setPlainText(lines.join(QLatin1Char('\n')));
}

void TMemo::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    FEditor->setGeometry(rect());
}

} // namespace host
