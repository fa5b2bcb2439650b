#pragma once

#include "sortedlist.h"

#include <QString>
#include <array>

// The element data the windows share for the whole run: the melting and boiling point tables, filled once
// at start-up, and the last ranking with the six procedures that rewrite it. Everything is 1-based, as the
// element numbers and ranks are.
class Module1 {
public:
    // Fills meltpoint and boilpoint from the catalogue; elements 97 to 109 are "unknown".
    void loadtemps();
    const QString &meltpoint(int n) const { return m_meltpoint.at(static_cast<std::size_t>(n)); }
    const QString &boilpoint(int n) const { return m_boilpoint.at(static_cast<std::size_t>(n)); }

    void sortnum();
    void sortname();
    void sortabbrev();
    void sortweight();
    void sortmelt();
    void sortboil();

    // The text form of the entry at rank k, 1 to 109; its last three characters name the element.
    const QString &ranking(int k) const { return m_ranking.at(static_cast<std::size_t>(k)); }

private:
    using Texts = std::array<QString, 110>; // index 0 unused
    void sorttexts(const char *(*field)(int n));
    void sorttemps(const Texts &temps);

    Texts m_meltpoint;
    Texts m_boilpoint;
    Texts m_ranking;
    SortedList m_lst;
};

// The element number that a ranking entry stands for.
int rankelement(const QString &entry);
