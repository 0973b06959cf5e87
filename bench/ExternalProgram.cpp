#include "ExternalProgram.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

Program::Program(const QString& path, const char* option) {
    const QByteArray file = path.toLocal8Bit();
    char* argv[] = {const_cast<char*>(file.constData()), const_cast<char*>(option), nullptr};
    FStarted = wallMs();
    qputenv("ZAREL_BENCH_SPAWNED", QByteArray::number(FStarted, 'f', 3));
    if (posix_spawn(&FPid, file.constData(), nullptr, nullptr, argv, environ) != 0)
        FPid = -1;
}

void Program::wait() {
    int status = 0;
    if (FPid > 0)
        waitpid(FPid, &status, 0);
    FPid = -1;
}

void Program::stop() {
    if (FPid <= 0)
        return;
    kill(FPid, SIGTERM);
    int status = 0;
    waitpid(FPid, &status, 0);
    FPid = -1;
}

bool Program::running() const {
    return FPid > 0 && kill(FPid, 0) == 0;
}

double Program::statusKb(const char* key) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(FPid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
}

QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(5000);
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

QString windowOf(pid_t pid) {
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid)})
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

QRect clientArea(pid_t pid) {
    const QString wid = windowOf(pid);
    if (wid.isEmpty())
        return {};
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), wid});
    info.waitForFinished(5000);
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    const auto value = [&](const char* key) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(key)))
            .match(text)
            .captured(1)
            .toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

int runEmptyWindow(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(880, 634);
    window.show();
    return application.exec();
}

} // namespace bench
