#include "catalogue.h"
#include "chartwindow.h"
#include "module1.h"
#include "options.h"
#include "printpage.h"
#include "setup.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The printed chart page: what lands on paper, and what the user is told when nothing can be printed.
class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printToPdf_givesOnePortraitPageWithWholeChart();
    void noPrinter_tellsTheUser_data();
    void noPrinter_tellsTheUser();
    void rightToLeft_pictureStaysLeftToRight();

private:
    QTemporaryDir m_dir;
};

void TestPrintPage::initTestCase()
{
    setupApplication();
    QVERIFY(m_dir.isValid());
}

void TestPrintPage::printToPdf_givesOnePortraitPageWithWholeChart()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed page");

    const QString pdf = m_dir.filePath("chart.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QCOMPARE(PrintPage::size(), QSize(768, 1024)); // 8 by 10 2/3 inches
    QVERIFY(PrintPage::printPage(&printer));

    const QString info = run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(info);
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() < size.captured(2).toDouble()); // portrait

    const QString text = run("pdftotext", {pdf, "-"});
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (int n = 1; n <= 109; ++n) {
        const QString symbol = QString::fromLatin1(element(n).symbol);
        QVERIFY2(words.contains(symbol), qPrintable(symbol));
        QVERIFY2(text.contains(QString::fromLatin1(element(n).name)), element(n).name);
    }
    QVERIFY(text.contains("(267)"));
    QVERIFY(text.contains("Zuzorov provided by Dezeri Vuzavudurez"));
    QVERIFY(text.contains("www.zuzorov.example"));
}

void TestPrintPage::noPrinter_tellsTheUser_data()
{
    QTest::addColumn<bool>("havePrinter");
    QTest::newRow("no printer") << false;
    QTest::newRow("printer fails") << true;
}

void TestPrintPage::noPrinter_tellsTheUser()
{
    QFETCH(bool, havePrinter);
    Module1 module;
    module.loadtemps();
    Options options(m_dir.path(), m_dir.filePath("user"));
    ChartWindow chart(module, options);
    const QString unwritable = m_dir.filePath("no/such/dir/out.pdf");
    chart.setPrinterFactory([havePrinter, unwritable]() -> std::unique_ptr<QPrinter> {
        if (!havePrinter)
            return nullptr;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(unwritable);
        return printer;
    });
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    QString shown;
    QTimer::singleShot(0, &chart, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            shown = box->text();
            box->accept();
        }
    });
    chart.findChild<QAction *>("mnuprint")->trigger();
    QVERIFY2(shown.startsWith("Nothing was printed"), qPrintable(shown));
    QVERIFY(!QFile::exists(unwritable));
}

void TestPrintPage::rightToLeft_pictureStaysLeftToRight()
{
    auto picture = [](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QImage image(PrintPage::pictureWidth, PrintPage::pictureHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PrintPage::drawPicture(painter);
        return image;
    };
    const QImage ltr = picture(Qt::LeftToRight);
    const QImage rtl = picture(Qt::RightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(ltr == rtl);
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
