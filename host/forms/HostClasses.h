#pragma once

#include <zarel/host/forms/Export.h>

#include "ClassRegistry.h"

namespace host {

/// Publishes the host's own classes (forms, panels, standard controls, timers, image lists, data
/// modules, the picture view) to `registry`.
ZAREL_HOST_FORMS_EXPORT void registerHostClasses(ClassRegistry& registry);
/// Publishes what a data module's description holds: the data module itself and image lists.
ZAREL_HOST_FORMS_EXPORT void registerDataModuleClasses(ClassRegistry& registry);

} // namespace host
