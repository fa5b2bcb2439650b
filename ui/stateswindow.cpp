#include "stateswindow.h"

#include "accessibility.h"
#include "chartlayout.h"
#include "colours.h"
#include "copying.h"
#include "elementbutton.h"
#include "fonts.h"
#include "keys.h"
#include "options.h"
#include "twips.h"
#include "valuetext.h"
#include "windowsetup.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <cmath>

namespace {

// The states window's layout, in twips. The boxes stand in the chart's arrangement, on a wider pitch than the
// chart's so that each holds its symbol and its state's mark; the legend fills the gap above groups 3 to 12.
namespace layout {
constexpr int clientWidth = 9960;
constexpr int clientHeight = 6705;
constexpr int pitch = 540;
constexpr int boxSize = pitch + twipsPerPixel; // neighbours share their edge
constexpr ChartGeometry chart{120, 120, pitch, pitch, 240};
constexpr TwipsRect temperatureHeading{1320, 150, 5160, 375};
constexpr TwipsRect legendEntry{1320, 600, 2580, 300}; // the first of two columns of two
constexpr int legendColumnPitch = 2580;
constexpr int legendRowPitch = 330;
constexpr TwipsRect changeLabel{1320, 1320, 5160, 255};
constexpr TwipsRect selectionLabel{120, 5340, 9720, 255};
constexpr TwipsRect temperatureCaption{120, 5790, 1140, 255};
constexpr TwipsRect temperatureBox{1320, 5745, 1560, 345};
constexpr TwipsRect slider{3000, 5745, 6840, 345};
constexpr TwipsRect changeBelowButton{120, 6210, 2700, 375};
constexpr TwipsRect changeAboveButton{2940, 6210, 2700, 375};
constexpr double headingPoints = 13.5;
} // namespace layout

const QColor &stateColour(StateOfMatter state)
{
    switch (state) {
    case StateOfMatter::Solid:
        return colours::solid;
    case StateOfMatter::Liquid:
        return colours::liquid;
    case StateOfMatter::Gas:
        return colours::gas;
    case StateOfMatter::Unknown:
        return colours::unknown;
    }
    Q_UNREACHABLE();
}

// Each state's mark, which tells it without its colour: a full square for a solid, waves for a liquid, an open
// circle for a gas and a question mark where the state is not known.
QString stateMark(StateOfMatter state)
{
    switch (state) {
    case StateOfMatter::Solid:
        return QStringLiteral("\u25A0");
    case StateOfMatter::Liquid:
        return QStringLiteral("\u2248");
    case StateOfMatter::Gas:
        return QStringLiteral("\u25CB");
    case StateOfMatter::Unknown:
        return QStringLiteral("?");
    }
    Q_UNREACHABLE();
}

QString legendText(StateOfMatter state, int count)
{
    //: An entry of the legend: a state and how many elements are in it, "Solid 82".
    return StatesWindow::tr("%1 %2").arg(stateHeading(state)).arg(count);
}

// An element's box: its symbol over its state's mark, in its state's colour, and a thick frame while selected.
class StateBox : public ElementButton {
public:
    using ElementButton::ElementButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ElementButton::paintEvent(event);
        if (!isSelected())
            return;
        QPainter p(this);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

// The temperature as the program writes numbers, with "." for the point in every language, and the scale's letter.
class TemperatureBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QString textFromValue(double value) const override
    {
        QString text = chosenTemperatureText(value, TemperatureScale::Celsius);
        text.chop(scaleUnit(TemperatureScale::Celsius).size());
        return text;
    }

    double valueFromText(const QString &text) const override { return digits(text).toDouble(); }

    QValidator::State validate(QString &text, int &) const override
    {
        static const QRegularExpression number(QStringLiteral("^-?[0-9]*(\\.[0-9]{0,5})?$"));
        const QString typed = digits(text);
        if (!number.match(typed).hasMatch())
            return QValidator::Invalid;
        bool isNumber = false;
        const double value = typed.toDouble(&isNumber);
        return isNumber && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    QString digits(const QString &text) const
    {
        QString typed = text;
        if (typed.endsWith(suffix()))
            typed.chop(suffix().size());
        return typed.trimmed();
    }
};

} // namespace

StatesWindow::StatesWindow(const Options &options, int n, QWidget *parent)
    : QDialog(parent), m_options(options), m_scale(options.scale()), m_selectedElement(n)
{
    installAccessibleFactory();
    setObjectName(QStringLiteral("statesWindow"));
    //: Title of the window that shows which elements are solid, liquid or gas at a temperature.
    setWindowTitle(tr("States of Matter"));
    setWindowFlags(Qt::Window | fixedWindowFlags);
    // The chart reads left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setClientSize(this, layout::clientWidth, layout::clientHeight);
    setFont(uiFont());

    m_temperature = roundedInScale(inScale(25, m_scale));
    buildControls();
    buildChart();

    // Ctrl+C anywhere in the window copies every element's state; so does the Copy item of the menu that a
    // right-click on the chart, or the Menu key or Shift+F10 on an element, opens.
    auto *copyAction = new CopyAction(this, m_announcer, [this] { return statesData(); });
    copyAction->offerMenuOnClick(m_chart);
    for (QAbstractButton *box : m_boxes->buttons())
        copyAction->offerMenuOnClick(box);
    copyAction->offerMenuOnKeys(m_chart, m_selectionLabel);

    connect(&m_options, &Options::scaleChanged, this, &StatesWindow::useScale);
    useScale();
    selectElement(n);
    m_temperatureBox->setFocus();
}

void StatesWindow::buildControls()
{
    // Behind the heading, where nobody sees it.
    m_announcer = new Announcer(this);
    m_announcer->move(toPixels(layout::temperatureHeading).topLeft());

    auto *caption = new QLabel(tr("&Temperature:"), this);
    caption->setObjectName(QStringLiteral("temperatureCaption"));
    caption->setGeometry(toPixels(layout::temperatureCaption));

    m_temperatureBox = new TemperatureBox(this);
    m_temperatureBox->setObjectName(QStringLiteral("temperatureBox"));
    m_temperatureBox->setGeometry(toPixels(layout::temperatureBox));
    m_temperatureBox->setDecimals(5);
    // A typed temperature counts once it is whole: on Return or when the focus leaves.
    m_temperatureBox->setKeyboardTracking(false);
    m_temperatureBox->installEventFilter(this);
    caption->setBuddy(m_temperatureBox);
    connect(m_temperatureBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double value) {
        if (!m_showing)
            setTemperature(value);
    });

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("temperatureSlider"));
    m_slider->setGeometry(toPixels(layout::slider));
    m_slider->setAccessibleName(tr("Temperature"));
    m_slider->installEventFilter(this);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_showing)
            setTemperature(value);
    });

    //: Moves the temperature down to the next melting or boiling point (also Ctrl+Page Down).
    m_changeBelowButton = new QPushButton(tr("&Previous Change"), this);
    m_changeBelowButton->setObjectName(QStringLiteral("changeBelowButton"));
    m_changeBelowButton->setGeometry(toPixels(layout::changeBelowButton));
    m_changeBelowButton->setToolTip(tr("The next melting or boiling point below (Ctrl+Page Down)"));
    //: Moves the temperature up to the next melting or boiling point (also Ctrl+Page Up).
    m_changeAboveButton = new QPushButton(tr("&Next Change"), this);
    m_changeAboveButton->setObjectName(QStringLiteral("changeAboveButton"));
    m_changeAboveButton->setGeometry(toPixels(layout::changeAboveButton));
    m_changeAboveButton->setToolTip(tr("The next melting or boiling point above (Ctrl+Page Up)"));
    for (QPushButton *button : {m_changeBelowButton, m_changeAboveButton}) {
        // Return belongs to the temperature and the chart: the window has no default button.
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(m_changeBelowButton, &QPushButton::clicked, this, &StatesWindow::goToChangeBelow);
    connect(m_changeAboveButton, &QPushButton::clicked, this, &StatesWindow::goToChangeAbove);
    auto *changeBelow = new QAction(this);
    changeBelow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    connect(changeBelow, &QAction::triggered, this, &StatesWindow::goToChangeBelow);
    auto *changeAbove = new QAction(this);
    changeAbove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    connect(changeAbove, &QAction::triggered, this, &StatesWindow::goToChangeAbove);
    addActions({changeBelow, changeAbove});

    m_selectionLabel = new QLabel(this);
    m_selectionLabel->setObjectName(QStringLiteral("selectionLabel"));
    m_selectionLabel->setGeometry(toPixels(layout::selectionLabel));
}

void StatesWindow::buildChart()
{
    m_chart = new QWidget(this);
    m_chart->setObjectName(QStringLiteral("statesChart"));
    m_chart->setGeometry(0, 0, toPixels(layout::clientWidth), toPixels(layout::selectionLabel.top));
    m_chart->lower();

    m_temperatureHeading = new QLabel(m_chart);
    m_temperatureHeading->setObjectName(QStringLiteral("temperatureHeading"));
    m_temperatureHeading->setGeometry(toPixels(layout::temperatureHeading));
    m_temperatureHeading->setFont(uiFont(layout::headingPoints, true));
    for (std::size_t i = 0; i < statesOfMatter.size(); ++i) {
        auto *entry = new QLabel(m_chart);
        entry->setObjectName(QStringLiteral("legendEntry"));
        const int column = static_cast<int>(i % 2);
        const int row = static_cast<int>(i / 2);
        entry->setGeometry(toPixels(TwipsRect{layout::legendEntry.left + column * layout::legendColumnPitch,
                                              layout::legendEntry.top + row * layout::legendRowPitch,
                                              layout::legendEntry.width, layout::legendEntry.height}));
        entry->setTextFormat(Qt::RichText);
        m_legend[i] = entry;
    }
    m_changeLabel = new QLabel(m_chart);
    m_changeLabel->setObjectName(QStringLiteral("changeLabel"));
    m_changeLabel->setGeometry(toPixels(layout::changeLabel));

    m_boxes = new QButtonGroup(this);
    m_boxes->setObjectName(QStringLiteral("stateBoxes"));
    // Made in order of atomic number, which is the order Tab would run through them; only the selected one is
    // a Tab stop, and the arrow keys move between them.
    for (int n = 1; n <= elementCount; ++n) {
        const Element &e = element(n);
        auto *box = new StateBox(QString(), colours::unknown, m_chart);
        box->setObjectName(QStringLiteral("stateBox"));
        const QPointF at = chartCellCorner(e.cell, layout::chart);
        box->setGeometry(toPixels(TwipsRect{qRound(at.x()), qRound(at.y()), layout::boxSize, layout::boxSize}));
        box->setToolTip(elementName(n));
        box->setFocusPolicy(Qt::ClickFocus);
        box->installEventFilter(this);
        m_boxes->addButton(box, n);
    }
    connect(m_boxes, &QButtonGroup::idClicked, this, &StatesWindow::selectElement);
}

double StatesWindow::celsius() const { return celsiusFromScale(m_temperature, m_scale); }

double StatesWindow::coldest() const { return roundedInScale(inScale(coldestCelsius, m_scale)); }

double StatesWindow::hottest() const { return roundedInScale(inScale(hottestCelsius, m_scale)); }

void StatesWindow::useScale()
{
    // The same temperature, now in the scale chosen.
    m_temperature = roundedInScale(inScale(celsius(), m_options.scale()));
    m_scale = m_options.scale();
    m_showing = true;
    m_temperatureBox->setRange(coldest(), hottest());
    m_temperatureBox->setSuffix(scaleUnit(m_scale));
    m_slider->setRange(static_cast<int>(std::ceil(coldest())), static_cast<int>(std::floor(hottest())));
    m_showing = false;
    showTemperature(QString());
}

void StatesWindow::setTemperature(double valueInScale)
{
    const double value = std::clamp(roundedInScale(valueInScale), coldest(), hottest());
    if (value == m_temperature)
        return showTemperature(QString());
    m_temperature = value;
    showTemperature(QString());
    announceWithCounts(chosenTemperatureText(m_temperature, m_scale));
}

void StatesWindow::announceWithCounts(const QString &lead)
{
    const std::array<int, 4> counts = stateCounts(celsius());
    QStringList entries;
    for (std::size_t i = 0; i < statesOfMatter.size(); ++i)
        entries.append(legendText(statesOfMatter[i], counts[i]));
    //: Heard after the temperature changes: the temperature (or what changes there), then the legend's four
    //: entries.
    m_announcer->announce(tr("%1: %2, %3, %4, %5").arg(lead, entries[0], entries[1], entries[2], entries[3]));
}

bool StatesWindow::goToChangeAbove() { return goToChange(nextChangeAbove(celsius())); }

bool StatesWindow::goToChangeBelow() { return goToChange(nextChangeBelow(celsius())); }

bool StatesWindow::goToChange(const std::optional<double> &to)
{
    if (!to)
        return false;
    m_temperature = roundedInScale(inScale(*to, m_scale));
    const QString news = changeText(*to, m_scale);
    showTemperature(news);
    announceWithCounts(news);
    return true;
}

void StatesWindow::showTemperature(const QString &news)
{
    const TemperatureScale scale = m_scale;
    const double at = celsius();
    m_showing = true;
    m_temperatureBox->setValue(m_temperature);
    m_slider->setValue(qRound(m_temperature));
    m_showing = false;
    m_temperatureHeading->setText(chosenTemperatureText(m_temperature, scale));
    m_changeLabel->setText(news);

    const std::array<int, 4> counts = stateCounts(at);
    for (std::size_t i = 0; i < statesOfMatter.size(); ++i) {
        const StateOfMatter state = statesOfMatter[i];
        const QString text = legendText(state, counts[i]);
        m_legend[i]->setText(QStringLiteral("<span style=\"background-color:%1; color:#000000\">&nbsp;%2&nbsp;</span>"
                                            "&nbsp;%3")
                                 .arg(stateColour(state).name(), stateMark(state), text.toHtmlEscaped()));
        m_legend[i]->setAccessibleName(text);
    }
    // Heard after a box's name and state: its points, with the panel's captions.
    if (m_pointsHeard.size() != elementCount || m_pointsScale != scale) {
        m_pointsHeard.clear();
        for (int n = 1; n <= elementCount; ++n) {
            const Element &e = element(n);
            m_pointsHeard.append(QCoreApplication::translate("ChartWindow", "Melts At:") + QLatin1Char(' ') +
                                 temperatureText(e.meltingPoint, scale).trimmed() + QLatin1String(", ") +
                                 QCoreApplication::translate("ChartWindow", "Boils At:") + QLatin1Char(' ') +
                                 temperatureText(e.boilingPoint, scale).trimmed());
        }
        m_pointsScale = scale;
    }
    for (int n = 1; n <= elementCount; ++n) {
        const StateOfMatter state = stateOfMatter(element(n), at);
        ElementButton *b = box(n);
        // Only the boxes whose state changed are drawn again.
        const QString face = symbolText(element(n)) + QLatin1Char('\n') + stateMark(state);
        if (b->text() != face)
            b->setText(face);
        b->setColour(stateColour(state));
        //: An element's box as a screen reader names it: "Iron, solid".
        b->setSpokenText(tr("%1, %2").arg(elementName(n), stateName(state)), m_pointsHeard[n - 1]);
    }
    m_selectionLabel->setText(stateLine(m_selectedElement, m_temperature, scale));
    emit temperatureChanged();
}

void StatesWindow::selectElement(int n)
{
    ElementButton *old = box(m_selectedElement);
    old->setSelected(false);
    old->setFocusPolicy(Qt::ClickFocus);
    old->update();
    m_selectedElement = n;
    ElementButton *now = box(n);
    now->setSelected(true);
    now->setFocusPolicy(Qt::StrongFocus);
    now->update();
    const QString line = stateLine(n, m_temperature, m_scale);
    m_selectionLabel->setText(line);
    m_announcer->announce(line);
}

ElementButton *StatesWindow::box(int n) const { return static_cast<ElementButton *>(m_boxes->button(n)); }

QMimeData *StatesWindow::statesData() const
{
    const TemperatureScale scale = m_scale;
    //: The heads of the copied table; the fourth names the temperature: "State at 25 C".
    const QStringList heads{tr("Atomic Number"), tr("Symbol"),
                            tr("Name"),          tr("State at %1").arg(chosenTemperatureText(m_temperature, scale)),
                            tr("Melting Point"), tr("Boiling Point")};
    QList<QStringList> rows;
    for (int n = 1; n <= elementCount; ++n) {
        const Element &e = element(n);
        rows.append({QString::number(n), symbolText(e), elementName(n), stateName(stateOfMatter(e, celsius())),
                     temperatureText(e.meltingPoint, scale).trimmed(),
                     temperatureText(e.boilingPoint, scale).trimmed()});
    }
    return tableData(heads, rows);
}

bool StatesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C copies the states from the temperature's spin box too, not the number selected in it, which the
    // heading and the copy's heads show anyway.
    if (event->type() == QEvent::ShortcutOverride && watched == m_temperatureBox &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);

    if (auto *button = qobject_cast<QPushButton *>(watched); button && !m_boxes->buttons().contains(button)) {
        // Enter on a focused button presses it, as Space does.
        if (isPlainEnter(*key)) {
            button->click();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }

    if (watched == m_temperatureBox || watched == m_slider) {
        // The same keys move the temperature on the spin box and the slider: a degree, a hundred, or to either end.
        // Left and Right edit the text in the spin box; on the slider they step as Down and Up do.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QDialog::eventFilter(watched, event);
        const bool onSlider = watched == m_slider;
        switch (key->key()) {
        case Qt::Key_Up:
            setTemperature(m_temperature + 1);
            return true;
        case Qt::Key_Down:
            setTemperature(m_temperature - 1);
            return true;
        case Qt::Key_Right:
            if (!onSlider)
                break;
            setTemperature(m_temperature + 1);
            return true;
        case Qt::Key_Left:
            if (!onSlider)
                break;
            setTemperature(m_temperature - 1);
            return true;
        case Qt::Key_PageUp:
            setTemperature(m_temperature + 100);
            return true;
        case Qt::Key_PageDown:
            setTemperature(m_temperature - 100);
            return true;
        case Qt::Key_Home:
            setTemperature(coldest());
            return true;
        case Qt::Key_End:
            setTemperature(hottest());
            return true;
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }

    // On a box the arrow keys move through the chart as it is laid out, and Space, Enter or a click selects.
    const int n = m_boxes->id(qobject_cast<QAbstractButton *>(watched));
    if (n < 1)
        return QDialog::eventFilter(watched, event);
    return chartKeyPressed(m_boxes, n, *key) || QDialog::eventFilter(watched, event);
}
