#pragma once

#include "rankings.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QLocale>

class Options;

// The ranking as a table: one row per element in rank order, one column per entry of the column table, the texts
// as the grid shows them and as a screen reader hears each cell ("Melting Pt. -272.2 C").
class RankingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Names rank in nameLanguage; temperatures are shown in the scale that options holds.
    RankingModel(RankingKey key, const Options &options, const QLocale &nameLanguage, QObject *parent = nullptr);

    RankingKey key() const { return m_key; }
    // Ranks again by key; the rows change in place.
    void rankBy(RankingKey key);
    // The element shown in a row.
    int elementAt(int row) const { return m_ranking.at(row); }

    // Names wider than room pixels in font are drawn narrower, not cut short with "...".
    void fitNames(const QFont &font, int room);

    // The heads and the rows as shown, without the blanks that numbers and temperatures are padded with, so that
    // a spreadsheet reads the numbers: what Copy puts on the clipboard.
    QStringList headings() const;
    QList<QStringList> rows() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row, int column) const;

    RankingKey m_key;
    const Options &m_options;
    QLocale m_nameLanguage;
    Ranking m_ranking;
    QList<QVariant> m_nameFonts; // by atomic number: the narrower font, or none where the name fits
};
