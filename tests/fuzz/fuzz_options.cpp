// Fuzzes reading the options file: whatever the file holds, reading it leaves a scale of 1, 2 or 3.
#include "options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const int parsed = parseScale(bytes);
    if (parsed < 1 || parsed > 3)
        std::abort();

    static QTemporaryDir dir;
    QFile file(dir.filePath("options.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    Options options(dir.path(), dir.filePath("user"));
    options.setTempscale(0);
    options.readoptions();
    if (options.tempscale() != parsed)
        std::abort();
    return 0;
}
