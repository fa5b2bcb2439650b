#pragma once

#include <QByteArray>

// The application's ID: the name of its desktop entry, and its name on the session bus.
inline constexpr char applicationId[] = "example.zuzorov.Zuzorov";

// Application-wide settings every run shares: the program's name, which names the per-user configuration
// directory, and the desktop entry it belongs to.
void setupApplication();

// The window system the program asks Qt for, before the application is made: X11 ("xcb") in a Wayland session
// that also offers an X display (as GNOME does through Xwayland), where the program places its windows in the
// middle of the screen and brings its window forward for a second start, as it cannot as a Wayland client, and
// where Qt would otherwise try its Wayland platform first and warn on every start where that is not installed.
// Empty, to leave Qt its own choice, anywhere else and whenever the user has chosen (QT_QPA_PLATFORM).
QByteArray windowSystemPlatform(const QByteArray &usersChoice, const QByteArray &sessionType,
                                const QByteArray &x11Display);
