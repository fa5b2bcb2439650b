// A test function that never ends, for check-stack.sh: Qt Test's watchdog must end it and show where it waits.
#include <QEventLoop>
#include <QTest>

// Kept out of line whatever the build type, so that the stack names it in an optimised build too, where the
// test function itself may be inlined into the code that calls it.
Q_NEVER_INLINE void waitForAnAnswerThatNeverComes()
{
    QEventLoop neverAnswered;
    neverAnswered.exec();
}

class TestHangs : public QObject {
    Q_OBJECT

private slots:
    void waitsForAnAnswerThatNeverComes() { waitForAnAnswerThatNeverComes(); }
};

QTEST_GUILESS_MAIN(TestHangs)
#include "tst_hangs.moc"
