// Loads the installed Qt Designer plugin as Designer does, from Qt's designer plugin folder, and
// makes each widget it offers. Prints the widgets; ends with 0 when all is well.
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cstdio>
#include <memory>

static int fail(const QString& message) {
    std::fprintf(stderr, "designer-plugin: %s\n", qPrintable(message));
    return 1;
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2)
        return fail(QStringLiteral("usage: designer-plugin <installed plugin>"));
    const QFileInfo plugin(QString::fromLocal8Bit(argv[1]));
    const QString designerFolder =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/designer");
    if (plugin.canonicalPath() != QFileInfo(designerFolder).canonicalFilePath())
        return fail(QStringLiteral("%1 is not in Designer's plugin folder %2")
                        .arg(plugin.filePath(), designerFolder));

    QPluginLoader loader(plugin.absoluteFilePath());
    QObject* instance = loader.instance();
    if (!instance)
        return fail(loader.errorString());
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
    if (!collection)
        return fail(QStringLiteral("%1 is no collection of Designer widgets").arg(plugin.filePath()));

    QStringList expected{QStringLiteral("zarel::TZarelAnimationPanel"),
                         QStringLiteral("zarel::TZarelAnimationPanelTabsheet"),
                         QStringLiteral("zarel::TZarelShapePanel")};
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        const std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
        if (!made || QLatin1String(made->metaObject()->className()) != widget->name())
            return fail(QStringLiteral("%1 makes no widget of its class").arg(widget->name()));
        // The form's generated code includes this header: the development package has it.
        const QString header = QStringLiteral("/usr/include/") + widget->includeFile();
        if (!QFileInfo::exists(header))
            return fail(QStringLiteral("%1: %2 is not installed").arg(widget->name(), header));
        std::printf("designer-plugin: %s in group %s, %s\n", qPrintable(widget->name()),
                    qPrintable(widget->group()), qPrintable(header));
        expected.removeOne(widget->name());
    }
    if (!expected.isEmpty())
        return fail(
            QStringLiteral("missing from the widget box: %1").arg(expected.join(QStringLiteral(", "))));
    return 0;
}
