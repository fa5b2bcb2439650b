/*
 * Names the application and its desktop entry, and picks xcb only in a Wayland session with an X
 * display that the user has not overridden.
 */
#include "setup.h"

#include <QGuiApplication>

void setupApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zuzorov"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationId));
}

QByteArray windowSystemPlatform(const QByteArray &usersChoice, const QByteArray &sessionType,
                                const QByteArray &x11Display)
{
    if (!usersChoice.isEmpty() || sessionType != "wayland" || x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}
