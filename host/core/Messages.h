#pragma once

#include <QString>

// The texts of the errors and messages that the host shows, in the host's German, each in one place.
// A text with something to fill in is a function of what it names.
namespace host::messages {

// Lists.
inline QString SListIndexError(qsizetype index) {
    return QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index);
}

// Focus and windows.
inline QString SCannotFocus() {
    return QStringLiteral("Deaktiviertes oder unsichtbares Fenster kann den Fokus nicht erhalten");
}
inline QString SParentRequired(const QString& name) {
    return QStringLiteral("Element '%1' hat kein übergeordnetes Fenster").arg(name);
}

// The error report.
inline QString SUnknownError() {
    return QStringLiteral("Unbekannter Fehler");
}

// Resources and pictures.
inline QString SResNotFound(const QString& name) {
    return QStringLiteral("Ressource %1 nicht gefunden").arg(name);
}
inline QString SPictureUnreadable(const QString& name) {
    return QStringLiteral("Bild %1 ist nicht lesbar").arg(name);
}
inline QString SPictureSize(const QString& name, int width, int height, int expectedWidth,
                            int expectedHeight) {
    return QStringLiteral("Bild %1 hat %2 × %3 Pixel, erwartet %4 × %5")
        .arg(name)
        .arg(width)
        .arg(height)
        .arg(expectedWidth)
        .arg(expectedHeight);
}
inline QString SResamplerNotFound(const QString& className) {
    return QStringLiteral("Resampler %1 nicht gefunden").arg(className);
}

// The reader of stored form descriptions: where an error lies, and what it is.
inline QString SReaderAt(const QString& resource, int line, const QString& what) {
    return QStringLiteral("%1, Zeile %2: %3").arg(resource).arg(line).arg(what);
}
inline QString SErrorReading(const QString& where, const QString& what) {
    return QStringLiteral("Fehler beim Lesen von %1: %2").arg(where, what);
}
inline QString SClassNotFound(const QString& className) {
    return QStringLiteral("Klasse %1 nicht gefunden").arg(className);
}
inline QString SDuplicateName(const QString& name) {
    return QStringLiteral("Eine Komponente mit der Bezeichnung %1 existiert bereits").arg(name);
}
inline QString SUnknownProperty(const QString& where) {
    return QStringLiteral("Eigenschaft %1 existiert nicht").arg(where);
}
inline QString SInvalidPropertyValue(const QString& value) {
    return QStringLiteral("Ungültiger Eigenschaftswert %1").arg(value);
}
inline QString SMethodNotFound(const QString& name) {
    return QStringLiteral("Methode %1 existiert nicht").arg(name);
}
inline QString SComponentNotFound(const QString& name) {
    return QStringLiteral("Komponente %1 nicht gefunden").arg(name);
}
inline QString SFieldNotFound(const QString& resource, const QString& field) {
    return QStringLiteral("%1: Komponente %2 nicht gefunden").arg(resource, field);
}
inline QString SIntegerOutOfRange(qint64 value) {
    return QStringLiteral("Zahl außerhalb des gültigen Bereichs: %1").arg(value);
}

// The syntax of stored form descriptions.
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
inline QString SObjectNotClosed(const QString& object) {
    return QStringLiteral("Objekt %1 nicht mit 'end' abgeschlossen").arg(object);
}
// How an unnamed object is named in messages.
inline QString SObjectOfType(const QString& className) {
    return QStringLiteral("vom Typ ") + className;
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

// Visual styles.
inline QString SStyleNotFound(const QString& name) {
    return QStringLiteral("Stil '%1' nicht gefunden").arg(name);
}
inline QString SStyleLoadError(const QString& resource) {
    return QStringLiteral("Stil '%1' kann nicht geladen werden").arg(resource);
}
inline QString SStyleLoadErrors(const QString& resources) {
    return QStringLiteral("Stile %1 können nicht geladen werden").arg(resources);
}
// Why one style cannot be read; these reach no message of their own.
inline QString SStyleHeaderMissing() {
    return QStringLiteral("Kopfzeile fehlt");
}
inline QString SStyleUnknownRole(const QString& role) {
    return QStringLiteral("unbekannte Palettenrolle %1").arg(role);
}
inline QString SStyleInvalidLine(const QString& line) {
    return QStringLiteral("ungültige Zeile %1").arg(line);
}
inline QString SStyleInvalidColor(const QString& value) {
    return QStringLiteral("ungültige Farbe %1").arg(value);
}
inline QString SStyleUnknownField(const QString& key) {
    return QStringLiteral("unbekanntes Feld %1").arg(key);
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
