#pragma once

// A Qt program under test that reports what happens to it as lines on stdout and takes commands on
// stdin, with its window on the X display: started, waited on line by line, driven, closed. Under a
// Wayland compositor, which tells a client nothing of where its window is, the test launches it, finds
// the window through the compositor and has the compositor close it (waitForEnd).
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace e2e {

class ReportingProgram {
public:
    ~ReportingProgram();

    // Starts `program` and waits for its line "ready" and for its window; empty on success. The
    // window's client area is then known (client()).
    QString start(const QString& program, const QStringList& arguments = {});
    // Starts `program` and waits for its line "ready"; empty on success. Nothing looks for its window.
    QString launch(const QString& program, const QStringList& arguments = {});
    // Closes the window with Alt+F4 and waits for the program's end; empty when it ended with 0. A
    // program that does not end leaves in the report what it said since and the stacks of its threads.
    QString close();
    // Waits for the program's end once its window has been closed; empty when it ended with 0.
    QString waitForEnd();

    qint64 processId() const { return FProcess.processId(); }

    // The window's client area on the screen.
    QRect client() const { return FClient; }
    // A number that xwininfo tells of the window ("Width", say), as the X server has it now.
    QString windowInfo(const QString& name, int* value) const;

    void command(const QString& line);

    // Waits for `line` among the lines not yet taken; takes it and every line before it.
    QString expect(const QString& line);
    // Waits for a line beginning with `prefix`; takes it and gives back the rest of it.
    QString expectPrefix(const QString& prefix, QString* rest);
    // Waits for all of `lines`, in any order, among the lines not yet taken; takes them and every line
    // before the last of them.
    QString expectAll(const QStringList& lines);
    QString expectWhere(const std::function<bool(const QString&)>& matches, const QString& what);
    // The first line from `from` on that begins with `prefix`, or -1; takes nothing.
    int find(const QString& prefix, int from);
    // The index of the first line not yet taken.
    int next() const { return FNext; }
    // The last line taken.
    QString taken() const;
    // Every line from `from` on that begins with `prefix`.
    QStringList linesSince(int from, const QString& prefix);
    QString unexpectedSince(int from, const QString& prefix);

private:
    void pump();
    // Every thread's stack of the running program, where gdb is at hand.
    QString threadStacks() const;
    // Empty when the program ended with 0, else what it ended with.
    QString exitProblem() const;

    QProcess FProcess;
    QByteArray FPending;
    QStringList FLines;
    int FNext = 0;
    QRect FClient;
    QString FWindow;
};

} // namespace e2e
