#include "catalogue.h"
#include "module1.h"
#include "valuetext.h"

#include <QMap>
#include <QSet>
#include <QTest>

// The catalogue's texts and chart places, and the temperature tables loaded from it.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void everyChartPlaceUsedOnce();
    void chartposition_places_data();
    void chartposition_places();
    void massNumbers_areExactlyTheDotZeroWeights();
    void sharedTexts();
    void weightsOutOfOrder_areTheSevenPairs();
    void loadtemps_fillsBothPasses();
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
    QTEST(QString(e.melt), "melt");
    QTEST(QString(e.boil), "boil");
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
        if (QString(element(n).melt) != "unknown")
            melts[element(n).melt].append(n);
        if (QString(element(n).boil) != "unknown")
            boils[element(n).boil].append(n);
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
        if (textvalue(element(n).weight) > textvalue(element(n + 1).weight))
            outoforder.append(n);
    QCOMPARE(outoforder, (QList<int>{18, 27, 52, 90, 94, 103, 106}));
}

void TestCatalogue::loadtemps_fillsBothPasses()
{
    Module1 module;
    module.loadtemps();
    for (int n = 1; n <= elementCount; ++n) {
        if (n >= 97) {
            QCOMPARE(module.meltpoint(n), QString("unknown"));
            QCOMPARE(module.boilpoint(n), QString("unknown"));
        } else {
            QCOMPARE(module.meltpoint(n), QString(element(n).melt));
            QCOMPARE(module.boilpoint(n), QString(element(n).boil));
        }
    }
    QCOMPARE(module.meltpoint(91), QString("unknown"));
    QCOMPARE(module.boilpoint(96), QString("unknown"));
    QCOMPARE(module.meltpoint(96), QString("1340"));
    QCOMPARE(module.meltpoint(36), QString("-156.6"));
    QCOMPARE(module.boilpoint(36), QString("-152.30"));
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
