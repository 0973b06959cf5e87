/*
 * Collects the description of a class in one ClassInfo and hands it to the registry from the
 * destructor. The typed property methods wrap a setter in a function that first converts the
 * FormValue, and pass that to prop, which stores it under the lower-cased name. The setters
 * therefore run later, when a description is being read, not while the builder is filled.
 * Reference properties wait longer still, through ctx.Defer.
 */
#pragma once

#include "ClassRegistry.h"
#include "FormParser.h"
#include "FormReader.h"
#include "PropertyValues.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

#include <initializer_list>
#include <utility>

namespace host {

/// Publishes a class to a reader's registry: its name, whether the reader may create it, and its
/// properties with their setters. The class is added when the builder goes out of scope.
template <class T> class ClassBuilder {
public:
    ClassBuilder(ClassRegistry& registry, const QString& name, const QString& parentName)
        : FRegistry(registry) {
        FInfo.name = name;
        FInfo.parentName = parentName;
        FInfo.isInstance = [](const TComponent* c) { return dynamic_cast<const T*>(c) != nullptr; };
    }
    // Until this runs the registry does not have the class. Copying is deleted because each copy
    // would add the class again.
    ~ClassBuilder() { FRegistry.Add(std::move(FInfo)); }
    ClassBuilder(const ClassBuilder&) = delete;
    ClassBuilder& operator=(const ClassBuilder&) = delete;

    ClassBuilder& creatable() {
        // Compiled only for classes that call creatable(), so an abstract T, or one without a
        // constructor taking an owner, can still be published.
        FInfo.create = [](TComponent* owner) -> TComponent* { return new T(owner); };
        return *this;
    }

    ClassBuilder& prop(const QString& name, std::function<void(T&, const FormValue&, LoadContext&)> set) {
        // The registry also finds this setter through descendants of the class, so c may be of a
        // type derived from T, but it must be a T. A second property of the same name replaces the
        // first.
        FInfo.properties.insert(name.toLower(), [set](TComponent* c, const FormValue& v, LoadContext& ctx) {
            set(*dynamic_cast<T*>(c), v, ctx);
        });
        return *this;
    }
    template <class S> ClassBuilder& intProp(const QString& name, S setter) {
        return prop(name, [setter](T& t, const FormValue& v, LoadContext&) { setter(t, toInt(v)); });
    }
    /// An integer that must lie within `range`, e.g. a coordinate (kCoordinateRange).
    template <class S> ClassBuilder& intProp(const QString& name, IntRange range, S setter) {
        return prop(name,
                    [setter, range](T& t, const FormValue& v, LoadContext&) { setter(t, toInt(v, range)); });
    }
    template <class S> ClassBuilder& boolProp(const QString& name, S setter) {
        return prop(name, [setter](T& t, const FormValue& v, LoadContext&) { setter(t, toBool(v)); });
    }
    template <class S> ClassBuilder& stringProp(const QString& name, S setter) {
        return prop(name, [setter](T& t, const FormValue& v, LoadContext&) { setter(t, toString(v)); });
    }
    template <class S> ClassBuilder& colorProp(const QString& name, S setter) {
        return prop(name, [setter](T& t, const FormValue& v, LoadContext&) { setter(t, toColor(v)); });
    }
    template <class E, class S>
    ClassBuilder& enumProp(const QString& name, S setter,
                           std::initializer_list<std::pair<const char*, E>> names) {
        // The setter runs long after this call, when the array behind the initializer list is
        // gone, so the names are copied into a table that the lambda owns.
        QList<std::pair<QString, E>> table;
        for (const auto& entry : names)
            table.append({QString::fromLatin1(entry.first), entry.second});
        return prop(name, [setter, table](T& t, const FormValue& v, LoadContext&) {
            const QString ident = toIdentifier(v);
            for (const auto& entry : table)
                if (entry.first.compare(ident, Qt::CaseInsensitive) == 0)
                    return setter(t, entry.second);
            throw EReadError(messages::SInvalidPropertyValue(ident));
        });
    }
    ClassBuilder& eventProp(const QString& name, TNotifyEvent T::*event) {
        return prop(name, [event](T& t, const FormValue& v, LoadContext& ctx) {
            t.*event = ctx.Handler(toIdentifier(v));
        });
    }
    /// A reference to another component of the same description, resolved once everything is read.
    template <class R, class S> ClassBuilder& refProp(const QString& name, S setter) {
        return prop(name, [setter, name](T& t, const FormValue& v, LoadContext& ctx) {
            // The name is copied out because the deferred function runs after v is done with. That
            // function also holds the address of t and a reference to ctx, so both must still
            // exist when it runs.
            const QString target = toIdentifier(v);
            T* self = &t;
            const QString where = messages::SPropertyPath(t.Name(), name);
            ctx.Defer(
                [self, setter, target, &ctx] {
                    TComponent* c = ctx.Component(target);
                    auto* typed = dynamic_cast<R*>(c);
                    // An unknown name and a component of the wrong class end in the same error.
                    if (!typed)
                        throw EReadError(messages::SInvalidPropertyValue(target));
                    setter(*self, typed);
                },
                v.line, where);
        });
    }
    /// A designer-only value, accepted and ignored.
    ClassBuilder& ignored(const QString& name) {
        return prop(name, [](T&, const FormValue&, LoadContext&) {});
    }

private:
    ClassRegistry& FRegistry;
    ClassInfo FInfo;
};

} // namespace host
