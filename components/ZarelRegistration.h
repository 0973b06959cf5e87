#pragma once

#include <zarel/Export.h>

#include <zarel/host/forms/ClassRegistry.h>

namespace zarel {

/// Publishes the side panel, its pages, the shape panel and the image module to `registry`, and the
/// host's own classes with them: the classes that stored forms of a program may name. A program
/// that reads stored forms calls it once at start-up.
ZAREL_COMPONENTS_EXPORT void registerZarelComponents(host::ClassRegistry& registry);

/// Makes the resources compiled into the library (the pin images and their description) reachable.
/// The pin images module calls it, and so does registerZarelComponents; once is enough.
ZAREL_COMPONENTS_EXPORT void initZarelResources();

} // namespace zarel
