#include "catalogue.h"

#include "valuetext.h"

#include <QCoreApplication>
#include <array>

namespace {

// An element as the catalogue is written: weights and temperatures as the texts they were published with, which
// also give the digits they are shown with.
struct WrittenElement {
    int number;
    const char *symbol; // "La*" and "Ac*" carry the mark of the series drawn below the main body
    const char *name;
    const char *weight;       // a text ending in ".0" is a mass number
    const char *meltingPoint; // degrees Celsius, or "unknown"
    const char *boilingPoint; // degrees Celsius, or "unknown"
    int row;                  // 1 to 7 periods, 8 lanthanides, 9 actinides
    int column;               // group in rows 1 to 7, place in the series in rows 8 and 9
};

/* TRANSLATOR Element
   The names of the chemical elements, as the panel, the ranking grid and the printed chart show them: each
   language's standard name of the element, capitalised as a name standing alone. */
const std::array<WrittenElement, elementCount> writtenCatalogue = {{
    {1, "H", QT_TRANSLATE_NOOP("Element", "Hydrogen"), "1.0079", "-259.14", "-252.87", 1, 1},
    {2, "He", QT_TRANSLATE_NOOP("Element", "Helium"), "4.002602", "-272.2", "-268.934", 1, 18},
    {3, "Li", QT_TRANSLATE_NOOP("Element", "Lithium"), "6.941", "180.54", "1347", 2, 1},
    {4, "Be", QT_TRANSLATE_NOOP("Element", "Beryllium"), "9.012182", "1278", "2970", 2, 2},
    {5, "B", QT_TRANSLATE_NOOP("Element", "Boron"), "10.811", "2300", "2550", 2, 13},
    {6, "C", QT_TRANSLATE_NOOP("Element", "Carbon"), "12.011", "3550", "4827", 2, 14},
    {7, "N", QT_TRANSLATE_NOOP("Element", "Nitrogen"), "14.00674", "-209.86", "-195.8", 2, 15},
    {8, "O", QT_TRANSLATE_NOOP("Element", "Oxygen"), "15.9994", "-218.4", "-182.962", 2, 16},
    {9, "F", QT_TRANSLATE_NOOP("Element", "Fluorine"), "18.9984032", "-219.62", "-188.14", 2, 17},
    {10, "Ne", QT_TRANSLATE_NOOP("Element", "Neon"), "20.1797", "-248.67", "-246.048", 2, 18},
    {11, "Na", QT_TRANSLATE_NOOP("Element", "Sodium"), "22.989768", "97.81", "882.9", 3, 1},
    {12, "Mg", QT_TRANSLATE_NOOP("Element", "Magnesium"), "24.3050", "648.8", "1090", 3, 2},
    {13, "Al", QT_TRANSLATE_NOOP("Element", "Aluminum"), "26.981539", "660.37", "2467", 3, 13},
    {14, "Si", QT_TRANSLATE_NOOP("Element", "Silicon"), "28.0855", "1410", "2355", 3, 14},
    {15, "P", QT_TRANSLATE_NOOP("Element", "Phosphorus"), "30.973762", "44.1", "280", 3, 15},
    {16, "S", QT_TRANSLATE_NOOP("Element", "Sulfur"), "32.066", "112.8", "444.674", 3, 16},
    {17, "Cl", QT_TRANSLATE_NOOP("Element", "Chlorine"), "35.4527", "-100.98", "-34.6", 3, 17},
    {18, "Ar", QT_TRANSLATE_NOOP("Element", "Argon"), "39.948", "-189.2", "-185.7", 3, 18},
    {19, "K", QT_TRANSLATE_NOOP("Element", "Potassium"), "39.0983", "63.65", "774", 4, 1},
    {20, "Ca", QT_TRANSLATE_NOOP("Element", "Calcium"), "40.078", "839", "1484", 4, 2},
    {21, "Sc", QT_TRANSLATE_NOOP("Element", "Scandium"), "44.955910", "1539", "2832", 4, 3},
    {22, "Ti", QT_TRANSLATE_NOOP("Element", "Titanium"), "47.88", "1660", "3287", 4, 4},
    {23, "V", QT_TRANSLATE_NOOP("Element", "Vanadium"), "50.9415", "1890", "3380", 4, 5},
    {24, "Cr", QT_TRANSLATE_NOOP("Element", "Chromium"), "51.9961", "1857", "2672", 4, 6},
    {25, "Mn", QT_TRANSLATE_NOOP("Element", "Manganese"), "54.93805", "1244", "1962", 4, 7},
    {26, "Fe", QT_TRANSLATE_NOOP("Element", "Iron"), "55.847", "1535", "2750", 4, 8},
    {27, "Co", QT_TRANSLATE_NOOP("Element", "Cobalt"), "58.93320", "1495", "2870", 4, 9},
    {28, "Ni", QT_TRANSLATE_NOOP("Element", "Nickel"), "58.69", "1453", "2732", 4, 10},
    {29, "Cu", QT_TRANSLATE_NOOP("Element", "Copper"), "63.546", "1083.4", "2567", 4, 11},
    {30, "Zn", QT_TRANSLATE_NOOP("Element", "Zinc"), "65.39", "419.58", "907", 4, 12},
    {31, "Ga", QT_TRANSLATE_NOOP("Element", "Gallium"), "69.723", "29.78", "2403", 4, 13},
    {32, "Ge", QT_TRANSLATE_NOOP("Element", "Germanium"), "72.61", "937.4", "2830", 4, 14},
    {33, "As", QT_TRANSLATE_NOOP("Element", "Arsenic"), "74.92159", "817", "613", 4, 15},
    {34, "Se", QT_TRANSLATE_NOOP("Element", "Selenium"), "78.96", "217", "685", 4, 16},
    {35, "Br", QT_TRANSLATE_NOOP("Element", "Bromine"), "79.904", "-7.2", "58.78", 4, 17},
    {36, "Kr", QT_TRANSLATE_NOOP("Element", "Krypton"), "83.80", "-156.6", "-152.30", 4, 18},
    {37, "Rb", QT_TRANSLATE_NOOP("Element", "Rubidium"), "85.4678", "38.89", "688", 5, 1},
    {38, "Sr", QT_TRANSLATE_NOOP("Element", "Strontium"), "87.62", "769", "1384", 5, 2},
    {39, "Y", QT_TRANSLATE_NOOP("Element", "Yttrium"), "88.90585", "1523", "3337", 5, 3},
    {40, "Zr", QT_TRANSLATE_NOOP("Element", "Zirconium"), "91.224", "1852", "4377", 5, 4},
    {41, "Nb", QT_TRANSLATE_NOOP("Element", "Niobium"), "92.90638", "2468", "4742", 5, 5},
    {42, "Mo", QT_TRANSLATE_NOOP("Element", "Molybdenum"), "95.94", "2617", "4612", 5, 6},
    {43, "Tc", QT_TRANSLATE_NOOP("Element", "Technetium"), "98.0", "2172", "4877", 5, 7},
    {44, "Ru", QT_TRANSLATE_NOOP("Element", "Ruthenium"), "101.07", "2310", "3900", 5, 8},
    {45, "Rh", QT_TRANSLATE_NOOP("Element", "Rhodium"), "102.90550", "1966", "3727", 5, 9},
    {46, "Pd", QT_TRANSLATE_NOOP("Element", "Palladium"), "106.42", "1522", "3140", 5, 10},
    {47, "Ag", QT_TRANSLATE_NOOP("Element", "Silver"), "107.8682", "961.93", "2212", 5, 11},
    {48, "Cd", QT_TRANSLATE_NOOP("Element", "Cadmium"), "112.411", "320.9", "765", 5, 12},
    {49, "In", QT_TRANSLATE_NOOP("Element", "Indium"), "114.82", "156.61", "2080", 5, 13},
    {50, "Sn", QT_TRANSLATE_NOOP("Element", "Tin"), "118.710", "231.9681", "2270", 5, 14},
    {51, "Sb", QT_TRANSLATE_NOOP("Element", "Antimony"), "121.75", "630.74", "1750", 5, 15},
    {52, "Te", QT_TRANSLATE_NOOP("Element", "Tellurium"), "127.60", "449.5", "989.8", 5, 16},
    {53, "I", QT_TRANSLATE_NOOP("Element", "Iodine"), "126.90447", "113.5", "184.35", 5, 17},
    {54, "Xe", QT_TRANSLATE_NOOP("Element", "Xenon"), "131.29", "-111.9", "-107.1", 5, 18},
    {55, "Cs", QT_TRANSLATE_NOOP("Element", "Cesium"), "132.90543", "28.40", "678.4", 6, 1},
    {56, "Ba", QT_TRANSLATE_NOOP("Element", "Barium"), "137.327", "725", "1640", 6, 2},
    {57, "La*", QT_TRANSLATE_NOOP("Element", "Lanthanum"), "138.9055", "920", "3454", 6, 3},
    {58, "Ce", QT_TRANSLATE_NOOP("Element", "Cerium"), "140.115", "798", "3257", 8, 1},
    {59, "Pr", QT_TRANSLATE_NOOP("Element", "Praseodymium"), "140.90765", "931", "3212", 8, 2},
    {60, "Nd", QT_TRANSLATE_NOOP("Element", "Neodymium"), "144.24", "1010", "3127", 8, 3},
    {61, "Pm", QT_TRANSLATE_NOOP("Element", "Promethium"), "145.0", "1080", "2460", 8, 4},
    {62, "Sm", QT_TRANSLATE_NOOP("Element", "Samarium"), "150.36", "1072", "1778", 8, 5},
    {63, "Eu", QT_TRANSLATE_NOOP("Element", "Europium"), "151.965", "822", "1597", 8, 6},
    {64, "Gd", QT_TRANSLATE_NOOP("Element", "Gadolinium"), "157.25", "1311", "3233", 8, 7},
    {65, "Tb", QT_TRANSLATE_NOOP("Element", "Terbium"), "158.92534", "1360", "3041", 8, 8},
    {66, "Dy", QT_TRANSLATE_NOOP("Element", "Dysprosium"), "162.50", "1409", "2335", 8, 9},
    {67, "Ho", QT_TRANSLATE_NOOP("Element", "Holmium"), "164.93032", "1470", "2720", 8, 10},
    {68, "Er", QT_TRANSLATE_NOOP("Element", "Erbium"), "167.26", "1522", "2510", 8, 11},
    {69, "Tm", QT_TRANSLATE_NOOP("Element", "Thulium"), "168.93421", "1545", "1727", 8, 12},
    {70, "Yb", QT_TRANSLATE_NOOP("Element", "Ytterbium"), "173.04", "824", "1193", 8, 13},
    {71, "Lu", QT_TRANSLATE_NOOP("Element", "Lutetium"), "174.967", "1656", "3315", 8, 14},
    {72, "Hf", QT_TRANSLATE_NOOP("Element", "Hafnium"), "178.49", "2227", "4602", 6, 4},
    {73, "Ta", QT_TRANSLATE_NOOP("Element", "Tantalum"), "180.9479", "2996", "5425", 6, 5},
    {74, "W", QT_TRANSLATE_NOOP("Element", "Tungsten"), "183.85", "3410", "5660", 6, 6},
    {75, "Re", QT_TRANSLATE_NOOP("Element", "Rhenium"), "186.207", "3180", "5627", 6, 7},
    {76, "Os", QT_TRANSLATE_NOOP("Element", "Osmium"), "190.2", "3045", "5027", 6, 8},
    {77, "Ir", QT_TRANSLATE_NOOP("Element", "Iridium"), "192.22", "2410", "4130", 6, 9},
    {78, "Pt", QT_TRANSLATE_NOOP("Element", "Platinum"), "195.08", "1772", "3827", 6, 10},
    {79, "Au", QT_TRANSLATE_NOOP("Element", "Gold"), "196.9664", "1064.43", "2807", 6, 11},
    {80, "Hg", QT_TRANSLATE_NOOP("Element", "Mercury"), "200.59", "-38.87", "356.58", 6, 12},
    {81, "Tl", QT_TRANSLATE_NOOP("Element", "Thallium"), "204.3833", "303.5", "1457", 6, 13},
    {82, "Pb", QT_TRANSLATE_NOOP("Element", "Lead"), "207.2", "327.502", "1740", 6, 14},
    {83, "Bi", QT_TRANSLATE_NOOP("Element", "Bismuth"), "208.98037", "271.3", "1560", 6, 15},
    {84, "Po", QT_TRANSLATE_NOOP("Element", "Polonium"), "209.0", "254", "962", 6, 16},
    {85, "At", QT_TRANSLATE_NOOP("Element", "Astatine"), "210.0", "302", "337", 6, 17},
    {86, "Rn", QT_TRANSLATE_NOOP("Element", "Radon"), "222.0", "-71", "-61.8", 6, 18},
    {87, "Fr", QT_TRANSLATE_NOOP("Element", "Francium"), "223.0", "27", "677", 7, 1},
    {88, "Ra", QT_TRANSLATE_NOOP("Element", "Radium"), "226.0", "700", "1140", 7, 2},
    {89, "Ac*", QT_TRANSLATE_NOOP("Element", "Actinium"), "227.0", "1050", "3200", 7, 3},
    {90, "Th", QT_TRANSLATE_NOOP("Element", "Thorium"), "232.0381", "1750", "4790", 9, 1},
    {91, "Pa", QT_TRANSLATE_NOOP("Element", "Protactinium"), "231.0", "unknown", "unknown", 9, 2},
    {92, "U", QT_TRANSLATE_NOOP("Element", "Uranium"), "238.0289", "1132.8", "3818", 9, 3},
    {93, "Np", QT_TRANSLATE_NOOP("Element", "Neptunium"), "243.0", "640", "3907", 9, 4},
    {94, "Pu", QT_TRANSLATE_NOOP("Element", "Plutonium"), "244.0", "641", "3232", 9, 5},
    {95, "Am", QT_TRANSLATE_NOOP("Element", "Americium"), "243.0", "994", "2607", 9, 6},
    {96, "Cm", QT_TRANSLATE_NOOP("Element", "Curium"), "247.0", "1340", "unknown", 9, 7},
    {97, "Bk", QT_TRANSLATE_NOOP("Element", "Berkelium"), "247.0", "unknown", "unknown", 9, 8},
    {98, "Cf", QT_TRANSLATE_NOOP("Element", "Californium"), "251.0", "unknown", "unknown", 9, 9},
    {99, "Es", QT_TRANSLATE_NOOP("Element", "Einsteinium"), "252.0", "unknown", "unknown", 9, 10},
    {100, "Fm", QT_TRANSLATE_NOOP("Element", "Fermium"), "257.0", "unknown", "unknown", 9, 11},
    {101, "Md", QT_TRANSLATE_NOOP("Element", "Mendelevium"), "258.0", "unknown", "unknown", 9, 12},
    {102, "No", QT_TRANSLATE_NOOP("Element", "Nobelium"), "259.0", "unknown", "unknown", 9, 13},
    {103, "Lr", QT_TRANSLATE_NOOP("Element", "Lawrencium"), "262.0", "unknown", "unknown", 9, 14},
    {104, "Rf", QT_TRANSLATE_NOOP("Element", "Rutherfordium"), "261.0", "unknown", "unknown", 7, 4},
    {105, "Db", QT_TRANSLATE_NOOP("Element", "Dubnium"), "262.0", "unknown", "unknown", 7, 5},
    {106, "Sg", QT_TRANSLATE_NOOP("Element", "Seaborgium"), "263.0", "unknown", "unknown", 7, 6},
    {107, "Bh", QT_TRANSLATE_NOOP("Element", "Bohrium"), "262.0", "unknown", "unknown", 7, 7},
    {108, "Hs", QT_TRANSLATE_NOOP("Element", "Hassium"), "265.0", "unknown", "unknown", 7, 8},
    {109, "Mt", QT_TRANSLATE_NOOP("Element", "Meitnerium"), "267.0", "unknown", "unknown", 7, 9},
}};

int decimalsOf(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

std::optional<Temperature> temperatureOf(const char *written)
{
    const QString text = QLatin1String(written);
    if (text == QLatin1String("unknown"))
        return std::nullopt;
    return Temperature{leadingNumber(text), decimalsOf(text)};
}

Element elementOf(const WrittenElement &w)
{
    QString symbol = QLatin1String(w.symbol);
    const bool marksSeries = symbol.endsWith(QLatin1Char('*'));
    if (marksSeries)
        symbol.chop(1);
    const QString weight = QLatin1String(w.weight);
    const bool isMassNumber = weight.endsWith(QLatin1String(".0"));
    const AtomicWeight atomicWeight{leadingNumber(weight), isMassNumber ? 0 : decimalsOf(weight), isMassNumber};
    const Series series = w.row == 8 ? Series::Lanthanides : w.row == 9 ? Series::Actinides : Series::None;
    const int period = series == Series::None ? w.row : series == Series::Lanthanides ? 6 : 7;
    return {w.number,
            symbol,
            w.name,
            atomicWeight,
            temperatureOf(w.meltingPoint),
            temperatureOf(w.boilingPoint),
            {series, period, w.column},
            marksSeries};
}

// The written catalogue read once, on first use.
const std::array<Element, elementCount> &catalogue()
{
    static const std::array<Element, elementCount> elements = [] {
        std::array<Element, elementCount> read{};
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = elementOf(writtenCatalogue[i]);
        return read;
    }();
    return elements;
}

} // namespace

const Element &element(int n)
{
    Q_ASSERT(n >= 1 && n <= elementCount);
    return catalogue()[static_cast<std::size_t>(n - 1)];
}

QString elementName(int n) { return QCoreApplication::translate("Element", element(n).name); }
