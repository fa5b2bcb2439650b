#include "statesofmatter.h"

#include "valuetext.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// The words belong to the states-of-matter window, which shows them: their translations are kept under its name.

StateOfMatter stateOfMatter(const Element &e, double celsius)
{
    if (e.boilingPoint && celsius >= e.boilingPoint->celsius)
        return StateOfMatter::Gas;
    if (!e.meltingPoint)
        return StateOfMatter::Unknown;
    if (celsius >= e.meltingPoint->celsius)
        return e.boilingPoint ? StateOfMatter::Liquid : StateOfMatter::Unknown;
    return StateOfMatter::Solid;
}

std::array<int, 4> stateCounts(double celsius)
{
    std::array<int, 4> counts{};
    for (int n = 1; n <= elementCount; ++n)
        ++counts[static_cast<std::size_t>(stateOfMatter(element(n), celsius))];
    return counts;
}

double celsiusFromScale(double value, TemperatureScale scale)
{
    double celsius = value;
    switch (scale) {
    case TemperatureScale::Celsius:
        break;
    case TemperatureScale::Fahrenheit:
        celsius = (value - 32) / 1.8;
        break;
    case TemperatureScale::Kelvin:
        celsius = value - 273;
        break;
    }
    return std::round(celsius * 1e6) / 1e6;
}

double roundedInScale(double value) { return std::round(value * 1e5) / 1e5; }

QString chosenTemperatureText(double valueInScale, TemperatureScale scale)
{
    QString digits = fixedText(roundedInScale(valueInScale), 5);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits == QLatin1String("-0"))
        digits = QStringLiteral("0");
    return digits + scaleUnit(scale);
}

const std::vector<StateChange> &stateChanges()
{
    static const std::vector<StateChange> changes = [] {
        std::vector<StateChange> found;
        for (int n = 1; n <= elementCount; ++n) {
            const Element &e = element(n);
            const auto add = [&](const std::optional<Temperature> &t, StateChange::Point point) {
                if (!t || t->celsius < coldestCelsius || t->celsius > hottestCelsius)
                    return;
                // The state just below the point, against the state at it.
                const double below = std::nextafter(t->celsius, -HUGE_VAL);
                if (stateOfMatter(e, below) != stateOfMatter(e, t->celsius))
                    found.push_back({n, point, t->celsius});
            };
            add(e.meltingPoint, StateChange::Point::Melting);
            add(e.boilingPoint, StateChange::Point::Boiling);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const StateChange &a, const StateChange &b) { return a.celsius < b.celsius; });
        return found;
    }();
    return changes;
}

std::optional<double> nextChangeAbove(double celsius)
{
    for (const StateChange &change : stateChanges())
        if (change.celsius > celsius)
            return change.celsius;
    return std::nullopt;
}

std::optional<double> nextChangeBelow(double celsius)
{
    const auto &changes = stateChanges();
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        if (change->celsius < celsius)
            return change->celsius;
    return std::nullopt;
}

QString stateName(StateOfMatter state)
{
    switch (state) {
    case StateOfMatter::Solid:
        //: A state of matter, within a sentence: "Iron: solid at 25 C", "Iron, solid".
        return QCoreApplication::translate("StatesWindow", "solid");
    case StateOfMatter::Liquid:
        return QCoreApplication::translate("StatesWindow", "liquid");
    case StateOfMatter::Gas:
        return QCoreApplication::translate("StatesWindow", "gas");
    case StateOfMatter::Unknown:
        //: The state of an element whose melting or boiling point is not known.
        return QCoreApplication::translate("StatesWindow", "unknown");
    }
    Q_UNREACHABLE();
}

QString stateHeading(StateOfMatter state)
{
    switch (state) {
    case StateOfMatter::Solid:
        //: A state of matter standing alone, as the legend names it: "Solid 82".
        return QCoreApplication::translate("StatesWindow", "Solid");
    case StateOfMatter::Liquid:
        return QCoreApplication::translate("StatesWindow", "Liquid");
    case StateOfMatter::Gas:
        return QCoreApplication::translate("StatesWindow", "Gas");
    case StateOfMatter::Unknown:
        return QCoreApplication::translate("StatesWindow", "Unknown");
    }
    Q_UNREACHABLE();
}

QString changeText(double celsius, TemperatureScale scale)
{
    QStringList changes;
    for (const StateChange &change : stateChanges()) {
        if (change.celsius != celsius)
            continue;
        const Element &e = element(change.element);
        if (change.point == StateChange::Point::Melting)
            //: What happens at a temperature the view moved to: "Gallium melts at 29.78 C".
            changes << QCoreApplication::translate("StatesWindow", "%1 melts at %2")
                           .arg(elementName(change.element), temperatureText(e.meltingPoint, scale).trimmed());
        else
            //: What happens at a temperature the view moved to: "Bromine boils at 58.78 C".
            changes << QCoreApplication::translate("StatesWindow", "%1 boils at %2")
                           .arg(elementName(change.element), temperatureText(e.boilingPoint, scale).trimmed());
    }
    QString text = changes.value(0);
    for (qsizetype i = 1; i < changes.size(); ++i)
        //: Two changes at the same temperature: "Xenon melts at -111.9 C; Radon boils at -61.8 C".
        text = QCoreApplication::translate("StatesWindow", "%1; %2").arg(text, changes[i]);
    return text;
}

QString stateLine(int n, double valueInScale, TemperatureScale scale)
{
    const Element &e = element(n);
    //: The selected element under the view: "Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)".
    return QCoreApplication::translate("StatesWindow", "%1: %2 at %3 (melts at %4, boils at %5)")
        .arg(elementName(n), stateName(stateOfMatter(e, celsiusFromScale(valueInScale, scale))),
             chosenTemperatureText(valueInScale, scale), temperatureText(e.meltingPoint, scale).trimmed(),
             temperatureText(e.boilingPoint, scale).trimmed());
}
