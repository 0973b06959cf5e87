#pragma once

#include <zarel/host/forms/ClassRegistry.h>

namespace zarel {

// Publishes the side panel, its pages, the shape panel and the image module to `registry`, and the
// host's own classes with them: the classes that stored forms of a program may name. A program
// that reads stored forms calls it once at start-up.
void registerZarelComponents(host::ClassRegistry& registry = host::ClassRegistry::Global());

} // namespace zarel
