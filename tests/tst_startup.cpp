/*
 * Tests the program's start-up and shutdown in two ways: in-process, through a Program built from
 * a ProgramSetup that points into a fresh temporary directory, and as separate processes started
 * from a copy of the built executable. init gives each test its own directory and an owner-only
 * runtime directory, so no lock, options file or user folder carries over from one test to the
 * next. In-process tests call Program::start, watch chartShown and ended with QSignalSpy, and
 * answer message boxes through MessageBoxAnswers. Process tests build their environment with
 * environment() and use lockOwner to see which process the lock names. The last tests call pure
 * helpers that decide the install state and the window-system platform.
 */
#include "elementbutton.h"
#include "program.h"
#include "setup.h"
#include "splashwindow.h"
#include "testfiles.h"
#include "uitest.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>
#include <unistd.h>

// Start-up: one copy per user, the splash, then the chart window in the saved scale; and the end of a run.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once, before the first test function.
    void initTestCase() { setupApplication(); }
    void init();
    void splashThenChart_showsHydrogenInSavedScale();
    void secondCopyInProcess_refusedBeforeAnythingShows();
    void lockNotNamingRunningCopy_isTakenOver_data();
    void lockNotNamingRunningCopy_isTakenOver();
    void lockBeingWritten_isLeftToTheStartingCopy();
    void quitYes_endsRun();
    void quitYes_nowhereToSave_saysWhereAndWhy();
    void secondProcess_exitsAtOnceWhateverTmpdir();
    void noRuntimeDir_locksInCacheDir();
    void noLockPossible_startsAndSaysWhy();
    void killedCopy_doesNotBlockNextStart();
    void twoCopiesAtOnce_leaveOneRunning();
    void windowSystem_x11WhereTheSessionOffersIt_data();
    void windowSystem_x11WhereTheSessionOffersIt();
    void installedProgram_neverWritesBesideItself_data();
    void installedProgram_neverWritesBesideItself();

private:
    // The default of 30 ms keeps the splash short, so tests that only need the chart do not wait
    // long for it.
    ProgramSetup setup(int splashMs = 30) const;
    QString installCopy();
    QProcessEnvironment environment(const QString &tmpdir) const;
    void startProcess(QProcess &p, const QString &exe, const QProcessEnvironment &env);
    // Uses the test directory itself as TMPDIR.
    void startProcess(QProcess &p, const QString &exe) { startProcess(p, exe, environment(m_dir->path())); }
    // The process that the lock file names, 0 when there is none.
    static qint64 lockOwner(const QString &lockfile);

    // Replaced in every init; the previous QTemporaryDir is destroyed then, and it removes its
    // directory by default.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_runtime; // the user's runtime directory for the copies started as processes
};

void TestStartup::init()
{
    // QtTest calls init before each test function, so every test starts with no lock, options file
    // or user folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_runtime = m_dir->filePath("runtime");
    QVERIFY(QDir().mkpath(m_runtime));
    // The XDG rules expect the runtime directory to be open only to its owner (mode 0700), so it
    // is made that way before the copies use it.
    QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

ProgramSetup TestStartup::setup(int splashMs) const
{
    ProgramSetup s;
    s.programDir = m_dir->path();
    s.userDir = m_dir->filePath("user");
    // In-process copies lock here, in the test directory; copies started as processes lock in the
    // runtime directory instead.
    s.lockPath = m_dir->filePath("zuzorov.lock");
    s.splashMs = splashMs;
    return s;
}

qint64 TestStartup::lockOwner(const QString &lockfile)
{
    QFile f(lockfile);
    // A missing or unreadable lock gives 0.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // toLongLong also gives 0 for an empty or non-numeric first line, so a garbage lock reads as
    // no owner; a first line of "999999999" gives 999999999.
    return f.readLine().trimmed().toLongLong();
}

void TestStartup::splashThenChart_showsHydrogenInSavedScale()
{
    // The melting point later shows in kelvin, so "3" here selects that scale; quitYes_endsRun
    // shows that Fahrenheit is stored as "2".
    write(m_dir->filePath("options.txt"), "3\r\n");
    // A 200 ms splash leaves time to check the splash before the chart replaces it.
    Program program(setup(200));
    QSignalSpy shown(&program, &Program::chartShown);
    QVERIFY(program.start());
    SplashWindow *splash = program.splash();
    QVERIFY(splash->isVisible());
    QVERIFY(!program.chart());
    QCOMPARE(splash->size(), QSize(392, 283));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    // Not every window manager centres a splash window (openbox does): the program puts it in the middle itself.
    const QPoint off = splash->frameGeometry().center() - splash->screen()->availableGeometry().center();
    QVERIFY2(off.manhattanLength() <= 1, qPrintable(QString("off by %1,%2").arg(off.x()).arg(off.y())));
    QCOMPARE(requireChild<QLabel>(splash, "programLabel")->text(), QString("Zuzorov"));
    QVERIFY(requireChild<QLabel>(splash, "makerLabel")->text().startsWith("provided by Dezeri Vuzavudurez "));
    QCOMPARE(splash->palette().color(QPalette::Window), QColor(64, 0, 64));
    for (const char *name : {"programLabel", "makerLabel", "rightsLabel"}) {
        auto *label = requireChild<QLabel>(splash, name);
        // A label whose text needs more height at its width than it has would be clipped.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    }

    // Waits up to ten seconds for the splash time to pass and the chart to show.
    QVERIFY(shown.wait(10000));
    QCOMPARE(shown.count(), 1);
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->timer()->isActive()); // it never ticks again
    ChartWindow *chart = program.chart();
    QVERIFY(chart->isVisible());
    // The chart opens with element 1 selected; its button alone has the first colour, and buttons
    // 2 to 109 all have the second.
    QCOMPARE(chart->selectedElement(), 1);
    QCOMPARE(requireChild<QLabel>(chart, "nameLabel")->text(), QString("Hydrogen"));
    QCOMPARE(requireChild<QLabel>(chart, "meltingPointLabel")->text(), QString(" 13.86 K"));
    QCOMPARE(chart->button(1)->colour(), QColor(255, 0, 0));
    for (int n = 2; n <= 109; ++n)
        QCOMPARE(chart->button(n)->colour(), QColor(0, 255, 255));
}

void TestStartup::secondCopyInProcess_refusedBeforeAnythingShows()
{
    Program first(setup());
    QVERIFY(first.start());
    Program second(setup());
    // Both Programs use the same lockPath, and the first still holds the lock.
    QVERIFY(!second.start());
    QVERIFY(!second.splash());
    // The user folder was never made, which shows the refusal comes before any file is set up.
    QVERIFY(!QFile::exists(m_dir->filePath("user")));
    QVERIFY(first.splash()->isVisible());
}

void TestStartup::lockNotNamingRunningCopy_isTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    // Each row is a lock that does not name a running copy of the program, so start must take it
    // over instead of refusing.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xfe not a lock\n");
    QTest::newRow("a dead process") << QByteArray("999999999\n/usr/bin/zuzorov\n\n");
    // This test runs, but it is not the program named in the lock.
    QTest::newRow("another program") << QByteArray::number(qint64(getpid())) + "\n/usr/bin/zuzorov\n\n";
}

void TestStartup::lockNotNamingRunningCopy_isTakenOver()
{
    QFETCH(QByteArray, lock);
    // The stale lock is in place before start.
    write(m_dir->filePath("zuzorov.lock"), lock);
    Program program(setup());
    QVERIFY(program.start());
    QVERIFY(program.splash()->isVisible());
    // Program runs inside the test process, so a taken-over lock names the test's own pid.
    QCOMPARE(lockOwner(m_dir->filePath("zuzorov.lock")), qint64(getpid()));
}

void TestStartup::lockBeingWritten_isLeftToTheStartingCopy()
{
    // What a running copy writes into its lock, made by a lock this test holds.
    QLockFile own(m_dir->filePath("own.lock"));
    // tryLock writes the content a real holder would, which the test then copies into the
    // contested lock.
    QVERIFY(own.tryLock(0));
    const QByteArray named = contents(m_dir->filePath("own.lock"));
    // Another copy has just made the lock file and not yet written its name into it.
    const QString lock = m_dir->filePath("zuzorov.lock");
    // An empty lock stands for one whose holder has not yet written its name.
    write(lock, QByteArray());
    // After 100 ms the thread appends the name, so start must wait for the content rather than
    // take over an empty lock.
    std::thread startingCopy([&lock, &named] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QFile f(lock);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(named);
    });
    Program second(setup());
    const bool started = second.start();
    // Joined before any QVERIFY can return: destroying a joinable std::thread terminates the
    // program, and the lambda holds references to locals.
    startingCopy.join();
    QVERIFY(!started);
    // The lock still holds exactly what was appended, so the refused copy did not rewrite it.
    QCOMPARE(contents(lock), named);
}

void TestStartup::quitYes_endsRun()
{
    // A zero splash time sends the chart up at the first chance.
    Program program(setup(0));
    QSignalSpy shown(&program, &Program::chartShown);
    QSignalSpy ended(&program, &Program::ended);
    QVERIFY(program.start());
    QCOMPARE(contents(m_dir->filePath("options.txt")), QByteArray()); // created empty on the first run
    QVERIFY(shown.count() == 1 || shown.wait(10000)); // a zero splash time may pass while the splash shows
    program.options().setScale(TemperatureScale::Fahrenheit);
    // Answers the quit confirmation with Yes and records every box shown.
    MessageBoxAnswers yes({QMessageBox::Yes});
    // close returns true when the close is accepted.
    QVERIFY(program.chart()->close());
    QCOMPARE(yes.seen.size(), 1);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.splash()->isVisible());
    // The Fahrenheit choice is written back to the program's options.txt when the run ends.
    QCOMPARE(contents(m_dir->filePath("options.txt")), QByteArray("2\r\n"));
    // The lock is gone with the run: the next start succeeds.
    Program next(setup());
    QVERIFY(next.start());
}

void TestStartup::quitYes_nowhereToSave_saysWhereAndWhy()
{
    // The program's options.txt is a folder and the per-user folder lies under a file: nothing can be saved,
    // whoever runs the test.
    QVERIFY(QDir(m_dir->path()).mkdir("options.txt"));
    write(m_dir->filePath("home"), "a file, not a folder");
    ProgramSetup unsaved = setup(0);
    // The user folder lies under the file named home, so it can never be created.
    unsaved.userDir = m_dir->filePath("home/config/zuzorov");
    Program program(unsaved);
    QSignalSpy shown(&program, &Program::chartShown);
    QSignalSpy ended(&program, &Program::ended);
    QVERIFY(program.start());
    QVERIFY(shown.count() == 1 || shown.wait(10000));
    ChartWindow *chart = program.chart();

    // In the program's own event loop, as the program runs, which the end of the run stops.
    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    // A zero-time single shot queues the close, so it runs only once exec below starts the event
    // loop.
    QTimer::singleShot(0, chart, &QWidget::close);
    QTimer giveUp; // a run that does not end fails the test instead of hanging it
    // exit(1) makes exec return 1, which fails the comparison below.
    giveUp.callOnTimeout([] { QCoreApplication::exit(1); });
    giveUp.start(20000);
    // exec returns 0 only when the program's own end of run stops the loop.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QString("Are you sure you want to quit?"));
    const SeenBox &warning = answers.seen[1];
    QCOMPARE(warning.title, QString("Zuzorov"));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.startsWith("The temperature scale could not be saved"), qPrintable(warning.text));
    // The warning names the per-user options file, the place that was tried last.
    QVERIFY2(warning.text.contains(m_dir->filePath("home/config/zuzorov/options.txt")), qPrintable(warning.text));
    // Told over the chart, which still shows; then the run ends.
    QVERIFY(warning.parentWasVisible);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!chart->isVisible());
}

QString TestStartup::installCopy()
{
    // The program keeps its options beside itself, so each run gets its own copy in a fresh directory.
    const QString exe = m_dir->filePath("zuzorov");
    // QFile::copy refuses an existing destination, which cannot happen in the fresh directory; on
    // failure callers see an empty string and fail their QVERIFY.
    if (!QFile::copy(QStringLiteral(ZUZOROV_EXE), exe))
        return {};
    return exe;
}

QProcessEnvironment TestStartup::environment(const QString &tmpdir) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the copies run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Every XDG location points into the test directory, so runs never touch the user's real
    // runtime, config or cache folders.
    env.insert("XDG_RUNTIME_DIR", m_runtime);
    env.insert("TMPDIR", tmpdir);
    env.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    env.insert("XDG_CACHE_HOME", m_dir->filePath("cache"));
    return env;
}

void TestStartup::startProcess(QProcess &p, const QString &exe, const QProcessEnvironment &env)
{
    p.setProcessEnvironment(env);
    // The child's errors appear in the test's own output.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(exe, {});
}

void TestStartup::secondProcess_exitsAtOnceWhateverTmpdir()
{
    const QString exe = installCopy();
    QVERIFY(!exe.isEmpty());
    // Copies started as processes lock in the runtime directory from the environment, not in the
    // test directory.
    const QString lock = m_runtime + "/zuzorov.lock";
    // The two copies get different TMPDIRs, so the test shows the lock's place does not depend on
    // TMPDIR.
    QVERIFY(QDir(m_dir->path()).mkdir("tmp1"));
    QVERIFY(QDir(m_dir->path()).mkdir("tmp2"));
    QProcess first;
    startProcess(first, exe, environment(m_dir->filePath("tmp1")));
    QVERIFY(first.waitForStarted());
    // The first copy has started when its lock names it.
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lock), first.processId(), 10000);

    QProcess second;
    startProcess(second, exe, environment(m_dir->filePath("tmp2")));
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // A refused copy exits normally with code 0, not with an error.
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(lockOwner(lock), first.processId());
    // The copy runs until closed, so it is killed and reaped before the test ends.
    first.kill();
    first.waitForFinished();
}

void TestStartup::noRuntimeDir_locksInCacheDir()
{
    const QString exe = installCopy();
    QVERIFY(!exe.isEmpty());
    QProcessEnvironment env = environment(m_dir->path());
    // With no runtime directory the lock goes under XDG_CACHE_HOME, as the path checked below
    // shows.
    env.remove("XDG_RUNTIME_DIR");
    QProcess first;
    startProcess(first, exe, env);
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(m_dir->filePath("cache/zuzorov/zuzorov.lock")), first.processId(), 10000);
    QProcess second;
    startProcess(second, exe, env);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void TestStartup::noLockPossible_startsAndSaysWhy()
{
    const QString exe = installCopy();
    QVERIFY(!exe.isEmpty());
    // The lock's folder would lie under a file: no lock can be taken, whoever runs the test.
    write(m_dir->filePath("cache"), "a file, not a folder");
    QProcessEnvironment env = environment(m_dir->path());
    env.remove("XDG_RUNTIME_DIR");
    // Not startProcess: standard error must stay in its own channel here so the test can read it.
    QProcess copy;
    copy.setProcessEnvironment(env);
    copy.start(exe, {});
    QVERIFY(copy.waitForStarted());
    // It has loaded when it has created its options file, and it keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("options.txt")), 10000);
    QByteArray said;
    // Each readAllStandardError takes what has arrived so far, so the text is gathered across
    // polls.
    QTRY_VERIFY_WITH_TIMEOUT((said += copy.readAllStandardError()).contains("cannot be created"), 10000);
    QVERIFY2(said.contains("zuzorov: the folder " + QFile::encodeName(m_dir->filePath("cache/zuzorov"))), said);
    QCOMPARE(copy.state(), QProcess::Running);
    copy.kill();
    copy.waitForFinished();
}

void TestStartup::killedCopy_doesNotBlockNextStart()
{
    const QString exe = installCopy();
    QVERIFY(!exe.isEmpty());
    const QString lock = m_runtime + "/zuzorov.lock";
    QProcess first;
    startProcess(first, exe);
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lock), first.processId(), 10000);
    first.kill(); // as a crash would, leaving its lock file behind
    QVERIFY(first.waitForFinished());
    // The killed copy's lock remains, naming a process that no longer exists.
    QVERIFY(QFile::exists(lock));

    QProcess next;
    startProcess(next, exe);
    QVERIFY(next.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lock), next.processId(), 10000); // it took the lock over
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
}

void TestStartup::twoCopiesAtOnce_leaveOneRunning()
{
    const QString exe = installCopy();
    QVERIFY(!exe.isEmpty());
    const QString lock = m_runtime + "/zuzorov.lock";
    // Which copy wins the race varies, so it is run three times.
    for (int round = 0; round < 3; ++round) {
        QProcess a;
        QProcess b;
        startProcess(a, exe);
        startProcess(b, exe);
        QVERIFY(a.waitForStarted() && b.waitForStarted());
        // One of them ends by itself; the other holds the lock and runs on.
        QTRY_VERIFY_WITH_TIMEOUT(a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning, 10000);
        // Whichever one has stopped is the refused copy; the other is the one that should hold the
        // lock.
        QProcess &ended = a.state() == QProcess::NotRunning ? a : b;
        QProcess &running = &ended == &a ? b : a;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        // Polled, because the winner may not yet have written its pid when the loser exits.
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lock), running.processId(), 10000);
        QCOMPARE(running.state(), QProcess::Running);
        // Both are killed and reaped so the next round starts with neither running and only a
        // stale lock left behind.
        a.kill();
        b.kill();
        a.waitForFinished();
        b.waitForFinished();
    }
}

void TestStartup::installedProgram_neverWritesBesideItself_data()
{
    QTest::addColumn<QString>("programDir"); // under a fresh temporary directory
    QTest::addColumn<QString>("installDir");
    QTest::addColumn<bool>("installed");

    // The trailing-slash and linked rows must still count as the install directory.
    QTest::newRow("installed") << "usr/bin"
                               << "usr/bin" << true;
    QTest::newRow("installed, named with a trailing slash") << "usr/bin"
                                                            << "usr/bin/" << true;
    // Debian's merged /usr: /bin is a link to /usr/bin.
    QTest::newRow("installed, named through a link") << "usr/bin"
                                                     << "bin" << true;
    QTest::newRow("a build directory") << "build"
                                       << "usr/bin" << false;
    // Neither a different directory nor a missing one counts as installed.
    QTest::newRow("an install directory that does not exist") << "build"
                                                              << "opt/bin" << false;
}

void TestStartup::installedProgram_neverWritesBesideItself()
{
    QFETCH(QString, programDir);
    QFETCH(QString, installDir);
    QFETCH(bool, installed);
    QTemporaryDir root;
    // Lays out usr/bin, build and a link bin that points at usr/bin, so every row's paths exist
    // except opt/bin.
    QVERIFY(QDir(root.path()).mkpath("usr/bin") && QDir(root.path()).mkpath("build"));
    QVERIFY(QFile::link(root.filePath("usr/bin"), root.filePath("bin")));

    const ProgramSetup setup = ProgramSetup::standard(root.filePath(programDir), root.filePath(installDir));
    QCOMPARE(setup.programDir, root.filePath(programDir));
    // The program directory comes back as given; only its options file is treated as read-only
    // when it is the install directory.
    QCOMPARE(setup.programFile, installed ? Options::ProgramFile::ReadOnly : Options::ProgramFile::ReadAndWrite);
}

void TestStartup::windowSystem_x11WhereTheSessionOffersIt_data()
{
    QTest::addColumn<QByteArray>("usersChoice"); // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("sessionType"); // XDG_SESSION_TYPE
    QTest::addColumn<QByteArray>("x11Display");  // DISPLAY
    QTest::addColumn<QByteArray>("platform");    // empty: Qt's own choice
    // Only a Wayland session that also has an X display selects xcb; every other row leaves the
    // choice to Qt.
    QTest::newRow("Wayland session with Xwayland") << QByteArray() << QByteArray("wayland") << QByteArray(":0")
                                                   << QByteArray("xcb");
    QTest::newRow("Wayland session without an X display")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray();
    QTest::newRow("the user's choice wins") << QByteArray("wayland") << QByteArray("wayland") << QByteArray(":0")
                                            << QByteArray();
    QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray(":0") << QByteArray();
    QTest::newRow("no session type") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
}

void TestStartup::windowSystem_x11WhereTheSessionOffersIt()
{
    QFETCH(QByteArray, usersChoice);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, x11Display);
    // QTEST compares the result with the row's platform column.
    QTEST(windowSystemPlatform(usersChoice, sessionType, x11Display), "platform");
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
