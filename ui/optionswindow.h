#pragma once

#include "temperaturescale.h"

#include <QDialog>

class Options;
class QButtonGroup;
class QRadioButton;

// The options window: choose the temperature scale; Enter keeps the choice for this run.
class OptionsWindow : public QDialog {
    Q_OBJECT

public:
    explicit OptionsWindow(Options &options, QWidget *parent = nullptr);

    // The option button of a scale.
    QRadioButton *scaleButton(TemperatureScale scale) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enter();

    Options &m_options;
    QButtonGroup *m_scaleButtons = nullptr;
};
