/*
 * Checks the element catalogue and the chart layout against fixed expectations. element(n) is
 * looked up by atomic number from 1 to elementCount, and each whole-catalogue test walks that
 * range. Some tests spot-check single entries with their weights, decimals and optional
 * temperatures. Others check properties over all elements: unique places and symbols, series
 * ranges, mass numbers, repeated texts, out-of-order weights and unknown temperatures. The rest
 * cover the chart: positions against everyElementAsShown, cell corners in any ChartGeometry, and
 * the neighbour reached by each arrow direction.
 */
#include "catalogue.h"
#include "chartlayout.h"
#include "elementsasshown.h"
#include "valuetext.h"

#include <QMap>
#include <QSet>
#include <QTest>

// Lets ChartDirection and Series serve as QTest data-table columns.
Q_DECLARE_METATYPE(ChartDirection)
Q_DECLARE_METATYPE(Series)

// The catalogue's values, its temperatures that are not known, and the chart's places and neighbours.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void everyChartPlaceUsedOnce();
    void chartPosition_everyElementAsBefore();
    void chartCellCorner_sameRuleInAnyMeasure();
    void chartposition_places_data();
    void chartposition_places();
    void chartNeighbour_followsTheLayout_data();
    void chartNeighbour_followsTheLayout();
    void massNumbers_areExactlyTheDotZeroWeights();
    void sharedTexts();
    void weightsOutOfOrder_areTheSevenPairs();
    void unknownTemperatures_areThoseNotMeasured();
};

// Decimals is how many places each value carries: 24.305 with 4 keeps the trailing zero that the
// row names. Series elements count their column within the series row (1 to 14), while lanthanum
// and actinium stay in column 3 of the main body and mark the series.
void TestCatalogue::entries_data()
{
    // A temperature that is not known is an invalid QVariant.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("weightDecimals");
    QTest::addColumn<bool>("massNumber");
    QTest::addColumn<QVariant>("melt");
    QTest::addColumn<int>("meltDecimals");
    QTest::addColumn<QVariant>("boil");
    QTest::addColumn<int>("boilDecimals");
    QTest::addColumn<Series>("series");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("marksSeries");
    const QVariant unknown;
    QTest::newRow("hydrogen") << 1 << "H"
                              << "Hydrogen" << 1.0079 << 4 << false << QVariant(-259.14) << 2 << QVariant(-252.87) << 2
                              << Series::None << 1 << 1 << false;
    QTest::newRow("magnesium, a weight with a last zero") << 12 << "Mg"
                                                          << "Magnesium" << 24.305 << 4 << false << QVariant(648.8) << 1
                                                          << QVariant(1090.0) << 0 << Series::None << 3 << 2 << false;
    QTest::newRow("krypton, a temperature with a last zero")
        << 36 << "Kr"
        << "Krypton" << 83.8 << 2 << false << QVariant(-156.6) << 1 << QVariant(-152.3) << 2 << Series::None << 4 << 18
        << false;
    QTest::newRow("cesium") << 55 << "Cs"
                            << "Cesium" << 132.90543 << 5 << false << QVariant(28.4) << 2 << QVariant(678.4) << 1
                            << Series::None << 6 << 1 << false;
    QTest::newRow("lanthanum marks its series") << 57 << "La"
                                                << "Lanthanum" << 138.9055 << 4 << false << QVariant(920.0) << 0
                                                << QVariant(3454.0) << 0 << Series::None << 6 << 3 << true;
    QTest::newRow("cerium, first of the lanthanides")
        << 58 << "Ce"
        << "Cerium" << 140.115 << 3 << false << QVariant(798.0) << 0 << QVariant(3257.0) << 0 << Series::Lanthanides
        << 6 << 1 << false;
    QTest::newRow("lutetium, last of the lanthanides")
        << 71 << "Lu"
        << "Lutetium" << 174.967 << 3 << false << QVariant(1656.0) << 0 << QVariant(3315.0) << 0 << Series::Lanthanides
        << 6 << 14 << false;
    QTest::newRow("hafnium, back in the main body") << 72 << "Hf"
                                                    << "Hafnium" << 178.49 << 2 << false << QVariant(2227.0) << 0
                                                    << QVariant(4602.0) << 0 << Series::None << 6 << 4 << false;
    QTest::newRow("actinium marks its series") << 89 << "Ac"
                                               << "Actinium" << 227.0 << 0 << true << QVariant(1050.0) << 0
                                               << QVariant(3200.0) << 0 << Series::None << 7 << 3 << true;
    QTest::newRow("thorium, first of the actinides") << 90 << "Th"
                                                     << "Thorium" << 232.0381 << 4 << false << QVariant(1750.0) << 0
                                                     << QVariant(4790.0) << 0 << Series::Actinides << 7 << 1 << false;
    QTest::newRow("protactinium, nothing measured")
        << 91 << "Pa"
        << "Protactinium" << 231.0 << 0 << true << unknown << 0 << unknown << 0 << Series::Actinides << 7 << 2 << false;
    QTest::newRow("curium, melting point only") << 96 << "Cm"
                                                << "Curium" << 247.0 << 0 << true << QVariant(1340.0) << 0 << unknown
                                                << 0 << Series::Actinides << 7 << 7 << false;
    QTest::newRow("meitnerium") << 109 << "Mt"
                                << "Meitnerium" << 267.0 << 0 << true << unknown << 0 << unknown << 0 << Series::None
                                << 7 << 9 << false;
}

// The temperatures are fetched by hand because an invalid QVariant calls for an empty optional;
// only a present value is compared for degrees and decimals.
void TestCatalogue::entries()
{
    QFETCH(int, n);
    QFETCH(QVariant, melt);
    QFETCH(QVariant, boil);
    const Element &e = element(n);
    QCOMPARE(e.number, n);
    // The symbol and name are C strings, wrapped in QString so the comparison is of text and not
    // of pointers.
    QTEST(QString(e.symbol), "symbol");
    QTEST(QString(e.name), "name");
    QTEST(e.weight.value, "weight");
    QTEST(e.weight.decimals, "weightDecimals");
    QTEST(e.weight.isMassNumber, "massNumber");
    QCOMPARE(e.meltingPoint.has_value(), melt.isValid());
    if (e.meltingPoint) {
        QCOMPARE(e.meltingPoint->celsius, melt.toDouble());
        QTEST(e.meltingPoint->decimals, "meltDecimals");
    }
    QCOMPARE(e.boilingPoint.has_value(), boil.isValid());
    if (e.boilingPoint) {
        QCOMPARE(e.boilingPoint->celsius, boil.toDouble());
        QTEST(e.boilingPoint->decimals, "boilDecimals");
    }
    QTEST(e.cell.series, "series");
    QTEST(e.cell.period, "period");
    QTEST(e.cell.column, "column");
    QTEST(e.marksSeries, "marksSeries");
}

// Over all elements: period 1 to 7; column 1 to 18 in the main body, or 1 to 14 in a series row;
// no '*' in a symbol. Series membership must be exactly 58 to 71 and 90 to 103, and only 57 and 89
// may mark a series.
void TestCatalogue::everyChartPlaceUsedOnce()
{
    QSet<QPoint> places;
    QSet<QString> symbols;
    QList<int> marks;
    for (int n = 1; n <= elementCount; ++n) {
        const Element &e = element(n);
        QCOMPARE(e.number, n);
        QVERIFY(e.cell.period >= 1 && e.cell.period <= 7);
        QVERIFY(e.cell.column >= 1 && e.cell.column <= (e.cell.series == Series::None ? 18 : 14));
        places.insert(chartPosition(n));
        QVERIFY2(!QString(e.symbol).contains('*'), e.symbol);
        symbols.insert(e.symbol);
        QCOMPARE(e.cell.series == Series::Lanthanides, n >= 58 && n <= 71);
        QCOMPARE(e.cell.series == Series::Actinides, n >= 90 && n <= 103);
        if (e.marksSeries)
            marks.append(n);
    }
    // Set sizes equal to elementCount mean no two elements share a place or a symbol.
    QCOMPARE(places.size(), elementCount);
    QCOMPARE(symbols.size(), elementCount);
    QCOMPARE(marks, (QList<int>{57, 89}));
}

// Every button where it stood before the chart's cells were kept as values.
void TestCatalogue::chartPosition_everyElementAsBefore()
{
    // Positions must match exactly, and a failure names the element by symbol.
    for (const ShownElement &shown : everyElementAsShown)
        QVERIFY2(chartPosition(shown.number) == shown.place, shown.symbol);
}

void TestCatalogue::chartCellCorner_sameRuleInAnyMeasure()
{
    // The printed page's measures: the series rows are set in by 5/3 of a column and stand below a gap.
    const ChartGeometry page{18, 100, 55, 62, 22};
    // Hydrogen, period 1 and column 1, sits at (18, 100). Each further column adds 55 and each
    // period adds 62.
    QCOMPARE(chartCellCorner(element(1).cell, page), QPointF(18, 100));
    QCOMPARE(chartCellCorner(element(26).cell, page), QPointF(18 + 7 * 55, 100 + 3 * 62));
    // Cerium is column 1 of the lanthanide row: x is inset 55 * 5/3, and y is seven rows down plus
    // the 22 gap. Lawrencium, column 14 of the actinides, lies one row lower still.
    QCOMPARE(chartCellCorner(element(58).cell, page), QPointF(18 + 55 * 5.0 / 3, 100 + 7 * 62 + 22));
    QCOMPARE(chartCellCorner(element(103).cell, page), QPointF(18 + 55 * (13 + 5.0 / 3), 100 + 8 * 62 + 22));
}

void TestCatalogue::chartposition_places_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("place");
    // The step is 360 both ways from hydrogen at (600, 840). Iron, period 4 and column 8, is at
    // (600 + 7*360, 840 + 3*360) = (3120, 1920). The series rows are inset 600 = 360 * 5/3 and
    // start at y = 840 + 7*360 + 240 = 3600.
    QTest::newRow("hydrogen") << 1 << QPoint(600, 840);
    QTest::newRow("helium") << 2 << QPoint(6720, 840);
    QTest::newRow("iron") << 26 << QPoint(3120, 1920);
    QTest::newRow("lanthanum") << 57 << QPoint(1320, 2640);
    QTest::newRow("actinium") << 89 << QPoint(1320, 3000);
    QTest::newRow("cerium") << 58 << QPoint(1200, 3600);
    QTest::newRow("lutetium") << 71 << QPoint(5880, 3600);
    QTest::newRow("thorium") << 90 << QPoint(1200, 3960);
    QTest::newRow("lawrencium") << 103 << QPoint(5880, 3960);
    QTest::newRow("meitnerium") << 109 << QPoint(3480, 3000);
}

void TestCatalogue::chartposition_places()
{
    QFETCH(int, n);
    QTEST(chartPosition(n), "place");
}

void TestCatalogue::massNumbers_areExactlyTheDotZeroWeights()
{
    // Exactly these elements carry a mass number: 43, 61, 84 to 89, 91 and every one from 93 to
    // 109.
    QSet<int> expected = {43, 61, 84, 85, 86, 87, 88, 89, 91};
    for (int n = 93; n <= 109; ++n)
        expected.insert(n);
    QSet<int> found;
    for (int n = 1; n <= elementCount; ++n)
        if (element(n).weight.isMassNumber)
            found.insert(n);
    QCOMPARE(found, expected);
}

void TestCatalogue::sharedTexts()
{
    // Elements are grouped by their printed weight, melting and boiling texts, so any change in
    // formatting that makes two values print alike shows up here.
    QMap<QString, QList<int>> weights, melts, boils;
    for (int n = 1; n <= elementCount; ++n) {
        const Element &e = element(n);
        weights[weightText(e.weight)].append(n);
        if (e.meltingPoint)
            melts[temperatureText(e.meltingPoint, TemperatureScale::Celsius)].append(n);
        if (e.boilingPoint)
            boils[temperatureText(e.boilingPoint, TemperatureScale::Celsius)].append(n);
    }
    auto shared = [](const QMap<QString, QList<int>> &map) {
        QMap<QString, QList<int>> out;
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it.value().size() > 1)
                out.insert(it.key(), it.value());
        return out;
    };
    // Only these weight texts and one melting point are shared, and no boiling point repeats.
    const QMap<QString, QList<int>> sharedweights = {
        {"(243)", {93, 95}}, {"(247)", {96, 97}}, {"(262)", {103, 105, 107}}};
    QCOMPARE(shared(weights), sharedweights);
    QCOMPARE(shared(melts), (QMap<QString, QList<int>>{{"1522 C", {46, 68}}}));
    QVERIFY(shared(boils).isEmpty());
}

void TestCatalogue::weightsOutOfOrder_areTheSevenPairs()
{
    QList<int> outoforder;
    // Collects each n whose weight exceeds that of n + 1; exactly these seven positions do.
    for (int n = 1; n < elementCount; ++n)
        if (element(n).weight.value > element(n + 1).weight.value)
            outoforder.append(n);
    QCOMPARE(outoforder, (QList<int>{18, 27, 52, 90, 94, 103, 106}));
}

void TestCatalogue::unknownTemperatures_areThoseNotMeasured()
{
    QList<int> unknownMelting;
    QList<int> unknownBoiling;
    for (int n = 1; n <= elementCount; ++n) {
        if (!element(n).meltingPoint)
            unknownMelting.append(n);
        if (!element(n).boilingPoint)
            unknownBoiling.append(n);
    }
    // From 97 to elementCount both temperatures are unknown. Below that, only 91 lacks a melting
    // point, and 91 and 96 lack a boiling point.
    QList<int> pastCurium;
    for (int n = 97; n <= elementCount; ++n)
        pastCurium.append(n);
    QCOMPARE(unknownMelting, QList<int>{91} + pastCurium);
    QCOMPARE(unknownBoiling, (QList<int>{91, 96}) + pastCurium);
}

// Where a row ends or no cell lies that way, the element itself comes back. 39 Down reaches 57,
// which marks the lanthanides, and 89 Down enters the lanthanide row at 58, whose Up leads back to
// 89. Between the two series rows the column is kept (64 and 96). With nothing below them in
// period 7, gold and meitnerium go Down to the lanthanide cell nearest beneath them, 66 and 64, as
// the inset rows place them.
void TestCatalogue::chartNeighbour_followsTheLayout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<ChartDirection>("direction");
    QTest::addColumn<int>("neighbour");
    QTest::newRow("right in a row") << 26 << ChartDirection::Right << 27;
    QTest::newRow("left in a row") << 26 << ChartDirection::Left << 25;
    QTest::newRow("right over the gap") << 4 << ChartDirection::Right << 5;
    QTest::newRow("left over the gap") << 2 << ChartDirection::Left << 1;
    QTest::newRow("right end stays") << 36 << ChartDirection::Right << 36;
    QTest::newRow("left end stays") << 19 << ChartDirection::Left << 19;
    QTest::newRow("down a group") << 3 << ChartDirection::Down << 11;
    QTest::newRow("up a group") << 11 << ChartDirection::Up << 3;
    QTest::newRow("up into nothing stays") << 5 << ChartDirection::Up << 5;
    QTest::newRow("up from scandium stays") << 21 << ChartDirection::Up << 21;
    QTest::newRow("down to the lanthanum mark") << 39 << ChartDirection::Down << 57;
    QTest::newRow("actinium down into the series") << 89 << ChartDirection::Down << 58;
    QTest::newRow("cerium up to actinium") << 58 << ChartDirection::Up << 89;
    QTest::newRow("lanthanides down to actinides") << 64 << ChartDirection::Down << 96;
    QTest::newRow("actinides up to lanthanides") << 96 << ChartDirection::Up << 64;
    QTest::newRow("bottom row down stays") << 103 << ChartDirection::Down << 103;
    QTest::newRow("series rows left and right") << 58 << ChartDirection::Right << 59;
    QTest::newRow("series start left stays") << 90 << ChartDirection::Left << 90;
    QTest::newRow("gold down past period 7") << 79 << ChartDirection::Down << 66;
    QTest::newRow("meitnerium down into the series") << 109 << ChartDirection::Down << 64;
}

void TestCatalogue::chartNeighbour_followsTheLayout()
{
    QFETCH(int, n);
    QFETCH(ChartDirection, direction);
    QTEST(chartNeighbour(n, direction), "neighbour");
}

// No QApplication is created; these checks call only catalogue, layout and text functions.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
