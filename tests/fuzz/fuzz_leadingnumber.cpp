// Fuzzes the value-text rules: any text must read and format without a crash or undefined behaviour, and
// a number read from the formatted text must come back within the 15 digits kept.
#include "valuetext.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const double value = leadingNumber(text);
    const QString written = numberText(value);
    if (std::isfinite(value)) {
        const double again = leadingNumber(written);
        if (std::abs(again - value) > std::abs(value) * 1e-14 + 1e-300)
            std::abort();
    }
    for (TemperatureScale scale : {TemperatureScale::Celsius, TemperatureScale::Fahrenheit, TemperatureScale::Kelvin})
        temperatureText(text, scale);
    weightText(text);
    return 0;
}
