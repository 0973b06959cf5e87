#pragma once

#include <zarel/host/platform/Export.h>

#include <QByteArray>
#include <QString>

#include <optional>

namespace host {

/// The largest files that the host reads, each with room to spare over what the program ships: a
/// stored form description (the demonstration window's is 6 KB; 40,000 labels take under 4 MB), a
/// picture or glyph strip (the demonstration picture is 0.6 MB; a 4K picture as an uncompressed bitmap
/// is 32 MB) and a visual style (2 KB). Whole mebibytes, as the messages give them.
constexpr qint64 kMaxFormBytes = 8 * 1024 * 1024;
constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
constexpr qint64 kMaxStyleBytes = 1024 * 1024;

/// The content of the file at `path`, which `shownName` names in errors. Answers nothing when there is
/// no file there (nor when a folder is). Reads only a regular file, or one that a link leads to, of at
/// most `maxBytes`; raises EReadError ("Datei %s ist keine reguläre Datei", "Datei %s ist größer als
/// %d MB") for anything else, before it reads or even opens it: a device or a pipe could block, never
/// end, or act on being opened.
ZAREL_HOST_PLATFORM_EXPORT std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                                                     const QString& shownName);

/// The embedded resource `kind`/`name` (e.g. "forms", "TFORM2.dfm"; an empty kind lets the name
/// carry one folder, "pins/pin-pinned.png") as bytes, read as readRegularFile reads it (errors name
/// the resource as `kind`/`name`); raises EResNotFound ("Ressource %s nicht gefunden" with
/// `displayName`) when it is missing. Only plain names are accepted, so that a stored value cannot
/// reach outside the program's own resources.
ZAREL_HOST_PLATFORM_EXPORT QByteArray loadResource(const QString& kind, const QString& name,
                                                   const QString& displayName, qint64 maxBytes);
/// Where the embedded resources live (":/zarel"); tests point it elsewhere to see what a program
/// without them does.
ZAREL_HOST_PLATFORM_EXPORT void setResourceRoot(const QString& root);

} // namespace host
