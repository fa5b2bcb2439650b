<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source></source>
        <comment>The names of the chemical elements, as the panel, the ranking grid and the printed chart show them: each language&apos;s standard name of the element, capitalised as a name standing alone.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Francium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Americium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Californium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <extracomment>Confirms the chosen scale and closes the window; a button 105 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
