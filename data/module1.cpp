#include "module1.h"

#include "catalogue.h"
#include "valuetext.h"

#include <utility>

namespace {

using Texts = std::array<QString, 110>;

// Ascending by textvalue() of keys, exchanging only on a strictly smaller key so that equal keys keep
// their atomic-number order; companion, when given, follows every exchange. Keys are read afresh at each
// comparison. A pass without an exchange ends the sort.
void bubblesort(Texts &keys, Texts *companion)
{
    int i = elementcount;
    bool swapped = true;
    while (i >= 2 && swapped) {
        swapped = false;
        for (int j = 1; j <= i - 1; ++j) {
            const auto a = static_cast<std::size_t>(j);
            if (textvalue(keys[a + 1]) < textvalue(keys[a])) {
                std::swap(keys[a], keys[a + 1]);
                if (companion)
                    std::swap((*companion)[a], (*companion)[a + 1]);
                swapped = true;
            }
        }
        --i;
    }
}

// "00", "0" or nothing, so that the number's digits take exactly three characters at the end of a key.
QString filler(int n) { return n < 10 ? QStringLiteral("00") : n < 100 ? QStringLiteral("0") : QString(); }

QString digits(int n) { return QString::number(n); }

const char *namefield(int n) { return element(n).name; }
const char *symbolfield(int n) { return element(n).symbol; }

} // namespace

void Module1::loadtemps()
{
    for (int n = 1; n <= 96; ++n) {
        m_meltpoint[static_cast<std::size_t>(n)] = QString::fromLatin1(element(n).melt);
        m_boilpoint[static_cast<std::size_t>(n)] = QString::fromLatin1(element(n).boil);
    }
    // Nothing is known of the elements past curium.
    for (int n = 97; n <= elementcount; ++n) {
        m_meltpoint[static_cast<std::size_t>(n)] = QStringLiteral("unknown");
        m_boilpoint[static_cast<std::size_t>(n)] = QStringLiteral("unknown");
    }
}

void Module1::sortnum()
{
    for (int k = 1; k <= elementcount; ++k)
        m_ranking[static_cast<std::size_t>(k)] = digits(k);
}

void Module1::sorttexts(const char *(*field)(int n))
{
    m_lst.clear();
    for (int n = 1; n <= elementcount; ++n)
        m_lst.add(QString::fromLatin1(field(n)) + filler(n) + numbertext(n));
    for (int k = 1; k <= elementcount; ++k)
        m_ranking[static_cast<std::size_t>(k)] = m_lst.at(k - 1);
}

void Module1::sortname() { sorttexts(&namefield); }

void Module1::sortabbrev() { sorttexts(&symbolfield); }

void Module1::sortweight()
{
    // The three digits extend the weight's fraction, so equal weights rank by element number.
    for (int n = 1; n <= elementcount; ++n) {
        const QString number = numbertext(n);
        m_ranking[static_cast<std::size_t>(n)] =
            QString::fromLatin1(element(n).weight) + filler(n) + number.right(number.size() - 1);
    }
    bubblesort(m_ranking, nullptr);
}

void Module1::sorttemps(const Texts &temps)
{
    Texts values = temps;
    for (int n = 1; n <= elementcount; ++n)
        m_ranking[static_cast<std::size_t>(n)] = digits(n);
    bubblesort(values, &m_ranking);
}

void Module1::sortmelt() { sorttemps(m_meltpoint); }

void Module1::sortboil() { sorttemps(m_boilpoint); }

int rankelement(const QString &entry) { return static_cast<int>(textvalue(entry.right(3))); }
