<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChartWindow</name>
    <message>
        <source>%1, first of the lanthanides</source>
        <extracomment>Heard for the symbol &quot;La*&quot;: %1 is &quot;La&quot;.</extracomment>
        <translation>%1、ランタノイドの最初の元素</translation>
    </message>
    <message>
        <source>%1, first of the actinides</source>
        <translation>%1、アクチノイドの最初の元素</translation>
    </message>
    <message>
        <source>Atomic number %1, atomic weight %2, symbol %3</source>
        <translation>原子番号 %1、原子量 %2、元素記号 %3</translation>
    </message>
    <message>
        <source>Melts At:</source>
        <extracomment>Caption of the melting point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>融点：</translation>
    </message>
    <message>
        <source>Boils At:</source>
        <extracomment>Caption of the boiling point in the panel; about 53 pixels of room before the value.</extracomment>
        <translation>沸点：</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print me a table</source>
        <extracomment>Prints the chart of the elements on one page at once, without a print dialog.</extracomment>
        <translation>元素表を印刷(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>Submenu of Tools that opens a ranking of all elements.</extracomment>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>名前順(&amp;N)</translation>
    </message>
    <message>
        <source>By Atomic &amp;Weight</source>
        <translation>原子量順(&amp;W)</translation>
    </message>
    <message>
        <source>By &amp;Abbreviation</source>
        <extracomment>By chemical symbol.</extracomment>
        <translation>元素記号順(&amp;A)</translation>
    </message>
    <message>
        <source>By Number &amp;Protons</source>
        <extracomment>By the number of protons, that is by atomic number.</extracomment>
        <translation>陽子数順(&amp;P)</translation>
    </message>
    <message>
        <source>By &amp;Melting Point</source>
        <translation>融点順(&amp;M)</translation>
    </message>
    <message>
        <source>By &amp;Boiling Point</source>
        <translation>沸点順(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Atomic number %1</source>
        <translation>原子番号 %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>元素記号 %1</translation>
    </message>
    <message>
        <source>Atomic weight %1</source>
        <translation>原子量 %1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>元素名 %1</translation>
    </message>
    <message>
        <source>%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6</source>
        <extracomment>Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number, symbol, weight, melting and boiling point.</extracomment>
        <translation>%1、原子番号 %2、元素記号 %3、原子量 %4、融点 %5、沸点 %6</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>The temperature scale could not be saved, so it will not be kept for the next start.

%1</source>
        <translation>温度の単位を保存できなかったため、次回の起動時には引き継がれません。

%1</translation>
    </message>
    <message>
        <source>Nothing was printed: no printer is ready to print the table.</source>
        <translation>印刷できませんでした。表を印刷できる状態のプリンターがありません。</translation>
    </message>
    <message>
        <source>You can save the page as a PDF file instead.</source>
        <extracomment>Under &quot;Nothing was printed: no printer is ready to print the table.&quot;, beside the button that saves the PDF.</extracomment>
        <translation>代わりに、ページを PDF ファイルとして保存できます。</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <extracomment>Button that opens a file dialog to save the printed page as a PDF file.</extracomment>
        <translation>PDF として保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Chart of the elements</source>
        <extracomment>The name the PDF file is first offered under, &quot;.pdf&quot; added; a file name, so without &quot;/&quot;.</extracomment>
        <translation>元素表</translation>
    </message>
    <message>
        <source>The table was not saved as a PDF.

%1</source>
        <translation>表を PDF として保存できませんでした。

%1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <extracomment>Title of the file dialog that saves the printed page as a PDF file.</extracomment>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>PDF files</source>
        <extracomment>The file dialog&apos;s filter; &quot; (*.pdf)&quot; follows.</extracomment>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>States of &amp;Matter…</source>
        <extracomment>Opens the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>物質の状態(&amp;M)…</translation>
    </message>
</context>
<context>
    <name>CopyAction</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The one item of the context menu of the chart&apos;s red panel and of the ranking grid: copies the panel&apos;s line, or the whole ranking as a table. Shown with the Copy keys beside it (Ctrl+C).</extracomment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said by a screen reader once the panel&apos;s line or the ranking has been put on the clipboard.</extracomment>
        <translation>コピーしました</translation>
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
        <translation>水素</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>ヘリウム</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>リチウム</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>ベリリウム</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>ホウ素</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>炭素</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>窒素</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>酸素</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>フッ素</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>ナトリウム</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>マグネシウム</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>アルミニウム</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>ケイ素</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>リン</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>硫黄</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>塩素</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>アルゴン</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>カリウム</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>カルシウム</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>スカンジウム</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>チタン</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>バナジウム</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>クロム</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>マンガン</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>鉄</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>コバルト</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>ニッケル</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>亜鉛</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>ガリウム</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>ゲルマニウム</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>ヒ素</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>セレン</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>臭素</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>クリプトン</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>ルビジウム</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>ストロンチウム</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>イットリウム</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>ジルコニウム</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>ニオブ</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>モリブデン</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>テクネチウム</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>ルテニウム</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>ロジウム</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>パラジウム</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>カドミウム</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>インジウム</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>スズ</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>アンチモン</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>テルル</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>ヨウ素</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>キセノン</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>セシウム</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>バリウム</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>ランタン</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>セリウム</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>プラセオジム</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>ネオジム</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>プロメチウム</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>サマリウム</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>ユウロピウム</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>ガドリニウム</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>テルビウム</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>ジスプロシウム</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>ホルミウム</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>エルビウム</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>ツリウム</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>イッテルビウム</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>ルテチウム</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>ハフニウム</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>タンタル</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>タングステン</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>レニウム</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>オスミウム</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>イリジウム</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>白金</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水銀</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>タリウム</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>鉛</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>ビスマス</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>ポロニウム</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>アスタチン</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>ラドン</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>フランシウム</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>ラジウム</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>アクチニウム</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>トリウム</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>プロトアクチニウム</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>ウラン</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>ネプツニウム</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>プルトニウム</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>アメリシウム</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>キュリウム</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>バークリウム</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>カリホルニウム</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>アインスタイニウム</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>フェルミウム</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>メンデレビウム</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>ノーベリウム</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>ローレンシウム</translation>
    </message>
    <message>
        <source>Rutherfordium</source>
        <translation>ラザホージウム</translation>
    </message>
    <message>
        <source>Dubnium</source>
        <translation>ドブニウム</translation>
    </message>
    <message>
        <source>Seaborgium</source>
        <translation>シーボーギウム</translation>
    </message>
    <message>
        <source>Bohrium</source>
        <translation>ボーリウム</translation>
    </message>
    <message>
        <source>Hassium</source>
        <translation>ハッシウム</translation>
    </message>
    <message>
        <source>Meitnerium</source>
        <translation>マイトネリウム</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1: its folder cannot be created</source>
        <translation>%1: 保存先のフォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Choose at temperature scale:</source>
        <extracomment>Sic: &quot;Choose a temperature scale:&quot;. One line of 201 pixels above the three scales.</extracomment>
        <translation>温度の単位を選択してください：</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>ケルビン</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <extracomment>Confirms the chosen scale and closes the window; a button 105 pixels wide.</extracomment>
        <translation>決定(&amp;E)</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>* Lanthanides</source>
        <extracomment>Printed left of the row of lanthanides; the &quot;*&quot; matches the mark of &quot;La*&quot;. About 87 pixels.</extracomment>
        <translation>* ランタノイド</translation>
    </message>
    <message>
        <source>* Actinides</source>
        <translation>* アクチノイド</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>原子番号</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>元素記号</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>原子量</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>元素名</translation>
    </message>
    <message>
        <source>A weight in parentheses is the mass number of the longest-lived isotope.</source>
        <translation>括弧内の原子量は、最も寿命の長い同位体の質量数です。</translation>
    </message>
    <message>
        <source>the page could not be written whole; the disk may be full</source>
        <extracomment>Why a PDF was not saved, after its path and &quot;: &quot;, when the page could not be written to the disk.</extracomment>
        <translation>ページをすべて書き込めませんでした。ディスクがいっぱいの可能性があります</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1, so another copy may be running too; starting anyway.</source>
        <translation>%1。別のコピーが実行中の可能性がありますが、このまま起動します。</translation>
    </message>
</context>
<context>
    <name>RankingWindow</name>
    <message>
        <source>Rank</source>
        <extracomment>Heading of the column of places 1 to 109 in the ranking; a button 47 pixels wide.</extracomment>
        <translation>順位</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Heading of the column of atomic numbers; a button 47 pixels wide.</extracomment>
        <translation>番号</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <extracomment>Heading of the column of chemical symbols (&quot;Abbreviation&quot;); a button 47 pixels wide.</extracomment>
        <translation>記号</translation>
    </message>
    <message>
        <source>Name of Element</source>
        <extracomment>Heading of the column of element names; a button 93 pixels wide.</extracomment>
        <translation>元素名</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <extracomment>A button 80 pixels wide.</extracomment>
        <translation>原子量</translation>
    </message>
    <message>
        <source>Melting Pt.</source>
        <extracomment>Melting point, shortened; a button 64 pixels wide.</extracomment>
        <translation>融点</translation>
    </message>
    <message>
        <source>Boiling Pt.</source>
        <extracomment>Boiling point, shortened; a button 67 pixels wide.</extracomment>
        <translation>沸点</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the window that ranks all elements.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Elements in rank order</source>
        <translation>順位順の元素一覧</translation>
    </message>
</context>
<context>
    <name>SingleCopyLock</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 cannot be used</source>
        <translation>%1 を使用できません</translation>
    </message>
</context>
<context>
    <name>StatesWindow</name>
    <message>
        <source>solid</source>
        <extracomment>A state of matter, within a sentence: &quot;Iron: solid at 25 C&quot;, &quot;Iron, solid&quot;.</extracomment>
        <translation>固体</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>気体</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The state of an element whose melting or boiling point is not known.</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>Solid</source>
        <extracomment>A state of matter standing alone, as the legend names it: &quot;Solid 82&quot;.</extracomment>
        <translation>固体</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>気体</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1 melts at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Gallium melts at 29.78 C&quot;.</extracomment>
        <translation>%1が %2 で融解</translation>
    </message>
    <message>
        <source>%1 boils at %2</source>
        <extracomment>What happens at a temperature the view moved to: &quot;Bromine boils at 58.78 C&quot;.</extracomment>
        <translation>%1が %2 で沸騰</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two changes at the same temperature: &quot;Xenon melts at -111.9 C; Radon boils at -61.8 C&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (melts at %4, boils at %5)</source>
        <extracomment>The selected element under the view: &quot;Iron: solid at 25 C (melts at 1535 C, boils at 2750 C)&quot;.</extracomment>
        <translation>%1：%3 では%2（融点 %4、沸点 %5）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An entry of the legend: a state and how many elements are in it, &quot;Solid 82&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>States of Matter</source>
        <extracomment>Title of the window that shows which elements are solid, liquid or gas at a temperature.</extracomment>
        <translation>物質の状態</translation>
    </message>
    <message>
        <source>&amp;Temperature:</source>
        <translation>温度(&amp;T)：</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>&amp;Previous Change</source>
        <extracomment>Moves the temperature down to the next melting or boiling point (also Ctrl+Page Down).</extracomment>
        <translation>前の状態変化(&amp;P)</translation>
    </message>
    <message>
        <source>The next melting or boiling point below (Ctrl+Page Down)</source>
        <translation>すぐ下の融点または沸点 (Ctrl+Page Down)</translation>
    </message>
    <message>
        <source>&amp;Next Change</source>
        <extracomment>Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).</extracomment>
        <translation>次の状態変化(&amp;N)</translation>
    </message>
    <message>
        <source>The next melting or boiling point above (Ctrl+Page Up)</source>
        <translation>すぐ上の融点または沸点 (Ctrl+Page Up)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, %5</source>
        <extracomment>Heard after the temperature changes: the temperature (or what changes there), then the legend&apos;s four entries.</extracomment>
        <translation>%1：%2、%3、%4、%5</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An element&apos;s box as a screen reader names it: &quot;Iron, solid&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <extracomment>The heads of the copied table; the fourth names the temperature: &quot;State at 25 C&quot;.</extracomment>
        <translation>原子番号</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>元素記号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>元素名</translation>
    </message>
    <message>
        <source>State at %1</source>
        <translation>%1 での状態</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>融点</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>沸点</translation>
    </message>
</context>
<context>
    <name>Temperature</name>
    <message>
        <source>unknown</source>
        <extracomment>Shown for a melting or boiling point that is not known, in the panel and in the ranking grid.</extracomment>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>branding</name>
    <message>
        <source>provided by %1</source>
        <translation>提供：%1</translation>
    </message>
    <message>
        <source>© 1999-2026 %1. Free software under the GNU GPL 3 or later.</source>
        <translation>© 1999-2026 %1. GNU GPL 3 以降のフリーソフトウェアです。</translation>
    </message>
</context>
</TS>
