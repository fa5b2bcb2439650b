#include "rankingorders.h"
#include "rankingwindow.h"
#include "setup.h"
#include "uitest.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>

namespace {

QStringList row(QTableWidget *grid, int k)
{
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells.append(grid->item(k - 1, c)->text());
    return cells;
}

QList<int> numbers(QTableWidget *grid)
{
    QList<int> out;
    for (int k = 1; k <= 109; ++k)
        out.append(grid->item(k - 1, 1)->text().trimmed().toInt());
    return out;
}

} // namespace

// The ranking window opened from the Sort menu, and its header buttons.
class TestRankingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void sortItem_showsRanking_data();
    void sortItem_showsRanking();
    void weight_firstAndLastRows();
    void melting_unknownsAtRanks14To27();
    void headerClick_reordersInPlace_data();
    void headerClick_reordersInPlace();
    void rankButton_doesNothing();
    void window_isModalWithGridFocused();
    void headerButtons_lineUpWithColumns_data();
    void headerButtons_lineUpWithColumns();
    void headerButtons_reachedByTab_pressedBySpaceAndEnter();
    void fill_leavesCurrentCellOnLastCell_gridAtTop();
    void temperatures_inCurrentScale();
    void close_unloadsWindow();
    void accessibility_readsGrid();

private:
    RankingWindow *open(ChartFixture &f, const char *item);
};

RankingWindow *TestRankingWindow::open(ChartFixture &f, const char *item)
{
    f.chart->show();
    if (!QTest::qWaitForWindowExposed(f.chart.get()))
        return nullptr;
    requireChild<QAction>(f.chart, item)->trigger();
    RankingWindow *rankingWindow = f.chart->rankingWindow();
    if (rankingWindow && !QTest::qWaitForWindowExposed(rankingWindow))
        return nullptr;
    return rankingWindow;
}

void TestRankingWindow::sortItem_showsRanking_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<RankingKey>("key");
    QTest::newRow("by name") << "sortByName" << RankingKey::Name;
    QTest::newRow("by weight") << "sortByWeight" << RankingKey::AtomicWeight;
    QTest::newRow("by symbol") << "sortBySymbol" << RankingKey::Symbol;
    QTest::newRow("by number") << "sortByNumber" << RankingKey::AtomicNumber;
    QTest::newRow("by melting") << "sortByMeltingPoint" << RankingKey::MeltingPoint;
    QTest::newRow("by boiling") << "sortByBoilingPoint" << RankingKey::BoilingPoint;
}

void TestRankingWindow::sortItem_showsRanking()
{
    QFETCH(QString, item);
    QFETCH(RankingKey, key);
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, qPrintable(item));
    QVERIFY(rankingWindow);
    const QList<int> shown = numbers(rankingWindow->grid());
    QCOMPARE(shown, expectedRanking(key));
    for (int k = 1; k <= 109; ++k) {
        const QStringList cells = row(rankingWindow->grid(), k);
        QCOMPARE(cells.at(0), " " + QString::number(k));
        const int n = shown.at(k - 1);
        QCOMPARE(cells.at(2), QString(element(n).symbol));
        QCOMPARE(cells.at(3), QString(element(n).name));
    }
}

void TestRankingWindow::weight_firstAndLastRows()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByWeight");
    QVERIFY(rankingWindow);
    QCOMPARE(row(rankingWindow->grid(), 1),
             (QStringList{" 1", " 1", "H", "Hydrogen", "1.0079", "-259.14 C", "-252.87 C"}));
    QCOMPARE(row(rankingWindow->grid(), 109),
             (QStringList{" 109", " 109", "Mt", "Meitnerium", "(267)", "unknown", "unknown"}));
}

void TestRankingWindow::melting_unknownsAtRanks14To27()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByMeltingPoint");
    QVERIFY(rankingWindow);
    QList<int> unknown = {91};
    for (int n = 97; n <= 109; ++n)
        unknown.append(n);
    QCOMPARE(numbers(rankingWindow->grid()).mid(13, 14), unknown);
}

void TestRankingWindow::headerClick_reordersInPlace_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<RankingKey>("key");
    QTest::newRow("number") << "numberButton" << RankingKey::AtomicNumber;
    QTest::newRow("symbol") << "symbolButton" << RankingKey::Symbol;
    QTest::newRow("name") << "nameButton" << RankingKey::Name;
    QTest::newRow("weight") << "weightButton" << RankingKey::AtomicWeight;
    QTest::newRow("melting") << "meltingPointButton" << RankingKey::MeltingPoint;
    QTest::newRow("boiling") << "boilingPointButton" << RankingKey::BoilingPoint;
}

void TestRankingWindow::headerClick_reordersInPlace()
{
    QFETCH(QString, button);
    QFETCH(RankingKey, key);
    ChartFixture f;
    // Start from a ranking unlike the one asked for.
    RankingWindow *rankingWindow = open(f, key == RankingKey::BoilingPoint ? "sortByNumber" : "sortByBoilingPoint");
    QVERIFY(rankingWindow);
    QTest::mouseClick(requireChild<QPushButton>(rankingWindow, button), Qt::LeftButton);
    QCOMPARE(f.chart->rankingWindow(), rankingWindow);
    QVERIFY(rankingWindow->isVisible());
    QCOMPARE(rankingWindow->key(), key);
    QCOMPARE(numbers(rankingWindow->grid()), expectedRanking(key));
}

void TestRankingWindow::rankButton_doesNothing()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    QTest::mouseClick(requireChild<QPushButton>(rankingWindow, "rankButton"), Qt::LeftButton);
    QCOMPARE(rankingWindow->key(), RankingKey::Name);
    QCOMPARE(numbers(rankingWindow->grid()), expectedRanking(RankingKey::Name));
}

void TestRankingWindow::window_isModalWithGridFocused()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    QCOMPARE(rankingWindow->windowTitle(), QString("Information"));
    QCOMPARE(rankingWindow->size(), QSize(475, 506));
    QCOMPARE(rankingWindow->windowModality(), Qt::ApplicationModal);
    QVERIFY(!rankingWindow->parent()); // a window of its own in the task bar
    QVERIFY(!(rankingWindow->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(QTest::qWaitForWindowActive(rankingWindow));
    QCOMPARE(QApplication::focusWidget(), rankingWindow->grid());
    QCOMPARE(rankingWindow->grid()->rowCount(), 109); // and the header row
    QCOMPARE(rankingWindow->grid()->columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers.append(rankingWindow->grid()->horizontalHeaderItem(c)->text());
    QCOMPARE(headers, (QStringList{"Rank", "Number", "Abbrev.", "Name of Element", "Atomic Weight", "Melting Pt.",
                                   "Boiling Pt."}));
    // The chart takes no clicks while the ranking is open; the click goes through the window system.
    ElementButton *fe = f.chart->button(26);
    QTest::mouseClick(f.chart->windowHandle(), Qt::LeftButton, {}, fe->mapTo(f.chart.get(), fe->rect().center()));
    QCOMPARE(f.chart->selectedElement(), 1);
}

void TestRankingWindow::headerButtons_lineUpWithColumns_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft; // a right-to-left language: the grid is not mirrored
}

void TestRankingWindow::headerButtons_lineUpWithColumns()
{
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    QTableWidget *grid = rankingWindow->grid();
    const char *buttons[] = {"rankButton",   "numberButton",       "symbolButton",      "nameButton",
                             "weightButton", "meltingPointButton", "boilingPointButton"};
    const char *captions[] = {"Rank",          "Number",      "Abbrev.",    "Name of Element",
                              "Atomic Weight", "Melting Pt.", "Boiling Pt."};
    for (int c = 0; c < 7; ++c) {
        auto *b = requireChild<QPushButton>(rankingWindow, buttons[c]);
        QCOMPARE(b->text(), QString(captions[c]));
        const QPoint header =
            grid->horizontalHeader()->mapTo(rankingWindow, QPoint(grid->columnViewportPosition(c), 0));
        QCOMPARE(b->x(), header.x());
        QCOMPARE(b->y(), header.y());
        QCOMPARE(b->height(), grid->horizontalHeader()->height());
        if (c < 5)
            QCOMPARE(b->width(), grid->columnWidth(c));
    }
    // The header stays in place when the grid scrolls.
    grid->scrollToBottom();
    QVERIFY(grid->verticalScrollBar()->value() > 0);
    QVERIFY(grid->horizontalHeader()->isVisible());
    QCOMPARE(grid->horizontalHeader()->mapTo(rankingWindow, QPoint(0, 0)).y(), 8);
}

void TestRankingWindow::headerButtons_reachedByTab_pressedBySpaceAndEnter()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByWeight");
    QVERIFY(rankingWindow);
    QVERIFY(QTest::qWaitForWindowActive(rankingWindow));
    QCOMPARE(QApplication::focusWidget(), rankingWindow->grid());
    // No column button is the window's default button, drawn with a heavier frame and pressed by Return from
    // the grid.
    for (QPushButton *button : rankingWindow->findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    // Tab leaves the grid, runs through the seven header buttons and comes back to the grid.
    QStringList chain;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(chain, (QStringList{"rankButton", "numberButton", "symbolButton", "nameButton", "weightButton",
                                 "meltingPointButton", "boilingPointButton", "rankingGrid"}));
    const struct {
        const char *button;
        Qt::Key key;
        RankingKey rankedBy;
    } presses[] = {
        {"nameButton", Qt::Key_Space, RankingKey::Name},
        {"meltingPointButton", Qt::Key_Return, RankingKey::MeltingPoint},
        {"symbolButton", Qt::Key_Enter, RankingKey::Symbol},
    };
    for (const auto &press : presses) {
        auto *b = requireChild<QPushButton>(rankingWindow, press.button);
        while (QApplication::focusWidget() != b)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(b, press.key, press.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(numbers(rankingWindow->grid()), expectedRanking(press.rankedBy));
        QVERIFY(rankingWindow->isVisible());
    }
}

void TestRankingWindow::fill_leavesCurrentCellOnLastCell_gridAtTop()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByWeight");
    QVERIFY(rankingWindow);
    QTableWidget *grid = rankingWindow->grid();
    for (const char *header : {"", "nameButton"}) {
        if (*header)
            QTest::mouseClick(requireChild<QPushButton>(rankingWindow, header), Qt::LeftButton);
        QCOMPARE(grid->currentRow(), 108);
        QCOMPARE(grid->currentColumn(), 6);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->rowAt(0), 0); // rank 1 shows at the top
    }
}

void TestRankingWindow::temperatures_inCurrentScale()
{
    ChartFixture f("3\r\n", true);
    RankingWindow *rankingWindow = open(f, "sortByNumber");
    QVERIFY(rankingWindow);
    QCOMPARE(row(rankingWindow->grid(), 1).mid(5), (QStringList{" 13.86 K", " 20.13 K"}));
    QCOMPARE(row(rankingWindow->grid(), 2).mid(5), (QStringList{" .800000000000011 K", " 4.06599999999997 K"}));
    // Too long for their columns, they show whole in their tool tips.
    QCOMPARE(rankingWindow->grid()->item(1, 5)->toolTip(), QString(" .800000000000011 K"));
    QCOMPARE(rankingWindow->grid()->item(1, 6)->toolTip(), QString(" 4.06599999999997 K"));
}

void TestRankingWindow::close_unloadsWindow()
{
    ChartFixture f;
    QPointer<RankingWindow> rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    rankingWindow->close();
    QTRY_VERIFY(rankingWindow.isNull());
    // The next Sort item loads it afresh.
    requireChild<QAction>(f.chart, "sortByWeight")->trigger();
    QVERIFY(f.chart->rankingWindow());
    QCOMPARE(numbers(f.chart->rankingWindow()->grid()), expectedRanking(RankingKey::AtomicWeight));
}

void TestRankingWindow::accessibility_readsGrid()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(rankingWindow->grid());
    QVERIFY(grid && grid->tableInterface());
    QCOMPARE(grid->text(QAccessible::Name), QString("Elements in rank order"));
    QAccessibleTableInterface *table = grid->tableInterface();
    QCOMPARE(table->columnCount(), 7);
    QCOMPARE(table->rowCount(), 109);
    QCOMPARE(table->columnDescription(3), QString("Name of Element"));
    // Each cell is heard with its column, so that a row read across says what each value is.
    QStringList first;
    for (int c = 0; c < 7; ++c)
        first.append(table->cellAt(0, c)->text(QAccessible::Name));
    QCOMPARE(first, (QStringList{"Rank 1", "Number 89", "Abbrev. Ac*", "Name of Element Actinium",
                                 "Atomic Weight (227)", "Melting Pt. 1050 C", "Boiling Pt. 3200 C"}));
    QCOMPARE(table->cellAt(108, 2)->text(QAccessible::Name), QString("Abbrev. Zr"));
    // A header click refills the texts that are heard too.
    QTest::mouseClick(requireChild<QPushButton>(rankingWindow, "numberButton"), Qt::LeftButton);
    QCOMPARE(table->cellAt(1, 5)->text(QAccessible::Name), QString("Melting Pt. -272.2 C"));
    QAccessibleInterface *button =
        QAccessible::queryAccessibleInterface(requireChild<QPushButton>(rankingWindow, "weightButton"));
    QCOMPARE(button->text(QAccessible::Name), QString("Atomic Weight"));
}

QTEST_MAIN(TestRankingWindow)
#include "tst_rankingwindow.moc"
