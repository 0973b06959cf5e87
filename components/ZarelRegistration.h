#pragma once

namespace zarel {

// Publishes the side panel, its pages, the shape panel and the image module to the form reader
// (and the host's own classes with them). Safe to call more than once.
void registerZarelComponents();

} // namespace zarel
