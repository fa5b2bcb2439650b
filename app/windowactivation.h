#pragma once

#include "launchtokens.h"

#include <QByteArray>
#include <QList>

class QWindow;

// Asks the window system to activate window, a top-level window that is shown, for a launch that brought these
// tokens, and ends the launch's startup notification. The window system decides, and raises the window it
// activates.
// - X11: with a startup time, _NET_ACTIVE_WINDOW as an application sends it (source 1) with that time, the time
//   of the user's action, so that a window manager that prevents focus stealing can tell it from a window pushing
//   itself forward; Qt 6.4's own request carries the time of the last event this copy saw instead. Without one,
//   Qt's own request. The window is not raised apart from that: some window managers (xfwm4) give the focus to a
//   window that raises itself, whatever its time. Then the startup
//   notification's "remove" message for the startup ID, which the copy that was started never sends as it shows
//   no window.
// - Wayland: Qt 6.4 activates with the token in XDG_ACTIVATION_TOKEN, so the token is put there for the request
//   (or the variable removed, the launch token of this copy long used) and taken out again.
// - Elsewhere: Qt's own request.
void activateWindow(QWindow *window, const LaunchTokens &tokens);

// The startup notification message that ends the launch of startupId, in the pieces of 20 bytes that X client
// messages carry it in, the last padded with zero bytes.
QList<QByteArray> startupRemoveMessage(const QString &startupId);
