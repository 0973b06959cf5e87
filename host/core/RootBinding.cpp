/*
 * Keeps both tables keyed by lower-cased names, so lookups lower the name too; an unknown name
 * gives nullptr or false instead of an error.
 */
#include "RootBinding.h"

namespace host {

const TNotifyEvent* RootBinding::FindHandler(const QString& name) const {
    const auto it = FHandlers.constFind(name.toLower());
    return it == FHandlers.cend() ? nullptr : &it.value();
}

bool RootBinding::FillField(const QString& name, TComponent* component) const {
    const auto it = FFields.constFind(name.toLower());
    if (it == FFields.cend())
        return false;
    it.value()(component);
    return true;
}

} // namespace host
