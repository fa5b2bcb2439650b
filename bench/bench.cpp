// Measures start-up time, memory and the time the user waits for a click, a Sort and a header click, against
// a bare Qt window of 109 push buttons as the floor, and the memory kept for each ranking window opened and
// closed, against a bare Qt dialog holding a 109 x 7 table. Run on demand; it asserts nothing.
//
//   zuzorov-bench [runs]        runs fresh processes of each kind (default 10) and prints the table
//
// Each run is a fresh process started by this one, which reports its timestamps back on its output.

#include "chartwindow.h"
#include "desktoppalettestyle.h"
#include "elementbutton.h"
#include "program.h"
#include "rankingwindow.h"
#include "setup.h"
#include "splashwindow.h"
#include "stateswindow.h"
#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

qint64 now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

long rsskb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void report(const char *what, double value) { std::printf("%s %.6f\n", what, value), std::fflush(stdout); }

// Notes the moment a widget has been painted and its window flushed to the screen.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QObject *parent) : QObject(parent) {}
    void watch(QWidget *w)
    {
        m_target = w;
        m_seen = false;
        w->installEventFilter(this);
    }
    // Watches for the first paint of a top-level window of that name, from before it exists.
    void watch(const QString &name)
    {
        m_name = name;
        m_seen = false;
        qApp->installEventFilter(this);
    }
    bool seen() const { return m_seen; }
    // Processes events until the watched widget has painted, then returns the time in nanoseconds.
    qint64 wait()
    {
        while (!m_seen)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        return m_when;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const bool target = o == m_target || (!m_name.isEmpty() && o->objectName() == m_name);
        if (target && e->type() == QEvent::Paint && !m_seen) {
            // The window is flushed right after its widgets have painted, in the same update.
            QTimer::singleShot(0, this, [this] {
                m_when = now();
                m_seen = true;
            });
        }
        return false;
    }

private:
    QObject *m_target = nullptr;
    QString m_name;
    bool m_seen = false;
    qint64 m_when = 0;
};

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

constexpr int warmUpWindows = 12;
constexpr int firstCount = 100; // windows after the warm-up before the first reading
constexpr int keptCount = 300;  // windows between the two readings

// Opens and closes a window the given number of times, each time waiting until its grid has painted and the
// window is gone again.
void openAndClose(int times, const std::function<QWidget *()> &open)
{
    PaintWatch grid(qApp);
    for (int i = 0; i < times; ++i) {
        QPointer<QWidget> window = open();
        grid.watch(window->findChild<QTableView *>()->viewport());
        grid.wait();
        window->close();
        while (window) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
}

// The memory each window keeps: the growth of resident memory from 100 windows after the warm-up to 300 more,
// so that what is made once, on the first few windows, does not count.
void reportKept(const std::function<QWidget *()> &open)
{
    openAndClose(warmUpWindows + firstCount, open);
    const long before = rsskb();
    openAndClose(keptCount, open);
    report("kept", double(rsskb() - before) / keptCount);
}

// A bare Qt window beside a dialog holding a 109 x 7 table of texts, opened and closed as the ranking window is.
int tableFloorChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DesktopPaletteStyle);
    QWidget window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    reportKept([] {
        auto *dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setFixedSize(475, 506);
        auto *table = new QTableWidget(109, 7, dialog);
        table->setGeometry(8, 8, 457, 489);
        for (int r = 0; r < 109; ++r)
            for (int c = 0; c < 7; ++c)
                table->setItem(r, c, new QTableWidgetItem(QString::number(7 * r + c)));
        dialog->show();
        return dialog;
    });
    return 0;
}

// The program's chart window, opening and closing ranking windows from the Sort menu.
int rankingsChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DesktopPaletteStyle);
    setupApplication();
    // In the user's language, as the program starts: LANGUAGE=ja measures it in Japanese.
    const Translations translations;
    QTemporaryDir dir;
    ProgramSetup setup;
    setup.language = translations.language();
    setup.programDir = dir.path();
    setup.lockPath = dir.filePath("bench.lock");
    setup.splashMs = 0;
    Program program(setup);
    QSignalSpy shown(&program, &Program::chartShown);
    if (!program.start() || (shown.isEmpty() && !shown.wait()))
        return 1;
    ChartWindow *chart = program.chart();
    if (!QTest::qWaitForWindowExposed(chart))
        return 1;
    reportKept([chart] {
        chart->findChild<QAction *>("sortByWeight")->trigger();
        return chart->rankingWindow();
    });
    std::fflush(stdout);
    std::_Exit(0); // no quit question: the measurement is over
}

int floorChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    // One line in the user's language, so that the floor too loads the fonts of its script (Japanese and Chinese
    // fonts are large): LANGUAGE=ja compares the program in Japanese with a bare window showing Japanese.
    const Translations translations;
    QWidget window;
    window.setFixedSize(510, 319);
    for (int n = 0; n < 109; ++n) {
        auto *b = new QPushButton(QString::number(n + 1), &window);
        b->setGeometry(20 + 24 * (n % 18), 20 + 24 * (n / 18), 25, 25);
    }
    auto *line =
        new QLabel(QCoreApplication::translate("branding", "provided by %1").arg("Dezeri Vuzavudurez"), &window);
    line->setGeometry(20, 190, 470, 20);
    PaintWatch watch(&app);
    watch.watch(&window);
    window.show();
    report("window", double(watch.wait()));
    QTest::qWait(300);
    report("rss", double(rsskb()));
    return 0;
}

int programChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    setupApplication();
    // In the user's language, as the program starts: LANGUAGE=ja measures it in Japanese.
    const Translations translations;
    QTemporaryDir dir;
    ProgramSetup setup;
    setup.language = translations.language();
    setup.programDir = dir.path();
    setup.lockPath = dir.filePath("bench.lock");
    Program program(setup);
    PaintWatch splashWatch(&app);
    PaintWatch chartWatch(&app);
    splashWatch.watch(QStringLiteral("splashWindow"));
    chartWatch.watch(QStringLiteral("chartWindow"));
    if (!program.start())
        return 1;
    report("splash", double(splashWatch.wait()));
    report("chart", double(chartWatch.wait()));
    QTest::qWait(300);
    report("rss", double(rsskb()));

    ChartWindow *chart = program.chart();
    auto *nameLabel = chart->findChild<QLabel *>("nameLabel");
    QRandomGenerator random(1);
    QList<double> clicks;
    PaintWatch panel(&app);
    for (int i = 0; i < 200; ++i) {
        int n = random.bounded(1, 110);
        if (n == chart->selectedElement())
            n = n % 109 + 1;
        panel.watch(nameLabel);
        const qint64 t = now();
        QTest::mouseClick(chart->button(n), Qt::LeftButton);
        clicks.append((panel.wait() - t) / 1e6);
    }
    report("click", median(clicks));

    QList<double> sorts;
    PaintWatch grid(&app);
    for (int i = 0; i < 20; ++i) {
        const qint64 t = now();
        chart->findChild<QAction *>(i % 2 ? "sortByWeight" : "sortByMeltingPoint")->trigger();
        RankingWindow *rankingWindow = chart->rankingWindow();
        grid.watch(rankingWindow->grid()->viewport());
        sorts.append((grid.wait() - t) / 1e6);
        if (i < 19) {
            rankingWindow->close();
            QTest::qWait(20);
        }
    }
    report("sort", median(sorts));

    RankingWindow *rankingWindow = chart->rankingWindow();
    QList<double> headers;
    for (int i = 0; i < 50; ++i) {
        grid.watch(rankingWindow->grid()->viewport());
        const qint64 t = now();
        QTest::mouseClick(rankingWindow->findChild<QPushButton *>(i % 2 ? "nameButton" : "boilingPointButton"),
                          Qt::LeftButton);
        headers.append((grid.wait() - t) / 1e6);
    }
    report("header", median(headers));
    rankingWindow->close();
    QTest::qWait(20);

    // The states of matter: the window opened from the Tools menu until its chart has painted, then one step of the
    // temperature (every element's state judged again) until the heading has repainted, and a jump from one end to
    // the other, which repaints nearly every box, until iron's has.
    QList<double> opens;
    PaintWatch states(&app);
    for (int i = 0; i < 20; ++i) {
        const qint64 t = now();
        chart->findChild<QAction *>("statesAction")->trigger();
        StatesWindow *statesWindow = chart->statesWindow();
        states.watch(statesWindow->box(elementCount));
        opens.append((states.wait() - t) / 1e6);
        if (i < 19) {
            statesWindow->close();
            QTest::qWait(20);
        }
    }
    report("statesOpen", median(opens));
    StatesWindow *statesWindow = chart->statesWindow();
    QWidget *temperature = statesWindow->findChild<QWidget *>("temperatureBox");
    QWidget *heading = statesWindow->findChild<QWidget *>("temperatureHeading");
    QList<double> steps;
    for (int i = 0; i < 50; ++i) {
        states.watch(heading);
        const qint64 t = now();
        QTest::keyClick(temperature, i % 2 ? Qt::Key_Down : Qt::Key_Up);
        steps.append((states.wait() - t) / 1e6);
    }
    report("statesStep", median(steps));
    QList<double> jumps;
    for (int i = 0; i < 50; ++i) {
        states.watch(statesWindow->box(26));
        const qint64 t = now();
        QTest::keyClick(temperature, i % 2 ? Qt::Key_Home : Qt::Key_End);
        jumps.append((states.wait() - t) / 1e6);
    }
    report("statesJump", median(jumps));
    std::fflush(stdout);
    std::_Exit(0); // no quit question: the measurement is over
}

// One fresh child process; its reported values, with start-up times counted from just before its start.
QMap<QString, double> runChild(const QString &kind)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 t0 = now();
    child.start(QCoreApplication::applicationFilePath(), {"--child", kind});
    child.waitForFinished(60000);
    QMap<QString, double> values;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            values.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    for (const char *stamp : {"window", "splash", "chart"})
        if (values.contains(stamp))
            values[stamp] = (values[stamp] - double(t0)) / 1e6;
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray kind = argv[2];
        if (kind == "floor")
            return floorChild(argc, argv);
        if (kind == "tableFloor")
            return tableFloorChild(argc, argv);
        if (kind == "rankings")
            return rankingsChild(argc, argv);
        return programChild(argc, argv);
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    QMap<QString, QList<double>> floor, program;
    for (int i = 0; i < runs; ++i) {
        for (auto [k, v] : runChild("floor").asKeyValueRange())
            floor[k].append(v);
        const QMap<QString, double> p = runChild("program");
        for (auto [k, v] : p.asKeyValueRange())
            program[k].append(v);
        if (p.contains("chart") && p.contains("splash"))
            program["afterSplash"].append(p["chart"] - p["splash"]);
    }
    // Each of these runs opens 412 windows; a few runs give a steady median.
    for (int i = 0; i < std::min(runs, 5); ++i) {
        for (auto [k, v] : runChild("tableFloor").asKeyValueRange())
            floor[k].append(v);
        for (auto [k, v] : runChild("rankings").asKeyValueRange())
            program[k].append(v);
    }
    auto spread = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? QString() : QString("%1 to %2").arg(v.first(), 0, 'f', 2).arg(v.last(), 0, 'f', 2);
    };
    std::printf("%d runs of each; medians, with the range over the runs\n\n", runs);
    std::printf("| measure | program | range | floor | ratio | target |\n|---|---|---|---|---|---|\n");
    auto row = [&](const char *name, const QString &key, const QString &floorKey, const char *unit,
                   const char *target) {
        const double p = median(program[key]);
        const QString f = floorKey.isEmpty() ? "" : QString::number(median(floor[floorKey]), 'f', 2);
        const QString ratio = floorKey.isEmpty() ? "" : QString::number(p / median(floor[floorKey]), 'f', 2);
        std::printf("| %s | %.2f %s | %s | %s | %s | %s |\n", name, p, unit, qPrintable(spread(program[key])),
                    qPrintable(f), qPrintable(ratio), target);
    };
    row("process start to splash on screen", "splash", "window", "ms", "ratio at most 1.15");
    row("splash on screen to chart on screen", "afterSplash", "", "ms", "1500 + at most 60");
    row("resident memory, chart shown", "rss", "rss", "kB", "ratio at most 1.15");
    row("click until the panel has repainted", "click", "", "ms", "at most 2");
    row("Sort item until the grid is shown and painted", "sort", "", "ms", "at most 16");
    row("header click until the grid has repainted", "header", "", "ms", "at most 16");
    row("States of Matter item until the view is shown and painted", "statesOpen", "", "ms", "beside Sort");
    row("a temperature step until the view has repainted", "statesStep", "", "ms", "within a frame, 16");
    row("a jump from 0 K to 6000 C until every box has repainted", "statesJump", "", "ms", "within a frame, 16");
    const double kept = median(program["kept"]);
    const double keptFloor = median(floor["kept"]);
    std::printf("| resident memory kept per ranking window opened and closed | %.2f kB | %s | %.2f | %+.2f kB | "
                "floor + at most 1 kB |\n",
                kept, qPrintable(spread(program["kept"])), keptFloor, kept - keptFloor);
    return 0;
}
