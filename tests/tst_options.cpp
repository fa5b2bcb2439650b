/*
 * Tests the Options class, which keeps one temperature scale in an options.txt file, and checks
 * where that file is read from and written to. Before each test, init makes a fresh temporary
 * directory holding a program directory that exists and a per-user path that does not. Each test
 * builds Options from those two paths and calls load before checking scale or filePath. setScale
 * followed by save must write the scale as one digit and CRLF. A second Options on the same paths
 * then shows what the next start would read.
 */
#include "options.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The options file, always in a temporary program directory and a temporary per-user directory.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void missingFile_isCreatedEmpty_givesCelsius();
    void load_firstItem_data();
    void load_firstItem();
    void save_writesDigitAndCrLf_data();
    void save_writesDigitAndCrLf();
    void unwritableProgramDir_usesPerUserFile();
    void directoryNamedOptionsTxt_usesPerUserFile();
    void failedSave_keepsTheOldFileWhole();
    void programDirGoneAfterStart_savesPerUser_thenAgainBesideTheProgram();
    void installedProgram_readsItsFileButNeverWritesIt();
    void scaleChanged_onlyForAnotherScale();

private:
    // Held by pointer so that init can replace it before each test; the old QTemporaryDir deletes
    // its tree when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_user;
};

void TestOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath("program");
    // Deliberately not created, so the tests can check that Options creates the per-user directory
    // only when it saves there.
    m_user = m_dir->filePath("config/zuzorov");
    QVERIFY(QDir().mkpath(m_program));
}

void TestOptions::missingFile_isCreatedEmpty_givesCelsius()
{
    Options options(m_program, m_user);
    // Kelvin is set before load to prove that load resets the scale to Celsius when there is no
    // file, instead of keeping what was set in memory.
    options.setScale(TemperatureScale::Kelvin);
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Celsius);
    QCOMPARE(options.filePath(), m_program + "/options.txt");
    // The file is created empty at load, without even the default digit; the digit appears only
    // after save.
    QCOMPARE(contents(options.filePath()), QByteArray());
    QVERIFY(!QDir(m_user).exists());

    QVERIFY(options.save());
    QCOMPARE(contents(options.filePath()), QByteArray("1\r\n"));
}

void TestOptions::load_firstItem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TemperatureScale>("scale");
    // The first item is the text before the first comma or line end, after empty lines and spaces
    // are skipped. Only the single digits 1, 2 and 3 map to a scale; anything else gives Celsius.
    // For example, ",3" has an empty first item and so gives Celsius, even though a 3 follows it.
    QTest::newRow("empty") << QByteArray() << TemperatureScale::Celsius;
    QTest::newRow("celsius") << QByteArray("1\r\n") << TemperatureScale::Celsius;
    QTest::newRow("fahrenheit") << QByteArray("2\r\n") << TemperatureScale::Fahrenheit;
    QTest::newRow("kelvin") << QByteArray("3\r\n") << TemperatureScale::Kelvin;
    QTest::newRow("no line end") << QByteArray("3") << TemperatureScale::Kelvin;
    QTest::newRow("unix line end") << QByteArray("2\n") << TemperatureScale::Fahrenheit;
    QTest::newRow("other lines follow") << QByteArray("2\r\n3\r\nwhatever\r\n") << TemperatureScale::Fahrenheit;
    QTest::newRow("comma ends the item") << QByteArray("3,1\r\n") << TemperatureScale::Kelvin;
    QTest::newRow("blanks and empty lines first") << QByteArray("\r\n\r\n   2  \r\n") << TemperatureScale::Fahrenheit;
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n") << TemperatureScale::Celsius;
    QTest::newRow("empty first item") << QByteArray(",3\r\n") << TemperatureScale::Celsius;
    QTest::newRow("other number") << QByteArray("4\r\n") << TemperatureScale::Celsius;
    QTest::newRow("zero") << QByteArray("0\r\n") << TemperatureScale::Celsius;
    QTest::newRow("two digits") << QByteArray("33\r\n") << TemperatureScale::Celsius;
    QTest::newRow("text") << QByteArray("Kelvin\r\n") << TemperatureScale::Celsius;
    QTest::newRow("binary") << QByteArray("\x00\xff\x03", 3) << TemperatureScale::Celsius;
}

void TestOptions::load_firstItem()
{
    QFETCH(QByteArray, file);
    write(m_program + "/options.txt", file);
    Options options(m_program, m_user);
    options.load();
    QTEST(options.scale(), "scale");
    QCOMPARE(contents(m_program + "/options.txt"), file); // reading never changes the file
}

void TestOptions::save_writesDigitAndCrLf_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("celsius") << TemperatureScale::Celsius << QByteArray("1\r\n");
    QTest::newRow("fahrenheit") << TemperatureScale::Fahrenheit << QByteArray("2\r\n");
    QTest::newRow("kelvin") << TemperatureScale::Kelvin << QByteArray("3\r\n");
}

void TestOptions::save_writesDigitAndCrLf()
{
    QFETCH(TemperatureScale, scale);
    // The old content is much longer than the three bytes saved, so the exact comparison below
    // shows that save replaces the whole file rather than overwriting only its start.
    write(m_program + "/options.txt", "2\r\nsome longer old content that must go\r\n");
    Options options(m_program, m_user);
    options.load();
    options.setScale(scale);
    QVERIFY(options.save());
    QTEST(contents(m_program + "/options.txt"), "bytes");

    // A fresh Options reads the saved digit back, which round-trips each scale through the file.
    Options again(m_program, m_user);
    again.load();
    QCOMPARE(again.scale(), scale);
}

void TestOptions::unwritableProgramDir_usesPerUserFile()
{
    // A directory that does not exist cannot be written, even by root.
    const QString missing = m_dir->filePath("no/such/program/dir");
    write(m_dir->filePath("keep"), "");
    // The program path does not exist, so load picks the per-user path but creates nothing there
    // yet.
    Options options(missing, m_user);
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Celsius);
    QCOMPARE(options.filePath(), m_user + "/options.txt");
    QVERIFY(!QFile::exists(options.filePath())); // made when there is something to save

    options.setScale(TemperatureScale::Fahrenheit);
    QVERIFY(options.save());
    QCOMPARE(contents(m_user + "/options.txt"), QByteArray("2\r\n"));
    // Saving does not create the missing program directory.
    QVERIFY(!QDir(missing).exists());

    Options next(missing, m_user);
    next.load();
    QCOMPARE(next.scale(), TemperatureScale::Fahrenheit);
}

void TestOptions::directoryNamedOptionsTxt_usesPerUserFile()
{
    // A directory in place of the file can neither be read as options nor replaced, so both load
    // and save fall back to the per-user file and leave the directory alone.
    QVERIFY(QDir(m_program).mkdir("options.txt"));
    Options options(m_program, m_user);
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Celsius);
    options.setScale(TemperatureScale::Kelvin);
    QVERIFY(options.save());
    QCOMPARE(contents(m_user + "/options.txt"), QByteArray("3\r\n"));
    QVERIFY(QFileInfo(m_program + "/options.txt").isDir());
}

void TestOptions::failedSave_keepsTheOldFileWhole()
{
    // Neither the program's directory nor the per-user one can take the new file: the per-user path is a
    // regular file, and the program directory vanished after start-up.
    write(m_program + "/options.txt", "3\r\n");
    // A regular file named config stops config/zuzorov from ever being created as a directory.
    write(m_dir->filePath("config"), "not a directory");
    Options options(m_program, m_dir->filePath("config/zuzorov"));
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Kelvin);

    const QString moved = m_dir->filePath("moved");
    // The rename happens after load, so the path chosen at load is gone by the time of save.
    QVERIFY(QDir().rename(m_program, moved));
    options.setScale(TemperatureScale::Celsius);
    QVERIFY(!options.save());
    QCOMPARE(contents(moved + "/options.txt"), QByteArray("3\r\n"));
    // Where and why, for each file tried, and only for this save: a second try says it once again.
    QVERIFY(!options.save());
    // saveError holds one line per file tried, program file first and per-user file second, each
    // starting with the path and a colon.
    const QStringList why = options.saveError().split('\n');
    QCOMPARE(why.size(), 2);
    QVERIFY2(why[0].startsWith(m_program + "/options.txt: "), qPrintable(why[0]));
    QVERIFY2(why[1].startsWith(m_dir->filePath("config/zuzorov/options.txt: ")), qPrintable(why[1]));
}

void TestOptions::programDirGoneAfterStart_savesPerUser_thenAgainBesideTheProgram()
{
    write(m_program + "/options.txt", "3\r\n");
    Options options(m_program, m_user);
    options.load();
    QCOMPARE(options.filePath(), m_program + "/options.txt");

    const QString moved = m_dir->filePath("moved");
    QVERIFY(QDir().rename(m_program, moved));
    options.setScale(TemperatureScale::Celsius);
    // The program directory is gone, so this save falls through to the per-user file and still
    // succeeds.
    QVERIFY(options.save());
    QCOMPARE(options.saveError(), QString()); // the failed first try is not left behind as an error
    QCOMPARE(contents(m_user + "/options.txt"), QByteArray("1\r\n"));

    // With the program's directory back, the next save goes where the next start reads.
    QVERIFY(QDir().rename(moved, m_program));
    // The program file is writable again, so save goes back to it. next.load then reads 2 from it
    // and not the 1 left in the per-user file, which shows the program's file is read first.
    options.setScale(TemperatureScale::Fahrenheit);
    QVERIFY(options.save());
    Options next(m_program, m_user);
    next.load();
    QCOMPARE(next.scale(), TemperatureScale::Fahrenheit);
}

void TestOptions::installedProgram_readsItsFileButNeverWritesIt()
{
    // In ReadOnly mode load creates nothing beside the program and reports the per-user path.
    Options fresh(m_program, m_user, Options::ProgramFile::ReadOnly);
    fresh.load();
    QVERIFY(!QFile::exists(m_program + "/options.txt")); // not even made empty
    QCOMPARE(fresh.filePath(), m_user + "/options.txt");

    write(m_program + "/options.txt", "3\r\n");
    Options options(m_program, m_user, Options::ProgramFile::ReadOnly);
    options.load();
    QCOMPARE(options.scale(), TemperatureScale::Kelvin);
    options.setScale(TemperatureScale::Fahrenheit);
    QVERIFY(options.save());
    // The program file keeps its 3 while the new scale 2 goes to the per-user file.
    QCOMPARE(contents(m_program + "/options.txt"), QByteArray("3\r\n"));
    QCOMPARE(contents(m_user + "/options.txt"), QByteArray("2\r\n"));
}

// Builds main without an application object.
QTEST_APPLESS_MAIN(TestOptions)
// What shows a temperature hears of each new scale once, whether the user chose it or the file gave it.
void TestOptions::scaleChanged_onlyForAnotherScale()
{
    write(m_program + "/options.txt", "3\r\n");
    Options options(m_program, m_user);
    // The spy is attached before load, so the Kelvin read from the file counts as a change.
    // setScale(Kelvin) then repeats it and is not signalled, and the second Fahrenheit is not
    // signalled either, which leaves 2 signals: Kelvin, then Fahrenheit.
    QSignalSpy changed(&options, &Options::scaleChanged);
    options.load();
    options.setScale(TemperatureScale::Kelvin);
    options.setScale(TemperatureScale::Fahrenheit);
    options.setScale(TemperatureScale::Fahrenheit);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).value<TemperatureScale>(), TemperatureScale::Kelvin);
    QCOMPARE(changed.at(1).at(0).value<TemperatureScale>(), TemperatureScale::Fahrenheit);
}

#include "tst_options.moc"
