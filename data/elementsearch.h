#pragma once

#include <QString>

// Finding an element by what the user types in the chart: its symbol, its atomic number or how its name begins.

// The element that typed finds, 1 to 109, or 0 for none. In this order:
// - the element whose symbol typed is, case ignored: "c" carbon, "ca" calcium; "la" lanthanum, whose symbol
//   "La*" carries the mark of its series;
// - the element whose atomic number typed is: "26" iron;
// - the lowest-numbered element whose name as the user reads it (elementName()) begins with typed, case and
//   accents ignored: "iro" iron; in French "hel" and "hél" Hélium;
// - the lowest-numbered element whose symbol begins with typed: "z" zinc where no name begins with "z" (in
//   Japanese, Russian or Chinese), so that every symbol can be typed letter by letter in every language.
// Full-width and half-width forms count as the plain ones ("ｆｅ", "２６"), hiragana as katakana. Each call reads
// the names afresh, in the language installed at that moment: nothing is kept between calls.
int findElement(const QString &typed);
