/*
 * Tests TypeToFind without any widget. Each row feeds a sequence of synthetic key events to
 * keyPressed and records, for each key, whether it was passed on, used up without a new find, or
 * found an element; the text typed by the end is then compared as well. TypeToFind reads the time
 * through a callback that returns m_now, so pauses move that clock instead of sleeping.
 * initTestCase sets the keyboard interval to 400 ms, which decides whether keys join one text.
 */
#include "typetofind.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

// Find by typing without a window: keys in, elements out, on a clock the test moves.
class TestTypeToFind : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setKeyboardInputInterval(400); }
    void keys_findElements_data();
    void keys_findElements();

private:
    // The fake clock that the callback reads; it changes only when a row asks for a wait.
    qint64 m_now = 0;
};

// Each key in turn: a text typed, or <Backspace>, <Escape>, <Left>, <Shift> (alone), <Ctrl+e>, <Alt+e>, or a pause
// of so many milliseconds (<wait 401>); then each key's outcome: "-" for a key that goes on to the chart, "." for
// one used up that finds nothing new, or the element found.
void TestTypeToFind::keys_findElements_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QString>("typed"); // what is typed at the end

    QTest::newRow("symbol, then a longer one") << QStringList{"f", "e"} << QStringList{"9", "26"} << "fe";
    QTest::newRow("number") << QStringList{"1", "0", "9"} << QStringList{"1", "10", "109"} << "109";
    QTest::newRow("name") << QStringList{"i", "r", "o"} << QStringList{"53", "77", "26"} << "iro";
    QTest::newRow("a letter that finds nothing is dropped")
        << QStringList{"f", "e", "x", "r"} << QStringList{"9", "26", ".", "100"} << "fer";
    // A pause of exactly 400 ms still counts as one text; 401 ms starts a new one.
    QTest::newRow("at the keyboard interval, one text")
        << QStringList{"c", "<wait 400>", "a"} << QStringList{"6", "", "20"} << "ca";
    QTest::newRow("past it, a new text") << QStringList{"c", "<wait 401>", "a"} << QStringList{"6", "", "13"} << "a";
    QTest::newRow("Backspace finds what is left")
        << QStringList{"f", "e", "<Backspace>"} << QStringList{"9", "26", "9"} << "f";
    // With nothing typed, Backspace and Esc are not used up and go on to the chart.
    QTest::newRow("Backspace with nothing typed goes on") << QStringList{"<Backspace>"} << QStringList{"-"} << "";
    QTest::newRow("Backspace after a pause goes on")
        << QStringList{"f", "<wait 401>", "<Backspace>"} << QStringList{"9", "", "-"} << "";
    QTest::newRow("Esc clears, finding nothing")
        << QStringList{"f", "<Escape>", "e"} << QStringList{"9", ".", "63"} << "e";
    QTest::newRow("Esc with nothing typed goes on") << QStringList{"<Escape>"} << QStringList{"-"} << "";
    QTest::newRow("an arrow ends the text") << QStringList{"f", "<Left>", "e"} << QStringList{"9", "-", "63"} << "e";
    // Shift alone is passed on yet keeps the text, so the capital E still joins the f.
    QTest::newRow("Shift alone keeps it") << QStringList{"f", "<Shift>", "E"} << QStringList{"9", "-", "26"} << "fE";
    QTest::newRow("Ctrl or Alt with a letter is no typing, and ends the text")
        << QStringList{"f", "<Ctrl+e>", "<Alt+e>"} << QStringList{"9", "-", "-"} << "";
    QTest::newRow("a space ends the text") << QStringList{"f", " ", "e"} << QStringList{"9", "-", "63"} << "e";
}

void TestTypeToFind::keys_findElements()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, outcomes);
    // Each row starts at the same time so that waits from earlier rows don't carry over; the
    // lambda reads the member on every call.
    m_now = 1000;
    TypeToFind typeToFind([this] { return m_now; });
    QStringList seen;
    for (const QString &key : keys) {
        if (key.startsWith("<wait ")) {
            // For "<wait 401>", mid(6) leaves "401>" and chopped(1) drops the '>'; a pause gets an
            // empty outcome.
            m_now += key.mid(6).chopped(1).toInt();
            seen.append(QString());
            continue;
        }
        std::unique_ptr<QKeyEvent> event;
        if (key == "<Backspace>")
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
        else if (key == "<Escape>")
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        else if (key == "<Left>")
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        else if (key == "<Shift>")
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        else if (key == "<Ctrl+e>")
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier, "\x05");
        else if (key == "<Alt+e>")
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier, "e");
        else
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, QKeySequence(key.toUpper())[0].key(),
                                                key.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier, key);
        const TypeToFind::Result result = typeToFind.keyPressed(*event);
        // The outcome is '-' when the key is not used up, '.' when it is used up with found 0, and
        // otherwise the element number.
        seen.append(!result.usedUp ? "-" : result.found == 0 ? "." : QString::number(result.found));
    }
    QCOMPARE(seen, outcomes);
    QTEST(typeToFind.typed(), "typed");
}

QTEST_MAIN(TestTypeToFind)
#include "tst_typetofind.moc"
