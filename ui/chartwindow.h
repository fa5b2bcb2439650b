#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPointer>
#include <functional>
#include <memory>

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
    // Asks whether to quit; the default shows the modal Yes/No question.
    using QuitQuestion = std::function<QMessageBox::StandardButton(QWidget *parent)>;
    // Makes the printer for one print; null when there is no printer to print on.
    using PrinterFactory = std::function<std::unique_ptr<QPagedPaintDevice>()>;

    ChartWindow(Module1 &module, Options &options, QWidget *parent = nullptr);
    ~ChartWindow() override;

    void setQuitQuestion(QuitQuestion question) { m_quitquestion = std::move(question); }
    void setPrinterFactory(PrinterFactory factory) { m_printerfactory = std::move(factory); }

    // Selects element n: the panel shows it in the current scale and its button turns red.
    void showelement(int n);
    int curelement() const { return m_curelement; }

    ColourButton *button(int n) const;
    RankingWindow *rankingWindow() const;
    OptionsWindow *optionsWindow() const;

    static QMessageBox::StandardButton askquit(QWidget *parent);
    static std::unique_ptr<QPagedPaintDevice> defaultprinter();

signals:
    // The user confirmed quitting and the options file was written: the program ends now.
    void quitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildclient();
    void buildmenus();
    void openranking(void (Module1::*sort)());
    void openoptions();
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
    QPointer<RankingWindow> m_frminfo;
    QPointer<OptionsWindow> m_frmoptions;
    QuitQuestion m_quitquestion = &ChartWindow::askquit;
    PrinterFactory m_printerfactory = &ChartWindow::defaultprinter;
};
