#pragma once

namespace host {

// Publishes the host's own classes (forms, panels, standard controls, timers, image lists, the
// picture view) to the form reader. Safe to call more than once.
void registerHostClasses();

} // namespace host
