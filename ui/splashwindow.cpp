#include "splashwindow.h"

#include "branding.h"
#include "geometry.h"

#include <QLabel>
#include <QTimer>

SplashWindow::SplashWindow(int showMs, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmsplash"));
    // A splash window has no caption bar and stays out of the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setClientSize(this, 5880, 4245);
    fillBackground(this, QColor(64, 0, 64), QColor(255, 255, 0));

    auto label = [this](const char *name, QRect rect, const QString &text, const QFont &font) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFont(font);
        return l;
    };
    label("Label1", twRect(840, 1320, 3975, 615), branding::program, uiFont(24, true));
    label("Label2", twRect(480, 2280, 4575, 615), branding::providedBy() + QLatin1Char(' ') + branding::webAddress,
          uiFont(9.75));
    label("Label3", twRect(1320, 3600, 3015, 495), branding::rights(), uiFont(8.25));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(showMs);
    // A coarse timer may fire 5% early; the splash shows for its full time.
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &SplashWindow::tick);
    m_timer1->start();
    centreOnScreen(this);
}

void SplashWindow::tick()
{
    m_timer1->stop();
    hide();
    emit done();
}
