#include "catalogue.h"
#include "chartlayout.h"
#include "valuetext.h"

#include <QMap>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(ChartDirection)

// The catalogue's texts, its temperatures that are not known, and the chart's places and neighbours.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void everyChartPlaceUsedOnce();
    void chartposition_places_data();
    void chartposition_places();
    void chartNeighbour_followsTheLayout_data();
    void chartNeighbour_followsTheLayout();
    void massNumbers_areExactlyTheDotZeroWeights();
    void sharedTexts();
    void weightsOutOfOrder_areTheSevenPairs();
    void unknownTemperatures_areThoseNotMeasured();
};

void TestCatalogue::entries_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("melt");
    QTest::addColumn<QString>("boil");
    QTest::newRow("hydrogen") << 1 << "H"
                              << "Hydrogen"
                              << "1.0079"
                              << "-259.14"
                              << "-252.87";
    QTest::newRow("fluorine") << 9 << "F"
                              << "Fluorine"
                              << "18.9984032"
                              << "-219.62"
                              << "-188.14";
    QTest::newRow("magnesium") << 12 << "Mg"
                               << "Magnesium"
                               << "24.3050"
                               << "648.8"
                               << "1090";
    QTest::newRow("aluminum") << 13 << "Al"
                              << "Aluminum"
                              << "26.981539"
                              << "660.37"
                              << "2467";
    QTest::newRow("iron") << 26 << "Fe"
                          << "Iron"
                          << "55.847"
                          << "1535"
                          << "2750";
    QTest::newRow("krypton") << 36 << "Kr"
                             << "Krypton"
                             << "83.80"
                             << "-156.6"
                             << "-152.30";
    QTest::newRow("molybdenum") << 42 << "Mo"
                                << "Molybdenum"
                                << "95.94"
                                << "2617"
                                << "4612";
    QTest::newRow("cadmium") << 48 << "Cd"
                             << "Cadmium"
                             << "112.411"
                             << "320.9"
                             << "765";
    QTest::newRow("tin") << 50 << "Sn"
                         << "Tin"
                         << "118.710"
                         << "231.9681"
                         << "2270";
    QTest::newRow("cesium") << 55 << "Cs"
                            << "Cesium"
                            << "132.90543"
                            << "28.40"
                            << "678.4";
    QTest::newRow("lanthanum") << 57 << "La*"
                               << "Lanthanum"
                               << "138.9055"
                               << "920"
                               << "3454";
    QTest::newRow("dysprosium") << 66 << "Dy"
                                << "Dysprosium"
                                << "162.50"
                                << "1409"
                                << "2335";
    QTest::newRow("actinium") << 89 << "Ac*"
                              << "Actinium"
                              << "227.0"
                              << "1050"
                              << "3200";
    QTest::newRow("protactinium") << 91 << "Pa"
                                  << "Protactinium"
                                  << "231.0"
                                  << "unknown"
                                  << "unknown";
    QTest::newRow("curium") << 96 << "Cm"
                            << "Curium"
                            << "247.0"
                            << "1340"
                            << "unknown";
    QTest::newRow("nobelium") << 102 << "No"
                              << "Nobelium"
                              << "259.0"
                              << "unknown"
                              << "unknown";
    QTest::newRow("meitnerium") << 109 << "Mt"
                                << "Meitnerium"
                                << "267.0"
                                << "unknown"
                                << "unknown";
}

void TestCatalogue::entries()
{
    QFETCH(int, n);
    const ElementEntry &e = element(n);
    QCOMPARE(e.number, n);
    QTEST(QString(e.symbol), "symbol");
    QTEST(QString(e.name), "name");
    QTEST(QString(e.weight), "weight");
    QTEST(QString(e.meltingPoint), "melt");
    QTEST(QString(e.boilingPoint), "boil");
}

void TestCatalogue::everyChartPlaceUsedOnce()
{
    QSet<QPoint> places;
    QSet<QString> symbols;
    for (int n = 1; n <= elementCount; ++n) {
        const ElementEntry &e = element(n);
        QCOMPARE(e.number, n);
        QVERIFY(e.row >= 1 && e.row <= 9);
        QVERIFY(e.column >= 1 && e.column <= (e.row <= 7 ? 18 : 14));
        places.insert(chartPosition(n));
        symbols.insert(e.symbol);
        QCOMPARE(e.row == 8, n >= 58 && n <= 71);
        QCOMPARE(e.row == 9, n >= 90 && n <= 103);
    }
    QCOMPARE(places.size(), elementCount);
    QCOMPARE(symbols.size(), elementCount);
}

void TestCatalogue::chartposition_places_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("place");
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
    QSet<int> expected = {43, 61, 84, 85, 86, 87, 88, 89, 91};
    for (int n = 93; n <= 109; ++n)
        expected.insert(n);
    QSet<int> found;
    for (int n = 1; n <= elementCount; ++n)
        if (QString(element(n).weight).endsWith(".0"))
            found.insert(n);
    QCOMPARE(found, expected);
}

void TestCatalogue::sharedTexts()
{
    QMap<QString, QList<int>> weights, melts, boils;
    for (int n = 1; n <= elementCount; ++n) {
        weights[element(n).weight].append(n);
        if (QString(element(n).meltingPoint) != "unknown")
            melts[element(n).meltingPoint].append(n);
        if (QString(element(n).boilingPoint) != "unknown")
            boils[element(n).boilingPoint].append(n);
    }
    auto shared = [](const QMap<QString, QList<int>> &map) {
        QMap<QString, QList<int>> out;
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it.value().size() > 1)
                out.insert(it.key(), it.value());
        return out;
    };
    const QMap<QString, QList<int>> sharedweights = {
        {"243.0", {93, 95}}, {"247.0", {96, 97}}, {"262.0", {103, 105, 107}}};
    QCOMPARE(shared(weights), sharedweights);
    QCOMPARE(shared(melts), (QMap<QString, QList<int>>{{"1522", {46, 68}}}));
    QVERIFY(shared(boils).isEmpty());
}

void TestCatalogue::weightsOutOfOrder_areTheSevenPairs()
{
    QList<int> outoforder;
    for (int n = 1; n < elementCount; ++n)
        if (leadingNumber(element(n).weight) > leadingNumber(element(n + 1).weight))
            outoforder.append(n);
    QCOMPARE(outoforder, (QList<int>{18, 27, 52, 90, 94, 103, 106}));
}

void TestCatalogue::unknownTemperatures_areThoseNotMeasured()
{
    QList<int> unknownMelting;
    QList<int> unknownBoiling;
    for (int n = 1; n <= elementCount; ++n) {
        if (QString(element(n).meltingPoint) == "unknown")
            unknownMelting.append(n);
        if (QString(element(n).boilingPoint) == "unknown")
            unknownBoiling.append(n);
    }
    QList<int> pastCurium;
    for (int n = 97; n <= elementCount; ++n)
        pastCurium.append(n);
    QCOMPARE(unknownMelting, QList<int>{91} + pastCurium);
    QCOMPARE(unknownBoiling, (QList<int>{91, 96}) + pastCurium);
}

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

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
