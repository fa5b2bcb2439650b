#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QSize>
#include <QString>

class QPainter;
class QPrinter;

// The printed chart page: a white page of 8 by 10 2/3 inches carrying the chart picture, printed as one page
// and never shown on screen.
namespace PrintPage {

// The page in pixels at 96 per inch.
QSize size();

// Prints the page on one page of the printer; false when the printer would not print.
bool printPage(QPrinter *printer);

// The page layout of a PDF of the page: the default printer's, as it would print it; where there is no printer,
// Qt's own on the paper of the locale: Letter where it measures in US units, A4 elsewhere.
QPageLayout pdfLayout(const QLocale &locale = QLocale::system());

// Saves the page as a PDF file at path, laid out as pdfLayout says for the locale. The file is replaced whole or
// not at all. False when it could not be saved, with why in error: the path, ": " and the reason.
bool savePdf(const QString &path, QString *error, const QLocale &locale = QLocale::system());

// The chart picture, 753 by 1026 pixels at 96 per inch: the chart turned a quarter turn clockwise.
constexpr int pictureWidth = 753;
constexpr int pictureHeight = 1026;
void drawPicture(QPainter &painter);

} // namespace PrintPage
