#pragma once

#include <QColor>

class QWidget;

// How the program's windows are filled, sized and placed.

// Fills the widget's background with a colour of its own, and gives its text a colour where one is given.
void fillBackground(QWidget *widget, const QColor &background, const QColor &text = QColor());

// Gives a top-level window a client area of the given twips that the user cannot resize.
void setClientSize(QWidget *window, int widthTwips, int heightTwips);

// Places a top-level window, before it shows, in the middle of the screen it is on, and keeps it there until
// the window manager has framed it.
void centreOnScreen(QWidget *window);
