<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1, o primeiro dos lantanídeos</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1, o primeiro dos actinídeos</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>Número atômico %1, massa atômica %2, símbolo %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Fusão:</translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Ebulição:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation>&amp;Imprimir a tabela</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>Or&amp;denar</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Por &amp;nome</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>Por &amp;massa atômica</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>Por &amp;símbolo</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>Por número de &amp;prótons</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>Por ponto de &amp;fusão</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>Por ponto de &amp;ebulição</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>Número atômico %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Símbolo %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>Massa atômica %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nome %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1, número atômico %2, símbolo %3, massa atômica %4, ponto de fusão %5, ponto de ebulição %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>Não foi possível salvar a escala de temperatura; por isso, ela não será mantida na próxima inicialização.

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>Nada foi impresso: nenhuma impressora está pronta para imprimir a tabela.</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>Em vez disso, você pode salvar a página como arquivo PDF.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>&amp;Salvar como PDF…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>Tabela dos elementos</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>A tabela não foi salva como PDF.

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Estados físicos da &amp;matéria…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>Copiado</translation>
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
        <translation>Hidrogênio</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hélio</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lítio</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Berílio</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Boro</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbono</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrogênio</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxigênio</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Flúor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neônio</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sódio</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésio</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alumínio</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silício</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fósforo</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Enxofre</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Cloro</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argônio</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potássio</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Cálcio</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Escândio</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titânio</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanádio</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Cromo</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganês</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalto</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Níquel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinco</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gálio</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germânio</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsênio</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selênio</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Bromo</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Criptônio</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubídio</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Estrôncio</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Ítrio</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zircônio</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Nióbio</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibdênio</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Tecnécio</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Rutênio</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Ródio</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Paládio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cádmio</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Índio</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Estanho</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimônio</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Telúrio</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iodo</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenônio</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Césio</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bário</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantânio</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cério</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodímio</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodímio</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Promécio</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samário</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Európio</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolínio</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Térbio</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Disprósio</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Hólmio</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Érbio</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Túlio</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Itérbio</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutécio</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Háfnio</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tântalo</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstênio</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rênio</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Ósmio</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Irídio</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platina</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tálio</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Chumbo</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuto</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polônio</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astato</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radônio</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Frâncio</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actínio</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Tório</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactínio</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Urânio</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Netúnio</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutônio</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Amerício</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Cúrio</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berquélio</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Califórnio</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einstênio</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Férmio</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelévio</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobélio</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Laurêncio</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Rutherfórdio</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Dúbnio</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Seabórgio</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Bóhrio</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Hássio</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Meitnério</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1: não é possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>Escolha uma escala de temperatura:</translation>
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
        <translation>&amp;Confirmar</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation>* Lantanídeos</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* Actinídeos</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>Uma massa entre parênteses é o número de massa do isótopo de vida mais longa.</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>não foi possível gravar a página inteira; o disco pode estar cheio</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1, então pode haver outra cópia em execução; iniciando mesmo assim.</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation>Símb.</translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>Massa atôm.</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>P. fusão</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>P. ebulição</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>Elementos ordenados</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>não é possível gravar em %1</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>não é possível usar %1</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasoso</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasoso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1 funde a %2</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1 ferve a %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1: %2 a %3 (ponto de fusão %4, ponto de ebulição %5)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Estados físicos da matéria</translation>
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
        <translation>Mudança &amp;anterior</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>O ponto de fusão ou de ebulição mais próximo abaixo (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>&amp;Próxima mudança</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>O ponto de fusão ou de ebulição mais próximo acima (Ctrl+Page Up)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, %5</source>
        <extracomment>Heard after the temperature changes: the temperature (or what changes there), then the legend&apos;s four entries.</extracomment>
        <translation>%1: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An element&apos;s box as a screen reader names it: &quot;Iron, solid&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <extracomment>The heads of the copied table; the fourth names the temperature: &quot;State at 25 C&quot;.</extracomment>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>Estado a %1</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Ponto de ebulição</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>sem dados</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>oferecido por %1</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. Software livre: GNU GPL 3 ou posterior.</translation>
    </message>
</context>
</TS>
