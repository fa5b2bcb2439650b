#include "catalogue.h"
#include "module1.h"
#include "valuetext.h"

#include <QTest>
#include <algorithm>

using Sort = void (Module1::*)();
Q_DECLARE_METATYPE(Sort)

namespace {

QList<int> order(const Module1 &module)
{
    QList<int> out;
    for (int k = 1; k <= elementCount; ++k)
        out.append(rankelement(module.ranking(k)));
    return out;
}

int rankOf(const QList<int> &ranked, int n) { return static_cast<int>(ranked.indexOf(n)) + 1; }

} // namespace

// The six rankings, their keys and the order of the sorted list.
class TestRankings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstAndLast_data();
    void firstAndLast();
    void secondRun_givesSameRanking_data() { firstAndLast_data(); }
    void secondRun_givesSameRanking();
    void keys_data();
    void keys();
    void rankelement_readsEveryKeyForm_data();
    void rankelement_readsEveryKeyForm();
    void unknownTemperatures_sitBetweenNegativeAndPositive();
    void ties_keepAtomicNumberOrder();
    void weight_putsOutOfOrderPairsRight();
    void abbrev_shorterSymbolFirst();

private:
    Module1 m_module;
};

void TestRankings::init()
{
    m_module = Module1();
    m_module.loadtemps();
}

void TestRankings::firstAndLast_data()
{
    QTest::addColumn<Sort>("sort");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("last");
    QTest::newRow("number") << &Module1::sortnum << QList<int>{1, 2, 3, 4, 5} << QList<int>{105, 106, 107, 108, 109};
    QTest::newRow("name") << &Module1::sortname << QList<int>{89, 13, 95, 51, 18} << QList<int>{54, 70, 39, 30, 40};
    QTest::newRow("symbol") << &Module1::sortabbrev << QList<int>{89, 47, 13, 95, 18} << QList<int>{54, 39, 70, 30, 40};
    QTest::newRow("weight") << &Module1::sortweight << QList<int>{1, 2, 3, 4, 5} << QList<int>{105, 107, 106, 108, 109};
    QTest::newRow("melting") << &Module1::sortmelt << QList<int>{2, 1, 10, 9, 8} << QList<int>{42, 73, 76, 75, 74, 6};
    QTest::newRow("boiling") << &Module1::sortboil << QList<int>{2, 1, 10, 7, 9}
                             << QList<int>{90, 6, 43, 76, 73, 75, 74};
}

void TestRankings::firstAndLast()
{
    QFETCH(Sort, sort);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);
    (m_module.*sort)();
    const QList<int> ranked = order(m_module);
    QCOMPARE(ranked.mid(0, first.size()), first);
    QCOMPARE(ranked.mid(elementCount - last.size()), last);
    QList<int> sorted = ranked;
    std::sort(sorted.begin(), sorted.end());
    for (int n = 1; n <= elementCount; ++n)
        QCOMPARE(sorted.at(n - 1), n);
}

void TestRankings::secondRun_givesSameRanking()
{
    QFETCH(Sort, sort);
    (m_module.*sort)();
    QStringList once;
    for (int k = 1; k <= elementCount; ++k)
        once.append(m_module.ranking(k));
    m_module.sortboil();
    m_module.sortname();
    (m_module.*sort)();
    for (int k = 1; k <= elementCount; ++k)
        QCOMPARE(m_module.ranking(k), once.at(k - 1));
}

void TestRankings::keys_data()
{
    QTest::addColumn<Sort>("sort");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("entry");
    QTest::newRow("number is its digits") << &Module1::sortnum << 5 << "5";
    QTest::newRow("name, two digits") << &Module1::sortname << 1 << "Actinium0 89";
    QTest::newRow("name, three digits") << &Module1::sortname << 105 << "Xenon0 54";
    QTest::newRow("symbol with asterisk") << &Module1::sortabbrev << 1 << "Ac*0 89";
    QTest::newRow("weight, one digit") << &Module1::sortweight << 1 << "1.0079001";
    QTest::newRow("weight, mass number") << &Module1::sortweight << 109 << "267.0109";
    QTest::newRow("melting is a digit text") << &Module1::sortmelt << 1 << "2";
}

void TestRankings::keys()
{
    QFETCH(Sort, sort);
    QFETCH(int, rank);
    (m_module.*sort)();
    QTEST(m_module.ranking(rank), "entry");
}

void TestRankings::rankelement_readsEveryKeyForm_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("n");
    QTest::newRow("number") << "5" << 5;
    QTest::newRow("two-digit number") << "57" << 57;
    QTest::newRow("three-digit number") << "109" << 109;
    QTest::newRow("name, zero blank digit") << "Hydrogen00 1" << 1;
    QTest::newRow("name, blank two digits") << "Neon0 10" << 10;
    QTest::newRow("name, three digits") << "Meitnerium 109" << 109;
    QTest::newRow("symbol with asterisk") << "La*0 57" << 57;
    QTest::newRow("weight, leading zeros") << "1.0079001" << 1;
    QTest::newRow("weight, leading zero") << "138.9055057" << 57;
    QTest::newRow("weight, three digits") << "267.0109" << 109;
}

void TestRankings::rankelement_readsEveryKeyForm()
{
    QFETCH(QString, entry);
    QTEST(rankelement(entry), "n");
}

void TestRankings::unknownTemperatures_sitBetweenNegativeAndPositive()
{
    QList<int> unknownMelt = {91};
    QList<int> unknownBoil = {91, 96};
    for (int n = 97; n <= elementCount; ++n) {
        unknownMelt.append(n);
        unknownBoil.append(n);
    }
    m_module.sortmelt();
    QCOMPARE(order(m_module).mid(13, unknownMelt.size()), unknownMelt); // ranks 14 to 27
    QVERIFY(m_module.meltpoint(order(m_module).at(12)).startsWith('-'));
    QVERIFY(!m_module.meltpoint(order(m_module).at(27)).startsWith('-'));

    m_module.sortboil();
    const QList<int> boil = order(m_module);
    const auto first = boil.indexOf(91);
    QCOMPARE(boil.mid(first, unknownBoil.size()), unknownBoil);
    QVERIFY(m_module.boilpoint(boil.at(first - 1)).startsWith('-'));
    QVERIFY(!m_module.boilpoint(boil.at(first + unknownBoil.size())).startsWith('-'));
}

void TestRankings::ties_keepAtomicNumberOrder()
{
    m_module.sortmelt();
    const QList<int> melt = order(m_module);
    QCOMPARE(rankOf(melt, 68), rankOf(melt, 46) + 1);

    m_module.sortweight();
    const QList<int> weight = order(m_module);
    QCOMPARE(rankOf(weight, 95), rankOf(weight, 93) + 1);
    QCOMPARE(rankOf(weight, 97), rankOf(weight, 96) + 1);
    QVERIFY(rankOf(weight, 103) < rankOf(weight, 105));
    QVERIFY(rankOf(weight, 105) < rankOf(weight, 107));
}

void TestRankings::weight_putsOutOfOrderPairsRight()
{
    m_module.sortweight();
    const QList<int> weight = order(m_module);
    const QList<QPair<int, int>> before = {{19, 18}, {28, 27}, {53, 52}, {91, 90}, {95, 94}, {104, 103}, {107, 106}};
    for (const auto &[lighter, heavier] : before)
        QVERIFY2(rankOf(weight, lighter) < rankOf(weight, heavier), qPrintable(QString::number(lighter)));
    // The whole order is that of (weight, element number).
    QList<int> expected;
    for (int n = 1; n <= elementCount; ++n)
        expected.append(n);
    std::stable_sort(expected.begin(), expected.end(),
                     [](int a, int b) { return textvalue(element(a).weight) < textvalue(element(b).weight); });
    QCOMPARE(weight, expected);
}

void TestRankings::abbrev_shorterSymbolFirst()
{
    m_module.sortabbrev();
    const QList<int> symbol = order(m_module);
    const auto n = rankOf(symbol, 7);
    QCOMPARE(symbol.mid(n - 1, 5), (QList<int>{7, 11, 41, 60, 10})); // N, Na, Nb, Nd, Ne
}

QTEST_APPLESS_MAIN(TestRankings)
#include "tst_rankings.moc"
