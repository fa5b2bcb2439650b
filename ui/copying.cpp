#include "copying.h"

#include "accessibility.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

CopyAction::CopyAction(QWidget *window, Announcer *announcer, DataMaker makeData)
    : QAction(window), m_announcer(announcer), m_makeData(std::move(makeData))
{
    //: The one item of the context menu of the chart's red panel and of the ranking grid: copies the panel's line,
    //: or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).
    setText(tr("&Copy"));
    setObjectName(QStringLiteral("copyAction"));
    // Ctrl+C on most desktops, whatever has the focus in the window; shown beside the item in the menu.
    setShortcut(QKeySequence::Copy);
    setShortcutContext(Qt::WindowShortcut);
    setShortcutVisibleInContextMenu(true);
    window->addAction(this);
    connect(this, &QAction::triggered, this, &CopyAction::copy);
}

QMenu *CopyAction::contextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(qobject_cast<QWidget *>(parent()));
        m_menu->setObjectName(QStringLiteral("copyMenu"));
        m_menu->addAction(this);
    }
    return m_menu;
}

void CopyAction::offerMenuOnClick(QWidget *area)
{
    m_clickAreas.append(area);
    area->installEventFilter(this);
}

void CopyAction::offerMenuOnKeys(QWidget *area, QWidget *place)
{
    m_keyAreas.append(qMakePair(area, place));
    area->installEventFilter(this);
}

bool CopyAction::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *keyPlace = nullptr;
    for (const auto &[area, place] : std::as_const(m_keyAreas))
        if (area == watched)
            keyPlace = place;
    if (event->type() == QEvent::ContextMenu) {
        auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() == QContextMenuEvent::Keyboard && keyPlace) {
            openMenuOver(keyPlace);
            return true;
        }
        if (request->reason() != QContextMenuEvent::Keyboard && m_clickAreas.contains(watched)) {
            contextMenu()->popup(request->globalPos());
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && keyPlace) {
        // The Menu key comes as a context menu request of its own; Shift+F10, the other key for a context menu,
        // only as a key.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            openMenuOver(keyPlace);
            return true;
        }
    }
    return QAction::eventFilter(watched, event);
}

void CopyAction::openMenuOver(QWidget *place)
{
    const QRect rect = place->rect();
    contextMenu()->popup(place->mapToGlobal(QPoint(rect.center().x(), rect.top())));
}

void CopyAction::copy()
{
    QGuiApplication::clipboard()->setMimeData(m_makeData());
    //: Said by a screen reader once the panel's line or the ranking has been put on the clipboard.
    m_announcer->announce(tr("Copied"));
}

QMimeData *tableData(const QStringList &heads, const QList<QStringList> &rows)
{
    QString text = heads.join(QLatin1Char('\t')) + QLatin1Char('\n');
    QString html = QStringLiteral("<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
                                  "charset=utf-8\"></head><body><table>\n<tr>");
    for (const QString &head : heads)
        html += QStringLiteral("<th>") + head.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const QStringList &row : rows) {
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}
