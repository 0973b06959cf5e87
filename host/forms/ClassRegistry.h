#pragma once

#include <zarel/host/forms/Export.h>

#include <zarel/host/core/Component.h>

#include <QHash>
#include <functional>

namespace host {

struct FormValue;
class LoadContext;

using PropertySetter = std::function<void(TComponent* target, const FormValue& value, LoadContext& context)>;

/// A class the reader can create and whose published properties it can write.
struct ZAREL_HOST_FORMS_EXPORT ClassInfo {
    QString name;
    QString parentName;
    std::function<TComponent*(TComponent* owner)> create; // empty for a class the reader never creates
    std::function<bool(const TComponent*)> isInstance;
    QHash<QString, PropertySetter> properties; // keys in lower case
};

/// The classes a reader knows, found by name without regard to case.
class ZAREL_HOST_FORMS_EXPORT ClassRegistry {
public:
    /// The classes that stored forms of the program may name; filled at start-up.
    static ClassRegistry& Global();

    /// Adds a class, or replaces one of the same name.
    void Add(ClassInfo info);
    const ClassInfo* Find(const QString& name) const;
    /// The setter of `property` on the class or one of its ancestors; nullptr if none.
    const PropertySetter* FindProperty(const ClassInfo& info, const QString& property) const;

private:
    QHash<QString, ClassInfo> FClasses; // keys in lower case
};

} // namespace host
