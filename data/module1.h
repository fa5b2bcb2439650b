#pragma once

#include "catalogue.h"

#include <QList>
#include <QLocale>
#include <QString>

// The element data the windows share for the whole run: the melting and boiling point tables, filled once
// at start-up, and the last ranking with the six procedures that rewrite it. Everything is 1-based, as the
// element numbers and ranks are.
class Module1 {
public:
    // Fills meltpoint and boilpoint from the catalogue; elements 97 to 109 are "unknown".
    void loadtemps();
    const QString &meltpoint(int n) const { return m_meltpoint.at(n); }
    const QString &boilpoint(int n) const { return m_boilpoint.at(n); }

    // The language whose names By Name ranks and whose collation it uses; English ranks the catalogue's names
    // character by character, as always.
    void setNameLanguage(const QLocale &language) { m_nameLanguage = language; }

    void sortnum();
    void sortname();
    void sortabbrev();
    void sortweight();
    void sortmelt();
    void sortboil();

    // The text form of the entry at rank k, 1 to 109; its last three characters name the element.
    const QString &ranking(int k) const { return m_ranking.at(k); }

private:
    using Texts = QList<QString>; // index 0 unused
    void sortTexts(const char *ElementEntry::*field);
    void sortTemps(const Texts &temps);

    QLocale m_nameLanguage = QLocale(QLocale::English);
    Texts m_meltpoint = Texts(elementCount + 1);
    Texts m_boilpoint = Texts(elementCount + 1);
    Texts m_ranking = Texts(elementCount + 1);
};

// The element number that a ranking entry stands for.
int rankelement(const QString &entry);
