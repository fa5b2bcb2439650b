#include "chartwindow.h"

#include "accessibility.h"
#include "branding.h"
#include "catalogue.h"
#include "chartlayout.h"
#include "colours.h"
#include "copying.h"
#include "elementbutton.h"
#include "fonts.h"
#include "icons.h"
#include "keys.h"
#include "options.h"
#include "optionswindow.h"
#include "panelcontent.h"
#include "printpage.h"
#include "rankingcolumns.h"
#include "rankingwindow.h"
#include "stateswindow.h"
#include "twips.h"
#include "typetofind.h"
#include "windowsetup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>

namespace {

// The chart window's layout, in twips. The element buttons stand where the chart's layout puts them.
namespace layout {
constexpr int clientWidth = 7650;
constexpr int clientHeight = 4785;
constexpr int elementButtonSize = 375; // one pixel wider than the pitch, so that neighbours share their edge
// The panel, top to bottom; each caption reaches into its value, which keeps clear of it on both sides.
constexpr TwipsRect numberLabel{2400, 120, 1800, 255};
constexpr TwipsRect symbolLabel{2400, 360, 1800, 375};
constexpr TwipsRect weightLabel{2400, 720, 1800, 255};
constexpr TwipsRect nameLabel{2400, 960, 1800, 255};
constexpr TwipsRect meltingPointLabel{3200, 1200, 1000, 255};
constexpr TwipsRect meltingPointCaption{2400, 1200, 885, 255};
constexpr TwipsRect boilingPointLabel{3200, 1440, 1000, 255};
constexpr TwipsRect boilingPointCaption{2400, 1440, 885, 255};
constexpr int captionOverlap = meltingPointCaption.left + meltingPointCaption.width - meltingPointLabel.left;
constexpr double symbolPoints = 13.5;
} // namespace layout

QLabel *panelLabel(QWidget *client, const char *name, const TwipsRect &rect, const QColor &text, Qt::Alignment align,
                   double points = textPoints)
{
    auto *label = new QLabel(client);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(toPixels(rect));
    fillBackground(label, colours::selected, text);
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

ChartWindow::ChartWindow(Options &options, const QLocale &nameLanguage, QWidget *parent)
    : QMainWindow(parent), m_options(options), m_nameLanguage(nameLanguage)
{
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(branding::program + QLatin1Char(' ') + branding::providedBy());
    setWindowFlags(Qt::Window | fixedWindowFlags | Qt::WindowMinimizeButtonHint);
    // The chart and its panel read left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFont(uiFont());
    setWindowIcon(globeIcon());

    setCentralWidget(buildClient());
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen(this);

    // The panel shows its temperatures in the scale chosen, and again when another is chosen.
    connect(&m_options, &Options::scaleChanged, this, [this] { selectElement(m_selectedElement); });

    // Loading the window selects hydrogen, as a click on its button does.
    selectElement(1);
    button(1)->setFocus();
}

ChartWindow::~ChartWindow()
{
    // The ranking window is a top-level window of its own; it goes with the chart.
    delete m_rankingWindow.data();
    delete m_statesWindow.data();
}

QWidget *ChartWindow::buildClient()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(toPixels(layout::clientWidth, layout::clientHeight));
    fillBackground(client, Qt::black);

    m_elementButtons = new QButtonGroup(this);
    m_elementButtons->setObjectName(QStringLiteral("elementButtons"));
    // Made in order of atomic number, which is then the order Tab runs through them.
    for (int n = 1; n <= elementCount; ++n) {
        const PanelContent content = panelContent(n, m_options.scale());
        auto *elementButton = new ElementButton(content.symbol, colours::element, client);
        elementButton->setObjectName(QStringLiteral("elementButton"));
        const QPoint at = chartPosition(n);
        elementButton->setGeometry(
            toPixels(TwipsRect{at.x(), at.y(), layout::elementButtonSize, layout::elementButtonSize}));
        elementButton->setToolTip(elementName(n));
        elementButton->setSpokenText(
            elementName(n),
            tr("Atomic number %1, atomic weight %2, symbol %3").arg(n).arg(content.weight, content.spokenSymbol));
        elementButton->installEventFilter(this);
        m_elementButtons->addButton(elementButton, n);
    }
    connect(m_elementButtons, &QButtonGroup::idClicked, this, &ChartWindow::selectElement);

    // Behind the panel, where nobody sees it.
    m_announcer = new Announcer(client);
    m_announcer->move(toPixels(layout::numberLabel).topLeft());

    const QColor buttonText = client->palette().color(QPalette::ButtonText);
    // Created top to bottom, so that each label lies in front of the one it overlaps above it, and the
    // captions in front of the values beside them.
    m_numberLabel = panelLabel(client, "numberLabel", layout::numberLabel, buttonText, Qt::AlignHCenter);
    m_symbolLabel =
        panelLabel(client, "symbolLabel", layout::symbolLabel, buttonText, Qt::AlignHCenter, layout::symbolPoints);
    m_weightLabel = panelLabel(client, "weightLabel", layout::weightLabel, buttonText, Qt::AlignHCenter);
    m_nameLabel = panelLabel(client, "nameLabel", layout::nameLabel, colours::darkPurple, Qt::AlignHCenter);
    m_meltingPointLabel =
        panelLabel(client, "meltingPointLabel", layout::meltingPointLabel, colours::darkPurple, Qt::AlignHCenter);
    QLabel *meltingPointCaption =
        panelLabel(client, "meltingPointCaption", layout::meltingPointCaption, colours::darkPurple, Qt::AlignLeft);
    //: Caption of the melting point in the panel; about 53 pixels of room before the value.
    meltingPointCaption->setText(tr("Melts At:"));
    m_boilingPointLabel =
        panelLabel(client, "boilingPointLabel", layout::boilingPointLabel, colours::darkPurple, Qt::AlignHCenter);
    QLabel *boilingPointCaption =
        panelLabel(client, "boilingPointCaption", layout::boilingPointCaption, colours::darkPurple, Qt::AlignLeft);
    //: Caption of the boiling point in the panel; about 53 pixels of room before the value.
    boilingPointCaption->setText(tr("Boils At:"));
    // Each caption labels its value for screen readers, so that a review of the panel says each line once.
    meltingPointCaption->setBuddy(m_meltingPointLabel);
    boilingPointCaption->setBuddy(m_boilingPointLabel);

    // Ctrl+C anywhere in the window copies the panel's line; so does the Copy item of the menu that a right-click
    // on the panel opens, or the Menu key or Shift+F10 on an element.
    auto *copyAction = new CopyAction(this, m_announcer, [this] {
        auto *data = new QMimeData;
        data->setText(panelText());
        return data;
    });
    for (QLabel *label : {m_numberLabel, m_symbolLabel, m_weightLabel, m_nameLabel, m_meltingPointLabel,
                          meltingPointCaption, m_boilingPointLabel, boilingPointCaption})
        copyAction->offerMenuOnClick(label);
    copyAction->offerMenuOnKeys(client, m_nameLabel);
    return client;
}

void ChartWindow::buildMenus()
{
    auto item = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    //: Prints the chart of the elements on one page at once, without a print dialog.
    connect(item(fileMenu, "printAction", tr("&Print me a table")), &QAction::triggered, this, &ChartWindow::print);
    QAction *exitAction = item(fileMenu, "exitAction", tr("E&xit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    QMenu *toolsMenu = menuBar()->addMenu(tr("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    //: Submenu of Tools that opens a ranking of all elements.
    QMenu *sortMenu = toolsMenu->addMenu(tr("&Sort"));
    sortMenu->setObjectName(QStringLiteral("sortMenu"));
    for (const RankingKey key : sortMenuOrder()) {
        const RankingColumn &column = rankingColumn(key);
        connect(item(sortMenu, column.sortItemName, tr(column.sortItemCaption)), &QAction::triggered, this,
                [this, key] { openRanking(key); });
    }
    connect(item(toolsMenu, "optionsAction", tr("&Options")), &QAction::triggered, this, &ChartWindow::openOptions);
    toolsMenu->addSeparator();
    //: Opens the window that shows which elements are solid, liquid or gas at a temperature.
    connect(item(toolsMenu, "statesAction", tr("States of &Matter…")), &QAction::triggered, this,
            &ChartWindow::openStates);
}

RankingWindow *ChartWindow::rankingWindow() const { return m_rankingWindow; }

OptionsWindow *ChartWindow::optionsWindow() const { return m_optionsWindow; }

StatesWindow *ChartWindow::statesWindow() const { return m_statesWindow; }

ElementButton *ChartWindow::button(int n) const { return static_cast<ElementButton *>(m_elementButtons->button(n)); }

void ChartWindow::selectElement(int n)
{
    const PanelContent content = panelContent(n, m_options.scale());
    setFittedText(m_nameLabel, content.name);
    m_weightLabel->setText(content.weight);
    m_numberLabel->setText(content.number);
    m_symbolLabel->setText(content.symbol);
    const int overlap =
        toPixels(layout::meltingPointLabel.left + layout::captionOverlap) - toPixels(layout::meltingPointLabel.left);
    setFittedText(m_meltingPointLabel, content.meltingPoint, overlap);
    setFittedText(m_boilingPointLabel, content.boilingPoint, overlap);
    // What a screen reader says for the lines of the panel that have no caption of their own.
    m_numberLabel->setAccessibleName(tr("Atomic number %1").arg(content.number));
    m_symbolLabel->setAccessibleName(tr("Symbol %1").arg(content.spokenSymbol));
    m_weightLabel->setAccessibleName(tr("Atomic weight %1").arg(content.weight));
    m_nameLabel->setAccessibleName(tr("Name %1").arg(content.name));
    button(m_selectedElement)->setColour(colours::element);
    button(m_selectedElement)->setSelected(false);
    button(n)->setColour(colours::selected);
    button(n)->setSelected(true);
    m_selectedElement = n;
    // The panel is the program's answer: it is heard as soon as it changes.
    m_announcer->announce(content.spokenSentence());
}

QString ChartWindow::panelText() const { return panelContent(m_selectedElement, m_options.scale()).sentence(); }

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    // On an element button letters and digits find an element by what they spell, the arrow keys move through
    // the chart as it is laid out, and Enter selects as Space and a click do.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const int n = m_elementButtons->id(qobject_cast<QAbstractButton *>(watched));
    if (n < 1)
        return QMainWindow::eventFilter(watched, event);
    if (const TypeToFind::Result typed = m_typeToFind.keyPressed(*key); typed.usedUp) {
        if (typed.found != 0) {
            // As a user who moved there with the arrow keys and pressed Space would have it: focused, then selected.
            button(typed.found)->setFocus(Qt::TabFocusReason);
            selectElement(typed.found);
        }
        return true;
    }
    return chartKeyPressed(m_elementButtons, n, *key) || QMainWindow::eventFilter(watched, event);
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
    m_quitting = true;
    event->accept();
    emit quitConfirmed();
}

void ChartWindow::openRanking(RankingKey key)
{
    // In the task bar as a window of its own, yet modal to the whole program.
    auto *rankingWindow = new RankingWindow(key, m_options, m_nameLanguage);
    // The chart's own icon, not a new one: a window system draws each new icon's pixmaps anew, and the pixmap
    // cache would keep those of every ranking window.
    rankingWindow->setWindowIcon(windowIcon());
    rankingWindow->setAttribute(Qt::WA_DeleteOnClose);
    rankingWindow->setWindowModality(Qt::ApplicationModal);
    m_rankingWindow = rankingWindow;
    centreOnScreen(rankingWindow);
    rankingWindow->show();
}

void ChartWindow::openStates()
{
    // As a ranking window opens: in the task bar, modal to the whole program; with the chart's element selected.
    auto *statesWindow = new StatesWindow(m_options, m_selectedElement);
    statesWindow->setWindowIcon(windowIcon());
    statesWindow->setAttribute(Qt::WA_DeleteOnClose);
    statesWindow->setWindowModality(Qt::ApplicationModal);
    m_statesWindow = statesWindow;
    centreOnScreen(statesWindow);
    statesWindow->show();
}

void ChartWindow::openOptions()
{
    auto *optionsWindow = new OptionsWindow(m_options, this);
    optionsWindow->setAttribute(Qt::WA_DeleteOnClose);
    optionsWindow->setWindowModality(Qt::ApplicationModal);
    m_optionsWindow = optionsWindow;
    centreOnScreen(optionsWindow);
    optionsWindow->show();
}

void ChartWindow::print() { printTable(this, m_printerFactory); }
