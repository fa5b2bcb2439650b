#pragma once

#include <QStringList>
#include <functional>
#include <optional>

class QKeyEvent;

// Find by typing: letters and digits typed in quick succession spell what to find (findElement()), Backspace
// takes the last key's text off, Esc clears what was typed, and a pause as long as the desktop's keyboard input
// interval starts a new text. Keys in, element out.
class TypeToFind {
public:
    // What a key did.
    struct Result {
        bool usedUp = false; // the key was typing and goes no further
        int found = 0;       // the element that the text now finds, to focus and select; 0 for none
    };

    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    TypeToFind();
    // Tests give their own clock, to pause without waiting.
    explicit TypeToFind(Clock clock);

    Result keyPressed(const QKeyEvent &key);
    // What has been typed, as one text.
    QString typed() const { return m_typedKeys.join(QString()); }

private:
    Clock m_clock;
    std::optional<qint64> m_lastKeyAt;
    QStringList m_typedKeys; // one text per key
};
