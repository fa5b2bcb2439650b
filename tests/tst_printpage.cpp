#include "printpage.h"
#include "setup.h"
#include "textrecorder.h"
#include "translations.h"
#include "uitest.h"
#include "valuetext.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed picture as a reader holds the page: the chart is drawn turned a quarter turn clockwise onto the
// portrait picture, so everything recorded is turned back before it is compared.
struct RecordedChart {
    RecordedChart() : page(QSize(PrintPage::pictureWidth, PrintPage::pictureHeight))
    {
        QPainter painter(&page);
        PrintPage::drawPicture(painter);
        painter.end();
        const QTransform turnBack = QTransform().translate(PrintPage::pictureWidth, 0).rotate(90).inverted();
        for (TextRecorder::Text &t : page.texts)
            t.rect = turnBack.mapRect(t.rect);
        for (QRectF &b : page.boxes)
            b = turnBack.mapRect(b);
        for (QLineF &l : page.lines)
            l = turnBack.map(l);
    }

    // The box of element n: the one that carries its symbol.
    QRectF elementBox(int n) const
    {
        if (const TextRecorder::Text *symbol = text(symbolText(element(n))))
            for (const QRectF &b : page.boxes)
                if (within(symbol->rect, b))
                    return b;
        return {};
    }

    // The first text that reads exactly so, or null.
    const TextRecorder::Text *text(const QString &wanted) const
    {
        for (const TextRecorder::Text &t : page.texts)
            if (t.text == wanted)
                return &t;
        return nullptr;
    }

    // The texts whose centre lies inside a box, top to bottom.
    QList<TextRecorder::Text> textsIn(const QRectF &box) const
    {
        QList<TextRecorder::Text> inside;
        for (const TextRecorder::Text &t : page.texts)
            if (box.contains(t.rect.center()))
                inside.append(t);
        std::sort(inside.begin(), inside.end(),
                  [](const TextRecorder::Text &a, const TextRecorder::Text &b) { return a.rect.top() < b.rect.top(); });
        return inside;
    }

    TextRecorder page;
};

QStringList textsOf(const QList<TextRecorder::Text> &texts)
{
    QStringList strings;
    for (const TextRecorder::Text &t : texts)
        strings.append(t.text);
    return strings;
}

// The page as the printer would get it, printed straight to a PDF file in the layout a saved PDF takes.
bool printStraightToPdf(const QString &pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(PrintPage::pdfLayout());
    printer.setOutputFileName(pdf);
    return PrintPage::printPage(&printer);
}

QString pageSize(const QString &pdf)
{
    return QRegularExpression("Page size:\\s+([^\\n]*)\\n").match(run("pdfinfo", {pdf})).captured(1);
}

// The first page of a PDF as a grey picture at 50 dots per inch.
QImage rendered(const QString &pdf, const QString &stem)
{
    run("pdftoppm", {"-r", "50", "-gray", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// What the message box that says nothing was printed showed: its texts, and its buttons by their texts.
struct SeenOffer {
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString focused; // the button with the keyboard focus as the box comes up
};

// On the message box: notes what it shows, then presses the keys.
ModalSteps::Step answerOffer(SeenOffer *seen, QList<Qt::Key> keys)
{
    return [seen, keys](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (!box)
            return ModalSteps::refuse(window);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->informativeText = box->informativeText();
        seen->icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            seen->buttons.append(b->text());
        seen->buttons.sort();
        seen->defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (auto *b = qobject_cast<QAbstractButton *>(QApplication::focusWidget()))
            seen->focused = b->text();
        for (Qt::Key key : keys)
            ModalSteps::press(box, key);
    };
}

// What the file dialog showed as it came up.
struct SeenFileDialog {
    bool isFileDialog = false;
    QString title;
    QString folder;
    QString name;
    QStringList filters;
    bool saves = false;
};

// Notes where the file dialog opened and the name it offers.
void noteFileDialog(SeenFileDialog *seen, QFileDialog *dialog)
{
    seen->isFileDialog = true;
    seen->title = dialog->windowTitle();
    seen->folder = dialog->directory().absolutePath();
    seen->name = requireChild<QLineEdit>(dialog, "fileNameEdit")->text();
    seen->filters = dialog->nameFilters();
    seen->saves = dialog->acceptMode() == QFileDialog::AcceptSave;
}

// In the file dialog: notes it, types name over the name it offers (when one is given), does what is to be done
// just before, and presses Return.
ModalSteps::Step saveAs(SeenFileDialog *seen, const QString &name = QString(),
                        const std::function<void()> &justBefore = {})
{
    return [seen, name, justBefore](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (!dialog)
            return ModalSteps::refuse(window);
        noteFileDialog(seen, dialog);
        if (!name.isNull())
            requireChild<QLineEdit>(dialog, "fileNameEdit")->setText(name);
        if (justBefore)
            justBefore();
        ModalSteps::press(dialog, Qt::Key_Return);
    };
}

// The files and folders in a folder, hidden ones too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// The printed chart page: what lands on paper, and when nothing can be printed, what the user is told and the same
// page saved as a PDF file.
class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void printToPdf_givesOnePortraitPageWithWholeChart();
    void printerReady_printsAtOnce();
    void noPrinter_offersAPdf_data();
    void noPrinter_offersAPdf();
    void offer_isAnsweredFromTheKeyboard_data();
    void offer_isAnsweredFromTheKeyboard();
    void savedPdf_isThePagePrintedStraightToPdf_data();
    void savedPdf_isThePagePrintedStraightToPdf();
    void savedPdf_isOnTheLocalesPaper_data();
    void savedPdf_isOnTheLocalesPaper();
    void fileDialog_opensInTheDocumentsFolder_data();
    void fileDialog_opensInTheDocumentsFolder();
    void nameWithoutPdf_getsPdf_data();
    void nameWithoutPdf_getsPdf();
    void existingFile_isReplacedOnlyOnceTheDialogAsked_data();
    void existingFile_isReplacedOnlyOnceTheDialogAsked();
    void failedSave_saysWhereAndWhyAndLeavesNoFile_data();
    void failedSave_saysWhereAndWhyAndLeavesNoFile();
    void rightToLeft_pictureStaysLeftToRight();
    void picture_leavesThePainterAsItFoundIt();
    void key_explainsHydrogensBoxAboveTheTransitionMetals_data();
    void key_explainsHydrogensBoxAboveTheTransitionMetals();
    void seriesRows_areMarkedBesideTheirFirstElement();

private:
    // Prints with no printer, from the File menu as a user does.
    static void printWithoutPrinter(ChartWindow *chart);
    // What the test's home holds, but for Qt's own settings, which its file dialog keeps in the first home.
    QStringList homeEntries() const
    {
        QStringList home = entries(m_home);
        home.removeAll(".config");
        return home;
    }
    // Saves as a PDF through the offer and the file dialog, with name typed in it.
    static void saveThroughTheDialog(ChartWindow *chart, const QString &name);

    QTemporaryDir m_dir;
    int m_test = 0;
    // A home of each test's own, with its documents folder, and a chart window that prints on no printer.
    QString m_home;
    QString m_documents;
    std::unique_ptr<ChartFixture> m_chart;
};

void TestPrintPage::initTestCase()
{
    setupApplication();
    QVERIFY(m_dir.isValid());
    // The documents folder and Qt's own file dialog settings go by the home of each test.
    qunsetenv("XDG_CONFIG_HOME");
    // No printer, whatever this machine has: the print scheduler asked is one that does not run.
    qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath("no-cups.sock")));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
}

void TestPrintPage::init()
{
    m_home = m_dir.filePath(QString("home%1").arg(++m_test));
    m_documents = m_home + "/Documents";
    QVERIFY(QDir().mkpath(m_documents));
    qputenv("HOME", QFile::encodeName(m_home));
    m_chart = std::make_unique<ChartFixture>();
    m_chart->chart->setPrinterFactory([] { return nullptr; });
}

void TestPrintPage::printWithoutPrinter(ChartWindow *chart)
{
    if (!chart->isVisible()) {
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
    }
    requireChild<QAction>(chart, "printAction")->trigger();
}

void TestPrintPage::saveThroughTheDialog(ChartWindow *chart, const QString &name)
{
    SeenOffer offer;
    SeenFileDialog dialog;
    ModalSteps steps({answerOffer(&offer, {Qt::Key_Return}), saveAs(&dialog, name)});
    printWithoutPrinter(chart);
    QCOMPARE(steps.done, 2);
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join('\n')));
    QVERIFY(dialog.isFileDialog);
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
        const QString symbol = symbolText(element(n));
        QVERIFY2(words.contains(symbol), qPrintable(symbol));
        QVERIFY2(text.contains(QString::fromLatin1(element(n).name)), element(n).name);
    }
    QVERIFY(text.contains("(267)"));
    QVERIFY(text.contains("Zuzorov provided by Dezeri Vuzavudurez"));
    QVERIFY(text.contains("www.zuzorov.example"));

    // The chart fills the page, turned to portrait: its words reach nearly across the paper both ways.
    const QString boxes = run("pdftotext", {"-bbox", pdf, "-"});
    const auto page = QRegularExpression("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"").match(boxes);
    QVERIFY(page.hasMatch());
    QRectF covered;
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">");
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        covered |= QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    QVERIFY2(covered.width() > 0.8 * page.captured(1).toDouble() &&
                 covered.height() > 0.8 * page.captured(2).toDouble(),
             qPrintable(QString("the words cover %1 x %2 points").arg(covered.width()).arg(covered.height())));
}

void TestPrintPage::printerReady_printsAtOnce()
{
    const QString pdf = m_dir.filePath("printer.pdf");
    m_chart->chart->setPrinterFactory([pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    ModalSteps none({});
    printWithoutPrinter(m_chart->chart.get());
    QVERIFY2(none.unexpected.isEmpty(), qPrintable(none.unexpected.join('\n')));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(entries(m_documents).isEmpty());
}

void TestPrintPage::noPrinter_offersAPdf_data()
{
    QTest::addColumn<bool>("havePrinter");
    QTest::newRow("no printer") << false;
    QTest::newRow("printer fails") << true;
}

void TestPrintPage::noPrinter_offersAPdf()
{
    QFETCH(bool, havePrinter);
    const QString unwritable = m_dir.filePath("no/such/dir/out.pdf");
    m_chart->chart->setPrinterFactory([havePrinter, unwritable]() -> std::unique_ptr<QPrinter> {
        if (!havePrinter)
            return nullptr;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(unwritable);
        return printer;
    });

    // The same words as ever, and the offer beside them; Esc answers Cancel, and nothing is written.
    SeenOffer offer;
    ModalSteps steps({answerOffer(&offer, {Qt::Key_Escape})});
    printWithoutPrinter(m_chart->chart.get());
    QCOMPARE(steps.done, 1);
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join('\n')));
    QCOMPARE(offer.title, QString("Zuzorov"));
    QCOMPARE(offer.text, QString("Nothing was printed: no printer is ready to print the table."));
    QCOMPARE(offer.informativeText, QString("You can save the page as a PDF file instead."));
    QCOMPARE(offer.icon, QMessageBox::Warning);
    QCOMPARE(offer.buttons, (QStringList{"&Save as PDF…", "Cancel"}));
    QCOMPARE(offer.defaultButton, QString("&Save as PDF…"));
    QCOMPARE(offer.focused, QString("&Save as PDF…"));
    QVERIFY(!QFile::exists(unwritable));
    QVERIFY(entries(m_documents).isEmpty());
    QCOMPARE(homeEntries(), QStringList{"Documents"});
}

void TestPrintPage::offer_isAnsweredFromTheKeyboard_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<bool>("opensTheDialog");
    QTest::newRow("Return saves") << QList<Qt::Key>{Qt::Key_Return} << true;
    QTest::newRow("keypad Enter saves") << QList<Qt::Key>{Qt::Key_Enter} << true;
    QTest::newRow("Space saves") << QList<Qt::Key>{Qt::Key_Space} << true;
    QTest::newRow("Alt+S saves") << QList<Qt::Key>{} << true;
    QTest::newRow("Esc cancels") << QList<Qt::Key>{Qt::Key_Escape} << false;
    QTest::newRow("Tab, Return cancels") << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return} << false;
    QTest::newRow("Tab, Space cancels") << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Space} << false;
    QTest::newRow("Tab, Tab, Return saves") << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << true;
}

void TestPrintPage::offer_isAnsweredFromTheKeyboard()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(bool, opensTheDialog);
    SeenOffer offer;
    SeenFileDialog dialog;
    auto answer = keys.isEmpty()
                      ? ModalSteps::Step([](QWidget *box) { ModalSteps::press(box, Qt::Key_S, Qt::AltModifier); })
                      : answerOffer(&offer, keys);
    // The file dialog, if it comes, is left with Esc.
    ModalSteps steps({answer, [&dialog](QWidget *window) {
                          dialog.isFileDialog = qobject_cast<QFileDialog *>(window);
                          ModalSteps::press(window, Qt::Key_Escape);
                      }});
    printWithoutPrinter(m_chart->chart.get());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(steps.done, opensTheDialog ? 2 : 1);
    QCOMPARE(dialog.isFileDialog, opensTheDialog);
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join('\n')));
    QVERIFY(entries(m_documents).isEmpty());
}

void TestPrintPage::savedPdf_isThePagePrintedStraightToPdf_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name"); // the file's name as offered
    QTest::newRow("en") << "en"
                        << "Chart of the elements.pdf";
    QTest::newRow("fr") << "fr"
                        << "Tableau des éléments.pdf";
}

void TestPrintPage::savedPdf_isThePagePrintedStraightToPdf()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftotext, pdfinfo and pdftoppm (poppler-utils) are needed to read the saved page");
    QFETCH(QString, language);
    QFETCH(QString, name);
    const Translations translations({language});

    // Return takes the offer, and Return again saves under the name offered.
    saveThroughTheDialog(m_chart->chart.get(), QString());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(m_documents), QStringList{name});
    const QString saved = QDir(m_documents).filePath(name);
    const QString straight = m_dir.filePath("straight-" + language + ".pdf");
    QVERIFY(printStraightToPdf(straight));

    // The same page: its size, its picture and its text, every element's name in the language among it.
    QVERIFY(!pageSize(straight).isEmpty());
    QCOMPARE(pageSize(saved), pageSize(straight));
    QVERIFY2(run("pdfinfo", {saved}).contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(saved));
    const QImage expected = rendered(straight, m_dir.filePath("straight-" + language));
    const QImage picture = rendered(saved, m_dir.filePath("saved-" + language));
    QVERIFY(!expected.isNull());
    QVERIFY(picture == expected);
    const QString text = run("pdftotext", {saved, "-"});
    QCOMPARE(text, run("pdftotext", {straight, "-"}));
    for (int n = 1; n <= elementCount; ++n)
        QVERIFY2(text.contains(elementName(n)), qPrintable(elementName(n)));
    QVERIFY(text.contains(QCoreApplication::translate("PrintPage", "Atomic weight")));
    // An ordinary file, as others are made: readable and writable as the user's umask allows.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat file {};
    QCOMPARE(stat(QFile::encodeName(saved).constData(), &file), 0);
    QCOMPARE(file.st_mode & 0777, 0666 & ~mask);
}

void TestPrintPage::savedPdf_isOnTheLocalesPaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("points"); // the paper, as the PDF's media box gives it
    const QSize letter(612, 792);
    const QSize a4(595, 842);
    QTest::newRow("en_US: Letter") << "en_US" << letter;
    QTest::newRow("de_DE: A4") << "de_DE" << a4;
    QTest::newRow("fr_FR: A4") << "fr_FR" << a4;
    QTest::newRow("en_GB, imperial but not US: A4") << "en_GB" << a4;
    QTest::newRow("C: A4") << "C" << a4;
}

// With no printer, the PDF's paper is the one the user's locale measures in.
void TestPrintPage::savedPdf_isOnTheLocalesPaper()
{
    QFETCH(QString, locale);
    QFETCH(QSize, points);
    const QString path = m_dir.filePath("paper-" + locale + ".pdf");
    QString error;
    QVERIFY2(PrintPage::savePdf(path, &error, QLocale(locale)), qPrintable(error));
    const QString pdf = QString::fromLatin1(contents(path));
    const auto box = QRegularExpression("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]").match(pdf);
    QVERIFY(box.hasMatch());
    QCOMPARE(QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble())), points);
}

void TestPrintPage::fileDialog_opensInTheDocumentsFolder_data()
{
    QTest::addColumn<QString>("documents"); // the documents folder, under the home; none: there is none
    QTest::addColumn<QString>("userDirs");  // the line of user-dirs.dirs that names it, if any
    QTest::addColumn<QString>("opensIn");   // under the home
    QTest::newRow("Documents") << "Documents" << QString() << "Documents";
    QTest::newRow("named by user-dirs.dirs") << "Papiers"
                                             << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\""
                                             << "Papiers";
    QTest::newRow("no documents folder") << QString() << QString() << QString();
    QTest::newRow("user-dirs.dirs names a missing one") << QString() << "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"" << QString();
}

void TestPrintPage::fileDialog_opensInTheDocumentsFolder()
{
    QFETCH(QString, documents);
    QFETCH(QString, userDirs);
    QFETCH(QString, opensIn);
    QVERIFY(QDir(m_documents).removeRecursively());
    if (!documents.isEmpty())
        QVERIFY(QDir(m_home).mkpath(documents));
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(m_home).mkpath(".config"));
        QFile dirs(m_home + "/.config/user-dirs.dirs");
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(userDirs.toUtf8() + "\n");
    }

    SeenOffer offer;
    SeenFileDialog dialog;
    ModalSteps steps({answerOffer(&offer, {Qt::Key_Return}), [&dialog](QWidget *window) {
                          if (auto *fileDialog = qobject_cast<QFileDialog *>(window))
                              noteFileDialog(&dialog, fileDialog);
                          ModalSteps::press(window, Qt::Key_Escape);
                      }});
    printWithoutPrinter(m_chart->chart.get());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(steps.done, 2);
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join('\n')));
    QVERIFY(dialog.isFileDialog);
    QVERIFY(dialog.saves);
    QCOMPARE(dialog.title, QString("Save as PDF"));
    QCOMPARE(dialog.folder, opensIn.isEmpty() ? m_home : m_home + "/" + opensIn);
    QCOMPARE(dialog.name, QString("Chart of the elements.pdf"));
    QCOMPARE(dialog.filters, QStringList{"PDF files (*.pdf)"});
    // Nothing saved.
    QCOMPARE(homeEntries(), documents.isEmpty() ? QStringList{} : QStringList{documents});
    if (!documents.isEmpty())
        QVERIFY(entries(QDir(m_home).filePath(documents)).isEmpty());
}

void TestPrintPage::nameWithoutPdf_getsPdf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no suffix") << "elements"
                               << "elements.pdf";
    QTest::newRow("another suffix") << "elements.txt"
                                    << "elements.txt.pdf";
    QTest::newRow("ends in a dot") << "elements."
                                   << "elements..pdf";
    QTest::newRow(".pdf") << "elements.pdf"
                          << "elements.pdf";
    QTest::newRow(".PDF") << "elements.PDF"
                          << "elements.PDF";
}

void TestPrintPage::nameWithoutPdf_getsPdf()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo (poppler-utils) is needed to read the saved page");
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    saveThroughTheDialog(m_chart->chart.get(), typed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(m_documents), QStringList{saved});
    QVERIFY(run("pdfinfo", {QDir(m_documents).filePath(saved)}).contains("Pages:"));
}

void TestPrintPage::existingFile_isReplacedOnlyOnceTheDialogAsked_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("comesAgain"); // the dialog comes again with ".pdf" added, to ask about that file
    QTest::newRow("typed whole") << "old.pdf"
                                 << "old.pdf" << false;
    QTest::newRow(".pdf added by the dialog") << "old.pdf"
                                              << "old" << false;
    QTest::newRow(".pdf added after another suffix") << "old.txt.pdf"
                                                     << "old.txt" << true;
}

void TestPrintPage::existingFile_isReplacedOnlyOnceTheDialogAsked()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(bool, comesAgain);
    const QString path = QDir(m_documents).filePath(existing);
    write(path, "old");
    QVERIFY(QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    // Asked whether to replace it, No: the dialog stays, and Esc leaves it. Then Yes.
    for (const bool replace : {false, true}) {
        SeenOffer offer;
        SeenFileDialog first;
        SeenFileDialog again;
        QString question;
        QList<ModalSteps::Step> steps{answerOffer(&offer, {Qt::Key_Return}), saveAs(&first, typed)};
        if (comesAgain)
            steps.append(saveAs(&again));
        steps.append([&question, replace](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box)
                return ModalSteps::refuse(window);
            question = box->text();
            // No is the default: Return answers it, and Alt+Y answers Yes.
            if (replace)
                ModalSteps::press(box, Qt::Key_Y, Qt::AltModifier);
            else
                ModalSteps::press(box, Qt::Key_Return);
        });
        if (!replace)
            steps.append(ModalSteps::pressing(Qt::Key_Escape));
        ModalSteps answers(steps);
        printWithoutPrinter(m_chart->chart.get());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(answers.done, steps.size());
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join('\n')));
        if (comesAgain) {
            QVERIFY(again.isFileDialog);
            QCOMPARE(again.folder, m_documents);
            QCOMPARE(again.name, existing);
        }
        QCOMPARE(question, existing + " already exists.\nDo you want to replace it?");
        QCOMPARE(entries(m_documents), QStringList{existing});
        if (!replace) {
            QCOMPARE(contents(path), QByteArray("old"));
        } else {
            QVERIFY(contents(path).startsWith("%PDF-"));
            // QSaveFile keeps the permissions of the file it replaces.
            QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        }
    }
}

void TestPrintPage::failedSave_saysWhereAndWhyAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // how the reason begins, after the path
    QTest::newRow("read-only folder") << "read-only"
                                      << "Permission denied";
    QTest::newRow("no such folder") << "no folder"
                                    << "Not a directory";
    QTest::newRow("full disk") << "full"
                               << "the page could not be written whole";
    QTest::newRow("disk full after the header") << "cut short"
                                                << "the page could not be written whole";
}

void TestPrintPage::failedSave_saysWhereAndWhyAndLeavesNoFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QString folder = m_documents;
    std::function<void()> fail;    // just before Return in the file dialog
    std::function<void()> recover; // as the warning comes
    if (fault == "read-only") {
        folder = m_home + "/read-only";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                             QFile::ReadGroup | QFile::ExeGroup));
        if (geteuid() == 0) {
            // Root writes anywhere: the save is made as "nobody", who may enter the folder but not write in it.
            for (const QString &dir : {m_dir.path(), m_home})
                QVERIFY(QFile(dir).setPermissions(QFile(dir).permissions() | QFile::ExeOther | QFile::ReadOther));
            fail = [] {
                setfsgid(65534);
                setfsuid(65534);
            };
            recover = [] {
                setfsuid(0);
                setfsgid(0);
                makeDumpableAgain();
            };
        }
    } else if (fault == "no folder") {
        // Not even root can make a file in a folder under a regular file.
        write(m_home + "/file", "");
        folder = m_home + "/file/folder";
    } else if (fault == "full" || fault == "cut short") {
        // No file may grow past one byte, or past a few kilobytes: every write fails as on a full disk, at once or
        // once the PDF's header and its first objects are written.
        std::signal(SIGXFSZ, SIG_IGN);
        auto saved = std::make_shared<rlimit>();
        getrlimit(RLIMIT_FSIZE, saved.get());
        const rlim_t limit = fault == "full" ? 1 : 8192;
        fail = [saved, limit] {
            rlimit tiny = *saved;
            tiny.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &tiny);
        };
        recover = [saved] { setrlimit(RLIMIT_FSIZE, saved.get()); };
    }
    const QStringList before = homeEntries();
    const QString path = folder + "/chart.pdf";

    SeenOffer offer;
    SeenFileDialog dialog;
    QString warning;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalSteps steps({answerOffer(&offer, {Qt::Key_Return}), saveAs(&dialog, path, fail),
                      [&warning, &icon, recover](QWidget *window) {
                          if (recover)
                              recover();
                          auto *box = qobject_cast<QMessageBox *>(window);
                          if (!box)
                              return ModalSteps::refuse(window);
                          warning = box->text();
                          icon = box->icon();
                          ModalSteps::press(box, Qt::Key_Return);
                      }});
    printWithoutPrinter(m_chart->chart.get());
    if (recover)
        recover();
    // As the test ends, the sanitized build's leak check looks into the process, which only a dumpable one allows.
    QCOMPARE(prctl(PR_GET_DUMPABLE), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(steps.done, 3);
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join('\n')));
    const QString says = "The table was not saved as a PDF.\n\n" + path + ": ";
    QVERIFY2(warning.startsWith(says + reason), qPrintable(warning));
    QCOMPARE(icon, QMessageBox::Warning);
    // Nothing left behind: no file, whole or in part, and no hidden one.
    QCOMPARE(homeEntries(), before);
    if (QFileInfo(folder).isDir())
        QVERIFY(entries(folder).isEmpty());
    QVERIFY(entries(m_documents).isEmpty());
}

// Started with -reverse, the windows mirror; the printed chart reads left to right all the same.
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

// The picture is drawn into whatever the caller paints, at the caller's place and in the caller's pen.
void TestPrintPage::picture_leavesThePainterAsItFoundIt()
{
    QImage image(PrintPage::pictureWidth, PrintPage::pictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(3, 4);
    painter.setPen(QPen(Qt::red, 3));
    painter.setFont(QFont("DejaVu Sans", 17));
    PrintPage::drawPicture(painter);
    QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 4));
    QCOMPARE(painter.pen(), QPen(Qt::red, 3));
    QCOMPARE(painter.font(), QFont("DejaVu Sans", 17));
}

void TestPrintPage::key_explainsHydrogensBoxAboveTheTransitionMetals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("boxLines");     // as a box shows them, top to bottom
    QTest::addColumn<QStringList>("explanations"); // beside each line of the box in turn
    QTest::addColumn<QString>("note");             // under the explanations

    QTest::newRow("en") << "en" << QStringList{"1", "H", "1.0079", "Hydrogen"}
                        << QStringList{"Atomic number", "Symbol", "Atomic weight", "Name"}
                        << "A weight in parentheses is the mass number of the longest-lived isotope.";
    QTest::newRow("fr") << "fr" << QStringList{"1", "H", "1.0079", "Hydrogène"}
                        << QStringList{"Numéro atomique", "Symbole", "Masse atomique", "Nom"}
                        << "Une masse entre parenthèses est le nombre de masse de l’isotope à la plus longue durée "
                           "de vie.";
}

void TestPrintPage::key_explainsHydrogensBoxAboveTheTransitionMetals()
{
    QFETCH(QString, language);
    QFETCH(QStringList, boxLines);
    QFETCH(QStringList, explanations);
    QFETCH(QString, note);
    const Translations translations({language});
    const RecordedChart chart;

    // The key is the one box larger than an element's.
    const QRectF hydrogen = chart.elementBox(1);
    QVERIFY(!hydrogen.isEmpty());
    QList<QRectF> large;
    for (const QRectF &b : chart.page.boxes)
        if (b.width() > 1.2 * hydrogen.width() && b.height() > 1.2 * hydrogen.height())
            large.append(b);
    QCOMPARE(large.size(), 1);
    const QRectF key = large.first();

    // It stands in the gap above the transition metals, clear of every element and of the title.
    const QRectF scandium = chart.elementBox(21);
    const QRectF zinc = chart.elementBox(30);
    QVERIFY(key.left() >= scandium.left() && key.right() <= zinc.right());
    QVERIFY(key.bottom() <= scandium.top());
    for (int n = 1; n <= elementCount; ++n)
        QVERIFY2(!key.intersects(chart.elementBox(n)), element(n).symbol);
    for (const TextRecorder::Text &t : chart.page.texts)
        if (t.text.contains("zuzorov", Qt::CaseInsensitive))
            QVERIFY2(t.rect.bottom() <= key.top(), qPrintable(t.text));

    // Hydrogen's four lines, as every element's box has them, and each explained beside its own line by a text
    // that a short tick joins to the key.
    const QList<TextRecorder::Text> inKey = chart.textsIn(key);
    QCOMPARE(textsOf(inKey), boxLines);
    QCOMPARE(textsOf(chart.textsIn(hydrogen)), boxLines);
    QCOMPARE(chart.page.lines.size(), explanations.size());
    for (int i = 0; i < explanations.size(); ++i) {
        const QRectF row = inKey.at(i).rect;
        const TextRecorder::Text *explanation = chart.text(explanations.at(i));
        QVERIFY2(explanation, qPrintable(explanations.at(i)));
        const QRectF text = explanation->rect;
        QVERIFY2(text.left() > key.right(), qPrintable(explanations.at(i)));
        QVERIFY2(text.center().y() > row.top() && text.center().y() < row.bottom(), qPrintable(explanations.at(i)));
        const QLineF tick = chart.page.lines.at(i);
        QVERIFY(qAbs(tick.dy()) < 0.5);
        QVERIFY(qAbs(std::min(tick.x1(), tick.x2()) - key.right()) < 1);
        QVERIFY(std::max(tick.x1(), tick.x2()) < text.left());
        QVERIFY2(tick.y1() > row.top() && tick.y1() < row.bottom(), qPrintable(explanations.at(i)));
    }

    // The note on bracketed weights, under the explanations and clear of the transition metals.
    QStringList noteLines;
    for (const TextRecorder::Text &t : chart.page.texts)
        if (t.rect.left() > key.right() && t.rect.right() <= zinc.right() && t.rect.top() >= key.bottom() - 1 &&
            t.rect.bottom() <= scandium.top())
            noteLines.append(t.text);
    // Wrapped, it may break after a hyphen as well as at a space.
    QCOMPARE(noteLines.join(QString()).remove(' '), note.remove(' '));
}

void TestPrintPage::seriesRows_areMarkedBesideTheirFirstElement()
{
    const RecordedChart chart;
    const QList<std::pair<int, QString>> rows{{58, "* Lanthanides"}, {90, "* Actinides"}};
    for (const auto &row : rows) {
        const QString &mark = row.second;
        const QRectF box = chart.elementBox(row.first);
        const TextRecorder::Text *text = chart.text(mark);
        QVERIFY2(text, qPrintable(mark));
        QVERIFY2(text->rect.right() < box.left() && box.left() - text->rect.right() < 20, qPrintable(mark));
        QVERIFY2(text->rect.center().y() > box.top() && text->rect.center().y() < box.bottom(), qPrintable(mark));
    }
    // The marks answer the ones in the main body's boxes.
    QCOMPARE(textsOf(chart.textsIn(chart.elementBox(57))).at(1), QString("La*"));
    QCOMPARE(textsOf(chart.textsIn(chart.elementBox(89))).at(1), QString("Ac*"));
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
