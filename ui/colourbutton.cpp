#include "colourbutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

ColourButton::ColourButton(const QString &text, const QColor &colour, QWidget *parent)
    : QPushButton(text, parent), m_colour(colour)
{
}

void ColourButton::setcolour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QBrush face(m_colour);
    QPalette edges = palette();
    edges.setColor(QPalette::Light, Qt::white);
    edges.setColor(QPalette::Midlight, m_colour.lighter(130));
    edges.setColor(QPalette::Mid, m_colour.darker(150));
    edges.setColor(QPalette::Dark, m_colour.darker(200));
    edges.setColor(QPalette::Shadow, Qt::black);
    qDrawWinButton(&p, rect(), edges, isDown(), &face);

    QRect text = rect();
    if (isDown())
        text.translate(1, 1);
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = m_colour;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
