#pragma once

#include <QFont>
#include <QString>

// The program's fonts, and texts drawn narrower where their room is short.

// The program's sans-serif at a point size; "MS Sans Serif" where it exists, a close match elsewhere. Sizes are
// points at 96 pixels per inch, as the layout was drawn.
QFont uiFont(double points, bool bold = false);

// The font drawn narrower where the text would be wider than room pixels, never below 40% of its width;
// unchanged where it fits. Long element names and converted temperatures are condensed, never cut.
QFont fittedFont(const QFont &font, const QString &text, double room);
