#pragma once

#include <zarel/host/graphics/Export.h>

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace host {

/// One visual style as stored in the program, as UTF-8 text (a byte-order mark may come first; lines
/// end with LF, CR LF or CR): a header line "ZAREL_STYLE 1.0", the descriptive fields (Name, Version,
/// Author, AuthorEMail, AuthorURL as `Key=Value` lines), a [Palette] section of `Role=#RRGGBB` lines
/// and a [StyleSheet] section with a Qt style sheet.
struct ZAREL_HOST_GRAPHICS_EXPORT StyleDescription {
    QString name;
    QString version;
    QString author;
    QString authorEMail;
    QString authorUrl;
    QList<QPair<QPalette::ColorRole, QColor>> palette;
    QString styleSheet;
};

/// Reads one stored style; raises EStyleError when it is not one.
ZAREL_HOST_GRAPHICS_EXPORT StyleDescription parseStyle(const QByteArray& bytes);

/// The known styles, found by the name stored inside them, and the one in force.
class ZAREL_HOST_GRAPHICS_EXPORT TStyleManager {
public:
    /// Registers every style embedded in the program (":/zarel/styles/*.zstyle"). Raises EStyleError,
    /// "Stil '%s' kann nicht geladen werden" or "Stile %s können nicht geladen werden" (resource
    /// names), for those that cannot be read or whose name is taken; the readable ones stay known. A
    /// style file is read only when it is a regular file of at most kMaxStyleBytes.
    static void LoadEmbeddedStyles(const QString& directory = QStringLiteral(":/zarel/styles"));
    /// Makes the style with that name (matched without regard to case) the application's look. When
    /// there is none, shows "Stil '%s' nicht gefunden" if asked to, and answers false.
    static bool TrySetStyle(const QString& name, bool showErrorDialog);
    static QStringList StyleNames();
    static QString ActiveStyleName();
    /// Forgets every known style (tests start from nothing).
    static void Reset();
};

} // namespace host
