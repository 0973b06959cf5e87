/*
 * Runs a program under test as a child process and turns its stdout into a growing list of lines,
 * which the waiting methods read through with a cursor. pump() moves output from the process into
 * FLines; the expect methods poll it until a match turns up and then set FNext past what they
 * took. Lookups by index, such as find(), leave that cursor alone. launch() or start() must come
 * first; start() also finds the window that windowInfo() asks about. Problems come back as text,
 * empty on success.
 */
#include "ReportingProgram.h"

#include "EndToEnd.h"
#include "X11Demo.h"

#include <QStandardPaths>
#include <QTest>

namespace e2e {

namespace {
// The number that xwininfo's report `info` tells for `name`, or -1.
int infoField(const QString& info, const QString& name) {
    // The colon belongs to the match, so a field whose name merely begins with `name` is passed
    // over. "  Width: 700" gives 700 for "Width".
    for (const QString& line : info.split('\n'))
        if (line.trimmed().startsWith(name + QLatin1Char(':')))
            return line.section(':', 1).trimmed().toInt();
    return -1;
}
} // namespace

ReportingProgram::~ReportingProgram() {
    // A test that fails midway leaves the program running; it is killed and waited for here,
    // before FProcess is destroyed.
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished();
    }
}

QString ReportingProgram::launch(const QString& program, const QStringList& arguments) {
    // stderr goes straight to the test's own stderr, so that only stdout reaches pump() and its
    // lines.
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(program, arguments);
    if (!FProcess.waitForStarted(10000))
        return QStringLiteral("cannot start the program: ") + FProcess.errorString();
    // expect() moves FNext past "ready". Setting it back to 0 lets a test still take earlier
    // lines, such as "opengl yes", and "ready" itself.
    const QString problem = expect(QStringLiteral("ready"));
    // What came before "ready" is still to be taken.
    FNext = 0;
    return problem;
}

QString ReportingProgram::start(const QString& program, const QStringList& arguments) {
    QString problem = launch(program, arguments);
    if (!problem.isEmpty())
        return problem;
    QString ids;
    // "ready" does not prove that the window is mapped yet, so the search is repeated until
    // xdotool prints an id.
    const bool shown = QTest::qWaitFor(
        [&] {
            runTool(QStringLiteral("xdotool"),
                    {"search", "--onlyvisible", "--pid", QString::number(FProcess.processId())}, &ids);
            return !ids.trimmed().isEmpty();
        },
        kDeadlineMs);
    if (!shown)
        return QStringLiteral("the program showed no window");
    // xdotool prints one id a line; the first is taken as the program's window.
    FWindow = ids.split('\n').first().trimmed();
    QString info;
    problem = runTool(QStringLiteral("xwininfo"), {"-id", FWindow}, &info);
    FClient = QRect(infoField(info, QStringLiteral("Absolute upper-left X")),
                    infoField(info, QStringLiteral("Absolute upper-left Y")),
                    infoField(info, QStringLiteral("Width")), infoField(info, QStringLiteral("Height")));
    return problem;
}

QString ReportingProgram::windowInfo(const QString& name, int* value) const {
    QString info;
    const QString problem = runTool(QStringLiteral("xwininfo"), {"-id", FWindow}, &info);
    if (!problem.isEmpty())
        return problem;
    *value = infoField(info, name);
    // infoField() answers -1 for a missing field, so a negative number counts as not told.
    return *value >= 0 ? QString() : QStringLiteral("xwininfo tells no \"%1\" of the window").arg(name);
}

QString ReportingProgram::close() {
    if (FProcess.state() == QProcess::NotRunning)
        return QStringLiteral("the program has ended on its own (exit code %1)").arg(FProcess.exitCode());
    // Marks where the report of a failed close begins; FLines is only ever appended to, so the
    // index stays valid.
    const int from = FLines.size();
    xdotool({"key", "--clearmodifiers", "alt+F4"});
    // On a timeout the program is left running, because gdb can only attach to a live process; the
    // destructor kills it later.
    if (!FProcess.waitForFinished(10000)) {
        // For the report: what the program said since, which window the window manager and the server
        // think active and focused, and every thread's stack.
        pump();
        QString active, focused;
        runTool(QStringLiteral("xdotool"), {"getactivewindow"}, &active);
        runTool(QStringLiteral("xdotool"), {"getwindowfocus"}, &focused);
        return QStringLiteral("the program did not end when its window was closed; since Alt+F4 it said "
                              "[%1]; active window %2, focus %3\n%4")
            .arg(FLines.mid(from).join(QStringLiteral(" | ")), active.trimmed(), focused.trimmed(),
                 threadStacks());
    }
    return exitProblem();
}

QString ReportingProgram::waitForEnd() {
    if (!FProcess.waitForFinished(10000))
        return QStringLiteral("the program did not end when its window was closed\n") + threadStacks();
    return exitProblem();
}

QString ReportingProgram::threadStacks() const {
    QString stacks;
    // Without gdb the stacks stay empty and the report simply ends without them.
    if (!QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        runTool(QStringLiteral("gdb"),
                {"-batch", "-p", QString::number(FProcess.processId()), "-ex", "thread apply all bt"},
                &stacks);
    return stacks;
}

QString ReportingProgram::exitProblem() const {
    // The exit status is asked as well, since an exit code has a meaning only after a normal exit;
    // a crash is a problem whatever the code.
    if (FProcess.exitStatus() != QProcess::NormalExit || FProcess.exitCode() != 0)
        return QStringLiteral("the program ended with exit code %1").arg(FProcess.exitCode());
    return {};
}

void ReportingProgram::command(const QString& line) {
    // The newline ends the command for the reader at the other end, which acts on whole lines
    // only. The wait pushes the bytes out without needing the event loop.
    FProcess.write((line + QLatin1Char('\n')).toUtf8());
    FProcess.waitForBytesWritten(1000);
}

QString ReportingProgram::expect(const QString& line) {
    return expectWhere([&](const QString& l) { return l == line; }, line);
}

QString ReportingProgram::expectPrefix(const QString& prefix, QString* rest) {
    const QString problem =
        expectWhere([&](const QString& l) { return l.startsWith(prefix); }, prefix + QStringLiteral("..."));
    // The line just taken lies at FNext - 1. With the prefix "word ", the line "word 40 60" gives
    // "40 60"; on failure `rest` is left untouched.
    if (problem.isEmpty())
        *rest = FLines.value(FNext - 1).mid(prefix.size());
    return problem;
}

QString ReportingProgram::expectAll(const QStringList& lines) {
    int last = FNext;
    QStringList missing;
    (void)QTest::qWaitFor(
        [&] {
            // Each poll starts afresh from FNext, so `missing` and `last` describe the lines known
            // now and nothing is counted twice across polls.
            pump();
            missing.clear();
            last = FNext;
            for (const QString& line : lines) {
                // Each search starts at FNext, which is what makes the order free. A text listed
                // twice is satisfied by a single reported line.
                const int at = FLines.indexOf(line, FNext);
                if (at < 0)
                    missing << line;
                // One past the furthest match: with FNext at 3 and matches at 5 and 4, `last`
                // becomes 6. FNext moves there only when nothing is missing.
                last = qMax(last, at + 1);
            }
            return missing.isEmpty() || FProcess.state() == QProcess::NotRunning;
        },
        kDeadlineMs);
    if (!missing.isEmpty())
        return QStringLiteral("\"%1\" not reported within %2 ms; since then: [%3]")
            .arg(missing.join(QStringLiteral("\", \"")))
            .arg(kDeadlineMs)
            .arg(FLines.mid(FNext).join(QStringLiteral(" | ")));
    FNext = last;
    return {};
}

QString ReportingProgram::expectWhere(const std::function<bool(const QString&)>& matches,
                                      const QString& what) {
    int found = -1;
    (void)QTest::qWaitFor(
        [&] {
            // Output is collected before the state is asked, so a line said just before the
            // program ended still counts. An ended program stops the wait early.
            pump();
            for (int i = FNext; i < FLines.size() && found < 0; ++i)
                if (matches(FLines.at(i)))
                    found = i;
            return found >= 0 || FProcess.state() == QProcess::NotRunning;
        },
        kDeadlineMs);
    if (found < 0)
        return QStringLiteral("\"%1\" not reported within %2 ms; since then: [%3]")
            .arg(what)
            .arg(kDeadlineMs)
            .arg(FLines.mid(FNext).join(QStringLiteral(" | ")));
    // Lines before the match are skipped for good as far as later waits go; a failed wait leaves
    // FNext where it was.
    FNext = found + 1;
    return {};
}

// Looks once and does not wait. `from` must not be negative; one beyond the last line gives -1.
int ReportingProgram::find(const QString& prefix, int from) {
    pump();
    for (int i = from; i < FLines.size(); ++i)
        if (FLines.at(i).startsWith(prefix))
            return i;
    return -1;
}

QString ReportingProgram::taken() const {
    // Before anything is taken the index is -1, for which value() gives an empty string.
    return FLines.value(FNext - 1);
}

QStringList ReportingProgram::linesSince(int from, const QString& prefix) {
    pump();
    QStringList found;
    for (int i = from; i < FLines.size(); ++i)
        if (FLines.at(i).startsWith(prefix))
            found << FLines.at(i);
    return found;
}

// Judges only what has arrived by now, so a caller should first wait for something that would come
// after the unwanted line.
QString ReportingProgram::unexpectedSince(int from, const QString& prefix) {
    const int at = find(prefix, from);
    return at < 0 ? QString() : QStringLiteral("unexpected \"%1\"").arg(FLines.at(at));
}

void ReportingProgram::pump() {
    // A read may end in the middle of a line: "rea" followed by "dy\nta" yields "ready", and "ta"
    // waits in FPending for the rest.
    FPending += FProcess.readAllStandardOutput();
    for (int end = FPending.indexOf('\n'); end >= 0; end = FPending.indexOf('\n')) {
        // Decoding whole lines rather than chunks keeps a multi-byte UTF-8 character from being
        // split between two reads.
        FLines << QString::fromUtf8(FPending.left(end));
        if (qEnvironmentVariableIsSet("E2E_PROGRAM_ECHO"))
            qInfo("program: %s", qPrintable(FLines.last()));
        FPending.remove(0, end + 1);
    }
}

} // namespace e2e
