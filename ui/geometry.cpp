#include "geometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The families asked for, best first, leaving out those not installed: for a family that is missing, Qt asks
// fontconfig for its substitutes once for every script a text uses, milliseconds each at start-up.
const QStringList &uiFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const QString &family : wanted)
            if (installed.contains(family, Qt::CaseInsensitive))
                found << family;
        return found.isEmpty() ? wanted : found;
    }();
    return families;
}

} // namespace

QFont uiFont(double points, bool bold)
{
    QFont font;
    font.setFamilies(uiFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points, so that text keeps its place in the twip layout whatever DPI the screen reports.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QFont &font, const QString &text, double room)
{
    QFont fitted = font;
    fitted.setStretch(QFont::Unstretched);
    const double needed = QFontMetricsF(fitted).horizontalAdvance(text);
    if (needed <= room || needed <= 0)
        return fitted;
    // Glyph advances round at each width, so the first guess may still be a fraction of a pixel too wide.
    int stretch = std::max(40, static_cast<int>(100 * room / needed));
    fitted.setStretch(stretch);
    while (stretch > 40 && QFontMetricsF(fitted).horizontalAdvance(text) > room)
        fitted.setStretch(--stretch);
    return fitted;
}

void fillBackground(QWidget *widget, const QColor &background, const QColor &text)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

void setClientSize(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(tw(widthTwips), tw(heightTwips));
}

namespace {

// Keeps a window in the middle of its screen's available area until the window manager has framed it. Before
// a window first shows, neither its frame nor, for a window sized by its layout, its final size is known; the
// window is placed then as well as can be, and placed again as soon as its frame is known.
class Centring : public QObject {
public:
    explicit Centring(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    void place()
    {
        if (QLayout *layout = m_window->layout())
            layout->activate();
        QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        m_margins = m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
        const QSize frame = m_window->size().grownBy(m_margins);
        const QRect available = screen->availableGeometry();
        const QPoint centre = available.center();
        // A window's position is that of its frame. One larger than the screen keeps its title bar on it.
        m_window->move(std::max(available.left(), centre.x() - (frame.width() - 1) / 2),
                       std::max(available.top(), centre.y() - (frame.height() - 1) / 2));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            m_window->isVisible() && m_window->windowHandle() &&
            m_window->windowHandle()->frameMargins() != m_margins) {
            place();
            // Framed and placed: from now on the window goes where the user puts it.
            if (!m_margins.isNull())
                deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    QMargins m_margins;
};

} // namespace

void centreOnScreen(QWidget *window) { (new Centring(window))->place(); }
