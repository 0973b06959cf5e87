#include "Component.h"

namespace host {

TComponent::TComponent(TComponent* owner) {
    if (owner) {
        owner->InsertComponent(this);
        FDesigning = owner->FDesigning;
    }
}

TComponent::~TComponent() {
    Destroying();
    SendFreeNotifications();
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    for (TComponent* component : FComponents)
        if (component->FName.compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

void TComponent::SetDesigning(bool designing) {
    FDesigning = designing;
    for (TComponent* component : FComponents)
        component->SetDesigning(designing);
}

void TComponent::Loaded() {
    FLoading = false;
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this)
        return;
    if (!FFreeNotifies.contains(component))
        FFreeNotifies.append(component);
    if (!component->FFreeNotifies.contains(this))
        component->FFreeNotifies.append(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component)
        return;
    FFreeNotifies.removeAll(component);
    component->FFreeNotifies.removeAll(this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove)
        FFreeNotifies.removeAll(component);
}

void TComponent::SendFreeNotifications() {
    while (!FFreeNotifies.isEmpty()) {
        TComponent* watcher = FFreeNotifies.takeLast();
        watcher->FFreeNotifies.removeAll(this);
        watcher->Notification(this, TOperation::opRemove);
    }
}

void TComponent::DestroyComponents() {
    while (!FComponents.isEmpty()) {
        TComponent* component = FComponents.takeLast();
        component->FOwner = nullptr;
        delete component;
    }
}

void TComponent::InsertComponent(TComponent* component) {
    component->FOwner = this;
    FComponents.append(component);
}

void TComponent::RemoveComponent(TComponent* component) {
    FComponents.removeAll(component);
    component->FOwner = nullptr;
}

} // namespace host
