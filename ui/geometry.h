#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

// Window geometry is written in twips, as the layout was drawn: 1440 per inch, 15 per pixel at 96 pixels
// per inch. Font sizes are in points at the same 96 pixels per inch. These are the only conversions.

constexpr int twipsPerPixel = 15;

inline int tw(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// A rectangle given as left, top, width and height in twips. Edges are converted, not sizes, so that
// rectangles that meet in twips meet in pixels.
inline QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(left + width) - tw(left), tw(top + height) - tw(top));
}

// The program's sans-serif at a point size; "MS Sans Serif" where it exists, a close match elsewhere.
QFont uiFont(double points, bool bold = false);

// The font drawn narrower where the text would be wider than room pixels, never below 40% of its width;
// unchanged where it fits. Long element names and converted temperatures are condensed, never cut.
QFont fittedFont(const QFont &font, const QString &text, double room);

// Fills the widget's background with a colour of its own, and gives its text a colour where one is given.
void fillBackground(QWidget *widget, const QColor &background, const QColor &text = QColor());

// Gives a top-level window a client area of the given twips that the user cannot resize.
void setClientSize(QWidget *window, int widthTwips, int heightTwips);

// Places a top-level window, before it shows, in the middle of the screen it is on, and keeps it there until
// the window manager has framed it.
void centreOnScreen(QWidget *window);
