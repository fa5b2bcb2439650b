/*
 * Builds a RankingModel from an Options object kept in a temporary directory and checks its cells
 * role by role, the signals it sends when it ranks again, the trimmed texts it gives for copying,
 * and the narrower font it sets on names that overflow. Each test makes its own Options and model
 * with an English locale, so the texts are fixed, and the scale is set on the Options before the
 * model is built.
 */
#include "options.h"
#include "rankingmodel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// QTest data columns can only hold types known to the meta-type system, so both enums are declared
// here for the cells test's key and scale columns.
Q_DECLARE_METATYPE(RankingKey)
Q_DECLARE_METATYPE(TemperatureScale)

// The ranking as a table: what each cell shows, says to a screen reader and tells in its tool tip, and what Copy
// takes from it.
class TestRankingModel : public QObject {
    Q_OBJECT

private slots:
    void cells_showSayAndTell_data();
    void cells_showSayAndTell();
    void rankBy_changesTheRowsInPlace();
    void copy_takesTheTextsTrimmed();
    void longNames_getTheNarrowerFont();

private:
    // Both of Options' paths point here, so each test reads and writes its options inside a
    // directory that is removed along with the test object.
    QTemporaryDir m_dir;
};

void TestRankingModel::cells_showSayAndTell_data()
{
    QTest::addColumn<RankingKey>("key");
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QVariant>("toolTip"); // none outside the two temperature columns

    // A default QVariant is invalid, so these rows require the model to return nothing at all for
    // the tool tip, not an empty string.
    const QVariant none;
    // The heard text is the column's heading, one space and the shown text without its leading
    // blank: "Rank" and " 1" give "Rank 1".
    QTest::newRow("rank") << RankingKey::AtomicWeight << TemperatureScale::Celsius << 0 << 0 << " 1"
                          << "Rank 1" << none;
    QTest::newRow("number") << RankingKey::Name << TemperatureScale::Celsius << 0 << 1 << " 89"
                            << "Number 89" << none;
    QTest::newRow("symbol with its series mark") << RankingKey::Name << TemperatureScale::Celsius << 0 << 2 << "Ac*"
                                                 << "Abbrev. Ac*" << none;
    QTest::newRow("name") << RankingKey::Name << TemperatureScale::Celsius << 1 << 3 << "Aluminum"
                          << "Name of Element Aluminum" << none;
    QTest::newRow("mass number") << RankingKey::AtomicWeight << TemperatureScale::Celsius << 108 << 4 << "(267)"
                                 << "Atomic Weight (267)" << none;
    // Row 1 by atomic number is element 2, and its tool tip repeats the display text, leading
    // blank included.
    QTest::newRow("melting point in kelvins, whole in its tool tip")
        << RankingKey::AtomicNumber << TemperatureScale::Kelvin << 1 << 5 << " .800000000000011 K"
        << "Melting Pt. .800000000000011 K" << QVariant(" .800000000000011 K");
    // Row 95 is element 96, whose boiling point is unknown: the text carries no unit letter, even
    // in Fahrenheit.
    QTest::newRow("boiling point not known")
        << RankingKey::AtomicNumber << TemperatureScale::Fahrenheit << 95 << 6 << "unknown"
        << "Boiling Pt. unknown" << QVariant("unknown");
}

void TestRankingModel::cells_showSayAndTell()
{
    QFETCH(RankingKey, key);
    QFETCH(TemperatureScale, scale);
    QFETCH(int, row);
    QFETCH(int, column);
    Options options(m_dir.path(), m_dir.path());
    options.setScale(scale);
    const RankingModel model(key, options, QLocale(QLocale::English));
    QCOMPARE(model.rowCount(), 109);
    QCOMPARE(model.columnCount(), 7);
    const QModelIndex cell = model.index(row, column);
    QTEST(cell.data(Qt::DisplayRole).toString(), "shown");
    QTEST(cell.data(Qt::AccessibleTextRole).toString(), "heard");
    QTEST(cell.data(Qt::ToolTipRole), "toolTip");
}

// A header button ranks again without a reset: the view keeps its place, and the rows change where they are.
void TestRankingModel::rankBy_changesTheRowsInPlace()
{
    Options options(m_dir.path(), m_dir.path());
    RankingModel model(RankingKey::AtomicNumber, options, QLocale(QLocale::English));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.rankBy(RankingKey::Symbol);
    QCOMPARE(model.key(), RankingKey::Symbol);
    QCOMPARE(reset.count(), 0);
    // One signal spanning the first cell to the last, (0, 0) to (108, 6), tells the view that all
    // 109 rows changed where they stand.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(108, 6));
    QCOMPARE(model.elementAt(0), 89); // "Ac*" ranks first
    // The second row's symbol shows that the cells were refilled, not only the key changed.
    QCOMPARE(model.index(1, 2).data().toString(), QString("Ag"));
}

void TestRankingModel::copy_takesTheTextsTrimmed()
{
    Options options(m_dir.path(), m_dir.path());
    options.setScale(TemperatureScale::Fahrenheit);
    const RankingModel model(RankingKey::AtomicWeight, options, QLocale(QLocale::English));
    QCOMPARE(model.headings(), (QStringList{"Rank", "Number", "Abbrev.", "Name of Element", "Atomic Weight",
                                            "Melting Pt.", "Boiling Pt."}));
    // Unlike the display texts, these rows have their blanks trimmed: rank 1 is "1", not " 1", and
    // the temperatures carry the F of the scale set above.
    const QList<QStringList> rows = model.rows();
    QCOMPARE(rows.size(), 109);
    QCOMPARE(rows.first(), (QStringList{"1", "1", "H", "Hydrogen", "1.0079", "-434.452 F", "-423.166 F"}));
    QCOMPARE(rows.at(25), (QStringList{"26", "26", "Fe", "Iron", "55.847", "2795 F", "4982 F"}));
    QCOMPARE(rows.last(), (QStringList{"109", "109", "Mt", "Meitnerium", "(267)", "unknown", "unknown"}));
}

// The font is the name's, wherever the ranking puts it; a name that fits has none of its own.
void TestRankingModel::longNames_getTheNarrowerFont()
{
    Options options(m_dir.path(), m_dir.path());
    RankingModel model(RankingKey::AtomicNumber, options, QLocale(QLocale::English));
    QFont font;
    font.setPixelSize(12);
    // The room is the width of "Iron" at 12 pixels plus 2, so "Iron" fits and a longer name such
    // as "Praseodymium" does not.
    const int room = QFontMetrics(font).horizontalAdvance("Iron") + 2;
    model.fitNames(font, room);
    QVERIFY(!model.index(25, 3).data(Qt::FontRole).isValid()); // iron fits
    // Row 58 by atomic number is element 59, praseodymium, and a stretch below 100 means a
    // condensed font.
    const QVariant praseodymium = model.index(58, 3).data(Qt::FontRole);
    QVERIFY(praseodymium.isValid());
    QVERIFY(praseodymium.value<QFont>().stretch() < 100);
    QVERIFY(!model.index(58, 2).data(Qt::FontRole).isValid()); // only names
    model.rankBy(RankingKey::Name);
    int row = 0;
    // Ranking by name moves element 59, so its row is found by scanning before its font is
    // compared with the one taken above.
    while (model.elementAt(row) != 59)
        ++row;
    QCOMPARE(model.index(row, 3).data().toString(), QString("Praseodymium"));
    QCOMPARE(model.index(row, 3).data(Qt::FontRole), praseodymium);
}

QTEST_MAIN(TestRankingModel)
#include "tst_rankingmodel.moc"
