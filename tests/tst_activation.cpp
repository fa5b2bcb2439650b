/*
 * Checks, in one process, how a later start hands over to a running copy. LaunchTokens tests cover
 * reading, validating and round-tripping the startup ID and activation token, and parsing the
 * startup time. startupRemoveMessage is checked for its 20-byte pieces. The bus tests run against
 * a dbus-daemon that initTestCase spawns, and DBUS_SESSION_BUS_ADDRESS points at it. Each bus test
 * calls needBus first and skips when there is no address. cleanup then drops the named connections
 * so the next test can claim the application's name again. call sends from its own connection
 * while this thread's event loop spins, so a service living on this thread can answer.
 */
#include "applicationservice.h"
#include "launchtokens.h"
#include "optionswindow.h"
#include "program.h"
#include "setup.h"
#include "windowactivation.h"

#include <QAction>
#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sys/prctl.h>
#include <csignal>

// A later start bringing the running copy forward: the launch tokens a start hands on, the startup notification
// message that ends a launch, and org.freedesktop.Application on a private session bus of the test's own, with
// the program's windows on the offscreen platform. The end-to-end test on a real X display with a window manager is
// tests/desktop/second-start.sh.
class TestActivation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void tokens_fromEnvironment();
    void tokens_fromPlatformData_keepOnlyPlainText_data();
    void tokens_fromPlatformData_keepOnlyPlainText();
    void tokens_platformData_keysDesktopsUse();
    void startupTime_isTheIdsTimeSuffix_data();
    void startupTime_isTheIdsTimeSuffix();
    void startupRemoveMessage_inPiecesOf20Bytes();
    void activate_withoutRunningCopy_startsNoCopyThroughTheBus();
    void service_answersActivateAndRefusesTheRest();
    void program_bringsItsTopWindowForward();

private:
    // Returns false after recording a skip when there is no bus address. QTest::qSkip called
    // directly does not leave the test function, so every caller must return as soon as this gives
    // false.
    bool needBus();
    // A call from another connection, answered while this thread's event loop runs.
    QDBusMessage call(const QString &path, const QString &interface, const QString &member,
                      const QVariantList &arguments = {});

    // Holds bus.conf, the services directory, the bus socket, bus.log and the "started" marker
    // file, for as long as the test object lives.
    QTemporaryDir m_dir;
    QProcess m_bus;
    // The address line printed by the daemon. When it is empty, needBus turns each bus test into a
    // skip.
    QString m_address;
    QString m_noBus; // why there is no private bus
};

void TestActivation::initTestCase()
{
    setupApplication();
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    // A missing daemon makes the bus tests skip rather than fail; m_address stays empty.
    if (daemon.isEmpty()) {
        m_noBus = "dbus-daemon is not installed";
        return;
    }
    QFile config(m_dir.filePath("bus.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The bus listens on a fresh socket inside the temporary dir and lets any connection own any
    // name and send anywhere. Service starts are capped at 500 ms so the auto-start probe ends
    // quickly.
    config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%1/services</servicedir>
  <limit name="service_start_timeout">500</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                     .arg(m_dir.path())
                     .toUtf8());
    config.close();
    QVERIFY(QDir(m_dir.path()).mkpath("services"));
    QFile service(m_dir.filePath("services/example.zuzorov.Zuzorov.service"));
    QVERIFY(service.open(QIODevice::WriteOnly));
    // Auto-starting the application's name runs touch on the "started" file. touch never claims
    // the name, so the file existing shows only that the bus launched something.
    service.write(QStringLiteral("[D-BUS Service]\nName=example.zuzorov.Zuzorov\nExec=%1 %2\n")
                      .arg(QStandardPaths::findExecutable("touch"), m_dir.filePath("started"))
                      .toUtf8());
    service.close();
    // The bus ends with this test, even by a crash.
    m_bus.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_bus.setStandardErrorFile(m_dir.filePath("bus.log"));
    // --nofork keeps the daemon as this very child so kill reaches it; --print-address writes the
    // address as the first stdout line, read below.
    m_bus.start(daemon, {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
    QVERIFY2(m_bus.waitForStarted(), qPrintable(m_bus.errorString()));
    // Waits up to a minute for that line. If the daemon exits first, the line read is empty and
    // the check below fails, quoting bus.log.
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine() || m_bus.state() == QProcess::NotRunning, 60000);
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QFile log(m_dir.filePath("bus.log"));
    QVERIFY2(!m_address.isEmpty(), qPrintable("the private session bus did not start: " +
                                              (log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray())));
    // The program's own session bus is this one: nothing in this test has used a session bus yet.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

void TestActivation::cleanupTestCase()
{
    // The daemon runs until the whole test case ends; all bus tests share it.
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.kill();
        m_bus.waitForFinished();
    }
}

// Runs after each test function, skipped ones included.
void TestActivation::cleanup()
{
    // The names a test's connections own go with them.
    for (const char *name : {"client", "service", "second", "caller"})
        QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
}

bool TestActivation::needBus()
{
    if (m_address.isEmpty()) {
        QTest::qSkip(qPrintable("no private session bus: " + m_noBus), __FILE__, __LINE__);
        return false;
    }
    return true;
}

QDBusMessage TestActivation::call(const QString &path, const QString &interface, const QString &member,
                                  const QVariantList &arguments)
{
    // A second call in the same test gets the connection already open under "client".
    QDBusConnection client = QDBusConnection::connectToBus(m_address, "client");
    QDBusMessage message = QDBusMessage::createMethodCall(ApplicationService::name(), path, interface, member);
    message.setArguments(arguments);
    // With auto-start off, a name nobody owns gives an error reply at once instead of running the
    // touch service file.
    message.setAutoStartService(false);
    QDBusPendingCall pending = client.asyncCall(message, 10000);
    // A blocking call would never be answered, because the service on this thread cannot run.
    // qWaitFor instead processes events for up to 20 s. If the wait runs out, an invalid default
    // message comes back, and a caller checking the reply type then fails.
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 20000))
        return {};
    return pending.reply();
}

void TestActivation::tokens_fromEnvironment()
{
    // Both values are plain text and are kept as given.
    qputenv("DESKTOP_STARTUP_ID", "openbox/zuzorov/1234-0-host_TIME4711");
    qputenv("XDG_ACTIVATION_TOKEN", "a6f1c0de-token");
    LaunchTokens tokens = LaunchTokens::fromEnvironment();
    QCOMPARE(tokens.startupId, QString("openbox/zuzorov/1234-0-host_TIME4711"));
    QCOMPARE(tokens.activationToken, QString("a6f1c0de-token"));
    qunsetenv("DESKTOP_STARTUP_ID");
    // With DESKTOP_STARTUP_ID unset, startupId is empty; a token containing a newline is dropped.
    // Both variables are unset at the end, so later tests start with neither.
    qputenv("XDG_ACTIVATION_TOKEN", "two\nlines");
    tokens = LaunchTokens::fromEnvironment();
    QVERIFY(tokens.startupId.isEmpty());
    QVERIFY(tokens.activationToken.isEmpty());
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// The value is put under both keys. Rows that keep it are ASCII strings of at most MaxLength
// characters, spaces and quotes allowed; control or zero characters, non-ASCII text, excess length
// and non-string types are dropped.
void TestActivation::tokens_fromPlatformData_keepOnlyPlainText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a startup ID") << QVariant("xfce4-panel/zuzorov/42-1-host_TIME123") << true;
    QTest::newRow("spaces and quotes") << QVariant(R"(a "quoted" \ token)") << true;
    QTest::newRow("at the longest") << QVariant(QString(LaunchTokens::MaxLength, 'x')) << true;
    QTest::newRow("too long") << QVariant(QString(LaunchTokens::MaxLength + 1, 'x')) << false;
    QTest::newRow("a control character") << QVariant("id\x01") << false;
    QTest::newRow("a zero character") << QVariant(QString("id") + QChar(0)) << false;
    QTest::newRow("beyond ASCII") << QVariant(QString::fromUtf8("id\u00e9")) << false;
    QTest::newRow("a number") << QVariant(42) << false;
    QTest::newRow("a list") << QVariant(QStringList{"id"}) << false;
    QTest::newRow("bytes") << QVariant(QByteArray("id")) << false;
}

void TestActivation::tokens_fromPlatformData_keepOnlyPlainText()
{
    QFETCH(QVariant, value);
    QFETCH(bool, kept);
    // An unrelated key rides along and must not disturb either token.
    const LaunchTokens tokens = LaunchTokens::fromPlatformData(
        {{"desktop-startup-id", value}, {"activation-token", value}, {"something-else", "ignored"}});
    QCOMPARE(tokens.startupId, kept ? value.toString() : QString());
    QCOMPARE(tokens.activationToken, kept ? value.toString() : QString());
}

void TestActivation::tokens_platformData_keysDesktopsUse()
{
    LaunchTokens tokens;
    // Empty tokens give an empty map, so no empty keys are ever sent.
    QCOMPARE(tokens.platformData(), QVariantMap());
    tokens.startupId = "id_TIME1";
    tokens.activationToken = "token";
    const QVariantMap data = tokens.platformData();
    // These are the same keys fromPlatformData reads, so the map round-trips to equal tokens.
    QCOMPARE(data, (QVariantMap{{"desktop-startup-id", "id_TIME1"}, {"activation-token", "token"}}));
    const LaunchTokens back = LaunchTokens::fromPlatformData(data);
    QCOMPARE(back.startupId, tokens.startupId);
    QCOMPARE(back.activationToken, tokens.activationToken);
}

// The time is the decimal digits after the last _TIME. They must run to the end of the ID and fit
// in 32 bits unsigned: 4294967295 parses, 4294967296 does not. A sign, a trailing suffix or no
// digits at all give no value.
void TestActivation::startupTime_isTheIdsTimeSuffix_data()
{
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<qint64>("time"); // -1: none
    QTest::newRow("openbox") << "openbox/zuzorov/1234-0-host_TIME4711" << qint64(4711);
    QTest::newRow("the largest") << "x_TIME4294967295" << qint64(4294967295);
    QTest::newRow("zero") << "x_TIME0" << qint64(0);
    QTest::newRow("the last _TIME counts") << "a_TIME1_TIME2" << qint64(2);
    QTest::newRow("none") << "openbox/zuzorov/1234-0-host" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("no digits") << "x_TIME" << qint64(-1);
    QTest::newRow("beyond 32 bits") << "x_TIME4294967296" << qint64(-1);
    QTest::newRow("not at the end") << "x_TIME12-host" << qint64(-1);
    QTest::newRow("a sign") << "x_TIME+12" << qint64(-1);
    // Forty nines must give no value instead of a wrapped or clipped number.
    QTest::newRow("far too many digits") << "x_TIME" + QString(40, '9') << qint64(-1);
}

void TestActivation::startupTime_isTheIdsTimeSuffix()
{
    QFETCH(QString, startupId);
    QFETCH(qint64, time);
    LaunchTokens tokens;
    tokens.startupId = startupId;
    const std::optional<quint32> parsed = tokens.startupTime();
    // Whether a value is present must match the row before the value itself is compared.
    QCOMPARE(parsed.has_value(), time >= 0);
    if (parsed)
        QCOMPARE(qint64(*parsed), time);
}

void TestActivation::startupRemoveMessage_inPiecesOf20Bytes()
{
    // "remove: ID=" and the ID and a closing zero byte: 11 + 9 + 1 = 21 bytes, two pieces.
    QList<QByteArray> pieces = startupRemoveMessage("id_TIME42");
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pieces[0], QByteArray("remove: ID=id_TIME42"));
    // The text "remove: ID=id_TIME42" fills the first piece exactly (11 + 9), so the closing zero
    // starts the second piece, which is zero-padded to 20.
    QCOMPARE(pieces[1], QByteArray(20, '\0'));
    // Exactly 20 bytes with the zero: one piece.
    pieces = startupRemoveMessage("12345678");
    // The explicit size 20 takes in the literal's own terminating zero after its 19 characters.
    QCOMPARE(pieces, QList<QByteArray>{QByteArray("remove: ID=12345678", 20)});
    // Space, double quote and backslash escaped: 11 + 10 + 1 bytes.
    pieces = startupRemoveMessage(R"(a b"c\d)");
    QCOMPARE(pieces.size(), 2);
    // The escaped text is 21 bytes. Then come 19 zero bytes, which are the closing zero plus 18
    // bytes of padding, for 40 bytes in two pieces.
    QCOMPARE(pieces.join(), QByteArray(R"(remove: ID=a\ b\"c\\d)") + QByteArray(19, '\0'));
    for (const QByteArray &piece : pieces)
        QCOMPARE(piece.size(), 20);
}

void TestActivation::activate_withoutRunningCopy_startsNoCopyThroughTheBus()
{
    if (!needBus())
        return;
    // A connection that was never opened makes activateRunningCopy give false.
    QVERIFY(!activateRunningCopy(LaunchTokens(), QDBusConnection(QString("never connected"))));
    // The bus could start a program for the name: its service file makes a file. A bus that started it would
    // answer only once it had ended.
    QDBusConnection client = QDBusConnection::connectToBus(m_address, "client");
    QVERIFY(client.isConnected());
    // With a live bus but no owner of the name, the answer must be false and no auto-start may
    // happen; the absent "started" file shows none did.
    QVERIFY(!activateRunningCopy(LaunchTokens(), client));
    QVERIFY(!QFile::exists(m_dir.filePath("started")));
    // What the bus does when asked to start it: the service file works.
    QDBusMessage starting = QDBusMessage::createMethodCall(ApplicationService::name(), ApplicationService::objectPath(),
                                                           ApplicationService::interfaceName(), "Activate");
    starting << QVariantMap();
    // Auto-start is left at its default here, so the bus runs the service file. The reply is never
    // read, only waited for.
    const QDBusPendingCall pending = client.asyncCall(starting, 2000);
    QTRY_VERIFY(QFile::exists(m_dir.filePath("started")));
    // The bus gives up on it, within half a second, before the next test takes the name.
    QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 10000);
}

void TestActivation::service_answersActivateAndRefusesTheRest()
{
    if (!needBus())
        return;
    QList<LaunchTokens> activated;
    // Collects the tokens of each accepted Activate. The counts below require it to grow only on
    // well-formed calls.
    ApplicationService service([&activated](const LaunchTokens &tokens) { activated.append(tokens); });
    QSignalSpy offered(&service, &ApplicationService::offered);
    // offer works asynchronously and reports through offered(bool) whether the name was won.
    service.offer(QDBusConnection::connectToBus(m_address, "service"));
    QVERIFY(offered.wait(20000));
    QCOMPARE(offered.first().first().toBool(), true);
    // A second copy of the service does not get the name.
    ApplicationService second([](const LaunchTokens &) {});
    QSignalSpy secondOffered(&second, &ApplicationService::offered);
    second.offer(QDBusConnection::connectToBus(m_address, "second"));
    QVERIFY(secondOffered.wait(20000));
    QCOMPARE(secondOffered.first().first().toBool(), false);

    const QString path = ApplicationService::objectPath();
    QCOMPARE(path, QString("/example/zuzorov/Zuzorov"));
    const QString application = ApplicationService::interfaceName();
    const QVariantMap data{{"desktop-startup-id", "id_TIME7"}, {"activation-token", "token"}};
    // Activate takes a single map of platform data. QTRY_COMPARE allows the callback to run after
    // the reply has arrived.
    QDBusMessage reply = call(path, application, "Activate", {data});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(activated[0].startupId, QString("id_TIME7"));
    QCOMPARE(activated[0].activationToken, QString("token"));
    // Without the interface named, as D-Bus allows; and with platform data that carries nothing usable.
    reply = call(path, QString(), "Activate", {QVariantMap{{"desktop-startup-id", 7}}});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(activated.size(), 2);
    // A number under desktop-startup-id is dropped, yet the call still counts as an activation.
    QVERIFY(activated[1].startupId.isEmpty());

    // True only for an error reply with exactly the expected name. A timed-out call yields an
    // invalid message and so gives false.
    const auto refused = [&](const QString &objectPath, const QString &interface, const QString &member,
                             const QVariantList &arguments, const QString &error) {
        const QDBusMessage answer = call(objectPath, interface, member, arguments);
        return answer.type() == QDBusMessage::ErrorMessage && answer.errorName() == error;
    };
    // Open and ActivateAction belong to the interface but are refused with NotSupported rather
    // than UnknownMethod.
    QVERIFY(refused(path, application, "Open", {QStringList{"file:///etc/passwd"}, QVariantMap()},
                    "org.freedesktop.DBus.Error.NotSupported"));
    QVERIFY(refused(path, application, "ActivateAction", {"quit", QVariantList(), QVariantMap()},
                    "org.freedesktop.DBus.Error.NotSupported"));
    // Activate with no argument, with a string, or with two maps is rejected as InvalidArgs.
    QVERIFY(refused(path, application, "Activate", {}, "org.freedesktop.DBus.Error.InvalidArgs"));
    QVERIFY(refused(path, application, "Activate", {"id_TIME7"}, "org.freedesktop.DBus.Error.InvalidArgs"));
    QVERIFY(refused(path, application, "Activate", {data, data}, "org.freedesktop.DBus.Error.InvalidArgs"));
    QVERIFY(refused(path, application, "Quit", {}, "org.freedesktop.DBus.Error.UnknownMethod"));
    QVERIFY(refused(path, QString(), "Quit", {}, "org.freedesktop.DBus.Error.UnknownMethod"));
    QVERIFY(refused(path, "org.example.Elsewhere", "Activate", {data},
                    "org.freedesktop.DBus.Error.UnknownInterface"));
    // Only the object path itself is served, not paths below it.
    QVERIFY(refused(path + "/child", application, "Activate", {data}, "org.freedesktop.DBus.Error.UnknownObject"));
    // None of the refused calls reached the callback.
    QCOMPARE(activated.size(), 2);

    reply = call(path, "org.freedesktop.DBus.Introspectable", "Introspect");
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const QString xml = reply.arguments().value(0).toString();
    // Introspection must advertise the interface and its Activate method.
    QVERIFY2(xml.contains(R"(<interface name="org.freedesktop.Application">)"), qPrintable(xml));
    QVERIFY2(xml.contains(R"(<method name="Activate">)"), qPrintable(xml));

    // The program's own client call, from another thread, as this one answers.
    auto answered = std::async(std::launch::async, [this] {
        return activateRunningCopy(LaunchTokens::fromPlatformData({{"desktop-startup-id", "x_TIME9"}}),
                                   QDBusConnection::connectToBus(m_address, "caller"));
    });
    // wait_for(0) polls the future while qWaitFor keeps this thread's loop running. That lets the
    // service here answer the call made from the other thread.
    QVERIFY(QTest::qWaitFor([&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                            20000));
    // True means a running copy answered the Activate.
    QVERIFY(answered.get());
    QTRY_COMPARE(activated.size(), 3);
    QCOMPARE(activated[2].startupId, QString("x_TIME9"));
}

void TestActivation::program_bringsItsTopWindowForward()
{
    if (!needBus())
        return;
    QTemporaryDir dir;
    // Every path lies in a fresh temporary dir, and splashMs is 0.
    ProgramSetup setup;
    setup.programDir = dir.path();
    setup.userDir = dir.filePath("user");
    setup.lockPath = dir.filePath("zuzorov.lock");
    setup.splashMs = 0;
    Program program(setup);
    QSignalSpy shown(&program, &Program::chartShown);
    QSignalSpy offered(&program, &Program::offeredOnBus);
    QVERIFY(program.start());
    QVERIFY(offered.wait(20000));
    // The chart is already shown by the time the bus offer has finished; offeredOnBus true means
    // this Program owns the name.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(offered.first().first().toBool(), true);
    ChartWindow *chart = program.chart();
    QVERIFY(QTest::qWaitForWindowActive(chart));

    // Another program's window has the focus; the chart is minimised.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    chart->showMinimized();
    QTRY_VERIFY(chart->isMinimized());
    // Activate with empty platform data must restore the minimised chart and make it the active
    // window, taking focus from the other widget.
    QCOMPARE(call(ApplicationService::objectPath(), ApplicationService::interfaceName(), "Activate", {QVariantMap()})
                 .type(),
             QDBusMessage::ReplyMessage);
    QTRY_VERIFY(!chart->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), chart);

    // With Options open over the chart, both minimised: Options comes forward, with the chart beneath it.
    chart->findChild<QAction *>("optionsAction")->trigger();
    OptionsWindow *options = chart->optionsWindow();
    QVERIFY(options);
    QVERIFY(QTest::qWaitForWindowActive(options));
    options->showMinimized();
    chart->showMinimized();
    QTRY_VERIFY(options->isMinimized() && chart->isMinimized());
    QCOMPARE(call(ApplicationService::objectPath(), ApplicationService::interfaceName(), "Activate", {QVariantMap()})
                 .type(),
             QDBusMessage::ReplyMessage);
    QTRY_VERIFY(!options->isMinimized());
    QTRY_VERIFY(!chart->isMinimized());
    // Options, not the chart, must end up as the active window, since it stands over the chart.
    QTRY_COMPARE(QApplication::activeWindow(), options);
    options->close();
}

// QTEST_MAIN creates a QApplication, which this test's widgets and the Program need.
QTEST_MAIN(TestActivation)
#include "tst_activation.moc"
