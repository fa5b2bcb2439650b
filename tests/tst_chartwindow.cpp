/*
 * Drives the chart window through Qt Test and checks what a user sees, hears and gets. Each
 * private slot builds a fresh ChartFixture and shows its window. It then acts through mouse clicks
 * sent to the window system, key presses, typed text, accessibility actions or direct calls. It
 * checks the panel labels, the red buttons, the focus, the accessible state, recorded
 * announcements, the clipboard, menus and message boxes. Data-driven slots pair a _data function,
 * which adds columns and rows, with a slot that fetches them once per row. KeyboardInputInterval
 * and Translations are scoped objects declared before the fixture, so the application state they
 * change lasts for the whole slot.
 */
#include "chartlayout.h"
#include "setup.h"
#include "testfiles.h"
#include "textrecorder.h"
#include "translations.h"
#include "uitest.h"
#include "valuetext.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <cmath>
#include <optional>

namespace {

// Where the keyboard's keys go: into an open menu, else to the focused widget.
QWidget *keyboardFocus()
{
    // An open popup menu holds the keyboard, so its focus child, or the menu itself, must take the
    // keys ahead of the application's focus widget. Otherwise characters typed into an open menu
    // would land on the chart button behind it.
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu->focusWidget() ? menu->focusWidget() : menu;
    return QApplication::focusWidget();
}

// Types text as a keyboard does, a key per character, each going where the focus is when it comes. A character
// beyond ASCII comes with the code the window system gives its key, that of its capital letter.
void typeText(const QString &text)
{
    // Asking keyboardFocus() again for each character lets a key that opens a menu or moves the
    // focus redirect the characters after it, as a real keyboard would.
    for (const QChar c : text) {
        // keyClicks works out the key code of an ASCII character itself. Other characters get an
        // explicit key and text: "é" is sent as the key whose code is that of "É", carrying the
        // text "é".
        if (c.unicode() < 0x80)
            QTest::keyClicks(keyboardFocus(), QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, keyboardFocus(), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// The element whose button has the focus; 0 for none.
int focusedElement(const ChartFixture &f)
{
    // Scans buttons 1 to elementCount and returns the first that has the focus. Only one widget
    // holds the focus, so the scan order does not change the result.
    for (int n = 1; n <= elementCount; ++n)
        if (f.chart->button(n)->hasFocus())
            return n;
    // Zero also comes back when the focus is in a menu, a dialog or any widget other than an
    // element button.
    return 0;
}

// The pause after which typing begins a new text, for as long as it lives. The typing tests make it long, so
// that a busy machine between two keys is not taken for a pause of the user's.
class KeyboardInputInterval {
public:
    // The current interval is saved before it is changed, so the destructor restores whatever was
    // in force, even a value set by another such object.
    explicit KeyboardInputInterval(int ms) : m_previous(QApplication::keyboardInputInterval())
    {
        QApplication::setKeyboardInputInterval(ms);
    }
    // Restoring in the destructor also undoes the change when a failing QVERIFY or QCOMPARE
    // returns early from the slot.
    ~KeyboardInputInterval() { QApplication::setKeyboardInputInterval(m_previous); }

private:
    int m_previous;
};

// Sixty seconds, in milliseconds. It is used for the typing tests' interval and is restored right
// after each simulated pause.
constexpr int longPause = 60000;

} // namespace

// The chart window: selecting elements, by clicks, keys and typing, the panel, the menus and the quit question.
class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function runs.
    void initTestCase() { setupApplication(); }
    void load_showsHydrogen();
    void click_showsElement_data();
    void click_showsElement();
    void newScale_panelFollows();
    void clickRedButtonAgain_changesNothing();
    void panelTexts_fitTheirLabels();
    void savedScale_showsFromTheFirstElement();
    void buttons_carryCatalogue();
    void tabOrder_runsByAtomicNumber();
    void arrowKeys_moveThroughChart_data();
    void arrowKeys_moveThroughChart();
    void focusMark_standsOutOnBothFaces_data();
    void focusMark_standsOutOnBothFaces();
    void rightToLeft_chartStaysLeftToRight();
    void accessibility_readsElementsAndPanel();
    void selection_isAnnounced_data();
    void selection_isAnnounced();
    void typing_findsTheElement_data();
    void typing_findsTheElement();
    void typing_selectsAsAClickDoes();
    void typing_textGrowsShrinksAndEnds_data();
    void typing_textGrowsShrinksAndEnds();
    void typing_inAMenuOrWindow_leavesTheChart_data();
    void typing_inAMenuOrWindow_leavesTheChart();
    void typing_leavesTheOtherKeysTheirMeaning();
    void menus_data();
    void menus();
    void copyKeys_copyPanelLine_data();
    void copyKeys_copyPanelLine();
    void rightClickOnPanel_opensCopyMenu_data();
    void rightClickOnPanel_opensCopyMenu();
    void rightClickElsewhere_opensNoMenu();
    void menuKeys_openCopyMenuOverPanel_data();
    void menuKeys_openCopyMenuOverPanel();
    void quitQuestion_askedOnEveryClose_data();
    void quitQuestion_askedOnEveryClose();
    void quitYes_endsWithoutSaving();
    void quitNo_keepsWindowAndFile();
};

void TestChartWindow::load_showsHydrogen()
{
    // Waits for the window to be active, not only exposed, because the focus check below needs
    // keyboard focus, which only an active window gives. The selection and panel show hydrogen
    // before any input.
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    QCOMPARE(f.chart->selectedElement(), 1);
    // These are hydrogen's Celsius values. The Kelvin and Fahrenheit rows elsewhere are derived
    // from them: -259.14 + 273 = 13.86 K, and -259.14 × 1.8 + 32 = -434.452 F.
    QCOMPARE(f.panel(), (QStringList{"1", "H", "1.0079", "Hydrogen", "-259.14 C", "-252.87 C"}));
    QCOMPARE(f.label("meltingPointCaption"), QString("Melts At:"));
    QCOMPARE(f.label("boilingPointCaption"), QString("Boils At:"));
    QCOMPARE(f.redButtons(), QList<int>{1});
    QCOMPARE(QApplication::focusWidget(), f.chart->button(1));
    QCOMPARE(f.chart->windowTitle(), QString("Zuzorov provided by Dezeri Vuzavudurez"));
    // The central area has a fixed size, 510 by 319 pixels, that the button and label positions
    // must fit.
    QCOMPARE(f.chart->centralWidget()->size(), QSize(510, 319));
    QVERIFY(f.chart->testAttribute(Qt::WA_WState_Visible));
    QVERIFY(!(f.chart->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the user from resizing the window, together with the
    // missing maximize button.
    QCOMPARE(f.chart->minimumSize(), f.chart->maximumSize());
}

// The rows cover a plain weight and a mass number in parentheses. They cover temperatures marked
// unknown in each of the three scales, and a symbol with its series mark. Helium in Kelvin shows
// the panel's format: a leading space, no zero before the point, and the floating-point residue of
// -272.2 + 273.
void TestChartWindow::click_showsElement_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("panel");
    QTest::newRow("Fe") << TemperatureScale::Celsius << 26
                        << QStringList{"26", "Fe", "55.847", "Iron", "1535 C", "2750 C"};
    QTest::newRow("Tc mass number") << TemperatureScale::Celsius << 43
                                    << QStringList{"43", "Tc", "(98)", "Technetium", "2172 C", "4877 C"};
    QTest::newRow("Bk celsius") << TemperatureScale::Celsius << 97
                                << QStringList{"97", "Bk", "(247)", "Berkelium", "unknown", "unknown"};
    // Fahrenheit values follow Celsius × 1.8 + 32. For example, hydrogen's -252.87 C gives
    // -423.166 F. An unknown value stays "unknown" in every scale.
    QTest::newRow("Bk fahrenheit") << TemperatureScale::Fahrenheit << 97
                                   << QStringList{"97", "Bk", "(247)", "Berkelium", "unknown", "unknown"};
    QTest::newRow("Bk kelvin") << TemperatureScale::Kelvin << 97
                               << QStringList{"97", "Bk", "(247)", "Berkelium", "unknown", "unknown"};
    QTest::newRow("He kelvin") << TemperatureScale::Kelvin << 2
                               << QStringList{
                                      "2", "He", "4.002602", "Helium", " .800000000000011 K", " 4.06599999999997 K"};
    QTest::newRow("H fahrenheit") << TemperatureScale::Fahrenheit << 1
                                  << QStringList{"1", "H", "1.0079", "Hydrogen", "-434.452 F", "-423.166 F"};
    // The panel shows lanthanum's symbol with its mark, La*. The accessible description instead
    // says the mark in words.
    QTest::newRow("La with its mark") << TemperatureScale::Celsius << 57
                                      << QStringList{"57", "La*", "138.9055", "Lanthanum", "920 C", "3454 C"};
}

void TestChartWindow::click_showsElement()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(int, n);
    ChartFixture f;
    // The scale is set before the window is shown, so the panel is in that scale before the click
    // changes the element.
    f.options.setScale(scale);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    // Through the window system, as a user's click arrives.
    ElementButton *b = f.chart->button(n);
    // mapTo turns the button's centre into window coordinates, which is what the window handle
    // takes. A click there goes through the window system's hit-testing, as a real click does,
    // rather than straight to the button.
    QTest::mouseClick(f.chart->windowHandle(), Qt::LeftButton, {}, b->mapTo(f.chart.get(), b->rect().center()));
    QTEST(f.panel(), "panel");
    QCOMPARE(f.chart->selectedElement(), n);
    QCOMPARE(f.redButtons(), QList<int>{n});
}

// A new scale, however it comes, shows in the panel at once and is heard once; the selection stays.
void TestChartWindow::newScale_panelFollows()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    // The recorder is created after the click, so it hears only what the scale change causes. A
    // list of exactly one sentence shows that the change is announced once.
    AnnouncementRecorder heard;
    f.options.setScale(TemperatureScale::Kelvin);
    // The expected Kelvin values are Celsius plus 273: 1535 + 273 = 1808 and 2750 + 273 = 3023. In
    // Kelvin the value text starts with a space.
    QCOMPARE(f.panel(), (QStringList{"26", "Fe", "55.847", "Iron", " 1808 K", " 3023 K"}));
    QCOMPARE(heard.announcements,
             QStringList{"Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1808 K, boils at 3023 K"});
    QCOMPARE(f.chart->selectedElement(), 26);
    QCOMPARE(f.redButtons(), QList<int>{26});
}

void TestChartWindow::clickRedButtonAgain_changesNothing()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    // The panel texts and a full grab of the window are taken before the second click. Comparing
    // them afterwards shows that the click changes no label and no pixel, the focus mark included.
    const QStringList before = f.panel();
    const QImage picture = f.chart->grab().toImage();
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    QCOMPARE(f.panel(), before);
    QCOMPARE(f.redButtons(), QList<int>{26});
    QCOMPARE(f.chart->grab().toImage(), picture);
}

void TestChartWindow::panelTexts_fitTheirLabels()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    // All 109 elements are checked in each of the three scales. The scale is changed while an
    // element is selected, so the first pass of each scale also checks the panel after a scale
    // change.
    for (TemperatureScale scale : {TemperatureScale::Celsius, TemperatureScale::Fahrenheit, TemperatureScale::Kelvin}) {
        f.options.setScale(scale);
        // Qt Test's toString() gives a string of its own to free.
        const std::unique_ptr<char[]> scaleName(toString(scale));
        for (int n = 1; n <= 109; ++n) {
            f.chart->selectElement(n);
            for (const char *name : {"nameLabel", "weightLabel", "numberLabel", "symbolLabel", "meltingPointLabel",
                                     "boilingPointLabel", "boilingPointCaption", "meltingPointCaption"}) {
                auto *label = requireChild<QLabel>(f.chart, name);
                const QFontMetrics metrics(label->font());
                const QString where = QString("%1 in scale %2: %3").arg(name, scaleName.get(), label->text());
                // horizontalAdvance measures the text in the label's own font, so a narrowed font
                // counts toward the fit. The height may exceed the label by up to 2 pixels.
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(where));
                QVERIFY2(metrics.height() <= label->height() + 2, qPrintable(where));
                // Only a text that needs it is drawn narrower, also right after one that did (helium in Kelvin).
                QFont full = label->font();
                full.setStretch(QFont::Unstretched);
                // A text that would fill at most half the label at normal width must use a normal
                // font. For example, in a 100-pixel label, a text 50 pixels wide must not be
                // narrowed, while one 51 wide is not checked. AnyStretch counts as normal here.
                // Because n runs upward, the element after helium catches a narrowed font that is
                // still set.
                if (QFontMetrics(full).horizontalAdvance(label->text()) <= label->width() / 2)
                    QVERIFY2(label->font().stretch() == QFont::AnyStretch ||
                                 label->font().stretch() == QFont::Unstretched,
                             qPrintable(where + " is drawn narrower"));
            }
        }
    }
}

void TestChartWindow::savedScale_showsFromTheFirstElement()
{
    // The fixture is built from an options file's contents. The labels are read without any show
    // or click. Hydrogen's -259.14 C and -252.87 C plus 273 give the expected 13.86 K and 20.13 K,
    // so the saved scale governs the very first panel.
    ChartFixture f("3\r\n", true);
    QCOMPARE(f.label("meltingPointLabel"), QString(" 13.86 K"));
    QCOMPARE(f.label("boilingPointLabel"), QString(" 20.13 K"));
}

void TestChartWindow::buttons_carryCatalogue()
{
    ChartFixture f;
    // The button checks need no shown window, because text, tooltip and geometry are set when the
    // chart is built.
    for (int n = 1; n <= 109; ++n) {
        ElementButton *b = f.chart->button(n);
        // The button text comes from symbolText, so lanthanum's button carries its mark. The
        // tooltip is the plain name.
        QCOMPARE(b->text(), symbolText(element(n)));
        QCOMPARE(b->toolTip(), QString(element(n).name));
        // Each button is 25 by 25 pixels at its chart position divided by 15. For example, a
        // position of (150, 300) places the button at (10, 20).
        QCOMPARE(b->geometry(), QRect(chartPosition(n) / 15, QSize(25, 25)));
    }
}

void TestChartWindow::tabOrder_runsByAtomicNumber()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    QCOMPARE(QApplication::focusWidget(), f.chart->button(1));
    // The focus widget is read again before each Tab because every key moves it. After 109 the
    // focus wraps back to hydrogen.
    for (int n = 2; n <= 109; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.chart->button(n));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.chart->button(1));
    // Space on the focused button selects it, as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.chart->selectedElement(), 2);
}

void TestChartWindow::arrowKeys_moveThroughChart_data()
{
    QTest::addColumn<int>("start");
    // Each character of this column becomes one key press, so "drre" means Down, Right, Right,
    // then Enter.
    QTest::addColumn<QString>("keys"); // l r u d, and e for Enter
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("selected");
    // From hydrogen, Down reaches 3, Right reaches 4, and the next Right crosses the empty middle
    // of that row to 5.
    QTest::newRow("down, right over the gap, enter") << 1 << "drre" << 5 << 5;
    QTest::newRow("into the series and back") << 89 << "drue" << 104 << 104;
    QTest::newRow("lanthanides to actinides") << 57 << "ddde" << 90 << 90;
    // Arrows move only the focus, so hydrogen, selected at load, stays selected while the focus
    // ends on 24.
    QTest::newRow("arrows alone select nothing") << 44 << "uull" << 24 << 1;
    // At the chart's top-left corner, Left and Up leave the focus on hydrogen, and Enter selects
    // it again.
    QTest::newRow("edges hold") << 1 << "lue" << 1 << 1;
}

void TestChartWindow::arrowKeys_moveThroughChart()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    f.chart->button(start)->setFocus();
    const QMap<QChar, Qt::Key> map = {
        {'l', Qt::Key_Left}, {'r', Qt::Key_Right}, {'u', Qt::Key_Up}, {'d', Qt::Key_Down}, {'e', Qt::Key_Return}};
    for (QChar k : keys)
        QTest::keyClick(QApplication::focusWidget(), map.value(k));
    // The focus is found by scanning the buttons. It stays 0 if none holds the focus, which the
    // "focused" column never expects.
    int focused = 0;
    for (int n = 1; n <= 109; ++n)
        if (f.chart->button(n) == QApplication::focusWidget())
            focused = n;
    QTEST(focused, "focused");
    QTEST(f.chart->selectedElement(), "selected");
}

namespace {

// WCAG 2.1 relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    // Converts one sRGB channel from 0..1 to linear light. Values up to 0.03928 are scaled down
    // linearly; the rest follow the power curve with exponent 2.4.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The channel weights sum to 1, so pure red has luminance 0.2126, cyan 0.7874, white 1 and
    // black 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the ratio runs from 1 to 21. Black on white gives 1.05 /
    // 0.05 = 21. Black on red gives 0.2626 / 0.05 = 5.25.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TestChartWindow::focusMark_standsOutOnBothFaces_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("face");
    // Hydrogen is selected at load, so its face is red. Iron is unselected, so its face is cyan.
    QTest::newRow("selected, red") << 1 << QColor(255, 0, 0);
    QTest::newRow("cyan") << 26 << QColor(0, 255, 255);
}

void TestChartWindow::focusMark_standsOutOnBothFaces()
{
    QFETCH(int, n);
    QFETCH(QColor, face);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    ElementButton *b = f.chart->button(n);
    // The focus is first put on tin, an element outside the rows, so the plain picture of b
    // carries no focus mark.
    f.chart->button(50)->setFocus();
    const QImage plain = b->grab().toImage();
    b->setFocus();
    QVERIFY(b->hasFocus());
    const QImage focused = b->grab().toImage();
    // A pixel 4 rows down at the middle of the button confirms that the row's face colour is the
    // one the contrasts are measured against.
    QCOMPARE(plain.pixelColor(b->width() / 2, 4), face);
    // Every pixel that the focus changes must stand out from the face by 3:1 (WCAG 2.1, 1.4.11), and there
    // must be enough of them to see: a mark around the caption, not a dot.
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == focused.pixel(x, y))
                continue;
            ++changed;
            // A black mark passes on red at 5.25:1. A white mark on cyan gives 1.05 / 0.8374,
            // about 1.25:1, and fails.
            const double ratio = contrast(focused.pixelColor(x, y), face);
            QVERIFY2(ratio >= 3.0, qPrintable(QString("pixel %1,%2: %3 against the face, %4:1")
                                                  .arg(x)
                                                  .arg(y)
                                                  .arg(focused.pixelColor(x, y).name())
                                                  .arg(ratio)));
        }
    }
    // 2 × (width + height) / 2 equals width + height. For a 25 by 25 button, at least 50 pixels
    // must change.
    QVERIFY2(changed >= 2 * (b->width() + b->height()) / 2, qPrintable(QString("%1 pixels changed").arg(changed)));
}

void TestChartWindow::rightToLeft_chartStaysLeftToRight()
{
    // A right-to-left language mirrors menus, not the chart: buttons, captions and the panel read as in English.
    auto picture = [](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        ChartFixture f;
        f.options.setScale(TemperatureScale::Celsius);
        f.chart->show();
        f.chart->selectElement(57);
        f.chart->button(89)->setFocus();
        // Only the central widget is grabbed, so the menu bar, which may mirror, is left out of
        // the comparison.
        return f.chart->centralWidget()->grab().toImage();
    };
    const QImage ltr = picture(Qt::LeftToRight);
    const QImage rtl = picture(Qt::RightToLeft);
    // The direction is reset before any check, so a failure here does not leave later tests
    // mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!ltr.isNull());
    // On a mismatch, both pictures are saved in the temporary directory before the failing
    // QVERIFY, so the difference can be inspected.
    if (ltr != rtl) {
        ltr.save(QDir::temp().filePath("chart-ltr.png"));
        rtl.save(QDir::temp().filePath("chart-rtl.png"));
    }
    QVERIFY(ltr == rtl);
}

void TestChartWindow::accessibility_readsElementsAndPanel()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QAccessibleInterface *iron = QAccessible::queryAccessibleInterface(f.chart->button(26));
    QVERIFY(iron);
    // One of 109 is selected: screen readers hear "selected radio button" or "not selected radio button".
    QCOMPARE(iron->role(), QAccessible::RadioButton);
    QCOMPARE(iron->text(QAccessible::Name), QString("Iron"));
    // The description gives the number, the weight as the panel shows it and the symbol. For
    // technetium, the weight is the mass number in parentheses.
    QCOMPARE(iron->text(QAccessible::Description), QString("Atomic number 26, atomic weight 55.847, symbol Fe"));
    QVERIFY(QAccessible::queryAccessibleInterface(f.chart->button(43))
                ->text(QAccessible::Description)
                .contains("atomic weight (98)"));
    // The marks of the two series are said as what they mean.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.chart->button(57))->text(QAccessible::Description),
             QString("Atomic number 57, atomic weight 138.9055, symbol La, first of the lanthanides"));
    QVERIFY(QAccessible::queryAccessibleInterface(f.chart->button(89))
                ->text(QAccessible::Description)
                .endsWith("symbol Ac, first of the actinides"));

    // The selected element is the checked button, not only the red one.
    QVERIFY(QAccessible::queryAccessibleInterface(f.chart->button(1))->state().checked);
    QVERIFY(!iron->state().checked);
    // Every element button is checkable, and only the selected one is checked. This pairs with the
    // radio button role above.
    QVERIFY(iron->state().checkable);
    QVERIFY(iron->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press goes through the accessibility action, as a screen reader's would. QTRY_COMPARE
    // processes events and polls until the selection follows or its timeout ends.
    iron->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f.chart->selectedElement(), 26);
    QVERIFY(iron->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.chart->button(1))->state().checked);

    // Each line of the panel is read once: the captions label their values instead of being repeated in them.
    QStringList spoken;
    for (const char *name : {"numberLabel", "symbolLabel", "weightLabel", "nameLabel", "meltingPointCaption",
                             "meltingPointLabel", "boilingPointCaption", "boilingPointLabel"})
        spoken.append(
            QAccessible::queryAccessibleInterface(requireChild<QLabel>(f.chart, name))->text(QAccessible::Name));
    QCOMPARE(spoken, (QStringList{"Atomic number 26", "Symbol Fe", "Atomic weight 55.847", "Name Iron",
                                  "Melts At:", "1535 C", "Boils At:", "2750 C"}));
    for (const auto &[caption, value] : {std::pair{"meltingPointCaption", "meltingPointLabel"},
                                         std::pair{"boilingPointCaption", "boilingPointLabel"}}) {
        QAccessibleInterface *v = QAccessible::queryAccessibleInterface(requireChild<QLabel>(f.chart, value));
        // Each relation pairs an accessible interface with the relation's kind, so .first is the
        // caption's interface. Exactly one caption labels each temperature.
        const auto labelledBy = v->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), requireChild<QLabel>(f.chart, caption));
    }
}

void TestChartWindow::selection_isAnnounced_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("space") << "space";
    QTest::newRow("enter") << "enter";
}

// Whether by click, Space or Enter, the selection is announced once, as one sentence in the
// default Celsius scale.
void TestChartWindow::selection_isAnnounced()
{
    QFETCH(QString, how);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    AnnouncementRecorder recorder;
    ElementButton *helium = f.chart->button(2);
    if (how == "click") {
        QTest::mouseClick(helium, Qt::LeftButton);
    } else {
        // The focus is set first, so the Space or Return reaches helium's button as a key press.
        helium->setFocus();
        QTest::keyClick(helium, how == "space" ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(f.chart->selectedElement(), 2);
    QCOMPARE(recorder.announcements,
             QStringList{"Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at -272.2 C, boils at "
                         "-268.934 C"});
}

void TestChartWindow::typing_findsTheElement_data()
{
    // "en" loads no translation. Any other value loads that language's translation before the
    // chart is built.
    QTest::addColumn<QString>("language"); // "en": the program's own English
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found");
    const auto row = [](const char *language, const QString &typed, int found, const char *what) {
        // addRow builds a unique row name from the language, the typed text and the description,
        // so a failure names its row.
        QTest::addRow("%s %s: %s", language, qPrintable(typed), what) << QString(language) << typed << found;
    };

    // A single letter finds the element whose symbol it is: "c" gives carbon, not calcium. Longer
    // texts can match a symbol, an atomic number or the start of a name.
    row("en", "c", 6, "carbon, by its symbol");
    row("en", "ca", 20, "calcium, by its symbol");
    row("en", "Fe", 26, "iron, by its symbol");
    row("en", "la", 57, "lanthanum, La* without its mark");
    row("en", "26", 26, "iron, by its number");
    row("en", "109", 109, "meitnerium");
    row("en", "iro", 26, "iron, by its name");
    // Where several names begin with the text, the rows expect the first by atomic number. "car"
    // finds carbon (6) and "ba" in Japanese finds vanadium (23). In German, "ei" finds iron (26)
    // before einsteinium.
    row("en", "car", 6, "carbon, the first name in car");
    row("de", "eis", 26, "Eisen");
    row("de", "ei", 26, "Eisen, before Einsteinium");
    row("de", "fe", 26, "the symbol");
    row("es", "hie", 26, "Hierro");
    row("fr", "hel", 2, "Hélium");
    // Case and accents are ignored when matching names. "hel" and "hél", "zel" and "żel", and
    // "ЖЕЛ" all match, and "et" matches Étain.
    row("fr", "hél", 2, "Hélium");
    row("fr", "fer", 26, "Fer, before Fermium");
    row("fr", "et", 50, "Étain");
    row("it", "fer", 26, "Ferro");
    // Hiragana typed in the Japanese translation matches the katakana of the element names.
    row("ja", "へ", 2, "ヘリウム, hiragana as katakana");
    row("ja", "べり", 4, "ベリリウム");
    row("ja", "ば", 23, "バナジウム, the first name in バ");
    row("ja", "ばり", 56, "バリウム");
    row("ja", "鉄", 26, "鉄");
    // In languages written in other scripts, Latin letters still find elements by their symbol,
    // typed letter by letter.
    row("ja", "zn", 30, "zinc, letter by letter");
    row("ja", "au", 79, "gold, letter by letter");
    row("nl", "ij", 26, "IJzer");
    row("pl", "żel", 26, "Żelazo");
    row("pl", "zel", 26, "Żelazo");
    row("pl", "oł", 82, "Ołów");
    row("pt_BR", "hel", 2, "Hélio");
    row("ru", "жел", 26, "Железо");
    row("ru", "ЖЕЛ", 26, "Железо");
    row("ru", "ag", 47, "silver, letter by letter");
    row("tr", "dem", 26, "Demir");
    row("tr", "cı", 80, "Cıva");
    row("uk", "фер", 26, "Ферум, before Фермій");
    row("zh_CN", "铁", 26, "铁");
    row("zh_CN", "26", 26, "iron");
}

void TestChartWindow::typing_findsTheElement()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, found);
    // The translation is loaded before the fixture, so the chart is built in that language. It
    // stays loaded until the slot returns.
    const Translations translations(language == "en" ? QStringList() : QStringList{language});
    // A long interval keeps the typed characters in one text, even on a slow machine.
    const KeyboardInputInterval interval(longPause);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    AnnouncementRecorder heard;
    typeText(typed);
    QCOMPARE(focusedElement(f), found);
    QCOMPARE(f.chart->selectedElement(), found);
    // The focus, the selection and the name label must all agree on the element found.
    QCOMPARE(f.label("nameLabel"), elementName(found));
    // Said in the language, as any selection is: the name, then the number.
    QVERIFY(!heard.announcements.isEmpty());
    const QString said = heard.announcements.last();
    QVERIFY2(said.startsWith(elementName(found)) && said.contains(QString::number(found)), qPrintable(said));
}

void TestChartWindow::typing_selectsAsAClickDoes()
{
    const KeyboardInputInterval interval(longPause);
    // The first fixture shows what a click on iron leaves. Its picture is the reference for the
    // typed selection.
    ChartFixture clicked;
    clicked.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(clicked.chart.get()));
    QTest::mouseClick(clicked.chart->button(26), Qt::LeftButton);
    const QImage clickedPicture = clicked.chart->centralWidget()->grab().toImage();
    // Hiding the first window lets the second one become active, which the typing into it needs.
    clicked.chart->hide();

    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    AnnouncementRecorder heard;
    // "f" alone finds fluorine (9) and "fe" then finds iron, so two sentences are heard, in that
    // order.
    typeText("fe");
    QCOMPARE(f.panel(), (QStringList{"26", "Fe", "55.847", "Iron", "1535 C", "2750 C"}));
    QCOMPARE(f.redButtons(), QList<int>{26});
    QCOMPARE(QApplication::focusWidget(), f.chart->button(26));
    QVERIFY(QAccessible::queryAccessibleInterface(f.chart->button(26))->state().checked);
    // Fluorine was selected along the way, but its button is no longer checked once iron is.
    QVERIFY(!QAccessible::queryAccessibleInterface(f.chart->button(9))->state().checked);
    QCOMPARE(
        heard.announcements,
        (QStringList{"Fluorine, atomic number 9, symbol F, atomic weight 18.9984032, melts at -219.62 C, boils at "
                     "-188.14 C",
                     "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1535 C, boils at 2750 C"}));
    // The chart as a click on iron leaves it, the focus on iron included.
    QCOMPARE(f.chart->centralWidget()->grab().toImage(), clickedPicture);
}

void TestChartWindow::typing_textGrowsShrinksAndEnds_data()
{
    // Each key in turn: a character typed, or <Backspace>, <Escape>, <Right>, <Space>, a letter with modifiers
    // (<Shift+E>: Shift pressed, then E), <Keypad 2>, and <pause> for a pause longer than the keyboard input
    // interval.
    QTest::addColumn<QStringList>("keys");
    // "focused" is the element whose button ends with the focus. Without an announcement it is the
    // element that had the focus at load.
    QTest::addColumn<int>("focused");
    QTest::addColumn<QList<int>>("announced"); // the elements selected and announced, in turn; the last stays

    QTest::newRow("f e: one text") << QStringList{"f", "e"} << 26 << QList<int>{9, 26};
    QTest::newRow("c a: calcium") << QStringList{"c", "a"} << 20 << QList<int>{6, 20};
    // "c" selects carbon. The pause ends that text, so "a" starts a new one and finds aluminium
    // (13) rather than calcium.
    QTest::newRow("c, a pause, a: a new text, aluminum") << QStringList{"c", "<pause>", "a"} << 13 << QList<int>{6, 13};
    // "1" finds hydrogen and is announced even though hydrogen was already selected. "10" finds
    // neon, and "109" meitnerium.
    QTest::newRow("1 0 9: meitnerium") << QStringList{"1", "0", "9"} << 109 << QList<int>{1, 10, 109};
    QTest::newRow("keypad 2 6: iron") << QStringList{"<Keypad 2>", "<Keypad 6>"} << 26 << QList<int>{2, 26};
    QTest::newRow("f, Shift and E: iron") << QStringList{"f", "<Shift+E>"} << 26 << QList<int>{9, 26};
    // A letter with Ctrl or Alt is no typing.
    QTest::newRow("Alt+C: nothing") << QStringList{"<Alt+C>"} << 1 << QList<int>{};
    QTest::newRow("Ctrl+B: nothing") << QStringList{"<Ctrl+B>"} << 1 << QList<int>{};
    QTest::newRow("f Alt+E: fluorine stays") << QStringList{"f", "<Alt+E>"} << 9 << QList<int>{9};
    // A key that finds nothing is dropped: nothing changes and the text goes on without it.
    QTest::newRow("j: nothing") << QStringList{"j"} << 1 << QList<int>{};
    QTest::newRow("f e x: iron stays") << QStringList{"f", "e", "x"} << 26 << QList<int>{9, 26};
    QTest::newRow("f e x r: fermium, fer without the x")
        << QStringList{"f", "e", "x", "r"} << 100 << QList<int>{9, 26, 100};
    // "1" gives hydrogen and "11" sodium. "110" names no element, so the 0 is dropped and sodium
    // stays.
    QTest::newRow("1 1 0: sodium stays") << QStringList{"1", "1", "0"} << 11 << QList<int>{1, 11};
    QTest::newRow("f 2: fluorine stays") << QStringList{"f", "2"} << 9 << QList<int>{9};
    // Backspace selects what the text left finds.
    QTest::newRow("i r o Backspace: iridium")
        << QStringList{"i", "r", "o", "<Backspace>"} << 77 << QList<int>{53, 77, 26, 77};
    QTest::newRow("f e Backspace r: francium")
        << QStringList{"f", "e", "<Backspace>", "r"} << 87 << QList<int>{9, 26, 9, 87};
    QTest::newRow("f Backspace: fluorine stays") << QStringList{"f", "<Backspace>"} << 9 << QList<int>{9};
    QTest::newRow("f Backspace e: a new text, europium")
        << QStringList{"f", "<Backspace>", "e"} << 63 << QList<int>{9, 63};
    // The x found nothing and was dropped, so the text is "fe". Backspace leaves "f", which
    // selects fluorine again.
    QTest::newRow("f e x Backspace: fluorine, the x was never there")
        << QStringList{"f", "e", "x", "<Backspace>"} << 9 << QList<int>{9, 26, 9};
    // After the pause the text is already empty, so Backspace has nothing to remove and iron
    // stays.
    QTest::newRow("f e, a pause, Backspace: the text is gone, iron stays")
        << QStringList{"f", "e", "<pause>", "<Backspace>"} << 26 << QList<int>{9, 26};
    // Esc clears the text and leaves the selection.
    QTest::newRow("f e Esc: iron stays") << QStringList{"f", "e", "<Escape>"} << 26 << QList<int>{9, 26};
    QTest::newRow("f Esc e: a new text, europium") << QStringList{"f", "<Escape>", "e"} << 63 << QList<int>{9, 63};
    // A key that does something else ends the text.
    QTest::newRow("f Right e: europium") << QStringList{"f", "<Right>", "e"} << 63 << QList<int>{9, 63};
    // Space selects the focused button, fluorine, again and announces it a second time. It also
    // ends the text, so "e" alone finds europium.
    QTest::newRow("f Space e: europium") << QStringList{"f", "<Space>", "e"} << 63 << QList<int>{9, 9, 63};
}

void TestChartWindow::typing_textGrowsShrinksAndEnds()
{
    QFETCH(QStringList, keys);
    QFETCH(int, focused);
    QFETCH(QList<int>, announced);
    // The long interval covers every gap between keys. Only a <pause> entry shortens it, for one
    // gap.
    KeyboardInputInterval interval(longPause);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    AnnouncementRecorder heard;
    bool paused = false;
    for (const QString &key : keys) {
        if (key == "<pause>") {
            // Short only across the pause, so that no other wait between two keys can count as one.
            QApplication::setKeyboardInputInterval(50);
            // The 150 ms wait is three times the 50 ms interval, so the next key surely comes
            // after a pause.
            QTest::qWait(150);
            paused = true;
            continue;
        }
        QWidget *focus = QApplication::focusWidget();
        if (key == "<Backspace>")
            QTest::keyClick(focus, Qt::Key_Backspace);
        else if (key == "<Escape>")
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (key == "<Right>")
            QTest::keyClick(focus, Qt::Key_Right);
        else if (key == "<Space>")
            QTest::keyClick(focus, Qt::Key_Space);
        else if (key.contains('+')) {
            // A letter with modifiers, and the text that the letter types with them.
            const QKeyCombination chord = QKeySequence::fromString(key.mid(1, key.size() - 2))[0];
            // Qt's letter key codes equal the capital letter's character code, so Key_E gives "E".
            const QString letter(QChar(chord.key()));
            // With Shift the text is the capital letter. With Alt or Ctrl it is lowercase, as in
            // "c" for <Alt+C>.
            QTest::sendKeyEvent(QTest::Click, focus, chord.key(),
                                chord.keyboardModifiers() == Qt::ShiftModifier ? letter : letter.toLower(),
                                chord.keyboardModifiers());
        } else if (key.startsWith("<Keypad "))
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key.at(8).unicode()), key.mid(8, 1), Qt::KeypadModifier);
        else
            typeText(key);
        if (paused) {
            QApplication::setKeyboardInputInterval(longPause);
            paused = false;
        }
    }
    QStringList heardElements;
    for (const QString &announcement : heard.announcements)
        heardElements.append(announcement.section(", ", 0, 1));
    QStringList expected;
    for (const int n : announced)
        expected.append(QString("%1, atomic number %2").arg(element(n).name).arg(n));
    QCOMPARE(heardElements, expected);
    QCOMPARE(focusedElement(f), focused);
    // With nothing announced, hydrogen keeps the selection it had at load. Otherwise the last
    // announced element must be the selection.
    QCOMPARE(f.chart->selectedElement(), announced.isEmpty() ? 1 : announced.last());
    // Exactly one button is red, and it is the selected one.
    QCOMPARE(f.redButtons(), QList<int>{f.chart->selectedElement()});
}

void TestChartWindow::typing_inAMenuOrWindow_leavesTheChart_data()
{
    // A value starting "Alt+" is a menu's access key. Any other value is the object name of the
    // action to trigger.
    QTest::addColumn<QString>("open"); // an access key or an action
    QTest::addColumn<QString>("opened");
    QTest::newRow("the File menu") << QString("Alt+F") << QString("fileMenu");
    QTest::newRow("the Tools menu") << QString("Alt+T") << QString("toolsMenu");
    QTest::newRow("the ranking window") << QString("sortByWeight") << QString("rankingWindow");
    QTest::newRow("the options window") << QString("optionsAction") << QString("optionsWindow");
}

void TestChartWindow::typing_inAMenuOrWindow_leavesTheChart()
{
    QFETCH(QString, open);
    QFETCH(QString, opened);
    const KeyboardInputInterval interval(longPause);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    typeText("c");
    QCOMPARE(f.chart->selectedElement(), 6);
    // at(4) is the letter after "Alt+". For "Alt+F" that is 'F', whose code equals Qt::Key_F.
    if (open.startsWith("Alt+"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(open.at(4).unicode()), Qt::AltModifier);
    else
        requireChild<QAction>(f.chart, open)->trigger();
    // A menu is the active popup. A window that an action opens is expected to be the active modal
    // widget.
    QWidget *window =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->objectName(), opened);
    // The recorder is created after the menu or window opens, so only what the typing there causes
    // is heard.
    AnnouncementRecorder heard;
    // "a" after "c" would find calcium on the chart, "fe" iron.
    typeText("afe");
    QCOMPARE(f.chart->selectedElement(), 6);
    QCOMPARE(heard.announcements, QStringList());
    // Closed as a user closes it, the chart's focus is where it was.
    if (open.startsWith("Alt+")) {
        QTest::keyClick(keyboardFocus(), Qt::Key_Escape); // the menu
        QTest::keyClick(keyboardFocus(), Qt::Key_Escape); // the menu bar
    } else {
        window->close();
    }
    // QTRY_COMPARE lets the events that hand the focus back to the chart run before comparing.
    QTRY_COMPARE(f.chart->focusWidget(), f.chart->button(6));
    QCOMPARE(f.chart->selectedElement(), 6);
}

void TestChartWindow::typing_leavesTheOtherKeysTheirMeaning()
{
    const KeyboardInputInterval interval(longPause);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // "f" selects fluorine and starts a text that the menu keys below come in the middle of.
    typeText("f");
    // The menus' access keys, in the middle of a text.
    for (const auto &[key, menu] : {std::pair{Qt::Key_F, "fileMenu"}, std::pair{Qt::Key_T, "toolsMenu"}}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QString(menu));
        QTest::keyClick(keyboardFocus(), Qt::Key_Escape);
        QTest::keyClick(keyboardFocus(), Qt::Key_Escape);
        // Each menu must hand the focus back to fluorine's button when it closes, with the
        // selection unchanged.
        QTRY_COMPARE(QApplication::focusWidget(), f.chart->button(9));
    }
    QCOMPARE(f.chart->selectedElement(), 9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the end of "f"

    // The arrows move, Space and Enter select and Tab moves on, between texts typed.
    typeText("fe");
    QCOMPARE(f.chart->selectedElement(), 26);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusedElement(f), 27);
    QCOMPARE(f.chart->selectedElement(), 26);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.chart->selectedElement(), 27);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedElement(f), 28);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.chart->selectedElement(), 28);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusedElement(f), 27);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down from 27 goes where chartNeighbour says, while the selection stays on 28, which Enter
    // chose.
    QCOMPARE(focusedElement(f), chartNeighbour(27, ChartDirection::Down));
    QCOMPARE(f.chart->selectedElement(), 28);
}

void TestChartWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    // Each item is written as "objectName=text". A submenu's entry uses the submenu's object name,
    // and "=" alone is a separator, which has neither. "&" marks the access key.
    QTest::newRow("file") << "fileMenu" << QStringList{"printAction=&Print me a table", "exitAction=E&xit"};
    QTest::newRow("tools") << "toolsMenu"
                           << QStringList{"sortMenu=&Sort", "optionsAction=&Options", "=",
                                          "statesAction=States of &Matter…"};
    QTest::newRow("sort") << "sortMenu"
                          << QStringList{"sortByName=By &Name",
                                         "sortByWeight=By Atomic &Weight",
                                         "sortBySymbol=By &Abbreviation",
                                         "sortByNumber=By Number &Protons",
                                         "sortByMeltingPoint=By &Melting Point",
                                         "sortByBoilingPoint=By &Boiling Point"};
}

void TestChartWindow::menus()
{
    QFETCH(QString, menu);
    ChartFixture f;
    auto *m = requireChild<QMenu>(f.chart, menu);
    QVERIFY(m);
    QStringList items;
    for (QAction *a : m->actions())
        items.append((a->menu() ? a->menu()->objectName() : a->objectName()) + "=" + a->text());
    QTEST(items, "items");
    QStringList bar;
    for (QAction *a : f.chart->menuBar()->actions())
        bar.append(a->text());
    QCOMPARE(bar, (QStringList{"&File", "&Tools"}));
    // The Exit item carries Ctrl+X as its shortcut, which the quit tests press.
    QCOMPARE(requireChild<QAction>(f.chart, "exitAction")->shortcut(), QKeySequence("Ctrl+X"));
}

namespace {

// The texts a menu paints, its items' captions and the shortcuts beside them.
QStringList paintedTexts(QWidget *widget)
{
    // The recorder is a paint target as large as the widget. render paints the menu into it, and
    // each text drawn is collected.
    TextRecorder recorder(widget->size());
    widget->render(&recorder);
    QStringList texts;
    for (const TextRecorder::Text &t : recorder.texts)
        texts.append(t.text);
    return texts;
}

// The menu that the window system shows now, if it is the Copy menu.
QMenu *shownCopyMenu()
{
    // qobject_cast gives null when no popup is open or the popup is no menu. Either case, like a
    // hidden menu or one with another name, yields nullptr.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->objectName() == "copyMenu" && menu->isVisible() ? menu : nullptr;
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
    // A failing QVERIFY here returns from this helper only. The calling test goes on, with the
    // failure already recorded.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace

void TestChartWindow::copyKeys_copyPanelLine_data()
{
    QTest::addColumn<QString>("language");
    // The bytes of the options file the fixture starts from. Together with the expected lines,
    // they fix the scale each row is shown in.
    QTest::addColumn<QByteArray>("optionsFile");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("copied");
    QTest::newRow("en, Celsius")
        << "en" << QByteArray("1\r\n") << 26
        << "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1535 C, boils at "
           "2750 C"
        << "Copied";
    QTest::newRow("en, Kelvin") << "en" << QByteArray("3\r\n") << 26
                                << "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1808 K, boils "
                                   "at 3023 K"
                                << "Copied";
    // The copied line has a single space before the value, ".800000000000011 K", while the panel
    // label starts with one of its own.
    QTest::newRow("en, Kelvin, helium") << "en" << QByteArray("3\r\n") << 2
                                        << "Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at "
                                           ".800000000000011 K, boils at 4.06599999999997 K"
                                        << "Copied";
    // The symbol as the panel shows it, with its mark, not as a screen reader says it.
    QTest::newRow("en, lanthanum")
        << "en" << QByteArray("1\r\n") << 57
        << "Lanthanum, atomic number 57, symbol La*, atomic weight 138.9055, melts at 920 C, "
           "boils at 3454 C"
        << "Copied";
    QTest::newRow("en, berkelium") << "en" << QByteArray("2\r\n") << 97
                                   << "Berkelium, atomic number 97, symbol Bk, atomic weight (247), melts at unknown, "
                                      "boils at unknown"
                                   << "Copied";
    // In German the captions and "unknown" are translated, while the units C and K stay.
    QTest::newRow("de, Celsius") << "de" << QByteArray("1\r\n") << 26
                                 << "Eisen, Ordnungszahl 26, Symbol Fe, Atommasse 55.847, schmilzt bei 1535 C, siedet "
                                    "bei 2750 C"
                                 << "Kopiert";
    QTest::newRow("de, Kelvin") << "de" << QByteArray("3\r\n") << 26
                                << "Eisen, Ordnungszahl 26, Symbol Fe, Atommasse 55.847, schmilzt bei 1808 K, "
                                   "siedet bei 3023 K"
                                << "Kopiert";
    QTest::newRow("de, berkelium") << "de" << QByteArray("1\r\n") << 97
                                   << "Berkelium, Ordnungszahl 97, Symbol Bk, Atommasse (247), schmilzt bei unbekannt, "
                                      "siedet bei unbekannt"
                                   << "Kopiert";
}

void TestChartWindow::copyKeys_copyPanelLine()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, optionsFile);
    QFETCH(int, n);
    QFETCH(QString, copied);
    // std::optional loads a translation only for other languages, and it lives until the slot
    // returns, after the fixture is gone.
    std::optional<Translations> translations;
    if (language != "en")
        translations.emplace(QStringList{language});
    ChartFixture f(optionsFile, true);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    ElementButton *b = f.chart->button(n);
    // The element is selected by a click through the window system, so the selection comes from a
    // real click.
    QTest::mouseClick(f.chart->windowHandle(), Qt::LeftButton, {}, b->mapTo(f.chart.get(), b->rect().center()));
    QCOMPARE(f.chart->selectedElement(), n);
    // The keyboard focus stays on another element: Copy copies the selected one, the panel.
    f.chart->button(1)->setFocus();
    clearClipboard();
    AnnouncementRecorder heard;

    // keySequence sends the platform's standard Copy keys to the focused button, not to the
    // selected one.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The clipboard gets plain text only, with no HTML or other format.
    QCOMPARE(data->formats(), QStringList{"text/plain"});
    QTEST(data->text(), "line");
    QTEST(f.chart->panelText(), "line");
    // The copy itself is announced with the single word "Copied", in the current language.
    QCOMPARE(heard.announcements, QStringList{copied});
    // The sentence is the one screen readers hear on a selection, but for the symbol.
    f.chart->selectElement(n);
    // Only lanthanum's line contains ", symbol La*,". For every other row the replace changes
    // nothing, and the two texts must match as they are.
    QCOMPARE(heard.announcements.last(),
             data->text().replace(", symbol La*,", ", symbol La, first of the lanthanides,"));
    QVERIFY(f.chart->isVisible());
}

void TestChartWindow::rightClickOnPanel_opensCopyMenu_data()
{
    QTest::addColumn<QString>("label");
    // Every panel label, the two temperature captions included, must open the same menu.
    for (const char *label : {"numberLabel", "symbolLabel", "weightLabel", "nameLabel", "meltingPointCaption",
                              "meltingPointLabel", "boilingPointCaption", "boilingPointLabel"})
        QTest::newRow(label) << label;
}

void TestChartWindow::rightClickOnPanel_opensCopyMenu()
{
    QFETCH(QString, label);
    ChartFixture f("3\r\n", true);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    f.chart->selectElement(80);
    clearClipboard();
    AnnouncementRecorder heard;

    // A right-click through the window system, as a user's arrives, in the label's corner where no other label
    // lies over it.
    auto *where = requireChild<QLabel>(f.chart, label);
    // The corner point is 3 pixels in from the label's bottom-right edge.
    const QPoint corner = where->mapTo(f.chart.get(), QPoint(where->width() - 3, where->height() - 3));
    QTest::mouseClick(f.chart->windowHandle(), Qt::RightButton, {}, corner);
    QMenu *menu = shownCopyMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The menu holds one item, and it is the chart's own copyAction, not a copy of it.
    QCOMPARE(menu->actions(), QList<QAction *>{requireChild<QAction>(f.chart, "copyAction")});
    QCOMPARE(menu->actions().first()->text(), QString("&Copy"));
    // Opened where the mouse is.
    QVERIFY2((menu->pos() - f.chart->mapToGlobal(corner)).manhattanLength() <= 2,
             qPrintable(QString("menu at %1,%2").arg(menu->x()).arg(menu->y())));
    // The item shows the standard Copy keys beside it.
    QVERIFY2(paintedTexts(menu).join('|').contains("Ctrl+C"), qPrintable(paintedTexts(menu).join('|')));
    // Opening the menu copies nothing and says nothing; only choosing its item does.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(heard.announcements.isEmpty());

    // Chosen from the keyboard.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Mercury, atomic number 80, symbol Hg, atomic weight 200.59, melts at 234.13 K, boils at "
                     "629.58 K"));
    QCOMPARE(heard.announcements, QStringList{"Copied"});
    // And again by its access key.
    clearClipboard();
    QTest::mouseClick(f.chart->windowHandle(), Qt::RightButton, {}, corner);
    QVERIFY(shownCopyMenu());
    // "C" is the access key of "&Copy", so the item is chosen without moving to it.
    QTest::keyClick(shownCopyMenu(), Qt::Key_C);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Mercury, atomic number 80"));
    // Copying leaves the selection, mercury, in place.
    QCOMPARE(f.chart->selectedElement(), 80);
}

void TestChartWindow::rightClickElsewhere_opensNoMenu()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    ElementButton *b = f.chart->button(26);
    // On an element and on the black around the chart: nothing opens, nothing is selected or copied.
    for (const QPoint &at :
         {b->mapTo(f.chart.get(), b->rect().center()), f.chart->centralWidget()->mapTo(f.chart.get(), QPoint(2, 2))}) {
        QTest::mouseClick(f.chart->windowHandle(), Qt::RightButton, {}, at);
        QVERIFY(!QApplication::activePopupWidget());
    }
    // A right-click on a button does not select it, so hydrogen from load stays selected.
    QCOMPARE(f.chart->selectedElement(), 1);
}

void TestChartWindow::menuKeys_openCopyMenuOverPanel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu key") << "menu";
    QTest::newRow("shift+f10") << "shift+f10";
}

void TestChartWindow::menuKeys_openCopyMenuOverPanel()
{
    QFETCH(QString, how);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // Iron is selected while the focus goes to zinc. The menu must then copy the selection, not
    // the focused element.
    f.chart->button(26)->click();
    f.chart->button(30)->setFocus();
    clearClipboard();
    if (how == "menu") {
        // What the window system sends for the Menu key: a request from the keyboard, to the focused widget.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(12, 12),
                                  f.chart->button(30)->mapToGlobal(QPoint(12, 12)));
        QApplication::sendEvent(f.chart->button(30), &request);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu *menu = shownCopyMenu();
    QVERIFY(menu);
    // Over the panel, not at the mouse.
    const QRect panel(requireChild<QLabel>(f.chart, "nameLabel")->mapToGlobal(QPoint(0, 0)),
                      requireChild<QLabel>(f.chart, "nameLabel")->size());
    // The menu's left edge must fall within the name label's width, and its top must match the
    // label's top exactly.
    QVERIFY2(menu->x() >= panel.left() && menu->x() <= panel.right() && menu->y() == panel.top(),
             qPrintable(QString("menu at %1,%2").arg(menu->x()).arg(menu->y())));
    QTest::keyClick(menu, Qt::Key_Down);
    // Enter on the keypad triggers the item just as Return does.
    QTest::keyClick(menu, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Iron, atomic number 26"));
    // Escape closes it with nothing copied, the focus back where it was.
    clearClipboard();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(shownCopyMenu());
    QTest::keyClick(shownCopyMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    // Closing with Escape hands the focus back to zinc, and iron stays selected.
    QCOMPARE(QApplication::focusWidget(), f.chart->button(30));
    QCOMPARE(f.chart->selectedElement(), 26);
}

void TestChartWindow::quitQuestion_askedOnEveryClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit item") << "menu";
    QTest::newRow("ctrl+x") << "key";
    QTest::newRow("close box") << "close";
}

void TestChartWindow::quitQuestion_askedOnEveryClose()
{
    QFETCH(QString, how);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // The recorder answers No to the first box and records each box it sees.
    MessageBoxAnswers no({QMessageBox::No});
    if (how == "menu")
        requireChild<QAction>(f.chart, "exitAction")->trigger();
    else if (how == "key")
        QTest::keyClick(f.chart.get(), Qt::Key_X, Qt::ControlModifier);
    else
        f.chart->close();
    // Each way of closing asks exactly once.
    QCOMPARE(no.seen.size(), 1);
    const SeenBox &box = no.seen.first();
    QCOMPARE(box.title, QString("Zuzorov"));
    QCOMPARE(box.text, QString("Are you sure you want to quit?"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    // After No, the window is still shown whichever way the close began.
    QVERIFY(f.chart->isVisible());
}

// The chart only says that the user wants to quit; the program, which ends, keeps the scale.
void TestChartWindow::quitYes_endsWithoutSaving()
{
    ChartFixture f;
    // An empty file is what a first run leaves, so any write by the chart would show below.
    QCOMPARE(f.optionsFile(), QByteArray()); // created empty on the first run
    // The scale is changed after the fixture is built, so there is an unsaved change when
    // quitting.
    f.options.setScale(TemperatureScale::Kelvin);
    QSignalSpy quit(f.chart.get(), &ChartWindow::quitConfirmed);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    MessageBoxAnswers enter({QMessageBox::NoButton}); // Return takes the default button, Yes
    QTest::keyClick(f.chart.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(enter.seen.size(), 1);
    // A Yes is reported by the quitConfirmed signal exactly once, and the window hides.
    QCOMPARE(quit.count(), 1);
    QVERIFY(!f.chart->isVisible());
    // Though Kelvin was chosen, the file still holds zero bytes.
    QCOMPARE(f.optionsFile(), QByteArray());
}

void TestChartWindow::quitNo_keepsWindowAndFile()
{
    // The file has a second line, "more", so any rewrite of it, even one that keeps the scale,
    // would show.
    ChartFixture f("2\r\nmore\r\n", true);
    QSignalSpy quit(f.chart.get(), &ChartWindow::quitConfirmed);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    f.options.setScale(TemperatureScale::Kelvin);
    MessageBoxAnswers no({QMessageBox::No});
    // close() returns false when the close is refused.
    QVERIFY(!f.chart->close());
    QCOMPARE(no.seen.size(), 1);
    QVERIFY(f.chart->isVisible());
    QCOMPARE(quit.count(), 0);
    // Even after the switch to Kelvin, the file is byte for byte what it was, its second line
    // included.
    QCOMPARE(f.optionsFile(), QByteArray("2\r\nmore\r\n"));
    QCOMPARE(f.chart->selectedElement(), 26);
}

// QTEST_MAIN creates the application object and runs the private slots in order. The .moc include
// brings in the meta-object code that Q_OBJECT needs for a class declared in this source file.
QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
