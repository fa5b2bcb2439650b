/*
 * GUI tests of the options window, which is opened from the chart's options action through a
 * ChartFixture that provides the chart, its Options, panel labels and the saved file contents.
 * Each test shows the chart, triggers the action and waits for the window system to activate the
 * dialog. It then clicks radio buttons on their circle, presses keys or closes the window, and
 * checks the Options scale, the panel text, accessibility and focus order. A choice takes effect
 * only through Enter; Escape and the close box leave the scale unchanged.
 */
#include "optionswindow.h"
#include "setup.h"
#include "uitest.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

// The options window: choosing the scale, Enter, Esc and the close box.
class TestOptionsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void opens_withCurrentScaleSelected_data();
    void opens_withCurrentScaleSelected();
    void kelvinAndEnter_redrawsPanel_data();
    void kelvinAndEnter_redrawsPanel();
    void escape_doesNothing();
    void closeBox_changesNothing();
    void layout_andTabOrder();

private:
    OptionsWindow *open(ChartFixture &f);
    QAbstractButton *option(OptionsWindow *w, TemperatureScale scale) { return w->scaleButton(scale); }
    // A radio button takes clicks on its circle and caption, not on the empty rest of its rectangle.
    void choose(OptionsWindow *w, TemperatureScale scale)
    {
        QAbstractButton *b = option(w, scale);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
};

OptionsWindow *TestOptionsWindow::open(ChartFixture &f)
{
    f.chart->show();
    // Returning null makes the caller's QVERIFY(w) fail cleanly instead of dereferencing a window
    // that never appeared.
    if (!QTest::qWaitForWindowExposed(f.chart.get()))
        return nullptr;
    requireChild<QAction>(f.chart, "optionsAction")->trigger();
    OptionsWindow *w = f.chart->optionsWindow();
    // A dialog shares its parent's activation, so wait for the window system to activate it itself.
    if (!w || !QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }))
        return nullptr;
    return w;
}

void TestOptionsWindow::opens_withCurrentScaleSelected_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("create");
    QTest::addColumn<TemperatureScale>("scale");
    // With no file created, the window must still open with Celsius, the default scale, checked.
    QTest::newRow("no file") << QByteArray() << false << TemperatureScale::Celsius;
    QTest::newRow("fahrenheit") << QByteArray("2\r\n") << true << TemperatureScale::Fahrenheit;
    QTest::newRow("kelvin") << QByteArray("3\r\n") << true << TemperatureScale::Kelvin;
}

void TestOptionsWindow::opens_withCurrentScaleSelected()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, create);
    QFETCH(TemperatureScale, scale);
    ChartFixture f(file, create);
    OptionsWindow *w = open(f);
    QVERIFY(w);
    QVERIFY(option(w, scale)->isChecked());
    // The checked state is read through the accessibility layer as well as from the widget, so a
    // screen reader hears which scale is selected.
    QAccessibleInterface *selected = QAccessible::queryAccessibleInterface(option(w, scale));
    QCOMPARE(selected->role(), QAccessible::RadioButton);
    QVERIFY(selected->state().checked);
    // The scales are a group named by the window's label, which a screen reader says as the focus comes in.
    QAccessibleInterface *group = selected->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QString("Choose at temperature scale:"));
    // All three buttons must share the one grouping parent; otherwise they would not be announced
    // as a single set.
    for (TemperatureScale each : {TemperatureScale::Celsius, TemperatureScale::Fahrenheit, TemperatureScale::Kelvin})
        QCOMPARE(QAccessible::queryAccessibleInterface(option(w, each))->parent()->object(), group->object());
    // The keyboard focus sits on the selected scale, so no key press changes it unasked.
    QCOMPARE(QApplication::focusWidget(), option(w, scale));
}

void TestOptionsWindow::kelvinAndEnter_redrawsPanel_data()
{
    QTest::addColumn<bool>("enterkey");
    QTest::newRow("enter button") << false;
    QTest::newRow("enter key") << true;
}

void TestOptionsWindow::kelvinAndEnter_redrawsPanel()
{
    QFETCH(bool, enterkey);
    ChartFixture f;
    OptionsWindow *w = open(f);
    QVERIFY(w);
    // QPointer becomes null once the window is deleted, so the wait after Enter checks that the
    // dialog closes and is destroyed, not just hidden.
    QPointer<OptionsWindow> guard(w);
    choose(w, TemperatureScale::Kelvin);
    QCOMPARE(f.options.scale(), TemperatureScale::Celsius); // nothing changes before Enter
    // Created after choosing and before Enter, so it records only what Enter causes.
    AnnouncementRecorder recorder;
    QCOMPARE(f.label("meltingPointLabel"), QString("-259.14 C"));
    // Both paths are tested because Return reaches the default Enter button through the focused
    // radio button.
    if (enterkey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(requireChild<QPushButton>(w, "enterButton"), Qt::LeftButton);
    QCOMPARE(f.options.scale(), TemperatureScale::Kelvin);
    QCOMPARE(f.label("meltingPointLabel"), QString(" 13.86 K"));
    QCOMPARE(f.label("boilingPointLabel"), QString(" 20.13 K"));
    QCOMPARE(f.redButtons(), QList<int>{1});
    // The redrawn panel is heard.
    QCOMPARE(
        recorder.announcements,
        QStringList{"Hydrogen, atomic number 1, symbol H, atomic weight 1.0079, melts at 13.86 K, boils at 20.13 K"});
    QTRY_VERIFY(guard.isNull());
    // The choice lives in memory until the user quits.
    QCOMPARE(f.optionsFile(), QByteArray());
}

void TestOptionsWindow::escape_doesNothing()
{
    ChartFixture f;
    OptionsWindow *w = open(f);
    QVERIFY(w);
    choose(w, TemperatureScale::Fahrenheit);
    // The key goes to the focused radio button; the window must stay open with Fahrenheit still
    // checked, and Options is left as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QVERIFY(option(w, TemperatureScale::Fahrenheit)->isChecked());
    QCOMPARE(f.options.scale(), TemperatureScale::Celsius);
}

void TestOptionsWindow::closeBox_changesNothing()
{
    ChartFixture f;
    // Element 26 is selected first, so the test can show that closing the window keeps both the
    // chart's selection and its Celsius label.
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    OptionsWindow *w = open(f);
    QVERIFY(w);
    QPointer<OptionsWindow> guard(w);
    choose(w, TemperatureScale::Fahrenheit);
    // Closing without Enter discards the choice, and the window is still deleted, as the wait on
    // the guard below shows.
    w->close();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(f.options.scale(), TemperatureScale::Celsius);
    QCOMPARE(f.label("meltingPointLabel"), QString("1535 C"));
    QCOMPARE(f.chart->selectedElement(), 26);
}

void TestOptionsWindow::layout_andTabOrder()
{
    ChartFixture f;
    OptionsWindow *w = open(f);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Options"));
    QCOMPARE(w->size(), QSize(246, 209));
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QCOMPARE(w->parentWidget(), f.chart.get()); // kept out of the task bar with the chart
    QCOMPARE(requireChild<QLabel>(w, "scaleCaption")->text(), QString("Choose at temperature scale:"));
    QCOMPARE(option(w, TemperatureScale::Celsius)->text(), QString("Celsius"));
    QCOMPARE(option(w, TemperatureScale::Fahrenheit)->text(), QString("Fahrenheit"));
    QCOMPARE(option(w, TemperatureScale::Kelvin)->text(), QString("Kelvin"));
    auto *enter = requireChild<QPushButton>(w, "enterButton");
    QCOMPARE(enter->text(), QString("&Enter"));
    QVERIFY(enter->isDefault());
    // On screen Kelvin stands between Celsius and Fahrenheit.
    QVERIFY(option(w, TemperatureScale::Celsius)->y() < option(w, TemperatureScale::Kelvin)->y());
    QVERIFY(option(w, TemperatureScale::Kelvin)->y() < option(w, TemperatureScale::Fahrenheit)->y());

    QList<QWidget *> chain;
    QWidget *at = option(w, TemperatureScale::Kelvin);
    // Walks the focus chain from Kelvin, skipping widgets that take no focus, such as the caption
    // label. Four stops must be Kelvin, Celsius, Fahrenheit and Enter, and the fifth step must
    // wrap back to Kelvin, so nothing else in the window takes focus.
    for (int i = 0; i < 4; ++i) {
        chain.append(at);
        do
            at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus);
    }
    QCOMPARE(chain, (QList<QWidget *>{option(w, TemperatureScale::Kelvin), option(w, TemperatureScale::Celsius),
                                      option(w, TemperatureScale::Fahrenheit), enter}));
    QCOMPARE(at, option(w, TemperatureScale::Kelvin));
}

QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
