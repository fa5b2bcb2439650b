#pragma once

#include "catalogue.h"
#include "temperaturescale.h"

#include <QString>
#include <optional>

// The texts the program shows for the elements' values. They never depend on the user's locale: the decimal point
// is always ".".

// Plain decimal to 15 significant digits, no digit before the point below 1, a blank before values >= 0.
QString numberText(double value);

// A value with a given number of digits after the point, rounded; no point when there are none.
QString fixedText(double value, int decimals);

// A weight with its digits; a mass number in parentheses, as a whole number.
QString weightText(const AtomicWeight &weight);

// A temperature in degrees Celsius converted to a scale: K = C + 273, F = C * 1.8 + 32.
double inScale(double celsius, TemperatureScale scale);

// The scale's letter as it follows a temperature: " C", " F", " K".
QString scaleUnit(TemperatureScale scale);

// A temperature as shown in a scale, with the scale's letter: in degrees Celsius with the digits it was measured
// with, in the other scales as numberText() writes the converted value; "unknown" in the user's language.
QString temperatureText(const std::optional<Temperature> &temperature, TemperatureScale scale);

// The symbol as the chart shows it: lanthanum's and actinium's with the mark of their series, "La*" and "Ac*".
QString symbolText(const Element &e);
