// Measures start-up time, memory and the time the user waits for a click, a Sort and a header click, against
// a bare Qt window of 109 push buttons as the floor. Run on demand; it asserts nothing.
//
//   zuzorov-bench [runs]        runs fresh processes of each kind (default 10) and prints the table
//
// Each run is a fresh process started by this one, which reports its timestamps back on its output.

#include "chartwindow.h"
#include "colourbutton.h"
#include "program.h"
#include "rankingwindow.h"
#include "setup.h"
#include "splashwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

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

int floorChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(510, 319);
    for (int n = 0; n < 109; ++n) {
        auto *b = new QPushButton(QString::number(n + 1), &window);
        b->setGeometry(20 + 24 * (n % 18), 20 + 24 * (n / 18), 25, 25);
    }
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
    QTemporaryDir dir;
    ProgramSetup setup;
    setup.programDir = dir.path();
    setup.lockPath = dir.filePath("bench.lock");
    Program program(setup);
    PaintWatch splashWatch(&app);
    PaintWatch chartWatch(&app);
    splashWatch.watch(QStringLiteral("frmsplash"));
    chartWatch.watch(QStringLiteral("frmelements"));
    if (!program.start())
        return 1;
    report("splash", double(splashWatch.wait()));
    report("chart", double(chartWatch.wait()));
    QTest::qWait(300);
    report("rss", double(rsskb()));

    ChartWindow *chart = program.chart();
    auto *lbl1 = chart->findChild<QLabel *>("lbl1");
    QRandomGenerator random(1);
    QList<double> clicks;
    PaintWatch panel(&app);
    for (int i = 0; i < 200; ++i) {
        int n = random.bounded(1, 110);
        if (n == chart->curelement())
            n = n % 109 + 1;
        panel.watch(lbl1);
        const qint64 t = now();
        QTest::mouseClick(chart->button(n), Qt::LeftButton);
        clicks.append((panel.wait() - t) / 1e6);
    }
    report("click", median(clicks));

    QList<double> sorts;
    PaintWatch grid(&app);
    for (int i = 0; i < 20; ++i) {
        const qint64 t = now();
        chart->findChild<QAction *>(i % 2 ? "mnuweight" : "mnumelt")->trigger();
        RankingWindow *info = chart->rankingWindow();
        grid.watch(info->grid()->viewport());
        sorts.append((grid.wait() - t) / 1e6);
        if (i < 19) {
            info->close();
            QTest::qWait(20);
        }
    }
    report("sort", median(sorts));

    RankingWindow *info = chart->rankingWindow();
    QList<double> headers;
    for (int i = 0; i < 50; ++i) {
        grid.watch(info->grid()->viewport());
        const qint64 t = now();
        QTest::mouseClick(info->findChild<QPushButton *>(i % 2 ? "cmdname" : "cmdboil"), Qt::LeftButton);
        headers.append((grid.wait() - t) / 1e6);
    }
    report("header", median(headers));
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
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return QByteArray(argv[2]) == "floor" ? floorChild(argc, argv) : programChild(argc, argv);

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
    return 0;
}
