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
    QAbstractButton *option(OptionsWindow *w, int scale) { return w->opt1()->button(scale); }
    // A radio button takes clicks on its circle and caption, not on the empty rest of its rectangle.
    void choose(OptionsWindow *w, int scale)
    {
        QAbstractButton *b = option(w, scale);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
};

OptionsWindow *TestOptionsWindow::open(ChartFixture &f)
{
    f.chart->show();
    if (!QTest::qWaitForWindowExposed(f.chart.get()))
        return nullptr;
    f.chart->findChild<QAction *>("mnuoptions")->trigger();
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
    QTest::addColumn<int>("scale");
    QTest::newRow("no file") << QByteArray() << false << 1;
    QTest::newRow("fahrenheit") << QByteArray("2\r\n") << true << 2;
    QTest::newRow("kelvin") << QByteArray("3\r\n") << true << 3;
}

void TestOptionsWindow::opens_withCurrentScaleSelected()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, create);
    QFETCH(int, scale);
    ChartFixture f(file, create);
    OptionsWindow *w = open(f);
    QVERIFY(w);
    QCOMPARE(w->opt1()->checkedId(), scale);
    QAccessibleInterface *selected = QAccessible::queryAccessibleInterface(option(w, scale));
    QCOMPARE(selected->role(), QAccessible::RadioButton);
    QVERIFY(selected->state().checked);
    // The scales are a group named by the window's label, which a screen reader says as the focus comes in.
    QAccessibleInterface *group = selected->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QString("Choose at temperature scale:"));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(QAccessible::queryAccessibleInterface(option(w, i))->parent()->object(), group->object());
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
    QPointer<OptionsWindow> guard(w);
    choose(w, 3);
    QCOMPARE(f.options.tempscale(), 1); // nothing changes before Enter
    AnnouncementRecorder recorder;
    QCOMPARE(f.label("lblmelt"), QString("-259.14 C"));
    if (enterkey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(w->findChild<QPushButton *>("cmdenter"), Qt::LeftButton);
    QCOMPARE(f.options.tempscale(), 3);
    QCOMPARE(f.label("lblmelt"), QString(" 13.86 K"));
    QCOMPARE(f.label("lblboil"), QString(" 20.13 K"));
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
    choose(w, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QCOMPARE(w->opt1()->checkedId(), 2);
    QCOMPARE(f.options.tempscale(), 1);
}

void TestOptionsWindow::closeBox_changesNothing()
{
    ChartFixture f;
    QTest::mouseClick(f.chart->button(26), Qt::LeftButton);
    OptionsWindow *w = open(f);
    QVERIFY(w);
    QPointer<OptionsWindow> guard(w);
    choose(w, 2);
    w->close();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(f.options.tempscale(), 1);
    QCOMPARE(f.label("lblmelt"), QString("1535 C"));
    QCOMPARE(f.chart->curelement(), 26);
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
    QCOMPARE(w->findChild<QLabel *>("Label1")->text(), QString("Choose at temperature scale:"));
    QCOMPARE(option(w, 1)->text(), QString("Celsius"));
    QCOMPARE(option(w, 2)->text(), QString("Fahrenheit"));
    QCOMPARE(option(w, 3)->text(), QString("Kelvin"));
    auto *enter = w->findChild<QPushButton *>("cmdenter");
    QCOMPARE(enter->text(), QString("&Enter"));
    QVERIFY(enter->isDefault());
    // On screen Kelvin stands between Celsius and Fahrenheit.
    QVERIFY(option(w, 1)->y() < option(w, 3)->y());
    QVERIFY(option(w, 3)->y() < option(w, 2)->y());

    QList<QWidget *> chain;
    QWidget *at = option(w, 3);
    for (int i = 0; i < 4; ++i) {
        chain.append(at);
        do
            at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus);
    }
    QCOMPARE(chain, (QList<QWidget *>{option(w, 3), option(w, 1), option(w, 2), enter}));
    QCOMPARE(at, option(w, 3));
}

QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
