/*
 * Makes the running copy reachable on the session bus under its application ID, where it answers
 * org.freedesktop.Application calls, and lets a later start ask that copy to come forward. offer
 * registers the object path first and then asks the bus for the name without blocking. If the name
 * is not granted, it takes the registration back, and either way it reports through offered.
 * handleMessage sends each reply before queuing the activate callback, so the window moves only
 * after the caller has its answer. activateRunningCopy is the caller's side: one blocking Activate
 * call that carries this start's tokens as platform data.
 */
#include "applicationservice.h"

#include "setup.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusArgument>

namespace {

// D-Bus's own numbers: RequestName's flag, and its two answers that leave the name with the caller.
constexpr quint32 doNotQueue = 4;
constexpr quint32 primaryOwner = 1;
constexpr quint32 alreadyOwner = 4;

} // namespace

ApplicationService::ApplicationService(Activate activate, QObject *parent)
    : QDBusVirtualObject(parent), m_activate(std::move(activate))
{
}

QString ApplicationService::name()
{
    return QString::fromLatin1(applicationId);
}

QString ApplicationService::objectPath()
{
    // "example.zuzorov.Zuzorov" becomes "/example/zuzorov/Zuzorov": a slash in front and each dot
    // replaced by a slash.
    return QLatin1Char('/') + name().replace(QLatin1Char('.'), QLatin1Char('/'));
}

void ApplicationService::offer(QDBusConnection bus)
{
    // The failure is queued rather than emitted at once, so offered always arrives from the event
    // loop and a receiver connected just after offer returns still hears it.
    if (!bus.isConnected() || !bus.registerVirtualObject(objectPath(), this, QDBusConnection::SingleNode)) {
        QMetaObject::invokeMethod(this, [this] { emit offered(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    // With this flag, a name another process owns is refused outright instead of this copy being
    // queued to inherit it later.
    request << name() << doNotQueue;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    // The connection is captured by value; mutable because unregisterObject is not const.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus](QDBusPendingCallWatcher *call) mutable {
        const QDBusPendingReply<quint32> reply = *call;
        // Deferred, as the watcher is still inside its own finished signal.
        call->deleteLater();
        // Any error reply or any other answer from the bus counts as not owned.
        const bool owned = !reply.isError() && (reply.value() == primaryOwner || reply.value() == alreadyOwner);
        // A copy without the name stops answering at the path it registered.
        if (!owned)
            bus.unregisterObject(objectPath());
        emit offered(owned);
    });
}

QString ApplicationService::introspect(const QString &) const
{
    return QStringLiteral(R"(  <interface name="org.freedesktop.Application">
    <method name="Activate">
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="Open">
      <arg type="as" name="uris" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="ActivateAction">
      <arg type="s" name="action_name" direction="in"/>
      <arg type="av" name="parameter" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
  </interface>
)");
}

bool ApplicationService::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString interface = message.interface();
    // Introspection and D-Bus's own interfaces are left to Qt, which refuses any other interface as unknown.
    if (message.type() != QDBusMessage::MethodCallMessage || (!interface.isEmpty() && interface != interfaceName()))
        return false;
    const QString member = message.member();
    QDBusMessage reply;
    bool activate = false;
    LaunchTokens tokens;
    if (member == QLatin1String("Activate")) {
        // Only exactly one a{sv} argument passes, which also makes constFirst safe, as the
        // argument list cannot be empty here.
        if (message.signature() == QLatin1String("a{sv}")) {
            // fromPlatformData drops anything that is not a plain token, so a caller can pass
            // nothing else through.
            tokens = LaunchTokens::fromPlatformData(qdbus_cast<QVariantMap>(message.arguments().constFirst()));
            reply = message.createReply();
            activate = true;
        } else {
            reply = message.createErrorReply(QDBusError::InvalidArgs,
                                             QStringLiteral("Activate takes one argument, the platform data a{sv}"));
        }
    } else if (member == QLatin1String("Open")) {
        reply = message.createErrorReply(QDBusError::NotSupported, QStringLiteral("Zuzorov opens no files"));
    } else if (member == QLatin1String("ActivateAction")) {
        reply = message.createErrorReply(QDBusError::NotSupported, QStringLiteral("Zuzorov has no actions"));
    } else if (interface.isEmpty()) {
        // With no interface named, an unknown member is declined, leaving Qt to answer it; with
        // this interface named, the explicit UnknownMethod error below is sent instead.
        return false;
    } else {
        reply = message.createErrorReply(QDBusError::UnknownMethod,
                                         QStringLiteral("org.freedesktop.Application has no method %1").arg(member));
    }
    // A caller that asked for no reply gets none, yet its Activate is still acted on.
    if (message.isReplyRequired())
        connection.send(reply);
    // The window comes forward once the caller has its answer, which it waits for.
    if (activate)
        QMetaObject::invokeMethod(this, [this, tokens] { m_activate(tokens); }, Qt::QueuedConnection);
    // True tells Qt the message is dealt with, so Qt sends no reply of its own.
    return true;
}

bool activateRunningCopy(const LaunchTokens &tokens, QDBusConnection bus, int timeoutMs)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(ApplicationService::name(), ApplicationService::objectPath(),
                                                       ApplicationService::interfaceName(), QStringLiteral("Activate"));
    call << tokens.platformData();
    // No copy of the program is ever started by the bus: the one-copy lock decides which copy runs.
    call.setAutoStartService(false);
    // Only a real reply counts: an error reply, no owner or no answer within timeoutMs (1000 by
    // default) all give false.
    return bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool activateRunningCopy(const LaunchTokens &tokens)
{
    return activateRunningCopy(tokens, QDBusConnection::sessionBus());
}
