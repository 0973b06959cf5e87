#include "Platform.h"

#include "QtPlatform.h"
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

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

void handleCurrentException() {
    QString text;
    try {
        throw;
    } catch (const Exception& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = messages::SUnknownError();
    }
    platform().MessageBox(text, TMessageKind::Error);
}

} // namespace host
