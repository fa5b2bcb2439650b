#pragma once

#include <QPushButton>

// A push button whose face is painted in exactly its own colour, with a raised edge, on every style.
class ElementButton : public QPushButton {
    Q_OBJECT

public:
    ElementButton(const QString &text, const QColor &colour, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

    // The selected element's button; screen readers hear it as checked, not only see it red.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // What screen readers hear for the button. Unlike setAccessibleName(), this tells them nothing at once: the
    // chart sets it on 109 buttons while it is made, and so many events at once make a screen reader drop the
    // ones that follow, its own window's activation and focus among them.
    void setSpokenText(const QString &name, const QString &description);
    QString spokenName() const { return m_spokenName; }
    QString spokenDescription() const { return m_spokenDescription; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    bool m_selected = false;
    QString m_spokenName;
    QString m_spokenDescription;
};
