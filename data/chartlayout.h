#pragma once

#include <QPoint>

// Where each element stands on the chart, and which element is beside it.

// Top left corner of element n's button on the chart, in twips.
QPoint chartPosition(int n);

enum class ChartDirection { Left, Right, Up, Down };

// The element beside n on the chart in a direction; n itself when there is none. Left and right stay in n's
// row and step over gaps. Up and down go to the nearest row in that direction holding an element that overlaps
// n's column on the chart, the nearest of those; so they lead from the main body into the two series rows and
// back.
int chartNeighbour(int n, ChartDirection direction);
