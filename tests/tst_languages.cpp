// The program in each language it ships: the language chosen from the user's list, every text translated, the
// element names each language's own, By Name in the language's order, and every text fitting its place with
// every glyph drawn.
#include "textrecorder.h"
#include "uitest.h"

#include "copying.h"
#include "fonts.h"
#include "optionswindow.h"
#include "printpage.h"
#include "rankingorders.h"
#include "rankingwindow.h"
#include "setup.h"
#include "splashwindow.h"
#include "stateswindow.h"
#include "translations.h"

#include <QClipboard>
#include <QCollator>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextLayout>

namespace {

const QStringList languages = {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"};

QString withoutMnemonic(QString text)
{
    // "ファイル(&F)" shows as "ファイル", "&Datei" as "Datei".
    static const QRegularExpression cjkKey(QStringLiteral("\\(&.\\)$"));
    // The pattern is anchored at the end and takes exactly one character after "&", so "ファイル(&F)"
    // loses its key while a "(&" in the middle of a text stays.
    text.remove(cjkKey);
    // Escaped ampersands are parked as \x01 while the single ones are dropped: "Save && &Quit"
    // becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// Glyph 0 is the font's missing-glyph box: a text drawn with it shows boxes where letters should be. Counts them
// in the font the text is drawn with, after the fallback fonts have had their turn.
int missingGlyphs(const QString &text, const QFont &font)
{
    // The text is shaped as one laid-out line, so the glyph indexes read below are the ones it
    // would actually be drawn with.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    // Each glyph run carries the glyphs of one font, and glyph index 0 is counted in every run:
    // "a" with a private-use character gives one run without a box and one with it, so 1, as
    // initTestCase checks.
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += static_cast<int>(run.glyphIndexes().count(0));
    return missing;
}

// Printing with no printer, as the user meets it: the offer of a PDF, the file dialog, and the warning when the PDF
// cannot be saved (in a folder under a regular file). Keyed by what each text is.
QMap<QString, QString> pdfTexts(ChartFixture &f)
{
    // The three modal steps below fill this map by reference while the print action runs, and the
    // caller reads it afterwards.
    QMap<QString, QString> texts;
    // A factory that yields no printer sends printAction down its no-printer path: the PDF offer,
    // then the file dialog.
    f.chart->setPrinterFactory([] { return nullptr; });
    // An empty regular file named "file" means "file/folder/chart.pdf" lies under a file rather
    // than a folder, so saving there fails and the third step sees the warning.
    write(f.dir.filePath("file"), "");
    const QString unwritable = f.dir.filePath("file/folder/chart.pdf");
    // The steps are taken in order, one for each modal window that opens; a window of an
    // unexpected kind goes to ModalSteps::refuse rather than being read.
    ModalSteps steps({[&texts](QWidget *window) {
                          auto *box = qobject_cast<QMessageBox *>(window);
                          if (!box)
                              return ModalSteps::refuse(window);
                          texts["pdfOffer"] = box->text();
                          texts["pdfOffer informative"] = box->informativeText();
                          // requireChild looks the button up by object name, so the key stays the
                          // same whatever the button reads in a language.
                          texts["saveAsPdfButton"] = requireChild<QPushButton>(box, "saveAsPdfButton")->text();
                          // Each button of the box has an access key of its own, if any.
                          QSet<int> keys;
                          // Buttons whose text has no access key are skipped; a repeated key
                          // records the later button's text, and any later repeat overwrites it.
                          for (QAbstractButton *b : box->buttons()) {
                              const QKeySequence key = QKeySequence::mnemonic(b->text());
                              if (key.isEmpty())
                                  continue;
                              if (keys.contains(key[0].toCombined()))
                                  texts["pdfOffer shared access key"] = b->text();
                              keys.insert(key[0].toCombined());
                          }
                          // The save-as-PDF button must carry an access key even when the others
                          // do not; its absence is recorded under a key that
                          // everyText_isInTheLanguage fails on.
                          if (QKeySequence::mnemonic(texts["saveAsPdfButton"]).isEmpty())
                              texts["pdfOffer no access key"] = texts["saveAsPdfButton"];
                          // Return takes the box's default action; the next step expects a file
                          // dialog, so a box whose default does not go on to the dialog shows up
                          // in the step count.
                          ModalSteps::press(box, Qt::Key_Return);
                      },
                      [&texts, unwritable](QWidget *window) {
                          auto *dialog = qobject_cast<QFileDialog *>(window);
                          if (!dialog)
                              return ModalSteps::refuse(window);
                          texts["pdfFileDialog"] = dialog->windowTitle();
                          // value(0) yields an empty string when the dialog has no filters, so the
                          // key is still there for the comparison of keys.
                          texts["pdfFileDialog filter"] = dialog->nameFilters().value(0);
                          auto *name = requireChild<QLineEdit>(dialog, "fileNameEdit");
                          // The name the dialog proposes is kept before it is overwritten;
                          // everyText_fitsWithEveryGlyph checks it is a plain file name.
                          texts["pdfFileDialog name"] = name->text();
                          // Typing the path that cannot be written makes the save fail and brings
                          // up the third window.
                          name->setText(unwritable);
                          ModalSteps::press(dialog, Qt::Key_Return);
                      },
                      [&texts](QWidget *window) {
                          auto *box = qobject_cast<QMessageBox *>(window);
                          if (!box)
                              return ModalSteps::refuse(window);
                          // Only the message's first line is kept, so the comparison with English
                          // and the glyph check look at the sentence itself and not at any lines
                          // after it.
                          texts["pdfNotSaved"] = box->text().section('\n', 0, 0);
                          ModalSteps::press(box, Qt::Key_Return);
                      }});
    // steps.done and steps.unexpected are read only after trigger returns.
    requireChild<QAction>(f.chart, "printAction")->trigger();
    // Fewer than three steps, or any refused window, is written under "pdf steps", which both
    // tests that use these texts report as a fault.
    if (steps.done != 3 || !steps.unexpected.isEmpty())
        texts["pdf steps"] = QString("%1 steps done; unexpected: %2").arg(steps.done).arg(steps.unexpected.join(", "));
    return texts;
}

// The menus, windows and grid as the user meets them, keyed by the control each text belongs to.
QMap<QString, QString> shownTexts(ChartFixture &f)
{
    // Each text is keyed by its control's object name, so the English and translated maps can be
    // compared key by key; two controls with the same name would share one entry.
    QMap<QString, QString> texts;
    // findChildren searches recursively, so submenus are read as menus of their own; that is why
    // actions that open a submenu are skipped in the inner loop.
    for (QMenu *menu : f.chart->menuBar()->findChildren<QMenu *>()) {
        if (menu->objectName().isEmpty()) // the menu bar's own overflow menu
            continue;
        texts[menu->objectName()] = menu->title();
        for (QAction *a : menu->actions())
            if (!a->menu() && !a->isSeparator())
                texts[a->objectName()] = a->text();
    }
    texts["boilingPointCaption"] = f.label("boilingPointCaption");
    texts["meltingPointCaption"] = f.label("meltingPointCaption");
    texts["nameLabel accessible"] = requireChild<QLabel>(f.chart, "nameLabel")->accessibleName();
    // Element 1's spoken description stands for the ordinary buttons, and element 57's for the one
    // keyed La*.
    texts["elementButton spoken"] = f.chart->button(1)->spokenDescription();
    texts["La* spoken"] = f.chart->button(57)->spokenDescription();
    texts["copyAction"] = requireChild<QAction>(f.chart, "copyAction")->text();

    // Triggering sortByName opens the ranking window that is read next.
    requireChild<QAction>(f.chart, "sortByName")->trigger();
    RankingWindow *ranking = f.chart->rankingWindow();
    texts["rankingWindow"] = ranking->windowTitle();
    // Every push button of the ranking window is keyed by its object name, so a button added later
    // is compared without changing this code.
    for (QPushButton *b : ranking->findChildren<QPushButton *>())
        texts[b->objectName()] = b->text();
    auto *grid = requireChild<QTableView>(ranking, "rankingGrid");
    texts["rankingGrid"] = grid->accessibleName();
    texts["rankingWindow copyAction"] = requireChild<QAction>(ranking, "copyAction")->text();
    // Header texts are keyed by column number, since the header sections have no object names.
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts[QString("header %1").arg(c)] = grid->model()->headerData(c, Qt::Horizontal).toString();
    // Each window is closed before the next one is opened.
    ranking->close();

    requireChild<QAction>(f.chart, "optionsAction")->trigger();
    OptionsWindow *options = f.chart->optionsWindow();
    texts["optionsWindow"] = options->windowTitle();
    texts["optionsWindow scaleCaption"] = requireChild<QLabel>(options, "scaleCaption")->text();
    texts["enterButton"] = requireChild<QPushButton>(options, "enterButton")->text();
    options->close();

    requireChild<QAction>(f.chart, "statesAction")->trigger();
    StatesWindow *states = f.chart->statesWindow();
    texts["statesWindow"] = states->windowTitle();
    for (const char *name : {"temperatureCaption", "selectionLabel"})
        texts[QString("statesWindow ") + name] = requireChild<QLabel>(states, name)->text();
    const QList<QLabel *> legend = states->findChildren<QLabel *>("legendEntry");
    for (int i = 0; i < legend.size(); ++i)
        texts[QString("legendEntry %1").arg(i)] = legend.at(i)->accessibleName();
    for (const char *name : {"changeBelowButton", "changeAboveButton"}) {
        auto *b = requireChild<QPushButton>(states, name);
        texts[name] = b->text() + "; " + b->toolTip();
    }
    // Element 26 stands for the spoken names of the state boxes.
    texts["stateBox spoken"] = states->box(26)->spokenName();
    // One change upward is made so that changeLabel shows a change rather than whatever it reads
    // before any change.
    requireChild<QPushButton>(states, "changeAboveButton")->click();
    texts["changeLabel"] = requireChild<QLabel>(states, "changeLabel")->text();
    // statesData hands over a QMimeData object; the unique_ptr deletes it once its first line has
    // been read.
    texts["statesWindow copy"] = std::unique_ptr<QMimeData>(states->statesData())->text().section('\n', 0, 0);
    states->close();

    // The PDF texts are merged into the map; a key in both maps would take the PDF value.
    texts.insert(pdfTexts(f));
    return texts;
}

} // namespace

// Runs the whole program in each shipped language and checks its language choice, its texts, its
// name ranking and its layout.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // setupApplication runs once, before any test function creates a window.
        setupApplication();
        // Qt's file dialog keeps its settings in a folder of the test's own.
        QVERIFY(m_config.isValid());
        // The variable is set before any file dialog opens, so the dialog's settings land in the
        // temporary folder, which m_config deletes when it goes.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // The glyph check sees a box where no font has the character (a private-use one).
        QCOMPARE(missingGlyphs(QString::fromUcs4(U"a\U0010FFFD"), uiFont(8.25)), 1);
    }
    void language_isTheFirstOfTheUsersThatIsShipped_data();
    void language_isTheFirstOfTheUsersThatIsShipped();
    void everyText_isInTheLanguage_data();
    void everyText_isInTheLanguage();
    void byName_ranksInTheLanguagesOrder_data();
    void byName_ranksInTheLanguagesOrder();
    void byName_equalNamesKeepTheEnglishOrder();
    void everyText_fitsWithEveryGlyph_data();
    void everyText_fitsWithEveryGlyph();

private:
    // Lives as long as the test object, so the settings folder lasts across every test function.
    QTemporaryDir m_config;
};

void TestLanguages::language_isTheFirstOfTheUsersThatIsShipped_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected"); // "en": the program's own English

    // The first of the user's languages that has a translation wins, and a language with a region
    // finds its translation: de-AT gives de and pt gives pt_BR; English listed first keeps
    // English, and no usable language falls back to it.
    QTest::newRow("german") << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("austrian german") << QStringList{"de-AT"} << "de";
    QTest::newRow("english before german") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("korean, then french") << QStringList{"ko-KR", "fr-FR"} << "fr";
    QTest::newRow("only korean") << QStringList{"ko-KR"} << "en";
    QTest::newRow("portuguese") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("chinese") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("none") << QStringList{} << "en";
}

void TestLanguages::language_isTheFirstOfTheUsersThatIsShipped()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    // Each row expects English again when nothing is shipped, so the translators this object
    // installs last only as long as it does.
    const Translations translations(uiLanguages);
    if (expected == "en") {
        QCOMPARE(translations.language().language(), QLocale::English);
        // The program's own texts and Qt's own buttons are both checked, so a language counts as
        // chosen only when both sets of translations are loaded.
        QCOMPARE(QCoreApplication::translate("ChartWindow", "&File"), QString("&File"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
    } else {
        QCOMPARE(translations.language().language(), QLocale(expected).language());
        // Only rows with a territory, pt_BR and zh_CN, also compare the region.
        if (expected.contains('_'))
            QCOMPARE(translations.language().territory(), QLocale(expected).territory());
        QVERIFY(QCoreApplication::translate("ChartWindow", "&File") != QString("&File"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QString("&Yes"));
    }
}

void TestLanguages::everyText_isInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("elements");
    // Listed in the same order as the elements column: the element at index i has the name at
    // index i.
    QTest::addColumn<QStringList>("names"); // each language's standard names of those elements
    QTest::addColumn<QString>("yes");       // Qt's own buttons
    QTest::addColumn<QString>("no");
    // Keys whose translation is, correctly, spelled like the English text, which is exempt from
    // the "still English" check below.
    QTest::addColumn<QStringList>("sameAsEnglish"); // the controls whose text is the English word

    // The last element must be 82, because the copy check further down looks for its symbol " Pb"
    // and its melting point.
    const QList<int> elements{1, 26, 47, 80, 82};
    QTest::newRow("de") << "de" << elements << QStringList{"Wasserstoff", "Eisen", "Silber", "Quecksilber", "Blei"}
                        << "&Ja"
                        << "&Nein" << QStringList{"rankingWindow"};
    QTest::newRow("es") << "es" << elements << QStringList{"Hidrógeno", "Hierro", "Plata", "Mercurio", "Plomo"} << "&Sí"
                        << "&No" << QStringList{};
    QTest::newRow("fr") << "fr" << elements << QStringList{"Hydrogène", "Fer", "Argent", "Mercure", "Plomb"} << "&Oui"
                        << "&Non" << QStringList{"optionsWindow", "optionsAction"};
    QTest::newRow("it") << "it" << elements << QStringList{"Idrogeno", "Ferro", "Argento", "Mercurio", "Piombo"}
                        << "&Sì"
                        << "&No" << QStringList{"fileMenu"};
    QTest::newRow("ja") << "ja" << elements << QStringList{"水素", "鉄", "銀", "水銀", "鉛"} << "はい(&Y)"
                        << "いいえ(&N)" << QStringList{};
    QTest::newRow("nl") << "nl" << elements << QStringList{"Waterstof", "IJzer", "Zilver", "Kwik", "Lood"} << "&Ja"
                        << "&Nee" << QStringList{};
    QTest::newRow("pl") << "pl" << elements << QStringList{"Wodór", "Żelazo", "Srebro", "Rtęć", "Ołów"} << "&Tak"
                        << "&Nie" << QStringList{};
    QTest::newRow("pt_BR") << "pt_BR" << elements << QStringList{"Hidrogênio", "Ferro", "Prata", "Mercúrio", "Chumbo"}
                           << "&Sim"
                           << "&Não" << QStringList{};
    QTest::newRow("ru") << "ru" << elements << QStringList{"Водород", "Железо", "Серебро", "Ртуть", "Свинец"} << "&Да"
                        << "&Нет" << QStringList{};
    QTest::newRow("tr") << "tr" << elements << QStringList{"Hidrojen", "Demir", "Gümüş", "Cıva", "Kurşun"} << "&Evet"
                        << "&Hayır" << QStringList{};
    QTest::newRow("uk") << "uk" << elements << QStringList{"Гідроген", "Ферум", "Аргентум", "Меркурій", "Плюмбум"}
                        << "Т&ак"
                        << "&Ні" << QStringList{};
    QTest::newRow("zh_CN") << "zh_CN" << elements << QStringList{"氢", "铁", "银", "汞", "铅"} << "是(&Y)"
                           << "否(&N)" << QStringList{};
}

void TestLanguages::everyText_isInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, elements);
    QFETCH(QStringList, names);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QStringList, sameAsEnglish);

    // The English texts come from a fixture of their own, built and destroyed in this block before
    // any translation is installed.
    QMap<QString, QString> english;
    {
        ChartFixture f;
        english = shownTexts(f);
    }
    // The translators stay installed for the rest of this function, so every window opened below
    // is in the language.
    const Translations translations({language});
    ChartFixture f;
    // The chart is shown and made active so that the announcements and key sequences below reach
    // it.
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));

    const QMap<QString, QString> translated = shownTexts(f);
    // Equal keys mean the same controls, windows and PDF steps were met in both languages.
    QCOMPARE(translated.keys(), english.keys());
    for (const char *fault : {"pdf steps", "pdfOffer shared access key", "pdfOffer no access key"})
        QVERIFY2(!translated.contains(fault), qPrintable(QString("%1: %2").arg(fault, translated.value(fault))));
    // Every English text must have changed, apart from the keys the row lists in sameAsEnglish.
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        QVERIFY2(translated.value(it.key()) != it.value() || sameAsEnglish.contains(it.key()),
                 qPrintable(QString("%1 is still \"%2\"").arg(it.key(), it.value())));

    // Each menu's access keys are its own: a key opens one item.
    QList<QList<QAction *>> menus{f.chart->menuBar()->actions()};
    // The menu bar's own titles form one list, and each menu's items (submenus included) another,
    // since access keys only have to be unique within the list shown at one time.
    for (QMenu *m : f.chart->menuBar()->findChildren<QMenu *>())
        menus.append(m->actions());
    // Each item needs an access key, and the key's first combination must not already be taken in
    // that list; separators have no text and are skipped.
    for (const QList<QAction *> &items : menus) {
        QSet<int> keys;
        for (QAction *a : items) {
            if (a->isSeparator())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(a->text() + " has no access key"));
            QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(a->text() + " shares its access key"));
            keys.insert(key[0].toCombined());
        }
    }

    // The states window's access keys are its own too.
    requireChild<QAction>(f.chart, "statesAction")->trigger();
    // The caption and the two buttons sit in one window, so they share one set of access keys.
    QSet<int> statesKeys;
    for (const QString &text : {requireChild<QLabel>(f.chart->statesWindow(), "temperatureCaption")->text(),
                                requireChild<QPushButton>(f.chart->statesWindow(), "changeBelowButton")->text(),
                                requireChild<QPushButton>(f.chart->statesWindow(), "changeAboveButton")->text()}) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        QVERIFY2(!key.isEmpty() && !statesKeys.contains(key[0].toCombined()), qPrintable(text));
        statesKeys.insert(key[0].toCombined());
    }
    f.chart->statesWindow()->close();

    requireChild<QAction>(f.chart, "sortByName")->trigger();
    auto *grid = requireChild<QTableView>(f.chart->rankingWindow(), "rankingGrid");
    QStringList gridNames;
    // Column 3 of the grid holds the element names, collected here once so each element's name can
    // be looked up after the window is closed.
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        gridNames.append(grid->model()->index(r, 3).data().toString());
    f.chart->rankingWindow()->close();
    // Only announcements made after this point are recorded: the clicks below and the copy.
    AnnouncementRecorder heard;
    for (int i = 0; i < elements.size(); ++i) {
        const int n = elements.at(i);
        // Clicking a button selects the element, which makes the chart announce it and fill the
        // panel.
        f.chart->button(n)->click();
        // What a screen reader says on the selection: the name, and no English around it.
        QVERIFY(!heard.announcements.isEmpty());
        QVERIFY2(heard.announcements.last().startsWith(names.at(i)) &&
                     !heard.announcements.last().contains("atomic number"),
                 qPrintable(heard.announcements.last()));
        // The same name must appear in the panel, the button's tool tip, the spoken announcement
        // and the ranking grid.
        QCOMPARE(f.label("nameLabel"), names.at(i));
        QCOMPARE(f.chart->button(n)->toolTip(), names.at(i));
        QVERIFY2(gridNames.contains(names.at(i)), qPrintable(names.at(i)));
    }
    // Copy says so in the language, and copies the panel as it reads. The chart is active again after the
    // windows and message boxes above.
    f.chart->activateWindow();
    // Only once the chart is active again does the Copy sequence reach its button.
    QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
    // Copy is sent to the button of the last element, 82, so the clipboard holds that element's
    // panel.
    QTest::keySequence(f.chart->button(elements.last()), QKeySequence::Copy);
    QVERIFY2(heard.announcements.last() != "Copied" && !heard.announcements.last().isEmpty(),
             qPrintable(heard.announcements.last()));
    const QString copied = QGuiApplication::clipboard()->text();
    // The copied text starts with the translated name and contains the symbol and the melting
    // point exactly as the panel shows them, without the English "atomic number".
    QVERIFY2(copied.startsWith(names.last()) && copied.contains(" Pb") && copied.contains("327.502 C") &&
                 !copied.contains("atomic number"),
             qPrintable(copied));
    // Symbols and numbers stay as they are: "." and the scale's letter.
    QCOMPARE(f.panel().mid(0, 3), (QStringList{"82", "Pb", "207.2"}));
    // The melting point keeps "." as its decimal mark and the scale letter C in every language.
    QCOMPARE(f.label("meltingPointLabel"), QString("327.502 C"));

    // The quit question is answered No, and the one box seen is recorded for the checks that
    // follow.
    MessageBoxAnswers answer({QMessageBox::No});
    f.chart->close();
    QCOMPARE(answer.seen.size(), 1);
    QVERIFY(answer.seen.first().text != "Are you sure you want to quit?");
    // The title stays the program's name in every language, while the question and its buttons are
    // translated.
    QCOMPARE(answer.seen.first().title, QString("Zuzorov"));
    QCOMPARE(answer.seen.first().buttonTexts.value(QMessageBox::Yes), yes);
    QCOMPARE(answer.seen.first().buttonTexts.value(QMessageBox::No), no);
}

void TestLanguages::byName_ranksInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("language");
    // An empty list asks for the whole-ranking check instead of a run of neighbours.
    QTest::addColumn<QList<int>>("inOrder"); // a run of consecutive ranks, by element number

    // Hassium, Hélium, Holmium: a plain comparison of characters puts "é" after every plain letter.
    QTest::newRow("fr: Hélium between Hassium and Holmium") << "fr" << QList<int>{108, 2, 67};
    // Samarium, Sauerstoff, Scandium, Schwefel: oxygen and sulfur among the S, as a German reader looks for them.
    QTest::newRow("de: Samarium, Sauerstoff, Scandium, Schwefel") << "de" << QList<int>{62, 8, 21, 16};
    // Each shipped language gets a whole-ranking row, on top of the two runs above.
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language + ": whole ranking")) << language << QList<int>{};
}

void TestLanguages::byName_ranksInTheLanguagesOrder()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, inOrder);
    const Translations translations({language});
    // The ranking uses the names and the locale of the language now installed.
    const Ranking ranked = rankElements(RankingKey::Name, translations.language());

    // The whole ranking must be a permutation of 1..elementCount, checked on a sorted copy, and
    // each neighbouring pair must compare in order under the language's collator; equal pairs,
    // which compare as 0, pass.
    if (inOrder.isEmpty()) {
        QList<int> all = ranked;
        std::sort(all.begin(), all.end());
        for (int n = 1; n <= elementCount; ++n)
            QCOMPARE(all.at(n - 1), n);
        const QCollator collator(translations.language());
        for (int k = 1; k < elementCount; ++k)
            QVERIFY2(collator.compare(elementName(ranked.at(k - 1)), elementName(ranked.at(k))) <= 0,
                     qPrintable(elementName(ranked.at(k - 1)) + " before " + elementName(ranked.at(k))));
        return;
    }
    // The run is found from its first element, and the ranks after it must hold the rest of the
    // run in order: for fr, 108 then 2 then 67.
    const qsizetype first = ranked.indexOf(inOrder.first());
    QCOMPARE(ranked.mid(first, inOrder.size()), inOrder);
}

void TestLanguages::byName_equalNamesKeepTheEnglishOrder()
{
    // A language in which every element has the same name: the ranking is the English one.
    class SameName : public QTranslator {
    public:
        // Every element name becomes "x", and every other context is left untranslated.
        QString translate(const char *context, const char *, const char *, int) const override
        {
            return qstrcmp(context, "Element") == 0 ? QStringLiteral("x") : QString();
        }
        // Reports itself as holding translations, unlike a QTranslator that has loaded no file.
        bool isEmpty() const override { return false; }
    } sameName;
    QCoreApplication::installTranslator(&sameName);
    // Since every French name is equal, only the order used for ties decides the ranking, and it
    // must match the English one.
    const Ranking ranked = rankElements(RankingKey::Name, QLocale(QLocale::French));
    QCoreApplication::removeTranslator(&sameName);
    QCOMPARE(ranked, expectedRanking(RankingKey::Name));
}

void TestLanguages::everyText_fitsWithEveryGlyph_data()
{
    QTest::addColumn<QString>("language");
    // English is checked like the others, since its texts must fit and draw as well.
    QTest::newRow("en") << "en";
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::everyText_fitsWithEveryGlyph()
{
    QFETCH(QString, language);
    const Translations translations({language});
    QStringList faults;
    // Every check appends to faults rather than failing at once, so one run lists every text that
    // does not fit or draw.
    auto glyphs = [&faults](const QString &where, const QString &text, const QFont &font) {
        if (const int missing = missingGlyphs(text, font))
            faults.append(QString("%1: \"%2\" draws %3 missing-glyph boxes").arg(where, text).arg(missing));
    };
    // Checks the glyphs first, then whether the text's width in that font is larger than the room
    // given: 120 pixels of text in 100 of room is a fault.
    auto fits = [&faults, &glyphs](const QString &where, const QString &text, const QFont &font, int room) {
        glyphs(where, text, font);
        const int width = QFontMetrics(font).horizontalAdvance(text);
        if (width > room)
            faults.append(QString("%1: \"%2\" is %3 pixels wide in %4").arg(where, text).arg(width).arg(room));
    };
    // The room is the style's contents rectangle for the button, and the access-key mark is
    // removed before measuring because it is not drawn.
    auto fitsButton = [&fits](QAbstractButton *b) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        fits(b->objectName(), withoutMnemonic(b->text()), b->font(), contents.width());
    };
    // The label wraps words within its width, in a 10000-pixel-tall box, and the text must then
    // fit in both the label's width and its height.
    auto fitsWrapped = [&faults, &glyphs](QLabel *label) {
        glyphs(label->objectName(), label->text(), label->font());
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
        if (needed.width() > label->width() || needed.height() > label->height())
            faults.append(QString("%1: \"%2\" needs %3x%4 in %5x%6")
                              .arg(label->objectName(), label->text())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(label->width())
                              .arg(label->height()));
    };

    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    // Each title of the menu bar is checked against the bar's width, and both the title and every
    // item of its menu are checked for glyphs.
    for (QAction *menu : f.chart->menuBar()->actions()) {
        // A title past the menu bar's end would hide behind its overflow button.
        if (f.chart->menuBar()->actionGeometry(menu).right() >= f.chart->menuBar()->width())
            faults.append(QString("menu bar: \"%1\" does not fit").arg(menu->text()));
        glyphs("menu", withoutMnemonic(menu->text()), f.chart->menuBar()->font());
        // Every action on the menu bar is taken to open a menu here.
        for (QAction *a : menu->menu()->actions())
            glyphs("menu", withoutMnemonic(a->text()), menu->menu()->font());
    }
    glyphs("title", f.chart->windowTitle(), f.chart->font());
    // Selecting each element in turn puts its texts into the panel labels, so every element's
    // texts are measured.
    for (int n = 1; n <= elementCount; ++n) {
        f.chart->selectElement(n);
        // The panel's labels are one line each; a long text there is drawn narrower, so it is measured in the
        // font the label draws with.
        for (const char *name : {"nameLabel", "weightLabel", "numberLabel", "symbolLabel", "meltingPointLabel",
                                 "boilingPointLabel", "boilingPointCaption", "meltingPointCaption"}) {
            auto *label = requireChild<QLabel>(f.chart, name);
            fits(QString("%1 of %2").arg(name).arg(n), label->text(), label->font(), label->width());
        }
        glyphs("spoken", f.chart->button(n)->spokenDescription(), f.chart->font());
    }
    // The captions stand in front of the values they name; the value is centred clear of them.
    for (const char *caption : {"boilingPointCaption", "meltingPointCaption"}) {
        // The room for a caption runs from its left edge to the left edge of the value label.
        auto *label = requireChild<QLabel>(f.chart, caption);
        fits(caption, label->text(), label->font(),
             requireChild<QLabel>(f.chart, "meltingPointLabel")->x() - label->x());
    }

    requireChild<QAction>(f.chart, "sortByName")->trigger();
    RankingWindow *ranking = f.chart->rankingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(ranking));
    glyphs("title", ranking->windowTitle(), ranking->font());
    for (QPushButton *b : ranking->findChildren<QPushButton *>())
        fitsButton(b);
    // The grid as it paints every row: a text too long for its cell is painted cut short, ending in "…".
    // Converted temperatures may be, in their narrow columns (their tool tips show them whole); names and
    // "unknown" must not.
    auto *grid = requireChild<QTableView>(ranking, "rankingGrid");
    // The grid is made tall enough for the header and every row, plus one spare row, so one render
    // paints each element's cells.
    grid->resize(grid->width(),
                 grid->horizontalHeader()->height() + grid->rowHeight(0) * (grid->model()->rowCount() + 1));
    // TextRecorder is a paint device that records each text drawn on it, with its font, so the
    // painted cells can be read back.
    TextRecorder cells(grid->viewport()->size());
    grid->viewport()->render(&cells);
    QStringList painted;
    for (const TextRecorder::Text &t : cells.texts) {
        painted.append(t.text);
        glyphs("grid", t.text, t.font);
        // A cell ending in "…" is allowed only when it has a digit, as converted temperatures do;
        // a name or "unknown" cut short is a fault.
        if (t.text.contains(QChar(0x2026)) && !t.text.contains(QRegularExpression("\\d")))
            faults.append(QString("grid: \"%1\" is cut short").arg(t.text));
    }
    // A name of two scripts (Japanese "ケイ素") is painted as two runs, one after the other.
    const QString all = painted.join(QString());
    // The texts are joined before searching, so a name painted in two runs is still found whole.
    for (int n = 1; n <= elementCount; ++n)
        if (!all.contains(elementName(n)))
            faults.append(QString("grid: \"%1\" is not painted whole").arg(elementName(n)));
    ranking->close();

    requireChild<QAction>(f.chart, "optionsAction")->trigger();
    OptionsWindow *options = f.chart->optionsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(options));
    glyphs("title", options->windowTitle(), options->font());
    auto *scaleCaption = requireChild<QLabel>(options, "scaleCaption");
    fits("Options scaleCaption", scaleCaption->text(), scaleCaption->font(), scaleCaption->width());
    // A radio button faults when its size hint, text included, is wider than the width it was
    // given.
    for (QRadioButton *r : options->findChildren<QRadioButton *>())
        if (r->sizeHint().width() > r->width())
            faults.append(
                QString("\"%1\" needs %2 pixels in %3").arg(r->text()).arg(r->sizeHint().width()).arg(r->width()));
    fitsButton(requireChild<QPushButton>(options, "enterButton"));
    options->close();

    // The states window: its caption, buttons and legend, and its lines for every element and every change.
    requireChild<QAction>(f.chart, "statesAction")->trigger();
    StatesWindow *states = f.chart->statesWindow();
    QVERIFY(QTest::qWaitForWindowExposed(states));
    glyphs("title", states->windowTitle(), states->font());
    auto *temperatureCaption = requireChild<QLabel>(states, "temperatureCaption");
    fits("temperatureCaption", withoutMnemonic(temperatureCaption->text()), temperatureCaption->font(),
         temperatureCaption->width());
    for (const char *name : {"changeBelowButton", "changeAboveButton"})
        fitsButton(requireChild<QPushButton>(states, name));
    auto *selectionLabel = requireChild<QLabel>(states, "selectionLabel");
    auto *changeLabel = requireChild<QLabel>(states, "changeLabel");
    // goToChangeAbove walks upward until it returns false; changeLabel is measured at every step,
    // the legend at steps 0, 10, 20 and so on, with "MMMM" added to leave room beside each entry.
    for (int step = 0; states->goToChangeAbove(); ++step) {
        if (step % 10 == 0)
            for (QLabel *entry : states->findChildren<QLabel *>("legendEntry"))
                fits("legendEntry", entry->accessibleName() + "MMMM", entry->font(), entry->width());
        fits("changeLabel", changeLabel->text(), changeLabel->font(), changeLabel->width());
    }
    // Every element is selected in the states window, so each line of the selection label is
    // measured.
    for (int n = 1; n <= elementCount; ++n) {
        states->selectElement(n);
        fits(QString("selectionLabel of %1").arg(n), selectionLabel->text(), selectionLabel->font(),
             selectionLabel->width());
        glyphs("stateBox spoken", states->box(n)->spokenName(), states->font());
    }
    states->close();

    // Printing with no printer: the message boxes and the file dialog size themselves to their texts, which must
    // have every glyph; the name offered must be a plain file name.
    const QMap<QString, QString> pdf = pdfTexts(f);
    // Expected keys are only glyph-checked; any other key, such as "pdf steps", is reported with
    // its text.
    for (auto it = pdf.cbegin(); it != pdf.cend(); ++it) {
        if (!it.key().startsWith("pdfOffer") && !it.key().startsWith("pdfFileDialog") && it.key() != "pdfNotSaved" &&
            it.key() != "saveAsPdfButton")
            faults.append(QString("%1: %2").arg(it.key(), it.value()));
        // The boxes and the dialog draw in the application font, so that is the font checked.
        glyphs(it.key(), withoutMnemonic(it.value()), QApplication::font());
    }
    const QString pdfName = pdf.value("pdfFileDialog name");
    // The proposed name must end in ".pdf", have something before it, not start with "." and
    // contain no "/": "chart.pdf" passes, while ".pdf" and "x/chart.pdf" fail.
    if (!pdfName.endsWith(".pdf") || pdfName.startsWith('.') || pdfName.contains('/') || pdfName.size() <= 4)
        faults.append(QString("\"%1\" is not a plain name of a PDF file").arg(pdfName));

    SplashWindow splash(60000);
    // Every label on the splash window wraps its text and must fit in both directions.
    for (QLabel *label : splash.findChildren<QLabel *>())
        fitsWrapped(label);

    // The printed page: a text in a box stays in it; every other text stays on the picture, clear of the boxes
    // and of every other text.
    TextRecorder page(QSize(PrintPage::pictureWidth, PrintPage::pictureHeight));
    {
        QPainter p(&page);
        // The print picture is drawn straight onto the recorder, which keeps each text and each
        // box drawn.
        PrintPage::drawPicture(p);
    }
    // More than four texts per element makes sure the picture was drawn, and not just a few of its
    // texts.
    QVERIFY(page.texts.size() > 4 * elementCount);
    const QRectF picture(0, 0, PrintPage::pictureWidth, PrintPage::pictureHeight);
    QList<TextRecorder::Text> free;
    // A text whose centre lies in a box belongs to the first such box and must stay inside it; any
    // other text must stay inside the picture, away from every box and from every free text drawn
    // before it.
    for (const TextRecorder::Text &t : page.texts) {
        glyphs("page", t.text, t.font);
        const auto box = std::find_if(page.boxes.cbegin(), page.boxes.cend(),
                                      [&t](const QRectF &b) { return b.contains(t.rect.center()); });
        if (box != page.boxes.cend()) {
            if (!within(t.rect, *box))
                faults.append(QString("page: \"%1\" leaves its box").arg(t.text));
            continue;
        }
        if (!within(t.rect, picture))
            faults.append(QString("page: \"%1\" leaves the picture").arg(t.text));
        for (const QRectF &b : page.boxes)
            if (t.rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b))
                faults.append(QString("page: \"%1\" runs into a box").arg(t.text));
        // Each free text is compared only with the ones recorded before it, so each overlapping
        // pair is reported once.
        for (const TextRecorder::Text &other : free)
            if (t.rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(other.rect))
                faults.append(QString("page: \"%1\" runs into \"%2\"").arg(t.text, other.text));
        free.append(t);
    }

    // Every fault collected in this run is printed together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
