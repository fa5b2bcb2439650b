#include "rankingwindow.h"

#include "catalogue.h"
#include "geometry.h"
#include "module1.h"
#include "options.h"
#include "valuetext.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {

constexpr int gridLeft = 120;
constexpr int gridTop = 120;
constexpr int rows = 110; // the header row and one row per element
constexpr int cols = 7;
// Columns 5 and 6 keep the grid's default width; the header buttons assume it for column 5.
constexpr int defaultColWidth = 960;
constexpr int colWidths[cols] = {700, 700, 700, 1400, 1200, defaultColWidth, defaultColWidth};
// The column buttons have fixed widths: each heading must fit its button on one line.
const char *const headers[cols] = {
    //: Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Rank"),
    //: Heading of the column of atomic numbers; a button 47 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Number"),
    //: Heading of the column of chemical symbols ("Abbreviation"); a button 47 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Abbrev."),
    //: Heading of the column of element names; a button 93 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Name of Element"),
    //: A button 80 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Atomic Weight"),
    //: Melting point, shortened; a button 64 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Melting Pt."),
    //: Boiling point, shortened; a button 67 pixels wide.
    QT_TRANSLATE_NOOP("RankingWindow", "Boiling Pt.")};

} // namespace

RankingWindow::RankingWindow(Module1 &module, const Options &options, QWidget *parent)
    : QDialog(parent), m_module(module), m_options(options)
{
    setObjectName(QStringLiteral("frminfo"));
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

    m_msfg1 = new QTableWidget(rows - 1, cols, this);
    m_msfg1->setObjectName(QStringLiteral("MSFG1"));
    m_msfg1->setAccessibleName(tr("Elements in rank order"));
    m_msfg1->setGeometry(twRect(gridLeft, gridTop, 6855, 7335));
    // The header buttons sit exactly on the header row, so the grid draws no frame of its own around it.
    m_msfg1->setFrameShape(QFrame::NoFrame);
    m_msfg1->verticalHeader()->hide();
    m_msfg1->verticalHeader()->setDefaultSectionSize(tw(240));
    m_msfg1->horizontalHeader()->setFixedHeight(tw(255));
    m_msfg1->horizontalHeader()->setHighlightSections(false);
    m_msfg1->horizontalHeader()->setSectionsClickable(false);
    m_msfg1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_msfg1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The columns fill the grid beside its vertical scroll bar; a few pixels do not call for a scroll bar.
    m_msfg1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_msfg1->setWordWrap(false);
    // Tab leaves the grid for the header buttons; the arrow keys move between cells.
    m_msfg1->setTabKeyNavigation(false);
    for (int r = 0; r < rows - 1; ++r)
        for (int c = 0; c < cols; ++c)
            m_msfg1->setItem(r, c, new QTableWidgetItem);

    const struct {
        const char *name;
        int left;
        int width;
        void (Module1::*sort)();
    } buttons[] = {
        {"cmdrank", 120, 700, nullptr},
        {"cmdnum", 820, 700, &Module1::sortnum},
        {"cmdabbrev", 1520, 700, &Module1::sortabbrev},
        {"cmdname", 2220, 1400, &Module1::sortname},
        {"cmdweight", 3620, 1200, &Module1::sortweight},
        {"cmdmelt", 4820, 960, &Module1::sortmelt},
        {"cmdboil", 5780, 1000, &Module1::sortboil},
    };
    QWidget *previous = m_msfg1;
    for (int c = 0; c < cols; ++c) {
        auto *cmd = new QPushButton(tr(headers[c]), this);
        cmd->setObjectName(QLatin1String(buttons[c].name));
        cmd->setGeometry(twRect(buttons[c].left, gridTop, buttons[c].width, 255));
        // Reached with Tab after the grid, not taken by a click; Space or Enter presses the focused one.
        cmd->setFocusPolicy(Qt::TabFocus);
        cmd->setAutoDefault(false);
        cmd->installEventFilter(this);
        setTabOrder(previous, cmd);
        previous = cmd;
        cmd->raise();
        if (const auto sort = buttons[c].sort) {
            connect(cmd, &QPushButton::clicked, this, [this, sort] {
                (m_module.*sort)();
                fill();
            });
        }
    }

    fill();
    m_msfg1->setFocus();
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

void RankingWindow::setCellText(int row, int col, const QString &text)
{
    if (row == 0) {
        m_msfg1->horizontalHeaderItem(col)->setText(text);
        return;
    }
    QTableWidgetItem *cell = m_msfg1->item(row - 1, col);
    cell->setText(text);
    // Heard with its column, as a screen reader reads a row across: "Melting Pt. -272.2 C".
    cell->setData(Qt::AccessibleTextRole,
                  m_msfg1->horizontalHeaderItem(col)->text() + QLatin1Char(' ') + text.trimmed());
}

void RankingWindow::fill()
{
    // Column edges are converted from twips, as the header buttons' are, so both line up.
    int left = gridLeft;
    for (int c = 0; c < cols; ++c) {
        m_msfg1->setColumnWidth(c, tw(left + colWidths[c]) - tw(left));
        left += colWidths[c];
    }
    for (int c = 0; c < cols; ++c) {
        if (!m_msfg1->horizontalHeaderItem(c))
            m_msfg1->setHorizontalHeaderItem(c, new QTableWidgetItem);
        setCellText(0, c, tr(headers[c]));
    }

    const int scale = m_options.tempscale();
    // A name longer than its column is drawn narrower, not cut short with "...". The cell gives its text its width
    // less the grid line and the style's margin on either side.
    const int nameRoom = m_msfg1->columnWidth(3) - (m_msfg1->showGrid() ? 1 : 0) -
                         2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_msfg1) + 1);
    for (int k = 1; k <= elementCount; ++k) {
        const int n = rankelement(m_module.ranking(k));
        const ElementEntry &e = element(n);
        setCellText(k, 0, numbertext(k));
        setCellText(k, 1, numbertext(n));
        setCellText(k, 4, weighttext(QString::fromLatin1(e.weight)));
        setCellText(k, 2, QString::fromLatin1(e.symbol));
        const QString name = elementName(n);
        setCellText(k, 3, name);
        const QFont font = fittedFont(m_msfg1->font(), name, nameRoom);
        m_msfg1->item(k - 1, 3)->setData(Qt::FontRole,
                                         font.stretch() == QFont::Unstretched ? QVariant() : QVariant(font));
        setCellText(k, 5, temptext(m_module.meltpoint(n), scale));
        setCellText(k, 6, temptext(m_module.boilpoint(n), scale));
        // A long converted temperature is elided in its narrow column; the tool tip shows it whole.
        for (int c : {5, 6})
            m_msfg1->item(k - 1, c)->setToolTip(m_msfg1->item(k - 1, c)->text());
    }

    // The fill leaves the current cell on the last one written, without scrolling the grid there.
    const bool autoScroll = m_msfg1->hasAutoScroll();
    m_msfg1->setAutoScroll(false);
    m_msfg1->setCurrentCell(elementCount - 1, cols - 1);
    m_msfg1->setAutoScroll(autoScroll);
}
