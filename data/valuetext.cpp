#include "valuetext.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isdigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of s that forms a number: sign, digits with at most one point, optional exponent.
std::string numberPrefix(const std::string &s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    while (i < s.size()) {
        if (isdigit(s[i]))
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
        ++i;
    }
    if (!digits)
        return {};
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isdigit(s[j])) {
            while (j < s.size() && isdigit(s[j]))
                ++j;
            end = j;
        }
    }
    return s.substr(0, end);
}

} // namespace

double leadingNumber(const QString &text)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        // Anything outside ASCII ends a number anyway; keep it as a stop character.
        s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');
    }
    std::string prefix = numberPrefix(s);
    if (prefix.empty())
        return 0.0;
    const bool negative = prefix[0] == '-';
    const char *first = prefix.data() + ((prefix[0] == '+' || negative) ? 1 : 0);
    const char *last = prefix.data() + prefix.size();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when it overflows or underflows; decide by the exponent.
        const auto e = prefix.find_first_of("Ee");
        const bool tiny = e != std::string::npos && prefix.find('-', e) != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != last) {
        return 0.0;
    }
    return negative ? -value : value;
}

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
    // Room for the largest double written out whole, and the digits after its point.
    std::string buf(static_cast<std::size_t>(330 + std::max(decimals, 0)), '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buf.data(), res.ptr - buf.data());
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

QString temperatureText(const std::optional<Temperature> &temperature, TemperatureScale scale)
{
    if (!temperature)
        //: Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.
        return QCoreApplication::translate("Temperature", "unknown");
    switch (scale) {
    case TemperatureScale::Celsius:
        return fixedText(temperature->celsius, temperature->decimals) + QLatin1String(" C");
    case TemperatureScale::Fahrenheit:
        return numberText(inScale(temperature->celsius, scale)) + QLatin1String(" F");
    case TemperatureScale::Kelvin:
        return numberText(inScale(temperature->celsius, scale)) + QLatin1String(" K");
    }
    Q_UNREACHABLE();
}

QString symbolText(const Element &e) { return e.marksSeries ? e.symbol + QLatin1Char('*') : e.symbol; }
