#pragma once

#include "launchtokens.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <functional>

// The freedesktop.org convention for a program with one window: the running copy owns its application ID as a
// name on the user's session bus and answers org.freedesktop.Application at the ID's object path. Activate brings
// its window forward; Open and ActivateAction are refused, as the program opens no files and has no actions, and
// so is every other call: nothing received can do more than ask for the window to come forward.
class ApplicationService : public QDBusVirtualObject {
    Q_OBJECT

public:
    using Activate = std::function<void(const LaunchTokens &)>;

    // activate is called in this object's thread, after the caller has had its answer.
    explicit ApplicationService(Activate activate, QObject *parent = nullptr);

    // Answers at the object path on bus and asks for the name without waiting for the bus: offered() tells how
    // that went. A name another process owns is left to it.
    void offer(QDBusConnection bus);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

    static QString name();       // example.zuzorov.Zuzorov
    static QString objectPath(); // /example/zuzorov/Zuzorov
    static QString interfaceName() { return QStringLiteral("org.freedesktop.Application"); }

signals:
    void offered(bool nameOwned);

private:
    Activate m_activate;
};

// Asks the copy that owns the name on bus to bring its window forward, handing it this start's tokens. False when
// there is no bus, no copy owns the name, or it did not answer within timeoutMs. Never starts a copy through the
// bus.
bool activateRunningCopy(const LaunchTokens &tokens, QDBusConnection bus, int timeoutMs = 1000);
// The same on the user's session bus.
bool activateRunningCopy(const LaunchTokens &tokens);
