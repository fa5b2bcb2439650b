#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

class Announcer;
class ColourButton;
class Module1;
class Options;
class OptionsWindow;
class QButtonGroup;
class QLabel;

class RankingWindow;

// The main window: one button per element in the chart's layout, the red panel of the selected element,
// and the menus that reach the rankings, the options, printing and quitting.
class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // Makes the printer for one print; null when there is no printer to print on.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    ChartWindow(Module1 &module, Options &options, QWidget *parent = nullptr);
    ~ChartWindow() override;

    void setPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    // Selects element n: the panel shows it in the current scale and its button turns red.
    void showelement(int n);
    int curelement() const { return m_curelement; }

    ColourButton *button(int n) const;
    RankingWindow *rankingWindow() const;
    OptionsWindow *optionsWindow() const;

    static std::unique_ptr<QPrinter> defaultPrinter();

    // The element beside n on the chart in a direction: dx -1 left, 1 right, or dy -1 up, 1 down; n itself
    // when there is none. Left and right stay in n's row and step over gaps. Up and down go to the nearest row
    // in that direction holding an element that overlaps n's column on the chart, the nearest of those; so
    // they lead from the main body into the two series rows and back.
    static int chartNeighbour(int n, int dx, int dy);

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
    void openRanking(void (Module1::*sort)());
    void openOptions();
    void print();

    Module1 &m_module;
    Options &m_options;
    int m_curelement = 1;
    bool m_quitting = false;
    QButtonGroup *m_cmd1 = nullptr;
    QLabel *m_lbl1 = nullptr;
    QLabel *m_lbl2 = nullptr;
    QLabel *m_lbl3 = nullptr;
    QLabel *m_lbl4 = nullptr;
    QLabel *m_lblmelt = nullptr;
    QLabel *m_lblboil = nullptr;
    Announcer *m_announcer = nullptr;
    QPointer<RankingWindow> m_frminfo;
    QPointer<OptionsWindow> m_frmoptions;
    PrinterFactory m_printerFactory = &ChartWindow::defaultPrinter;
};
