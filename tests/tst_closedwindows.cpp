#include "desktoppalettestyle.h"
#include "rankingwindow.h"
#include "setup.h"
#include "uitest.h"

#include <QAction>
#include <QTableView>

namespace {

QSet<QWidget *> topLevels()
{
    const QWidgetList list = QApplication::topLevelWidgets();
    return {list.begin(), list.end()};
}

// Opens a window from a menu item of the chart, shown and painted; null if none opened.
QWidget *openFrom(ChartFixture &f, const QString &item)
{
    const QSet<QWidget *> before = topLevels();
    requireChild<QAction>(f.chart, item)->trigger();
    const QSet<QWidget *> opened = topLevels() - before;
    if (opened.size() != 1)
        return nullptr;
    QWidget *window = *opened.begin();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The style's cache key of the palette each widget of the window draws with, in the order they were made.
QList<qint64> paletteKeys(QWidget *window)
{
    QList<qint64> keys{window->palette().cacheKey()};
    for (const QWidget *w : window->findChildren<QWidget *>())
        keys.append(w->palette().cacheKey());
    return keys;
}

} // namespace

// Ranking, options and states windows opened and closed as a user does all day long: each leaves nothing behind.
class TestClosedWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setupApplication();
        QApplication::setStyle(new DesktopPaletteStyle);
    }
    void closedWindow_leavesNothing_data();
    void closedWindow_leavesNothing();
    void rankingWindows_shareTheStylesPixmaps();
};

void TestClosedWindows::closedWindow_leavesNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key"); // 0: the close box
    QTest::newRow("ranking, close box") << "sortByWeight" << 0;
    QTest::newRow("ranking, Esc") << "sortByName" << int(Qt::Key_Escape);
    QTest::newRow("options, close box") << "optionsAction" << 0;
    QTest::newRow("options, Return") << "optionsAction" << int(Qt::Key_Return);
    QTest::newRow("states of matter, close box") << "statesAction" << 0;
    QTest::newRow("states of matter, Esc") << "statesAction" << int(Qt::Key_Escape);
}

void TestClosedWindows::closedWindow_leavesNothing()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    auto openAndClose = [&](QList<QPointer<QObject>> &made, QList<QAccessible::Id> &heard) {
        QWidget *window = openFrom(f, item);
        QVERIFY(window);
        // Everything the window made, and what screen readers were given of it, grid cells included.
        made.append(window);
        for (QObject *o : window->findChildren<QObject *>())
            made.append(o);
        heard.append(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window)));
        for (QWidget *w : window->findChildren<QWidget *>())
            heard.append(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
        if (auto *grid = window->findChild<QTableView *>()) {
            QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                heard.append(QAccessible::uniqueId(table->cellAt(0, c)));
        }
        QPointer<QWidget> closing = window;
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            window->close();
        QTRY_VERIFY(closing.isNull());
    };
    // The first window brings up what Qt makes once, on first use, and keeps for the whole run.
    QList<QPointer<QObject>> made;
    QList<QAccessible::Id> heard;
    openAndClose(made, heard);
    if (QTest::currentTestFailed())
        return;
    const QSet<QWidget *> windowsBefore = topLevels();
    const QObjectList chartChildren = f.chart->children();
    const QObjectList appChildren = qApp->children();
    openAndClose(made, heard);
    if (QTest::currentTestFailed())
        return;

    QStringList left;
    for (const QPointer<QObject> &o : made)
        if (o)
            left.append(QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName());
    QCOMPARE(left, QStringList());
    for (QAccessible::Id id : heard)
        QVERIFY2(!QAccessible::accessibleInterface(id), "an accessible interface outlived its window");
    QCOMPARE(topLevels(), windowsBefore);
    QCOMPARE(f.chart->children(), chartChildren);
    QCOMPARE(qApp->children(), appChildren);
}

void TestClosedWindows::rankingWindows_shareTheStylesPixmaps()
{
    // The style caches what it draws under its palette's key. Widgets that draw with a palette made for their
    // window alone add new pixmaps to that cache for every ranking window, and the cache keeps them.
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QWidget *first = openFrom(f, "sortByWeight");
    QVERIFY(first);
    const QList<qint64> firstKeys = paletteKeys(first);
    QPointer<QWidget> closing = first;
    first->close();
    QTRY_VERIFY(closing.isNull());

    auto *second = qobject_cast<RankingWindow *>(openFrom(f, "sortByWeight"));
    QVERIFY(second);
    QCOMPARE(paletteKeys(second), firstKeys);
    QCOMPARE(paletteKeys(second).first(), QApplication::palette(second).cacheKey());
    // The same goes for the window icon's pixmaps, which a window system draws for every new icon.
    QVERIFY(!second->windowIcon().isNull());
    QCOMPARE(second->windowIcon().cacheKey(), f.chart->windowIcon().cacheKey());
    // Between the grid and the window's edge the window shows the button colour, not the window colour.
    const QImage shot = second->grab().toImage();
    QCOMPARE(shot.pixelColor(2, shot.height() / 2), second->palette().color(QPalette::Button));
    QVERIFY(second->palette().color(QPalette::Button) != second->palette().color(QPalette::Window));
}

QTEST_MAIN(TestClosedWindows)
#include "tst_closedwindows.moc"
