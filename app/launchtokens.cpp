/*
 * Carries the two launch tokens between the environment, D-Bus platform data and the window
 * system. Each token passes through plainToken on the way in, and a missing or rejected token
 * becomes an empty string. platformData leaves empty tokens out, so a round trip keeps them
 * absent. startupTime reads the X timestamp from the end of the startup ID.
 */
#include "launchtokens.h"

#include <QVariant>

namespace {

const QString startupIdKey = QStringLiteral("desktop-startup-id");
const QString activationTokenKey = QStringLiteral("activation-token");

// A token as it may be passed on: printable ASCII, as launchers and compositors make them, and not too long;
// anything else is no token.
QString plainToken(const QString &token)
{
    // A 1024-character token is kept; one of 1025 is dropped.
    if (token.size() > LaunchTokens::MaxLength)
        return {};
    for (const QChar c : token) {
        // Only 0x20 (space) to 0x7e (tilde) pass: control characters, DEL and anything beyond
        // ASCII empty the token. An empty token stays empty.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return {};
    }
    return token;
}

QString plainToken(const QVariantMap &platformData, const QString &key)
{
    const QVariant value = platformData.value(key);
    // Only a value that really is a string counts; a byte array or a number under the key is
    // dropped, not converted.
    if (value.metaType() != QMetaType::fromType<QString>())
        return {};
    return plainToken(value.toString());
}

} // namespace

LaunchTokens LaunchTokens::fromEnvironment()
{
    LaunchTokens tokens;
    tokens.startupId = plainToken(qEnvironmentVariable("DESKTOP_STARTUP_ID"));
    tokens.activationToken = plainToken(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
    return tokens;
}

LaunchTokens LaunchTokens::fromPlatformData(const QVariantMap &platformData)
{
    LaunchTokens tokens;
    tokens.startupId = plainToken(platformData, startupIdKey);
    tokens.activationToken = plainToken(platformData, activationTokenKey);
    return tokens;
}

QVariantMap LaunchTokens::platformData() const
{
    QVariantMap data;
    if (!startupId.isEmpty())
        data.insert(startupIdKey, startupId);
    if (!activationToken.isEmpty())
        data.insert(activationTokenKey, activationToken);
    return data;
}

std::optional<quint32> LaunchTokens::startupTime() const
{
    // The last "_TIME" counts, so an ID with the word earlier in it still finds its trailing time.
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    if (at < 0)
        return std::nullopt;
    // Five characters skip "_TIME": "abc_TIME12345" leaves "12345", which gives 12345.
    const QStringView digits = QStringView(startupId).mid(at + 5);
    if (digits.isEmpty())
        return std::nullopt;
    // Every character must be a digit, so a sign, a space or other trailing text gives no time.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong time = digits.toULongLong(&ok);
    // A value above 4294967295 does not fit a 32-bit X timestamp and gives none.
    if (!ok || time > 0xffffffffULL)
        return std::nullopt;
    return quint32(time);
}
