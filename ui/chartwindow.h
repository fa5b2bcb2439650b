#pragma once

#include "printing.h"
#include "rankings.h"
#include "typetofind.h"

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
class StatesWindow;

// The main window: one button per element in the chart's layout, the red panel of the selected element,
// and the menus that reach the rankings, the options, printing and quitting.
class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // Names rank in nameLanguage, the language of the installed translation.
    explicit ChartWindow(Options &options, const QLocale &nameLanguage = QLocale(QLocale::English),
                         QWidget *parent = nullptr);
    ~ChartWindow() override;

    // Print prints on the factory's printer: the default printer, or a test's.
    void setPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    // Selects element n: the panel shows it in the current scale and its button turns red.
    void selectElement(int n);
    int selectedElement() const { return m_selectedElement; }

    // The panel as one line of plain text, as it shows it: what Copy puts on the clipboard.
    QString panelText() const;

    ElementButton *button(int n) const;
    RankingWindow *rankingWindow() const;
    OptionsWindow *optionsWindow() const;
    StatesWindow *statesWindow() const;

signals:
    // The user confirmed quitting: the program ends now.
    void quitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildClient();
    void buildMenus();
    void openRanking(RankingKey key);
    void openOptions();
    void openStates();
    void print();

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
    QPointer<StatesWindow> m_statesWindow;
    PrinterFactory m_printerFactory = &defaultPrinter;
    // Letters and digits typed on an element find another, which is then focused and selected.
    TypeToFind m_typeToFind;
};
