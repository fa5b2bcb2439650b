#include "optionswindow.h"

#include "accessibility.h"
#include "fonts.h"
#include "keys.h"
#include "options.h"
#include "twips.h"
#include "windowsetup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The options window's layout, in twips.
namespace layout {
constexpr int clientWidth = 3690;
constexpr int clientHeight = 3135;
constexpr TwipsRect scaleCaption{360, 240, 3015, 255};
constexpr TwipsRect celsiusButton{720, 840, 2295, 255};
constexpr TwipsRect kelvinButton{720, 1320, 2055, 255};
constexpr TwipsRect fahrenheitButton{720, 1800, 2535, 255};
// The three scales' group, as wide as the widest, from the top of the first to the bottom of the last.
constexpr TwipsRect scales{celsiusButton.left, celsiusButton.top, fahrenheitButton.width,
                           fahrenheitButton.top + fahrenheitButton.height - celsiusButton.top};
constexpr TwipsRect enterButton{840, 2520, 1575, 255};
} // namespace layout

} // namespace

OptionsWindow::OptionsWindow(Options &options, QWidget *parent) : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("optionsWindow"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | fixedWindowFlags);
    setClientSize(this, layout::clientWidth, layout::clientHeight);
    setFont(uiFont());

    //: Sic: "Choose a temperature scale:". One line of 201 pixels above the three scales.
    auto *scaleCaption = new QLabel(tr("Choose at temperature scale:"), this);
    scaleCaption->setObjectName(QStringLiteral("scaleCaption"));
    scaleCaption->setGeometry(toPixels(layout::scaleCaption));

    // The three scales form a group that screen readers name after the caption, whenever the focus comes back
    // to it.
    const QRect groupRect = toPixels(layout::scales);
    auto *group = new AccessibleGroup(this);
    group->setObjectName(QStringLiteral("scales"));
    group->setGeometry(groupRect);
    scaleCaption->setBuddy(group);

    m_scaleButtons = new QButtonGroup(this);
    m_scaleButtons->setObjectName(QStringLiteral("scaleButtons"));
    auto option = [this, group, groupRect](TemperatureScale scale, const QString &caption, const TwipsRect &rect) {
        auto *scaleButton = new QRadioButton(caption, group);
        scaleButton->setObjectName(QStringLiteral("scaleButton"));
        scaleButton->setGeometry(toPixels(rect).translated(-groupRect.topLeft()));
        m_scaleButtons->addButton(scaleButton, static_cast<int>(scale));
        scaleButton->installEventFilter(this);
        return scaleButton;
    };
    // Kelvin stands between the other two on screen and comes first in the tab order.
    QRadioButton *celsius = option(TemperatureScale::Celsius, tr("Celsius"), layout::celsiusButton);
    option(TemperatureScale::Kelvin, tr("Kelvin"), layout::kelvinButton);
    QRadioButton *fahrenheit = option(TemperatureScale::Fahrenheit, tr("Fahrenheit"), layout::fahrenheitButton);

    //: Confirms the chosen scale and closes the window; a button 105 pixels wide.
    auto *enterButton = new QPushButton(tr("&Enter"), this);
    enterButton->setObjectName(QStringLiteral("enterButton"));
    enterButton->setGeometry(toPixels(layout::enterButton));
    enterButton->setDefault(true);
    connect(enterButton, &QPushButton::clicked, this, &OptionsWindow::enter);

    // The focus chain is a ring: with Fahrenheit moved after Celsius and Enter after Fahrenheit, Kelvin, made
    // between them, comes round after Enter, so Tab runs Kelvin, Celsius, Fahrenheit, Enter.
    setTabOrder(celsius, fahrenheit);
    setTabOrder(fahrenheit, enterButton);

    QRadioButton *selected = scaleButton(m_options.scale());
    selected->setChecked(true);
    selected->setFocus();
}

QRadioButton *OptionsWindow::scaleButton(TemperatureScale scale) const
{
    return static_cast<QRadioButton *>(m_scaleButtons->button(static_cast<int>(scale)));
}

void OptionsWindow::enter()
{
    m_options.setScale(static_cast<TemperatureScale>(m_scaleButtons->checkedId()));
    accept();
}

bool OptionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter apply the choice from a focused option button on every desktop. Some platform themes
    // (GNOME's among them) let those keys press the focused button instead, so the default button would never
    // see them.
    if (event->type() == QEvent::KeyPress) {
        if (isPlainEnter(*static_cast<QKeyEvent *>(event))) {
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
