#pragma once

#include <zarel/host/forms/Export.h>

#include "ClassRegistry.h"

#include <zarel/host/core/RootBinding.h>

#include <QList>
#include <functional>

namespace host {

class TForm;

/// The reader's state while it reads one description; property setters use it to resolve handlers
/// and to defer references until everything has been read.
class ZAREL_HOST_FORMS_EXPORT LoadContext {
public:
    LoadContext(TComponent* root, const RootBinding& binding, QString resourceName)
        : FRoot(root)
        , FBinding(binding)
        , FResourceName(std::move(resourceName)) {}
    TComponent* Root() const { return FRoot; }
    const QString& ResourceName() const { return FResourceName; }
    /// The published handler of the root with that name; raises when there is none.
    TNotifyEvent Handler(const QString& name) const;
    /// The component with that name: the root itself or one that the root owns; raises when there is none.
    TComponent* Component(const QString& name) const;
    /// Runs `resolve` once everything has been read, in the order of the calls.
    void Defer(std::function<void()> resolve, int line, const QString& where);

    struct Deferred {
        std::function<void()> resolve;
        int line;
        QString where;
    };
    const QList<Deferred>& DeferredList() const { return FDeferred; }

private:
    TComponent* FRoot;
    const RootBinding& FBinding;
    QString FResourceName;
    QList<Deferred> FDeferred;
};

/// Reads the description `text` into `root`: creates every component by its class name in `classes`
/// (owned by the root, parented to the enclosing control), writes the properties by name in stored
/// order through their setters, resolves references once everything is read, calls Loaded (a parent
/// before its children), and fills the root's fields. Errors raise EReadError naming the resource,
/// the line and the object or property, those that Loaded raises too (at the stored value that an
/// EStoredValueError names, else at the object whose Loaded raised).
ZAREL_HOST_FORMS_EXPORT void readComponentFromText(TComponent* root, const QString& text,
                                                   const QString& resourceName, const RootBinding& binding,
                                                   const ClassRegistry& classes);
/// The same for the embedded description named after `className` ("Ressource %s nicht gefunden"
/// when there is none).
ZAREL_HOST_FORMS_EXPORT void readComponentResource(TComponent* root, const QString& className,
                                                   const RootBinding& binding, const ClassRegistry& classes);
/// Reads the form's embedded description named after `className` with the classes of `classes`, then
/// runs its OnCreate.
ZAREL_HOST_FORMS_EXPORT void readForm(TForm& form, const QString& className, const ClassRegistry& classes);

} // namespace host
