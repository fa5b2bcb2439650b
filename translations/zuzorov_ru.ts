<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1, первый из лантаноидов</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1, первый из актиноидов</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>Атомный номер %1, атомная масса %2, символ %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Т. плав.:</translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Т. кип.:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation>&amp;Напечатать таблицу</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>&amp;Сортировка</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>По &amp;названию</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>По атомной &amp;массе</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>По &amp;символу</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>По &amp;числу протонов</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>По температуре &amp;плавления</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>По температуре &amp;кипения</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>Атомный номер %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Символ %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>Атомная масса %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Название: %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1, атомный номер %2, символ %3, атомная масса %4, температура плавления %5, температура кипения %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>Не удалось сохранить температурную шкалу, поэтому при следующем запуске она не будет восстановлена.

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>Ничего не напечатано: нет принтера, готового напечатать таблицу.</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>Вместо этого можно сохранить страницу в файл PDF.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>&amp;Сохранить как PDF…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>Таблица элементов</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>Таблица не сохранена в PDF.

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>Файлы PDF</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>&amp;Агрегатные состояния…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>Скопировано</translation>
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
        <translation>Водород</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Гелий</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Литий</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Бериллий</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Бор</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Углерод</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Азот</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Кислород</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Фтор</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Натрий</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магний</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Кремний</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Фосфор</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Хлор</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Аргон</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Калий</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Кальций</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Скандий</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Ванадий</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Хром</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Марганец</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Кобальт</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Никель</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Галлий</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Германий</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Мышьяк</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Селен</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Бром</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Криптон</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Рубидий</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Стронций</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Иттрий</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Цирконий</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Ниобий</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Молибден</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Технеций</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Рутений</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Родий</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Палладий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Кадмий</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Индий</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Олово</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Сурьма</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Теллур</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Иод</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ксенон</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Цезий</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Барий</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Лантан</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Церий</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Празеодим</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Неодим</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Прометий</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Самарий</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Европий</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Гадолиний</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Тербий</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Диспрозий</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Гольмий</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Эрбий</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Тулий</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Иттербий</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Лютеций</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Гафний</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Тантал</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Вольфрам</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Рений</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Осмий</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Иридий</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Платина</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Таллий</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Свинец</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Висмут</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Полоний</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Астат</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Радон</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Франций</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Радий</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Актиний</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Торий</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Протактиний</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Нептуний</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Плутоний</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Америций</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Кюрий</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Берклий</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Калифорний</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Эйнштейний</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Фермий</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Менделевий</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Нобелий</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Лоуренсий</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Резерфордий</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Дубний</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Сиборгий</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Борий</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Хассий</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Мейтнерий</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1: не удаётся создать папку для этого файла</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>Выберите температурную шкалу:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Цельсий</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Кельвин</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Фаренгейт</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <extracomment>Confirms the chosen scale and closes the window; a button 105 pixels wide.</extracomment>
        <translation>&amp;Готово</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation>* Лантаноиды</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* Актиноиды</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Атомный номер</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Атомная масса</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>Масса в скобках — массовое число самого долгоживущего изотопа.</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>не удалось записать страницу целиком; возможно, диск заполнен</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1, поэтому, возможно, уже запущена другая копия программы; запуск продолжается.</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>Место</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation>Симв.</translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>Атом. масса</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>Т. плав.</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>Т. кип.</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>Элементы в порядке сортировки</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>не удаётся записать %1</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>не удаётся использовать %1</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>твёрдое</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>жидкое</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>газообразное</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>неизвестное</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>Твёрдое</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Жидкое</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газообразное</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестное</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1 плавится при %2</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1 кипит при %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1: %2 состояние при %3 (т. плав. %4, т. кип. %5)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Агрегатные состояния</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>&amp;Температура:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>&amp;Previous Change</source>
        <extracomment>Moves the temperature down to the next melting or boiling point (also Ctrl+Page Down).</extracomment>
        <translation>&amp;Предыдущий переход</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>Ближайшая температура плавления или кипения ниже (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>&amp;Следующий переход</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>Ближайшая температура плавления или кипения выше (Ctrl+Page Up)</translation>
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
        <translation>Атомный номер</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>Состояние при %1</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Температура плавления</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Температура кипения</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>неизв.</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>от %1</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. Свободное ПО, GNU GPL 3 или новее.</translation>
    </message>
</context>
</TS>
