#pragma once

#include <QRect>

// Window geometry is written in twips, as the layout was drawn: 1440 per inch, 15 per pixel at 96 pixels per
// inch. This is the one conversion.

constexpr int twipsPerPixel = 15;

inline int toPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// A rectangle as the layout gives it: left, top, width and height in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// A rectangle in pixels. Edges are converted, not sizes, so that rectangles that meet in twips meet in pixels.
inline QRect toPixels(const TwipsRect &r)
{
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.left + r.width) - toPixels(r.left),
                 toPixels(r.top + r.height) - toPixels(r.top));
}

// A size in twips, in pixels.
inline QSize toPixels(int widthTwips, int heightTwips) { return {toPixels(widthTwips), toPixels(heightTwips)}; }
