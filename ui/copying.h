#pragma once

#include <QAction>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class Announcer;
class QMenu;
class QMimeData;

// The Copy command of a window: the desktop's Copy keys (Ctrl+C) anywhere in the window, and the one item of a
// context menu on the areas the window offers it on. Each copy puts what the window makes of its data on the
// clipboard and tells screen readers "Copied".
class CopyAction : public QAction {
    Q_OBJECT

public:
    // Makes what is copied, as it is shown at the moment of copying; the clipboard takes it.
    using DataMaker = std::function<QMimeData *()>;

    CopyAction(QWidget *window, Announcer *announcer, DataMaker makeData);

    // The context menu holding the Copy item ("copyMenu"), made the first time it is asked for.
    QMenu *contextMenu();

    // A right-click on area opens the menu where the mouse is.
    void offerMenuOnClick(QWidget *area);
    // The Menu key or Shift+F10 on area, or on a widget inside it that leaves them to it, opens the menu over place.
    void offerMenuOnKeys(QWidget *area, QWidget *place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copy();
    void openMenuOver(QWidget *place);

    Announcer *m_announcer;
    DataMaker m_makeData;
    QPointer<QMenu> m_menu;
    QList<QObject *> m_clickAreas;
    QList<QPair<QWidget *, QWidget *>> m_keyAreas; // area and the place its menu opens over
};

// A table as a spreadsheet or a word processor pastes it: tab-separated plain text, one line ended by "\n" for the
// heads and for each row, and the same as an HTML table with the heads in <th> cells.
QMimeData *tableData(const QStringList &heads, const QList<QStringList> &rows);
