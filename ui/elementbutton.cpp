#include "elementbutton.h"

#include "accessibility.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

ElementButton::ElementButton(const QString &text, const QColor &colour, QWidget *parent)
    : QPushButton(text, parent), m_colour(colour)
{
    installAccessibleFactory();
}

void ElementButton::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ElementButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ElementButton::setSpokenText(const QString &name, const QString &description)
{
    m_spokenName = name;
    m_spokenDescription = description;
}

void ElementButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter p(this);

    // Styles shade a button's palette colour; the face here is exactly the element's colour, with a raised edge
    // in shades of it.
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
    // The text reads in the button's own direction, also when it is drawn into another device (a grab).
    p.setLayoutDirection(layoutDirection());
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());

    // The focus goes where the style puts it, in black: a style's own mark is drawn in its highlight colour,
    // which hardly shows on cyan. Black stands out on cyan and on red alike.
    if (option.state & QStyle::State_HasFocus) {
        const QRect focus = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(focus.adjusted(0, 0, -1, -1));
    }
}
