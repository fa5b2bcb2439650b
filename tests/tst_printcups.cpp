#include "printpage.h"
#include "setup.h"
#include "testfiles.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <sys/prctl.h>

namespace {

// The test printer's one filter, in the scheduler's directory of filters: it copies the job as it comes.
const QString copyFilter = QStringLiteral("/usr/lib/cups/filter/gziptoany");

// A printer that takes PDF and writes it out unchanged, on A4 paper it can print to the edge.
const char printerPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZUZPDF.PPD"
*Manufacturer: "Zuzorov"
*Product: "(PDF file)"
*ModelName: "Zuzorov test PDF file"
*ShortNickName: "Zuzorov test PDF file"
*NickName: "Zuzorov test PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsVersion: 2.2
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// Runs the scheduler's command, given after the directory, and when told to end (as this test program ends,
// even by a crash) ends the scheduler and removes the directory with everything the scheduler kept there.
const char keeper[] = R"sh(trap 'kill -KILL $! 2>/dev/null; wait; rm -rf -- "$0"; exit 0' TERM
"$@" &
wait
)sh";

bool write(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

QString run(const QString &program, const QStringList &args, int *code = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(30000);
    if (code)
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The first page of a PDF as a grey picture at 50 dots per inch.
QImage rendered(const QString &pdf, const QString &stem)
{
    run("pdftoppm", {"-r", "50", "-gray", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The share of a picture that is not white.
double ink(const QImage &image)
{
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).value() < 128;
    return double(dark) / (double(image.width()) * image.height());
}

// Mean difference of two grey pictures of one size, 0 for equal and 1 for black against white.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) / 255.0;
    return sum / (double(a.width()) * a.height());
}

} // namespace

// Printing for real: a private CUPS scheduler with a PDF printer as its default, "Print me a table" chosen
// from the File menu with the keyboard, and the page that comes out of the printer.
class TestPrintCups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printMenu_printsChartOnOnePage();

private:
    QTemporaryDir m_dir;
    QString m_queue;
    QString m_lpadmin;
    QString m_lpstat;
    QProcess m_cupsd;
};

void TestPrintCups::initTestCase()
{
    setupApplication();
    const struct {
        QString path;
        const char *what;
    } tools[] = {
        {QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"}), "the CUPS scheduler cupsd (cups-daemon)"},
        {QStandardPaths::findExecutable("lpadmin", {"/usr/sbin", "/sbin"}), "CUPS's lpadmin (cups-client)"},
        {QStandardPaths::findExecutable("lpstat"), "CUPS's lpstat (cups-client)"},
        {QFile::exists(copyFilter) ? copyFilter : QString(), "CUPS's filter gziptoany (cups-core-drivers)"},
        {QStandardPaths::findExecutable("setpriv"), "setpriv (util-linux)"},
        {QStandardPaths::findExecutable("pdfinfo"), "pdfinfo (poppler-utils)"},
        {QStandardPaths::findExecutable("pdftotext"), "pdftotext (poppler-utils)"},
        {QStandardPaths::findExecutable("pdftoppm"), "pdftoppm (poppler-utils)"},
    };
    for (const auto &tool : tools)
        if (tool.path.isEmpty())
            QSKIP(qPrintable(QString("%1 is not installed").arg(tool.what)));
    const QString cupsd = tools[0].path;
    m_lpadmin = tools[1].path;
    m_lpstat = tools[2].path;
    const QString setpriv = tools[4].path;
    QVERIFY(m_dir.isValid());

    // Everything of this scheduler lives in the temporary directory: its configuration, spool, cache, state,
    // logs and the printer's output. When started as root it runs its filters as user lp, who must reach them.
    const QString d = m_dir.path();
    QFile(d).setPermissions(QFile::permissions(d) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                            QFile::ExeGroup);
    for (const char *sub : {"spool", "cache", "state", "log", "out", "tmp"})
        QVERIFY(QDir(d).mkpath(sub));
    QFile(d + "/tmp").setPermissions(QFileDevice::Permissions(0x7777));
    // Only this test's clients, through a socket in the directory, with no password asked of any user.
    QVERIFY(write(d + "/cupsd.conf",
                  QString("Listen %1/cups.sock\nLogLevel debug\nWebInterface No\nBrowsing No\n"
                          "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
                          "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                          "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                      .arg(d)));
    // A printer's device may be a file; its printcap and keys stay here too.
    QVERIFY(write(d + "/cups-files.conf",
                  QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                          "TempDir %1/tmp\nServerKeychain %1/ssl\nPrintcap %1/printcap\n"
                          "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                          "SystemGroup root\nFileDevice Yes\n")
                      .arg(d)));
    QVERIFY(write(d + "/printer.ppd", QString::fromLatin1(printerPpd)));

    // The scheduler runs under a keeper that ends as this test program ends, even when the program crashes, and
    // then ends the scheduler and removes the directory; the scheduler ends with its keeper too, however the
    // keeper ends. Neither holds the test's output open: CTest waits for that to close. The scheduler finds no
    // system message bus, so no colour manager or service manager hears of its printer.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + d + "/no-system-bus");
    env.remove("NOTIFY_SOCKET");
    m_cupsd.setProcessEnvironment(env);
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(d + "/log/cupsd.out");
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start("/bin/sh", {"-c", QString::fromLatin1(keeper), d, setpriv, "--pdeathsig", "KILL", "--", cupsd, "-f",
                              "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
    const auto listening = [&d] { return QFile::exists(d + "/cups.sock"); };
    const bool started =
        m_cupsd.waitForStarted() &&
        QTest::qWaitFor([&] { return listening() || m_cupsd.state() == QProcess::NotRunning; }, 60000) && listening();
    QVERIFY2(started, qPrintable("the private CUPS scheduler did not start: " + m_cupsd.errorString() + "\n" +
                                 contents(d + "/log/cupsd.out") + contents(d + "/log/error_log")));

    // The programs this test starts, the program's printing among them, talk to this scheduler alone and keep
    // their temporary files here.
    qputenv("CUPS_SERVER", QFile::encodeName(d + "/cups.sock"));
    qputenv("TMPDIR", QFile::encodeName(d + "/tmp"));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    m_queue = "zuzorov-test";
    int code = 0;
    const QString added =
        run(m_lpadmin,
            {"-p", m_queue, "-E", "-v", QUrl::fromLocalFile(d + "/out/page.pdf").toString(QUrl::FullyEncoded), "-P",
             d + "/printer.ppd"},
            &code);
    QVERIFY2(code == 0, qPrintable(added));
    QCOMPARE(run(m_lpadmin, {"-d", m_queue}, &code), QString());
    QCOMPARE(code, 0);
}

void TestPrintCups::cleanupTestCase()
{
    // The scheduler's keeper ends it and removes the directory.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
    }
}

void TestPrintCups::printMenu_printsChartOnOnePage()
{
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), m_queue);

    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // Any message box here would mean that nothing was printed.
    QString message;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    watch.start(100);

    // File, then Print me a table, from the keyboard.
    QTest::keyClick(f.chart.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("fileMenu"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY2(message.isEmpty(), qPrintable(message));

    // The job is done when no job waits or prints and one has ended; the printer wrote it to its file.
    auto jobs = [this](const char *which) {
        return run(m_lpstat, {"-W", which, "-o", m_queue}).split('\n', Qt::SkipEmptyParts);
    };
    const QString errorLog = m_dir.filePath("log/error_log");
    QTRY_VERIFY2_WITH_TIMEOUT(jobs("not-completed").isEmpty() && !jobs("completed").isEmpty(),
                              qPrintable(jobs("all").join('\n') + "\n" + contents(errorLog)), 90000);
    QCOMPARE(jobs("completed").size(), 1);
    const QDir out(m_dir.filePath("out"));
    QCOMPARE(out.entryList(QDir::Files), QStringList{"page.pdf"});
    const QString pdf = out.filePath("page.pdf");

    const QString info = run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(info);
    QVERIFY2(size.hasMatch() && size.captured(1).toDouble() < size.captured(2).toDouble(), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page rot:\\s+0\\n")), qPrintable(info));

    // The page is compared with the same page printed straight to a PDF file with the printer's own page
    // layout: as a picture, and by its text, which the printer keeps.
    QPrinter direct(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QString reference = m_dir.filePath("reference.pdf");
    direct.setOutputFormat(QPrinter::PdfFormat);
    direct.setOutputFileName(reference);
    direct.setPageLayout(QPrinter(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution).pageLayout());
    QVERIFY(PrintPage::printPage(&direct));
    const QImage printed = rendered(pdf, m_dir.filePath("printed"));
    const QImage expected = rendered(reference, m_dir.filePath("expected"));
    QVERIFY(!printed.isNull());
    QCOMPARE(printed.size(), expected.size());
    QVERIFY2(ink(expected) > 0.05, "the reference page is blank");
    const double difference = meanDifference(printed, expected);
    QVERIFY2(difference < 0.02, qPrintable(QString("pages differ by %1").arg(difference)));

    const QString text = run("pdftotext", {pdf, "-"});
    QVERIFY2(text.contains(elementName(1)), qPrintable(text));
    QCOMPARE(text, run("pdftotext", {reference, "-"}));
}

QTEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
