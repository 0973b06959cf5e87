#include "PropertyValues.h"

#include "FormParser.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

#include <limits>

namespace host {

namespace {
EReadError wrongKind(const FormValue& value) {
    return EReadError(messages::SInvalidPropertyValue(value.describe()));
}
} // namespace

qint64 toInteger(const FormValue& value) {
    if (value.kind != FormValue::Kind::Integer)
        throw wrongKind(value);
    return value.integer;
}

int toInt(const FormValue& value) {
    const qint64 v = toInteger(value);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EReadError(messages::SIntegerOutOfRange(v));
    return int(v);
}

int toInt(const FormValue& value, IntRange range) {
    const qint64 v = toInteger(value);
    if (v < range.min || v > range.max)
        throw EReadError(messages::SIntegerOutOfRange(v));
    return int(v);
}

double toDouble(const FormValue& value) {
    if (value.kind == FormValue::Kind::Float)
        return value.number;
    if (value.kind == FormValue::Kind::Integer)
        return double(value.integer);
    throw wrongKind(value);
}

bool toBool(const FormValue& value) {
    if (value.kind == FormValue::Kind::Identifier) {
        if (value.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (value.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    throw wrongKind(value);
}

QString toString(const FormValue& value) {
    if (value.kind != FormValue::Kind::String)
        throw wrongKind(value);
    return value.text;
}

QString toIdentifier(const FormValue& value) {
    if (value.kind != FormValue::Kind::Identifier)
        throw wrongKind(value);
    return value.text;
}

QStringList toStringList(const FormValue& value) {
    if (value.kind != FormValue::Kind::List)
        throw wrongKind(value);
    QStringList lines;
    for (const FormValue& item : value.items)
        lines.append(toString(item));
    return lines;
}

QStringList toSet(const FormValue& value) {
    if (value.kind != FormValue::Kind::Set)
        throw wrongKind(value);
    QStringList names;
    for (const FormValue& item : value.items)
        names.append(toIdentifier(item));
    return names;
}

TColor toColor(const FormValue& value) {
    if (value.kind == FormValue::Kind::Integer) {
        if (value.integer < std::numeric_limits<qint32>::min() ||
            value.integer > std::numeric_limits<quint32>::max())
            throw wrongKind(value);
        return TColor(quint32(value.integer));
    }
    TColor color = clNone;
    if (!identToColor(toIdentifier(value), color))
        throw wrongKind(value);
    return color;
}

} // namespace host
