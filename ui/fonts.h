#pragma once

#include <QFont>
#include <QString>

// The program's fonts, and texts drawn narrower where their room is short.

// The size of the windows' text, in points at 96 pixels per inch, as the layout was drawn.
constexpr double textPoints = 8.25;

// The program's sans-serif at a point size; "MS Sans Serif" where it exists, a close match elsewhere.
QFont uiFont(double points = textPoints, bool bold = false);

// The font drawn narrower where the text would be wider than room pixels, never below 40% of its width;
// unchanged where it fits. Long element names and converted temperatures are condensed, never cut.
QFont fittedFont(const QFont &font, const QString &text, double room);
