<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1, premier des lanthanides</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1, premier des actinides</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>Numéro atomique %1, masse atomique %2, symbole %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Ébullition&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation>&amp;Imprimer un tableau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Par &amp;nom</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>Par &amp;masse atomique</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>Par &amp;symbole</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>Par nombre de &amp;protons</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>Par point de &amp;fusion</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>Par point d’é&amp;bullition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>Numéro atomique %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Symbole %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>Masse atomique %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1, numéro atomique %2, symbole %3, masse atomique %4, point de fusion %5, point d’ébullition %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>L’échelle de température n’a pas pu être enregistrée&#xa0;: elle ne sera donc pas conservée au prochain démarrage.

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>Rien n’a été imprimé&#xa0;: aucune imprimante n’est prête à imprimer le tableau.</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>Vous pouvez plutôt enregistrer la page dans un fichier PDF.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>&amp;Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>Tableau des éléments</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>Le tableau n’a pas été enregistré en PDF.

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>États de la &amp;matière…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>Copié</translation>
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
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hélium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Béryllium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbone</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésium</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicium</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphore</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlore</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassium</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandium</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titane</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganèse</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsenic</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Sélénium</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brome</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Yttrium</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niobium</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdène</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technétium</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruthénium</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rhodium</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indium</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Étain</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimoine</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellure</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iode</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xénon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Césium</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Baryum</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lanthane</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cérium</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praséodyme</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Néodyme</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Prométhium</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samarium</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europium</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinium</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbium</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysprosium</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holmium</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbium</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Thulium</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ytterbium</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutécium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantale</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rhénium</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmium</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomb</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuth</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonium</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astate</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Francium</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radium</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actinium</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Thorium</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactinium</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranium</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptunium</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonium</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Américium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkélium</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californium</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einsteinium</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermium</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendélévium</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobélium</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lawrencium</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Rutherfordium</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Dubnium</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Seaborgium</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Bohrium</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Hassium</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Meitnérium</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1&#xa0;: impossible de créer son dossier</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>Choisissez une échelle de température&#xa0;:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <extracomment>Confirms the chosen scale and closes the window; a button 105 pixels wide.</extracomment>
        <translation>&amp;Valider</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation>* Lanthanides</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* Actinides</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>Une masse entre parenthèses est le nombre de masse de l’isotope à la plus longue durée de vie.</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>la page n’a pas pu être écrite en entier&#xa0;; le disque est peut-être plein</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1&#xa0;: une autre copie est donc peut-être déjà en cours d’exécution&#xa0;; démarrage malgré tout.</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation>Symb.</translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation>Nom de l’élément</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>Masse atom.</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>Pt fusion</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>Pt ébullition</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>Éléments dans l’ordre du classement</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>impossible d’utiliser %1</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazeux</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gazeux</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1 fond à %2</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1 bout à %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1&#xa0;: %2 à %3 (point de fusion %4, point d’ébullition %5)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>États de la matière</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>&amp;Température&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>&amp;Previous Change</source>
        <extracomment>Moves the temperature down to the next melting or boiling point (also Ctrl+Page Down).</extracomment>
        <translation>Changement &amp;précédent</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>Le point de fusion ou d’ébullition le plus proche en dessous (Ctrl+Page suivante)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>Changement &amp;suivant</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>Le point de fusion ou d’ébullition le plus proche au-dessus (Ctrl+Page précédente)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, %5</source>
        <extracomment>Heard after the temperature changes: the temperature (or what changes there), then the legend&apos;s four entries.</extracomment>
        <translation>%1&#xa0;: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An element&apos;s box as a screen reader names it: &quot;Iron, solid&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <extracomment>The heads of the copied table; the fourth names the temperature: &quot;State at 25 C&quot;.</extracomment>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>État à %1</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Point d’ébullition</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>proposé par %1</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. Logiciel libre (GNU GPL 3 ou ultérieure).</translation>
    </message>
</context>
</TS>
