#include "program.h"

#include "applicationservice.h"
#include "branding.h"
#include "icons.h"
#include "splashwindow.h"
#include "windowactivation.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

ProgramSetup ProgramSetup::standard()
{
    return standard(QCoreApplication::applicationDirPath(), QStringLiteral(ZUZOROV_INSTALL_BINDIR));
}

ProgramSetup ProgramSetup::standard(const QString &programDir, const QString &installDir)
{
    ProgramSetup setup;
    setup.programDir = programDir;
    // Installed, the program lives in a system directory that is no place for a user's file, not even root's.
    if (QDir(programDir) == QDir(installDir))
        setup.programFile = Options::ProgramFile::ReadOnly;
    setup.lockPath = SingleCopyLock::standardPath();
    return setup;
}

Program::Program(ProgramSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)), m_lock(m_setup.lockPath),
      m_options(m_setup.programDir, m_setup.userDir, m_setup.programFile)
{
}

Program::~Program() = default;

bool Program::start()
{
    switch (m_lock.acquire()) {
    case SingleCopyLock::Outcome::HeldByRunningCopy:
        return false;
    case SingleCopyLock::Outcome::Unavailable:
        std::fprintf(stderr, "zuzorov: %s\n",
                     qPrintable(tr("%1, so another copy may be running too; starting anyway.").arg(m_lock.why())));
        break;
    case SingleCopyLock::Outcome::Taken:
        break;
    }
    m_options.load();
    m_splash = std::make_unique<SplashWindow>(m_setup.splashMs);
    connect(m_splash.get(), &SplashWindow::done, this, &Program::showChart);
    m_splash->show();
    return true;
}

void Program::showChart()
{
    // The globe becomes the program's icon with its main window, so dialogs and message boxes carry it; it is
    // not loaded before the splash shows.
    QGuiApplication::setWindowIcon(globeIcon());
    m_chart = std::make_unique<ChartWindow>(m_options, m_setup.language);
    connect(m_chart.get(), &ChartWindow::quitConfirmed, this, &Program::end);
    m_chart->show();
    emit chartShown();
    // Not before the chart shows, and without waiting for the bus.
    QTimer::singleShot(0, this, &Program::offerOnBus);
}

void Program::offerOnBus()
{
    m_service = std::make_unique<ApplicationService>([this](const LaunchTokens &tokens) { bringForward(tokens); });
    connect(m_service.get(), &ApplicationService::offered, this, &Program::offeredOnBus);
    m_service->offer(QDBusConnection::sessionBus());
}

void Program::bringForward(const LaunchTokens &tokens)
{
    if (!m_chart)
        return;
    QWidget *top = QApplication::activeModalWidget();
    if (!top)
        top = m_chart.get();
    for (QWidget *window : {static_cast<QWidget *>(m_chart.get()), top}) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    activateWindow(top->windowHandle(), tokens);
}

void Program::end()
{
    // The scale chosen is kept for the next start, or the user learns why not while the chart still shows.
    if (!m_options.save())
        QMessageBox::warning(m_chart.get(), branding::program,
                             QCoreApplication::translate("ChartWindow",
                                                         "The temperature scale could not be saved, so it will not "
                                                         "be kept for the next start.\n\n%1")
                                 .arg(m_options.saveError()));
    // Every window goes and the event loop stops: nothing else of this run happens. A later start no longer
    // reaches this copy on the bus.
    m_service.reset();
    m_splash->close();
    m_lock.release();
    emit ended();
    QCoreApplication::exit(0);
}
