#pragma once

#include "chartwindow.h"
#include "launchtokens.h"
#include "options.h"
#include "singlecopy.h"

#include <QObject>
#include <memory>

class ApplicationService;
class SplashWindow;

// What a run of the program depends on outside itself; tests replace any of it.
struct ProgramSetup {
    QString programDir;                                                    // holds options.txt
    Options::ProgramFile programFile = Options::ProgramFile::ReadAndWrite; // ReadOnly where the program is installed
    QString userDir;     // per-user fallback for options.txt; empty: the usual place
    QString lockPath;    // held while a copy runs
    int splashMs = 1500; // how long the splash shows
    // The language whose names By Name ranks, in its collation.
    QLocale language = QLocale(QLocale::English);

    // The installed program's setup: its own directory and a lock per user.
    static ProgramSetup standard();
    // The same for a program in programDir, where installed programs live in installDir.
    static ProgramSetup standard(const QString &programDir, const QString &installDir);
};

// One run of the program: refuses a second copy, loads the data and the scale, shows the splash and then
// the chart window, and ends when the user confirms quitting, keeping the scale for the next start. Once the chart
// shows, a later start reaches it on the session bus (ApplicationService) and brings its window forward.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(ProgramSetup setup, QObject *parent = nullptr);
    ~Program() override;

    // False, with nothing shown, when another copy is running. Where no lock can be taken at all, the program
    // starts all the same and says why on standard error.
    bool start();

    Options &options() { return m_options; }
    SplashWindow *splash() const { return m_splash.get(); }
    ChartWindow *chart() const { return m_chart.get(); }

    // Brings the window the user sees on top forward, restored if minimised, and asks the window system to
    // activate it for a launch that brought these tokens: the chart, or the application-modal window over it
    // (Options, a ranking, a question).
    void bringForward(const LaunchTokens &tokens);

signals:
    void chartShown();
    // Whether this copy owns its name on the session bus, once the bus has said.
    void offeredOnBus(bool nameOwned);
    void ended();

private:
    void showChart();
    void offerOnBus();
    void end();

    ProgramSetup m_setup;
    SingleCopyLock m_lock;
    Options m_options;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<ChartWindow> m_chart;
    std::unique_ptr<ApplicationService> m_service;
};
