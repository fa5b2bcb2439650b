#pragma once

#include <QString>
#include <optional>

// The elements' data as values, one entry per element, and their names in the user's language.

// The two rows drawn beneath the chart's main body; None for an element of the main body.
enum class Series { None, Lanthanides, Actinides };

// An atomic weight as the catalogue knows it. A mass number (the weight of the longest-lived isotope of an element
// with no stable one) is a whole number and shown in parentheses.
struct AtomicWeight {
    double value;
    int decimals; // the digits after the point it is shown with
    bool isMassNumber;
};

// A measured melting or boiling point.
struct Temperature {
    double celsius;
    int decimals; // the digits after the point it is shown with in degrees Celsius
};

// Where an element stands on the chart: a period and group in the main body, or a place in one of the series rows.
struct ChartCell {
    Series series; // Series::None: the main body
    int period;    // 1 to 7; also for the series, whose elements belong to periods 6 and 7
    int column;    // the group, 1 to 18, in the main body; the place, 1 to 14, in a series row
};

// One element of the chart.
struct Element {
    int number;         // atomic number, 1 to 109
    const char *symbol; // without the mark of a series: symbolText() gives it as shown
    const char *name;   // English; elementName() gives it in the user's language
    AtomicWeight weight;
    std::optional<Temperature> meltingPoint; // none where it is not known
    std::optional<Temperature> boilingPoint;
    ChartCell cell;
    // Lanthanum and actinium stand in the main body for the series row beneath it and carry its mark.
    bool marksSeries = false;
};

constexpr int elementCount = 109;

// Element n, 1 to 109, from the catalogue written in data/catalogue.cpp.
const Element &element(int n);

// The name of element n as the user reads it: in the language of the installed translation, else English.
QString elementName(int n);
