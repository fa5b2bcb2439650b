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
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");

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
    QString m_queueconf;
    QProcess m_cupsd;
};

void TestPrintCups::initTestCase()
{
    setupApplication();
    if (geteuid() != 0)
        QSKIP("the PDF printer's backend runs only for a scheduler started as root");
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
    for (const QString &tool : {cupsd, QStandardPaths::findExecutable("lpadmin", {"/usr/sbin"}), backend, ppd,
                                QStandardPaths::findExecutable("pdfinfo"), QStandardPaths::findExecutable("pdftotext")})
        if (tool.isEmpty() || !QFile::exists(tool))
            QSKIP("CUPS, the cups-pdf printer or poppler-utils is not installed");
    QVERIFY(m_dir.isValid());

    // Everything of this scheduler lives in the temporary directory; the filters run as user lp.
    const QString d = m_dir.path();
    QFile(d).setPermissions(QFile::permissions(d) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                            QFile::ExeGroup);
    for (const char *sub : {"spool", "cache", "state", "log", "out", "cpspool", "tmp"})
        QVERIFY(QDir(d).mkpath(sub));
    QFile(d + "/tmp").setPermissions(QFileDevice::Permissions(0x7777));
    QVERIFY(write(d + "/cupsd.conf", QString("Listen %1/cups.sock\nLogLevel info\nWebInterface No\nBrowsing No\n"
                                             "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                             "  Allow all\n</Location>\n")
                                         .arg(d)));
    QVERIFY(write(d + "/cups-files.conf",
                  QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                          "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                          "PageLog %1/log/page_log\nSystemGroup root\n")
                      .arg(d)));
    // The PDF backend reads a configuration of its own for each device name, from the system's CUPS directory;
    // this queue's name is unique to this run and its file goes with it.
    // A run that crashed left its file behind: those of runs no longer alive go.
    const QDir etc("/etc/cups");
    for (const QString &name : etc.entryList({"cups-pdf-zuzorov-test-*.conf"}, QDir::Files)) {
        const QString pid = name.section('-', -1).chopped(5);
        if (!QFile::exists("/proc/" + pid))
            QFile::remove(etc.filePath(name));
    }
    m_queue = QString("zuzorov-test-%1").arg(QCoreApplication::applicationPid());
    m_queueconf = QString("/etc/cups/cups-pdf-%1.conf").arg(m_queue);
    // Ghostscript is told not to turn pages by the direction of their text: the chart's text runs sideways
    // on a portrait page, and paper is not turned.
    QVERIFY(
        write(m_queueconf, QString("Out %1/out\nAnonDirName %1/out\nSpool %1/cpspool\nLog %1/log\nLabel 0\nGrp root\n"
                                   "GSCall %s -q -dCompatibilityLevel=%s -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite "
                                   "-sOutputFile=\"%s\" -dAutoRotatePages=/None -c -f %s\n")
                               .arg(d)));

    // The scheduler ends with this test program, even when the program crashes, and it never holds the test's
    // output open: CTest waits for that to close.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(d + "/log/cupsd.out");
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_cupsd.start(cupsd, {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
    const bool started =
        m_cupsd.waitForStarted() && QTest::qWaitFor([&] { return QFile::exists(d + "/cups.sock"); }, 60000);
    QVERIFY2(started, qPrintable("the private CUPS scheduler did not start: " + m_cupsd.errorString() + "\n" +
                                 contents(d + "/log/cupsd.out") + contents(d + "/log/error_log")));

    qputenv("CUPS_SERVER", QFile::encodeName(d + "/cups.sock"));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    int code = 0;
    const QString added =
        run("lpadmin",
            {"-p", m_queue, "-E", "-v", "cups-pdf:/" + m_queue, "-P", ppd, "-o", "pdftops-renderer-default=pdftops"},
            &code);
    QVERIFY2(code == 0, qPrintable(added));
    QCOMPARE(run("lpadmin", {"-d", m_queue}, &code), QString());
    QCOMPARE(code, 0);
}

void TestPrintCups::cleanupTestCase()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
    }
    if (!m_queueconf.isEmpty())
        QFile::remove(m_queueconf);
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

    // The job is done when the queue is empty again and the printer has written its file.
    const QDir out(m_dir.filePath("out"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !out.entryList({"*.pdf"}, QDir::Files).isEmpty() && run("lpstat", {"-o", m_queue}).trimmed().isEmpty(), 90000);
    const QStringList pdfs = out.entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);
    const QString pdf = out.filePath(pdfs.first());

    const QString info = run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(info);
    QVERIFY2(size.hasMatch() && size.captured(1).toDouble() < size.captured(2).toDouble(), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page rot:\\s+0\\n")), qPrintable(info));

    // Text does not survive the printer's PostScript stage, so the page is compared as a picture with the
    // same page printed straight to a PDF file with the printer's own page layout.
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
}

QTEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
