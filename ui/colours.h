#pragma once

#include <QColor>

// The program's own colours, as the layout was drawn.
namespace colours {

inline const QColor element(0, 255, 255);    // cyan: an element's button
inline const QColor selected(255, 0, 0);     // red: the selected element's button and the panel
inline const QColor darkPurple(64, 0, 64);   // the panel's name and temperatures, the splash's background
inline const QColor splashText(255, 255, 0); // yellow

} // namespace colours
