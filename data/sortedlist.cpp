#include "sortedlist.h"

#include <algorithm>

bool SortedList::before(const QString &a, const QString &b)
{
    const auto n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).toCaseFolded().unicode();
        const char16_t y = b.at(i).toCaseFolded().unicode();
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

void SortedList::add(const QString &text)
{
    // Equal texts keep the order in which they were added.
    const auto pos = std::upper_bound(m_items.begin(), m_items.end(), text, &SortedList::before);
    m_items.insert(pos, text);
}
