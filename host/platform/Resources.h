#pragma once

#include <zarel/host/platform/Export.h>

#include <QByteArray>
#include <QString>

namespace host {

// The embedded resource `kind`/`name` (e.g. "forms", "TFORM2.dfm"; an empty kind lets the name
// carry one folder, "pins/pin-pinned.png") as bytes; raises EResNotFound ("Ressource %s nicht
// gefunden" with `displayName`) when it is missing. Only plain names are accepted, so that a
// stored value cannot reach outside the program's own resources.
ZAREL_HOST_PLATFORM_EXPORT QByteArray loadResource(const QString& kind, const QString& name,
                                                   const QString& displayName);
// Where the embedded resources live (":/zarel"); tests point it elsewhere to see what a program
// without them does.
ZAREL_HOST_PLATFORM_EXPORT void setResourceRoot(const QString& root);

} // namespace host
