#pragma once

#include "rankings.h"

#include <QDialog>
#include <QLocale>

class Announcer;
class Options;
class QMimeData;
class QTableView;
class RankingModel;

// The ranking window: all 109 elements in a grid, one row per rank, under a row of header buttons that rank
// again by their column and refill the grid in place.
class RankingWindow : public QDialog {
    Q_OBJECT

public:
    // Names rank in nameLanguage, the language of the installed translation.
    RankingWindow(RankingKey key, const Options &options, const QLocale &nameLanguage = QLocale(QLocale::English),
                  QWidget *parent = nullptr);

    // The key the grid is ranked by.
    RankingKey key() const;
    // Ranks the elements by key; the grid shows them in place.
    void rankBy(RankingKey key);

    QTableView *grid() const { return m_grid; }

    // The whole ranking as shown, heads and 109 rows, as a table to paste: what Copy puts on the clipboard.
    QMimeData *gridData() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeLastCellCurrent();

    RankingModel *m_model;
    QTableView *m_grid = nullptr;
    Announcer *m_announcer = nullptr;
};
