// Writes the left caption strip of the demonstration window, rendered as the program renders it, to
// a PNG file: every device pixel of its off-screen picture at the scale this process runs with
// (QT_SCALE_FACTOR). The end-to-end test at scale 2 compares the real program's screen with it.
//
//   zarel-strip-reference <file.png>     (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "Probes.h"
#include "Unit2.h"

#include <zarel/host/controls/Application.h>
#include <zarel/host/graphics/StyleManager.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarel-strip-reference <file.png>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The program's start-up, without its message loop.
    host::TStyleManager::LoadEmbeddedStyles(QStringLiteral(":/zarel/styles"));
    registerDemoClasses(host::ClassRegistry::Global());
    host::TApplication host;
    host.Initialize();
    host::TStyleManager::TrySetStyle(QStringLiteral("ZarelSystem"), true);
    TForm2* form = host.CreateForm<TForm2>();
    form->Show();
    QCoreApplication::processEvents();

    const host::TBitmap32& picture =
        testing::stripBitmap(testing::PanelChildren(form->AnimationPanel1).strip);
    if (picture.Empty() ||
        !picture.image().convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "zarel-strip-reference: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d device pixels at scale %g\n", argv[1], picture.Width(), picture.Height(),
                picture.Scale());
    return 0;
}
