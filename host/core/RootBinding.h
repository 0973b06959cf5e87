#pragma once

#include <zarel/host/core/Export.h>

#include "Component.h"

#include <QHash>
#include <QString>
#include <functional>

namespace host {

/// What the root of a stored description (a form or a data module) publishes to the reader: its
/// handlers, by name, and its component fields, which the reader fills by name. Names match without
/// regard to case.
class ZAREL_HOST_CORE_EXPORT RootBinding {
public:
    /// `field` receives the component of that name once the reader has created it.
    template <class T> void Field(const QString& name, T*& field) {
        FFields.insert(name.toLower(), [&field](TComponent* c) { field = dynamic_cast<T*>(c); });
    }
    void Handler(const QString& name, TNotifyEvent handler) {
        FHandlers.insert(name.toLower(), std::move(handler));
    }

    /// The handler of that name; nullptr when there is none.
    const TNotifyEvent* FindHandler(const QString& name) const;
    /// Fills the field of that name, if there is one; answers whether there was.
    bool FillField(const QString& name, TComponent* component) const;
    /// The names of the fields, in lower case.
    QList<QString> FieldNames() const { return FFields.keys(); }

private:
    QHash<QString, TNotifyEvent> FHandlers;
    QHash<QString, std::function<void(TComponent*)>> FFields;
};

} // namespace host
