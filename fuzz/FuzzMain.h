#pragma once

#include "FuzzTargets.h"

#include <QApplication>

#include <cstdlib>

// What every libFuzzer executable does once before the first input: a headless application (the
// readers create widgets) and a Qt message handler that keeps warnings about odd but accepted
// values from flooding the fuzzer's output. A fatal message still ends the process.
namespace fuzzing {

inline void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        fprintf(stderr, "qFatal: %s\n", qPrintable(message));
        std::abort();
    }
}

inline void startApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zarel-fuzz";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler(quietMessages);
    new QApplication(argc, argv); // lives as long as the process
    initialise();
}

} // namespace fuzzing
