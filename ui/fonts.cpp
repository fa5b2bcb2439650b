#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The families asked for, best first, leaving out those not installed: for a family that is missing, Qt asks
// fontconfig for its substitutes once for every script a text uses, milliseconds each at start-up.
const QStringList &uiFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const QString &family : wanted)
            if (installed.contains(family, Qt::CaseInsensitive))
                found << family;
        return found.isEmpty() ? wanted : found;
    }();
    return families;
}

} // namespace

QFont uiFont(double points, bool bold)
{
    QFont font;
    font.setFamilies(uiFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points, so that text keeps its place in the twip layout whatever DPI the screen reports.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QFont &font, const QString &text, double room)
{
    QFont fitted = font;
    fitted.setStretch(QFont::Unstretched);
    const double needed = QFontMetricsF(fitted).horizontalAdvance(text);
    if (needed <= room || needed <= 0)
        return fitted;
    // Glyph advances round at each width, so the first guess may still be a fraction of a pixel too wide.
    int stretch = std::max(40, static_cast<int>(100 * room / needed));
    fitted.setStretch(stretch);
    while (stretch > 40 && QFontMetricsF(fitted).horizontalAdvance(text) > room)
        fitted.setStretch(--stretch);
    return fitted;
}
