#pragma once

#include <QString>
#include <QStringList>

// A list that keeps its texts in sorted-list order: alphabetical with case ignored, compared character by
// character, so that a blank sorts before "*", "*" before the digits and the digits before the letters,
// and a text that is the start of another comes first. The order does not depend on the user's locale.
class SortedList {
public:
    void clear() { m_items.clear(); }
    void add(const QString &text);
    int count() const { return static_cast<int>(m_items.size()); }
    // The text at position index, counted from 0.
    const QString &at(int index) const { return m_items.at(index); }

    static bool before(const QString &a, const QString &b);

private:
    QStringList m_items;
};
