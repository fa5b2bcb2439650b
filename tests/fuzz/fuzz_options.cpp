// Fuzzes reading the options file: whatever the file holds, reading it gives the scale its first item names, and
// saving that scale writes the item back.
#include "options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const TemperatureScale parsed = parseScale(bytes);
    if (parseScale(scaleItem(parsed)) != parsed)
        std::abort();

    static QTemporaryDir dir;
    QFile file(dir.filePath("options.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    Options options(dir.path(), dir.filePath("user"));
    // Not the scale the file names, unless that is Kelvin, so that a read that changed nothing is noticed.
    options.setScale(parsed == TemperatureScale::Kelvin ? TemperatureScale::Celsius : TemperatureScale::Kelvin);
    options.load();
    if (options.scale() != parsed)
        std::abort();
    return 0;
}
