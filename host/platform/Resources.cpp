#include "Resources.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {

namespace {

constexpr qint64 kBytesPerMegabyte = 1024 * 1024;
// Files are read in pieces of this size, so that a file that grows while it is read stops at its limit.
constexpr qint64 kReadPiece = 64 * 1024;

QString& resourceRootPath() {
    static QString root = QStringLiteral(":/zarel");
    return root;
}

// Opens the file that `path` names, found to be regular a moment ago. A file system path is opened
// without waiting (a pipe put in its place meanwhile would block the open) and checked once more.
bool openRegular(QFile& file, const QString& path, const QString& shownName) {
#ifdef Q_OS_UNIX
    if (!path.startsWith(QLatin1Char(':'))) {
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return false;
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            throw EReadError(messages::SFileNotRegular(shownName));
        }
        return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
#else
    Q_UNUSED(shownName);
#endif
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

void setResourceRoot(const QString& root) {
    resourceRootPath() = root;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, const QString& shownName) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    if (!info.isFile())
        throw EReadError(messages::SFileNotRegular(shownName));
    const auto tooLarge = [&] {
        return EReadError(messages::SFileTooLarge(shownName, maxBytes / kBytesPerMegabyte));
    };
    if (info.size() > maxBytes)
        throw tooLarge();
    QFile file;
    if (!openRegular(file, path, shownName))
        return std::nullopt;
    // The size may have changed since, or never have been told (as for files the system makes up):
    // one byte more than the limit is read at most.
    QByteArray content;
    content.reserve(qsizetype(info.size()) + 1);
    while (content.size() <= maxBytes) {
        const qsizetype done = content.size();
        content.resize(done + qsizetype(std::min(kReadPiece, maxBytes + 1 - done)));
        const qint64 read = file.read(content.data() + done, content.size() - done);
        content.resize(done + qsizetype(std::max<qint64>(read, 0)));
        if (read <= 0)
            break;
    }
    if (content.size() > maxBytes)
        throw tooLarge();
    return content;
}

QByteArray loadResource(const QString& kind, const QString& name, const QString& displayName,
                        qint64 maxBytes) {
    static const QRegularExpression plainName(
        QStringLiteral("^([A-Za-z0-9_][A-Za-z0-9_-]*/)?[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    if (!plainName.match(name).hasMatch() || name.contains(QLatin1String("..")))
        throw EResNotFound(messages::SResNotFound(displayName));
    const QString resource = kind.isEmpty() ? name : kind + QLatin1Char('/') + name;
    std::optional<QByteArray> bytes =
        readRegularFile(resourceRootPath() + QLatin1Char('/') + resource, maxBytes, resource);
    if (!bytes)
        throw EResNotFound(messages::SResNotFound(displayName));
    return *std::move(bytes);
}

} // namespace host
