#include "splashwindow.h"

#include "branding.h"
#include "fonts.h"
#include "twips.h"
#include "windowsetup.h"

#include <QLabel>
#include <QTimer>

SplashWindow::SplashWindow(int showMs, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splashWindow"));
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
    label("programLabel", rectFromTwips(840, 1320, 3975, 615), branding::program, uiFont(24, true));
    label("makerLabel", rectFromTwips(480, 2280, 4575, 615),
          branding::providedBy() + QLatin1Char(' ') + branding::webAddress, uiFont(9.75));
    label("rightsLabel", rectFromTwips(1320, 3600, 3015, 495), branding::rights(), uiFont(8.25));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("splashTimer"));
    m_timer->setInterval(showMs);
    // A coarse timer may fire 5% early; the splash shows for its full time.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::tick);
    m_timer->start();
    centreOnScreen(this);
}

void SplashWindow::tick()
{
    m_timer->stop();
    hide();
    emit done();
}
