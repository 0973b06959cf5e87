#include "PanelContainer.h"

#include <zarel/claZarelAnimationPanel.h>

#include <QtDesigner/QDesignerFormWindowInterface>

namespace zarel::designer {

void markModified(QDesignerFormWindowInterface* form) {
    form->setDirty(true);
    emit form->changed();
}

PanelContainer::PanelContainer(TZarelAnimationPanel* panel, QObject* parent)
    : QObject(parent)
    , FPanel(panel) {}

int PanelContainer::count() const {
    return FPanel ? FPanel->PageCount() : 0;
}

QWidget* PanelContainer::widget(int index) const {
    return FPanel ? FPanel->pageWidget(index) : nullptr;
}

int PanelContainer::currentIndex() const {
    return FPanel ? FPanel->TabIndex() : -1;
}

void PanelContainer::setCurrentIndex(int index) {
    if (!FPanel || index == FPanel->TabIndex())
        return;
    FPanel->setCurrentIndex(index);
    // The current page is part of the form: switching it is a change to save.
    if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(FPanel))
        markModified(form);
}

void PanelContainer::addWidget(QWidget* page) {
    if (FPanel)
        FPanel->addPage(page);
}

void PanelContainer::insertWidget(int index, QWidget* page) {
    if (FPanel)
        FPanel->insertPage(index, page);
}

void PanelContainer::remove(int index) {
    // Designer keeps the widget of a deleted page for its undo and gives it a parent of its own: the
    // page is handed back rather than left to the panel.
    if (FPanel)
        FPanel->takePage(index);
}

QObject* PanelContainerFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const {
    auto* panel = qobject_cast<TZarelAnimationPanel*>(object);
    if (!panel || iid != QLatin1String(Q_TYPEID(QDesignerContainerExtension)))
        return nullptr;
    return new PanelContainer(panel, parent);
}

} // namespace zarel::designer
