#pragma once

#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QExtensionFactory>

#include <QPointer>

namespace zarel {
class TZarelAnimationPanel;
}

class QDesignerFormWindowInterface;

namespace zarel::designer {

// Marks a form of Designer's as modified and tells those who watch it that it changed (a change that
// is not one of the form's commands, which mark the form themselves).
void markModified(QDesignerFormWindowInterface* form);

// The side panel's pages as Qt Designer manages a multi-page container: count, add, insert, remove
// and the current page. A page Designer inserts itself is a plain widget, which the panel carries on a
// page of its own.
class PanelContainer : public QObject, public QDesignerContainerExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)

public:
    PanelContainer(TZarelAnimationPanel* panel, QObject* parent);

    bool canAddWidget() const override { return true; }
    bool canRemove(int) const override { return true; }
    int count() const override;
    QWidget* widget(int index) const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    void addWidget(QWidget* page) override;
    void insertWidget(int index, QWidget* page) override;
    void remove(int index) override;

private:
    QPointer<TZarelAnimationPanel> FPanel;
};

class PanelContainerFactory : public QExtensionFactory {
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

} // namespace zarel::designer
