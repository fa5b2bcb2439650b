#pragma once

#include <QList>
#include <QLocale>

// The six orders in which the ranking window lists the elements.
enum class RankingKey { AtomicNumber, Name, Symbol, AtomicWeight, MeltingPoint, BoilingPoint };

// A ranking: the 109 element numbers, first rank first.
using Ranking = QList<int>;

// The elements ranked by key, ascending. Elements that the key holds equal keep their order by atomic number.
// Names rank in nameLanguage, the language they are shown in: English names by their characters with case
// ignored, those of any other language by its collation, equal names there keeping their English order.
Ranking rankElements(RankingKey key, const QLocale &nameLanguage = QLocale(QLocale::English));
