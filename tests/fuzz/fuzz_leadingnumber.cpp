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
    // The value shown with as many digits as the text is long, up to 17, as a weight and a temperature.
    const int decimals = static_cast<int>(size % 18);
    for (TemperatureScale scale : {TemperatureScale::Celsius, TemperatureScale::Fahrenheit, TemperatureScale::Kelvin})
        temperatureText(Temperature{value, decimals}, scale);
    weightText({value, decimals, size % 2 == 0});
    return 0;
}
