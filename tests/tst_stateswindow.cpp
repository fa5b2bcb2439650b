/*
 * Drives the states-of-matter window the way a user would and checks what it shows. StatesFixture
 * opens the window through the chart's states action, in a chosen scale and with element 26
 * selected, and its accessors find the window's labels, spin box and slider by object name. Each
 * data-driven test runs once per row, for a scale or an input method, then sends keys or clicks
 * and compares the heading, the spin box, the slider, the legend, the boxes' spoken names and the
 * selection line. Tests that create an AnnouncementRecorder also compare what the window
 * announced.
 */
#include "setup.h"
#include "stateswindow.h"
#include "uitest.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>

namespace {

// The states window as a user opens it: from the chart's Tools menu, over the chart, in a scale.
struct StatesFixture : ChartFixture {
    // Order matters here: the scale is set and the chart is shown before the action fires, so the
    // window opens in that scale with element 26 already selected. The window is then read back
    // from the chart.
    explicit StatesFixture(TemperatureScale scale = TemperatureScale::Celsius)
    {
        options.setScale(scale);
        chart->show();
        chart->selectElement(26);
        requireChild<QAction>(chart, "statesAction")->trigger();
        // window is a QPointer, so it turns null once the window is destroyed;
        // tab_reachesEveryPart relies on that after Esc.
        window = chart->statesWindow();
    }

    QString heading() const { return requireChild<QLabel>(window, "temperatureHeading")->text(); }
    QString selectionLine() const { return requireChild<QLabel>(window, "selectionLabel")->text(); }
    QDoubleSpinBox *spinBox() const { return requireChild<QDoubleSpinBox>(window, "temperatureBox"); }
    QSlider *slider() const { return requireChild<QSlider>(window, "temperatureSlider"); }
    QStringList legend() const
    {
        QStringList entries;
        // Entries come in findChildren order, which legendAt25 and the other expected lists
        // assume; each entry's accessible name holds a state and its count.
        for (QLabel *entry : window->findChildren<QLabel *>("legendEntry"))
            entries.append(entry->accessibleName());
        return entries;
    }

    QPointer<StatesWindow> window;
};

// At 25 C the four counts add up to 82 + 2 + 11 + 14 = 109, the number of element rows the copy
// test expects below its header.
const QStringList legendAt25{"Solid 82", "Liquid 2", "Gas 11", "Unknown 14"};

} // namespace

// Each private slot is a Qt Test function; a slot with a _data partner runs once per row that the
// partner adds.
class TestStatesWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void toolsItem_opensTheViewAt25_data();
    void toolsItem_opensTheViewAt25();
    void keys_moveTheTemperature_data();
    void keys_moveTheTemperature();
    void typedTemperature_countsOnReturn_data();
    void typedTemperature_countsOnReturn();
    void changeButtons_walkToTheNextPoint_data();
    void changeButtons_walkToTheNextPoint();
    void chart_arrowsMoveAndSpaceSelects();
    void newScale_sameTemperature();
    void copy_givesTheStatesAsShown_data();
    void copy_givesTheStatesAsShown();
    void tab_reachesEveryPart();
    void accessKeys_openTheViewFromTheChart();
};

void TestStatesWindow::toolsItem_opensTheViewAt25_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("spinText");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("ironLine");
    // The rows are one temperature in three scales. 25 C is 77 F (25 × 1.8 + 32) and 298 K,
    // because these tests take Kelvin as Celsius plus 273 (1535 C melting is 1808 K); the slider
    // holds the whole-number value.
    QTest::newRow("C") << TemperatureScale::Celsius << "25 C"
                       << "25 C" << 25 << "Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)";
    QTest::newRow("F") << TemperatureScale::Fahrenheit << "77 F"
                       << "77 F" << 77 << "Iron: solid at 77 F (melts at 2795 F, boils at 4982 F)";
    QTest::newRow("K") << TemperatureScale::Kelvin << "298 K"
                       << "298 K" << 298 << "Iron: solid at 298 K (melts at 1808 K, boils at 3023 K)";
}

void TestStatesWindow::toolsItem_opensTheViewAt25()
{
    QFETCH(TemperatureScale, scale);
    StatesFixture f(scale);
    QVERIFY(f.window);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QCOMPARE(f.window->windowTitle(), QString("States of Matter"));
    QCOMPARE(f.window->windowModality(), Qt::ApplicationModal);
    QVERIFY(f.window->isWindow() && !f.window->parentWidget()); // in the task bar as a window of its own
    QTEST(f.heading(), "heading");
    QTEST(f.spinBox()->text(), "spinText");
    QTEST(f.slider()->value(), "slider");
    QCOMPARE(f.legend(), legendAt25);
    // The chart's element is selected; every box says its element and its state, and shows them.
    QTEST(f.selectionLine(), "ironLine");
    QVERIFY(f.window->box(26)->isSelected());
    QCOMPARE(f.window->box(26)->spokenName(), QString("Iron, solid"));
    QCOMPARE(f.window->box(80)->spokenName(), QString("Mercury, liquid"));
    QCOMPARE(f.window->box(8)->spokenName(), QString("Oxygen, gas"));
    QCOMPARE(f.window->box(97)->spokenName(), QString("Berkelium, unknown"));
    QFETCH(QString, ironLine);
    // Iron's description is rebuilt from the row's selection line, using the text after "melts at
    // " up to the comma and the text after "boils at " without the closing parenthesis, e.g.
    // "Melts At: 1535 C, Boils At: 2750 C".
    QCOMPARE(f.window->box(26)->spokenDescription(),
             "Melts At: " + ironLine.section("melts at ", 1).section(',', 0, 0) +
                 ", Boils At: " + ironLine.section("boils at ", 1).chopped(1));
    QCOMPARE(f.window->box(97)->spokenDescription(), QString("Melts At: unknown, Boils At: unknown"));
    // A box's text is its symbol, a newline and a mark for its state; element 57's symbol carries
    // an asterisk as well.
    QCOMPARE(f.window->box(26)->text(), QString("Fe\n\u25A0"));
    QCOMPARE(f.window->box(57)->text(), QString("La*\n\u25A0"));
    QCOMPARE(f.window->box(80)->text(), QString("Hg\n\u2248"));
    QCOMPARE(f.window->box(8)->text(), QString("O\n\u25CB"));
    QCOMPARE(f.window->box(97)->text(), QString("Bk\n?"));
    // Each of the four states has a distinct colour, checked here on one element in each state.
    QCOMPARE(f.window->box(26)->colour(), QColor(86, 180, 233));
    QCOMPARE(f.window->box(80)->colour(), QColor(0, 158, 115));
    QCOMPARE(f.window->box(8)->colour(), QColor(230, 159, 0));
    QCOMPARE(f.window->box(97)->colour(), QColor(200, 200, 200));
    // When the window opens, the spin box holds keyboard focus.
    QCOMPARE(QApplication::focusWidget(), f.spinBox());
}

void TestStatesWindow::keys_moveTheTemperature_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("on"); // the spin box or the slider
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("slider");

    const auto C = TemperatureScale::Celsius;
    const auto F = TemperatureScale::Fahrenheit;
    const auto K = TemperatureScale::Kelvin;
    // The steps seen here: arrows move by 1 and Page keys by 100 (298 K + 100 = 398 K, 25 C − 100
    // = −75 C). Home and End go to the ends of the range: −273 C, −459.4 F or 0 K, and 6000 C,
    // 10832 F (6000 × 1.8 + 32) or 6273 K.
    QTest::newRow("up, spin box") << C << "spin" << QList<int>{Qt::Key_Up} << "26 C" << 26;
    QTest::newRow("down twice, spin box, F") << F << "spin" << QList<int>{Qt::Key_Down, Qt::Key_Down} << "75 F" << 75;
    QTest::newRow("page up, spin box, K") << K << "spin" << QList<int>{Qt::Key_PageUp} << "398 K" << 398;
    QTest::newRow("page down, slider") << C << "slider" << QList<int>{Qt::Key_PageDown} << "-75 C" << -75;
    QTest::newRow("right, slider") << C << "slider" << QList<int>{Qt::Key_Right} << "26 C" << 26;
    QTest::newRow("left, slider, K") << K << "slider" << QList<int>{Qt::Key_Left} << "297 K" << 297;
    QTest::newRow("home, spin box") << C << "spin" << QList<int>{Qt::Key_Home} << "-273 C" << -273;
    // The slider holds only whole numbers, so −459.4 F shows as −459 on it.
    QTest::newRow("home, slider, F") << F << "slider" << QList<int>{Qt::Key_Home} << "-459.4 F" << -459;
    QTest::newRow("home, slider, K") << K << "slider" << QList<int>{Qt::Key_Home} << "0 K" << 0;
    QTest::newRow("end, spin box, F") << F << "spin" << QList<int>{Qt::Key_End} << "10832 F" << 10832;
    QTest::newRow("end, slider, K") << K << "slider" << QList<int>{Qt::Key_End} << "6273 K" << 6273;
    // Keys pressed past either end leave the value clamped at that end.
    QTest::newRow("down past the coldest") << C << "spin" << QList<int>{Qt::Key_Home, Qt::Key_Down} << "-273 C" << -273;
    // From 10832 F, Page Down goes to 10732, Page Up comes back to 10832, and the last Page Up
    // stays there.
    QTest::newRow("page up past the hottest, F")
        << F << "slider" << QList<int>{Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp} << "10832 F"
        << 10832;
}

void TestStatesWindow::keys_moveTheTemperature()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(QString, on);
    QFETCH(QList<int>, keys);
    StatesFixture f(scale);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    // The static_cast gives both arms of the conditional the same type.
    QWidget *control = on == "spin" ? static_cast<QWidget *>(f.spinBox()) : f.slider();
    control->setFocus();
    // The spy is made after focus is set, so only signals caused by the key presses are counted.
    QSignalSpy changed(f.window.data(), &StatesWindow::temperatureChanged);
    for (int key : keys)
        QTest::keyClick(control, Qt::Key(key));
    QTEST(f.heading(), "heading");
    QFETCH(QString, heading);
    QCOMPARE(f.spinBox()->text(), heading);
    QTEST(f.slider()->value(), "slider");
    // Every row moves the value away from 25 at some point, so at least one temperatureChanged
    // must have fired.
    QVERIFY(!changed.isEmpty());
    // The boxes follow at once: iron is solid everywhere but at the hottest, where it is a gas.
    const bool hottest = heading.startsWith("10832") || heading.startsWith("6273");
    QCOMPARE(f.window->box(26)->spokenName(), QString(hottest ? "Iron, gas" : "Iron, solid"));
    // The selection line must start with the element, its new state and the heading's exact text.
    QVERIFY(f.selectionLine().startsWith("Iron: " + QString(hottest ? "gas" : "solid") + " at " + heading + " ("));
}

void TestStatesWindow::typedTemperature_countsOnReturn_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("gallium");
    // Gallium melts at 29.78 C: 85.604 F, 302.78 K. Typed exactly, it is liquid in every scale; a hair below, solid.
    QTest::newRow("C, at") << TemperatureScale::Celsius << "29.78"
                           << "29.78 C"
                           << "Gallium, liquid";
    QTest::newRow("C, below") << TemperatureScale::Celsius << "29.77999"
                              << "29.77999 C"
                              << "Gallium, solid";
    QTest::newRow("F, at") << TemperatureScale::Fahrenheit << "85.604"
                           << "85.604 F"
                           << "Gallium, liquid";
    QTest::newRow("F, below") << TemperatureScale::Fahrenheit << "85.60399"
                              << "85.60399 F"
                              << "Gallium, solid";
    QTest::newRow("K, at") << TemperatureScale::Kelvin << "302.78"
                           << "302.78 K"
                           << "Gallium, liquid";
    QTest::newRow("K, below") << TemperatureScale::Kelvin << "302.77999"
                              << "302.77999 K"
                              << "Gallium, solid";
    // Under the German locale set in the test, the comma is not read as a decimal point: the spin
    // box takes "30,5" as 305 C, well above gallium's melting point.
    QTest::newRow("a comma is not a point") << TemperatureScale::Celsius << "30,5"
                                            << "305 C"
                                            << "Gallium, liquid";
}

void TestStatesWindow::typedTemperature_countsOnReturn()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(QString, typed);
    // Where the user's language writes a decimal comma, the view still writes and reads a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The guard restores the default locale even when a check fails and returns early, so later
    // tests keep the C locale.
    auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    StatesFixture f(scale);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QDoubleSpinBox *spin = f.spinBox();
    spin->setFocus();
    // Selecting all first makes the typed text replace the 25 instead of being added to it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // Typing alone changes nothing yet; in Celsius the heading must still read 25 C until Return
    // is pressed.
    QCOMPARE(f.heading(), scale == TemperatureScale::Celsius ? QString("25 C") : f.heading()); // not yet
    QTest::keyClick(spin, Qt::Key_Return);
    QTEST(f.heading(), "heading");
    QTEST(f.window->box(31)->spokenName(), "gallium");
    QVERIFY(f.window->isVisible()); // Return is the spin box's, not a default button's
}

void TestStatesWindow::changeButtons_walkToTheNextPoint_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("how"); // the button clicked, or its key
    QTest::addColumn<QString>("upHeading");
    QTest::addColumn<QString>("upChange");
    QTest::addColumn<QString>("downHeading");
    QTest::addColumn<QString>("downChange");
    // Up from 25 C: francium melts at 27 C, then caesium at 28.4 C; down from 25 C: bromine melts at -7.2 C.
    QTest::newRow("C, buttons") << TemperatureScale::Celsius << "click"
                                << "28.4 C"
                                << "Cesium melts at 28.40 C"
                                << "-7.2 C"
                                << "Bromine melts at -7.2 C";
    // The points convert as the other temperatures do: 28.4 C is 83.12 F (28.4 × 1.8 + 32) and
    // 301.4 K, and −7.2 C is 19.04 F and 265.8 K.
    QTest::newRow("F, keys") << TemperatureScale::Fahrenheit << "keys"
                             << "83.12 F"
                             << "Cesium melts at 83.12 F"
                             << "19.04 F"
                             << "Bromine melts at 19.04 F";
    QTest::newRow("K, keys") << TemperatureScale::Kelvin << "keys"
                             << "301.4 K"
                             << "Cesium melts at 301.4 K"
                             << "265.8 K"
                             << "Bromine melts at 265.8 K";
}

void TestStatesWindow::changeButtons_walkToTheNextPoint()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(QString, how);
    StatesFixture f(scale);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    AnnouncementRecorder heard;
    // go moves one point up or down, either by clicking a button or by Ctrl+Page Up/Down on the
    // spin box, so each row checks one input method for both directions.
    auto go = [&](bool up) {
        if (how == "click")
            QTest::mouseClick(requireChild<QPushButton>(f.window, up ? "changeAboveButton" : "changeBelowButton"),
                              Qt::LeftButton);
        else
            QTest::keyClick(f.spinBox(), up ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::ControlModifier);
    };
    // The first step up stops at francium's point, 27 C, where francium is liquid but caesium is
    // still solid.
    go(true);
    QCOMPARE(f.window->box(87)->spokenName(), QString("Francium, liquid"));
    QCOMPARE(f.window->box(55)->spokenName(), QString("Cesium, solid"));
    go(true);
    QTEST(f.heading(), "upHeading");
    QTEST(requireChild<QLabel>(f.window, "changeLabel")->text(), "upChange");
    // At the point itself the element is in its new state, in every scale.
    QCOMPARE(f.window->box(55)->spokenName(), QString("Cesium, liquid"));
    // Caesium and francium turning from solid to liquid change 82 solid and 2 liquid into 80 and
    // 4.
    QCOMPARE(f.legend(), (QStringList{"Solid 80", "Liquid 4", "Gas 11", "Unknown 14"}));
    QFETCH(QString, upChange);
    // Each step announces the change label followed by the legend's counts.
    QCOMPARE(heard.announcements.last(), upChange + ": Solid 80, Liquid 4, Gas 11, Unknown 14");

    // Two steps down: the first goes back to francium's point, the second goes on to bromine's,
    // below 25 C.
    go(false);
    go(false);
    QTEST(f.heading(), "downHeading");
    QTEST(requireChild<QLabel>(f.window, "changeLabel")->text(), "downChange");
    QCOMPARE(f.window->box(35)->spokenName(), QString("Bromine, liquid"));
    // Four steps give four announcements, none lost or doubled.
    QCOMPARE(heard.announcements.size(), 4);

    // Past the last point there is nowhere to go: the temperature stays.
    QTest::keyClick(f.spinBox(), Qt::Key_End);
    go(true);
    QCOMPARE(f.window->box(6)->spokenName(), QString("Carbon, gas"));
    QCOMPARE(f.heading(), scale == TemperatureScale::Celsius  ? QString("6000 C")
                          : scale == TemperatureScale::Kelvin ? QString("6273 K")
                                                              : QString("10832 F"));
}

void TestStatesWindow::chart_arrowsMoveAndSpaceSelects()
{
    StatesFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    AnnouncementRecorder heard;
    // The test starts on iron's box; arrow keys move focus between boxes by their places in the
    // chart.
    f.window->box(26)->setFocus();
    // Down from iron to ruthenium, left to technetium: focus only; Space selects.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), f.window->box(43));
    // Moving focus leaves the selection alone; it stays at 26 until Space is pressed.
    QCOMPARE(f.window->selectedElement(), 26);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.window->selectedElement(), 43);
    QVERIFY(f.window->box(43)->isSelected() && !f.window->box(26)->isSelected());
    QCOMPARE(f.selectionLine(), QString("Technetium: solid at 25 C (melts at 2172 C, boils at 4877 C)"));
    // Selecting announces the new selection line exactly once.
    QCOMPARE(heard.announcements, QStringList{f.selectionLine()});
    // Into the series rows and a click.
    QTest::mouseClick(f.window->box(96), Qt::LeftButton);
    QCOMPARE(f.selectionLine(), QString("Curium: solid at 25 C (melts at 1340 C, boils at unknown)"));
    f.spinBox()->setFocus();
    QTest::keyClick(f.spinBox(), Qt::Key_End);
    // At 6000 C curium is above its melting point but has no known boiling point, so its state is
    // unknown.
    QCOMPARE(f.selectionLine(), QString("Curium: unknown at 6000 C (melts at 1340 C, boils at unknown)"));
}

void TestStatesWindow::newScale_sameTemperature()
{
    StatesFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    f.spinBox()->setFocus();
    QTest::keyClick(f.spinBox(), Qt::Key_Up); // 26 C
    // Changing the scale in the options converts the current temperature (26 C becomes 78.8 F, 26
    // × 1.8 + 32) and moves the range into the new scale, whose top is 10832 F.
    f.options.setScale(TemperatureScale::Fahrenheit);
    QCOMPARE(f.heading(), QString("78.8 F"));
    QCOMPARE(f.spinBox()->text(), QString("78.8 F"));
    QCOMPARE(f.spinBox()->maximum(), 10832.0);
    QCOMPARE(f.selectionLine(), QString("Iron: solid at 78.8 F (melts at 2795 F, boils at 4982 F)"));
    f.options.setScale(TemperatureScale::Kelvin);
    // 26 C is 299 K, and the slider's bottom is 0 K.
    QCOMPARE(f.heading(), QString("299 K"));
    QCOMPARE(f.slider()->minimum(), 0);
}

void TestStatesWindow::copy_givesTheStatesAsShown_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stateHead");
    // There are three ways to copy: the Copy shortcut on the spin box, a right-click on a box, and
    // Shift+F10 on the focused box. The state column's heading includes the current scale.
    QTest::newRow("C, Ctrl+C") << TemperatureScale::Celsius << "keys"
                               << "State at 25 C";
    QTest::newRow("K, right-click") << TemperatureScale::Kelvin << "click"
                                    << "State at 298 K";
    QTest::newRow("F, Shift+F10 on an element") << TemperatureScale::Fahrenheit << "shift+f10"
                                                << "State at 77 F";
}

void TestStatesWindow::copy_givesTheStatesAsShown()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(QString, how);
    StatesFixture f(scale);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    // Clearing first means the checks below can pass only on text that this copy placed.
    QGuiApplication::clipboard()->clear();
    if (how == "keys") {
        QTest::keySequence(f.spinBox(), QKeySequence::Copy);
    } else {
        if (how == "click") {
            // The click goes to the window handle at a point 5 px inside box 50, mapped into
            // window coordinates.
            QTest::mouseClick(f.window->windowHandle(), Qt::RightButton, {},
                              f.window->box(50)->mapTo(f.window, QPoint(5, 5)));
        } else {
            f.window->box(26)->setFocus();
            QTest::keyClick(f.window->box(26), Qt::Key_F10, Qt::ShiftModifier);
        }
        // Both menu paths must open the same popup, named copyMenu, which the test then works from
        // the keyboard.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu && menu->objectName() == "copyMenu");
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        // The menu closes once an entry is chosen; QTRY polls for that instead of assuming it
        // happens at once.
        QTRY_VERIFY(!menu->isVisible());
    }
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    // SkipEmptyParts drops a trailing newline, so the 110 lines are the header plus one row for
    // each of the 109 elements counted by the legend.
    const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 110);
    QFETCH(QString, stateHead);
    QCOMPARE(lines.first(), "Atomic Number\tSymbol\tName\t" + stateHead + "\tMelting Point\tBoiling Point");
    // Each row is the element as its box says it, and as the panel shows its points in the scale.
    for (int n = 1; n <= elementCount; ++n) {
        const QStringList cells = lines.at(n).split('\t');
        QCOMPARE(cells.size(), 6);
        QCOMPARE(cells.at(0), QString::number(n));
        // The symbol cell matches the box's first line, so element 57 is copied as "La*", just as
        // its box shows it.
        QCOMPARE(cells.at(1) + "\n", f.window->box(n)->text().section('\n', 0, 0) + "\n");
        // The name and state, joined with a comma, must equal the box's spoken name, e.g. "Iron,
        // solid".
        QCOMPARE(cells.at(2) + ", " + cells.at(3), f.window->box(n)->spokenName());
    }
    // section('\t', 4) takes the last two cells of iron's row, its melting and boiling points in
    // the current scale.
    QCOMPARE(lines.at(26).section('\t', 4), scale == TemperatureScale::Celsius  ? QString("1535 C\t2750 C")
                                            : scale == TemperatureScale::Kelvin ? QString("1808 K\t3023 K")
                                                                                : QString("2795 F\t4982 F"));
    // The HTML version carries the same state heading, escaped.
    QVERIFY(data->html().contains("<th>" + stateHead.toHtmlEscaped() + "</th>"));
}

void TestStatesWindow::tab_reachesEveryPart()
{
    StatesFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QStringList reached;
    // Six Tab presses, starting from the spin box, record where focus lands. The boxes share the
    // object name stateBox, so their tooltips tell them apart.
    for (int i = 0; i < 6; ++i) {
        QWidget *w = QApplication::focusWidget();
        reached << (w->objectName() == "stateBox" ? w->toolTip() : w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // The selected element is the chart's one stop; the spin box comes round again.
    QCOMPARE(reached, (QStringList{"temperatureBox", "temperatureSlider", "changeBelowButton", "changeAboveButton",
                                   "Iron", "temperatureBox"}));
    // Return on a focused button presses it; Esc closes the view.
    requireChild<QPushButton>(f.window, "changeAboveButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Pressed at 25 C, the button moves to the next point up, francium's 27 C.
    QCOMPARE(f.heading(), QString("27 C"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Esc destroys the window rather than only hiding it, because the QPointer turns null only on
    // destruction.
    QTRY_VERIFY(!f.window);
}

void TestStatesWindow::accessKeys_openTheViewFromTheChart()
{
    // A plain ChartFixture keeps the chart's own starting selection instead of iron.
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // Alt+T opens the Tools menu through its access key, and M then triggers the states item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu && menu->objectName() == "toolsMenu");
    QTest::keyClick(menu, Qt::Key_M);
    // QTRY polls because the window appears only after the menu's action has run.
    QTRY_VERIFY(f.chart->statesWindow());
    QVERIFY(QTest::qWaitForWindowActive(f.chart->statesWindow()));
    // The window must be the application's active modal widget.
    QCOMPARE(QApplication::activeModalWidget(), f.chart->statesWindow());
    // Hydrogen, as the chart selects it when it opens.
    QCOMPARE(f.chart->statesWindow()->selectedElement(), 1);
}

QTEST_MAIN(TestStatesWindow)
#include "tst_stateswindow.moc"
