#include "chartwindow.h"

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
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>

namespace {

const QColor cyan(0, 255, 255);
const QColor red(255, 0, 0);
const QColor darkpurple(64, 0, 64);

QLabel *panellabel(QWidget *client, const char *name, QRect rect, const QColor &text, Qt::Alignment align,
                   double points = 8.25)
{
    auto *label = new QLabel(client);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, red);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAlignment(align | Qt::AlignTop);
    label->setFont(uifont(points));
    return label;
}

// Shows text on one line of the label. A text wider than the label is drawn narrower, never cut or wrapped:
// the temperatures of helium in Kelvin run to 15 significant digits. Room is kept on both sides for the
// caption that overlaps the value labels, so that centred text stays clear of it.
void setfittedtext(QLabel *label, const QString &text, int margin = 0)
{
    QFont font = label->font();
    font.setStretch(QFont::Unstretched);
    const int room = label->width() - 2 * margin;
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > room && needed > 0)
        font.setStretch(std::max(40, 100 * room / needed));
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
    setWindowTitle(branding::program + QLatin1Char(' ') + branding::providedby);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(uifont(8.25));
    setWindowIcon(globeicon());

    setCentralWidget(buildclient());
    buildmenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreonscreen(this);

    // Loading the window selects hydrogen, as a click on its button does.
    m_curelement = 1;
    showelement(1);
    button(1)->setFocus();
}

ChartWindow::~ChartWindow()
{
    // The ranking window is a top-level window of its own; it goes with the chart.
    delete m_frminfo.data();
}

QWidget *ChartWindow::buildclient()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(tw(7650), tw(4785));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::black);
    client->setPalette(palette);

    m_cmd1 = new QButtonGroup(this);
    m_cmd1->setObjectName(QStringLiteral("cmd1"));
    QWidget *previous = nullptr;
    for (int n = 1; n <= elementcount; ++n) {
        const ElementEntry &e = element(n);
        auto *cmd = new ColourButton(QString::fromLatin1(e.symbol), cyan, client);
        cmd->setObjectName(QStringLiteral("cmd1"));
        const QPoint at = chartposition(n);
        cmd->setGeometry(twrect(at.x(), at.y(), 375, 375));
        cmd->setToolTip(QString::fromLatin1(e.name));
        cmd->setProperty("tag", QString::fromLatin1(e.weight));
        cmd->setAccessibleName(QString::fromLatin1(e.name));
        cmd->setAccessibleDescription(
            QStringLiteral("Atomic number %1, atomic weight %2, symbol %3")
                .arg(n)
                .arg(weighttext(QString::fromLatin1(e.weight)), QString::fromLatin1(e.symbol)));
        cmd->installEventFilter(this);
        m_cmd1->addButton(cmd, n);
        if (previous)
            setTabOrder(previous, cmd);
        previous = cmd;
    }
    connect(m_cmd1, &QButtonGroup::idClicked, this, &ChartWindow::showelement);

    const QColor buttontext = palette.color(QPalette::ButtonText);
    // Created top to bottom, so that each label lies in front of the one it overlaps above it, and the
    // captions in front of the values beside them.
    m_lbl3 = panellabel(client, "lbl3", twrect(2400, 120, 1800, 255), buttontext, Qt::AlignHCenter);
    m_lbl4 = panellabel(client, "lbl4", twrect(2400, 360, 1800, 375), buttontext, Qt::AlignHCenter, 13.5);
    m_lbl2 = panellabel(client, "lbl2", twrect(2400, 720, 1800, 255), buttontext, Qt::AlignHCenter);
    m_lbl1 = panellabel(client, "lbl1", twrect(2400, 960, 1800, 255), darkpurple, Qt::AlignHCenter);
    m_lblmelt = panellabel(client, "lblmelt", twrect(3200, 1200, 1000, 255), darkpurple, Qt::AlignHCenter);
    panellabel(client, "Label2", twrect(2400, 1200, 885, 255), darkpurple, Qt::AlignLeft)
        ->setText(QStringLiteral("Melts At:"));
    m_lblboil = panellabel(client, "lblboil", twrect(3200, 1440, 1000, 255), darkpurple, Qt::AlignHCenter);
    panellabel(client, "Label1", twrect(2400, 1440, 885, 255), darkpurple, Qt::AlignLeft)
        ->setText(QStringLiteral("Boils At:"));
    return client;
}

void ChartWindow::buildmenus()
{
    auto item = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    QMenu *mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    connect(item(mnufile, "mnuprint", QStringLiteral("&Print me a table")), &QAction::triggered, this,
            &ChartWindow::print);
    QAction *mnuexit = item(mnufile, "mnuexit", QStringLiteral("E&xit"));
    mnuexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuexit, &QAction::triggered, this, &QWidget::close);

    QMenu *mnutools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnutools->setObjectName(QStringLiteral("mnutools"));
    QMenu *mnuinfo = mnutools->addMenu(QStringLiteral("&Sort"));
    mnuinfo->setObjectName(QStringLiteral("mnuinfo"));
    const struct {
        const char *name;
        const char *caption;
        void (Module1::*sort)();
    } sorts[] = {
        {"mnuname", "By &Name", &Module1::sortname},
        {"mnuweight", "By Atomic &Weight", &Module1::sortweight},
        {"mnuabbrev", "By &Abbreviation", &Module1::sortabbrev},
        {"mnupro", "By Number &Protons", &Module1::sortnum},
        {"mnumelt", "By &Melting Point", &Module1::sortmelt},
        {"mnuboil", "By &Boiling Point", &Module1::sortboil},
    };
    for (const auto &s : sorts) {
        const auto sort = s.sort;
        connect(item(mnuinfo, s.name, QLatin1String(s.caption)), &QAction::triggered, this,
                [this, sort] { openranking(sort); });
    }
    connect(item(mnutools, "mnuoptions", QStringLiteral("&Options")), &QAction::triggered, this,
            &ChartWindow::openoptions);
}

RankingWindow *ChartWindow::rankingWindow() const { return m_frminfo; }

OptionsWindow *ChartWindow::optionsWindow() const { return m_frmoptions; }

ColourButton *ChartWindow::button(int n) const { return static_cast<ColourButton *>(m_cmd1->button(n)); }

void ChartWindow::showelement(int n)
{
    const ElementEntry &e = element(n);
    m_lbl1->setText(QString::fromLatin1(e.name));
    m_lbl2->setText(weighttext(QString::fromLatin1(e.weight)));
    m_lbl3->setText(QString::number(n));
    m_lbl4->setText(QString::fromLatin1(e.symbol));
    const int overlap = tw(3200 + 85) - tw(3200);
    setfittedtext(m_lblmelt, temptext(m_module.meltpoint(n), m_options.tempscale()), overlap);
    setfittedtext(m_lblboil, temptext(m_module.boilpoint(n), m_options.tempscale()), overlap);
    // What a screen reader says for each line of the panel.
    m_lbl3->setAccessibleName(QStringLiteral("Atomic number ") + m_lbl3->text());
    m_lbl4->setAccessibleName(QStringLiteral("Symbol ") + m_lbl4->text());
    m_lbl2->setAccessibleName(QStringLiteral("Atomic weight ") + m_lbl2->text());
    m_lbl1->setAccessibleName(QStringLiteral("Name ") + m_lbl1->text());
    m_lblmelt->setAccessibleName(QStringLiteral("Melts at ") + m_lblmelt->text().trimmed());
    m_lblboil->setAccessibleName(QStringLiteral("Boils at ") + m_lblboil->text().trimmed());
    button(m_curelement)->setcolour(cyan);
    button(n)->setcolour(red);
    m_curelement = n;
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
    button(chartneighbour(n, dx, dy))->setFocus(Qt::TabFocusReason);
    return true;
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    if (m_quitquestion(this) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    m_options.saveoptions();
    m_quitting = true;
    event->accept();
    emit quitConfirmed();
}

QMessageBox::StandardButton ChartWindow::askquit(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, branding::program, QStringLiteral("Are you sure you want to quit?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ChartWindow::openranking(void (Module1::*sort)())
{
    (m_module.*sort)();
    // In the task bar as a window of its own, yet modal to the whole program.
    auto *frminfo = new RankingWindow(m_module, m_options);
    frminfo->setAttribute(Qt::WA_DeleteOnClose);
    frminfo->setWindowModality(Qt::ApplicationModal);
    m_frminfo = frminfo;
    centreonscreen(frminfo);
    frminfo->show();
}

void ChartWindow::openoptions()
{
    auto *frmoptions = new OptionsWindow(m_options, this);
    frmoptions->setAttribute(Qt::WA_DeleteOnClose);
    frmoptions->setWindowModality(Qt::ApplicationModal);
    connect(frmoptions, &OptionsWindow::scalechosen, this, [this] { showelement(m_curelement); });
    m_frmoptions = frmoptions;
    centreonscreen(frmoptions);
    frmoptions->show();
}

std::unique_ptr<QPagedPaintDevice> ChartWindow::defaultprinter()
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
    std::unique_ptr<QPagedPaintDevice> printer = m_printerfactory();
    PrintPage form1;
    if (printer && form1.printpage(printer.get()))
        return;
    QMessageBox::warning(this, branding::program,
                         QStringLiteral("Nothing was printed: no printer is ready to print the table."));
}
