#pragma once

#include "catalogue.h"

#include <QPoint>
#include <QPointF>

// Where each element stands on the chart, and which element is beside it.

// The measures of one drawing of the chart (the screen's, the printed page's), in its own unit.
struct ChartGeometry {
    double left;        // hydrogen's cell: the left edge of group 1
    double top;         // and the top edge of period 1
    double columnPitch; // from one column to the next
    double rowPitch;    // from one row to the next
    double seriesGap;   // the space between period 7 and the first series row
};

// The top left corner of a cell in a drawing of the chart: the main body by period and group, and beneath it
// the two series rows, set in by five thirds of a column so that they stand under groups 3 to 16.
QPointF chartCellCorner(const ChartCell &cell, const ChartGeometry &geometry);

// Top left corner of element n's button on the chart, in twips.
QPoint chartPosition(int n);

enum class ChartDirection { Left, Right, Up, Down };

// The element beside n on the chart in a direction; n itself when there is none. Left and right stay in n's
// row and step over gaps. Up and down go to the nearest row in that direction holding an element that overlaps
// n's column on the chart, the nearest of those; so they lead from the main body into the two series rows and
// back.
int chartNeighbour(int n, ChartDirection direction);
