#pragma once

#include <QWidget>

// Makes the program's own widgets known to screen readers by their part: element buttons, the announcer and
// groups. Called by each of them; the first call installs it.
void installAccessibleFactory();

// Says a short text to screen readers the moment it is given: an invisible notification that is shown anew with
// each text. Screen readers present a notification when it appears; Qt before 6.8 has no announcement event.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

// A container that screen readers know as a group, named by the label whose buddy it is; they say the name
// whenever the focus comes into the group.
class AccessibleGroup : public QWidget {
    Q_OBJECT

public:
    explicit AccessibleGroup(QWidget *parent);
};
