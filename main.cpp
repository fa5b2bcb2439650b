#include "applicationservice.h"
#include "program.h"
#include "setup.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application: Qt's X11 platform takes DESKTOP_STARTUP_ID out of the environment.
    const LaunchTokens launch = LaunchTokens::fromEnvironment();
    const QByteArray platform =
        windowSystemPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    setupApplication();
    const Translations translations;
    ProgramSetup setup = ProgramSetup::standard();
    setup.language = translations.language();
    Program program(std::move(setup));
    if (!program.start()) {
        // Another copy is running: it brings its window forward, and this one ends without a word.
        activateRunningCopy(launch);
        return 0;
    }
    return app.exec();
}
