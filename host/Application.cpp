/*
 * Sets the application-wide font, then shows the main form and returns the event loop's exit code,
 * or 0 at once without a main form.
 */
#include "Application.h"

#include "Form.h"

#include <QApplication>

namespace host {

QFont defaultFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    return font;
}

TApplication::TApplication()
    : TComponent(nullptr) {}

TApplication::~TApplication() {
    // Runs here, before the members and the TComponent base are destroyed.
    Destroying();
    DestroyComponents();
}

void TApplication::Initialize() {
    QApplication::setFont(defaultFont());
}

int TApplication::Run() {
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    return QApplication::exec();
}

} // namespace host
