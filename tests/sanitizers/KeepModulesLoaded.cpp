// Linked into every target of a sanitizer build (ZAREL_SANITIZE): the libraries that a program loads at
// run time (Qt's plugins, the graphics driver that EGL loads) stay loaded until the process ends.
// LeakSanitizer reports at the very end, after Qt and the graphics stack have let go of them; a leak
// from a library that was unloaded by then shows as "<unknown module>", which no suppression can name.
// Defined here, dlclose takes the place of the C library's for the whole process.
extern "C" int dlclose(void*) {
    return 0;
}
