#include "claZarelAnimationPanelImages.h"

#include "ZarelRegistration.h"

#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/FormReader.h>
#include <zarel/host/forms/HostClasses.h>

namespace zarel {

namespace {
// What the module's stored description may hold: the module and its image list, nothing else. The
// module reads it with classes of its own, so that a panel works in a program that registers
// nothing.
const host::ClassRegistry& moduleClasses() {
    static const host::ClassRegistry classes = [] {
        host::ClassRegistry registry;
        host::registerDataModuleClasses(registry);
        host::ClassBuilder<TZarelAnimationPanelImages>(registry, QStringLiteral("TZarelAnimationPanelImages"),
                                                       QStringLiteral("TDataModule"));
        return registry;
    }();
    return classes;
}
} // namespace

TZarelAnimationPanelImages::TZarelAnimationPanelImages(host::TComponent* owner)
    : host::TDataModule(owner) {
    initZarelResources();
    Binding().Field(QStringLiteral("ListPinBtns"), ListPinBtns);
    host::readComponentResource(this, QStringLiteral("TZarelAnimationPanelImages"), Binding(),
                                moduleClasses());
}

} // namespace zarel
