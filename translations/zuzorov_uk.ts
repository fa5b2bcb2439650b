<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1, перший із лантаноїдів</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1, перший з актиноїдів</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>Атомний номер %1, атомна маса %2, символ %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>Т. плавл.:</translation>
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
        <translation>&amp;Надрукувати таблицю</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>&amp;Сортування</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>За &amp;назвою</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>За атомною &amp;масою</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>За &amp;символом</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>За &amp;числом протонів</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>За температурою &amp;плавлення</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>За температурою &amp;кипіння</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>Атомний номер %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Символ %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>Атомна маса %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Назва: %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1, атомний номер %2, символ %3, атомна маса %4, температура плавлення %5, температура кипіння %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ви справді бажаєте вийти?</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>Не вдалося зберегти температурну шкалу, тому під час наступного запуску її не буде відновлено.

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>Нічого не надруковано: немає принтера, готового надрукувати таблицю.</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>Натомість можна зберегти сторінку у файл PDF.</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>&amp;Зберегти як PDF…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>Таблиця елементів</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>Таблицю не збережено у PDF.

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>Файли PDF</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>&amp;Агрегатні стани…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>Скопійовано</translation>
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
        <translation>Гідроген</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Гелій</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Літій</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Берилій</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Бор</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Карбон</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Нітроген</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Оксиген</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Флуор</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Натрій</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магній</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Алюміній</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Силіцій</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Фосфор</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сульфур</translation>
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
        <translation>Калій</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Кальцій</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Скандій</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Ванадій</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Хром</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Манган</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ферум</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Кобальт</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Нікол</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Купрум</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Галій</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Германій</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Арсен</translation>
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
        <translation>Рубідій</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Стронцій</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Ітрій</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Цирконій</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Ніобій</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Молібден</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Технецій</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Рутеній</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Родій</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Паладій</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Аргентум</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Кадмій</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Індій</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Станум</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Стибій</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Телур</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Йод</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ксенон</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Цезій</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Барій</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Лантан</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Церій</translation>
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
        <translation>Прометій</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Самарій</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Європій</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Гадоліній</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Тербій</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Диспрозій</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Гольмій</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Ербій</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Тулій</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ітербій</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Лютецій</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Гафній</translation>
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
        <translation>Реній</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Осмій</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Іридій</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Платина</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Аурум</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурій</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Талій</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Плюмбум</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Бісмут</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Полоній</translation>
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
        <translation>Францій</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Радій</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Актиній</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Торій</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Протактиній</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Нептуній</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Плутоній</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Америцій</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Кюрій</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Берклій</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Каліфорній</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Ейнштейній</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Фермій</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Менделевій</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Нобелій</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Лоуренсій</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>Резерфордій</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>Дубній</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>Сиборгій</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>Борій</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>Гасій</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>Мейтнерій</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1: не вдається створити теку для цього файлу</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>Виберіть температурну шкалу:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Цельсій</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Кельвін</translation>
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
        <translation>* Лантаноїди</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* Актиноїди</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Атомний номер</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Атомна маса</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>Маса в дужках — масове число найбільш довгоживучого ізотопу.</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>не вдалося записати сторінку повністю; можливо, диск заповнено</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1, тому, можливо, вже запущено іншу копію програми; запуск триває.</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>Місце</translation>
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
        <translation>Назва елемента</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>Атомна маса</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>Т. плавл.</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>Т. кип.</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>Елементи в порядку сортування</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>не вдається записати %1</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>не вдається використати %1</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>твердий</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>рідкий</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>газоподібний</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>невідомий</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>Твердий</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Рідкий</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газоподібний</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомий</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1 плавиться за %2</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1 кипить за %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1: %2 за %3 (т. плавл. %4, т. кип. %5)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>Агрегатні стани</translation>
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
        <translation>&amp;Попередній перехід</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>Найближча температура плавлення або кипіння нижче (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>&amp;Наступний перехід</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>Найближча температура плавлення або кипіння вище (Ctrl+Page Up)</translation>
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
        <translation>Атомний номер</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>Стан за %1</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Температура плавлення</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Температура кипіння</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>невідома</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>від %1</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. Вільне ПЗ за GNU GPL 3 або новішою.</translation>
    </message>
</context>
</TS>
