#include "optionswindow.h"

#include "accessibility.h"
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
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setClientSize(this, 3690, 3135);
    setFont(uiFont(8.25));

    //: Sic: "Choose a temperature scale:". One line of 201 pixels above the three scales.
    auto *label1 = new QLabel(tr("Choose at temperature scale:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twRect(360, 240, 3015, 255));

    // The three scales form a group that screen readers name after Label1, whenever the focus comes back to it.
    const QRect groupRect = twRect(720, 840, 2535, 1800 + 255 - 840);
    auto *group = new AccessibleGroup(this);
    group->setObjectName(QStringLiteral("scales"));
    group->setGeometry(groupRect);
    label1->setBuddy(group);

    m_opt1 = new QButtonGroup(this);
    m_opt1->setObjectName(QStringLiteral("opt1"));
    auto option = [this, group, groupRect](int scale, const QString &caption, QRect rect) {
        auto *opt = new QRadioButton(caption, group);
        opt->setObjectName(QStringLiteral("opt1"));
        opt->setGeometry(rect.translated(-groupRect.topLeft()));
        m_opt1->addButton(opt, scale);
        opt->installEventFilter(this);
        return opt;
    };
    // Kelvin stands between the other two on screen and comes first in the tab order.
    QRadioButton *celsius = option(Options::Celsius, tr("Celsius"), twRect(720, 840, 2295, 255));
    QRadioButton *kelvin = option(Options::Kelvin, tr("Kelvin"), twRect(720, 1320, 2055, 255));
    QRadioButton *fahrenheit = option(Options::Fahrenheit, tr("Fahrenheit"), twRect(720, 1800, 2535, 255));

    //: Confirms the chosen scale and closes the window; a button 105 pixels wide.
    auto *cmdenter = new QPushButton(tr("&Enter"), this);
    cmdenter->setObjectName(QStringLiteral("cmdenter"));
    cmdenter->setGeometry(twRect(840, 2520, 1575, 255));
    cmdenter->setDefault(true);
    connect(cmdenter, &QPushButton::clicked, this, &OptionsWindow::enter);

    // The focus chain is a ring: with Fahrenheit moved after Celsius and Enter after Fahrenheit, Kelvin, made
    // between them, comes round after Enter, so Tab runs Kelvin, Celsius, Fahrenheit, Enter.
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
            m_options.setTempscale(i);
    emit scaleChosen();
    accept();
}

bool OptionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter apply the choice from a focused option button on every desktop. Some platform themes
    // (GNOME's among them) let those keys press the focused button instead, so the default button would never
    // see them.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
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
