#include "elementsearch.h"

#include "catalogue.h"

namespace {

// A text as symbols and numbers are compared with it: compatibility forms as their plain ones (full-width "Ｆｅ"
// and "２６" as "Fe" and "26"), case folded. Accents stay: a symbol has none.
QString plainText(const QString &text) { return text.normalized(QString::NormalizationForm_KC).toCaseFolded(); }

QString foldedSymbol(int n) { return QString(QLatin1String(element(n).symbol)).toCaseFolded(); }

// A text as names are compared with it. Decomposed (NFKD), so that an accented letter is its base letter and its
// accent, and a compatibility form its plain one (half-width katakana full-width); then without the accents of
// Latin, Greek and Cyrillic letters (the combining diacritical marks, U+0300 to U+036F: "é", "ü", "ż", "й", "ё"
// are "e", "u", "z", "и", "е"), case folded, and hiragana as katakana ("へ" as "ヘ"). Japanese voicing marks are
// not accents and stay: "ベ" (be) is not "ヘ" (he). Letters of their own with no decomposition stay as they are:
// Polish "ł", Turkish "ı".
QString nameKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const char16_t u = c.unicode();
        if (u >= 0x0300 && u <= 0x036F)
            continue;
        key.append(u >= 0x3041 && u <= 0x3096 ? QChar(u + 0x60) : c);
    }
    return key.toCaseFolded();
}

// Whether the key of a name begins with the key of the typed text, there where a character ends: "ハ" (ha)
// begins "ハッシウム", not "バリウム" (ba), whose "ハ" is followed by its voicing mark.
bool beginsWith(const QString &name, const QString &typed)
{
    return name.startsWith(typed) && (name.size() == typed.size() || !name.at(typed.size()).isMark());
}

} // namespace

int findElement(const QString &typed)
{
    if (typed.isEmpty())
        return 0;
    const QString plain = plainText(typed);
    for (int n = 1; n <= elementCount; ++n)
        if (foldedSymbol(n) == plain)
            return n;
    for (int n = 1; n <= elementCount; ++n)
        if (QString::number(n) == plain)
            return n;
    const QString key = nameKey(typed);
    for (int n = 1; n <= elementCount; ++n)
        if (beginsWith(nameKey(elementName(n)), key))
            return n;
    for (int n = 1; n <= elementCount; ++n)
        if (foldedSymbol(n).startsWith(plain))
            return n;
    return 0;
}
