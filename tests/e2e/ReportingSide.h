#pragma once

// The program's side of a ReportingProgram: the lines it reports on stdout and the commands it takes
// on stdin, one a line, in its event loop.
#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace e2e {

inline void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Hands each line that comes on stdin, trimmed, to `run` as it arrives; reads nothing more after the
// end of the input.
class CommandReader {
public:
    explicit CommandReader(std::function<void(const QString&)> run)
        : FRun(std::move(run)) {
        QObject::connect(&FNotifier, &QSocketNotifier::activated, &FNotifier, [this] { Read(); });
    }

private:
    void Read() {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            FNotifier.setEnabled(false);
            return;
        }
        FPending.append(buffer, int(got));
        for (int end = FPending.indexOf('\n'); end >= 0; end = FPending.indexOf('\n')) {
            const QString command = QString::fromUtf8(FPending.left(end)).trimmed();
            FPending.remove(0, end + 1);
            FRun(command);
        }
    }

    QSocketNotifier FNotifier{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray FPending;
    std::function<void(const QString&)> FRun;
};

} // namespace e2e
