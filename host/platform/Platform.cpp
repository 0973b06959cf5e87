#include "Platform.h"

#include "QtPlatform.h"
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

#include <algorithm>
#include <vector>

namespace host {

namespace {
Platform* boundPlatform = nullptr;
std::vector<ActivationListener*> activationListeners;
} // namespace

Platform& platform() {
    if (boundPlatform)
        return *boundPlatform;
    static QtPlatform qtPlatform;
    return qtPlatform;
}

void bindPlatform(Platform* p) {
    if (p == boundPlatform)
        return;
    boundPlatform = p;
    activationChanged();
}

ActivationListener::ActivationListener(std::function<void()> onChange)
    : FOnChange(std::move(onChange)) {
    activationListeners.push_back(this);
}

ActivationListener::~ActivationListener() {
    activationListeners.erase(std::find(activationListeners.begin(), activationListeners.end(), this));
}

void activationChanged() {
    // A listener may create or destroy listeners, itself included: those gone meanwhile hear nothing.
    const std::vector<ActivationListener*> listeners = activationListeners;
    for (ActivationListener* listener : listeners)
        if (std::find(activationListeners.begin(), activationListeners.end(), listener) !=
            activationListeners.end())
            listener->FOnChange();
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
