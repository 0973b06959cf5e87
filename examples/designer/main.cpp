// A window designed in Qt Designer with the side panel's plugin, compiled with uic: the panel starts
// shut to its strip, opens to the width it was designed with, and holds its pages in the designed
// order with the designed current page.
#include "ui_SidePanelWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    Ui::SidePanelWindow ui;
    ui.setupUi(&window);
    QObject::connect(ui.tintButton, &QPushButton::clicked, ui.editor, [&ui] {
        ui.editor->setStyleSheet(QStringLiteral("QTextEdit { background: #FFF3B0; }"));
    });
    window.show();
    return application.exec();
}
