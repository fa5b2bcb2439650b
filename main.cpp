#include "program.h"
#include "setup.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication();
    const Translations translations;
    ProgramSetup setup = ProgramSetup::standard();
    setup.language = translations.language();
    Program program(std::move(setup));
    if (!program.start())
        return 0; // another copy is running
    return app.exec();
}
