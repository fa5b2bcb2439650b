#include "chartlayout.h"
#include "setup.h"
#include "testfiles.h"
#include "textrecorder.h"
#include "translations.h"
#include "uitest.h"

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

// The chart window: selecting elements, the panel, the menus and the quit question.
class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void load_showsHydrogen();
    void click_showsElement_data();
    void click_showsElement();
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
    void quitYes_savesAndEnds();
    void quitNo_keepsWindowAndFile();
    void quitYes_nowhereToSave_saysWhereAndWhy();
};

void TestChartWindow::load_showsHydrogen()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    QCOMPARE(f.chart->selectedElement(), 1);
    QCOMPARE(f.panel(), (QStringList{"1", "H", "1.0079", "Hydrogen", "-259.14 C", "-252.87 C"}));
    QCOMPARE(f.label("meltingPointCaption"), QString("Melts At:"));
    QCOMPARE(f.label("boilingPointCaption"), QString("Boils At:"));
    QCOMPARE(f.redButtons(), QList<int>{1});
    QCOMPARE(QApplication::focusWidget(), f.chart->button(1));
    QCOMPARE(f.chart->windowTitle(), QString("Zuzorov provided by Dezeri Vuzavudurez"));
    QCOMPARE(f.chart->centralWidget()->size(), QSize(510, 319));
    QVERIFY(f.chart->testAttribute(Qt::WA_WState_Visible));
    QVERIFY(!(f.chart->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.chart->minimumSize(), f.chart->maximumSize());
}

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
    QTest::newRow("Bk fahrenheit") << TemperatureScale::Fahrenheit << 97
                                   << QStringList{"97", "Bk", "(247)", "Berkelium", "unknown", "unknown"};
    QTest::newRow("Bk kelvin") << TemperatureScale::Kelvin << 97
                               << QStringList{"97", "Bk", "(247)", "Berkelium", "unknown", "unknown"};
    QTest::newRow("He kelvin") << TemperatureScale::Kelvin << 2
                               << QStringList{
                                      "2", "He", "4.002602", "Helium", " .800000000000011 K", " 4.06599999999997 K"};
    QTest::newRow("H fahrenheit") << TemperatureScale::Fahrenheit << 1
                                  << QStringList{"1", "H", "1.0079", "Hydrogen", "-434.452 F", "-423.166 F"};
    QTest::newRow("La with its mark") << TemperatureScale::Celsius << 57
                                      << QStringList{"57", "La*", "138.9055", "Lanthanum", "920 C", "3454 C"};
}

void TestChartWindow::click_showsElement()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(int, n);
    ChartFixture f;
    f.options.setScale(scale);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    // Through the window system, as a user's click arrives.
    ElementButton *b = f.chart->button(n);
    QTest::mouseClick(f.chart->windowHandle(), Qt::LeftButton, {}, b->mapTo(f.chart.get(), b->rect().center()));
    QTEST(f.panel(), "panel");
    QCOMPARE(f.chart->selectedElement(), n);
    QCOMPARE(f.redButtons(), QList<int>{n});
}

void TestChartWindow::clickRedButtonAgain_changesNothing()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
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
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(where));
                QVERIFY2(metrics.height() <= label->height() + 2, qPrintable(where));
                // Only a text that needs it is drawn narrower, also right after one that did (helium in Kelvin).
                QFont full = label->font();
                full.setStretch(QFont::Unstretched);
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
    ChartFixture f("3\r\n", true);
    QCOMPARE(f.label("meltingPointLabel"), QString(" 13.86 K"));
    QCOMPARE(f.label("boilingPointLabel"), QString(" 20.13 K"));
}

void TestChartWindow::buttons_carryCatalogue()
{
    ChartFixture f;
    for (int n = 1; n <= 109; ++n) {
        ElementButton *b = f.chart->button(n);
        QCOMPARE(b->text(), QString(element(n).symbol));
        QCOMPARE(b->toolTip(), QString(element(n).name));
        QCOMPARE(b->geometry(), QRect(chartPosition(n) / 15, QSize(25, 25)));
    }
}

void TestChartWindow::tabOrder_runsByAtomicNumber()
{
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    QCOMPARE(QApplication::focusWidget(), f.chart->button(1));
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
    QTest::addColumn<QString>("keys"); // l r u d, and e for Enter
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("selected");
    QTest::newRow("down, right over the gap, enter") << 1 << "drre" << 5 << 5;
    QTest::newRow("into the series and back") << 89 << "drue" << 104 << 104;
    QTest::newRow("lanthanides to actinides") << 57 << "ddde" << 90 << 90;
    QTest::newRow("arrows alone select nothing") << 44 << "uull" << 24 << 1;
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
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TestChartWindow::focusMark_standsOutOnBothFaces_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("face");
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
    f.chart->button(50)->setFocus();
    const QImage plain = b->grab().toImage();
    b->setFocus();
    QVERIFY(b->hasFocus());
    const QImage focused = b->grab().toImage();
    QCOMPARE(plain.pixelColor(b->width() / 2, 4), face);
    // Every pixel that the focus changes must stand out from the face by 3:1 (WCAG 2.1, 1.4.11), and there
    // must be enough of them to see: a mark around the caption, not a dot.
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == focused.pixel(x, y))
                continue;
            ++changed;
            const double ratio = contrast(focused.pixelColor(x, y), face);
            QVERIFY2(ratio >= 3.0, qPrintable(QString("pixel %1,%2: %3 against the face, %4:1")
                                                  .arg(x)
                                                  .arg(y)
                                                  .arg(focused.pixelColor(x, y).name())
                                                  .arg(ratio)));
        }
    }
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
        return f.chart->centralWidget()->grab().toImage();
    };
    const QImage ltr = picture(Qt::LeftToRight);
    const QImage rtl = picture(Qt::RightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!ltr.isNull());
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
    QVERIFY(iron->state().checkable);
    QVERIFY(iron->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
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
        helium->setFocus();
        QTest::keyClick(helium, how == "space" ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(f.chart->selectedElement(), 2);
    QCOMPARE(recorder.announcements,
             QStringList{"Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at -272.2 C, boils at "
                         "-268.934 C"});
}

void TestChartWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("file") << "fileMenu" << QStringList{"printAction=&Print me a table", "exitAction=E&xit"};
    QTest::newRow("tools") << "toolsMenu" << QStringList{"sortMenu=&Sort", "optionsAction=&Options"};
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
    QCOMPARE(requireChild<QAction>(f.chart, "exitAction")->shortcut(), QKeySequence("Ctrl+X"));
}

namespace {

// The texts a menu paints, its items' captions and the shortcuts beside them.
QStringList paintedTexts(QWidget *widget)
{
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
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->objectName() == "copyMenu" && menu->isVisible() ? menu : nullptr;
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace

void TestChartWindow::copyKeys_copyPanelLine_data()
{
    QTest::addColumn<QString>("language");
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
    std::optional<Translations> translations;
    if (language != "en")
        translations.emplace(QStringList{language});
    ChartFixture f(optionsFile, true);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    ElementButton *b = f.chart->button(n);
    QTest::mouseClick(f.chart->windowHandle(), Qt::LeftButton, {}, b->mapTo(f.chart.get(), b->rect().center()));
    QCOMPARE(f.chart->selectedElement(), n);
    // The keyboard focus stays on another element: Copy copies the selected one, the panel.
    f.chart->button(1)->setFocus();
    clearClipboard();
    AnnouncementRecorder heard;

    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList{"text/plain"});
    QTEST(data->text(), "line");
    QTEST(f.chart->panelText(), "line");
    QCOMPARE(heard.announcements, QStringList{copied});
    // The sentence is the one screen readers hear on a selection, but for the symbol.
    f.chart->selectElement(n);
    QCOMPARE(heard.announcements.last(),
             data->text().replace(", symbol La*,", ", symbol La, first of the lanthanides,"));
    QVERIFY(f.chart->isVisible());
}

void TestChartWindow::rightClickOnPanel_opensCopyMenu_data()
{
    QTest::addColumn<QString>("label");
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
    const QPoint corner = where->mapTo(f.chart.get(), QPoint(where->width() - 3, where->height() - 3));
    QTest::mouseClick(f.chart->windowHandle(), Qt::RightButton, {}, corner);
    QMenu *menu = shownCopyMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->actions(), QList<QAction *>{requireChild<QAction>(f.chart, "copyAction")});
    QCOMPARE(menu->actions().first()->text(), QString("&Copy"));
    // Opened where the mouse is.
    QVERIFY2((menu->pos() - f.chart->mapToGlobal(corner)).manhattanLength() <= 2,
             qPrintable(QString("menu at %1,%2").arg(menu->x()).arg(menu->y())));
    // The item shows the standard Copy keys beside it.
    QVERIFY2(paintedTexts(menu).join('|').contains("Ctrl+C"), qPrintable(paintedTexts(menu).join('|')));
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
    QTest::keyClick(shownCopyMenu(), Qt::Key_C);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Mercury, atomic number 80"));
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
    QVERIFY2(menu->x() >= panel.left() && menu->x() <= panel.right() && menu->y() == panel.top(),
             qPrintable(QString("menu at %1,%2").arg(menu->x()).arg(menu->y())));
    QTest::keyClick(menu, Qt::Key_Down);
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
    MessageBoxAnswers no({QMessageBox::No});
    if (how == "menu")
        requireChild<QAction>(f.chart, "exitAction")->trigger();
    else if (how == "key")
        QTest::keyClick(f.chart.get(), Qt::Key_X, Qt::ControlModifier);
    else
        f.chart->close();
    QCOMPARE(no.seen.size(), 1);
    const SeenBox &box = no.seen.first();
    QCOMPARE(box.title, QString("Zuzorov"));
    QCOMPARE(box.text, QString("Are you sure you want to quit?"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    QVERIFY(f.chart->isVisible());
}

void TestChartWindow::quitYes_savesAndEnds()
{
    ChartFixture f;
    QCOMPARE(f.optionsFile(), QByteArray()); // created empty on the first run
    QSignalSpy quit(f.chart.get(), &ChartWindow::quitConfirmed);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    MessageBoxAnswers enter({QMessageBox::NoButton}); // Return takes the default button, Yes
    QTest::keyClick(f.chart.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(enter.seen.size(), 1);
    QCOMPARE(quit.count(), 1);
    QVERIFY(!f.chart->isVisible());
    QCOMPARE(f.optionsFile(), QByteArray("1\r\n"));
}

void TestChartWindow::quitNo_keepsWindowAndFile()
{
    ChartFixture f("2\r\nmore\r\n", true);
    QSignalSpy quit(f.chart.get(), &ChartWindow::quitConfirmed);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    f.options.setScale(TemperatureScale::Kelvin);
    MessageBoxAnswers no({QMessageBox::No});
    QVERIFY(!f.chart->close());
    QCOMPARE(no.seen.size(), 1);
    QVERIFY(f.chart->isVisible());
    QCOMPARE(quit.count(), 0);
    QCOMPARE(f.optionsFile(), QByteArray("2\r\nmore\r\n"));
    QCOMPARE(f.chart->selectedElement(), 26);
}

void TestChartWindow::quitYes_nowhereToSave_saysWhereAndWhy()
{
    // The program's options.txt is a folder and the per-user folder lies under a file: nothing can be saved,
    // whoever runs the test.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("options.txt"));
    write(dir.filePath("home"), "a file, not a folder");
    Options options(dir.path(), dir.filePath("home/config/zuzorov"));
    options.load();
    ChartWindow chart(options);
    QSignalSpy quit(&chart, &ChartWindow::quitConfirmed);
    chart.show();
    QVERIFY(QTest::qWaitForWindowActive(&chart));

    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    QTest::keyClick(&chart, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(quit.count(), 1);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QString("Are you sure you want to quit?"));
    const SeenBox &warning = answers.seen[1];
    QCOMPARE(warning.title, QString("Zuzorov"));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.startsWith("The temperature scale could not be saved"), qPrintable(warning.text));
    QVERIFY2(warning.text.contains(dir.filePath("home/config/zuzorov/options.txt")), qPrintable(warning.text));
    QVERIFY(!chart.isVisible());
}

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
