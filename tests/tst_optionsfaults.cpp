#include "options.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

// Faults of the file system around the options file: each gives a silent fallback, never a crash, and a
// saved setting is never lost. Run as an ordinary user, since permissions do not stop root.
class TestOptionsFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void programFileNotReadAndWrite_isLeftAsItIs_data();
    void programFileNotReadAndWrite_isLeftAsItIs();
    void save_keepsPermissions();
    void nowhereToSave_saysWhereAndWhy();
    void readOnlyProgramDir_keepsSettingPerUser();
    void hugeFile_readsFirstItemOnly_data();
    void hugeFile_readsFirstItemOnly();
    void fullDisk_keepsOldFileWhole();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_user;
};

namespace {

// A file's permissions, without the flags Qt adds for the user running the test.
QFileDevice::Permissions ownerGroupOther(const QString &path)
{
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

} // namespace

void TestOptionsFaults::initTestCase()
{
    if (geteuid() == 0) {
        // Become "nobody" for good; the temporary directories below are then made by that user.
        QVERIFY(setgroups(0, nullptr) == 0);
        QVERIFY(setgid(65534) == 0);
        QVERIFY(setuid(65534) == 0);
        QVERIFY(makeDumpableAgain());
    }
    QVERIFY(geteuid() != 0);
}

void TestOptionsFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath("program");
    m_user = m_dir->filePath("config/zuzorov");
    QVERIFY(QDir().mkpath(m_program));
}

void TestOptionsFaults::cleanup()
{
    // Give the temporary directory back its rights so that it can be removed.
    QFile(m_program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile(m_program + "/options.txt").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void TestOptionsFaults::programFileNotReadAndWrite_isLeftAsItIs_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<TemperatureScale>("readscale"); // what the start reads from the program's file
    QTest::newRow("read-only") << int(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)
                               << TemperatureScale::Kelvin;
    QTest::newRow("write-only") << int(QFile::WriteOwner) << TemperatureScale::Celsius;
    QTest::newRow("no rights") << 0 << TemperatureScale::Celsius;
}

void TestOptionsFaults::programFileNotReadAndWrite_isLeftAsItIs()
{
    QFETCH(int, permissions);
    const QString programFile = m_program + "/options.txt";
    write(programFile, "3\r\n");
    const auto rights = QFileDevice::Permissions(permissions);
    QVERIFY(QFile(programFile).setPermissions(rights));
    Options options(m_program, m_user);
    options.load();
    QTEST(options.scale(), "readscale");
    QCOMPARE(options.filePath(), m_user + "/options.txt");
    options.setScale(TemperatureScale::Fahrenheit);
    QVERIFY(options.save());
    QCOMPARE(contents(m_user + "/options.txt"), QByteArray("2\r\n"));
    QCOMPARE(ownerGroupOther(programFile), rights);
    QFile(programFile).setPermissions(QFile::ReadOwner);
    QCOMPARE(contents(programFile), QByteArray("3\r\n"));

    // From now on the user's own file holds the scale.
    Options next(m_program, m_user);
    next.load();
    QCOMPARE(next.scale(), TemperatureScale::Fahrenheit);
}

void TestOptionsFaults::save_keepsPermissions()
{
    const QString programFile = m_program + "/options.txt";
    write(programFile, "3\r\n");
    const auto rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile(programFile).setPermissions(rights));
    Options options(m_program, m_user);
    options.load();
    options.setScale(TemperatureScale::Fahrenheit);
    QVERIFY(options.save());
    QCOMPARE(contents(programFile), QByteArray("2\r\n"));
    QCOMPARE(ownerGroupOther(programFile), rights);
}

void TestOptionsFaults::nowhereToSave_saysWhereAndWhy()
{
    write(m_program + "/options.txt", "3\r\n");
    QVERIFY(QFile(m_program).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(m_user));
    QVERIFY(QFile(m_user).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    Options options(m_program, m_user);
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Kelvin);
    options.setScale(TemperatureScale::Celsius);
    QVERIFY(!options.save());
    QVERIFY2(options.saveError().startsWith(m_user + "/options.txt: "), qPrintable(options.saveError()));
    QVERIFY(!QFile::exists(m_user + "/options.txt"));
    QFile(m_user).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestOptionsFaults::readOnlyProgramDir_keepsSettingPerUser()
{
    // An old file beside the program stays readable, but the directory cannot take a new one.
    write(m_program + "/options.txt", "2\r\n");
    QVERIFY(QFile(m_program).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    Options options(m_program, m_user);
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Fahrenheit); // the user's own file does not exist yet
    QCOMPARE(options.filePath(), m_user + "/options.txt");
    options.setScale(TemperatureScale::Kelvin);
    QVERIFY(options.save());

    Options next(m_program, m_user);
    next.load();
    QCOMPARE(next.scale(), TemperatureScale::Kelvin);
    QCOMPARE(contents(m_program + "/options.txt"), QByteArray("2\r\n"));
}

void TestOptionsFaults::hugeFile_readsFirstItemOnly_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<TemperatureScale>("scale");
    QTest::newRow("scale, then megabytes") << QByteArray("3\r\n") << TemperatureScale::Kelvin;
    QTest::newRow("one endless line") << QByteArray("3") << TemperatureScale::Celsius;
    QTest::newRow("megabytes of blank lines") << QByteArray("\r\n") << TemperatureScale::Celsius;
}

void TestOptionsFaults::hugeFile_readsFirstItemOnly()
{
    QFETCH(QByteArray, start);
    const QByteArray filler = start == "\r\n" ? QByteArray(16 << 20, '\n') : QByteArray(16 << 20, 'x');
    write(m_program + "/options.txt", start + filler);
    Options options(m_program, m_user);
    options.load();
    QTEST(options.scale(), "scale");
}

void TestOptionsFaults::fullDisk_keepsOldFileWhole()
{
    write(m_program + "/options.txt", "3\r\n");
    Options options(m_program, m_user);
    options.load();
    options.setScale(TemperatureScale::Celsius);

    // No file may grow past one byte: every write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 1;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool ok = options.save();
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!ok);
    QCOMPARE(contents(m_program + "/options.txt"), QByteArray("3\r\n"));
    QCOMPARE(QDir(m_program).entryList(QDir::Files), QStringList{"options.txt"}); // no half-written copy
    QVERIFY(!QFile::exists(m_user + "/options.txt") || contents(m_user + "/options.txt").isEmpty());

    Options next(m_program, m_user);
    next.load();
    QCOMPARE(next.scale(), TemperatureScale::Kelvin);
}

QTEST_APPLESS_MAIN(TestOptionsFaults)
#include "tst_optionsfaults.moc"
