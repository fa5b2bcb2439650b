// A test function that never ends, for check-stack.sh: Qt Test's watchdog must end it and show where it waits.
#include <QEventLoop>
#include <QTest>

class TestHangs : public QObject {
    Q_OBJECT

private slots:
    void waitsForAnAnswerThatNeverComes()
    {
        QEventLoop neverAnswered;
        neverAnswered.exec();
    }
};

QTEST_GUILESS_MAIN(TestHangs)
#include "tst_hangs.moc"
