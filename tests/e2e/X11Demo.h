/*
 * Drives a demonstration program on an X display from outside, sending input with xdotool and
 * reading the window's geometry with xwininfo. start() launches the process, finds its window id
 * and calls locate(), which stores the client area in screen coordinates. Pointer methods and
 * grab() work from that stored rectangle, so locate() must be called again once the window has
 * moved or changed size. The free functions send keys to whatever has the focus and need no
 * X11Demo.
 */
#pragma once

#include "EndToEnd.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace e2e {

// Drops the tool's output and gives back only the problem text, empty on success.
inline QString xdotool(const QStringList& arguments) {
    return runTool(QStringLiteral("xdotool"), arguments);
}

// Presses and holds the modifier keys, then presses and releases `key`.
inline QString pressWith(const QStringList& modifiers, const QString& key) {
    // All goes into one xdotool call: "ctrl" and "shift" with "Tab" become "keydown ctrl keydown
    // shift key Tab". The modifiers stay down until release() is called with the same list.
    QStringList arguments;
    for (const QString& modifier : modifiers)
        arguments << "keydown" << modifier;
    return xdotool(arguments << "key" << key);
}

// Lets go of the modifier keys, the last pressed first.
inline QString release(const QStringList& modifiers) {
    QStringList arguments;
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        arguments << "keyup" << *it;
    return xdotool(arguments);
}

// The demonstration program and its main window on an X display, driven with xdotool.
class X11Demo {
public:
    ~X11Demo() { kill(); }

    // Starts the program in `environment` and waits for its window.
    QString start(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        // The pointer is put at a known place before the window appears; if that fails, no process
        // has been started.
        QString problem =
            xdotool({"mousemove", QString::number(screenCentre().x()), QString::number(screenCentre().y())});
        if (!problem.isEmpty())
            return problem;
        const QString program = demoProgram();
        FProcess.setProcessEnvironment(environment);
        // The program's output goes to the test's own; nothing of it is kept here.
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start(program, {});
        if (!FProcess.waitForStarted(10000))
            return QStringLiteral("cannot start %1: %2").arg(program, FProcess.errorString());
        QString ids;
        const bool shown = QTest::qWaitFor(
            [&] {
                // A program that has ended will show no window, so the wait stops at once; the
                // state is asked again below to tell this case from success.
                if (FProcess.state() != QProcess::Running)
                    return true;
                runTool(QStringLiteral("xdotool"),
                        {"search", "--onlyvisible", "--pid", QString::number(FProcess.processId())}, &ids);
                return !ids.trimmed().isEmpty();
            },
            kDeadlineMs);
        if (FProcess.state() != QProcess::Running)
            return QStringLiteral("the demo ended (exit code %1) before showing its window")
                .arg(FProcess.exitCode());
        if (!shown)
            return QStringLiteral("the demo showed no window");
        FWindow = ids.split('\n', Qt::SkipEmptyParts).first().trimmed();
        return locate();
    }

    // Closes the window as a user would (Alt+F4 through the window manager); the program must end
    // with exit code 0.
    QString close() {
        if (FProcess.state() == QProcess::NotRunning)
            return QStringLiteral("the demo has ended on its own (exit code %1)").arg(FProcess.exitCode());
        xdotool({"key", "--clearmodifiers", "alt+F4"});
        // Unlike an early return, the timeout ends the process first, so a hanging program does
        // not outlive the failed close.
        if (!FProcess.waitForFinished(10000)) {
            kill();
            return QStringLiteral("the demo did not end when its window was closed");
        }
        if (FProcess.exitStatus() != QProcess::NormalExit || FProcess.exitCode() != 0)
            return QStringLiteral("the demo ended with exit code %1").arg(FProcess.exitCode());
        return {};
    }

    // Does nothing when no process runs, so it may be called repeatedly and again from the
    // destructor.
    void kill() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    // Reads the screen position and size of the window's client area.
    QString locate() {
        QString info;
        QString problem = runTool(QStringLiteral("xwininfo"), {"-id", FWindow}, &info);
        if (!problem.isEmpty())
            return problem;
        // The first line that begins with `name` counts, and what follows its first colon is read
        // as a number; -1 when there is no such line.
        const auto field = [&](const QString& name) {
            for (const QString& line : info.split('\n'))
                if (line.trimmed().startsWith(name))
                    return line.section(':', 1).trimmed().toInt();
            return -1;
        };
        FClient = QRect(field(QStringLiteral("Absolute upper-left X")),
                        field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
                        field(QStringLiteral("Height")));
        return {};
    }

    QString windowName() const {
        QString name;
        runTool(QStringLiteral("xdotool"), {"getwindowname", FWindow}, &name);
        // Takes off just the one newline that ends the tool's output, so that spaces in the title
        // itself survive.
        return name.chopped(name.endsWith('\n') ? 1 : 0);
    }

    QRect client() const { return FClient; }

    // The window's client area as it is on the screen now.
    QImage grab() const {
        // Window 0 stands for the whole screen, so the picture also holds anything that covers the
        // window. RGB32 has no alpha, which leaves plain colours to compare.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, FClient.x(), FClient.y(), FClient.width(), FClient.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QString moveTo(const QPoint& clientPoint) {
        return xdotool(QStringList{"mousemove"} << screen(clientPoint));
    }

    QString clickAt(const QPoint& clientPoint) {
        // Move and click travel in one xdotool call, run in that order; button 1 is the left one.
        return xdotool(QStringList{"mousemove"} << screen(clientPoint) << "click"
                                                << "1");
    }

    QString keys(const QStringList& names) {
        // --clearmodifiers lifts held modifiers for the duration of the call, so keys that should
        // combine with held ones go through pressWith() instead.
        return xdotool(QStringList{"key", "--clearmodifiers"} << names);
    }

    QString pressWith(const QStringList& modifiers, const QString& key) {
        // The namespace must be named: a bare pressWith would find this member first and call
        // itself without end. The same holds for release().
        return e2e::pressWith(modifiers, key);
    }
    QString release(const QStringList& modifiers) { return e2e::release(modifiers); }

    // The "--" ends the options, so a text beginning with a dash is typed and not read as an
    // option.
    QString type(const QString& text) { return xdotool({"type", "--clearmodifiers", "--", text}); }

private:
    static QPoint screenCentre() { return QGuiApplication::primaryScreen()->geometry().center(); }

    QStringList screen(const QPoint& clientPoint) const {
        // Client to screen coordinates: with the client area at (100, 50), the point (20, 30)
        // becomes "120" and "80". Points outside the area are passed on unchecked.
        const QPoint p = FClient.topLeft() + clientPoint;
        return {QString::number(p.x()), QString::number(p.y())};
    }

    QProcess FProcess;
    // The id as xdotool printed it, set by start() and handed back to the tools as text.
    QString FWindow;
    // In screen coordinates, as of the last successful locate().
    QRect FClient;
};

} // namespace e2e
