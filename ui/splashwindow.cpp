#include "splashwindow.h"

#include "branding.h"
#include "colours.h"
#include "fonts.h"
#include "twips.h"
#include "windowsetup.h"

#include <QLabel>
#include <QTimer>

namespace {

// The splash's layout, in twips, and its larger type.
namespace layout {
constexpr int clientWidth = 5880;
constexpr int clientHeight = 4245;
constexpr TwipsRect programLabel{840, 1320, 3975, 615};
constexpr TwipsRect makerLabel{480, 2280, 4575, 615};
constexpr TwipsRect rightsLabel{1320, 3600, 3015, 495};
constexpr double programPoints = 24;
constexpr double makerPoints = 9.75;
} // namespace layout

} // namespace

SplashWindow::SplashWindow(int showMs, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splashWindow"));
    // A splash window has no caption bar and stays out of the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setClientSize(this, layout::clientWidth, layout::clientHeight);
    fillBackground(this, colours::darkPurple, colours::splashText);

    auto label = [this](const char *name, const TwipsRect &rect, const QString &text, const QFont &font) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(toPixels(rect));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFont(font);
        return l;
    };
    label("programLabel", layout::programLabel, branding::program, uiFont(layout::programPoints, true));
    label("makerLabel", layout::makerLabel, branding::providedBy() + QLatin1Char(' ') + branding::webAddress,
          uiFont(layout::makerPoints));
    label("rightsLabel", layout::rightsLabel, branding::rights(), uiFont());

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
