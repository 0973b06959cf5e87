#pragma once

#include "FormParser.h"

#include <zarel/host/graphics/Colors.h>

#include <QStringList>

namespace host {

// Conversions of stored values for property setters; each raises EReadError on a value of the
// wrong kind.
qint64 toInteger(const FormValue& value);
int toInt(const FormValue& value);
double toDouble(const FormValue& value);
bool toBool(const FormValue& value);
QString toString(const FormValue& value);
QString toIdentifier(const FormValue& value);
QStringList toStringList(const FormValue& value);
QStringList toSet(const FormValue& value);
// A colour stored as a number or by its name (clBtnFace, clRed, ...).
TColor toColor(const FormValue& value);

} // namespace host
