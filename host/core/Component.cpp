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

void TComponent::SetName(const QString& name) {
    if (FOwner)
        FOwner->DropName(this);
    FName = name;
    // Case folding one character at a time is what compare(..., Qt::CaseInsensitive) does.
    FNameKey = name.toCaseFolded();
    if (FOwner)
        FOwner->AddName(this);
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    const auto it = FNames.constFind(name.toCaseFolded());
    return it == FNames.cend() ? nullptr : it->first;
}

void TComponent::AddName(TComponent* component) {
    if (component->FName.isEmpty())
        return;
    NameEntry& entry = FNames[component->FNameKey];
    if (entry.count++ == 0) {
        entry.first = component;
        return;
    }
    // A name given twice, which only code does: the first in the list is the one found.
    for (TComponent* c : FComponents)
        if (c == entry.first || c == component) {
            entry.first = c;
            break;
        }
}

void TComponent::DropName(TComponent* component) {
    if (component->FName.isEmpty())
        return;
    const auto it = FNames.find(component->FNameKey);
    if (it == FNames.end())
        return;
    if (--it->count == 0) {
        FNames.erase(it);
        return;
    }
    if (it->first != component)
        return;
    for (TComponent* c : FComponents)
        if (c != component && c->FNameKey == component->FNameKey) {
            it->first = c;
            return;
        }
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
    // The link is kept in both lists or in neither: looking in the shorter one tells (a panel with
    // thousands of pages links each new one in constant time).
    const bool linked = FFreeNotifies.size() <= component->FFreeNotifies.size()
                            ? FFreeNotifies.contains(component)
                            : component->FFreeNotifies.contains(this);
    if (linked)
        return;
    FFreeNotifies.append(component);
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
        DropName(component);
        component->FOwner = nullptr;
        delete component;
    }
}

void TComponent::InsertComponent(TComponent* component) {
    component->FOwner = this;
    FComponents.append(component);
    AddName(component);
}

void TComponent::RemoveComponent(TComponent* component) {
    DropName(component);
    // Owned components mostly go last first: the search starts at the end.
    const qsizetype index = FComponents.lastIndexOf(component);
    if (index >= 0)
        FComponents.removeAt(index);
    component->FOwner = nullptr;
}

} // namespace host
