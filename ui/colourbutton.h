#pragma once

#include <QPushButton>

// A push button whose face is painted in exactly its own colour, with a raised edge, on every style.
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    ColourButton(const QString &text, const QColor &colour, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
