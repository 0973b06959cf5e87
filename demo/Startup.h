#pragma once

#include <QString>

namespace demo {

struct StartupOptions {
    // The style the program asks for.
    QString styleName = QStringLiteral("ZarelSystem");
    // Where the embedded styles are looked for.
    QString styleDirectory = QStringLiteral(":/zarel/styles");
    // False: show the main window and return at once instead of running the message loop.
    bool runMessageLoop = true;
};

// The program's start-up: registers the embedded styles, initialises the application, applies the
// style (a missing one is reported and the program goes on in the default look), creates the
// demonstration window from its stored description and runs until it closes. Answers the exit
// code: 0 when the main window was closed, 1 after showing an error that stopped the start-up.
int runDemo(const StartupOptions& options = {});

} // namespace demo
