/*
 * Tests the rule that gives an element's state of matter at a Celsius temperature, the tallies per
 * state, the ordered list of temperatures where some element changes state, and the texts shown
 * for a chosen temperature. Temperatures go through throughScale, which converts to a scale,
 * rounds as the view does and converts back, so each case checks what would actually be judged
 * after a choice in Celsius, Fahrenheit or Kelvin. Data functions build the rows, expanding each
 * case into one row per scale; test functions pass them to stateOfMatter, stateCounts,
 * stateChanges, nextChangeAbove, nextChangeBelow and the text helpers. Throughout, -273 C stands
 * for 0 K, as the 0 K rows show.
 */
#include "catalogue.h"
#include "statesofmatter.h"
#include "valuetext.h"

#include <QTest>

// Registers the enums with QVariant so that QTest data columns can hold them.
Q_DECLARE_METATYPE(StateOfMatter)
Q_DECLARE_METATYPE(TemperatureScale)

namespace {

// The temperature as the view holds it in a scale, shown to five decimals, and read back as the states are judged.
double throughScale(double celsius, TemperatureScale scale)
{
    // For example, gallium's 29.78 C becomes 85.604 F in Fahrenheit, which reads back as 29.78 C.
    return celsiusFromScale(roundedInScale(inScale(celsius, scale)), scale);
}

// The letters only name the scale in row tags.
const std::array<std::pair<TemperatureScale, const char *>, 3> scales{
    {{TemperatureScale::Celsius, "C"}, {TemperatureScale::Fahrenheit, "F"}, {TemperatureScale::Kelvin, "K"}}};

} // namespace

class TestStatesOfMatter : public QObject {
    Q_OBJECT

private slots:
    void state_followsTheRuleInEveryScale_data();
    void state_followsTheRuleInEveryScale();
    void state_ofValuesTheCatalogueLacks_data();
    void state_ofValuesTheCatalogueLacks();
    void counts_atTemperatures_data();
    void counts_atTemperatures();
    void changes_areWhereAStateChanges();
    void changes_landOnTheirPointInEveryScale();
    void texts_sayTheStateAndItsPoints_data();
    void texts_sayTheStateAndItsPoints();
};

void TestStatesOfMatter::state_followsTheRuleInEveryScale_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<StateOfMatter>("expected");
    struct Case {
        const char *tag;
        int n;
        double celsius;
        StateOfMatter state;
    };
    // Each point counts from its value upward: at the melting point an element is liquid, and at
    // the boiling point it is gas. Arsenic boils at 613 C, below the melting point it would reach
    // at 817 C, so it goes straight from solid to gas. Curium has a melting point and no boiling
    // point, so from its melting point on its state is Unknown; berkelium has neither point, so it
    // is Unknown everywhere.
    const Case cases[] = {
        {"gallium just below its melting point", 31, 29.77, StateOfMatter::Solid},
        {"gallium at its melting point", 31, 29.78, StateOfMatter::Liquid},
        {"gallium just above its melting point", 31, 29.79, StateOfMatter::Liquid},
        {"gallium just below its boiling point", 31, 2402, StateOfMatter::Liquid},
        {"gallium at its boiling point", 31, 2403, StateOfMatter::Gas},
        {"gallium just above its boiling point", 31, 2404, StateOfMatter::Gas},
        {"helium at 0 K", 2, -273, StateOfMatter::Solid},
        {"helium at its melting point", 2, -272.2, StateOfMatter::Liquid},
        {"helium a thousandth below its boiling point", 2, -268.935, StateOfMatter::Liquid},
        {"helium at its boiling point", 2, -268.934, StateOfMatter::Gas},
        {"arsenic at 612 C", 33, 612, StateOfMatter::Solid},
        {"arsenic at 613 C", 33, 613, StateOfMatter::Gas},
        {"arsenic at 700 C", 33, 700, StateOfMatter::Gas},
        {"arsenic at its melting point", 33, 817, StateOfMatter::Gas},
        {"mercury at 25 C", 80, 25, StateOfMatter::Liquid},
        {"caesium a hundredth below its melting point", 55, 28.39, StateOfMatter::Solid},
        {"curium below its melting point", 96, 1339, StateOfMatter::Solid},
        {"curium at its melting point, no boiling point", 96, 1340, StateOfMatter::Unknown},
        {"curium at 6000 C", 96, 6000, StateOfMatter::Unknown},
        {"berkelium, no data, at 0 K", 97, -273, StateOfMatter::Unknown},
        {"berkelium, no data, at 25 C", 97, 25, StateOfMatter::Unknown},
        {"carbon at 6000 C", 6, 6000, StateOfMatter::Gas},
    };
    // Each case becomes three rows, such as "gallium at its melting point, in F", each with the
    // temperature passed through that scale.
    for (const Case &c : cases)
        for (const auto &[scale, letter] : scales)
            QTest::addRow("%s, in %s", c.tag, letter) << c.n << throughScale(c.celsius, scale) << c.state;
}

void TestStatesOfMatter::state_followsTheRuleInEveryScale()
{
    QFETCH(int, n);
    QFETCH(double, celsius);
    // The expected state comes from the row's expected column.
    QTEST(stateOfMatter(element(n), celsius), "expected");
}

void TestStatesOfMatter::state_ofValuesTheCatalogueLacks_data()
{
    // No element of the catalogue has a boiling point without a melting point; the rule still knows its gas.
    QTest::addColumn<std::optional<Temperature>>("melting");
    QTest::addColumn<std::optional<Temperature>>("boiling");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<StateOfMatter>("expected");
    const std::optional<Temperature> none;
    // With only a boiling point, the state is Unknown below it and Gas from it on.
    QTest::newRow("boiling only, below it")
        << none << std::optional(Temperature{100, 0}) << 99.0 << StateOfMatter::Unknown;
    QTest::newRow("boiling only, at it") << none << std::optional(Temperature{100, 0}) << 100.0 << StateOfMatter::Gas;
    // When both points are equal, the boiling point wins.
    QTest::newRow("melting and boiling the same")
        << std::optional(Temperature{50, 0}) << std::optional(Temperature{50, 0}) << 50.0 << StateOfMatter::Gas;
}

void TestStatesOfMatter::state_ofValuesTheCatalogueLacks()
{
    QFETCH(std::optional<Temperature>, melting);
    QFETCH(std::optional<Temperature>, boiling);
    QFETCH(double, celsius);
    // A made-up element holds just the row's two points.
    const Element made{1, "X", "Made", {1, 0, false}, melting, boiling, {Series::None, 1, 1}};
    QTEST(stateOfMatter(made, celsius), "expected");
}

void TestStatesOfMatter::counts_atTemperatures_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QList<int>>("liquids");
    QTest::addColumn<QList<int>>("gases");
    QTest::addColumn<int>("unknown");
    // From the catalogue's points: the gases and liquids by name, and the elements without a melting point (13),
    // with curium once past its melting point.
    QTest::newRow("25 C") << 25.0 << QList<int>{35, 80} << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86} << 14;
    QTest::newRow("30 C: caesium, gallium and francium melted")
        << 30.0 << QList<int>{31, 35, 55, 80, 87} << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86} << 14;
    // At 0 K nothing is liquid or gas, so only the elements without a melting point are unknown.
    QTest::newRow("0 K: all solid that melt") << -273.0 << QList<int>{} << QList<int>{} << 14;
    QTest::newRow("-200 C") << -200.0 << QList<int>{7, 8, 9} << QList<int>{1, 2, 10} << 14;
}

void TestStatesOfMatter::counts_atTemperatures()
{
    QFETCH(double, celsius);
    QFETCH(QList<int>, liquids);
    QFETCH(QList<int>, gases);
    QFETCH(int, unknown);
    QList<int> liquid, gas;
    // Elements are visited in ascending order, so the lists are compared in the order the rows
    // give them.
    for (int n = 1; n <= elementCount; ++n) {
        const StateOfMatter state = stateOfMatter(element(n), celsius);
        if (state == StateOfMatter::Liquid)
            liquid.append(n);
        if (state == StateOfMatter::Gas)
            gas.append(n);
    }
    QCOMPARE(liquid, liquids);
    QCOMPARE(gas, gases);
    // The counts run solid, liquid, gas, unknown. At 25 C that is 2 liquids, 11 gases and 14
    // unknown, so the solids are elementCount less 27.
    const std::array<int, 4> counts = stateCounts(celsius);
    QCOMPARE(counts[1], int(liquids.size()));
    QCOMPARE(counts[2], int(gases.size()));
    QCOMPARE(counts[3], unknown);
    QCOMPARE(counts[0], elementCount - int(liquids.size()) - int(gases.size()) - unknown);
}

void TestStatesOfMatter::changes_areWhereAStateChanges()
{
    const std::vector<StateChange> &changes = stateChanges();
    QVERIFY(!changes.empty());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const StateChange &c = changes[i];
        const Element &e = element(c.element);
        // nextafter toward -1e9 gives the largest double below the point, so the state must change
        // exactly at the listed temperature and not a step before it.
        QVERIFY(stateOfMatter(e, std::nextafter(c.celsius, -1e9)) != stateOfMatter(e, c.celsius));
        // The list is ordered from coldest to hottest.
        if (i > 0)
            QVERIFY(changes[i - 1].celsius <= c.celsius);
    }
    // Arsenic is a gas before it would melt: its melting point changes nothing.
    const auto arsenic = [&](StateChange::Point point) {
        return std::count_if(changes.begin(), changes.end(),
                             [point](const StateChange &c) { return c.element == 33 && c.point == point; });
    };
    QCOMPARE(arsenic(StateChange::Point::Boiling), 1);
    QCOMPARE(arsenic(StateChange::Point::Melting), 0);

    // Walking up from 0 K and down from 6000 C meets every point once each way, and nothing past the ends.
    QList<double> up, down;
    // The assignment in the condition takes the next point and stops when none is left; down is
    // filled by prepend, so both lists end up in ascending order.
    for (std::optional<double> t = coldestCelsius; (t = nextChangeAbove(*t));)
        up.append(*t);
    for (std::optional<double> t = hottestCelsius; (t = nextChangeBelow(*t));)
        down.prepend(*t);
    QCOMPARE(up, down);
    QCOMPARE(up.first(), -272.2);                               // helium melts
    QCOMPARE(up.last(), 5660.0);                                // tungsten boils
    QCOMPARE(nextChangeAbove(25), std::optional<double>(27));   // francium melts
    QCOMPARE(nextChangeBelow(25), std::optional<double>(-7.2)); // bromine melts
    QVERIFY(!nextChangeAbove(5660));
    QVERIFY(!nextChangeBelow(-272.2));
}

void TestStatesOfMatter::changes_landOnTheirPointInEveryScale()
{
    // A point reached in any scale, shown to five decimals and read back, is the point itself: the element is in
    // its new state there, not a hair before it.
    for (const StateChange &c : stateChanges())
        for (const auto &[scale, letter] : scales) {
            const double back = throughScale(c.celsius, scale);
            // Exact equality is meant: a point shown to five decimals must read back to the very
            // same double, and the failure prints 17 significant digits to show any gap.
            if (back != c.celsius)
                QFAIL(qPrintable(QString("%1 at %2 C comes back as %3 C in %4")
                                     .arg(elementName(c.element))
                                     .arg(c.celsius)
                                     .arg(back, 0, 'g', 17)
                                     .arg(letter)));
        }
}

void TestStatesOfMatter::texts_sayTheStateAndItsPoints_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("ironLine");
    QTest::addColumn<QString>("change");
    // Kelvin adds 273 to Celsius here, so 25 C shows as 298 K and iron's 1535 C as 1808 K.
    QTest::newRow("C") << TemperatureScale::Celsius << 25.0 << "25 C"
                       << "Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)" << QString();
    QTest::newRow("F") << TemperatureScale::Fahrenheit << 25.0 << "77 F"
                       << "Iron: solid at 77 F (melts at 2795 F, boils at 4982 F)" << QString();
    QTest::newRow("K") << TemperatureScale::Kelvin << 25.0 << "298 K"
                       << "Iron: solid at 298 K (melts at 1808 K, boils at 3023 K)" << QString();
    QTest::newRow("gallium melts, C") << TemperatureScale::Celsius << 29.78 << "29.78 C"
                                      << "Iron: solid at 29.78 C (melts at 1535 C, boils at 2750 C)"
                                      << "Gallium melts at 29.78 C";
    QTest::newRow("gallium melts, F") << TemperatureScale::Fahrenheit << 29.78 << "85.604 F"
                                      << "Iron: solid at 85.604 F (melts at 2795 F, boils at 4982 F)"
                                      << "Gallium melts at 85.604 F";
    // -268.934 times 1.8 plus 32 is -452.0812, which has only four decimals and so shows in full.
    QTest::newRow("helium boils, F") << TemperatureScale::Fahrenheit << -268.934 << "-452.0812 F"
                                     << "Iron: solid at -452.0812 F (melts at 2795 F, boils at 4982 F)"
                                     << "Helium boils at -452.0812 F";
    QTest::newRow("tin melts, F") << TemperatureScale::Fahrenheit << 231.9681 << "449.54258 F"
                                  << "Iron: solid at 449.54258 F (melts at 2795 F, boils at 4982 F)"
                                  << "Tin melts at 449.54258 F";
    // Rounding to five decimals turns -0.000004 into zero, which shows without a minus sign.
    QTest::newRow("a hair below 0 C, shown as 0")
        << TemperatureScale::Celsius << -0.000004 << "0 C"
        << "Iron: solid at 0 C (melts at 1535 C, boils at 2750 C)" << QString();
    QTest::newRow("0 K") << TemperatureScale::Kelvin << -273.0 << "0 K"
                         << "Iron: solid at 0 K (melts at 1808 K, boils at 3023 K)" << QString();
    // -273 times 1.8 plus 32 gives -459.4.
    QTest::newRow("absolute zero in F") << TemperatureScale::Fahrenheit << -273.0 << "-459.4 F"
                                        << "Iron: solid at -459.4 F (melts at 2795 F, boils at 4982 F)" << QString();
    QTest::newRow("iron melts, K") << TemperatureScale::Kelvin << 1535.0 << "1808 K"
                                   << "Iron: liquid at 1808 K (melts at 1808 K, boils at 3023 K)"
                                   << "Iron melts at 1808 K";
}

void TestStatesOfMatter::texts_sayTheStateAndItsPoints()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(double, celsius);
    // Rounded as the view holds it, so the texts are built from the value actually shown.
    const double shown = roundedInScale(inScale(celsius, scale));
    QTEST(chosenTemperatureText(shown, scale), "temperature");
    // Element 26 is the one every row calls iron.
    QTEST(stateLine(26, shown, scale), "ironLine");
    // When no element changes state at the shown temperature the text is empty, as in the 25 C
    // rows.
    QTEST(changeText(celsiusFromScale(shown, scale), scale), "change");
}

// The texts and states need no widgets, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestStatesOfMatter)
#include "tst_statesofmatter.moc"
