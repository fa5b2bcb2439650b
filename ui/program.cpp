#include "program.h"

#include "setup.h"
#include "splashwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <unistd.h>

ProgramSetup ProgramSetup::standard()
{
    ProgramSetup setup;
    setup.programdir = QCoreApplication::applicationDirPath();
    setup.lockpath = QDir(QDir::tempPath()).filePath(QStringLiteral("zuzorov-%1.lock").arg(getuid()));
    return setup;
}

Program::Program(ProgramSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)), m_lock(m_setup.lockpath),
      m_options(m_setup.programdir, m_setup.userdir)
{
    // A lock left by a copy that died is taken over at once; a running copy's lock never goes stale.
    m_lock.setStaleLockTime(0);
}

Program::~Program() = default;

bool Program::start()
{
    if (!m_lock.tryLock(0))
        return false;
    m_module.loadtemps();
    m_options.readoptions();
    m_splash = std::make_unique<SplashWindow>(m_setup.splashms);
    connect(m_splash.get(), &SplashWindow::done, this, &Program::showchart);
    m_splash->show();
    return true;
}

void Program::showchart()
{
    // The globe becomes the program's icon with its main window, so dialogs and message boxes carry it; it is
    // not loaded before the splash shows.
    QGuiApplication::setWindowIcon(globeicon());
    m_chart = std::make_unique<ChartWindow>(m_module, m_options);
    if (m_setup.quitquestion)
        m_chart->setQuitQuestion(m_setup.quitquestion);
    connect(m_chart.get(), &ChartWindow::quitConfirmed, this, &Program::end);
    m_chart->show();
    emit chartShown();
}

void Program::end()
{
    // Every window goes and the event loop stops: nothing else of this run happens.
    m_splash->close();
    m_lock.unlock();
    emit ended();
    QCoreApplication::exit(0);
}
