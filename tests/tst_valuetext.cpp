/*
 * Checks the functions that turn element values into text, character for character: numbers in
 * plain decimal, fixed decimals, atomic weights, temperatures in each scale, and the panel's texts
 * and sentences for every catalogue element. Each data slot supplies rows that QTest feeds to its
 * same-named test slot through QFETCH or QTEST. The catalogue checks walk every element from 1 to
 * elementCount. A last test switches both Qt's default locale and the C locale to German to show
 * that the point stays a point, then puts both back.
 */
#include "catalogue.h"
#include "elementsasshown.h"
#include "panelcontent.h"
#include "testfiles.h"
#include "valuetext.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>

// The value-text rules, character for character.
class TestValueText : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills a table of rows, and QTest runs the test slot of the same name once
    // per row.
    void numberText_writesPlainDecimal_data();
    void numberText_writesPlainDecimal();
    void fixedText_givesTheDigitsAsked_data();
    void fixedText_givesTheDigitsAsked();
    void weightText_showsMassNumbersInParentheses_data();
    void weightText_showsMassNumbersInParentheses();
    void temperatureText_inEachScale_data();
    void temperatureText_inEachScale();
    void temperatureText_catalogueShowsNoStrayDigits();
    void panelContent_everyElementAsShownBefore();
    void panelContent_sentences_data();
    void panelContent_sentences();
    void commaLocale_keepsThePoint();
};

void TestValueText::numberText_writesPlainDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A non-negative value starts with a blank where a negative one has its minus sign, so that
    // the two line up; -0.0 counts as non-negative and gives " 0".
    QTest::newRow("one") << 1.0 << " 1";
    QTest::newRow("109") << 109.0 << " 109";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("negative") << -434.452 << "-434.452";
    // A value below one loses its leading zero: 0.8 gives " .8" and -0.5 gives "-.5".
    QTest::newRow("below one") << 0.8 << " .8";
    QTest::newRow("negative below one") << -0.5 << "-.5";
    QTest::newRow("small") << 0.001 << " .001";
    QTest::newRow("fahrenheit") << 2332.4 << " 2332.4";
    // -272.2 + 273 is not exactly 0.8 in double arithmetic, and fifteen significant digits show
    // the error as .800000000000011.
    QTest::newRow("helium in kelvin") << -272.2 + 273 << " .800000000000011";
    QTest::newRow("fifteen digits") << 123456789012345.0 << " 123456789012345";
    QTest::newRow("rounded to fifteen digits") << 1234.5678901234567 << " 1234.56789012346";
    // The literal is the double 10, which is written as a whole number with no point.
    QTest::newRow("rounds up to a power of ten") << 9.9999999999999999 << " 10";
    // Values too large or too small for plain decimal get an exponent with a capital E and an
    // explicit sign.
    QTest::newRow("large gets an exponent") << 1e20 << " 1E+20";
    QTest::newRow("tiny gets an exponent") << -2.5e-17 << "-2.5E-17";
}

void TestValueText::numberText_writesPlainDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
}

void TestValueText::fixedText_givesTheDigitsAsked_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Unlike numberText, fixedText puts no blank before a positive value and writes exactly the
    // decimals asked for, trailing zeros included.
    QTest::newRow("whole") << 1535.0 << 0 << "1535";
    QTest::newRow("trailing zeros kept") << 24.305 << 4 << "24.3050";
    QTest::newRow("negative") << -7.2 << 1 << "-7.2";
    // The zero before the point is kept here, where numberText drops it.
    QTest::newRow("below one, with its zero") << 0.05 << 3 << "0.050";
    QTest::newRow("rounded half away from zero") << 2.5 << 0 << "3";
    // -0.04 rounds to zero at one decimal, yet the text is "-0.0", not "0.0".
    QTest::newRow("negative rounded to zero keeps its sign") << -0.04 << 1 << "-0.0";
    QTest::newRow("nine decimals") << 18.9984032 << 9 << "18.998403200";
    // Neither a large value nor many decimals switch to an exponent: 1e20 is written out in full,
    // and twenty decimals of 0.1 show the binary value the double holds.
    QTest::newRow("too large for whole units") << 1e20 << 2 << "100000000000000000000.00";
    QTest::newRow("too many decimals") << 0.1 << 20 << "0.10000000000000000555";
}

void TestValueText::fixedText_givesTheDigitsAsked()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QTEST(fixedText(value, decimals), "text");
}

void TestValueText::weightText_showsMassNumbersInParentheses_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("massNumber");
    QTest::addColumn<QString>("text");
    // With massNumber set, the whole number is shown in parentheses; otherwise the value goes
    // through fixed decimals like fixedText.
    QTest::newRow("meitnerium") << 267.0 << 0 << true << "(267)";
    QTest::newRow("technetium") << 98.0 << 0 << true << "(98)";
    QTest::newRow("hydrogen") << 1.0079 << 4 << false << "1.0079";
    QTest::newRow("trailing zero, not a mass number") << 162.5 << 2 << false << "162.50";
    QTest::newRow("two trailing zeros") << 24.305 << 4 << false << "24.3050";
    QTest::newRow("lead") << 207.2 << 1 << false << "207.2";
    // 18.99840319 at seven decimals rounds up in the last place to 18.9984032.
    QTest::newRow("rounded to its digits") << 18.99840319 << 7 << false << "18.9984032";
}

void TestValueText::weightText_showsMassNumbersInParentheses()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, massNumber);
    QTEST(weightText({value, decimals, massNumber}), "text");
}

void TestValueText::temperatureText_inEachScale_data()
{
    // A temperature that is not known has a negative number of decimals here.
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("text");
    // Celsius is shown as measured, with fixed decimals and no leading blank; Fahrenheit and
    // Kelvin are computed and written as numberText writes them, including the blank before a
    // positive value.
    QTest::newRow("celsius as measured") << -259.14 << 2 << TemperatureScale::Celsius << "-259.14 C";
    QTest::newRow("celsius keeps trailing zero") << 28.4 << 2 << TemperatureScale::Celsius << "28.40 C";
    QTest::newRow("celsius whole") << 1535.0 << 0 << TemperatureScale::Celsius << "1535 C";
    // -259.14 × 9/5 + 32 = -466.452 + 32 = -434.452; in the next row, 1278 × 9/5 + 32 = 2300.4 +
    // 32 = 2332.4.
    QTest::newRow("fahrenheit negative") << -259.14 << 2 << TemperatureScale::Fahrenheit << "-434.452 F";
    QTest::newRow("fahrenheit positive") << 1278.0 << 0 << TemperatureScale::Fahrenheit << " 2332.4 F";
    QTest::newRow("kelvin") << -259.14 << 2 << TemperatureScale::Kelvin << " 13.86 K";
    // Kelvin adds 273, not 273.15: 0.15 C gives 273.15 K and -259.14 C gives 13.86 K.
    QTest::newRow("kelvin offset is 273") << 0.15 << 2 << TemperatureScale::Kelvin << " 273.15 K";
    QTest::newRow("helium melts in kelvin") << -272.2 << 1 << TemperatureScale::Kelvin << " .800000000000011 K";
    // -268.934 + 273 in doubles comes out just below 4.066, which fifteen digits show as
    // 4.06599999999997.
    QTest::newRow("helium boils in kelvin") << -268.934 << 3 << TemperatureScale::Kelvin << " 4.06599999999997 K";
    // A temperature that is not known reads "unknown" in every scale, with no unit.
    QTest::newRow("unknown celsius") << 0.0 << -1 << TemperatureScale::Celsius << "unknown";
    QTest::newRow("unknown fahrenheit") << 0.0 << -1 << TemperatureScale::Fahrenheit << "unknown";
    QTest::newRow("unknown kelvin") << 0.0 << -1 << TemperatureScale::Kelvin << "unknown";
}

void TestValueText::temperatureText_inEachScale()
{
    QFETCH(double, celsius);
    QFETCH(int, decimals);
    QFETCH(TemperatureScale, scale);
    // A row with negative decimals becomes an empty optional, the form an unknown temperature
    // takes.
    const std::optional<Temperature> temperature =
        decimals < 0 ? std::nullopt : std::optional<Temperature>(Temperature{celsius, decimals});
    QTEST(temperatureText(temperature, scale), "text");
}

// Beyond helium in Kelvin, every converted catalogue value has at most the decimals that exact arithmetic
// gives: those of the measured value in Kelvin, one more in Fahrenheit.
void TestValueText::temperatureText_catalogueShowsNoStrayDigits()
{
    // Counts the digits after the point; a text with no point has none.
    auto decimals = [](const QString &text) {
        const auto point = text.indexOf('.');
        return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    };
    for (int n = 1; n <= elementCount; ++n) {
        for (const std::optional<Temperature> &t : {element(n).meltingPoint, element(n).boilingPoint}) {
            if (!t)
                continue;
            const QString c = temperatureText(t, TemperatureScale::Celsius);
            // chopped(2) drops the blank and the unit letter, so only the number's digits are
            // counted; the Celsius text is used only in the failure messages.
            const QString f = temperatureText(t, TemperatureScale::Fahrenheit).chopped(2);
            const QString k = temperatureText(t, TemperatureScale::Kelvin).chopped(2);
            // Multiplying by 9/5 can add one decimal, as 1278 C becomes 2332.4 F, so Fahrenheit
            // may have one more decimal than the measured value.
            QVERIFY2(decimals(f) <= t->decimals + 1, qPrintable(c + " -> " + f));
            // Helium, element 2, is left out of the Kelvin check: its melting point shows as
            // .800000000000011 K.
            if (n != 2)
                QVERIFY2(decimals(k) <= t->decimals, qPrintable(c + " -> " + k));
        }
    }
}

// What the chart, the panel, the grid and the page show of every element, in every scale, is what the program
// showed when it kept these values as texts.
void TestValueText::panelContent_everyElementAsShownBefore()
{
    // scales[i] and shown.meltingPoint[i] or shown.boilingPoint[i] share one index, so this order
    // must match the order of the stored texts.
    const TemperatureScale scales[] = {TemperatureScale::Celsius, TemperatureScale::Fahrenheit,
                                       TemperatureScale::Kelvin};
    for (const ShownElement &shown : everyElementAsShown) {
        const Element &e = element(shown.number);
        // The symbol is checked both as symbolText gives it for the element and as the panel shows
        // it.
        QCOMPARE(symbolText(e), QString(shown.symbol));
        QCOMPARE(QString(e.name), QString(shown.name));
        for (int i = 0; i < 3; ++i) {
            const PanelContent content = panelContent(shown.number, scales[i]);
            QCOMPARE(content.number, QString::number(shown.number));
            QCOMPARE(content.symbol, QString(shown.symbol));
            QCOMPARE(content.weight, QString(shown.weight));
            QCOMPARE(content.name, QString(shown.name));
            QCOMPARE(content.meltingPoint, QString(shown.meltingPoint[i]));
            QCOMPARE(content.boilingPoint, QString(shown.boilingPoint[i]));
        }
    }
}

void TestValueText::panelContent_sentences_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("iron")
        << 26 << TemperatureScale::Celsius
        << "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1535 C, boils at 2750 C"
        << "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1535 C, boils at 2750 C";
    // In a sentence a temperature follows its words directly, without the blank that numberText
    // puts before a positive number.
    QTest::newRow("helium in kelvin, without the blank before the number")
        << 2 << TemperatureScale::Kelvin
        << "Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at .800000000000011 K, boils at "
           "4.06599999999997 K"
        << "Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at .800000000000011 K, boils at "
           "4.06599999999997 K";
    // The written sentence keeps the symbol's asterisk; the spoken one drops it and says instead
    // which series the element begins.
    QTest::newRow("lanthanum heard as the first of its series")
        << 57 << TemperatureScale::Fahrenheit
        << "Lanthanum, atomic number 57, symbol La*, atomic weight 138.9055, melts at 1688 F, boils at 6249.2 F"
        << "Lanthanum, atomic number 57, symbol La, first of the lanthanides, atomic weight 138.9055, melts at 1688 "
           "F, boils at 6249.2 F";
    QTest::newRow("actinium, a mass number")
        << 89 << TemperatureScale::Celsius
        << "Actinium, atomic number 89, symbol Ac*, atomic weight (227), melts at 1050 C, boils at 3200 C"
        << "Actinium, atomic number 89, symbol Ac, first of the actinides, atomic weight (227), melts at 1050 C, "
           "boils at 3200 C";
    QTest::newRow("curium, a boiling point not known")
        << 96 << TemperatureScale::Kelvin
        << "Curium, atomic number 96, symbol Cm, atomic weight (247), melts at 1613 K, boils at unknown"
        << "Curium, atomic number 96, symbol Cm, atomic weight (247), melts at 1613 K, boils at unknown";
}

void TestValueText::panelContent_sentences()
{
    QFETCH(int, n);
    QFETCH(TemperatureScale, scale);
    const PanelContent content = panelContent(n, scale);
    QTEST(content.sentence(), "sentence");
    QTEST(content.spokenSentence(), "spoken");
}

void TestValueText::commaLocale_keepsThePoint()
{
    // A default-constructed QLocale is the current default, kept so it can be restored at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char *set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // comma is true only if the C library accepted the German locale and that locale's decimal
    // point is a comma.
    const bool comma = set && std::localeconv()->decimal_point[0] == ',';

    // Each text must keep the point under a comma locale, whether it comes from numberText, a
    // temperature or weightText.
    QCOMPARE(numberText(-434.452), QString("-434.452"));
    QCOMPARE(temperatureText(Temperature{1278, 0}, TemperatureScale::Fahrenheit), QString(" 2332.4 F"));
    QCOMPARE(temperatureText(Temperature{-272.2, 1}, TemperatureScale::Kelvin), QString(" .800000000000011 K"));
    QCOMPARE(temperatureText(Temperature{28.4, 2}, TemperatureScale::Celsius), QString("28.40 C"));
    QCOMPARE(weightText({1.0079, 4, false}), QString("1.0079"));

    // Both locales are put back before QSKIP, which leaves the test at once.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
    // The checks above have already run; the test is reported as skipped because only Qt's default
    // locale used a comma.
    if (!comma)
        QSKIP("the de_DE.UTF-8 locale is not installed; only Qt's default locale was a comma locale");
}

// Runs the tests without creating a QApplication; none of them makes a widget.
QTEST_APPLESS_MAIN(TestValueText)
#include "tst_valuetext.moc"
