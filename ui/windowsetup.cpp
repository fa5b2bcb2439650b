#include "windowsetup.h"

#include "twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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
    window->setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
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
