/*
 * Replaces the file only once open, a full write and flush succeed; otherwise hands QSaveFile's
 * error text to why.
 */
#include "wholefile.h"

#include <QSaveFile>

bool writeWholeFile(const QString &path, const QByteArray &content, QString *why)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit())
        return true;
    if (why)
        *why = file.errorString();
    return false;
}
