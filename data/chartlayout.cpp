#include "chartlayout.h"

#include <QtMath>
#include <cstdlib>

namespace {

constexpr int pitch = 360; // twips from one chart column or row to the next
constexpr ChartGeometry screenGeometry{600, 840, pitch, pitch, 240};

} // namespace

QPointF chartCellCorner(const ChartCell &cell, const ChartGeometry &geometry)
{
    if (cell.series == Series::None)
        return {geometry.left + (cell.column - 1) * geometry.columnPitch,
                geometry.top + (cell.period - 1) * geometry.rowPitch};
    constexpr double seriesIndent = 600.0 / 360.0;
    const int seriesRow = cell.series == Series::Lanthanides ? 0 : 1;
    return {geometry.left + (cell.column - 1 + seriesIndent) * geometry.columnPitch,
            geometry.top + 7 * geometry.rowPitch + geometry.seriesGap + seriesRow * geometry.rowPitch};
}

QPoint chartPosition(int n)
{
    const QPointF corner = chartCellCorner(element(n).cell, screenGeometry);
    return {qRound(corner.x()), qRound(corner.y())};
}

int chartNeighbour(int n, ChartDirection direction)
{
    const bool across = direction == ChartDirection::Left || direction == ChartDirection::Right;
    const int sign = direction == ChartDirection::Left || direction == ChartDirection::Up ? -1 : 1;
    const QPoint from = chartPosition(n);
    int best = n;
    int bestAlong = 0; // distance in the direction of travel
    int bestAside = 0; // distance across it
    for (int m = 1; m <= elementCount; ++m) {
        const QPoint to = chartPosition(m);
        const int along = across ? (to.x() - from.x()) * sign : (to.y() - from.y()) * sign;
        const int aside = across ? std::abs(to.y() - from.y()) : std::abs(to.x() - from.x());
        if (along <= 0 || (across && aside != 0) || (!across && aside >= pitch))
            continue;
        if (best == n || along < bestAlong || (along == bestAlong && aside < bestAside)) {
            best = m;
            bestAlong = along;
            bestAside = aside;
        }
    }
    return best;
}
