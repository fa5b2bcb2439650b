#pragma once

#include <QColor>

// The program's own colours, as the layout was drawn.
namespace colours {

inline const QColor element(0, 255, 255);    // cyan: an element's button
inline const QColor selected(255, 0, 0);     // red: the selected element's button and the panel
inline const QColor darkPurple(64, 0, 64);   // the panel's name and temperatures, the splash's background
inline const QColor splashText(255, 255, 0); // yellow

// The states of matter, told apart also by those who see colours differently (Okabe and Ito's palette), each
// under black text.
inline const QColor solid(86, 180, 233);   // sky blue
inline const QColor liquid(0, 158, 115);   // bluish green
inline const QColor gas(230, 159, 0);      // orange
inline const QColor unknown(200, 200, 200); // light grey

} // namespace colours
