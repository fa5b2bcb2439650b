#pragma once

#include <QDialog>

class Module1;
class Options;
class QTableWidget;

// The ranking window: all 109 elements in a grid, one row per rank of the last ranking, under a row of
// header buttons that rank again by their column and refill the grid in place.
class RankingWindow : public QDialog {
    Q_OBJECT

public:
    RankingWindow(Module1 &module, const Options &options, QWidget *parent = nullptr);

    // Writes the header row and the 109 rows of the current ranking.
    void fill();

    QTableWidget *grid() const { return m_msfg1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCellText(int row, int col, const QString &text);

    Module1 &m_module;
    const Options &m_options;
    QTableWidget *m_msfg1 = nullptr;
};
