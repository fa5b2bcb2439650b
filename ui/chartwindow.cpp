#include "chartwindow.h"

#include "accessibility.h"
#include "branding.h"
#include "catalogue.h"
#include "chartlayout.h"
#include "copying.h"
#include "elementbutton.h"
#include "elementsearch.h"
#include "fonts.h"
#include "icons.h"
#include "options.h"
#include "optionswindow.h"
#include "printpage.h"
#include "rankingcolumns.h"
#include "rankingwindow.h"
#include "twips.h"
#include "valuetext.h"
#include "windowsetup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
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

ChartWindow::ChartWindow(Options &options, const QLocale &nameLanguage, QWidget *parent)
    : QMainWindow(parent), m_options(options), m_nameLanguage(nameLanguage)
{
    setObjectName(QStringLiteral("chartWindow"));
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
    selectElement(1);
    button(1)->setFocus();
}

ChartWindow::~ChartWindow()
{
    // The ranking window is a top-level window of its own; it goes with the chart.
    delete m_rankingWindow.data();
}

QWidget *ChartWindow::buildClient()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(toPixels(7650), toPixels(4785));
    fillBackground(client, Qt::black);

    m_elementButtons = new QButtonGroup(this);
    m_elementButtons->setObjectName(QStringLiteral("elementButtons"));
    // Made in order of atomic number, which is then the order Tab runs through them.
    for (int n = 1; n <= elementCount; ++n) {
        const ElementEntry &e = element(n);
        auto *elementButton = new ElementButton(QString::fromLatin1(e.symbol), cyan, client);
        elementButton->setObjectName(QStringLiteral("elementButton"));
        const QPoint at = chartPosition(n);
        elementButton->setGeometry(rectFromTwips(at.x(), at.y(), 375, 375));
        elementButton->setToolTip(elementName(n));
        elementButton->setSpokenText(elementName(n),
                                     tr("Atomic number %1, atomic weight %2, symbol %3")
                                         .arg(n)
                                         .arg(weightText(QString::fromLatin1(e.weight)), spokenSymbol(n)));
        elementButton->installEventFilter(this);
        m_elementButtons->addButton(elementButton, n);
    }
    connect(m_elementButtons, &QButtonGroup::idClicked, this, &ChartWindow::selectElement);

    // Behind the panel, where nobody sees it.
    m_announcer = new Announcer(client);
    m_announcer->move(toPixels(2400), toPixels(120));

    const QColor buttonText = client->palette().color(QPalette::ButtonText);
    // Created top to bottom, so that each label lies in front of the one it overlaps above it, and the
    // captions in front of the values beside them.
    m_numberLabel =
        panelLabel(client, "numberLabel", rectFromTwips(2400, 120, 1800, 255), buttonText, Qt::AlignHCenter);
    m_symbolLabel =
        panelLabel(client, "symbolLabel", rectFromTwips(2400, 360, 1800, 375), buttonText, Qt::AlignHCenter, 13.5);
    m_weightLabel =
        panelLabel(client, "weightLabel", rectFromTwips(2400, 720, 1800, 255), buttonText, Qt::AlignHCenter);
    m_nameLabel = panelLabel(client, "nameLabel", rectFromTwips(2400, 960, 1800, 255), darkPurple, Qt::AlignHCenter);
    m_meltingPointLabel =
        panelLabel(client, "meltingPointLabel", rectFromTwips(3200, 1200, 1000, 255), darkPurple, Qt::AlignHCenter);
    QLabel *meltingPointCaption =
        panelLabel(client, "meltingPointCaption", rectFromTwips(2400, 1200, 885, 255), darkPurple, Qt::AlignLeft);
    //: Caption of the melting point in the panel; about 53 pixels of room before the value.
    meltingPointCaption->setText(tr("Melts At:"));
    m_boilingPointLabel =
        panelLabel(client, "boilingPointLabel", rectFromTwips(3200, 1440, 1000, 255), darkPurple, Qt::AlignHCenter);
    QLabel *boilingPointCaption =
        panelLabel(client, "boilingPointCaption", rectFromTwips(2400, 1440, 885, 255), darkPurple, Qt::AlignLeft);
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
}

RankingWindow *ChartWindow::rankingWindow() const { return m_rankingWindow; }

OptionsWindow *ChartWindow::optionsWindow() const { return m_optionsWindow; }

ElementButton *ChartWindow::button(int n) const { return static_cast<ElementButton *>(m_elementButtons->button(n)); }

void ChartWindow::selectElement(int n)
{
    const ElementEntry &e = element(n);
    setFittedText(m_nameLabel, elementName(n));
    m_weightLabel->setText(weightText(QString::fromLatin1(e.weight)));
    m_numberLabel->setText(QString::number(n));
    m_symbolLabel->setText(QString::fromLatin1(e.symbol));
    const int overlap = toPixels(3200 + 85) - toPixels(3200);
    setFittedText(m_meltingPointLabel, temperatureText(QString::fromLatin1(e.meltingPoint), m_options.scale()),
                  overlap);
    setFittedText(m_boilingPointLabel, temperatureText(QString::fromLatin1(e.boilingPoint), m_options.scale()),
                  overlap);
    // What a screen reader says for the lines of the panel that have no caption of their own.
    m_numberLabel->setAccessibleName(tr("Atomic number %1").arg(m_numberLabel->text()));
    m_symbolLabel->setAccessibleName(tr("Symbol %1").arg(spokenSymbol(n)));
    m_weightLabel->setAccessibleName(tr("Atomic weight %1").arg(m_weightLabel->text()));
    m_nameLabel->setAccessibleName(tr("Name %1").arg(m_nameLabel->text()));
    button(m_selectedElement)->setColour(cyan);
    button(m_selectedElement)->setSelected(false);
    button(n)->setColour(red);
    button(n)->setSelected(true);
    m_selectedElement = n;
    // The panel is the program's answer: it is heard as soon as it changes.
    m_announcer->announce(panelSentence(spokenSymbol(n)));
}

QString ChartWindow::panelSentence(const QString &symbol) const
{
    //: Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number,
    //: symbol, weight, melting and boiling point.
    return tr("%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6")
        .arg(m_nameLabel->text(), m_numberLabel->text(), symbol, m_weightLabel->text(),
             m_meltingPointLabel->text().trimmed(), m_boilingPointLabel->text().trimmed());
}

QString ChartWindow::panelText() const { return panelSentence(m_symbolLabel->text()); }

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
    if (typeToFind(*key))
        return true;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QMainWindow::eventFilter(watched, event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        button(n)->click();
        return true;
    }
    ChartDirection direction;
    switch (key->key()) {
    case Qt::Key_Left:
        direction = ChartDirection::Left;
        break;
    case Qt::Key_Right:
        direction = ChartDirection::Right;
        break;
    case Qt::Key_Up:
        direction = ChartDirection::Up;
        break;
    case Qt::Key_Down:
        direction = ChartDirection::Down;
        break;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
    button(chartNeighbour(n, direction))->setFocus(Qt::TabFocusReason);
    return true;
}

bool ChartWindow::typeToFind(const QKeyEvent &key)
{
    // Keys typed in quick succession spell one text; after a pause the next key begins a new one.
    if (m_lastTypedKey.isValid() && m_lastTypedKey.hasExpired(QApplication::keyboardInputInterval()))
        m_typedKeys.clear();
    const QString text = key.text();
    const bool typing = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool letter = typing && !text.isEmpty() &&
                        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    const bool backspace = typing && key.key() == Qt::Key_Backspace && !m_typedKeys.isEmpty();
    const bool escape = typing && key.key() == Qt::Key_Escape && !m_typedKeys.isEmpty();
    if (!letter && !backspace && !escape) {
        // A key that does something else (Space, Enter, Tab, an arrow, a menu's access key) ends the text; one
        // that does nothing by itself (Shift, a dead key) may come between two letters.
        if (!text.isEmpty() || (key.key() >= Qt::Key_Left && key.key() <= Qt::Key_Down))
            m_typedKeys.clear();
        return false;
    }
    m_lastTypedKey.start();
    if (escape) {
        m_typedKeys.clear();
        return true;
    }
    QStringList typedKeys = m_typedKeys;
    if (backspace)
        typedKeys.removeLast();
    else
        typedKeys.append(text);
    const int found = findElement(typedKeys.join(QString()));
    // A letter that finds nothing is dropped; what Backspace leaves may find nothing, and stays.
    if (found == 0 && letter)
        return true;
    m_typedKeys = typedKeys;
    if (found != 0) {
        // As a user who moved there with the arrow keys and pressed Space would have it: focused, then selected.
        button(found)->setFocus(Qt::TabFocusReason);
        selectElement(found);
    }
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
    if (!m_options.save())
        QMessageBox::warning(this, branding::program,
                             tr("The temperature scale could not be saved, so it will not be kept for the next "
                                "start.\n\n%1")
                                 .arg(m_options.saveError()));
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

void ChartWindow::openOptions()
{
    auto *optionsWindow = new OptionsWindow(m_options, this);
    optionsWindow->setAttribute(Qt::WA_DeleteOnClose);
    optionsWindow->setWindowModality(Qt::ApplicationModal);
    connect(optionsWindow, &OptionsWindow::scaleChosen, this, [this] { selectElement(m_selectedElement); });
    m_optionsWindow = optionsWindow;
    centreOnScreen(optionsWindow);
    optionsWindow->show();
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
    offerPdf();
}

void ChartWindow::offerPdf()
{
    QMessageBox offer(QMessageBox::Warning, branding::program,
                      tr("Nothing was printed: no printer is ready to print the table."), QMessageBox::Cancel, this);
    //: Under "Nothing was printed: no printer is ready to print the table.", beside the button that saves the PDF.
    offer.setInformativeText(tr("You can save the page as a PDF file instead."));
    //: Button that opens a file dialog to save the printed page as a PDF file.
    QPushButton *save = offer.addButton(tr("&Save as PDF…"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveAsPdfButton"));
    offer.setDefaultButton(save);
    offer.exec();
    if (offer.clickedButton() != save)
        return;

    // In the user's documents folder, or the home folder where there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    //: The name the PDF file is first offered under, ".pdf" added; a file name, so without "/".
    QString suggested = QDir(folder).filePath(tr("Chart of the elements") + QStringLiteral(".pdf"));
    for (;;) {
        const QString chosen = choosePdfFile(suggested);
        if (chosen.isEmpty())
            return;
        QString path = chosen;
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            path += QStringLiteral(".pdf");
            // A file of that name is replaced only once the file dialog has asked: it comes again, with that name.
            if (QFileInfo::exists(path)) {
                suggested = path;
                continue;
            }
        }
        QString error;
        if (!PrintPage::savePdf(path, &error))
            QMessageBox::warning(this, branding::program, tr("The table was not saved as a PDF.\n\n%1").arg(error));
        return;
    }
}

QString ChartWindow::choosePdfFile(const QString &suggested)
{
    // The desktop's own file dialog where it has one, as QFileDialog::getSaveFileName would open it; it asks
    // before replacing a file, and adds ".pdf" to a name without a suffix.
    //: Title of the file dialog that saves the printed page as a PDF file.
    QFileDialog dialog(this, tr("Save as PDF"), suggested,
                       //: The file dialog's filter; " (*.pdf)" follows.
                       tr("PDF files") + QStringLiteral(" (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
