#include "rankingwindow.h"

#include "accessibility.h"
#include "catalogue.h"
#include "copying.h"
#include "fonts.h"
#include "options.h"
#include "rankingcolumns.h"
#include "twips.h"
#include "valuetext.h"
#include "windowsetup.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {

constexpr int gridLeft = 120;
constexpr int gridTop = 120;
constexpr int headerHeight = 255;

QString heading(const RankingColumn &column) { return RankingWindow::tr(column.heading); }

} // namespace

RankingWindow::RankingWindow(RankingKey key, const Options &options, const QLocale &nameLanguage, QWidget *parent)
    : QDialog(parent), m_key(key), m_options(options), m_nameLanguage(nameLanguage)
{
    setObjectName(QStringLiteral("rankingWindow"));
    //: Title of the window that ranks all elements.
    setWindowTitle(tr("Information"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The header buttons stand over their columns in every language.
    setLayoutDirection(Qt::LeftToRight);
    setClientSize(this, 7125, 7590);
    setFont(uiFont(8.25));
    // Filled in the button colour by role, not with a palette of its own: a palette per window gives its
    // buttons, header and scroll bar new style cache keys, and the style's pixmap cache keeps every window's.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Under the grid, where nobody sees it.
    m_announcer = new Announcer(this);
    m_announcer->move(toPixels(gridLeft), toPixels(gridTop));

    const auto &columns = rankingColumns();
    const int columnCount = static_cast<int>(columns.size());
    m_grid = new QTableWidget(elementCount, columnCount, this);
    m_grid->setObjectName(QStringLiteral("rankingGrid"));
    m_grid->setAccessibleName(tr("Elements in rank order"));
    m_grid->setGeometry(rectFromTwips(gridLeft, gridTop, 6855, 7335));
    // The header buttons sit exactly on the header row, so the grid draws no frame of its own around it.
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(toPixels(240));
    m_grid->horizontalHeader()->setFixedHeight(toPixels(headerHeight));
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The columns fill the grid beside its vertical scroll bar; a few pixels do not call for a scroll bar.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setWordWrap(false);
    // Tab leaves the grid for the header buttons; the arrow keys move between cells.
    m_grid->setTabKeyNavigation(false);
    for (int row = 0; row < elementCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem);

    // Column edges are converted from twips, as the header buttons' are, so both line up.
    QWidget *previous = m_grid;
    int left = gridLeft;
    for (int c = 0; c < columnCount; ++c) {
        const RankingColumn &column = columns[static_cast<std::size_t>(c)];
        m_grid->setColumnWidth(c, toPixels(left + column.widthTwips) - toPixels(left));
        m_grid->setHorizontalHeaderItem(c, new QTableWidgetItem(heading(column)));
        auto *headerButton = new QPushButton(heading(column), this);
        headerButton->setObjectName(QLatin1String(column.buttonName));
        headerButton->setGeometry(rectFromTwips(left, gridTop, column.buttonWidthTwips, headerHeight));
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

    fill();
    m_grid->setFocus();
}

QMimeData *RankingWindow::gridData() const
{
    // The texts as shown, without the blanks that numbers and temperatures are padded with, so that a spreadsheet
    // reads the numbers.
    QStringList heads;
    for (int column = 0; column < m_grid->columnCount(); ++column)
        heads.append(m_grid->horizontalHeaderItem(column)->text().trimmed());
    QList<QStringList> rows;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_grid->columnCount(); ++column)
            cells.append(m_grid->item(row, column)->text().trimmed());
        rows.append(cells);
    }
    return tableData(heads, rows);
}

bool RankingWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a focused header button presses it, as Space does; the window has no default button.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RankingWindow::setCellText(int row, int column, const QString &text)
{
    QTableWidgetItem *cell = m_grid->item(row, column);
    cell->setText(text);
    // Heard with its column, as a screen reader reads a row across: "Melting Pt. -272.2 C".
    cell->setData(Qt::AccessibleTextRole,
                  m_grid->horizontalHeaderItem(column)->text() + QLatin1Char(' ') + text.trimmed());
}

void RankingWindow::rankBy(RankingKey key)
{
    m_key = key;
    fill();
}

void RankingWindow::fill()
{
    const TemperatureScale scale = m_options.scale();
    // A name longer than its column is drawn narrower, not cut short with "...". The cell gives its text its width
    // less the grid line and the style's margin on either side.
    const int nameRoom = m_grid->columnWidth(NameColumn) - (m_grid->showGrid() ? 1 : 0) -
                         2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1);
    const Ranking ranking = rankElements(m_key, m_nameLanguage);
    for (int row = 0; row < elementCount; ++row) {
        const int n = ranking.at(row);
        const ElementEntry &e = element(n);
        setCellText(row, RankColumn, numberText(row + 1));
        setCellText(row, NumberColumn, numberText(n));
        setCellText(row, SymbolColumn, QString::fromLatin1(e.symbol));
        setCellText(row, WeightColumn, weightText(QString::fromLatin1(e.weight)));
        const QString name = elementName(n);
        setCellText(row, NameColumn, name);
        const QFont font = fittedFont(m_grid->font(), name, nameRoom);
        m_grid->item(row, NameColumn)
            ->setData(Qt::FontRole, font.stretch() == QFont::Unstretched ? QVariant() : QVariant(font));
        setCellText(row, MeltingPointColumn, temperatureText(QString::fromLatin1(e.meltingPoint), scale));
        setCellText(row, BoilingPointColumn, temperatureText(QString::fromLatin1(e.boilingPoint), scale));
        // A long converted temperature is elided in its narrow column; the tool tip shows it whole.
        for (int column : {MeltingPointColumn, BoilingPointColumn})
            m_grid->item(row, column)->setToolTip(m_grid->item(row, column)->text());
    }

    // The fill leaves the current cell on the last one written, without scrolling the grid there.
    const bool autoScroll = m_grid->hasAutoScroll();
    m_grid->setAutoScroll(false);
    m_grid->setCurrentCell(elementCount - 1, m_grid->columnCount() - 1);
    m_grid->setAutoScroll(autoScroll);
}
