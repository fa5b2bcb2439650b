#include "rankingwindow.h"

#include "accessibility.h"
#include "copying.h"
#include "fonts.h"
#include "keys.h"
#include "rankingcolumns.h"
#include "rankingmodel.h"
#include "twips.h"
#include "windowsetup.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace {

// The ranking window's layout, in twips. The columns' widths and their header buttons' are in the column table.
namespace layout {
constexpr int clientWidth = 7125;
constexpr int clientHeight = 7590;
constexpr TwipsRect grid{120, 120, 6855, 7335};
constexpr int headerHeight = 255;
constexpr int rowHeight = 240;
} // namespace layout

QString heading(const RankingColumn &column) { return RankingWindow::tr(column.heading); }

} // namespace

RankingWindow::RankingWindow(RankingKey key, const Options &options, const QLocale &nameLanguage, QWidget *parent)
    : QDialog(parent), m_model(new RankingModel(key, options, nameLanguage, this))
{
    setObjectName(QStringLiteral("rankingWindow"));
    //: Title of the window that ranks all elements.
    setWindowTitle(tr("Information"));
    setWindowFlags(Qt::Window | fixedWindowFlags);
    // The header buttons stand over their columns in every language.
    setLayoutDirection(Qt::LeftToRight);
    setClientSize(this, layout::clientWidth, layout::clientHeight);
    setFont(uiFont());
    // Filled in the button colour by role, not with a palette of its own: a palette per window gives its
    // buttons, header and scroll bar new style cache keys, and the style's pixmap cache keeps every window's.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Under the grid, where nobody sees it.
    m_announcer = new Announcer(this);
    m_announcer->move(toPixels(layout::grid).topLeft());

    const auto &columns = rankingColumns();
    const int columnCount = static_cast<int>(columns.size());
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setObjectName(QStringLiteral("rankingGrid"));
    m_grid->setAccessibleName(tr("Elements in rank order"));
    m_grid->setGeometry(toPixels(layout::grid));
    // The header buttons sit exactly on the header row, so the grid draws no frame of its own around it.
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(toPixels(layout::rowHeight));
    m_grid->horizontalHeader()->setFixedHeight(toPixels(layout::headerHeight));
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The columns fill the grid beside its vertical scroll bar; a few pixels do not call for a scroll bar.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setWordWrap(false);
    // Tab leaves the grid for the header buttons; the arrow keys move between cells.
    m_grid->setTabKeyNavigation(false);

    // Column edges are converted from twips, as the header buttons' are, so both line up.
    QWidget *previous = m_grid;
    int left = layout::grid.left;
    for (int c = 0; c < columnCount; ++c) {
        const RankingColumn &column = columns[static_cast<std::size_t>(c)];
        m_grid->setColumnWidth(c, toPixels(left + column.widthTwips) - toPixels(left));
        auto *headerButton = new QPushButton(heading(column), this);
        headerButton->setObjectName(QLatin1String(column.buttonName));
        headerButton->setGeometry(
            toPixels(TwipsRect{left, layout::grid.top, column.buttonWidthTwips, layout::headerHeight}));
        left += column.widthTwips;
        // Reached with Tab after the grid, not taken by a click; Space or Enter presses the focused one.
        headerButton->setFocusPolicy(Qt::TabFocus);
        headerButton->setAutoDefault(false);
        headerButton->installEventFilter(this);
        setTabOrder(previous, headerButton);
        previous = headerButton;
        headerButton->raise();
        if (const std::optional<RankingKey> key = column.key)
            connect(headerButton, &QPushButton::clicked, this, [this, key] { rankBy(*key); });
    }

    // Ctrl+C anywhere in the window copies the whole ranking; so does the Copy item of the menu that a right-click
    // on the grid, or the Menu key or Shift+F10 in it, opens.
    auto *copyAction = new CopyAction(this, m_announcer, [this] { return gridData(); });
    copyAction->offerMenuOnClick(m_grid->viewport());
    copyAction->offerMenuOnKeys(m_grid, m_grid->viewport());

    // A name longer than its column is drawn narrower, not cut short with "...". The cell gives its text its width
    // less the grid line and the style's margin on either side.
    m_model->fitNames(m_grid->font(),
                      m_grid->columnWidth(columnIndex(RankingGridColumn::Name)) - (m_grid->showGrid() ? 1 : 0) -
                          2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1));
    makeLastCellCurrent();
    m_grid->setFocus();
}

RankingKey RankingWindow::key() const { return m_model->key(); }

QMimeData *RankingWindow::gridData() const { return tableData(m_model->headings(), m_model->rows()); }

bool RankingWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a focused header button presses it, as Space does; the window has no default button.
    if (event->type() == QEvent::KeyPress) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && isPlainEnter(*static_cast<QKeyEvent *>(event))) {
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RankingWindow::rankBy(RankingKey key)
{
    m_model->rankBy(key);
    makeLastCellCurrent();
}

void RankingWindow::makeLastCellCurrent()
{
    // As a grid filled row by row leaves it: the current cell on the last one, without scrolling the grid there.
    const bool autoScroll = m_grid->hasAutoScroll();
    m_grid->setAutoScroll(false);
    m_grid->setCurrentIndex(m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1));
    m_grid->setAutoScroll(autoScroll);
}
