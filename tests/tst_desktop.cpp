#include "optionswindow.h"
#include "program.h"
#include "rankingwindow.h"
#include "setup.h"
#include "splashwindow.h"
#include "stateswindow.h"
#include "textrecorder.h"
#include "uitest.h"

#include <QAction>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QWindow>

// On a real X display with a window manager: where the windows stand once framed, and the keys that the
// desktop's platform theme handles. Run by with-desktop.sh, also with GNOME's theme.
class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsReturnAndEnter_applyOnEveryDesktop_data();
    void optionsReturnAndEnter_applyOnEveryDesktop();
    void everyWindow_isCentredOnScreen();
    void copyMenu_showsTheCopyKeys_data();
    void copyMenu_showsTheCopyKeys();
    void statesWindow_byMouseAndKeys_data();
    void statesWindow_byMouseAndKeys();

private:
    // What is wrong with the window's place: the middle of its frame must lie within two pixels of the middle
    // of the screen's available area; a window larger than that area has its frame's top left corner on it.
    static QString misplaced(QWidget *window);
    static bool framed(QWidget *window);
};

void TestDesktop::initTestCase()
{
    setupApplication();
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
}

bool TestDesktop::framed(QWidget *window)
{
    return window->isVisible() && window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
}

QString TestDesktop::misplaced(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    const QPoint off = frame.center() - screen.center();
    const bool wide = frame.width() > screen.width();
    const bool tall = frame.height() > screen.height();
    if ((wide ? frame.left() == screen.left() : std::abs(off.x()) <= 2) &&
        (tall ? frame.top() == screen.top() : std::abs(off.y()) <= 2))
        return {};
    return QString("%1: frame %2,%3 %4x%5 on %6x%7, its middle off by %8,%9")
        .arg(window->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(screen.width())
        .arg(screen.height())
        .arg(off.x())
        .arg(off.y());
}

void TestDesktop::everyWindow_isCentredOnScreen()
{
    QTemporaryDir dir;
    ProgramSetup setup;
    setup.programDir = dir.path();
    setup.userDir = dir.filePath("user");
    setup.lockPath = dir.filePath("zuzorov.lock");
    setup.splashMs = 60000; // the test shows the chart itself, once the splash has been measured
    Program program(setup);
    QVERIFY(program.start());
    SplashWindow *splash = program.splash();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    // The splash has no frame: its place is final at once.
    QVERIFY2(misplaced(splash).isEmpty(), qPrintable(misplaced(splash)));

    QSignalSpy shown(&program, &Program::chartShown);
    splash->timer()->setInterval(0);
    splash->timer()->start();
    QVERIFY(shown.wait(10000));
    ChartWindow *chart = program.chart();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTRY_VERIFY(framed(chart));
    QTRY_VERIFY2(misplaced(chart).isEmpty(), qPrintable(misplaced(chart)));
    QTRY_COMPARE(QApplication::focusWidget(), chart->button(1));

    requireChild<QAction>(chart, "sortByWeight")->trigger();
    RankingWindow *rankingWindow = chart->rankingWindow();
    QVERIFY(rankingWindow);
    QVERIFY(QTest::qWaitForWindowActive(rankingWindow));
    QTRY_VERIFY(framed(rankingWindow));
    QTRY_VERIFY2(misplaced(rankingWindow).isEmpty(), qPrintable(misplaced(rankingWindow)));
    QTRY_COMPARE(QApplication::focusWidget(), rankingWindow->grid());
    rankingWindow->close();
    QTRY_VERIFY(!chart->rankingWindow());

    requireChild<QAction>(chart, "optionsAction")->trigger();
    OptionsWindow *options = chart->optionsWindow();
    QVERIFY(options);
    QVERIFY(QTest::qWaitForWindowActive(options));
    QTRY_VERIFY(framed(options));
    QTRY_VERIFY2(misplaced(options).isEmpty(), qPrintable(misplaced(options)));
    QTRY_COMPARE(QApplication::focusWidget(), options->scaleButton(TemperatureScale::Celsius));
    options->close();
    QTRY_VERIFY(!chart->optionsWindow());

    requireChild<QAction>(chart, "statesAction")->trigger();
    StatesWindow *states = chart->statesWindow();
    QVERIFY(states);
    QVERIFY(QTest::qWaitForWindowActive(states));
    QTRY_VERIFY(framed(states));
    QTRY_VERIFY2(misplaced(states).isEmpty(), qPrintable(misplaced(states)));
    QTRY_COMPARE(QApplication::focusWidget(), requireChild<QWidget>(states, "temperatureBox"));
    states->close();
    QTRY_VERIFY(!chart->statesWindow());

    MessageBoxAnswers yes({QMessageBox::Yes});
    QVERIFY(chart->close());
    QCOMPARE(yes.seen.size(), 1);
}

void TestDesktop::optionsReturnAndEnter_applyOnEveryDesktop_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestDesktop::optionsReturnAndEnter_applyOnEveryDesktop()
{
    QFETCH(int, key);
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") == "GNOME") {
        // The theme this test is about: a lone option button takes Return as a press.
        QRadioButton lone("lone");
        lone.show();
        QVERIFY(QTest::qWaitForWindowActive(&lone));
        QTest::keyClick(&lone, Qt::Key_Return);
        QVERIFY2(lone.isChecked(), "GNOME's platform theme is not in use");
    }
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    requireChild<QAction>(f.chart, "optionsAction")->trigger();
    OptionsWindow *w = f.chart->optionsWindow();
    QVERIFY(w);
    QPointer<OptionsWindow> guard(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Down from Celsius, which has the focus, to Kelvin, the next one on screen.
    QTRY_COMPARE(QApplication::focusWidget(), w->scaleButton(TemperatureScale::Celsius));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(w->scaleButton(TemperatureScale::Kelvin)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(f.options.scale(), TemperatureScale::Kelvin);
    QCOMPARE(f.label("meltingPointLabel"), QString(" 13.86 K"));
    QTRY_VERIFY(guard.isNull());
}

// Whether a context menu shows an item's keys beside it is the desktop's choice, which Qt keeps in the
// application's attribute Qt::AA_DontShowShortcutsInContextMenus as it starts (Debian's X11 themes, the generic one
// and GNOME's, show them; macOS hides them, and so may a user's setting on other desktops). The Copy item shows its
// Ctrl+C on every desktop, as the item that teaches the keys.
void TestDesktop::copyMenu_showsTheCopyKeys_data()
{
    QTest::addColumn<bool>("desktopHidesKeys");
    QTest::newRow("the desktop's own choice")
        << QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QTest::newRow("a desktop that hides keys in context menus") << true;
}

void TestDesktop::copyMenu_showsTheCopyKeys()
{
    QFETCH(bool, desktopHidesKeys);
    const bool desktopChoice = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, desktopHidesKeys);
    const auto restore = qScopeGuard(
        [desktopChoice] { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, desktopChoice); });
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    auto *name = requireChild<QLabel>(f.chart, "nameLabel");
    QTest::mouseClick(f.chart->windowHandle(), Qt::RightButton, {},
                      name->mapTo(f.chart.get(), QPoint(name->width() - 3, name->height() - 3)));
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(menu->objectName(), QString("copyMenu"));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    TextRecorder painted(menu->size());
    menu->render(&painted);
    QStringList texts;
    for (const TextRecorder::Text &t : painted.texts)
        texts.append(t.text);
    // The caption may come in pieces around its underlined access key.
    const QString shown = texts.join('|');
    QVERIFY2(texts.removeAll("Ctrl+C") == 1, qPrintable(shown));
    QVERIFY2(texts.join(QString()) == "Copy", qPrintable(shown));
    menu->close();
}

void TestDesktop::statesWindow_byMouseAndKeys_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("hottest");
    QTest::addColumn<QString>("coldest");
    QTest::addColumn<QString>("firstChange");
    QTest::newRow("C") << TemperatureScale::Celsius << "6000 C"
                       << "-273 C"
                       << "Helium melts at -272.2 C";
    QTest::newRow("F") << TemperatureScale::Fahrenheit << "10832 F"
                       << "-459.4 F"
                       << "Helium melts at -457.96 F";
    QTest::newRow("K") << TemperatureScale::Kelvin << "6273 K"
                       << "0 K"
                       << "Helium melts at .800000000000011 K";
}

void TestDesktop::statesWindow_byMouseAndKeys()
{
    QFETCH(TemperatureScale, scale);
    ChartFixture f;
    f.options.setScale(scale);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // Alt+T, M: the Tools menu's item.
    QTest::keyClick(f.chart->windowHandle(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_M);
    QTRY_VERIFY(f.chart->statesWindow());
    StatesWindow *states = f.chart->statesWindow();
    QVERIFY(QTest::qWaitForWindowActive(states));
    auto *spin = requireChild<QDoubleSpinBox>(states, "temperatureBox");
    auto *slider = requireChild<QSlider>(states, "temperatureSlider");
    auto *heading = requireChild<QLabel>(states, "temperatureHeading");
    auto *selection = requireChild<QLabel>(states, "selectionLabel");
    QTRY_COMPARE(QApplication::focusWidget(), spin);

    // The slider's handle dragged to its right end takes the spin box and the chart with it.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.sliderValue = slider->value();
    const QPoint handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    QTest::mouseMove(slider, QPoint(slider->width() + 50, handle.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() + 50, handle.y()));
    QTRY_COMPARE(slider->value(), slider->maximum());
    QTEST(heading->text(), "hottest");
    QTEST(spin->text(), "hottest");
    QCOMPARE(states->box(26)->spokenName(), QString("Iron, gas"));

    // Keys on the spin box: Home to the coldest, then the next change up, and back down: there is none below.
    spin->setFocus();
    QTest::keyClick(states->windowHandle(), Qt::Key_Home);
    QTEST(heading->text(), "coldest");
    QCOMPARE(slider->value(), slider->minimum());
    QTest::keyClick(states->windowHandle(), Qt::Key_PageUp, Qt::ControlModifier);
    QTEST(requireChild<QLabel>(states, "changeLabel")->text(), "firstChange");
    QCOMPARE(states->box(2)->spokenName(), QString("Helium, liquid"));
    QTest::keyClick(states->windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(states->box(2)->spokenName(), QString("Helium, liquid"));

    // A click on a box reads its line under the chart.
    QTest::mouseClick(states->box(80), Qt::LeftButton);
    QVERIFY2(selection->text().startsWith("Mercury: solid at "), qPrintable(selection->text()));
    QTest::keyClick(states->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!f.chart->statesWindow());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
