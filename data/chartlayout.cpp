#include "chartlayout.h"

#include "catalogue.h"

#include <cstdlib>

namespace {

constexpr int pitch = 360; // twips from one chart column or row to the next

} // namespace

QPoint chartPosition(int n)
{
    const ElementEntry &e = element(n);
    if (e.row <= 7)
        return {600 + pitch * (e.column - 1), 840 + pitch * (e.row - 1)};
    return {1200 + pitch * (e.column - 1), e.row == 8 ? 3600 : 3960};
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
