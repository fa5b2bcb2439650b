#pragma once

#include <QString>

// The elements' data, one entry per element, and their names in the user's language.

// One element of the chart as the program stores it. Weights and temperatures stay texts, character for
// character, and only become numbers through leadingNumber() where a rule needs one.
struct ElementEntry {
    int number;               // atomic number, 1 to 109
    const char *symbol;       // "La*" and "Ac*" carry the mark of the series drawn below the main body
    const char *name;         // English; elementName() gives it in the user's language
    const char *weight;       // a text ending in ".0" is a mass number
    const char *meltingPoint; // degrees Celsius, or "unknown"
    const char *boilingPoint; // degrees Celsius, or "unknown"
    int row;                  // 1 to 7 periods, 8 lanthanides, 9 actinides
    int column;               // group in rows 1 to 7, place in the series in rows 8 and 9
};

constexpr int elementCount = 109;

// The catalogue entry of element n, 1 to 109.
const ElementEntry &element(int n);

// The name of element n as the user reads it: in the language of the installed translation, else English.
QString elementName(int n);
