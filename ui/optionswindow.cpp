#include "optionswindow.h"

#include "geometry.h"
#include "options.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

OptionsWindow::OptionsWindow(Options &options, QWidget *parent) : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("frmoptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setclientsize(this, 3690, 3135);
    setFont(uifont(8.25));

    auto *label1 = new QLabel(QStringLiteral("Choose at temperature scale:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twrect(360, 240, 3015, 255));

    m_opt1 = new QButtonGroup(this);
    m_opt1->setObjectName(QStringLiteral("opt1"));
    auto option = [this](int scale, const QString &caption, QRect rect) {
        auto *opt = new QRadioButton(caption, this);
        opt->setObjectName(QStringLiteral("opt1"));
        opt->setGeometry(rect);
        opt->setAccessibleDescription(QStringLiteral("Temperature scale"));
        m_opt1->addButton(opt, scale);
        return opt;
    };
    // Kelvin stands between the other two on screen and comes first in the tab order.
    QRadioButton *celsius = option(Options::Celsius, QStringLiteral("Celsius"), twrect(720, 840, 2295, 255));
    QRadioButton *kelvin = option(Options::Kelvin, QStringLiteral("Kelvin"), twrect(720, 1320, 2055, 255));
    QRadioButton *fahrenheit = option(Options::Fahrenheit, QStringLiteral("Fahrenheit"), twrect(720, 1800, 2535, 255));

    auto *cmdenter = new QPushButton(QStringLiteral("&Enter"), this);
    cmdenter->setObjectName(QStringLiteral("cmdenter"));
    cmdenter->setGeometry(twrect(840, 2520, 1575, 255));
    cmdenter->setDefault(true);
    connect(cmdenter, &QPushButton::clicked, this, &OptionsWindow::enter);

    setTabOrder(kelvin, celsius);
    setTabOrder(celsius, fahrenheit);
    setTabOrder(fahrenheit, cmdenter);

    if (QAbstractButton *selected = m_opt1->button(m_options.tempscale())) {
        selected->setChecked(true);
        selected->setFocus();
    } else {
        kelvin->setFocus();
    }
}

void OptionsWindow::enter()
{
    for (int i = 1; i <= 3; ++i)
        if (m_opt1->button(i)->isChecked())
            m_options.settempscale(i);
    emit scalechosen();
    accept();
}

void OptionsWindow::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
