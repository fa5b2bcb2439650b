#pragma once

#include "temperaturescale.h"

#include <QString>

// What the chart's panel shows for an element, in a scale and the user's language: its lines, and the sentence
// that Copy puts on the clipboard and a screen reader says.
struct PanelContent {
    QString number;
    QString symbol;       // as shown: "La*"
    QString spokenSymbol; // as heard: "La, first of the lanthanides"
    QString weight;
    QString name;
    QString meltingPoint; // as shown, with its leading blank in °F and K
    QString boilingPoint;

    // "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1535 C, boils at 2750 C"
    QString sentence() const;
    // The same, with the symbol as heard.
    QString spokenSentence() const;
};

PanelContent panelContent(int n, TemperatureScale scale);
