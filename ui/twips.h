#pragma once

#include <QRect>

// Window geometry is written in twips, as the layout was drawn: 1440 per inch, 15 per pixel at 96 pixels per
// inch. This is the one conversion.

constexpr int twipsPerPixel = 15;

inline int toPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// A rectangle given as left, top, width and height in twips, in pixels. Edges are converted, not sizes, so that
// rectangles that meet in twips meet in pixels.
inline QRect rectFromTwips(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(left + width) - toPixels(left),
                 toPixels(top + height) - toPixels(top));
}
