#pragma once

#include <QString>

// The program's own texts about itself.
namespace branding {

inline const QString program = QStringLiteral("Zuzorov");
inline const QString maker = QStringLiteral("Dezeri Vuzavudurez");
inline const QString webAddress = QStringLiteral("www.zuzorov.example");
inline const QString providedBy = QStringLiteral("provided by ") + maker;
inline const QString rights =
    QStringLiteral("Copyright \u00a9 1999-2026 Dezeri Vuzavudurez. Free software under the GNU GPL 3 or later.");

} // namespace branding
