// Every translation file as a translator hands it in: complete, nothing left over from texts the program no longer
// has, every placeholder and access key kept, and compiled without a warning.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message from a TS file, together with the context it sits in.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished" or "obsolete" when the message is not done
};

// Streams the XML. Each name start element sets the context for the messages that follow, and each
// message collects its source, its translation and the translation's type attribute, skipping any
// other child. If the file can't be opened, it returns an empty list with *error set; on an XML
// error it keeps the messages read so far and also sets *error, so callers check error before
// trusting the list.
QList<Message> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message m;
            m.context = context;
            // readNextStartElement visits only this message's children and stops at its end tag.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    m.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    m.type = xml.attributes().value("type").toString();
                    m.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Only %1 to %9 are matched, one digit each. Sorting makes their order irrelevant while repeats
// still count: "%2 of %1" and "%1 of %2" both give [%1, %2].
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

// The single "&"s of a text, each marking an access key; "&&" is a plain ampersand.
int accessKeys(const QString &text) { return text.count('&') - 2 * text.count(QStringLiteral("&&")); }

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyMessage_isTranslatedSoundly_data();
    void everyMessage_isTranslatedSoundly();
    void build_compilesWithoutAWarning_data() { everyMessage_isTranslatedSoundly_data(); }
    void build_compilesWithoutAWarning();
    void desktopEntryAndMetainfo_speakEveryLanguage_data();
    void desktopEntryAndMetainfo_speakEveryLanguage();
};

void TestTranslations::everyMessage_isTranslatedSoundly_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(ZUZOROV_TS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("zuzorov_*.ts")}, QDir::Files, QDir::Name);
    // Exactly 12 files named zuzorov_*.ts are expected, listed by name so the rows keep a stable
    // order.
    QCOMPARE(files.size(), 12);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

void TestTranslations::everyMessage_isTranslatedSoundly()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A file must hold more than 150 messages, so one that parses but is nearly empty fails.
    QVERIFY(messages.size() > 150);
    QStringList faults;
    for (const Message &m : messages) {
        if (m.source.isEmpty()) // a comment for the translators of a whole context
            continue;
        const QString where = m.context + " \"" + m.source + "\"";
        if (!m.type.isEmpty())
            faults.append(where + " is " + m.type);
        else if (m.translation.trimmed().isEmpty())
            faults.append(where + " has no translation");
        // Placeholders compare as sorted lists, so a translation may reorder them but not drop or
        // add one.
        if (placeholders(m.translation) != placeholders(m.source))
            faults.append(where + " does not keep its placeholders: " + m.translation);
        // A translation needs exactly one access key if its source has any, and none otherwise; a
        // source with two still expects one.
        if (accessKeys(m.translation) != std::min(accessKeys(m.source), 1))
            faults.append(where + " does not keep one access key: " + m.translation);
        if (m.translation != m.translation.trimmed())
            faults.append(where + " has blanks around it: \"" + m.translation + "\"");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestTranslations::build_compilesWithoutAWarning()
{
    QFETCH(QString, path);
    QTemporaryDir out;
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    // Compiling into a temporary directory leaves the source tree untouched, and merged channels
    // put everything lrelease prints into said.
    lrelease.start(QStringLiteral(ZUZOROV_LRELEASE), {path, "-qm", out.filePath("check.qm")});
    QVERIFY(lrelease.waitForFinished(60000));
    const QString said = QString::fromUtf8(lrelease.readAll());
    QCOMPARE(lrelease.exitCode(), 0);
    // The summary line must report zero unfinished messages.
    QVERIFY2(said.contains(QRegularExpression("\\((\\d+) finished and 0 unfinished\\)")), qPrintable(said));
    // Nothing but the one line that says what was generated.
    const QStringList lines = said.trimmed().split('\n');
    // Only two lines are allowed: the one starting with "Updating" and the summary.
    QVERIFY2(lines.size() == 2 && lines.first().startsWith("Updating"), qPrintable(said));
}

void TestTranslations::desktopEntryAndMetainfo_speakEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(QStringLiteral(ZUZOROV_TS_DIR)).entryList({QStringLiteral("zuzorov_*.ts")});
    for (QString file : files)
        QTest::newRow(qPrintable(file)) << file.remove("zuzorov_").remove(".ts");
}

void TestTranslations::desktopEntryAndMetainfo_speakEveryLanguage()
{
    QFETCH(QString, language);
    const QString base = QStringLiteral(ZUZOROV_DESKTOP_DIR "/example.zuzorov.Zuzorov");

    QFile desktop(base + ".desktop");
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QMap<QString, QString> entry;
    // Each line is split at its first '='. Lines without one, such as group headers, are skipped,
    // so all groups end up in one map.
    for (const QByteArray &line : desktop.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            entry[QString::fromUtf8(line.left(eq))] = QString::fromUtf8(line.mid(eq + 1));
    }
    // The program's name stays the same in every language.
    QCOMPARE(entry.value("Name[" + language + "]"), QString("Zuzorov"));
    for (const QString key : {"GenericName", "Comment", "Keywords"}) {
        const QString translated = entry.value(key + "[" + language + "]");
        // Each of these keys needs a localized value that differs from the untranslated one.
        QVERIFY2(!translated.isEmpty() && translated != entry.value(key), qPrintable(key));
    }
    // Keywords is a list that must end with its separator, ';'.
    QVERIFY(entry.value("Keywords[" + language + "]").endsWith(';'));

    QFile metainfo(base + ".metainfo.xml.in");
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    // Each of its English texts once in the language: element name -> how many in English, and in the language.
    const QStringList translated{"summary", "p", "li", "caption"};
    QMap<QString, int> english;
    QMap<QString, int> count;
    QXmlStreamReader xml(&metainfo);
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement() || !translated.contains(xml.name()))
            continue;
        const QString name = xml.name().toString();
        const QString lang = xml.attributes().value("xml:lang").toString();
        if (xml.readElementText().trimmed().isEmpty())
            continue;
        // Untranslated elements carry no xml:lang; elements with empty text were skipped just
        // above.
        if (lang.isEmpty())
            ++english[name];
        else if (lang == language)
            ++count[name];
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // All four element kinds must appear in English, and each count in the language must equal the
    // English count.
    QCOMPARE(english.keys(), (QStringList{"caption", "li", "p", "summary"}));
    QCOMPARE(count, english);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
