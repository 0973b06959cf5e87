#pragma once

#include <QRect>
#include <QString>

#include <sys/types.h>

namespace bench {

// A program started by the bench on the same X display and watched from outside.
class Program {
public:
    // Starts `path` with one optional argument; the start time goes to the child in
    // ZAREL_BENCH_SPAWNED (wall milliseconds), for programs that time their own phases.
    explicit Program(const QString& path, const char* option = nullptr);
    ~Program() { stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits for the program to end by itself.
    void wait();
    // Ends it (SIGTERM) and waits for it.
    void stop();
    bool running() const;
    pid_t pid() const { return FPid; }
    double started() const { return FStarted; }
    // A line of /proc/<pid>/status, in kB.
    double statusKb(const char* key) const;

private:
    pid_t FPid = -1;
    double FStarted = 0;
};

// The X window id of the program's visible top-level window, or empty.
QString windowOf(pid_t pid);
// The client area of the program's visible top-level window, by xdotool and xwininfo.
QRect clientArea(pid_t pid);
// Runs xdotool to its end with the arguments; its output, trimmed.
QString xdotool(const QStringList& arguments);

// The comparison that the bench starts in place of the program: a plain Qt window of the demo's
// size, alone in its QApplication. Answers the exit code.
int runEmptyWindow(int argc, char* argv[]);

} // namespace bench
