#pragma once

#include <zarel/host/forms/Export.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace host {

/// Deepest nesting accepted for objects and, separately, for lists; anything deeper is rejected
/// so that hostile input cannot exhaust the stack.
constexpr int kMaxFormNesting = 64;

/// One property value of a stored form description.
struct ZAREL_HOST_FORMS_EXPORT FormValue {
    enum class Kind { Integer, Float, String, Identifier, Set, List, Binary };

    Kind kind = Kind::Integer;
    qint64 integer = 0;     // Integer
    double number = 0;      // Float
    QString text;           // String, Identifier (dotted names keep their dots)
    QList<FormValue> items; // Set (identifiers) and List, in stored order
    QByteArray bytes;       // Binary
    int line = 0;           // line where the value starts

    /// Short human description for error messages, e.g. "'abc'", "42", "[akLeft]"; long values are cut.
    QString describe() const;
};

/// One `Name = Value` line; dotted names such as "Font.Name" are kept as written.
struct ZAREL_HOST_FORMS_EXPORT FormProperty {
    QString name;
    FormValue value;
    int line = 0;
};

/// One `object` (or `inherited` / `inline`) block with its properties and nested objects.
struct ZAREL_HOST_FORMS_EXPORT FormObject {
    QString name; // empty for `object TClass`
    QString className;
    int line = 0;                   // line of the opening keyword
    bool inherited = false;         // opened with `inherited`
    bool isInline = false;          // opened with `inline`
    QList<FormProperty> properties; // in stored order
    QList<FormObject> children;     // in stored order
};

/// Parses a whole description; resourceName is used in error messages. Throws EReadError.
ZAREL_HOST_FORMS_EXPORT FormObject parseFormDescription(const QString& text, const QString& resourceName);

} // namespace host
