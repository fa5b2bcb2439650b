#include "typetofind.h"

#include "elementsearch.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>

TypeToFind::TypeToFind()
    : TypeToFind([] {
          using namespace std::chrono;
          return static_cast<qint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
      })
{
}

TypeToFind::TypeToFind(Clock clock) : m_clock(std::move(clock)) {}

TypeToFind::Result TypeToFind::keyPressed(const QKeyEvent &key)
{
    // Keys typed in quick succession spell one text; after a pause the next key begins a new one.
    const qint64 now = m_clock();
    if (m_lastKeyAt && now - *m_lastKeyAt > QApplication::keyboardInputInterval())
        m_typedKeys.clear();
    const QString text = key.text();
    const bool typing = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool letter = typing && !text.isEmpty() &&
                        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    const bool backspace = typing && key.key() == Qt::Key_Backspace && !m_typedKeys.isEmpty();
    const bool escape = typing && key.key() == Qt::Key_Escape && !m_typedKeys.isEmpty();
    if (!letter && !backspace && !escape) {
        // A key that does something else (Space, Enter, Tab, an arrow, a menu's access key) ends the text; one
        // that does nothing by itself (Shift, a dead key) may come between two letters.
        if (!text.isEmpty() || (key.key() >= Qt::Key_Left && key.key() <= Qt::Key_Down))
            m_typedKeys.clear();
        return {};
    }
    m_lastKeyAt = now;
    if (escape) {
        m_typedKeys.clear();
        return {true, 0};
    }
    QStringList typedKeys = m_typedKeys;
    if (backspace)
        typedKeys.removeLast();
    else
        typedKeys.append(text);
    const int found = findElement(typedKeys.join(QString()));
    // A letter that finds nothing is dropped; what Backspace leaves may find nothing, and stays.
    if (found == 0 && letter)
        return {true, 0};
    m_typedKeys = typedKeys;
    return {true, found};
}
