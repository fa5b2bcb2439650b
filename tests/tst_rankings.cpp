/*
 * Checks rankElements for each of the six keys against the expected tables, then against the rules
 * that place particular elements: unknown temperatures between below-zero and above-zero ones,
 * ties in atomic number order, heavier elements after lighter ones, and shorter symbols before
 * longer.
 */
#include "catalogue.h"
#include "rankingorders.h"
#include "rankings.h"

#include <QTest>
#include <algorithm>

namespace {

// indexOf gives a 0-based position, so adding 1 makes a 1-based rank; an element missing from the
// ranking gives -1 + 1 = 0.
int rankOf(const Ranking &ranking, int n) { return static_cast<int>(ranking.indexOf(n)) + 1; }

} // namespace

// The six rankings: their whole orders, and the rules that decide them where the key alone does not.
class TestRankings : public QObject {
    Q_OBJECT

private slots:
    void wholeOrder_data();
    void wholeOrder();
    void unknownTemperatures_sitBetweenNegativeAndPositive();
    void ties_keepAtomicNumberOrder();
    void weight_putsOutOfOrderPairsRight();
    void symbol_shorterSymbolFirst();
};

void TestRankings::wholeOrder_data()
{
    QTest::addColumn<RankingKey>("key");
    QTest::newRow("number") << RankingKey::AtomicNumber;
    QTest::newRow("name") << RankingKey::Name;
    QTest::newRow("symbol") << RankingKey::Symbol;
    QTest::newRow("weight") << RankingKey::AtomicWeight;
    QTest::newRow("melting") << RankingKey::MeltingPoint;
    QTest::newRow("boiling") << RankingKey::BoilingPoint;
}

void TestRankings::wholeOrder()
{
    QFETCH(RankingKey, key);
    const Ranking ranking = rankElements(key);
    // Sorting a copy and matching it with the atomic-number ranking shows that the ranking holds
    // the same numbers, whatever their order.
    QCOMPARE(ranking, expectedRanking(key));
    Ranking sorted = ranking;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, expectedRanking(RankingKey::AtomicNumber));
}

void TestRankings::unknownTemperatures_sitBetweenNegativeAndPositive()
{
    // The unknowns are listed in atomic number order, which the ranking must keep among them; 96
    // is left out of the melting list but is in the boiling one.
    QList<int> unknownMelt = {91};
    QList<int> unknownBoil = {91, 96};
    for (int n = 97; n <= elementCount; ++n) {
        unknownMelt.append(n);
        unknownBoil.append(n);
    }
    const Ranking melt = rankElements(RankingKey::MeltingPoint);
    QCOMPARE(melt.mid(13, unknownMelt.size()), unknownMelt); // ranks 14 to 27
    // The neighbours fix the place: rank 13 melts below 0 C and rank 28 above it.
    QVERIFY(element(melt.at(12)).meltingPoint->celsius < 0);
    QVERIFY(element(melt.at(27)).meltingPoint->celsius > 0);

    const Ranking boil = rankElements(RankingKey::BoilingPoint);
    // The boiling unknowns have no fixed rank, so their run is found from where element 91 stands.
    const auto first = boil.indexOf(91);
    QCOMPARE(boil.mid(first, unknownBoil.size()), unknownBoil);
    QVERIFY(element(boil.at(first - 1)).boilingPoint->celsius < 0);
    QVERIFY(element(boil.at(first + unknownBoil.size())).boilingPoint->celsius > 0);
}

void TestRankings::ties_keepAtomicNumberOrder()
{
    // Palladium and erbium both melt at 1522 C.
    const Ranking melt = rankElements(RankingKey::MeltingPoint);
    QCOMPARE(rankOf(melt, 68), rankOf(melt, 46) + 1);

    // Mass numbers shared: 243 (Np, Am), 247 (Cm, Bk), 262 (Lr, Db, Bh).
    const Ranking weight = rankElements(RankingKey::AtomicWeight);
    // Each pair sharing a mass number must stand side by side, lower atomic number first.
    QCOMPARE(rankOf(weight, 95), rankOf(weight, 93) + 1);
    QCOMPARE(rankOf(weight, 97), rankOf(weight, 96) + 1);
    // For the three sharing 262, only their order is checked, not that they are adjacent.
    QVERIFY(rankOf(weight, 103) < rankOf(weight, 105));
    QVERIFY(rankOf(weight, 105) < rankOf(weight, 107));
}

void TestRankings::weight_putsOutOfOrderPairsRight()
{
    // The seven places where a heavier element has the lower atomic number.
    const Ranking weight = rankElements(RankingKey::AtomicWeight);
    const QList<QPair<int, int>> before = {{19, 18}, {28, 27}, {53, 52}, {91, 90}, {95, 94}, {104, 103}, {107, 106}};
    // The first of each pair has the higher atomic number and must still rank ahead; the failure
    // message names it.
    for (const auto &[lighter, heavier] : before)
        QVERIFY2(rankOf(weight, lighter) < rankOf(weight, heavier), qPrintable(QString::number(lighter)));
}

void TestRankings::symbol_shorterSymbolFirst()
{
    const Ranking symbol = rankElements(RankingKey::Symbol);
    const auto n = rankOf(symbol, 7);
    // N's position is its rank minus 1, and N coming before Na shows that a symbol ranks ahead of
    // the longer ones it begins.
    QCOMPARE(symbol.mid(n - 1, 5), (QList<int>{7, 11, 41, 60, 10})); // N, Na, Nb, Nd, Ne
}

// No application object is made, since these tests use only data and no widgets.
QTEST_APPLESS_MAIN(TestRankings)
#include "tst_rankings.moc"
