#include "Resources.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

#include <QFile>
#include <QRegularExpression>

namespace host {

namespace {
QString& resourceRootPath() {
    static QString root = QStringLiteral(":/zarel");
    return root;
}
} // namespace

void setResourceRoot(const QString& root) {
    resourceRootPath() = root;
}

QByteArray loadResource(const QString& kind, const QString& name, const QString& displayName) {
    static const QRegularExpression plainName(
        QStringLiteral("^([A-Za-z0-9_][A-Za-z0-9_-]*/)?[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    if (!plainName.match(name).hasMatch() || name.contains(QLatin1String("..")))
        throw EResNotFound(messages::SResNotFound(displayName));
    const QString& root = resourceRootPath();
    QFile file(kind.isEmpty() ? QStringLiteral("%1/%2").arg(root, name)
                              : QStringLiteral("%1/%2/%3").arg(root, kind, name));
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(messages::SResNotFound(displayName));
    return file.readAll();
}

} // namespace host
