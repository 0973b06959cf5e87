#pragma once

#include <QString>
#include <QStringList>

// The texts of the errors and messages that the host shows, in the host's German, each in one place.
// A text with something to fill in is a function of what it names; outside input (names, values and
// file names from stored descriptions, styles and folders) goes in as an excerpt.
namespace host::messages {

/// Outside input appears in a message with at most this many of its characters, then an ellipsis:
/// more than any name a form needs, little enough for a message box.
constexpr qsizetype kExcerptLength = 64;
/// No message is longer than this many characters: a screen's worth, 25 lines of 80.
constexpr qsizetype kMaxMessageLength = 25 * 80;

/// The first `length` characters of `text`, then "…" when there are more; a character outside the
/// BMP is never cut in half.
inline QString cut(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    qsizetype end = length;
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + u'…';
}
/// Outside input as a message shows it.
inline QString excerpt(const QString& text) {
    return cut(text, kExcerptLength);
}
/// A whole message, no longer than kMaxMessageLength characters.
inline QString bounded(const QString& text) {
    return cut(text, kMaxMessageLength - 1);
}

/// Lists.
inline QString SListIndexError(qsizetype index) {
    return QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index);
}

/// Focus and windows.
inline QString SCannotFocus() {
    return QStringLiteral("Deaktiviertes oder unsichtbares Fenster kann den Fokus nicht erhalten");
}
inline QString SParentRequired(const QString& name) {
    return QStringLiteral("Element '%1' hat kein übergeordnetes Fenster").arg(excerpt(name));
}

/// The error report.
inline QString SUnknownError() {
    return QStringLiteral("Unbekannter Fehler");
}

/// Resources and pictures.
inline QString SResNotFound(const QString& name) {
    return QStringLiteral("Ressource %1 nicht gefunden").arg(excerpt(name));
}
inline QString SPictureUnreadable(const QString& name) {
    return QStringLiteral("Bild %1 ist nicht lesbar").arg(excerpt(name));
}
inline QString SPictureSize(const QString& name, int width, int height, int expectedWidth,
                            int expectedHeight) {
    return QStringLiteral("Bild %1 hat %2 × %3 Pixel, erwartet %4 × %5")
        .arg(excerpt(name), QString::number(width), QString::number(height), QString::number(expectedWidth),
             QString::number(expectedHeight));
}
inline QString SResamplerNotFound(const QString& className) {
    return QStringLiteral("Resampler %1 nicht gefunden").arg(excerpt(className));
}
/// Files that the host reads: only regular ones, and only up to a size.
inline QString SFileNotRegular(const QString& file) {
    return QStringLiteral("Datei %1 ist keine reguläre Datei").arg(excerpt(file));
}
inline QString SFileTooLarge(const QString& file, qint64 megabytes) {
    return QStringLiteral("Datei %1 ist größer als %2 MB").arg(excerpt(file), QString::number(megabytes));
}

/// The reader of stored form descriptions: where an error lies, and what it is.
inline QString SReaderAt(const QString& resource, int line, const QString& what) {
    return QStringLiteral("%1, Zeile %2: %3").arg(excerpt(resource), QString::number(line), what);
}
/// How the reader names a property of an object, "Object.Property" ("Property" for an unnamed object,
/// "Object" for the object itself), in SErrorReading and SUnknownProperty.
inline QString SPropertyPath(const QString& object, const QString& property) {
    if (object.isEmpty() || property.isEmpty())
        return excerpt(object.isEmpty() ? property : object);
    return excerpt(object) + QLatin1Char('.') + excerpt(property);
}
inline QString SErrorReading(const QString& where, const QString& what) {
    return QStringLiteral("Fehler beim Lesen von %1: %2").arg(where, what);
}
inline QString SClassNotFound(const QString& className) {
    return QStringLiteral("Klasse %1 nicht gefunden").arg(excerpt(className));
}
inline QString SDuplicateName(const QString& name) {
    return QStringLiteral("Eine Komponente mit der Bezeichnung %1 existiert bereits").arg(excerpt(name));
}
inline QString SUnknownProperty(const QString& where) {
    return QStringLiteral("Eigenschaft %1 existiert nicht").arg(where);
}
inline QString SInvalidPropertyValue(const QString& value) {
    return QStringLiteral("Ungültiger Eigenschaftswert %1").arg(excerpt(value));
}
inline QString SMethodNotFound(const QString& name) {
    return QStringLiteral("Methode %1 existiert nicht").arg(excerpt(name));
}
inline QString SComponentNotFound(const QString& name) {
    return QStringLiteral("Komponente %1 nicht gefunden").arg(excerpt(name));
}
inline QString SFieldNotFound(const QString& resource, const QString& field) {
    return QStringLiteral("%1: Komponente %2 nicht gefunden").arg(excerpt(resource), excerpt(field));
}
inline QString SIntegerOutOfRange(qint64 value) {
    return QStringLiteral("Zahl außerhalb des gültigen Bereichs: %1").arg(value);
}

/// The syntax of stored form descriptions.
inline QString SEmptyDescription() {
    return QStringLiteral("Formularbeschreibung ist leer");
}
inline QString STextAfterEnd() {
    return QStringLiteral("Text nach dem abschließenden 'end'");
}
inline QString SIdentifierExpected() {
    return QStringLiteral("Bezeichner erwartet");
}
inline QString SObjectExpected() {
    return QStringLiteral("'object' erwartet");
}
inline QString SObjectsTooDeep() {
    return QStringLiteral("Objekte zu tief verschachtelt");
}
/// `object`: its excerpted name, or SObjectOfType.
inline QString SObjectNotClosed(const QString& object) {
    return QStringLiteral("Objekt %1 nicht mit 'end' abgeschlossen").arg(object);
}
/// How an unnamed object is named in messages.
inline QString SObjectOfType(const QString& className) {
    return QStringLiteral("vom Typ ") + excerpt(className);
}
inline QString SEndExpected() {
    return QStringLiteral("'end' erwartet");
}
inline QString SIntegerExpected() {
    return QStringLiteral("Ganzzahl erwartet");
}
inline QString SBracketExpected() {
    return QStringLiteral("']' erwartet");
}
inline QString SColonExpected() {
    return QStringLiteral("':' erwartet");
}
inline QString STextAfterHeader() {
    return QStringLiteral("Unerwarteter Text nach dem Objektkopf");
}
inline QString SEqualsExpected() {
    return QStringLiteral("'=' erwartet");
}
inline QString SValueMissing() {
    return QStringLiteral("Eigenschaftswert fehlt");
}
inline QString STextAfterValue() {
    return QStringLiteral("Unerwarteter Text nach dem Eigenschaftswert");
}
inline QString SCollectionsUnsupported() {
    return QStringLiteral("Kollektionen werden nicht unterstützt");
}
inline QString SInvalidValue() {
    return QStringLiteral("Ungültiger Eigenschaftswert");
}
inline QString SInvalidNumber() {
    return QStringLiteral("Ungültige Zahl");
}
inline QString SNumberOutOfRange() {
    return QStringLiteral("Zahl außerhalb des gültigen Bereichs");
}
inline QString SStringExpected() {
    return QStringLiteral("Zeichenkette erwartet");
}
inline QString SStringNotClosed() {
    return QStringLiteral("Zeichenkette nicht abgeschlossen");
}
inline QString SInvalidCharCode() {
    return QStringLiteral("Ungültiger Zeichencode");
}
inline QString SCharCodeOutOfRange() {
    return QStringLiteral("Zeichencode außerhalb des gültigen Bereichs");
}
inline QString SSetNotClosed() {
    return QStringLiteral("Menge nicht mit ']' abgeschlossen");
}
inline QString SCommaOrBracketExpected() {
    return QStringLiteral("',' oder ']' erwartet");
}
inline QString SListsTooDeep() {
    return QStringLiteral("Listen zu tief verschachtelt");
}
inline QString SListNotClosed() {
    return QStringLiteral("Liste nicht mit ')' abgeschlossen");
}
inline QString SBinaryNotClosed() {
    return QStringLiteral("Binärdaten nicht mit '}' abgeschlossen");
}
inline QString SInvalidBinaryChar() {
    return QStringLiteral("Ungültiges Zeichen in Binärdaten");
}
inline QString SOddBinaryDigits() {
    return QStringLiteral("Ungerade Anzahl Hexadezimalziffern in Binärdaten");
}

/// Visual styles.
inline QString SStyleNotFound(const QString& name) {
    return QStringLiteral("Stil '%1' nicht gefunden").arg(excerpt(name));
}
inline QString SStyleLoadError(const QString& resource) {
    return QStringLiteral("Stil '%1' kann nicht geladen werden").arg(excerpt(resource));
}
/// As many of the names as the message has room for, separated by commas.
inline QString SStyleLoadErrors(const QStringList& resources) {
    const QString text = QStringLiteral("Stile %1 können nicht geladen werden");
    const QString separator = QStringLiteral(", ");
    const qsizetype room = kMaxMessageLength - (text.size() - 2) - 1;
    QString names;
    for (const QString& resource : resources) {
        const QString name = (names.isEmpty() ? QString() : separator) + excerpt(resource);
        if (names.size() + name.size() > room) {
            names += u'…';
            break;
        }
        names += name;
    }
    return text.arg(names);
}
/// Why one style cannot be read; these reach no message of their own.
inline QString SStyleHeaderMissing() {
    return QStringLiteral("Kopfzeile fehlt");
}
inline QString SStyleUnknownRole(const QString& role) {
    return QStringLiteral("unbekannte Palettenrolle %1").arg(excerpt(role));
}
inline QString SStyleInvalidLine(const QString& line) {
    return QStringLiteral("ungültige Zeile %1").arg(excerpt(line));
}
inline QString SStyleInvalidColor(const QString& value) {
    return QStringLiteral("ungültige Farbe %1").arg(excerpt(value));
}
inline QString SStyleUnknownField(const QString& key) {
    return QStringLiteral("unbekanntes Feld %1").arg(excerpt(key));
}
inline QString SStyleNameMissing() {
    return QStringLiteral("Name fehlt");
}
inline QString SStyleUnreadable() {
    return QStringLiteral("nicht lesbar");
}
inline QString SStyleNameTaken() {
    return QStringLiteral("Name vergeben");
}

} // namespace host::messages
