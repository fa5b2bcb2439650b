#include "setup.h"

#include <QGuiApplication>

void setupApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zuzorov"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zuzorov.Zuzorov"));
}
