#pragma once

#include "Colors.h"
#include "Component.h"
#include "FormParser.h"

#include <QHash>
#include <functional>

namespace host {

// What the root of a stored description (a form or a data module) offers the reader: its published
// handlers, by name, and its published component fields, which the reader fills by name.
struct RootBinding {
    QHash<QString, TNotifyEvent> handlers;                   // keys in lower case
    QHash<QString, std::function<void(TComponent*)>> fields; // keys in lower case
};

// The reader's state while it reads one description; property setters use it to resolve handlers
// and to defer references until everything has been read.
class LoadContext {
public:
    LoadContext(TComponent* root, RootBinding& binding, QString resourceName)
        : FRoot(root)
        , FBinding(binding)
        , FResourceName(std::move(resourceName)) {}
    TComponent* Root() const { return FRoot; }
    const QString& ResourceName() const { return FResourceName; }
    // The published handler of the root with that name; raises when there is none.
    TNotifyEvent Handler(const QString& name) const;
    // The component with that name: the root itself or one that the root owns; raises when there is none.
    TComponent* Component(const QString& name) const;
    // Runs `resolve` once everything has been read, in the order of the calls.
    void Defer(std::function<void()> resolve, int line, const QString& where);

    struct Deferred {
        std::function<void()> resolve;
        int line;
        QString where;
    };
    QList<Deferred>& DeferredList() { return FDeferred; }

private:
    TComponent* FRoot;
    RootBinding& FBinding;
    QString FResourceName;
    QList<Deferred> FDeferred;
};

using PropertySetter = std::function<void(TComponent* target, const FormValue& value, LoadContext& context)>;

// A class the reader can create and whose published properties it can write.
struct ClassInfo {
    QString name;
    QString parentName;
    std::function<TComponent*(TComponent* owner)> create; // empty for a class the reader never creates
    std::function<bool(const TComponent*)> isInstance;
    QHash<QString, PropertySetter> properties; // keys in lower case
};

// The registered classes, found by name without regard to case.
class ClassRegistry {
public:
    static ClassRegistry& instance();
    void add(ClassInfo info);
    const ClassInfo* find(const QString& name) const;
    // The setter of `property` on the class or one of its ancestors; nullptr if none.
    const PropertySetter* findProperty(const ClassInfo& info, const QString& property) const;

private:
    QHash<QString, ClassInfo> FClasses; // keys in lower case
};

// Reads the description `text` into `root`: creates every component by its registered class name
// (owned by the root, parented to the enclosing control), writes the properties by name in stored
// order through their setters, resolves references once everything is read, calls Loaded (a parent
// before its children), and fills the root's fields. Errors raise EReadError naming the resource,
// the line and the object or property.
void readComponentFromText(TComponent* root, const QString& text, const QString& resourceName,
                           RootBinding& binding);
// The same for the embedded description named after `className` ("Ressource %s nicht gefunden"
// when there is none).
void readComponentResource(TComponent* root, const QString& className, RootBinding& binding);

// The embedded resource `kind`/`name` (e.g. "forms", "TFORM2.dfm"; an empty kind lets the name
// carry one folder, "pins/pin-pinned.png") as bytes; raises EResNotFound ("Ressource %s nicht
// gefunden" with `displayName`) when it is missing. Only plain names are accepted, so that a
// stored value cannot reach outside the program's own resources.
QByteArray loadResource(const QString& kind, const QString& name, const QString& displayName);
// Where the embedded resources live (":/zarel"); tests point it elsewhere to see what a program
// without them does.
void setResourceRoot(const QString& root);

// Value conversions for property setters; each raises EReadError on a value of the wrong kind.
qint64 toInteger(const FormValue& value);
int toInt(const FormValue& value);
double toDouble(const FormValue& value);
bool toBool(const FormValue& value);
QString toString(const FormValue& value);
QString toIdentifier(const FormValue& value);
QStringList toStringList(const FormValue& value);
QStringList toSet(const FormValue& value);
// A colour stored as a number or by its name (clBtnFace, clRed, ...).
TColor toColor(const FormValue& value);

} // namespace host
