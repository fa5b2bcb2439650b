#pragma once

#include <QString>

// The rules that turn stored weight and temperature texts into numbers and display texts. They never
// depend on the user's locale: the decimal point is "." both ways.

// Reads the number at the front of a text, after removing every blank, tab and line feed; 0 when none.
double textvalue(const QString &text);

// Plain decimal to 15 significant digits, no digit before the point below 1, a blank before values >= 0.
QString numbertext(double value);

// A weight ending in ".0" is a mass number and is shown in parentheses without it.
QString weighttext(const QString &weight);

// A stored Celsius text in scale 1 (Celsius), 2 (Fahrenheit) or any other value (Kelvin).
QString temptext(const QString &celsius, int scale);
