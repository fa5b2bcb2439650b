#include "program.h"
#include "setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication();
    Program program(ProgramSetup::standard());
    if (!program.start())
        return 0; // another copy is running
    return app.exec();
}
