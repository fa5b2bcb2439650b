#include "icons.h"

QIcon globeIcon()
{
    QIcon globe;
    for (int size : {16, 32, 48})
        globe.addFile(QStringLiteral(":/icons/globe-%1.png").arg(size), QSize(size, size));
    return globe;
}
