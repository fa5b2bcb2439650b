#include "valuetext.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral(" Infinity") : QStringLiteral("-Infinity");

    // 15 significant digits, rounded once, in the form d.dddddddddddddde[+-]x.
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);

    const bool negative = sci[0] == '-';
    if (negative)
        sci.erase(0, 1);
    const auto epos = sci.find('e');
    int exponent = 0;
    const char *expfirst = sci.data() + epos + 1;
    if (*expfirst == '+')
        ++expfirst;
    std::from_chars(expfirst, sci.data() + sci.size(), exponent);
    std::string digits = sci.substr(0, 1) + sci.substr(2, epos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (digits == "0") {
        out = "0";
    } else if (exponent >= 15 || exponent < -15) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        out += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        out = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= intDigits)
            out = digits + std::string(intDigits - digits.size(), '0');
        else
            out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
    // A negative value that rounds to zero is still zero: it gets the blank, not a sign.
    if (negative && out != "0")
        return QString::fromLatin1("-" + out);
    return QString::fromLatin1(" " + out);
}

QString fixedText(double value, int decimals)
{
    // In whole units of the last digit shown, written out digit by digit: exact for every value of the catalogue,
    // which has at most 15 significant digits. The standard library's fixed-point formatting would do the same
    // through tables that cost the program a third of a megabyte of memory as soon as it shows a weight.
    constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double scaled = decimals >= 0 && decimals <= 15 ? value * powersOfTen[decimals] : 0;
    const bool negative = std::signbit(value);
    const double size = negative ? -scaled : scaled;
    if (decimals < 0 || decimals > 15 || !(size < 1e15)) {
        std::string buf(static_cast<std::size_t>(330 + std::max(decimals, 0)), '\0');
        const auto res =
            std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, std::max(decimals, 0));
        return QString::fromLatin1(buf.data(), res.ptr - buf.data());
    }
    auto units = static_cast<unsigned long long>(size + 0.5);
    char text[24]; // 15 digits, a point, a sign
    char *at = text + sizeof text;
    for (int digit = 0; digit <= decimals || units != 0; ++digit) {
        if (digit == decimals && decimals > 0)
            *--at = '.';
        *--at = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (negative)
        *--at = '-';
    return QString::fromLatin1(at, text + sizeof text - at);
}

QString weightText(const AtomicWeight &weight)
{
    if (weight.isMassNumber)
        return QLatin1Char('(') + fixedText(weight.value, 0) + QLatin1Char(')');
    return fixedText(weight.value, weight.decimals);
}

double inScale(double celsius, TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Celsius:
        return celsius;
    case TemperatureScale::Fahrenheit:
        return celsius * 1.8 + 32;
    case TemperatureScale::Kelvin:
        return celsius + 273;
    }
    Q_UNREACHABLE();
}

QString scaleUnit(TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Celsius:
        return QStringLiteral(" C");
    case TemperatureScale::Fahrenheit:
        return QStringLiteral(" F");
    case TemperatureScale::Kelvin:
        return QStringLiteral(" K");
    }
    Q_UNREACHABLE();
}

QString temperatureText(const std::optional<Temperature> &temperature, TemperatureScale scale)
{
    if (!temperature)
        //: Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.
        return QCoreApplication::translate("Temperature", "unknown");
    if (scale == TemperatureScale::Celsius)
        return fixedText(temperature->celsius, temperature->decimals) + scaleUnit(scale);
    return numberText(inScale(temperature->celsius, scale)) + scaleUnit(scale);
}

QString symbolText(const Element &e)
{
    const QString symbol = QLatin1String(e.symbol);
    return e.marksSeries ? symbol + QLatin1Char('*') : symbol;
}
