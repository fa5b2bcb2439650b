#include "optionswindow.h"
#include "program.h"
#include "rankingwindow.h"
#include "setup.h"
#include "splashwindow.h"
#include "textrecorder.h"
#include "uitest.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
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

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
