/*
 * Drives the ranking window through the chart's Sort items, its header buttons, keyboard, mouse
 * and accessibility interfaces, and checks the grid against the expected rankings and the shown
 * element texts. Each test builds a ChartFixture and opens the window with open(), which shows the
 * chart, triggers one Sort action and waits for the window to be exposed. Helpers read the grid
 * back as rows of text, and turn the clipboard's plain text and HTML into tables so that a copy
 * can be compared with the grid cell by cell. The last test calls tableData directly to check how
 * it escapes cell texts.
 */
#include "copying.h"
#include "elementsasshown.h"
#include "rankingorders.h"
#include "rankingwindow.h"
#include "setup.h"
#include "translations.h"
#include "uitest.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextTable>
#include <optional>

namespace {

// Rank k is 1-based and reads model row k - 1; the texts are kept untrimmed, leading blanks and
// all.
QStringList row(QTableView *grid, int k)
{
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        cells.append(grid->model()->index(k - 1, c).data().toString());
    return cells;
}

// Column 1 holds the atomic number with a leading blank, which is trimmed before toInt; exactly
// 109 ranks are read, whatever the model's row count.
QList<int> numbers(QTableView *grid)
{
    QList<int> out;
    for (int k = 1; k <= 109; ++k)
        out.append(grid->model()->index(k - 1, 1).data().toString().trimmed().toInt());
    return out;
}

// The grid as it shows: the heads, then each row, every text without the blanks around it.
QList<QStringList> shownTable(QTableView *grid)
{
    // The table starts with one empty row that takes the headings, so it ends up with rowCount + 1
    // rows, 110 for a full ranking.
    QList<QStringList> table{{}};
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        table.first().append(grid->model()->headerData(c, Qt::Horizontal).toString().trimmed());
    for (int k = 1; k <= grid->model()->rowCount(); ++k) {
        QStringList cells = row(grid, k);
        for (QString &cell : cells)
            cell = cell.trimmed();
        table.append(cells);
    }
    return table;
}

// The lines of a tab-separated text, each of which must end in "\n", split into their cells.
QList<QStringList> tabTable(const QString &text)
{
    // A text without its final newline becomes a single marker cell, which then fails the size
    // checks with a readable value.
    if (!text.endsWith('\n'))
        return {{"<no \\n at the end>"}};
    QList<QStringList> table;
    // Chopping the last newline first keeps split from adding an empty line after the last row.
    for (const QString &line : text.chopped(1).split('\n'))
        table.append(line.split('\t'));
    return table;
}

// The one table of an HTML text, read as a word processor reads it: Qt's own rich text, cell by cell.
QList<QStringList> htmlTable(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    // Text with no table, or with more than one top-level frame, gives a marker table instead of a
    // misleading read.
    if (frames.size() != 1 || !qobject_cast<QTextTable *>(frames.first()))
        return {{"<not one table>"}};
    const auto *table = static_cast<QTextTable *>(frames.first());
    QList<QStringList> rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            // Selecting from the cell's first cursor position to its last takes exactly the cell's
            // text.
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells.append(cursor.selectedText());
        }
        rows.append(cells);
    }
    return rows;
}

// The kinds of the HTML table's cells, row by row: "th" or "td".
QList<QStringList> htmlCellKinds(const QString &html)
{
    // The lazy match, with dots reaching across lines, stops each row at its first closing tag;
    // the backreference makes a cell's end tag match its start, and [^<]* leaves out any cell
    // whose text holds markup.
    static const QRegularExpression rowPattern("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern("<(t[hd])>[^<]*</\\1>");
    QList<QStringList> kinds;
    for (const QRegularExpressionMatch &r : rowPattern.globalMatch(html)) {
        QStringList cells;
        for (const QRegularExpressionMatch &c : cellPattern.globalMatch(r.captured(1)))
            cells.append(c.captured(1));
        kinds.append(cells);
    }
    return kinds;
}

QMenu *shownCopyMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Only a visible menu named copyMenu counts, so another popup cannot pass for it and the
    // caller gets nullptr.
    return menu && menu->objectName() == "copyMenu" && menu->isVisible() ? menu : nullptr;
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
    void copy_putsWholeRankingAsTable_data();
    void copy_putsWholeRankingAsTable();
    void rightClickOnHeader_opensNoMenu();
    void tableData_escapesCells();

private:
    RankingWindow *open(ChartFixture &f, const char *item);
};

// Returns the ranking window opened through the chart's Sort action named item, or nullptr when
// the chart or the window is not exposed in time or no window was made; callers QVERIFY the
// result.
RankingWindow *TestRankingWindow::open(ChartFixture &f, const char *item)
{
    f.chart->show();
    if (!QTest::qWaitForWindowExposed(f.chart.get()))
        return nullptr;
    requireChild<QAction>(f.chart, item)->trigger();
    RankingWindow *rankingWindow = f.chart->rankingWindow();
    // The window is fetched straight after the trigger, and only a window that exists is waited
    // for.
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
    // The order is compared on its own first, so a wrong order fails with the whole list rather
    // than at the first differing row.
    const QList<int> shown = numbers(rankingWindow->grid());
    QCOMPARE(shown, expectedRanking(key));
    for (int k = 1; k <= 109; ++k) {
        // everyElementAsShown is indexed by atomic number minus 1; rank and number carry a leading
        // blank, and each temperature uses entry 0 of its texts.
        const ShownElement &e = everyElementAsShown[shown.at(k - 1) - 1];
        QCOMPARE(row(rankingWindow->grid(), k),
                 (QStringList{" " + QString::number(k), " " + QString::number(e.number), e.symbol, e.name, e.weight,
                              e.meltingPoint[0], e.boilingPoint[0]}));
    }
}

void TestRankingWindow::weight_firstAndLastRows()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByWeight");
    QVERIFY(rankingWindow);
    // By weight, hydrogen leads, and meitnerium, shown by its mass number in parentheses, ends the
    // ranking with both temperatures unknown.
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
    // Ranks 14 to 27 are positions 13 to 26: element 91 and then 97 to 109, fourteen elements in
    // atomic number order.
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
    // The chart still holds the same window, so the click ranked it again in place rather than
    // opening another.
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
    QCOMPARE(rankingWindow->grid()->model()->rowCount(), 109); // and the header row
    QCOMPARE(rankingWindow->grid()->model()->columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers.append(rankingWindow->grid()->model()->headerData(c, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{"Rank", "Number", "Abbrev.", "Name of Element", "Atomic Weight", "Melting Pt.",
                                   "Boiling Pt."}));
    // The chart takes no clicks while the ranking is open; the click goes through the window system.
    ElementButton *fe = f.chart->button(26);
    // The click goes to the chart's window handle at the centre of iron's button, so the window
    // system's modal blocking applies; the selection must stay at 1 and not become 26.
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
    // The direction is set for the whole application before the fixture builds the chart, and the
    // scope guard puts it back even when a check fails and returns early.
    QApplication::setLayoutDirection(direction);
    auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    QTableView *grid = rankingWindow->grid();
    const char *buttons[] = {"rankButton",   "numberButton",       "symbolButton",      "nameButton",
                             "weightButton", "meltingPointButton", "boilingPointButton"};
    const char *captions[] = {"Rank",          "Number",      "Abbrev.",    "Name of Element",
                              "Atomic Weight", "Melting Pt.", "Boiling Pt."};
    for (int c = 0; c < 7; ++c) {
        auto *b = requireChild<QPushButton>(rankingWindow, buttons[c]);
        QCOMPARE(b->text(), QString(captions[c]));
        // Each column's left edge in viewport terms, mapped through the header into window
        // coordinates, is where its button must start.
        const QPoint header =
            grid->horizontalHeader()->mapTo(rankingWindow, QPoint(grid->columnViewportPosition(c), 0));
        QCOMPARE(b->x(), header.x());
        QCOMPARE(b->y(), header.y());
        QCOMPARE(b->height(), grid->horizontalHeader()->height());
        // Widths are compared only for the first five columns; the two temperature buttons are
        // checked for place and height alone.
        if (c < 5)
            QCOMPARE(b->width(), grid->columnWidth(c));
    }
    // The header stays in place when the grid scrolls.
    grid->scrollToBottom();
    QVERIFY(grid->verticalScrollBar()->value() > 0);
    QVERIFY(grid->horizontalHeader()->isVisible());
    // After scrolling to the bottom, the header's top must still sit 8 pixels below the window's
    // top.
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
    // Eight tabs from the grid: seven to walk the buttons and one to wrap back.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(chain, (QStringList{"rankButton", "numberButton", "symbolButton", "nameButton", "weightButton",
                                 "meltingPointButton", "boilingPointButton", "rankingGrid"}));
    // Each press names the button, the key sent to it and the ranking it must produce; they run in
    // turn on the same window.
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
        // Tab is pressed until focus reaches the button, wherever the previous press left it.
        while (QApplication::focusWidget() != b)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Key_Enter is the keypad's key, so it is sent with KeypadModifier, while Return and Space
        // go without one.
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
    QTableView *grid = rankingWindow->grid();
    // The empty name skips the click, so the first pass checks the fill done when the window
    // opened and the second the refill after ranking by name.
    for (const char *header : {"", "nameButton"}) {
        if (*header)
            QTest::mouseClick(requireChild<QPushButton>(rankingWindow, header), Qt::LeftButton);
        // After each fill the current cell is the last one, row 108 and column 6, while the view
        // stays scrolled to the top.
        QCOMPARE(grid->currentIndex().row(), 108);
        QCOMPARE(grid->currentIndex().column(), 6);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->rowAt(0), 0); // rank 1 shows at the top
    }
}

void TestRankingWindow::temperatures_inCurrentScale()
{
    ChartFixture f("3\r\n", true);
    RankingWindow *rankingWindow = open(f, "sortByNumber");
    QVERIFY(rankingWindow);
    // mid(5) keeps the two temperature columns, here in kelvins.
    QCOMPARE(row(rankingWindow->grid(), 1).mid(5), (QStringList{" 13.86 K", " 20.13 K"}));
    // Row 2 by number is helium.
    QCOMPARE(row(rankingWindow->grid(), 2).mid(5), (QStringList{" .800000000000011 K", " 4.06599999999997 K"}));
    // Too long for their columns, they show whole in their tool tips.
    QCOMPARE(rankingWindow->grid()->model()->index(1, 5).data(Qt::ToolTipRole).toString(),
             QString(" .800000000000011 K"));
    QCOMPARE(rankingWindow->grid()->model()->index(1, 6).data(Qt::ToolTipRole).toString(),
             QString(" 4.06599999999997 K"));
}

void TestRankingWindow::close_unloadsWindow()
{
    ChartFixture f;
    QPointer<RankingWindow> rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    rankingWindow->close();
    // QTRY_VERIFY keeps the event loop running until the QPointer turns null, so the window may be
    // deleted some time after close().
    QTRY_VERIFY(rankingWindow.isNull());
    // The next Sort item loads it afresh.
    requireChild<QAction>(f.chart, "sortByWeight")->trigger();
    QVERIFY(f.chart->rankingWindow());
    // The fresh window ranks by weight, not by name as the closed one did.
    QCOMPARE(numbers(f.chart->rankingWindow()->grid()), expectedRanking(RankingKey::AtomicWeight));
}

void TestRankingWindow::accessibility_readsGrid()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByName");
    QVERIFY(rankingWindow);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(rankingWindow->grid());
    // Without a table interface the cell reads below could not be made.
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
    // Ranked by name, row 0 is actinium, and each heard text is the column heading, one space and
    // the trimmed cell.
    QCOMPARE(first, (QStringList{"Rank 1", "Number 89", "Abbrev. Ac*", "Name of Element Actinium",
                                 "Atomic Weight (227)", "Melting Pt. 1050 C", "Boiling Pt. 3200 C"}));
    QCOMPARE(table->cellAt(108, 2)->text(QAccessible::Name), QString("Abbrev. Zr"));
    // A header click refills the texts that are heard too.
    QTest::mouseClick(requireChild<QPushButton>(rankingWindow, "numberButton"), Qt::LeftButton);
    // Row 1 by number is helium, whose melting point replaces the text heard there before.
    QCOMPARE(table->cellAt(1, 5)->text(QAccessible::Name), QString("Melting Pt. -272.2 C"));
    QAccessibleInterface *button =
        QAccessible::queryAccessibleInterface(requireChild<QPushButton>(rankingWindow, "weightButton"));
    // A header button is heard by its caption.
    QCOMPARE(button->text(QAccessible::Name), QString("Atomic Weight"));
}

void TestRankingWindow::copy_putsWholeRankingAsTable_data()
{
    // Each row sets the language, the options file written for the fixture, how Copy is reached,
    // the expected heads and first and last rows in that language, and the announcement heard.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("optionsFile");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QString>("copied");
    const QStringList heads{"Rank",          "Number",      "Abbrev.",    "Name of Element",
                            "Atomic Weight", "Melting Pt.", "Boiling Pt."};
    const QStringList celsius{"1", "1", "H", "Hydrogen", "1.0079", "-259.14 C", "-252.87 C"};
    const QStringList kelvin{"1", "1", "H", "Hydrogen", "1.0079", "13.86 K", "20.13 K"};
    const QStringList meitnerium{"109", "109", "Mt", "Meitnerium", "(267)", "unknown", "unknown"};
    // The rows named Kelvin use the "3\r\n" options file and those named Celsius "1\r\n"; how is
    // keys, click, shift+f10 or button.
    QTest::newRow("en, Celsius, Ctrl+C") << "en" << QByteArray("1\r\n") << "keys" << heads << celsius << meitnerium
                                         << "Copied";
    QTest::newRow("en, Kelvin, Ctrl+C") << "en" << QByteArray("3\r\n") << "keys" << heads << kelvin << meitnerium
                                        << "Copied";
    QTest::newRow("en, Celsius, right-click")
        << "en" << QByteArray("1\r\n") << "click" << heads << celsius << meitnerium << "Copied";
    QTest::newRow("en, Kelvin, Shift+F10")
        << "en" << QByteArray("3\r\n") << "shift+f10" << heads << kelvin << meitnerium << "Copied";
    QTest::newRow("en, Celsius, Ctrl+C on a column button")
        << "en" << QByteArray("1\r\n") << "button" << heads << celsius << meitnerium << "Copied";
    const QStringList germanHeads{"Rang", "Nr.", "Symbol", "Elementname", "Atommasse", "Schmelzp.", "Siedep."};
    const QStringList wasserstoff{"1", "1", "H", "Wasserstoff", "1.0079", "-259.14 C", "-252.87 C"};
    const QStringList wasserstoffKelvin{"1", "1", "H", "Wasserstoff", "1.0079", "13.86 K", "20.13 K"};
    const QStringList meitneriumDe{"109", "109", "Mt", "Meitnerium", "(267)", "unbekannt", "unbekannt"};
    QTest::newRow("de, Celsius, right-click")
        << "de" << QByteArray("1\r\n") << "click" << germanHeads << wasserstoff << meitneriumDe << "Kopiert";
    QTest::newRow("de, Kelvin, Ctrl+C") << "de" << QByteArray("3\r\n") << "keys" << germanHeads << wasserstoffKelvin
                                        << meitneriumDe << "Kopiert";
}

void TestRankingWindow::copy_putsWholeRankingAsTable()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, optionsFile);
    QFETCH(QString, how);
    QFETCH(QString, copied);
    std::optional<Translations> translations;
    // English needs no translations; for any other language the Translations object is made before
    // the fixture and lives, in the optional, until the test returns.
    if (language != "en")
        translations.emplace(QStringList{language});
    ChartFixture f(optionsFile, true);
    RankingWindow *rankingWindow = open(f, "sortByWeight");
    QVERIFY(rankingWindow);
    QVERIFY(QTest::qWaitForWindowActive(rankingWindow));
    QTableView *grid = rankingWindow->grid();
    // The clipboard is emptied first so the menu paths can check that opening the menu copied
    // nothing.
    QGuiApplication::clipboard()->clear();
    AnnouncementRecorder heard;

    if (how == "keys" || how == "button") {
        // Copy is sent either to the grid or to a column button, the latter showing that it works
        // with focus off the grid.
        QWidget *focus =
            how == "keys" ? static_cast<QWidget *>(grid) : requireChild<QPushButton>(rankingWindow, "nameButton");
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);
        QTest::keySequence(focus, QKeySequence::Copy);
    } else {
        // The menu, opened by a right-click on a cell through the window system or by Shift+F10 in the grid, and
        // its item chosen from the keyboard.
        if (how == "click") {
            // The cell's centre is mapped from the grid's viewport into window coordinates,
            // because the click goes through the window handle.
            const QPoint cell =
                grid->viewport()->mapTo(rankingWindow, grid->visualRect(grid->model()->index(3, 3)).center());
            QTest::mouseClick(rankingWindow->windowHandle(), Qt::RightButton, {}, cell);
        } else {
            QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        }
        QMenu *menu = shownCopyMenu();
        QVERIFY(menu);
        // The menu must hold exactly one item, the window's copyAction, showing the standard Copy
        // shortcut.
        QCOMPARE(menu->actions(), QList<QAction *>{requireChild<QAction>(rankingWindow, "copyAction")});
        QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QKeySequence::Copy));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // Down highlights the only item and Return chooses it; the menu's closing is awaited
        // before the clipboard is read.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
    }
    // One copy gives exactly one announcement, in the row's language.
    QCOMPARE(heard.announcements, QStringList{copied});

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    const QList<QStringList> shown = shownTable(grid);
    // 110 rows are the heads and the 109 ranks; the first and last are checked against the row's
    // expected texts, translated where the language is not English.
    QCOMPARE(shown.size(), 110);
    QTEST(shown.first(), "heads");
    QTEST(shown.at(1), "first");
    QTEST(shown.at(109), "last");
    // The plain text and the HTML table, read back, are the grid cell by cell, 110 rows of 7.
    const QList<QStringList> text = tabTable(data->text());
    const QList<QStringList> html = htmlTable(data->html());
    // Both readings go through the same loop, and a failure message names which one differs and
    // where, with both texts.
    for (const auto &[kind, table] : {std::pair{"text", text}, std::pair{"html", html}}) {
        QCOMPARE(table.size(), 110);
        for (int r = 0; r < 110; ++r) {
            QCOMPARE(table.at(r).size(), 7);
            for (int c = 0; c < 7; ++c)
                QVERIFY2(table.at(r).at(c) == shown.at(r).at(c),
                         qPrintable(QString("%1, row %2, column %3: \"%4\", shown \"%5\"")
                                        .arg(kind)
                                        .arg(r)
                                        .arg(c)
                                        .arg(table.at(r).at(c), shown.at(r).at(c))));
        }
    }
    // The heads in header cells, the values in data cells.
    const QList<QStringList> kinds = htmlCellKinds(data->html());
    QCOMPARE(kinds.size(), 110);
    QCOMPARE(kinds.first(), QStringList(7, "th"));
    // A data cell left out by the cell pattern would shorten its row and fail the comparison.
    for (int r = 1; r < 110; ++r)
        QCOMPARE(kinds.at(r), QStringList(7, "td"));
    // Copying changes nothing on screen.
    QCOMPARE(shownTable(grid), shown);
    QVERIFY(rankingWindow->isVisible());
}

void TestRankingWindow::rightClickOnHeader_opensNoMenu()
{
    ChartFixture f;
    RankingWindow *rankingWindow = open(f, "sortByWeight");
    QVERIFY(rankingWindow);
    auto *button = requireChild<QPushButton>(rankingWindow, "nameButton");
    // The right-click is sent through the window handle at the name button's centre, as a user's
    // click would arrive.
    QTest::mouseClick(rankingWindow->windowHandle(), Qt::RightButton, {},
                      button->mapTo(rankingWindow, button->rect().center()));
    // No popup may open, and the right-click must not rank by name either.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(rankingWindow->key(), RankingKey::AtomicWeight);
}

void TestRankingWindow::tableData_escapesCells()
{
    // The heads hold < and &, the cells quotes, > and a text that already looks like an entity.
    std::unique_ptr<QMimeData> data(tableData({"a<b", "c&d"}, {{"\"e\"", "f>g"}, {"h", "&amp;"}}));
    // The plain text is not escaped: cells are joined by tabs, and each row ends in a newline.
    QCOMPARE(data->text(), QString("a<b\tc&d\n\"e\"\tf>g\nh\t&amp;\n"));
    QVERIFY2(data->html().contains("<th>a&lt;b</th><th>c&amp;d</th>"), qPrintable(data->html()));
    // The & of "&amp;" is escaped once more, so a reader gets the five characters back rather than
    // a single ampersand.
    QVERIFY2(data->html().contains("<td>&amp;amp;</td>"), qPrintable(data->html()));
    // Read back as rich text, every cell equals its original.
    QCOMPARE(htmlTable(data->html()), (QList<QStringList>{{"a<b", "c&d"}, {"\"e\"", "f>g"}, {"h", "&amp;"}}));
}

QTEST_MAIN(TestRankingWindow)
#include "tst_rankingwindow.moc"
