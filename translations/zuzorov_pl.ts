<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1, pierwszy z lantanowców</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1, pierwszy z aktynowców</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>Liczba atomowa %1, masa atomowa %2, symbol %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>T. topn.:</translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>T. wrz.:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation>&amp;Wydrukuj tablicę</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>&amp;Sortuj</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Według &amp;nazwy</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>Według &amp;masy atomowej</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>Według &amp;symbolu</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>Według &amp;liczby protonów</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>Według temperatury &amp;topnienia</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>Według temperatury &amp;wrzenia</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>Liczba atomowa %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>Masa atomowa %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nazwa %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1, liczba atomowa %2, symbol %3, masa atomowa %4, temperatura topnienia %5, temperatura wrzenia %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć program?</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>Nie udało się zapisać skali temperatury, więc nie zostanie ona zachowana do następnego uruchomienia.

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>Nic nie wydrukowano: żadna drukarka nie jest gotowa do wydrukowania tablicy.</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>Zamiast tego możesz zapisać stronę jako plik PDF.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>&amp;Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>Tablica pierwiastków</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>Tablicy nie zapisano jako PDF.

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>Pliki PDF</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Stany s&amp;kupienia…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>Skopiowano</translation>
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
        <translation>Wodór</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hel</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryl</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Węgiel</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azot</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Tlen</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sód</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnez</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Glin</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Krzem</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fosfor</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Siarka</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlor</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potas</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Wapń</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Skand</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Tytan</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Wanad</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nikiel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Miedź</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Cynk</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gal</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsen</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brom</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubid</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Stront</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Itr</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Cyrkon</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niob</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibden</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technet</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruten</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Pallad</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebro</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Kadm</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Ind</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Cyna</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antymon</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellur</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Jod</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ksenon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Cez</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantan</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cer</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Prazeodym</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodym</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Promet</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samar</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europ</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolin</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terb</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysproz</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holm</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erb</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Tul</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Iterb</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutet</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafn</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantal</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Wolfram</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Ren</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osm</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iryd</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platyna</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtęć</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Ołów</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bizmut</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polon</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astat</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Aktyn</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protaktyn</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Ameryk</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Kiur</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkel</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Kaliforn</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einstein</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Ferm</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelew</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobel</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lorens</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Rutherford</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Dubn</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Seaborg</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Bohr</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Has</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Meitner</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1: nie można utworzyć folderu tego pliku</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>Wybierz skalę temperatury:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Skala Celsjusza</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Skala Kelvina</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Skala Fahrenheita</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <extracomment>Confirms the chosen scale and closes the window; a button 105 pixels wide.</extracomment>
        <translation>&amp;Zatwierdź</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation>* Lantanowce</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* Aktynowce</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Liczba atomowa</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atomowa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>Masa atomowa w nawiasie to liczba masowa najtrwalszego izotopu.</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>nie udało się zapisać całej strony; dysk może być pełny</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1, więc może działać również inna kopia; program i tak zostanie uruchomiony.</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation>Pierwiastek</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>Masa atom.</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>T. topnienia</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>T. wrzenia</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>Ranking pierwiastków</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>nie można użyć pliku %1</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>stały</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>ciekły</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazowy</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>Stały</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Ciekły</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gazowy</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1 topnieje w temp. %2</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1 wrze w temp. %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1: stan %2 w temp. %3 (t. topn. %4, t. wrz. %5)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Stany skupienia</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>&amp;Temperatura:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>&amp;Previous Change</source>
        <extracomment>Moves the temperature down to the next melting or boiling point (also Ctrl+Page Down).</extracomment>
        <translation>&amp;Poprzednia zmiana stanu</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>Najbliższa niższa temperatura topnienia lub wrzenia (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>&amp;Następna zmiana stanu</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>Najbliższa wyższa temperatura topnienia lub wrzenia (Ctrl+Page Up)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, %5</source>
        <extracomment>Heard after the temperature changes: the temperature (or what changes there), then the legend&apos;s four entries.</extracomment>
        <translation>%1: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An element&apos;s box as a screen reader names it: &quot;Iron, solid&quot;.</extracomment>
        <translation>%1, stan %2</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <extracomment>The heads of the copied table; the fourth names the temperature: &quot;State at 25 C&quot;.</extracomment>
        <translation>Liczba atomowa</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>Stan w temp. %1</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Temperatura wrzenia</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>nieznana</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>udostępniony przez %1</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. To wolny program: GNU GPL 3 lub nowsza.</translation>
    </message>
</context>
</TS>
