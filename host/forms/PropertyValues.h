#pragma once

#include <zarel/host/forms/Export.h>

#include "FormParser.h"

#include <zarel/host/graphics/Colors.h>

#include <QStringList>

namespace host {

// Conversions of stored values for property setters; each raises EReadError on a value of the
// wrong kind.
ZAREL_HOST_FORMS_EXPORT qint64 toInteger(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT int toInt(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT double toDouble(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT bool toBool(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QString toString(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QString toIdentifier(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QStringList toStringList(const FormValue& value);
ZAREL_HOST_FORMS_EXPORT QStringList toSet(const FormValue& value);
// A colour stored as a number or by its name (clBtnFace, clRed, ...).
ZAREL_HOST_FORMS_EXPORT TColor toColor(const FormValue& value);

} // namespace host
