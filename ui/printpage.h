#pragma once

#include <QWidget>

class QPagedPaintDevice;
class QPainter;

// The printed chart page: a white page of 8 by 10 2/3 inches carrying the chart picture, which it prints
// as one page. It is never shown on screen.
class PrintPage : public QWidget {
    Q_OBJECT

public:
    explicit PrintPage(QWidget *parent = nullptr);

    // Prints the page's image on one page of the device; false when the device would not print.
    bool printpage(QPagedPaintDevice *device);

    // The chart picture, 753 by 1026 pixels at 96 per inch: the chart turned a quarter turn clockwise.
    static constexpr int picturewidth = 753;
    static constexpr int pictureheight = 1026;
    static void drawpicture(QPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawpage(QPainter &painter) const;
};
