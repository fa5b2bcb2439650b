#pragma once

#include "temperaturescale.h"

#include <QString>

// The rules that turn stored weight and temperature texts into numbers and display texts. They never
// depend on the user's locale: the decimal point is "." both ways.

// Reads the number at the front of a text, after removing every blank, tab and line feed; 0 when none.
double leadingNumber(const QString &text);

// Plain decimal to 15 significant digits, no digit before the point below 1, a blank before values >= 0.
QString numberText(double value);

// A weight ending in ".0" is a mass number and is shown in parentheses without it.
QString weightText(const QString &weight);

// A stored Celsius text as shown in a scale, with the scale's letter; "unknown" in the user's language.
QString temperatureText(const QString &celsius, TemperatureScale scale);
