/*
 * Drives the chart window through a seeded series of random actions: element button clicks,
 * keystrokes, rankings from the sort menu, options dialogs, quit attempts and an Alt+T popup.
 * After every step, check confirms that the selected element's button is the one red button and
 * that the panel matches its shown data in the current temperature scale. It also confirms that no
 * ranking or options window is still open. Because the seed is fixed, any failing step can be
 * replayed exactly, and its index appears in every failure message.
 */
#include "elementsasshown.h"
#include "optionswindow.h"
#include "rankingwindow.h"
#include "setup.h"
#include "uitest.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableView>

// Thousands of random clicks, keys and menu commands on the real windows; after each one the panel must show
// the selected element and only its button may be red. Run in the sanitized build as well.
class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void randomUse_keepsPanelOnSelection();

private:
    void click(QWidget *w)
    {
        // Sends the click through the top-level window at the widget's centre, mapped to window
        // coordinates, so the window's own hit testing decides which widget receives it.
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
    }
    void check(ChartFixture &f, int step);
};

void TestRandomUse::check(ChartFixture &f, int step)
{
    const int n = f.chart->selectedElement();
    const QString where = QString("step %1, element %2").arg(step).arg(n);
    // Element numbers run from 1 to 109, while everyElementAsShown starts at zero, hence n - 1
    // below.
    QVERIFY2(n >= 1 && n <= 109, qPrintable(where));
    QVERIFY2(f.redButtons() == QList<int>{n}, qPrintable(where));
    // The scale enum, cast to int, picks the melting and boiling point strings for the unit
    // currently chosen.
    const int scale = static_cast<int>(f.options.scale());
    const ShownElement &shown = everyElementAsShown[n - 1];
    QVERIFY2(f.panel() == (QStringList{QString::number(n), shown.symbol, shown.weight, shown.name,
                                       shown.meltingPoint[scale], shown.boilingPoint[scale]}),
             qPrintable(where));
    // Each branch closes any window it opened, so none may survive into the check.
    QVERIFY2(!f.chart->rankingWindow() && !f.chart->optionsWindow(), qPrintable(where));
}

void TestRandomUse::randomUse_keepsPanelOnSelection()
{
    const quint32 seed = 20261213;
    QRandomGenerator random(seed);
    ChartFixture f;
    int asked = 0;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    const char *sorts[] = {"sortByName",   "sortByWeight",       "sortBySymbol",
                           "sortByNumber", "sortByMeltingPoint", "sortByBoilingPoint"};
    const char *headers[] = {"rankButton",   "numberButton",       "symbolButton",      "nameButton",
                             "weightButton", "meltingPointButton", "boilingPointButton"};
    const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_Space, Qt::Key_Return, Qt::Key_Backtab, Qt::Key_A};
    const int steps = 3000;
    int rankings = 0;
    int optionRuns = 0;
    for (int step = 0; step < steps; ++step) {
        // The roll splits into element click 0–34, key 35–64, ranking 65–79, options 80–91, quit
        // 92–96, and popup 97–99.
        const int roll = random.bounded(100);
        if (roll < 35) {
            // The upper bound is exclusive, so this yields 1 to 109.
            click(f.chart->button(random.bounded(1, 110)));
        } else if (roll < 65) {
            // Keys go to the focused widget, or to the chart when no widget has focus.
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : f.chart.get();
            QTest::keyClick(focus, keys[random.bounded(int(std::size(keys)))]);
        } else if (roll < 80) {
            ++rankings;
            requireChild<QAction>(f.chart, sorts[random.bounded(6)])->trigger();
            RankingWindow *rankingWindow = f.chart->rankingWindow();
            QVERIFY(rankingWindow);
            for (int c = random.bounded(4); c > 0; --c)
                click(requireChild<QPushButton>(rankingWindow, headers[random.bounded(7)]));
            rankingWindow->grid()->scrollTo(
                rankingWindow->grid()->model()->index(random.bounded(109), random.bounded(7)));
            QTest::keyClick(rankingWindow->grid(), Qt::Key_PageDown);
            rankingWindow->close();
            // Polls the event loop until the chart no longer reports a ranking window, so the next
            // step starts without it.
            QTRY_VERIFY(!f.chart->rankingWindow());
        } else if (roll < 92) {
            ++optionRuns;
            requireChild<QAction>(f.chart, "optionsAction")->trigger();
            OptionsWindow *w = f.chart->optionsWindow();
            QVERIFY(w);
            QRadioButton *option = w->scaleButton(static_cast<TemperatureScale>(random.bounded(3)));
            // Clicks six pixels in from the left edge at half height, not at the button's centre.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            // There are three ways to leave the dialog: the Enter button, Escape followed by
            // close, or close alone.
            switch (random.bounded(3)) {
            case 0:
                QTest::mouseClick(requireChild<QPushButton>(w, "enterButton"), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(w, Qt::Key_Escape);
                w->close();
                break;
            default:
                w->close();
            }
            QTRY_VERIFY(!f.chart->optionsWindow());
        } else if (roll < 97) {
            const int how = random.bounded(3);
            // Answers No to each quit question and records it in seen, so the chart must still be
            // visible afterwards.
            MessageBoxAnswers no({QMessageBox::No});
            if (how == 0)
                QTest::keyClick(f.chart.get(), Qt::Key_X, Qt::ControlModifier);
            else if (how == 1)
                requireChild<QAction>(f.chart, "exitAction")->trigger();
            else
                f.chart->close();
            asked += int(no.seen.size());
            QVERIFY(f.chart->isVisible());
        } else {
            QTest::keyClick(f.chart.get(), Qt::Key_T, Qt::AltModifier);
            // Escape dismisses the popup opened by Alt+T, and any popup still active after that is
            // closed directly.
            if (QWidget *popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        }
        check(f, step);
        // Stops at the first failure, so the report names the step that broke rather than later
        // ones.
        if (QTest::currentTestFailed())
            return;
    }
    // This proves the quit branch really raised at least one question, and the next line proves
    // both window branches ran.
    QVERIFY(asked > 0);
    QVERIFY(rankings > 0 && optionRuns > 0);
    QCOMPARE(f.optionsFile(), QByteArray()); // No never saves
    qInfo("%d steps from seed %u: %d rankings, %d option windows, %d quit questions", steps, seed, rankings, optionRuns,
          asked);
}

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
