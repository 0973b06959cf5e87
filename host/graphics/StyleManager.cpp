/*
 * Turns style files into descriptions and applies one of them to the whole application.
 * LoadEmbeddedStyles reads a directory, passes the bytes to parseStyle and adds the results to a
 * process-wide list, which TrySetStyle searches by stored name, so loading must come before
 * choosing. The name of the chosen style is kept in a second static beside that list.
 */
#include "StyleManager.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Platform.h>
#include <zarel/host/platform/Resources.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QStyle>
#include <QStyleFactory>

namespace host {

namespace {

const QByteArray StyleHeader = QByteArrayLiteral("ZAREL_STYLE 1.0");
// UTF-8's byte-order mark, which some editors write before the text.
const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

struct KnownStyle {
    QString resourceName;
    StyleDescription description;
};

QList<KnownStyle>& knownStyles() {
    static QList<KnownStyle> styles;
    return styles;
}

QString& activeStyle() {
    static QString name;
    return name;
}

EStyleError unreadable(const QString& why) {
    return EStyleError(why);
}

// Role names are looked up in Qt's own enum, so they must be spelled as there, such as "Window".
// The upper bound turns away NColorRoles, which is a count and not a role.
QPalette::ColorRole paletteRole(const QString& name) {
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    bool ok = false;
    const int value = roles.keyToValue(name.toLatin1().constData(), &ok);
    if (!ok || value < 0 || value >= QPalette::NColorRoles)
        throw unreadable(messages::SStyleUnknownRole(name));
    return QPalette::ColorRole(value);
}

} // namespace

StyleDescription parseStyle(const QByteArray& bytes) {
    const qsizetype start = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    if (!QByteArrayView(bytes).sliced(start).startsWith(StyleHeader))
        throw unreadable(messages::SStyleHeaderMissing());
    // Text after the header on its line is parsed as a line of its own: a plain line end leaves an
    // empty one, which is skipped, while "ZAREL_STYLE 1.01" leaves "1", which is refused for want
    // of an equals sign.
    QString text = QString::fromUtf8(QByteArrayView(bytes).sliced(start + StyleHeader.size()));
    // LF, CR LF and a lone CR each end a line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pairs must be replaced before this, or a CR LF would become two line ends and add blank
    // lines to the style sheet.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    StyleDescription style;
    enum class Section { Fields, Palette, StyleSheet } section = Section::Fields;
    QStringList sheet;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The style sheet runs to the end of the file untouched, so "#" selectors are not dropped
        // as comments and section names are not acted on.
        if (section == Section::StyleSheet) {
            sheet.append(line);
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed == QLatin1String("[Palette]")) {
            section = Section::Palette;
            continue;
        }
        if (trimmed == QLatin1String("[StyleSheet]")) {
            section = Section::StyleSheet;
            continue;
        }
        const int eq = trimmed.indexOf(QLatin1Char('='));
        // Covers a missing sign (-1) and an empty key (0). The first sign splits the line, so
        // "AuthorURL=x?a=b" keeps "x?a=b" as its value.
        if (eq <= 0)
            throw unreadable(messages::SStyleInvalidLine(trimmed));
        const QString key = trimmed.left(eq).trimmed();
        const QString value = trimmed.mid(eq + 1).trimmed();
        if (section == Section::Palette) {
            const QColor color = QColor::fromString(value);
            if (!color.isValid())
                throw unreadable(messages::SStyleInvalidColor(value));
            style.palette.append({paletteRole(key), color});
        } else if (key == QLatin1String("Name")) {
            style.name = value;
        } else if (key == QLatin1String("Version")) {
            style.version = value;
        } else if (key == QLatin1String("Author")) {
            style.author = value;
        } else if (key == QLatin1String("AuthorEMail")) {
            style.authorEMail = value;
        } else if (key == QLatin1String("AuthorURL")) {
            style.authorUrl = value;
        } else {
            throw unreadable(messages::SStyleUnknownField(key));
        }
    }
    if (style.name.isEmpty())
        throw unreadable(messages::SStyleNameMissing());
    style.styleSheet = sheet.join(QLatin1Char('\n'));
    return style;
}

void TStyleManager::LoadEmbeddedStyles(const QString& directory) {
    QStringList failed;
    const QDir dir(directory);
    // QDir::Files lists a link to a pipe or a device; with QDir::System the pipes and devices
    // themselves are listed too, and so all of them are named as unreadable styles.
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.zstyle")}, QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString resourceName = file.completeBaseName().toUpper();
        // A bad file is noted and the loop goes on; the error is raised after the last file. Files
        // come in name order, so of two with the same style name the first is kept. Loading a
        // directory again without Reset reports its styles as failed.
        try {
            const std::optional<QByteArray> bytes =
                readRegularFile(file.filePath(), kMaxStyleBytes, file.fileName());
            if (!bytes)
                throw unreadable(messages::SStyleUnreadable());
            StyleDescription style = parseStyle(*bytes);
            for (const KnownStyle& known : knownStyles())
                if (known.description.name.compare(style.name, Qt::CaseInsensitive) == 0)
                    throw unreadable(messages::SStyleNameTaken());
            knownStyles().append({resourceName, std::move(style)});
        } catch (const EStyleError&) {
            failed.append(resourceName);
        } catch (const EReadError&) {
            failed.append(resourceName);
        }
    }
    if (failed.size() == 1)
        throw EStyleError(messages::SStyleLoadError(failed.first()));
    if (failed.size() > 1)
        throw EStyleError(messages::SStyleLoadErrors(failed));
}

bool TStyleManager::TrySetStyle(const QString& name, bool showErrorDialog) {
    for (const KnownStyle& known : knownStyles()) {
        if (known.description.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const StyleDescription& style = known.description;
        // The style is set first because the starting palette is taken from it. Starting from the
        // standard palette, not the current one, drops colours left by an earlier style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = QApplication::style()->standardPalette();
        // Without a colour group, setColor sets the role for active, inactive and disabled widgets
        // alike; a later entry for the same role wins.
        for (const auto& entry : style.palette)
            palette.setColor(entry.first, entry.second);
        QApplication::setPalette(palette);
        qApp->setStyleSheet(style.styleSheet);
        activeStyle() = style.name;
        return true;
    }
    if (showErrorDialog)
        platform().MessageBox(messages::SStyleNotFound(name), TMessageKind::Error);
    return false;
}

QStringList TStyleManager::StyleNames() {
    QStringList names;
    for (const KnownStyle& known : knownStyles())
        names.append(known.description.name);
    return names;
}

QString TStyleManager::ActiveStyleName() {
    return activeStyle();
}

// The style, palette and style sheet already set on the application stay in place.
void TStyleManager::Reset() {
    knownStyles().clear();
    activeStyle().clear();
}

} // namespace host
