/*
 * Serves the ranking to a table view. Rows follow the order rankElements gives for the current
 * key, and one switch over the column table builds each cell's text; display, screen-reader text,
 * tool tips and the plain copy in headings and rows all draw on it. Ranking again and fitting
 * names both keep the row and column counts, so each reports its change with dataChanged. The
 * narrowed name fonts that fitNames stores are handed out only under FontRole in the Name column.
 */
#include "rankingmodel.h"

#include "catalogue.h"
#include "fonts.h"
#include "options.h"
#include "rankingcolumns.h"
#include "valuetext.h"

#include <QCoreApplication>

RankingModel::RankingModel(RankingKey key, const Options &options, const QLocale &nameLanguage, QObject *parent)
    : QAbstractTableModel(parent), m_key(key), m_options(options), m_nameLanguage(nameLanguage),
      m_ranking(rankElements(key, nameLanguage)), m_nameFonts(elementCount + 1)
{
}

void RankingModel::rankBy(RankingKey key)
{
    m_key = key;
    m_ranking = rankElements(key, m_nameLanguage);
    // Any element may land on any row, so every cell of the table is reported changed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RankingModel::fitNames(const QFont &font, int room)
{
    for (int n = 1; n <= elementCount; ++n) {
        const QFont fitted = fittedFont(font, elementName(n), room);
        // A name that fits comes back unstretched and is stored as an empty QVariant, so the view
        // keeps its own font for it.
        m_nameFonts[n] = fitted.stretch() == QFont::Unstretched ? QVariant() : QVariant(fitted);
    }
    const int names = columnIndex(RankingGridColumn::Name);
    // Only the Name column's font changes here, so only that column and role are reported.
    emit dataChanged(index(0, names), index(rowCount() - 1, names), {Qt::FontRole});
}

QString RankingModel::text(int row, int column) const
{
    // Rows are ranks counted from zero: row 0 shows rank "1" in the Rank column.
    const int n = m_ranking.at(row);
    const Element &e = element(n);
    switch (static_cast<RankingGridColumn>(column)) {
    case RankingGridColumn::Rank:
        return numberText(row + 1);
    case RankingGridColumn::Number:
        return numberText(n);
    case RankingGridColumn::Symbol:
        return symbolText(e);
    case RankingGridColumn::Name:
        return elementName(n);
    case RankingGridColumn::Weight:
        return weightText(e.weight);
    case RankingGridColumn::MeltingPoint:
        return temperatureText(e.meltingPoint, m_options.scale());
    case RankingGridColumn::BoilingPoint:
        return temperatureText(e.boilingPoint, m_options.scale());
    }
    Q_UNREACHABLE();
}

// A flat table: no index has children.
int RankingModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : elementCount; }

int RankingModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rankingColumns().size());
}

QVariant RankingModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and any index outside this model's rows and columns.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    const auto gridColumn = static_cast<RankingGridColumn>(column);
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), column);
    case Qt::AccessibleTextRole:
        // Heard with its column, as a screen reader reads a row across.
        return headerData(column, Qt::Horizontal).toString() + QLatin1Char(' ') + text(index.row(), column).trimmed();
    case Qt::ToolTipRole:
        // A long converted temperature is elided in its narrow column; the tool tip shows it whole.
        if (gridColumn == RankingGridColumn::MeltingPoint || gridColumn == RankingGridColumn::BoilingPoint)
            return text(index.row(), column);
        return {};
    case Qt::FontRole:
        // Looked up by the element in the row, not by the row, so a narrowed font stays with its
        // name after rankBy reorders the rows.
        return gridColumn == RankingGridColumn::Name ? m_nameFonts.at(elementAt(index.row())) : QVariant();
    default:
        return {};
    }
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A section outside the column table has no heading.
    if (section < 0 || section >= columnCount())
        return {};
    // The headings are the ranking window's words.
    return QCoreApplication::translate("RankingWindow", rankingColumns()[static_cast<std::size_t>(section)].heading);
}

QStringList RankingModel::headings() const
{
    QStringList heads;
    for (int column = 0; column < columnCount(); ++column)
        heads.append(headerData(column, Qt::Horizontal).toString().trimmed());
    return heads;
}

QList<QStringList> RankingModel::rows() const
{
    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells.append(text(row, column).trimmed());
        rows.append(cells);
    }
    return rows;
}
