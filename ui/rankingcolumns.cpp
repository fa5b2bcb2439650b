#include "rankingcolumns.h"

#include <QtGlobal>
#include <algorithm>

const std::array<RankingColumn, 7> &rankingColumns()
{
    // The column buttons have fixed widths: each heading must fit its button on one line. The melting and
    // boiling point columns keep the grid's default width of 960 twips; the last button reaches over the
    // scroll bar.
    static const std::array<RankingColumn, 7> columns = {{
        //: Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Rank"), "rankButton", 700, 700, std::nullopt, nullptr, nullptr},
        //: Heading of the column of atomic numbers; a button 47 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Number"), "numberButton", 700, 700, RankingKey::AtomicNumber,
         "sortByNumber",
         //: By the number of protons, that is by atomic number.
         QT_TRANSLATE_NOOP("ChartWindow", "By Number &Protons")},
        //: Heading of the column of chemical symbols ("Abbreviation"); a button 47 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Abbrev."), "symbolButton", 700, 700, RankingKey::Symbol, "sortBySymbol",
         //: By chemical symbol.
         QT_TRANSLATE_NOOP("ChartWindow", "By &Abbreviation")},
        //: Heading of the column of element names; a button 93 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Name of Element"), "nameButton", 1400, 1400, RankingKey::Name,
         "sortByName", QT_TRANSLATE_NOOP("ChartWindow", "By &Name")},
        //: A button 80 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Atomic Weight"), "weightButton", 1200, 1200, RankingKey::AtomicWeight,
         "sortByWeight", QT_TRANSLATE_NOOP("ChartWindow", "By Atomic &Weight")},
        //: Melting point, shortened; a button 64 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Melting Pt."), "meltingPointButton", 960, 960, RankingKey::MeltingPoint,
         "sortByMeltingPoint", QT_TRANSLATE_NOOP("ChartWindow", "By &Melting Point")},
        //: Boiling point, shortened; a button 67 pixels wide.
        {QT_TRANSLATE_NOOP("RankingWindow", "Boiling Pt."), "boilingPointButton", 960, 1000, RankingKey::BoilingPoint,
         "sortByBoilingPoint", QT_TRANSLATE_NOOP("ChartWindow", "By &Boiling Point")},
    }};
    return columns;
}

const std::array<RankingKey, 6> &sortMenuOrder()
{
    static const std::array<RankingKey, 6> order = {RankingKey::Name,         RankingKey::AtomicWeight,
                                                    RankingKey::Symbol,       RankingKey::AtomicNumber,
                                                    RankingKey::MeltingPoint, RankingKey::BoilingPoint};
    return order;
}

const RankingColumn &rankingColumn(RankingKey key)
{
    const auto &columns = rankingColumns();
    const auto found =
        std::find_if(columns.begin(), columns.end(), [key](const RankingColumn &column) { return column.key == key; });
    Q_ASSERT(found != columns.end());
    return *found;
}
