#include "module1.h"

#include "catalogue.h"
#include "valuetext.h"

#include <QCollator>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

using Texts = QList<QString>;

// Ascending by textvalue() of keys, exchanging only on a strictly smaller key so that equal keys keep
// their atomic-number order; companion, when given, follows every exchange. Keys are read afresh at each
// comparison. A pass without an exchange ends the sort.
void bubbleSort(Texts &keys, Texts *companion)
{
    int i = elementCount;
    bool swapped = true;
    while (i >= 2 && swapped) {
        swapped = false;
        for (int j = 1; j <= i - 1; ++j) {
            if (textvalue(keys[j + 1]) < textvalue(keys[j])) {
                keys.swapItemsAt(j, j + 1);
                if (companion)
                    companion->swapItemsAt(j, j + 1);
                swapped = true;
            }
        }
        --i;
    }
}

// "00", "0" or nothing, so that the number's digits take exactly three characters at the end of a key.
QString filler(int n) { return n < 10 ? QStringLiteral("00") : n < 100 ? QStringLiteral("0") : QString(); }

QString digits(int n) { return QString::number(n); }

} // namespace

void Module1::loadtemps()
{
    for (int n = 1; n <= 96; ++n) {
        m_meltpoint[n] = QString::fromLatin1(element(n).melt);
        m_boilpoint[n] = QString::fromLatin1(element(n).boil);
    }
    // Nothing is known of the elements past curium.
    for (int n = 97; n <= elementCount; ++n) {
        m_meltpoint[n] = QStringLiteral("unknown");
        m_boilpoint[n] = QStringLiteral("unknown");
    }
}

void Module1::sortnum()
{
    for (int k = 1; k <= elementCount; ++k)
        m_ranking[k] = digits(k);
}

void Module1::sortTexts(const char *ElementEntry::*field)
{
    // The sorted-list order: alphabetical with case ignored, compared character by character, so that a blank
    // sorts before "*", "*" before the digits and the digits before the letters, whatever the user's locale.
    QStringList sorted;
    for (int n = 1; n <= elementCount; ++n)
        sorted.append(QString::fromLatin1(element(n).*field) + filler(n) + numbertext(n));
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (int k = 1; k <= elementCount; ++k)
        m_ranking[k] = sorted.at(k - 1);
}

void Module1::sortname()
{
    sortTexts(&ElementEntry::name);
    if (m_nameLanguage.language() == QLocale::English)
        return;
    // By the names the user reads, in the order of the user's language; equal names keep their English order.
    QList<std::pair<QString, QString>> named; // (name shown, ranking entry)
    for (int k = 1; k <= elementCount; ++k)
        named.append({elementName(rankelement(m_ranking.at(k))), m_ranking.at(k)});
    const QCollator collator(m_nameLanguage);
    std::stable_sort(named.begin(), named.end(),
                     [&collator](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
    for (int k = 1; k <= elementCount; ++k)
        m_ranking[k] = named.at(k - 1).second;
}

void Module1::sortabbrev() { sortTexts(&ElementEntry::symbol); }

void Module1::sortweight()
{
    // The three digits extend the weight's fraction, so equal weights rank by element number.
    for (int n = 1; n <= elementCount; ++n) {
        const QString number = numbertext(n);
        m_ranking[n] = QString::fromLatin1(element(n).weight) + filler(n) + number.right(number.size() - 1);
    }
    bubbleSort(m_ranking, nullptr);
}

void Module1::sortTemps(const Texts &temps)
{
    Texts values = temps;
    for (int n = 1; n <= elementCount; ++n)
        m_ranking[n] = digits(n);
    bubbleSort(values, &m_ranking);
}

void Module1::sortmelt() { sortTemps(m_meltpoint); }

void Module1::sortboil() { sortTemps(m_boilpoint); }

int rankelement(const QString &entry) { return static_cast<int>(textvalue(entry.right(3))); }
