#include "rankingwindow.h"

#include "catalogue.h"
#include "geometry.h"
#include "module1.h"
#include "options.h"
#include "setup.h"
#include "valuetext.h"

#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int gridleft = 120;
constexpr int gridtop = 120;
constexpr int rows = 110; // the header row and one row per element
constexpr int cols = 7;
// Columns 5 and 6 keep the grid's default width; the header buttons assume it for column 5.
constexpr int defaultcolwidth = 960;
constexpr int colwidths[cols] = {700, 700, 700, 1400, 1200, defaultcolwidth, defaultcolwidth};
const char *const headers[cols] = {"Rank",          "Number",      "Abbrev.",    "Name of Element",
                                   "Atomic Weight", "Melting Pt.", "Boiling Pt."};

} // namespace

RankingWindow::RankingWindow(Module1 &module, const Options &options, QWidget *parent)
    : QDialog(parent), m_module(module), m_options(options)
{
    setObjectName(QStringLiteral("frminfo"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(globeicon());
    setclientsize(this, 7125, 7590);
    setFont(uifont(8.25));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    m_msfg1 = new QTableWidget(rows - 1, cols, this);
    m_msfg1->setObjectName(QStringLiteral("MSFG1"));
    m_msfg1->setAccessibleName(QStringLiteral("Elements in rank order"));
    m_msfg1->setGeometry(twrect(gridleft, gridtop, 6855, 7335));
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
    for (int c = 0; c < cols; ++c) {
        auto *cmd = new QPushButton(QLatin1String(headers[c]), this);
        cmd->setObjectName(QLatin1String(buttons[c].name));
        cmd->setGeometry(twrect(buttons[c].left, gridtop, buttons[c].width, 255));
        cmd->setFocusPolicy(Qt::NoFocus);
        cmd->setAutoDefault(false);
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

void RankingWindow::settext(int row, int col, const QString &text)
{
    if (row == 0)
        m_msfg1->horizontalHeaderItem(col)->setText(text);
    else
        m_msfg1->item(row - 1, col)->setText(text);
}

void RankingWindow::fill()
{
    // Column edges are converted from twips, as the header buttons' are, so both line up.
    int left = gridleft;
    for (int c = 0; c < cols; ++c) {
        m_msfg1->setColumnWidth(c, tw(left + colwidths[c]) - tw(left));
        left += colwidths[c];
    }
    for (int c = 0; c < cols; ++c) {
        if (!m_msfg1->horizontalHeaderItem(c))
            m_msfg1->setHorizontalHeaderItem(c, new QTableWidgetItem);
        settext(0, c, QLatin1String(headers[c]));
    }

    const int scale = m_options.tempscale();
    for (int k = 1; k <= elementcount; ++k) {
        const int n = rankelement(m_module.ranking(k));
        const ElementEntry &e = element(n);
        settext(k, 0, numbertext(k));
        settext(k, 1, numbertext(n));
        settext(k, 4, weighttext(QString::fromLatin1(e.weight)));
        settext(k, 2, QString::fromLatin1(e.symbol));
        settext(k, 3, QString::fromLatin1(e.name));
        settext(k, 5, temptext(m_module.meltpoint(n), scale));
        settext(k, 6, temptext(m_module.boilpoint(n), scale));
        // A long converted temperature is elided in its narrow column; the tool tip shows it whole.
        for (int c : {5, 6})
            m_msfg1->item(k - 1, c)->setToolTip(m_msfg1->item(k - 1, c)->text());
    }

    // The fill leaves the current cell on the last one written, without scrolling the grid there.
    const bool autoscroll = m_msfg1->hasAutoScroll();
    m_msfg1->setAutoScroll(false);
    m_msfg1->setCurrentCell(elementcount - 1, cols - 1);
    m_msfg1->setAutoScroll(autoscroll);
}
