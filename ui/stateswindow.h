#pragma once

#include "statesofmatter.h"

#include <QDialog>
#include <QStringList>
#include <array>

class Announcer;
class ElementButton;
class Options;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QMimeData;
class QPushButton;
class QSlider;

// The states-of-matter window: the chart's elements coloured and marked by their state at a temperature the user
// chooses, a legend counting them, the temperature's spin box and slider, buttons that walk to the next melting
// or boiling point either way, and a line on the selected element.
class StatesWindow : public QDialog {
    Q_OBJECT

public:
    // Opens at 25 C in the options' scale, with element n selected.
    explicit StatesWindow(const Options &options, int n = 1, QWidget *parent = nullptr);

    // The temperature in the options' scale, as shown, and in degrees Celsius as the states are judged.
    double temperature() const { return m_temperature; }
    double celsius() const;
    // Moves to a temperature in the options' scale, kept between the coldest and the hottest.
    void setTemperature(double valueInScale);
    // Moves to the next temperature above or below at which an element changes state, and says what changes;
    // false where there is none.
    bool goToChangeAbove();
    bool goToChangeBelow();

    void selectElement(int n);
    int selectedElement() const { return m_selectedElement; }

    ElementButton *box(int n) const;
    // The elements with their states at the temperature, as a table to paste: what Copy puts on the clipboard.
    QMimeData *statesData() const;

signals:
    void temperatureChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChart();
    void buildControls();
    void useScale();
    void showTemperature(const QString &news);
    // Tells screen readers the lead (the temperature, or what changes there) and the legend's counts, once.
    void announceWithCounts(const QString &lead);
    bool goToChange(const std::optional<double> &celsius);
    double coldest() const;
    double hottest() const;

    const Options &m_options;
    // The temperature as shown, in the scale it is shown in: until the view follows a new scale, not the options'.
    double m_temperature = 25;
    TemperatureScale m_scale;
    int m_selectedElement = 1;
    QButtonGroup *m_boxes = nullptr;
    QWidget *m_chart = nullptr;
    QLabel *m_temperatureHeading = nullptr;
    std::array<QLabel *, 4> m_legend{};
    QLabel *m_changeLabel = nullptr;
    QLabel *m_selectionLabel = nullptr;
    QDoubleSpinBox *m_temperatureBox = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_changeBelowButton = nullptr;
    QPushButton *m_changeAboveButton = nullptr;
    Announcer *m_announcer = nullptr;
    QStringList m_pointsHeard; // each element's points as heard after its box, in m_pointsScale
    TemperatureScale m_pointsScale = TemperatureScale::Celsius;
    bool m_showing = false; // the controls are being set to the temperature, not moved by the user
};
