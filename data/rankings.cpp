#include "rankings.h"

#include "catalogue.h"
#include "valuetext.h"

#include <QCollator>
#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using ElementOrder = std::function<bool(int, int)>; // whether element a ranks before element b

// Texts in the order of a sorted list, whatever the user's locale: alphabetical with case ignored, compared
// character by character, so that a blank sorts before "*", "*" before the digits and the digits before the
// letters, and a text before any longer text it begins.
bool textBefore(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

// A temperature that is not known ranks as 0 degrees Celsius: after every element that melts or boils below
// freezing, before the rest.
double rankingValue(const std::optional<Temperature> &t) { return t ? t->celsius : 0.0; }

ElementOrder orderOf(RankingKey key)
{
    switch (key) {
    case RankingKey::AtomicNumber:
        return [](int a, int b) { return a < b; };
    case RankingKey::Name:
        return [](int a, int b) { return textBefore(QLatin1String(element(a).name), QLatin1String(element(b).name)); };
    case RankingKey::Symbol:
        // By the symbols as the grid shows them, with the mark of a series.
        return [](int a, int b) { return textBefore(symbolText(element(a)), symbolText(element(b))); };
    case RankingKey::AtomicWeight:
        return [](int a, int b) { return element(a).weight.value < element(b).weight.value; };
    case RankingKey::MeltingPoint:
        return
            [](int a, int b) { return rankingValue(element(a).meltingPoint) < rankingValue(element(b).meltingPoint); };
    case RankingKey::BoilingPoint:
        return
            [](int a, int b) { return rankingValue(element(a).boilingPoint) < rankingValue(element(b).boilingPoint); };
    }
    Q_UNREACHABLE();
}

} // namespace

Ranking rankElements(RankingKey key, const QLocale &nameLanguage)
{
    Ranking ranking(elementCount);
    std::iota(ranking.begin(), ranking.end(), 1);
    // A stable sort from the order by atomic number keeps that order among equals.
    std::stable_sort(ranking.begin(), ranking.end(), orderOf(key));
    if (key == RankingKey::Name && nameLanguage.language() != QLocale::English) {
        // By the names the user reads, in the order of the user's language; equal names keep their English order.
        QStringList names(elementCount + 1);
        for (int n = 1; n <= elementCount; ++n)
            names[n] = elementName(n);
        const QCollator collator(nameLanguage);
        std::stable_sort(ranking.begin(), ranking.end(),
                         [&](int a, int b) { return collator.compare(names.at(a), names.at(b)) < 0; });
    }
    return ranking;
}
