#include "Startup.h"

#include "Unit2.h"
#include <zarel/host/controls/Application.h>
#include <zarel/host/graphics/StyleManager.h>
#include <zarel/host/platform/Platform.h>

namespace demo {

int runDemo(const StartupOptions& options) {
    try {
        host::TStyleManager::LoadEmbeddedStyles(options.styleDirectory);
        registerDemoClasses(host::ClassRegistry::Global());
        host::TApplication application;
        application.Initialize();
        host::TStyleManager::TrySetStyle(options.styleName, true);
        application.CreateForm<TForm2>();
        if (!options.runMessageLoop) {
            application.MainForm()->Show();
            return 0;
        }
        return application.Run();
    } catch (...) {
        host::handleCurrentException();
        return 1;
    }
}

} // namespace demo
