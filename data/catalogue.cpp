/*
 * Holds the fixed data of elementCount elements as one constexpr array, built at compile time, and
 * hands out its entries by atomic number. Each row goes through small helpers that pair a value
 * with the number of decimals it is shown with. Each English name is wrapped in QT_TRANSLATE_NOOP
 * under the "Element" context, so translation tools collect it while the stored pointer stays the
 * English literal. element(n) finds a row by position, not by its number field, so rows must stay
 * in atomic-number order with none skipped. elementName(n) goes through element(n) and then asks
 * the installed translations for that name under the same context.
 */
#include "catalogue.h"

#include <QCoreApplication>
#include <array>

namespace {

// The catalogue's values are written with the digits they were published with, and are shown with them.
constexpr AtomicWeight weight(double value, int decimals) { return {value, decimals, false}; }
// Builds the weight of an element that is given by a mass number: decimals is fixed at 0 and
// isMassNumber is set. So massNumber(98) for technetium yields {98.0, 0, true}, while
// weight(1.0079, 4) for hydrogen yields {1.0079, 4, false}. A table row picks the kind by which
// helper it calls, not by writing the flag as a literal. Like the other helpers it is constexpr,
// so it can run inside the array's compile-time initialiser; a non-constexpr helper here would
// stop the catalogue from being constexpr.
constexpr AtomicWeight massNumber(double value) { return {value, 0, true}; }
// Wraps a measured point in std::optional, so every row can put either a value or unknown in the
// same two places. The digit count travels beside the value because a double cannot keep trailing
// zeros. celsius(-152.30, 2) for krypton stores the same double as -152.3, and only decimals = 2
// lets it be shown as -152.30. Likewise celsius(1347, 0) keeps lithium's boiling point without a
// decimal part, and celsius(231.9681, 4) keeps all four of tin's digits. Changing a value in the
// table without changing its digit count changes how it is shown.
constexpr std::optional<Temperature> celsius(double value, int decimals) { return Temperature{value, decimals}; }
// The one empty optional used wherever a melting or boiling point is not known, such as both of
// protactinium's points or curium's boiling point alone. It is a constexpr constant so the
// compile-time initialiser can use it, and so such rows read as a word rather than as
// std::nullopt. Code that reads meltingPoint or boilingPoint must check the optional before taking
// its value, since rows from protactinium onward often hold none.
constexpr std::optional<Temperature> unknown = std::nullopt;

/* TRANSLATOR Element
   The names of the chemical elements, as the panel, the ranking grid and the printed chart show them: each
   language's standard name of the element, capitalised as a name standing alone. */
// One element to a line.
// clang-format off
constexpr std::array<Element, elementCount> catalogue = {{
    {1, "H", QT_TRANSLATE_NOOP("Element", "Hydrogen"), weight(1.0079, 4), celsius(-259.14, 2), celsius(-252.87, 2), {Series::None, 1, 1}},
    {2, "He", QT_TRANSLATE_NOOP("Element", "Helium"), weight(4.002602, 6), celsius(-272.2, 1), celsius(-268.934, 3), {Series::None, 1, 18}},
    {3, "Li", QT_TRANSLATE_NOOP("Element", "Lithium"), weight(6.941, 3), celsius(180.54, 2), celsius(1347, 0), {Series::None, 2, 1}},
    {4, "Be", QT_TRANSLATE_NOOP("Element", "Beryllium"), weight(9.012182, 6), celsius(1278, 0), celsius(2970, 0), {Series::None, 2, 2}},
    {5, "B", QT_TRANSLATE_NOOP("Element", "Boron"), weight(10.811, 3), celsius(2300, 0), celsius(2550, 0), {Series::None, 2, 13}},
    {6, "C", QT_TRANSLATE_NOOP("Element", "Carbon"), weight(12.011, 3), celsius(3550, 0), celsius(4827, 0), {Series::None, 2, 14}},
    {7, "N", QT_TRANSLATE_NOOP("Element", "Nitrogen"), weight(14.00674, 5), celsius(-209.86, 2), celsius(-195.8, 1), {Series::None, 2, 15}},
    {8, "O", QT_TRANSLATE_NOOP("Element", "Oxygen"), weight(15.9994, 4), celsius(-218.4, 1), celsius(-182.962, 3), {Series::None, 2, 16}},
    {9, "F", QT_TRANSLATE_NOOP("Element", "Fluorine"), weight(18.9984032, 7), celsius(-219.62, 2), celsius(-188.14, 2), {Series::None, 2, 17}},
    {10, "Ne", QT_TRANSLATE_NOOP("Element", "Neon"), weight(20.1797, 4), celsius(-248.67, 2), celsius(-246.048, 3), {Series::None, 2, 18}},
    {11, "Na", QT_TRANSLATE_NOOP("Element", "Sodium"), weight(22.989768, 6), celsius(97.81, 2), celsius(882.9, 1), {Series::None, 3, 1}},
    {12, "Mg", QT_TRANSLATE_NOOP("Element", "Magnesium"), weight(24.3050, 4), celsius(648.8, 1), celsius(1090, 0), {Series::None, 3, 2}},
    {13, "Al", QT_TRANSLATE_NOOP("Element", "Aluminum"), weight(26.981539, 6), celsius(660.37, 2), celsius(2467, 0), {Series::None, 3, 13}},
    {14, "Si", QT_TRANSLATE_NOOP("Element", "Silicon"), weight(28.0855, 4), celsius(1410, 0), celsius(2355, 0), {Series::None, 3, 14}},
    {15, "P", QT_TRANSLATE_NOOP("Element", "Phosphorus"), weight(30.973762, 6), celsius(44.1, 1), celsius(280, 0), {Series::None, 3, 15}},
    {16, "S", QT_TRANSLATE_NOOP("Element", "Sulfur"), weight(32.066, 3), celsius(112.8, 1), celsius(444.674, 3), {Series::None, 3, 16}},
    {17, "Cl", QT_TRANSLATE_NOOP("Element", "Chlorine"), weight(35.4527, 4), celsius(-100.98, 2), celsius(-34.6, 1), {Series::None, 3, 17}},
    {18, "Ar", QT_TRANSLATE_NOOP("Element", "Argon"), weight(39.948, 3), celsius(-189.2, 1), celsius(-185.7, 1), {Series::None, 3, 18}},
    {19, "K", QT_TRANSLATE_NOOP("Element", "Potassium"), weight(39.0983, 4), celsius(63.65, 2), celsius(774, 0), {Series::None, 4, 1}},
    {20, "Ca", QT_TRANSLATE_NOOP("Element", "Calcium"), weight(40.078, 3), celsius(839, 0), celsius(1484, 0), {Series::None, 4, 2}},
    {21, "Sc", QT_TRANSLATE_NOOP("Element", "Scandium"), weight(44.955910, 6), celsius(1539, 0), celsius(2832, 0), {Series::None, 4, 3}},
    {22, "Ti", QT_TRANSLATE_NOOP("Element", "Titanium"), weight(47.88, 2), celsius(1660, 0), celsius(3287, 0), {Series::None, 4, 4}},
    {23, "V", QT_TRANSLATE_NOOP("Element", "Vanadium"), weight(50.9415, 4), celsius(1890, 0), celsius(3380, 0), {Series::None, 4, 5}},
    {24, "Cr", QT_TRANSLATE_NOOP("Element", "Chromium"), weight(51.9961, 4), celsius(1857, 0), celsius(2672, 0), {Series::None, 4, 6}},
    {25, "Mn", QT_TRANSLATE_NOOP("Element", "Manganese"), weight(54.93805, 5), celsius(1244, 0), celsius(1962, 0), {Series::None, 4, 7}},
    {26, "Fe", QT_TRANSLATE_NOOP("Element", "Iron"), weight(55.847, 3), celsius(1535, 0), celsius(2750, 0), {Series::None, 4, 8}},
    {27, "Co", QT_TRANSLATE_NOOP("Element", "Cobalt"), weight(58.93320, 5), celsius(1495, 0), celsius(2870, 0), {Series::None, 4, 9}},
    {28, "Ni", QT_TRANSLATE_NOOP("Element", "Nickel"), weight(58.69, 2), celsius(1453, 0), celsius(2732, 0), {Series::None, 4, 10}},
    {29, "Cu", QT_TRANSLATE_NOOP("Element", "Copper"), weight(63.546, 3), celsius(1083.4, 1), celsius(2567, 0), {Series::None, 4, 11}},
    {30, "Zn", QT_TRANSLATE_NOOP("Element", "Zinc"), weight(65.39, 2), celsius(419.58, 2), celsius(907, 0), {Series::None, 4, 12}},
    {31, "Ga", QT_TRANSLATE_NOOP("Element", "Gallium"), weight(69.723, 3), celsius(29.78, 2), celsius(2403, 0), {Series::None, 4, 13}},
    {32, "Ge", QT_TRANSLATE_NOOP("Element", "Germanium"), weight(72.61, 2), celsius(937.4, 1), celsius(2830, 0), {Series::None, 4, 14}},
    {33, "As", QT_TRANSLATE_NOOP("Element", "Arsenic"), weight(74.92159, 5), celsius(817, 0), celsius(613, 0), {Series::None, 4, 15}},
    {34, "Se", QT_TRANSLATE_NOOP("Element", "Selenium"), weight(78.96, 2), celsius(217, 0), celsius(685, 0), {Series::None, 4, 16}},
    {35, "Br", QT_TRANSLATE_NOOP("Element", "Bromine"), weight(79.904, 3), celsius(-7.2, 1), celsius(58.78, 2), {Series::None, 4, 17}},
    {36, "Kr", QT_TRANSLATE_NOOP("Element", "Krypton"), weight(83.80, 2), celsius(-156.6, 1), celsius(-152.30, 2), {Series::None, 4, 18}},
    {37, "Rb", QT_TRANSLATE_NOOP("Element", "Rubidium"), weight(85.4678, 4), celsius(38.89, 2), celsius(688, 0), {Series::None, 5, 1}},
    {38, "Sr", QT_TRANSLATE_NOOP("Element", "Strontium"), weight(87.62, 2), celsius(769, 0), celsius(1384, 0), {Series::None, 5, 2}},
    {39, "Y", QT_TRANSLATE_NOOP("Element", "Yttrium"), weight(88.90585, 5), celsius(1523, 0), celsius(3337, 0), {Series::None, 5, 3}},
    {40, "Zr", QT_TRANSLATE_NOOP("Element", "Zirconium"), weight(91.224, 3), celsius(1852, 0), celsius(4377, 0), {Series::None, 5, 4}},
    {41, "Nb", QT_TRANSLATE_NOOP("Element", "Niobium"), weight(92.90638, 5), celsius(2468, 0), celsius(4742, 0), {Series::None, 5, 5}},
    {42, "Mo", QT_TRANSLATE_NOOP("Element", "Molybdenum"), weight(95.94, 2), celsius(2617, 0), celsius(4612, 0), {Series::None, 5, 6}},
    {43, "Tc", QT_TRANSLATE_NOOP("Element", "Technetium"), massNumber(98), celsius(2172, 0), celsius(4877, 0), {Series::None, 5, 7}},
    {44, "Ru", QT_TRANSLATE_NOOP("Element", "Ruthenium"), weight(101.07, 2), celsius(2310, 0), celsius(3900, 0), {Series::None, 5, 8}},
    {45, "Rh", QT_TRANSLATE_NOOP("Element", "Rhodium"), weight(102.90550, 5), celsius(1966, 0), celsius(3727, 0), {Series::None, 5, 9}},
    {46, "Pd", QT_TRANSLATE_NOOP("Element", "Palladium"), weight(106.42, 2), celsius(1522, 0), celsius(3140, 0), {Series::None, 5, 10}},
    {47, "Ag", QT_TRANSLATE_NOOP("Element", "Silver"), weight(107.8682, 4), celsius(961.93, 2), celsius(2212, 0), {Series::None, 5, 11}},
    {48, "Cd", QT_TRANSLATE_NOOP("Element", "Cadmium"), weight(112.411, 3), celsius(320.9, 1), celsius(765, 0), {Series::None, 5, 12}},
    {49, "In", QT_TRANSLATE_NOOP("Element", "Indium"), weight(114.82, 2), celsius(156.61, 2), celsius(2080, 0), {Series::None, 5, 13}},
    {50, "Sn", QT_TRANSLATE_NOOP("Element", "Tin"), weight(118.710, 3), celsius(231.9681, 4), celsius(2270, 0), {Series::None, 5, 14}},
    {51, "Sb", QT_TRANSLATE_NOOP("Element", "Antimony"), weight(121.75, 2), celsius(630.74, 2), celsius(1750, 0), {Series::None, 5, 15}},
    {52, "Te", QT_TRANSLATE_NOOP("Element", "Tellurium"), weight(127.60, 2), celsius(449.5, 1), celsius(989.8, 1), {Series::None, 5, 16}},
    {53, "I", QT_TRANSLATE_NOOP("Element", "Iodine"), weight(126.90447, 5), celsius(113.5, 1), celsius(184.35, 2), {Series::None, 5, 17}},
    {54, "Xe", QT_TRANSLATE_NOOP("Element", "Xenon"), weight(131.29, 2), celsius(-111.9, 1), celsius(-107.1, 1), {Series::None, 5, 18}},
    {55, "Cs", QT_TRANSLATE_NOOP("Element", "Cesium"), weight(132.90543, 5), celsius(28.40, 2), celsius(678.4, 1), {Series::None, 6, 1}},
    {56, "Ba", QT_TRANSLATE_NOOP("Element", "Barium"), weight(137.327, 3), celsius(725, 0), celsius(1640, 0), {Series::None, 6, 2}},
    {57, "La", QT_TRANSLATE_NOOP("Element", "Lanthanum"), weight(138.9055, 4), celsius(920, 0), celsius(3454, 0), {Series::None, 6, 3}, true},
    {58, "Ce", QT_TRANSLATE_NOOP("Element", "Cerium"), weight(140.115, 3), celsius(798, 0), celsius(3257, 0), {Series::Lanthanides, 6, 1}},
    {59, "Pr", QT_TRANSLATE_NOOP("Element", "Praseodymium"), weight(140.90765, 5), celsius(931, 0), celsius(3212, 0), {Series::Lanthanides, 6, 2}},
    {60, "Nd", QT_TRANSLATE_NOOP("Element", "Neodymium"), weight(144.24, 2), celsius(1010, 0), celsius(3127, 0), {Series::Lanthanides, 6, 3}},
    {61, "Pm", QT_TRANSLATE_NOOP("Element", "Promethium"), massNumber(145), celsius(1080, 0), celsius(2460, 0), {Series::Lanthanides, 6, 4}},
    {62, "Sm", QT_TRANSLATE_NOOP("Element", "Samarium"), weight(150.36, 2), celsius(1072, 0), celsius(1778, 0), {Series::Lanthanides, 6, 5}},
    {63, "Eu", QT_TRANSLATE_NOOP("Element", "Europium"), weight(151.965, 3), celsius(822, 0), celsius(1597, 0), {Series::Lanthanides, 6, 6}},
    {64, "Gd", QT_TRANSLATE_NOOP("Element", "Gadolinium"), weight(157.25, 2), celsius(1311, 0), celsius(3233, 0), {Series::Lanthanides, 6, 7}},
    {65, "Tb", QT_TRANSLATE_NOOP("Element", "Terbium"), weight(158.92534, 5), celsius(1360, 0), celsius(3041, 0), {Series::Lanthanides, 6, 8}},
    {66, "Dy", QT_TRANSLATE_NOOP("Element", "Dysprosium"), weight(162.50, 2), celsius(1409, 0), celsius(2335, 0), {Series::Lanthanides, 6, 9}},
    {67, "Ho", QT_TRANSLATE_NOOP("Element", "Holmium"), weight(164.93032, 5), celsius(1470, 0), celsius(2720, 0), {Series::Lanthanides, 6, 10}},
    {68, "Er", QT_TRANSLATE_NOOP("Element", "Erbium"), weight(167.26, 2), celsius(1522, 0), celsius(2510, 0), {Series::Lanthanides, 6, 11}},
    {69, "Tm", QT_TRANSLATE_NOOP("Element", "Thulium"), weight(168.93421, 5), celsius(1545, 0), celsius(1727, 0), {Series::Lanthanides, 6, 12}},
    {70, "Yb", QT_TRANSLATE_NOOP("Element", "Ytterbium"), weight(173.04, 2), celsius(824, 0), celsius(1193, 0), {Series::Lanthanides, 6, 13}},
    {71, "Lu", QT_TRANSLATE_NOOP("Element", "Lutetium"), weight(174.967, 3), celsius(1656, 0), celsius(3315, 0), {Series::Lanthanides, 6, 14}},
    {72, "Hf", QT_TRANSLATE_NOOP("Element", "Hafnium"), weight(178.49, 2), celsius(2227, 0), celsius(4602, 0), {Series::None, 6, 4}},
    {73, "Ta", QT_TRANSLATE_NOOP("Element", "Tantalum"), weight(180.9479, 4), celsius(2996, 0), celsius(5425, 0), {Series::None, 6, 5}},
    {74, "W", QT_TRANSLATE_NOOP("Element", "Tungsten"), weight(183.85, 2), celsius(3410, 0), celsius(5660, 0), {Series::None, 6, 6}},
    {75, "Re", QT_TRANSLATE_NOOP("Element", "Rhenium"), weight(186.207, 3), celsius(3180, 0), celsius(5627, 0), {Series::None, 6, 7}},
    {76, "Os", QT_TRANSLATE_NOOP("Element", "Osmium"), weight(190.2, 1), celsius(3045, 0), celsius(5027, 0), {Series::None, 6, 8}},
    {77, "Ir", QT_TRANSLATE_NOOP("Element", "Iridium"), weight(192.22, 2), celsius(2410, 0), celsius(4130, 0), {Series::None, 6, 9}},
    {78, "Pt", QT_TRANSLATE_NOOP("Element", "Platinum"), weight(195.08, 2), celsius(1772, 0), celsius(3827, 0), {Series::None, 6, 10}},
    {79, "Au", QT_TRANSLATE_NOOP("Element", "Gold"), weight(196.9664, 4), celsius(1064.43, 2), celsius(2807, 0), {Series::None, 6, 11}},
    {80, "Hg", QT_TRANSLATE_NOOP("Element", "Mercury"), weight(200.59, 2), celsius(-38.87, 2), celsius(356.58, 2), {Series::None, 6, 12}},
    {81, "Tl", QT_TRANSLATE_NOOP("Element", "Thallium"), weight(204.3833, 4), celsius(303.5, 1), celsius(1457, 0), {Series::None, 6, 13}},
    {82, "Pb", QT_TRANSLATE_NOOP("Element", "Lead"), weight(207.2, 1), celsius(327.502, 3), celsius(1740, 0), {Series::None, 6, 14}},
    {83, "Bi", QT_TRANSLATE_NOOP("Element", "Bismuth"), weight(208.98037, 5), celsius(271.3, 1), celsius(1560, 0), {Series::None, 6, 15}},
    {84, "Po", QT_TRANSLATE_NOOP("Element", "Polonium"), massNumber(209), celsius(254, 0), celsius(962, 0), {Series::None, 6, 16}},
    {85, "At", QT_TRANSLATE_NOOP("Element", "Astatine"), massNumber(210), celsius(302, 0), celsius(337, 0), {Series::None, 6, 17}},
    {86, "Rn", QT_TRANSLATE_NOOP("Element", "Radon"), massNumber(222), celsius(-71, 0), celsius(-61.8, 1), {Series::None, 6, 18}},
    {87, "Fr", QT_TRANSLATE_NOOP("Element", "Francium"), massNumber(223), celsius(27, 0), celsius(677, 0), {Series::None, 7, 1}},
    {88, "Ra", QT_TRANSLATE_NOOP("Element", "Radium"), massNumber(226), celsius(700, 0), celsius(1140, 0), {Series::None, 7, 2}},
    {89, "Ac", QT_TRANSLATE_NOOP("Element", "Actinium"), massNumber(227), celsius(1050, 0), celsius(3200, 0), {Series::None, 7, 3}, true},
    {90, "Th", QT_TRANSLATE_NOOP("Element", "Thorium"), weight(232.0381, 4), celsius(1750, 0), celsius(4790, 0), {Series::Actinides, 7, 1}},
    {91, "Pa", QT_TRANSLATE_NOOP("Element", "Protactinium"), massNumber(231), unknown, unknown, {Series::Actinides, 7, 2}},
    {92, "U", QT_TRANSLATE_NOOP("Element", "Uranium"), weight(238.0289, 4), celsius(1132.8, 1), celsius(3818, 0), {Series::Actinides, 7, 3}},
    {93, "Np", QT_TRANSLATE_NOOP("Element", "Neptunium"), massNumber(243), celsius(640, 0), celsius(3907, 0), {Series::Actinides, 7, 4}},
    {94, "Pu", QT_TRANSLATE_NOOP("Element", "Plutonium"), massNumber(244), celsius(641, 0), celsius(3232, 0), {Series::Actinides, 7, 5}},
    {95, "Am", QT_TRANSLATE_NOOP("Element", "Americium"), massNumber(243), celsius(994, 0), celsius(2607, 0), {Series::Actinides, 7, 6}},
    {96, "Cm", QT_TRANSLATE_NOOP("Element", "Curium"), massNumber(247), celsius(1340, 0), unknown, {Series::Actinides, 7, 7}},
    {97, "Bk", QT_TRANSLATE_NOOP("Element", "Berkelium"), massNumber(247), unknown, unknown, {Series::Actinides, 7, 8}},
    {98, "Cf", QT_TRANSLATE_NOOP("Element", "Californium"), massNumber(251), unknown, unknown, {Series::Actinides, 7, 9}},
    {99, "Es", QT_TRANSLATE_NOOP("Element", "Einsteinium"), massNumber(252), unknown, unknown, {Series::Actinides, 7, 10}},
    {100, "Fm", QT_TRANSLATE_NOOP("Element", "Fermium"), massNumber(257), unknown, unknown, {Series::Actinides, 7, 11}},
    {101, "Md", QT_TRANSLATE_NOOP("Element", "Mendelevium"), massNumber(258), unknown, unknown, {Series::Actinides, 7, 12}},
    {102, "No", QT_TRANSLATE_NOOP("Element", "Nobelium"), massNumber(259), unknown, unknown, {Series::Actinides, 7, 13}},
    {103, "Lr", QT_TRANSLATE_NOOP("Element", "Lawrencium"), massNumber(262), unknown, unknown, {Series::Actinides, 7, 14}},
    {104, "Rf", QT_TRANSLATE_NOOP("Element", "Rutherfordium"), massNumber(261), unknown, unknown, {Series::None, 7, 4}},
    {105, "Db", QT_TRANSLATE_NOOP("Element", "Dubnium"), massNumber(262), unknown, unknown, {Series::None, 7, 5}},
    {106, "Sg", QT_TRANSLATE_NOOP("Element", "Seaborgium"), massNumber(263), unknown, unknown, {Series::None, 7, 6}},
    {107, "Bh", QT_TRANSLATE_NOOP("Element", "Bohrium"), massNumber(262), unknown, unknown, {Series::None, 7, 7}},
    {108, "Hs", QT_TRANSLATE_NOOP("Element", "Hassium"), massNumber(265), unknown, unknown, {Series::None, 7, 8}},
    {109, "Mt", QT_TRANSLATE_NOOP("Element", "Meitnerium"), massNumber(267), unknown, unknown, {Series::None, 7, 9}},
}};
// clang-format on

} // namespace

// Returns a reference into the namespace-scope array. That array has static storage duration, so
// the reference stays valid for the whole run of the program, and callers may keep it instead of
// copying the Element. The symbol and name pointers inside each entry point at string literals,
// which share that lifetime. The function neither searches nor compares the number field; it
// trusts the position alone.
const Element &element(int n)
{
    // Only debug builds check the range: Q_ASSERT compiles to nothing when QT_NO_DEBUG is defined,
    // so in release builds callers alone must keep n within 1..elementCount. The check also
    // guarantees that n - 1 is non-negative before the conversion to std::size_t below, where a
    // negative value would wrap to a huge index.
    Q_ASSERT(n >= 1 && n <= elementCount);
    // Atomic numbers start at 1 and the array at 0, so each row sits at n - 1. element(1) reads
    // catalogue[0], hydrogen, and element(109) reads catalogue[108], meitnerium. This holds only
    // because the rows are written in atomic-number order with no gaps. Inserting or reordering a
    // row would shift every later lookup, and that row's own number field would then disagree with
    // the n it was fetched by.
    return catalogue[static_cast<std::size_t>(n - 1)];
}

// QT_TRANSLATE_NOOP in the table only marks each literal for extraction and leaves the stored name
// as the English text, so the translation happens here, at call time. translate() looks the text
// up under the "Element" context in the installed translators. When none has it, translate()
// returns the source text itself, so element 1 comes back as "Hydrogen". The context string here
// must match the one in the table, or no translation would ever be found. Because the lookup runs
// on each call, the result follows whichever translator is installed at that moment.
QString elementName(int n) { return QCoreApplication::translate("Element", element(n).name); }
