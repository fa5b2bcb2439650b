#include "colourbutton.h"
#include "program.h"
#include "setup.h"
#include "splashwindow.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Start-up: one copy only, the splash, then the chart window in the saved scale; and the end of a run.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupapplication(); }
    void init();
    void splashThenChart_showsHydrogenInSavedScale();
    void secondCopyInProcess_refusedBeforeAnythingShows();
    void quitYes_endsRun();
    void secondProcess_exitsAtOnce();
    void killedCopy_doesNotBlockNextStart();
    void twoCopiesAtOnce_leaveOneRunning();

private:
    ProgramSetup setup(int splashms = 30) const;
    QString installcopy();
    void startprocess(QProcess &p, const QString &exe);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

ProgramSetup TestStartup::setup(int splashms) const
{
    ProgramSetup s;
    s.programdir = m_dir->path();
    s.userdir = m_dir->filePath("user");
    s.lockpath = m_dir->filePath("zuzorov.lock");
    s.splashms = splashms;
    return s;
}

void TestStartup::splashThenChart_showsHydrogenInSavedScale()
{
    QFile options(m_dir->filePath("options.txt"));
    QVERIFY(options.open(QIODevice::WriteOnly));
    options.write("3\r\n");
    options.close();

    Program program(setup(200));
    QSignalSpy shown(&program, &Program::chartShown);
    QVERIFY(program.start());
    SplashWindow *splash = program.splash();
    QVERIFY(splash->isVisible());
    QVERIFY(!program.chart());
    QCOMPARE(splash->size(), QSize(392, 283));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    QCOMPARE(splash->findChild<QLabel *>("Label1")->text(), QString("Zuzorov"));
    QVERIFY(splash->findChild<QLabel *>("Label2")->text().startsWith("provided by Dezeri Vuzavudurez "));
    QCOMPARE(splash->palette().color(QPalette::Window), QColor(64, 0, 64));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(shown.wait(5000));
    QVERIFY(clock.elapsed() >= 150); // the splash time, give or take the timer's grain
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->timer1()->isActive());
    ChartWindow *chart = program.chart();
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->curelement(), 1);
    QCOMPARE(chart->findChild<QLabel *>("lbl1")->text(), QString("Hydrogen"));
    QCOMPARE(chart->findChild<QLabel *>("lblmelt")->text(), QString(" 13.86 K"));
    QCOMPARE(chart->button(1)->colour(), QColor(255, 0, 0));
    for (int n = 2; n <= 109; ++n)
        QCOMPARE(chart->button(n)->colour(), QColor(0, 255, 255));
    QVERIFY(!shown.wait(300)); // the timer never ticks again
}

void TestStartup::secondCopyInProcess_refusedBeforeAnythingShows()
{
    Program first(setup());
    QVERIFY(first.start());
    Program second(setup());
    QVERIFY(!second.start());
    QVERIFY(!second.splash());
    QVERIFY(!QFile::exists(m_dir->filePath("user")));
    QVERIFY(first.splash()->isVisible());
}

void TestStartup::quitYes_endsRun()
{
    ProgramSetup s = setup(0);
    s.quitquestion = [](QWidget *) { return QMessageBox::Yes; };
    Program program(s);
    QSignalSpy shown(&program, &Program::chartShown);
    QSignalSpy ended(&program, &Program::ended);
    QVERIFY(program.start());
    QCOMPARE(contents(m_dir->filePath("options.txt")), QByteArray()); // created empty on the first run
    QVERIFY(shown.count() == 1 || shown.wait(5000)); // a zero splash time may pass while the splash shows
    program.options().settempscale(2);
    QVERIFY(program.chart()->close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.splash()->isVisible());
    QCOMPARE(contents(m_dir->filePath("options.txt")), QByteArray("2\r\n"));
    // The lock is gone with the run: the next start succeeds.
    Program next(setup());
    QVERIFY(next.start());
}

QString TestStartup::installcopy()
{
    // The program keeps its options beside itself, so each run gets its own copy in a fresh directory.
    const QString exe = m_dir->filePath("zuzorov");
    if (!QFile::copy(QStringLiteral(ZUZOROV_EXE), exe))
        return {};
    return exe;
}

void TestStartup::startprocess(QProcess &p, const QString &exe)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", m_dir->path()); // where the lock lives
    env.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(exe, {});
}

void TestStartup::secondProcess_exitsAtOnce()
{
    const QString exe = installcopy();
    QVERIFY(!exe.isEmpty());
    QProcess first;
    startprocess(first, exe);
    QVERIFY(first.waitForStarted());
    // The first copy has loaded when it has created its options file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("options.txt")), 10000);

    QProcess second;
    startprocess(second, exe);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void TestStartup::killedCopy_doesNotBlockNextStart()
{
    const QString exe = installcopy();
    QVERIFY(!exe.isEmpty());
    QProcess first;
    startprocess(first, exe);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("options.txt")), 10000);
    first.kill(); // as a crash would, leaving its lock file behind
    QVERIFY(first.waitForFinished());
    QVERIFY(!QDir(m_dir->path()).entryList({"zuzorov-*.lock"}).isEmpty());

    QProcess next;
    startprocess(next, exe);
    QVERIFY(next.waitForStarted());
    QVERIFY(!next.waitForFinished(2000)); // still running: it took the lock over
    next.kill();
    next.waitForFinished();
}

void TestStartup::twoCopiesAtOnce_leaveOneRunning()
{
    const QString exe = installcopy();
    QVERIFY(!exe.isEmpty());
    for (int round = 0; round < 3; ++round) {
        QProcess a;
        QProcess b;
        startprocess(a, exe);
        startprocess(b, exe);
        QVERIFY(a.waitForStarted() && b.waitForStarted());
        // One of them ends at once; give it ample time, then the other must still be running.
        QTRY_VERIFY_WITH_TIMEOUT(a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning, 10000);
        QTest::qWait(500);
        QCOMPARE(int(a.state() == QProcess::Running) + int(b.state() == QProcess::Running), 1);
        QProcess &ended = a.state() == QProcess::NotRunning ? a : b;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        a.kill();
        b.kill();
        a.waitForFinished();
        b.waitForFinished();
    }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
