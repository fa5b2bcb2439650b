#pragma once

#include "rankings.h"

#include <array>
#include <optional>

// The ranking window's columns and the keys that rank the elements: the one table that the Sort menu, the grid's
// columns and the header buttons over them are made from.

struct RankingColumn {
    const char *heading;           // on the header button and, for screen readers, the column; "RankingWindow" texts
    const char *buttonName;        // the header button's object name
    int widthTwips;                // the column's width; the header buttons stand at the columns' left edges
    int buttonWidthTwips;          // the header button's width
    std::optional<RankingKey> key; // what the header button ranks by; the rank column's button does nothing
    const char *sortItemName;      // the Sort menu's item for the key, object name and caption ("ChartWindow")
    const char *sortItemCaption;
};

// The grid's columns, left to right, in the order of rankingColumns().
enum class RankingGridColumn { Rank, Number, Symbol, Name, Weight, MeltingPoint, BoilingPoint };

// A column's place in the grid, 0 for the first.
constexpr int columnIndex(RankingGridColumn column) { return static_cast<int>(column); }

const std::array<RankingColumn, 7> &rankingColumns();

// The keys in the order of the Sort menu.
const std::array<RankingKey, 6> &sortMenuOrder();

// The column that shows key.
const RankingColumn &rankingColumn(RankingKey key);
