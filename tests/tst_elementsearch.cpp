#include "catalogue.h"
#include "elementsearch.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using ElementNames = QMap<int, QString>; // element number: its name in a language
Q_DECLARE_METATYPE(ElementNames)

namespace {

// A language's names of some elements; the others keep their English names.
class NamesLanguage : public QTranslator {
public:
    explicit NamesLanguage(ElementNames names) : m_names(std::move(names)) {}

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Element") != 0)
            return QString();
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            if (qstrcmp(element(it.key()).name, sourceText) == 0)
                return it.value();
        return QString();
    }
    bool isEmpty() const override { return m_names.isEmpty(); }

private:
    ElementNames m_names;
};

// A language whose every name is written in a script without Latin letters.
ElementNames allNamed(const QString &name)
{
    ElementNames names;
    for (int n = 1; n <= elementCount; ++n)
        names[n] = name;
    return names;
}

} // namespace

// Which element a typed text finds: its symbol, its atomic number, how its name begins in the user's language,
// how its symbol begins.
class TestElementSearch : public QObject {
    Q_OBJECT

private slots:
    void findElement_data();
    void findElement();
    void names_areReadInTheLanguageInstalledNow();
    void everySymbolAndNumber_findsItsElement();
};

void TestElementSearch::findElement_data()
{
    QTest::addColumn<ElementNames>("names"); // none: English
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found"); // 0: none

    const ElementNames english;
    // A symbol, whatever its case, before a name that begins with it.
    QTest::newRow("c: carbon") << english << "c" << 6;
    QTest::newRow("C: carbon") << english << "C" << 6;
    QTest::newRow("ca: calcium, not californium") << english << "ca" << 20;
    QTest::newRow("CA: calcium") << english << "CA" << 20;
    QTest::newRow("fe: iron") << english << "fe" << 26;
    QTest::newRow("Fe: iron") << english << "Fe" << 26;
    QTest::newRow("ir: iridium, not iron") << english << "ir" << 77;
    QTest::newRow("h: hydrogen, not helium") << english << "h" << 1;
    // The mark of the series is not part of the symbol typed.
    QTest::newRow("la: lanthanum") << english << "la" << 57;
    QTest::newRow("ac: actinium") << english << "ac" << 89;
    QTest::newRow("la*: the mark is no letter of the symbol") << english << "la*" << 0;
    // An atomic number.
    QTest::newRow("1: hydrogen") << english << "1" << 1;
    QTest::newRow("2: helium") << english << "2" << 2;
    QTest::newRow("26: iron") << english << "26" << 26;
    QTest::newRow("109: meitnerium") << english << "109" << 109;
    QTest::newRow("110: none") << english << "110" << 0;
    QTest::newRow("0: none") << english << "0" << 0;
    QTest::newRow("026: none, a number is written without a leading zero") << english << "026" << 0;
    // The lowest-numbered element whose name begins with the text.
    QTest::newRow("iro: iron") << english << "iro" << 26;
    QTest::newRow("IRON: iron") << english << "IRON" << 26;
    QTest::newRow("irons: none") << english << "irons" << 0;
    QTest::newRow("hel: helium") << english << "hel" << 2;
    QTest::newRow("hy: hydrogen") << english << "hy" << 1;
    QTest::newRow("car: carbon, before californium") << english << "car" << 6;
    QTest::newRow("ma: magnesium, before manganese") << english << "ma" << 12;
    QTest::newRow("e: europium, the lowest-numbered of the e's") << english << "e" << 63;
    QTest::newRow("a: aluminum") << english << "a" << 13;
    QTest::newRow("j: none") << english << "j" << 0;
    QTest::newRow("q: none") << english << "q" << 0;
    QTest::newRow("nothing typed: none") << english << "" << 0;
    // Accents are ignored in names only: a symbol has none.
    QTest::newRow("fé: fermium by its name, not the symbol Fe") << english << "fé" << 100;
    // Full-width forms, as a Japanese keyboard may type them, are the plain letters and digits.
    QTest::newRow("full-width fe: iron") << english << "ｆｅ" << 26;
    QTest::newRow("full-width Fe: iron") << english << "Ｆｅ" << 26;
    QTest::newRow("full-width 26: iron") << english << "２６" << 26;
    QTest::newRow("full-width iro: iron") << english << "ｉｒｏ" << 26;

    const ElementNames french{{2, "Hélium"}, {26, "Fer"}, {50, "Étain"}, {63, "Europium"}, {100, "Fermium"}};
    QTest::newRow("fr hel: Hélium") << french << "hel" << 2;
    QTest::newRow("fr hél: Hélium") << french << "hél" << 2;
    QTest::newRow("fr HÉL: Hélium") << french << "HÉL" << 2;
    QTest::newRow("fr hèl: Hélium, any accent") << french << "hèl" << 2;
    QTest::newRow("fr fer: Fer, before Fermium") << french << "fer" << 26;
    QTest::newRow("fr et: Étain") << french << "et" << 50;
    QTest::newRow("fr ét: Étain") << french << "ét" << 50;
    // "é" typed as "e" and a combining acute accent, as some keyboards send it.
    QTest::newRow("fr he and a combining accent: Hélium") << french << "he\u0301l" << 2;

    const ElementNames german{{26, "Eisen"}, {63, "Europium"}, {74, "Wolfram"}, {99, "Einsteinium"}};
    QTest::newRow("de eis: Eisen") << german << "eis" << 26;
    QTest::newRow("de ei: Eisen, before Einsteinium") << german << "ei" << 26;
    QTest::newRow("de e: Eisen") << german << "e" << 26;
    QTest::newRow("de w: the symbol W, wolfram") << german << "w" << 74;
    QTest::newRow("de wo: Wolfram") << german << "wo" << 74;

    const ElementNames russian{{26, "Железо"}, {53, "Иод"}, {79, "Золото"}};
    QTest::newRow("ru жел: Железо") << russian << "жел" << 26;
    QTest::newRow("ru Ж: Железо") << russian << "Ж" << 26;
    QTest::newRow("ru ЖЕЛЕЗО: Железо") << russian << "ЖЕЛЕЗО" << 26;
    QTest::newRow("ru зол: Золото") << russian << "зол" << 79;
    QTest::newRow("ru й: Иод, a breve is an accent") << russian << "йо" << 53;
    QTest::newRow("ru fe: the symbol") << russian << "fe" << 26;

    // Katakana as shown; hiragana, and half-width katakana, as the same kana. A voicing mark makes another kana
    // ("ヘ" he, "ベ" be), not an accent.
    const ElementNames japanese{{2, "ヘリウム"},  {4, "ベリリウム"},  {26, "鉄"},
                                {56, "バリウム"}, {73, "ハフニウム"}, {108, "ハッシウム"}};
    QTest::newRow("ja ヘ: ヘリウム") << japanese << "ヘ" << 2;
    QTest::newRow("ja hiragana へ: ヘリウム") << japanese << "へ" << 2;
    QTest::newRow("ja half-width ﾍ: ヘリウム") << japanese << "ﾍ" << 2;
    QTest::newRow("ja へりうむ: ヘリウム") << japanese << "へりうむ" << 2;
    QTest::newRow("ja ベ: ベリリウム, not ヘリウム") << japanese << "ベ" << 4;
    QTest::newRow("ja hiragana べ: ベリリウム") << japanese << "べ" << 4;
    QTest::newRow("ja half-width ﾍﾞ: ベリリウム") << japanese << "ﾍﾞ" << 4;
    QTest::newRow("ja ハ: ハフニウム, not バリウム") << japanese << "ハ" << 73;
    QTest::newRow("ja は: ハフニウム") << japanese << "は" << 73;
    QTest::newRow("ja バ: バリウム") << japanese << "バ" << 56;
    QTest::newRow("ja ハッ: ハッシウム") << japanese << "ハッ" << 108;
    QTest::newRow("ja 鉄: 鉄") << japanese << "鉄" << 26;

    const ElementNames polish{{26, "Żelazo"}, {82, "Ołów"}};
    QTest::newRow("pl żel: Żelazo") << polish << "żel" << 26;
    QTest::newRow("pl zel: Żelazo") << polish << "zel" << 26;
    QTest::newRow("pl oł: Ołów") << polish << "oł" << 82;
    QTest::newRow("pl olo: none, ł is a letter of its own") << polish << "olo" << 0;

    const ElementNames turkish{{53, "İyot"}, {80, "Cıva"}};
    QTest::newRow("tr cı: Cıva") << turkish << "cı" << 80;
    QTest::newRow("tr iy: İyot") << turkish << "iy" << 53;
    QTest::newRow("tr İy: İyot") << turkish << "İy" << 53;

    QTest::newRow("nl ij: IJzer") << ElementNames{{26, "IJzer"}} << "ij" << 26;
    QTest::newRow("zh 铁: 铁") << ElementNames{{26, "铁"}} << "铁" << 26;

    // Where no name begins with a Latin letter, every symbol can still be typed letter by letter.
    const ElementNames kanji = allNamed("元素");
    QTest::newRow("no Latin names, z: zinc, the first symbol in z") << kanji << "z" << 30;
    QTest::newRow("no Latin names, zr: zirconium") << kanji << "zr" << 40;
    QTest::newRow("no Latin names, a: aluminum, the first symbol in a") << kanji << "a" << 13;
    QTest::newRow("no Latin names, au: gold") << kanji << "au" << 79;
    QTest::newRow("no Latin names, j: none") << kanji << "j" << 0;
    QTest::newRow("no Latin names, 元: hydrogen, the first name") << kanji << "元" << 1;
}

void TestElementSearch::findElement()
{
    QFETCH(ElementNames, names);
    QFETCH(QString, typed);
    NamesLanguage language(names);
    QCoreApplication::installTranslator(&language);
    const int found = ::findElement(typed);
    QCoreApplication::removeTranslator(&language);
    QTEST(found, "found");
}

void TestElementSearch::names_areReadInTheLanguageInstalledNow()
{
    QCOMPARE(::findElement("ei"), 99); // Einsteinium
    {
        NamesLanguage german({{26, "Eisen"}});
        QCoreApplication::installTranslator(&german);
        QCOMPARE(::findElement("ei"), 26);
        QCoreApplication::removeTranslator(&german);
    }
    QCOMPARE(::findElement("ei"), 99);
}

void TestElementSearch::everySymbolAndNumber_findsItsElement()
{
    for (int n = 1; n <= elementCount; ++n) {
        const QString symbol = element(n).symbol;
        QCOMPARE(::findElement(symbol), n);
        QCOMPARE(::findElement(symbol.toLower()), n);
        QCOMPARE(::findElement(symbol.toUpper()), n);
        QCOMPARE(::findElement(QString::number(n)), n);
        // Letter by letter, each letter finding something, where no name has a Latin letter.
        NamesLanguage kanji(allNamed("元素"));
        QCoreApplication::installTranslator(&kanji);
        for (qsizetype length = 1; length <= symbol.size(); ++length)
            QVERIFY2(::findElement(symbol.left(length)) != 0, qPrintable(symbol.left(length)));
        QCoreApplication::removeTranslator(&kanji);
    }
}

QTEST_MAIN(TestElementSearch)
#include "tst_elementsearch.moc"
