#include "StyleManager.h"

#include "HostErrors.h"
#include "Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QStyle>
#include <QStyleFactory>

namespace host {

namespace {

const QByteArray StyleHeader = QByteArrayLiteral("ZAREL_STYLE 1.0");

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

QPalette::ColorRole paletteRole(const QString& name) {
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    bool ok = false;
    const int value = roles.keyToValue(name.toLatin1().constData(), &ok);
    if (!ok || value < 0 || value >= QPalette::NColorRoles)
        throw unreadable(QStringLiteral("unbekannte Palettenrolle %1").arg(name));
    return QPalette::ColorRole(value);
}

} // namespace

StyleDescription parseStyle(const QByteArray& bytes) {
    if (!bytes.startsWith(StyleHeader))
        throw unreadable(QStringLiteral("Kopfzeile fehlt"));
    const QString text = QString::fromUtf8(bytes.mid(StyleHeader.size()));
    StyleDescription style;
    enum class Section { Fields, Palette, StyleSheet } section = Section::Fields;
    QStringList sheet;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.endsWith(QLatin1Char('\r')) ? rawLine.chopped(1) : rawLine;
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
        if (eq <= 0)
            throw unreadable(QStringLiteral("ungültige Zeile %1").arg(trimmed.left(40)));
        const QString key = trimmed.left(eq).trimmed();
        const QString value = trimmed.mid(eq + 1).trimmed();
        if (section == Section::Palette) {
            const QColor color = QColor::fromString(value);
            if (!color.isValid())
                throw unreadable(QStringLiteral("ungültige Farbe %1").arg(value.left(40)));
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
            throw unreadable(QStringLiteral("unbekanntes Feld %1").arg(key.left(40)));
        }
    }
    if (style.name.isEmpty())
        throw unreadable(QStringLiteral("Name fehlt"));
    style.styleSheet = sheet.join(QLatin1Char('\n'));
    return style;
}

void TStyleManager::LoadEmbeddedStyles(const QString& directory) {
    QStringList failed;
    const QDir dir(directory);
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.zstyle")}, QDir::Files, QDir::Name)) {
        const QString resourceName = file.completeBaseName().toUpper();
        try {
            QFile f(file.filePath());
            if (!f.open(QIODevice::ReadOnly))
                throw unreadable(QStringLiteral("nicht lesbar"));
            StyleDescription style = parseStyle(f.readAll());
            for (const KnownStyle& known : knownStyles())
                if (known.description.name.compare(style.name, Qt::CaseInsensitive) == 0)
                    throw unreadable(QStringLiteral("Name vergeben"));
            knownStyles().append({resourceName, std::move(style)});
        } catch (const EStyleError&) {
            failed.append(resourceName);
        }
    }
    if (failed.size() == 1)
        throw EStyleError(QStringLiteral("Stil '%1' kann nicht geladen werden").arg(failed.first()));
    if (failed.size() > 1)
        throw EStyleError(
            QStringLiteral("Stile %1 können nicht geladen werden").arg(failed.join(QStringLiteral(", "))));
}

bool TStyleManager::TrySetStyle(const QString& name, bool showErrorDialog) {
    for (const KnownStyle& known : knownStyles()) {
        if (known.description.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const StyleDescription& style = known.description;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = QApplication::style()->standardPalette();
        for (const auto& entry : style.palette)
            palette.setColor(entry.first, entry.second);
        QApplication::setPalette(palette);
        qApp->setStyleSheet(style.styleSheet);
        activeStyle() = style.name;
        return true;
    }
    if (showErrorDialog)
        platform().MessageBox(QStringLiteral("Stil '%1' nicht gefunden").arg(name), TMessageKind::Error);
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

void TStyleManager::Reset() {
    knownStyles().clear();
    activeStyle().clear();
}

} // namespace host
