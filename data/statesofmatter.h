#pragma once

#include "catalogue.h"
#include "temperaturescale.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// What state each element is in at a temperature, by its melting and boiling points, and where those states change.

enum class StateOfMatter { Solid, Liquid, Gas, Unknown };

constexpr std::array<StateOfMatter, 4> statesOfMatter{StateOfMatter::Solid, StateOfMatter::Liquid, StateOfMatter::Gas,
                                                      StateOfMatter::Unknown};

// The temperatures the view reaches, in degrees Celsius: absolute zero as the program counts it (0 K is -273 C),
// and the hottest.
constexpr double coldestCelsius = -273;
constexpr double hottestCelsius = 6000;

// The state of an element at a temperature in degrees Celsius. At or above its boiling point it is a gas (arsenic
// turns to gas at 613 C, below its melting point of 817 C); else at or above its melting point a liquid, or unknown
// where its boiling point is not known; else below its melting point a solid. With its melting point unknown, and
// its boiling point not reached, it is unknown.
StateOfMatter stateOfMatter(const Element &e, double celsius);

// How many elements are in each state at a temperature, in the order of statesOfMatter.
std::array<int, 4> stateCounts(double celsius);

// A temperature in a scale in degrees Celsius, the other way from inScale(): C = K - 273, C = (F - 32) / 1.8. It is
// rounded to a millionth of a degree, finer than any point of the catalogue (at most four decimals) and than
// what the view shows, so that a point shown in any scale and read back is that point again, not a hair below it.
double celsiusFromScale(double value, TemperatureScale scale);

// A temperature chosen in a scale as the view shows and takes it: rounded to five decimals, which hold every
// point of the catalogue in every scale (tin melts at 231.9681 C, 449.54258 F), with no zeros after the last
// digit that counts.
double roundedInScale(double value);
QString chosenTemperatureText(double valueInScale, TemperatureScale scale);

// A melting or boiling point at which an element changes state.
struct StateChange {
    enum class Point { Melting, Boiling };
    int element;
    Point point;
    double celsius;
};

// Every melting and boiling point from coldestCelsius to hottestCelsius at which an element's state changes, in
// order of temperature and then of atomic number. Arsenic's melting point is not one: it is a gas by then.
const std::vector<StateChange> &stateChanges();

// The nearest temperature strictly above or below one at which some element's state changes; none past the last.
std::optional<double> nextChangeAbove(double celsius);
std::optional<double> nextChangeBelow(double celsius);

// The name of a state in the user's language: "solid". capitalised for the legend: "Solid".
QString stateName(StateOfMatter state);
QString stateHeading(StateOfMatter state);

// What changes at a temperature, in a scale: "Gallium melts at 29.78 C"; several such, one after another.
QString changeText(double celsius, TemperatureScale scale);

// An element's line under the view: "Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)".
QString stateLine(int n, double valueInScale, TemperatureScale scale);
