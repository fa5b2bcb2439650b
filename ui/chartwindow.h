#pragma once

#include "rankings.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QStringList>
#include <functional>
#include <memory>

class Announcer;
class ElementButton;
class Options;
class OptionsWindow;
class QButtonGroup;
class QKeyEvent;
class QLabel;

class RankingWindow;

// The main window: one button per element in the chart's layout, the red panel of the selected element,
// and the menus that reach the rankings, the options, printing and quitting.
class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // Makes the printer for one print; null when there is no printer to print on.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    // Names rank in nameLanguage, the language of the installed translation.
    explicit ChartWindow(Options &options, const QLocale &nameLanguage = QLocale(QLocale::English),
                         QWidget *parent = nullptr);
    ~ChartWindow() override;

    void setPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    // Selects element n: the panel shows it in the current scale and its button turns red.
    void selectElement(int n);
    int selectedElement() const { return m_selectedElement; }

    // The panel as one line of plain text, as it shows it: what Copy puts on the clipboard.
    QString panelText() const;

    ElementButton *button(int n) const;
    RankingWindow *rankingWindow() const;
    OptionsWindow *optionsWindow() const;

    static std::unique_ptr<QPrinter> defaultPrinter();

signals:
    // The user confirmed quitting and the options file was written, or the user was told why not: the program
    // ends now.
    void quitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildClient();
    void buildMenus();
    // The panel's values in one translated sentence, with the symbol given: as shown, or as a screen reader says it.
    QString panelSentence(const QString &symbol) const;
    // Letters and digits typed on the chart spell what to find (findElement()), and the element found is
    // focused and selected; Backspace takes the last key's text off, Esc clears it. True when the key did one of
    // these; the key is then used up.
    bool typeToFind(const QKeyEvent &key);
    void openRanking(RankingKey key);
    void openOptions();
    void print();
    // With nothing printed: offers to save the page as a PDF file instead, and saves it where the user says.
    void offerPdf();
    // The file the user chooses in the platform's file dialog, opened at suggested; empty when cancelled.
    QString choosePdfFile(const QString &suggested);

    Options &m_options;
    QLocale m_nameLanguage;
    int m_selectedElement = 1;
    bool m_quitting = false;
    QButtonGroup *m_elementButtons = nullptr;
    // The panel, top to bottom.
    QLabel *m_numberLabel = nullptr;
    QLabel *m_symbolLabel = nullptr;
    QLabel *m_weightLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_meltingPointLabel = nullptr;
    QLabel *m_boilingPointLabel = nullptr;
    Announcer *m_announcer = nullptr;
    QPointer<RankingWindow> m_rankingWindow;
    QPointer<OptionsWindow> m_optionsWindow;
    PrinterFactory m_printerFactory = &ChartWindow::defaultPrinter;
    // What has been typed to find an element, one text per key, and when its last key came.
    QStringList m_typedKeys;
    QElapsedTimer m_lastTypedKey;
};
