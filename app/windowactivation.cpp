/*
 * Asks the window system to activate a window for a launch and ends that launch's startup
 * notification. On X11 it sends root-window client messages by hand: _NET_ACTIVE_WINDOW carrying
 * the launch's time, then the "remove" message split into 20-byte pieces by startupRemoveMessage.
 * On Wayland it hands Qt the token for one requestActivate call through the environment. On any
 * other platform, Qt's plain request is used.
 */
#include "windowactivation.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

QList<QByteArray> startupRemoveMessage(const QString &startupId)
{
    // Space, double quote and backslash are escaped by a backslash, as the message's readers expect.
    QByteArray message = "remove: ID=";
    // "remove: ID=" is 11 bytes. A 20-byte ID with nothing escaped, plus the closing zero byte,
    // makes 32 bytes: a full piece of 20 and a second piece of 12 padded with 8 zero bytes.
    for (const char c : startupId.toLatin1()) {
        if (c == ' ' || c == '"' || c == '\\')
            message += '\\';
        message += c;
    }
    // The closing zero byte is part of the message and is counted in the pieces; it is how readers
    // find the end.
    message += '\0';
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < message.size(); at += 20) {
        QByteArray piece = message.mid(at, 20);
        piece.append(20 - piece.size(), '\0');
        pieces.append(piece);
    }
    return pieces;
}

#if QT_CONFIG(xcb)
namespace {

struct FreeReply {
    // xcb allocates its replies with malloc, so they are released with free.
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // A blocking round trip to the X server; a failed request gives a null reply, which becomes
    // XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_query_tree_reply_t, FreeReply> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    // If the tree query fails, the first screen's root is used.
    return reply ? reply->root : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void sendToRoot(xcb_connection_t *connection, xcb_window_t root, const xcb_client_message_event_t &message,
                uint32_t eventMask)
{
    // xcb_send_event copies 32 bytes, the size of every X event.
    char event[32] = {};
    static_assert(sizeof(xcb_client_message_event_t) == sizeof(event));
    std::memcpy(event, &message, sizeof(event));
    xcb_send_event(connection, false, root, eventMask, event);
}

void activateOnX11(xcb_connection_t *connection, QWindow *window, const LaunchTokens &tokens)
{
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    if (const std::optional<quint32> time = tokens.startupTime()) {
        xcb_client_message_event_t request = {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atom(connection, "_NET_ACTIVE_WINDOW");
        request.data.data32[0] = 1; // an application asks
        // The time of the user's action, taken from the startup ID.
        request.data.data32[1] = *time;
        const QWindow *focus = QGuiApplication::focusWindow();
        // This copy's currently focused window, or none.
        request.data.data32[2] = focus ? xcb_window_t(focus->winId()) : xcb_window_t(XCB_WINDOW_NONE);
        // These masks reach the window manager, which listens on the root window for such
        // requests.
        sendToRoot(connection, root, request,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    } else {
        window->requestActivate();
    }
    if (!tokens.startupId.isEmpty()) {
        xcb_client_message_event_t piece = {};
        piece.response_type = XCB_CLIENT_MESSAGE;
        // Format 8 makes the data hold 20 bytes, the size of each piece.
        piece.format = 8;
        piece.window = id;
        piece.type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
        for (const QByteArray &bytes : startupRemoveMessage(tokens.startupId)) {
            std::memcpy(piece.data.data8, bytes.constData(), 20);
            sendToRoot(connection, root, piece, XCB_EVENT_MASK_PROPERTY_CHANGE);
            // Only the first piece carries _NET_STARTUP_INFO_BEGIN; every later piece carries
            // _NET_STARTUP_INFO.
            piece.type = more;
        }
    }
    // The requests above are only queued until the flush sends them.
    xcb_flush(connection);
}

} // namespace
#endif

void activateWindow(QWindow *window, const LaunchTokens &tokens)
{
    const QString platform = QGuiApplication::platformName();
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb")) {
        // Without an X11 native interface, control falls through to the checks below and ends in
        // Qt's plain request.
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            // Launchers on X11 that set XDG_ACTIVATION_TOKEN give it the startup ID.
            LaunchTokens x11Tokens = tokens;
            // A copy is made, so the caller's tokens stay as they were.
            if (x11Tokens.startupId.isEmpty())
                x11Tokens.startupId = tokens.activationToken;
            activateOnX11(x11->connection(), window, x11Tokens);
            return;
        }
    }
#endif
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Compositors that set DESKTOP_STARTUP_ID on Wayland give it the activation token.
        const QString token = tokens.activationToken.isEmpty() ? tokens.startupId : tokens.activationToken;
        if (token.isEmpty())
            qunsetenv("XDG_ACTIVATION_TOKEN");
        else
            qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
        window->requestActivate();
        // Removed again at once, so no later request carries this launch's token.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        return;
    }
    window->requestActivate();
}
