#include "printing.h"

#include "branding.h"
#include "printpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The words are the chart window's, over which they show: their translations are kept under its name.
// The file the user chooses in the platform's file dialog, opened at suggested; empty when cancelled.
QString choosePdfFile(QWidget *window, const QString &suggested)
{
    // The desktop's own file dialog where it has one, as QFileDialog::getSaveFileName would open it; it asks
    // before replacing a file, and adds ".pdf" to a name without a suffix.
    //: Title of the file dialog that saves the printed page as a PDF file.
    QFileDialog dialog(window, QCoreApplication::translate("ChartWindow", "Save as PDF"), suggested,
                       //: The file dialog's filter; " (*.pdf)" follows.
                       QCoreApplication::translate("ChartWindow", "PDF files") + QStringLiteral(" (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// With nothing printed: offers to save the page as a PDF file instead, and saves it where the user says.
void offerPdf(QWidget *window)
{
    QMessageBox offer(
        QMessageBox::Warning, branding::program,
        QCoreApplication::translate("ChartWindow", "Nothing was printed: no printer is ready to print the table."),
        QMessageBox::Cancel, window);
    //: Under "Nothing was printed: no printer is ready to print the table.", beside the button that saves the PDF.
    offer.setInformativeText(
        QCoreApplication::translate("ChartWindow", "You can save the page as a PDF file instead."));
    //: Button that opens a file dialog to save the printed page as a PDF file.
    QPushButton *save =
        offer.addButton(QCoreApplication::translate("ChartWindow", "&Save as PDF…"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveAsPdfButton"));
    offer.setDefaultButton(save);
    offer.exec();
    if (offer.clickedButton() != save)
        return;

    // In the user's documents folder, or the home folder where there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    //: The name the PDF file is first offered under, ".pdf" added; a file name, so without "/".
    QString suggested = QDir(folder).filePath(QCoreApplication::translate("ChartWindow", "Chart of the elements") +
                                              QStringLiteral(".pdf"));
    for (;;) {
        const QString chosen = choosePdfFile(window, suggested);
        if (chosen.isEmpty())
            return;
        QString path = chosen;
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            path += QStringLiteral(".pdf");
            // A file of that name is replaced only once the file dialog has asked: it comes again, with that name.
            if (QFileInfo::exists(path)) {
                suggested = path;
                continue;
            }
        }
        QString error;
        if (!PrintPage::savePdf(path, &error))
            QMessageBox::warning(
                window, branding::program,
                QCoreApplication::translate("ChartWindow", "The table was not saved as a PDF.\n\n%1").arg(error));
        return;
    }
}

} // namespace

std::unique_ptr<QPrinter> defaultPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer->setDocName(branding::program);
    if (!printer->isValid())
        return nullptr;
    return printer;
}

void printTable(QWidget *window, const PrinterFactory &printerFactory)
{
    std::unique_ptr<QPrinter> printer = printerFactory();
    if (printer && PrintPage::printPage(printer.get()))
        return;
    offerPdf(window);
}
