#include "setup.h"

#include <QGuiApplication>

void setupApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zuzorov"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationId));
}
