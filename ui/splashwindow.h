#pragma once

#include <QWidget>

class QTimer;

// The splash window: the program's name, maker and rights on purple, shown while the chart window waits.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(int showMs, QWidget *parent = nullptr);

    // Ends the splash when its time is over.
    // Ends the splash when its time is over.
    QTimer *timer() const { return m_timer; }

signals:
    // The splash time is over and the splash has hidden itself.
    void done();

private:
    void tick();

    QTimer *m_timer = nullptr;
};
