#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>

#include <functional>

namespace zarel::designer {

// One of our widgets in Qt Designer's widget box: how Designer shows it, what it writes into a
// form, and how it makes one.
struct WidgetDescription {
    QString className;
    QString includeFile;
    QString toolTip;
    bool container;
    QString domXml;
    std::function<QWidget*(QWidget* parent)> create;
};

class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    WidgetPlugin(WidgetDescription description, QObject* parent);

    QString name() const override { return FDescription.className; }
    QString group() const override;
    QString toolTip() const override { return FDescription.toolTip; }
    QString whatsThis() const override { return FDescription.toolTip; }
    QString includeFile() const override { return FDescription.includeFile; }
    QIcon icon() const override;
    bool isContainer() const override { return FDescription.container; }
    QWidget* createWidget(QWidget* parent) override { return FDescription.create(parent); }
    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override { return FDescription.domXml; }

private:
    WidgetDescription FDescription;
    bool FInitialized = false;
};

// The side panel, its page and the shape panel for Qt Designer. Widgets made here are in the
// designing state of the host library: no slide starts, the designed width is the open width, the pin
// shows no glyph; the panel is a page container, and a page switched by a click on a tab, by Ctrl+Tab
// or through Designer marks the form modified.
class ZarelWidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ZarelWidgetCollection(QObject* parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FWidgets; }

private:
    QList<QDesignerCustomWidgetInterface*> FWidgets;
};

} // namespace zarel::designer
