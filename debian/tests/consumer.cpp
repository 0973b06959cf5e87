// A program built against the installed package: a window with a side panel beside an editor. The
// panel is opened from code; the program ends with 0 once it has slid open to its open width.
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* tools = new zarel::TZarelAnimationPanel(&window);
    tools->setTitle(QStringLiteral("Werkzeuge"));
    tools->setOpenWidth(200);
    auto* page = tools->addPage(QStringLiteral("Format"));
    new QPushButton(QStringLiteral("Einfärben"), page);
    row->addWidget(tools);
    row->addWidget(new QTextEdit(&window), 1);
    window.resize(640, 480);
    window.show();

    int result = 1;
    QObject::connect(tools, &zarel::TZarelAnimationPanel::slideFinished, &application, [&](bool open) {
        std::printf("consumer: the panel slid %s, %d px wide\n", open ? "open" : "shut", tools->width());
        result = open && tools->width() == 200 ? 0 : 1;
        application.quit();
    });
    QTimer::singleShot(0, tools, &zarel::TZarelAnimationPanel::expand);
    QTimer::singleShot(10000, &application, [&] {
        std::fprintf(stderr, "consumer: the panel did not finish a slide within 10 s\n");
        application.quit();
    });
    application.exec();
    return result;
}
