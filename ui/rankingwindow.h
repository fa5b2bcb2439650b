#pragma once

#include "rankings.h"

#include <QDialog>
#include <QLocale>

class Announcer;
class Options;
class QMimeData;
class QTableWidget;

// The ranking window: all 109 elements in a grid, one row per rank, under a row of header buttons that rank
// again by their column and refill the grid in place.
class RankingWindow : public QDialog {
    Q_OBJECT

public:
    // Names rank in nameLanguage, the language of the installed translation.
    RankingWindow(RankingKey key, const Options &options, const QLocale &nameLanguage = QLocale(QLocale::English),
                  QWidget *parent = nullptr);

    // The key the grid is ranked by.
    RankingKey key() const { return m_key; }
    // Ranks the elements by key and writes the header row and the 109 rows.
    void rankBy(RankingKey key);

    QTableWidget *grid() const { return m_grid; }

    // The whole ranking as shown, heads and 109 rows, as a table to paste: what Copy puts on the clipboard.
    QMimeData *gridData() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void setCellText(int row, int column, const QString &text);

    RankingKey m_key;
    const Options &m_options;
    QLocale m_nameLanguage;
    QTableWidget *m_grid = nullptr;
    Announcer *m_announcer = nullptr;
};
