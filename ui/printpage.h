#pragma once

#include <QSize>

class QPainter;
class QPrinter;

// The printed chart page: a white page of 8 by 10 2/3 inches carrying the chart picture, printed as one page
// and never shown on screen.
class PrintPage {
public:
    // The page in pixels at 96 per inch.
    static QSize size();

    // Prints the page on one page of the printer; false when the printer would not print.
    static bool printPage(QPrinter *printer);

    // The chart picture, 753 by 1026 pixels at 96 per inch: the chart turned a quarter turn clockwise.
    static constexpr int pictureWidth = 753;
    static constexpr int pictureHeight = 1026;
    static void drawPicture(QPainter &painter);

private:
    static void drawPage(QPainter &painter);
};
