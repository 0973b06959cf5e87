#pragma once

#include "Exceptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace host {

/// The root of every host object; gives the hierarchy a virtual destructor.
class ZAREL_HOST_CORE_EXPORT TObject {
public:
    virtual ~TObject() = default;
};

/// A callback that receives the object that raised it. An unassigned event is empty and never called.
using TNotifyEvent = std::function<void(TObject* sender)>;

enum class TOperation { opInsert, opRemove };

/// Name, ownership and component state, shared by controls and non-visual components.
/// Owner and parent are different things: the owner destroys what it still owns, last first, and a
/// destroyed component leaves its owner's list.
class ZAREL_HOST_CORE_EXPORT TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const QString& Name() const { return FName; }
    void SetName(const QString& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(index); }
    /// The owned component of that name, matched without regard to case (the first one the owner
    /// lists, should code have given two the same name); nullptr if none.
    TComponent* FindComponent(const QString& name) const;

    /// True while a form designer edits this component.
    bool IsDesigning() const { return FDesigning; }
    /// True from the creation by the form reader until this component's own Loaded.
    bool IsLoading() const { return FLoading; }
    bool IsDestroying() const { return FDestroying; }

    /// Marks the component and everything it owns, recursively, as being designed (or not), as a
    /// form designer does with the forms it edits.
    void SetDesigning(bool designing);
    /// Set by the form reader when it creates the component.
    void SetLoading(bool loading) { FLoading = loading; }

    /// Called once the form reader has read every stored property and resolved every reference.
    virtual void Loaded();

    /// Asks to be told (Notification with opRemove) when `component` is destroyed; the link is kept in
    /// both directions, so whichever of the two goes first tells the other.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    /// Tells every component linked by FreeNotification that this one goes. ~TComponent does it too,
    /// but a class whose watchers compare its derived pointer calls it from its own destructor, while
    /// the whole object is still alive.
    void SendFreeNotifications();
    /// Marks the component as being destroyed; a destructor calls it before it takes anything apart.
    void Destroying() { FDestroying = true; }
    /// Destroys every still-owned component, last first.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    /// Keep FNames in step with the owned components' names.
    void AddName(TComponent* component);
    void DropName(TComponent* component);

    /// The owned components by name, so that finding one (as the reader does for every name it reads)
    /// does not walk the whole list.
    struct NameEntry {
        TComponent* first = nullptr; // the first of that name in FComponents
        int count = 0;               // how many owned components bear it
    };

    QString FName;
    /// FName folded as QString::compare folds it without regard to case: the key of FNames.
    QString FNameKey;
    QHash<QString, NameEntry> FNames;
    int FTag = 0;
    TComponent* FOwner = nullptr;
    QList<TComponent*> FComponents;
    QList<TComponent*> FFreeNotifies;
    bool FDesigning = false;
    bool FLoading = false;
    bool FDestroying = false;
};

/// Runs `use`, which acts on the stored value `property` of `component` once the whole description has
/// been read (from a Loaded); a host error it raises becomes an EStoredValueError naming the two.
template <class F> void applyStoredValue(const TComponent& component, const QString& property, F&& use) {
    try {
        use();
    } catch (const EStoredValueError&) {
        throw;
    } catch (const Exception& e) {
        throw EStoredValueError(&component, property, e.message());
    }
}

} // namespace host
