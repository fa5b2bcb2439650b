<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1, lantanitlerin ilki</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1, aktinitlerin ilki</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>Atom numarası %1, atom ağırlığı %2, sembolü %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Erime:</translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Kaynama:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation>&amp;Tabloyu yazdır</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>&amp;Sırala</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>İs&amp;me göre</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>&amp;Atom ağırlığına göre</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>&amp;Sembole göre</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>&amp;Proton sayısına göre</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>&amp;Erime noktasına göre</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>&amp;Kaynama noktasına göre</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>S&amp;eçenekler</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>Atom numarası %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Sembolü %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>Atom ağırlığı %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Adı %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1, atom numarası %2, sembolü %3, atom ağırlığı %4, erime noktası %5, kaynama noktası %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>Sıcaklık ölçeği kaydedilemedi, bu nedenle bir sonraki açılışta korunmayacak.

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>Hiçbir şey yazdırılmadı: tabloyu yazdırmaya hazır bir yazıcı yok.</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>Bunun yerine sayfayı PDF dosyası olarak kaydedebilirsiniz.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>PDF olarak &amp;kaydet…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>Elementler tablosu</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>Tablo PDF olarak kaydedilmedi.

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>PDF dosyaları</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>&amp;Maddenin halleri…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>Kopyalandı</translation>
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
        <translation>Hidrojen</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helyum</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lityum</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Berilyum</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Karbon</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azot</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oksijen</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodyum</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnezyum</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alüminyum</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silisyum</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fosfor</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Kükürt</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Klor</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potasyum</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Kalsiyum</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Skandiyum</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titanyum</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadyum</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Krom</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Demir</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nikel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Bakır</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Çinko</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Galyum</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanyum</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsenik</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenyum</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brom</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Kripton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubidyum</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Stronsiyum</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>İtriyum</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirkonyum</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niyobyum</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibden</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Teknesyum</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Rutenyum</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rodyum</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Paladyum</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Kadmiyum</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>İndiyum</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Kalay</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimon</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellür</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>İyot</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ksenon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Sezyum</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Baryum</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantan</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Seryum</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodimyum</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodimyum</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Prometyum</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samaryum</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Evropiyum</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinyum</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbiyum</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Disprosiyum</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holmiyum</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbiyum</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Tulyum</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>İterbiyum</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutesyum</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafniyum</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantal</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Renyum</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmiyum</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>İridyum</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platin</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Altın</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Cıva</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Talyum</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Kurşun</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bizmut</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonyum</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astatin</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Fransiyum</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radyum</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Aktinyum</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Toryum</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protaktinyum</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranyum</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptünyum</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plütonyum</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Amerikyum</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Küriyum</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkelyum</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Kaliforniyum</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Aynştaynyum</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermiyum</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelevyum</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobelyum</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lavrensiyum</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Rutherfordiyum</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Dubniyum</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Seaborgiyum</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Bohriyum</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Hassiyum</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Meitneriyum</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1: klasörü oluşturulamıyor</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>Bir sıcaklık ölçeği seçin:</translation>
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
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation>* Lantanitler</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* Aktinitler</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Atom numarası</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Sembol</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atom ağırlığı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>Parantez içindeki ağırlık, en uzun ömürlü izotopun kütle numarasıdır.</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>sayfanın tamamı yazılamadı; disk dolu olabilir</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1, bu yüzden başka bir kopya da çalışıyor olabilir; yine de başlatılıyor.</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation>Sembol</translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation>Element Adı</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>Atom Ağırlığı</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>Erime N.</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>Kayn. N.</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>Sıralanmış elementler</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>%1 dosyası kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>katı</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>sıvı</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gaz</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>Katı</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Sıvı</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmeyen</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1 %2 sıcaklıkta erir</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1 %2 sıcaklıkta kaynar</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1: %3 sıcaklıkta %2 (erime noktası %4, kaynama noktası %5)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Maddenin halleri</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>&amp;Sıcaklık:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>&amp;Previous Change</source>
        <extracomment>Moves the temperature down to the next melting or boiling point (also Ctrl+Page Down).</extracomment>
        <translation>Ö&amp;nceki hal değişimi</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>Aşağıdaki en yakın erime veya kaynama noktası (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>Sonraki hal &amp;değişimi</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>Yukarıdaki en yakın erime veya kaynama noktası (Ctrl+Page Up)</translation>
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
        <translation>Atom numarası</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Sembol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>%1 sıcaklıktaki hal</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Erime noktası</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kaynama noktası</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>bilinmiyor</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>%1 tarafından sunulmuştur</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. GNU GPL 3 veya üstü lisanslı özgür yazılım.</translation>
    </message>
</context>
</TS>
