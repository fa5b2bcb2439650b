#include "chartwindow.h"

#include "accessibility.h"
#include "branding.h"
#include "catalogue.h"
#include "colourbutton.h"
#include "geometry.h"
#include "module1.h"
#include "options.h"
#include "optionswindow.h"
#include "printpage.h"
#include "rankingwindow.h"
#include "setup.h"
#include "valuetext.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>

namespace {

// The symbol as a screen reader should say it: "La*" and "Ac*" head the two series rows below the chart.
QString spokenSymbol(int n)
{
    const QString symbol = QString::fromLatin1(element(n).symbol);
    if (!symbol.endsWith(QLatin1Char('*')))
        return symbol;
    //: Heard for the symbol "La*": %1 is "La".
    return n == 57 ? ChartWindow::tr("%1, first of the lanthanides").arg(symbol.chopped(1))
                   : ChartWindow::tr("%1, first of the actinides").arg(symbol.chopped(1));
}

const QColor cyan(0, 255, 255);
const QColor red(255, 0, 0);
const QColor darkPurple(64, 0, 64);

QLabel *panelLabel(QWidget *client, const char *name, QRect rect, const QColor &text, Qt::Alignment align,
                   double points = 8.25)
{
    auto *label = new QLabel(client);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    fillBackground(label, red, text);
    label->setAlignment(align | Qt::AlignTop);
    label->setFont(uiFont(points));
    return label;
}

// Shows text on one line of the label. A text wider than the label is drawn narrower, never cut or wrapped:
// the temperatures of helium in Kelvin run to 15 significant digits, and some languages' element names are
// long. Room is kept on both sides for the caption that overlaps the value labels, so that centred text stays
// clear of it.
void setFittedText(QLabel *label, const QString &text, int margin = 0)
{
    const QFont font = fittedFont(label->font(), text, label->width() - 2 * margin);
    // Most texts fit: the font then stays as it is and a click costs no font change.
    if (font.stretch() != label->font().stretch())
        label->setFont(font);
    label->setText(text);
}

} // namespace

ChartWindow::ChartWindow(Module1 &module, Options &options, QWidget *parent)
    : QMainWindow(parent), m_module(module), m_options(options)
{
    setObjectName(QStringLiteral("frmelements"));
    setWindowTitle(branding::program + QLatin1Char(' ') + branding::providedBy());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The chart and its panel read left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFont(uiFont(8.25));
    setWindowIcon(globeIcon());

    setCentralWidget(buildClient());
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen(this);

    // Loading the window selects hydrogen, as a click on its button does.
    showelement(1);
    button(1)->setFocus();
}

ChartWindow::~ChartWindow()
{
    // The ranking window is a top-level window of its own; it goes with the chart.
    delete m_frminfo.data();
}

QWidget *ChartWindow::buildClient()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(tw(7650), tw(4785));
    fillBackground(client, Qt::black);

    m_cmd1 = new QButtonGroup(this);
    m_cmd1->setObjectName(QStringLiteral("cmd1"));
    QWidget *previous = nullptr;
    for (int n = 1; n <= elementCount; ++n) {
        const ElementEntry &e = element(n);
        auto *cmd = new ColourButton(QString::fromLatin1(e.symbol), cyan, client);
        cmd->setObjectName(QStringLiteral("cmd1"));
        const QPoint at = chartPosition(n);
        cmd->setGeometry(twRect(at.x(), at.y(), 375, 375));
        cmd->setToolTip(elementName(n));
        cmd->setProperty("tag", QString::fromLatin1(e.weight));
        cmd->setSpokenText(elementName(n), tr("Atomic number %1, atomic weight %2, symbol %3")
                                               .arg(n)
                                               .arg(weighttext(QString::fromLatin1(e.weight)), spokenSymbol(n)));
        cmd->installEventFilter(this);
        m_cmd1->addButton(cmd, n);
        if (previous)
            setTabOrder(previous, cmd);
        previous = cmd;
    }
    connect(m_cmd1, &QButtonGroup::idClicked, this, &ChartWindow::showelement);

    // Behind the panel, where nobody sees it.
    m_announcer = new Announcer(client);
    m_announcer->move(tw(2400), tw(120));

    const QColor buttonText = client->palette().color(QPalette::ButtonText);
    // Created top to bottom, so that each label lies in front of the one it overlaps above it, and the
    // captions in front of the values beside them.
    m_lbl3 = panelLabel(client, "lbl3", twRect(2400, 120, 1800, 255), buttonText, Qt::AlignHCenter);
    m_lbl4 = panelLabel(client, "lbl4", twRect(2400, 360, 1800, 375), buttonText, Qt::AlignHCenter, 13.5);
    m_lbl2 = panelLabel(client, "lbl2", twRect(2400, 720, 1800, 255), buttonText, Qt::AlignHCenter);
    m_lbl1 = panelLabel(client, "lbl1", twRect(2400, 960, 1800, 255), darkPurple, Qt::AlignHCenter);
    m_lblmelt = panelLabel(client, "lblmelt", twRect(3200, 1200, 1000, 255), darkPurple, Qt::AlignHCenter);
    QLabel *label2 = panelLabel(client, "Label2", twRect(2400, 1200, 885, 255), darkPurple, Qt::AlignLeft);
    //: Caption of the melting point in the panel; about 53 pixels of room before the value.
    label2->setText(tr("Melts At:"));
    m_lblboil = panelLabel(client, "lblboil", twRect(3200, 1440, 1000, 255), darkPurple, Qt::AlignHCenter);
    QLabel *label1 = panelLabel(client, "Label1", twRect(2400, 1440, 885, 255), darkPurple, Qt::AlignLeft);
    //: Caption of the boiling point in the panel; about 53 pixels of room before the value.
    label1->setText(tr("Boils At:"));
    // Each caption labels its value for screen readers, so that a review of the panel says each line once.
    label2->setBuddy(m_lblmelt);
    label1->setBuddy(m_lblboil);
    return client;
}

void ChartWindow::buildMenus()
{
    auto item = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    QMenu *mnufile = menuBar()->addMenu(tr("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    //: Prints the chart of the elements on one page at once, without a print dialog.
    connect(item(mnufile, "mnuprint", tr("&Print me a table")), &QAction::triggered, this, &ChartWindow::print);
    QAction *mnuexit = item(mnufile, "mnuexit", tr("E&xit"));
    mnuexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuexit, &QAction::triggered, this, &QWidget::close);

    QMenu *mnutools = menuBar()->addMenu(tr("&Tools"));
    mnutools->setObjectName(QStringLiteral("mnutools"));
    //: Submenu of Tools that opens a ranking of all elements.
    QMenu *mnuinfo = mnutools->addMenu(tr("&Sort"));
    mnuinfo->setObjectName(QStringLiteral("mnuinfo"));
    const struct {
        const char *name;
        const char *caption;
        void (Module1::*sort)();
    } sorts[] = {
        {"mnuname", QT_TR_NOOP("By &Name"), &Module1::sortname},
        {"mnuweight", QT_TR_NOOP("By Atomic &Weight"), &Module1::sortweight},
        //: By chemical symbol.
        {"mnuabbrev", QT_TR_NOOP("By &Abbreviation"), &Module1::sortabbrev},
        //: By the number of protons, that is by atomic number.
        {"mnupro", QT_TR_NOOP("By Number &Protons"), &Module1::sortnum},
        {"mnumelt", QT_TR_NOOP("By &Melting Point"), &Module1::sortmelt},
        {"mnuboil", QT_TR_NOOP("By &Boiling Point"), &Module1::sortboil},
    };
    for (const auto &s : sorts) {
        const auto sort = s.sort;
        connect(item(mnuinfo, s.name, tr(s.caption)), &QAction::triggered, this, [this, sort] { openRanking(sort); });
    }
    connect(item(mnutools, "mnuoptions", tr("&Options")), &QAction::triggered, this, &ChartWindow::openOptions);
}

RankingWindow *ChartWindow::rankingWindow() const { return m_frminfo; }

OptionsWindow *ChartWindow::optionsWindow() const { return m_frmoptions; }

ColourButton *ChartWindow::button(int n) const { return static_cast<ColourButton *>(m_cmd1->button(n)); }

void ChartWindow::showelement(int n)
{
    const ElementEntry &e = element(n);
    setFittedText(m_lbl1, elementName(n));
    m_lbl2->setText(weighttext(QString::fromLatin1(e.weight)));
    m_lbl3->setText(QString::number(n));
    m_lbl4->setText(QString::fromLatin1(e.symbol));
    const int overlap = tw(3200 + 85) - tw(3200);
    setFittedText(m_lblmelt, temptext(m_module.meltpoint(n), m_options.tempscale()), overlap);
    setFittedText(m_lblboil, temptext(m_module.boilpoint(n), m_options.tempscale()), overlap);
    // What a screen reader says for the lines of the panel that have no caption of their own.
    m_lbl3->setAccessibleName(tr("Atomic number %1").arg(m_lbl3->text()));
    m_lbl4->setAccessibleName(tr("Symbol %1").arg(spokenSymbol(n)));
    m_lbl2->setAccessibleName(tr("Atomic weight %1").arg(m_lbl2->text()));
    m_lbl1->setAccessibleName(tr("Name %1").arg(m_lbl1->text()));
    button(m_curelement)->setColour(cyan);
    button(m_curelement)->setSelected(false);
    button(n)->setColour(red);
    button(n)->setSelected(true);
    m_curelement = n;
    // The panel is the program's answer: it is heard as soon as it changes.
    //: Said by a screen reader when an element is selected: name, number, symbol, weight, melting and boiling point.
    m_announcer->announce(tr("%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6")
                              .arg(m_lbl1->text(), m_lbl3->text(), spokenSymbol(n), m_lbl2->text(),
                                   m_lblmelt->text().trimmed(), m_lblboil->text().trimmed()));
}

int ChartWindow::chartNeighbour(int n, int dx, int dy)
{
    constexpr int pitch = 360; // twips from one chart column to the next
    const QPoint from = chartPosition(n);
    int best = n;
    int bestAlong = 0; // distance in the direction of travel
    int bestCross = 0; // distance across it
    for (int m = 1; m <= elementCount; ++m) {
        const QPoint to = chartPosition(m);
        const int along = dx != 0 ? (to.x() - from.x()) * dx : (to.y() - from.y()) * dy;
        const int across = dx != 0 ? std::abs(to.y() - from.y()) : std::abs(to.x() - from.x());
        if (along <= 0 || (dx != 0 && across != 0) || (dy != 0 && across >= pitch))
            continue;
        if (best == n || along < bestAlong || (along == bestAlong && across < bestCross)) {
            best = m;
            bestAlong = along;
            bestCross = across;
        }
    }
    return best;
}

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    // On an element button the arrow keys move through the chart as it is laid out, and Enter selects as
    // Space and a click do.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const int n = m_cmd1->id(qobject_cast<QAbstractButton *>(watched));
    if (n < 1 || (key->modifiers() & ~Qt::KeypadModifier))
        return QMainWindow::eventFilter(watched, event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        button(n)->click();
        return true;
    }
    int dx = 0;
    int dy = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
    button(chartNeighbour(n, dx, dy))->setFocus(Qt::TabFocusReason);
    return true;
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    QMessageBox question(QMessageBox::NoIcon, branding::program, tr("Are you sure you want to quit?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::Yes);
    if (question.exec() != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    if (!m_options.saveoptions())
        QMessageBox::warning(this, branding::program,
                             tr("The temperature scale could not be saved, so it will not be kept for the next "
                                "start.\n\n%1")
                                 .arg(m_options.saveError()));
    m_quitting = true;
    event->accept();
    emit quitConfirmed();
}

void ChartWindow::openRanking(void (Module1::*sort)())
{
    (m_module.*sort)();
    // In the task bar as a window of its own, yet modal to the whole program.
    auto *frminfo = new RankingWindow(m_module, m_options);
    // The chart's own icon, not a new one: a window system draws each new icon's pixmaps anew, and the pixmap
    // cache would keep those of every ranking window.
    frminfo->setWindowIcon(windowIcon());
    frminfo->setAttribute(Qt::WA_DeleteOnClose);
    frminfo->setWindowModality(Qt::ApplicationModal);
    m_frminfo = frminfo;
    centreOnScreen(frminfo);
    frminfo->show();
}

void ChartWindow::openOptions()
{
    auto *frmoptions = new OptionsWindow(m_options, this);
    frmoptions->setAttribute(Qt::WA_DeleteOnClose);
    frmoptions->setWindowModality(Qt::ApplicationModal);
    connect(frmoptions, &OptionsWindow::scaleChosen, this, [this] { showelement(m_curelement); });
    m_frmoptions = frmoptions;
    centreOnScreen(frmoptions);
    frmoptions->show();
}

std::unique_ptr<QPrinter> ChartWindow::defaultPrinter()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer->setDocName(branding::program);
    if (!printer->isValid())
        return nullptr;
    return printer;
}

void ChartWindow::print()
{
    std::unique_ptr<QPrinter> printer = m_printerFactory();
    if (printer && PrintPage::printPage(printer.get()))
        return;
    QMessageBox::warning(this, branding::program, tr("Nothing was printed: no printer is ready to print the table."));
}
