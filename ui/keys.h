#pragma once

#include "chartlayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <optional>

// Return or keypad Enter, with no modifier but the keypad's: the key that applies a choice or presses the focused
// button, on every desktop.
inline bool isPlainEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}

// The way an arrow key without a modifier but the keypad's moves on the chart; none for any other key.
inline std::optional<ChartDirection> chartDirection(const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return ChartDirection::Left;
    case Qt::Key_Right:
        return ChartDirection::Right;
    case Qt::Key_Up:
        return ChartDirection::Up;
    case Qt::Key_Down:
        return ChartDirection::Down;
    default:
        return std::nullopt;
    }
}

// A key on element n's button of a chart whose buttons have the elements' numbers as ids: Enter presses it, as
// Space and a click do, and an arrow key moves the focus to the neighbouring element. False for any other key.
inline bool chartKeyPressed(QButtonGroup *buttons, int n, const QKeyEvent &key)
{
    if (isPlainEnter(key)) {
        buttons->button(n)->click();
        return true;
    }
    const std::optional<ChartDirection> direction = chartDirection(key);
    if (!direction)
        return false;
    buttons->button(chartNeighbour(n, *direction))->setFocus(Qt::TabFocusReason);
    return true;
}
