// The demonstration program under headless sway (scripts/with-sway), for the Wayland end-to-end tests:
// started, found in the compositor's tree, read back with grim and closed as the compositor closes it.
// Finding a program's window and reading the output serve the other programs under test too.
#pragma once

#include "EndToEnd.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTest>

#include <functional>

namespace e2e {

// How long a tool (grim, swaymsg, virtual-pointer) may take to answer, and the program to end once
// the compositor has closed its window.
constexpr int kToolMs = 10000;

// Where the compositor shows no window of a program.
inline const QString kNoWindow = QStringLiteral("the compositor shows no window of the program");

// Finds the window of the process `pid` in the compositor's tree: a client learns nothing of where its
// window is, the compositor knows. Gives its client area on the output in `client`; empty on success.
inline QString locateWindow(qint64 pid, QRect* client) {
    QString tree;
    const QString problem = runTool(QStringLiteral("swaymsg"), {"-t", "get_tree", "-r"}, &tree);
    if (!problem.isEmpty())
        return problem;
    const std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& node) {
        if (node.value(QStringLiteral("pid")).toInteger() == pid)
            return node;
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
                if (const QJsonObject found = find(child.toObject()); !found.isEmpty())
                    return found;
        return QJsonObject();
    };
    const QJsonObject window = find(QJsonDocument::fromJson(tree.toUtf8()).object());
    if (window.isEmpty())
        return kNoWindow;
    const auto rect = [&](const char* name) {
        const QJsonObject r = window.value(QLatin1String(name)).toObject();
        return QRect(r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
                     r.value(QStringLiteral("width")).toInt(), r.value(QStringLiteral("height")).toInt());
    };
    *client = rect("window_rect").translated(rect("rect").topLeft());
    return {};
}

// What the output shows in `area` now (grim), or a null image.
inline QImage grabOutput(const QRect& area) {
    QProcess grim;
    grim.start(
        QStringLiteral("grim"),
        {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-g"),
         QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()),
         QStringLiteral("-")});
    if (!grim.waitForFinished(kToolMs) || grim.exitCode() != 0)
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

// The demonstration program and its window on the compositor.
class WaylandDemo {
public:
    static inline const QString NoWindow = QStringLiteral("the compositor shows no window of the demo");

    ~WaylandDemo() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    QString start(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.setProcessEnvironment(environment);
        FProcess.start(demoProgram(), {});
        if (!FProcess.waitForStarted(kToolMs))
            return QStringLiteral("cannot start the demo: %1").arg(FProcess.errorString());
        QString problem;
        const bool shown = QTest::qWaitFor(
            [&] {
                if (FProcess.state() != QProcess::Running)
                    return true;
                problem = locate();
                return problem.isEmpty();
            },
            kDeadlineMs);
        if (FProcess.state() != QProcess::Running)
            return QStringLiteral("the demo ended (exit code %1) before showing its window")
                .arg(FProcess.exitCode());
        return shown ? QString() : problem;
    }

    // Asks the compositor to close the window, as its close button would; the program must end with
    // exit code 0.
    QString close() {
        const QString refused =
            runTool(QStringLiteral("swaymsg"), {QStringLiteral("[pid=%1] kill").arg(FProcess.processId())});
        if (!refused.isEmpty())
            return refused;
        if (!FProcess.waitForFinished(kToolMs)) {
            // Two different faults: the program ignored the request, or it let its window go and then
            // hung on the way out (Qt 6.4's Wayland client can, in the teardown of its event threads,
            // when its event thread has not run since the last dispatch: see QtPlatform.cpp).
            if (locate() == NoWindow)
                return QStringLiteral("the demo closed its window but did not end");
            return QStringLiteral("the demo kept its window when the compositor closed it");
        }
        if (FProcess.exitStatus() != QProcess::NormalExit || FProcess.exitCode() != 0)
            return QStringLiteral("the demo ended with exit code %1").arg(FProcess.exitCode());
        return {};
    }

    qint64 processId() const { return FProcess.processId(); }
    QRect client() const { return FClient; }

    // The window's client area as the output shows it now.
    QImage grab() const { return grabOutput(FClient); }

private:
    QString locate() {
        const QString problem = locateWindow(FProcess.processId(), &FClient);
        return problem == kNoWindow ? NoWindow : problem;
    }

    QProcess FProcess;
    QRect FClient;
};

} // namespace e2e
