#include "Application.h"

#include "Form.h"
#include <zarel/host/platform/Platform.h>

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
    Destroying();
    DestroyComponents();
}

void TApplication::Initialize() {
    QApplication::setFont(defaultFont());
    // Where the program runs on Qt, it follows the pointer and its activation from the start.
    platform().FollowApplication();
}

int TApplication::Run() {
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    return QApplication::exec();
}

} // namespace host
