#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// Window geometry is written in twips, as the layout was drawn: 1440 per inch, 15 per pixel at 96 pixels
// per inch. Font sizes are in points at the same 96 pixels per inch. These are the only conversions.

constexpr int twipsperpixel = 15;

inline int tw(int twips) { return (twips + twipsperpixel / 2) / twipsperpixel; }

// A rectangle given as left, top, width and height in twips. Edges are converted, not sizes, so that
// rectangles that meet in twips meet in pixels.
inline QRect twrect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(left + width) - tw(left), tw(top + height) - tw(top));
}

// The program's sans-serif at a point size; "MS Sans Serif" where it exists, a close match elsewhere.
QFont uifont(double points, bool bold = false);

// Gives a top-level window a client area of the given twips that the user cannot resize.
void setclientsize(QWidget *window, int widthtwips, int heighttwips);

// Places a top-level window in the middle of the screen it is on.
void centreonscreen(QWidget *window);
