#include "printpage.h"

#include "branding.h"
#include "catalogue.h"
#include "chartlayout.h"
#include "fonts.h"
#include "twips.h"
#include "valuetext.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <algorithm>

namespace {

constexpr int pageWidth = 11520;  // twips: 8 inches
constexpr int pageHeight = 15360; // twips: 10 2/3 inches

// The chart as drawn before it is turned: landscape, 1026 wide and 753 high.
constexpr double chartWidth = PrintPage::pictureHeight;
constexpr double margin = 18;
constexpr double boxWidth = (chartWidth - 2 * margin) / 18;
constexpr double boxHeight = 62;
constexpr double bodyTop = 100;
constexpr double seriesGap = 22;

QFont pageFont(double pixels, bool bold = false)
{
    QFont f = uiFont(textPoints, bold);
    f.setPixelSize(static_cast<int>(pixels));
    return f;
}

QRectF boxRect(const Element &e)
{
    return {chartCellCorner(e.cell, {margin, bodyTop, boxWidth, boxHeight, seriesGap}), QSizeF(boxWidth, boxHeight)};
}

// Number, symbol, weight and name, top to bottom.
void drawBox(QPainter &p, const QRectF &r, int number, const QString &symbol, const QString &weight,
             const QString &name, double scale = 1)
{
    p.drawRect(r);
    const double h = r.height();
    p.setFont(pageFont(10 * scale));
    p.drawText(QRectF(r.left(), r.top() + 0.04 * h, r.width(), 0.2 * h), Qt::AlignCenter, QString::number(number));
    p.setFont(pageFont(19 * scale, true));
    p.drawText(QRectF(r.left(), r.top() + 0.22 * h, r.width(), 0.34 * h), Qt::AlignCenter, symbol);
    p.setFont(pageFont(9 * scale));
    p.drawText(QRectF(r.left(), r.top() + 0.56 * h, r.width(), 0.2 * h), Qt::AlignCenter, weight);
    p.setFont(fittedFont(pageFont(8 * scale), name, r.width() - 2));
    p.drawText(QRectF(r.left() + 1, r.top() + 0.76 * h, r.width() - 2, 0.2 * h), Qt::AlignCenter, name);
}

} // namespace

QSize PrintPage::size() { return {toPixels(pageWidth), toPixels(pageHeight)}; }

void PrintPage::drawPicture(QPainter &p)
{
    p.save();
    // Drawn in landscape, then turned a quarter turn clockwise onto the portrait picture.
    p.translate(pictureWidth, 0);
    p.rotate(90);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);

    p.setFont(pageFont(30, true));
    p.drawText(QRectF(margin, 8, chartWidth - 2 * margin, 40), Qt::AlignCenter,
               branding::program + QLatin1Char(' ') + branding::providedBy());
    p.setFont(pageFont(14));
    p.drawText(QRectF(margin, 48, chartWidth - 2 * margin, 20), Qt::AlignCenter, branding::webAddress);

    for (int n = 1; n <= elementCount; ++n) {
        const Element &e = element(n);
        drawBox(p, boxRect(e), n, symbolText(e), weightText(e.weight), elementName(n));
    }

    // The marks of the two series rows.
    p.setFont(pageFont(11, true));
    for (const Series series : {Series::Lanthanides, Series::Actinides}) {
        const QRectF r = boxRect(element(series == Series::Lanthanides ? 58 : 90));
        p.drawText(QRectF(margin, r.top(), r.left() - margin - 4, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                   //: Printed left of the row of lanthanides; the "*" matches the mark of "La*". About 87 pixels.
                   series == Series::Lanthanides ? QCoreApplication::translate("PrintPage", "* Lanthanides")
                                                 : QCoreApplication::translate("PrintPage", "* Actinides"));
    }

    // The key, in the space above the transition metals: hydrogen's box with its four lines explained.
    const QRectF key(margin + 3.6 * boxWidth, bodyTop + 0.15 * boxHeight, 1.5 * boxWidth, 2.3 * boxHeight);
    const Element &h = element(1);
    drawBox(p, key, 1, symbolText(h), weightText(h.weight), elementName(1), 1.5);
    // The key names the four lines of an element's box, each on one line.
    const QString lines[] = {
        QCoreApplication::translate("PrintPage", "Atomic number"), QCoreApplication::translate("PrintPage", "Symbol"),
        QCoreApplication::translate("PrintPage", "Atomic weight"), QCoreApplication::translate("PrintPage", "Name")};
    const double centres[] = {0.14, 0.39, 0.66, 0.86};
    p.setFont(pageFont(12));
    for (int i = 0; i < 4; ++i) {
        const double y = key.top() + centres[i] * key.height();
        p.drawLine(QPointF(key.right(), y), QPointF(key.right() + 14, y));
        p.drawText(QRectF(key.right() + 18, y - 9, 4 * boxWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    p.setFont(pageFont(11));
    p.drawText(QRectF(key.right() + 18, key.bottom() + 4, 5.5 * boxWidth, 36), Qt::AlignLeft | Qt::TextWordWrap,
               QCoreApplication::translate("PrintPage",
                                           "A weight in parentheses is the mass number of the longest-lived isotope."));
    p.restore();
}

namespace {

// The white page with the picture on it.
void drawPage(QPainter &painter)
{
    const QRect page(QPoint(0, 0), PrintPage::size());
    painter.fillRect(page, Qt::white);
    painter.save();
    painter.setClipRect(page);
    PrintPage::drawPicture(painter);
    painter.restore();
}

} // namespace

bool PrintPage::printPage(QPrinter *printer)
{
    QPainter painter;
    if (!printer || !painter.begin(printer))
        return false;
    // One page pixel is 1/96 inch on paper. The page is centred on the printable area, and shrunk only
    // where the paper is smaller than the page.
    const QSize page = size();
    const double sx = printer->logicalDpiX() / 96.0;
    const double sy = printer->logicalDpiY() / 96.0;
    const double fit =
        std::min({1.0, printer->width() / (sx * page.width()), printer->height() / (sy * page.height())});
    painter.translate(std::max(0.0, (printer->width() - fit * sx * page.width()) / 2),
                      std::max(0.0, (printer->height() - fit * sy * page.height()) / 2));
    painter.scale(fit * sx, fit * sy);
    drawPage(painter);
    return painter.end() && printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
}

QPageLayout PrintPage::pdfLayout(const QLocale &locale)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QPageLayout layout = QPrinter(printer, QPrinter::HighResolution).pageLayout();
    // Qt's own layout is on A4 whatever the locale; only its paper changes. Qt counts the C and POSIX locales as
    // metric, so they keep A4. printPage centres the page on either: Letter's printable area holds it whole, A4's
    // is a hair narrower than 8 inches and the page shrinks by that much.
    if (printer.isNull()) {
        const bool usUnits = locale.measurementSystem() == QLocale::ImperialUSSystem;
        layout.setPageSize(QPageSize(usUnits ? QPageSize::Letter : QPageSize::A4));
    }
    return layout;
}

bool PrintPage::savePdf(const QString &path, QString *error, const QLocale &locale)
{
    auto fail = [&path, error](const QString &reason) {
        if (error)
            *error = path + QStringLiteral(": ") + reason;
        return false;
    };
    // A printer writes only to a file that it opens by name, and does not say when a write fails. So the page is
    // printed to a hidden file of its own beside the target, checked to be whole, and then written whole in
    // one step, or not at all, leaving the folder as it was. The hidden file goes in any case.
    QTemporaryFile printed(QFileInfo(path).absolutePath() + QStringLiteral("/.zuzorov-XXXXXX.pdf"));
    if (!printed.open())
        return fail(printed.errorString());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(pdfLayout(locale));
    printer.setDocName(branding::program);
    printer.setOutputFileName(printed.fileName());
    const bool ok = printPage(&printer);

    // What the printer wrote, read from the start through the file's own handle. A PDF that a full disk cut short
    // lacks its end.
    const QByteArray pdf = printed.readAll();
    if (!ok || !pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        //: Why a PDF was not saved, after its path and ": ", when the page could not be written to the disk.
        return fail(QCoreApplication::translate("PrintPage", "the page could not be written whole; the disk may be "
                                                             "full"));
    QString why;
    if (!writeWholeFile(path, pdf, &why))
        return fail(why);
    return true;
}
