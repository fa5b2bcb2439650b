/*
 * Holds the program's name, its maker and its web address as fixed strings, and builds the
 * translatable credit and rights lines by putting the maker into each.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The program's own texts about itself.
namespace branding {

inline const QString program = QStringLiteral("Zuzorov");
inline const QString maker = QStringLiteral("Dezeri Vuzavudurez");
inline const QString webAddress = QStringLiteral("www.zuzorov.example");
inline QString providedBy() { return QCoreApplication::translate("branding", "provided by %1").arg(maker); }
inline QString rights()
{
    return QCoreApplication::translate("branding", "\u00a9 1999-2026 %1. Free software under the GNU GPL 3 or later.")
        .arg(maker);
}

} // namespace branding
