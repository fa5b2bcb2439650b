#pragma once

#include <QColor>
#include <Qt>

class QWidget;

// How the program's windows are filled, sized and placed.

// A caption with the window menu and a close button, and no maximise button: the windows keep their size. Given
// with Qt::Window or Qt::Dialog, and the chart's minimise button.
constexpr Qt::WindowFlags fixedWindowFlags =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Fills the widget's background with a colour of its own, and gives its text a colour where one is given.
void fillBackground(QWidget *widget, const QColor &background, const QColor &text = QColor());

// Gives a top-level window a client area of the given twips that the user cannot resize.
void setClientSize(QWidget *window, int widthTwips, int heightTwips);

// Places a top-level window, before it shows, in the middle of the screen it is on, and keeps it there until
// the window manager has framed it.
void centreOnScreen(QWidget *window);
