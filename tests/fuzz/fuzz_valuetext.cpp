// Fuzzes the value-text rules: any number, shown with any digits as a weight and as a temperature in each scale,
// must format without a crash or undefined behaviour, and the plain decimal that numberText() writes must read
// back as the number within the 15 digits kept.
#include "valuetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first eight bytes are the number, the next one the digits it is shown with.
    double value = 0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    const int decimals = size > sizeof value ? data[sizeof value] % 20 : 2;

    const QString written = numberText(value);
    if (std::isfinite(value)) {
        // A blank stands before a value that is not negative; an exponent is written "E+" or "E-".
        std::string text = written.trimmed().toStdString();
        if (const auto e = text.find('E'); e != std::string::npos && text[e + 1] == '+')
            text.erase(e + 1, 1);
        double again = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), again);
        // Rounded to 15 digits, the very largest numbers (from 1.797693134862315E+308) name one beyond the largest
        // double, which no text can read back.
        const bool beyondTheLargest = error == std::errc::result_out_of_range && std::abs(value) > 1.7976931348623e308;
        if (!beyondTheLargest && (error != std::errc() || end != text.data() + text.size() ||
                                  std::abs(again - value) > std::abs(value) * 1e-14 + 1e-300))
            std::abort();
    }
    for (TemperatureScale scale : {TemperatureScale::Celsius, TemperatureScale::Fahrenheit, TemperatureScale::Kelvin})
        temperatureText(Temperature{value, decimals}, scale);
    weightText({value, decimals, decimals % 2 == 0});
    fixedText(value, decimals);
    return 0;
}
