/*
 * Gives access to the platform services, either a bound replacement or a Qt default created on
 * first use, and reports exceptions through them.
 */
#include "Platform.h"

#include "HostErrors.h"
#include "QtPlatform.h"

namespace host {

namespace {
Platform* boundPlatform = nullptr;
}

Platform& platform() {
    if (boundPlatform)
        return *boundPlatform;
    static QtPlatform qtPlatform;
    return qtPlatform;
}

void bindPlatform(Platform* p) {
    boundPlatform = p;
}

// Call only from within a catch block: rethrowing with no exception in flight terminates the
// program.
void handleCurrentException() {
    QString text;
    try {
        throw;
    } catch (const Exception& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unbekannter Fehler");
    }
    platform().MessageBox(text, TMessageKind::Error);
}

} // namespace host
