#pragma once

#include <QKeyEvent>

// Return or keypad Enter, with no modifier but the keypad's: the key that applies a choice or presses the focused
// button, on every desktop.
inline bool isPlainEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}
