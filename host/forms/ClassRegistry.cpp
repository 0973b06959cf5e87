/*
 * Stores classes by lower-cased name and resolves properties through the chain of parent names.
 * Pointers handed out refer into the table, so don't hold them across a later Add.
 */
#include "ClassRegistry.h"

namespace host {

ClassRegistry& ClassRegistry::Global() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Add(ClassInfo info) {
    // Taken before info is moved from.
    const QString key = info.name.toLower();
    FClasses.insert(key, std::move(info));
}

const ClassInfo* ClassRegistry::Find(const QString& name) const {
    const auto it = FClasses.constFind(name.toLower());
    return it == FClasses.cend() ? nullptr : &it.value();
}

const PropertySetter* ClassRegistry::FindProperty(const ClassInfo& info, const QString& property) const {
    const QString key = property.toLower();
    // The nearest class wins; an unregistered parent ends the search.
    for (const ClassInfo* c = &info; c; c = c->parentName.isEmpty() ? nullptr : Find(c->parentName)) {
        const auto it = c->properties.constFind(key);
        if (it != c->properties.cend())
            return &it.value();
    }
    return nullptr;
}

} // namespace host
