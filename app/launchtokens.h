#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// What a launcher gives a program it starts so that the window system lets that program's window take the focus:
// on X11 the startup notification ID (DESKTOP_STARTUP_ID), on Wayland an xdg-activation token
// (XDG_ACTIVATION_TOKEN). A second start hands them to the running copy as the platform data of
// org.freedesktop.Application's Activate, under the keys that desktops use for them ("desktop-startup-id",
// "activation-token"). A token that is not printable ASCII of at most MaxLength characters is left out, so that
// nothing received can reach the window system but a plain token.
struct LaunchTokens {
    QString startupId;
    QString activationToken;

    // The tokens of this process's own start. Read them before the QApplication is made: Qt's X11 platform takes
    // DESKTOP_STARTUP_ID out of the environment as it connects.
    static LaunchTokens fromEnvironment();
    static LaunchTokens fromPlatformData(const QVariantMap &platformData);
    QVariantMap platformData() const;

    // The X server time of the user's action that started the launch: what follows "_TIME" at the end of the
    // startup ID, as launchers make it for X11's startup notification; none where the ID carries no such time.
    std::optional<quint32> startupTime() const;

    static constexpr int MaxLength = 1024;
};
