#include "accessibility.h"

#include "elementbutton.h"

#include <QAccessibleWidget>

namespace {

// An element button as screen readers should know it: a push button that is checked while its element is the
// selected one.
class ElementButtonAccessible : public QAccessibleWidget {
public:
    explicit ElementButtonAccessible(ElementButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isSelected();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !button()->spokenName().isEmpty())
            return button()->spokenName();
        if (t == QAccessible::Description && !button()->spokenDescription().isEmpty())
            return button()->spokenDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    ElementButton *button() const { return static_cast<ElementButton *>(widget()); }
};

QAccessibleInterface *accessibleRole(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ElementButton"))
        return new ElementButtonAccessible(static_cast<ElementButton *>(widget));
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // The states window is a window of its own, not a dialog: screen readers read a dialog's labels out again
    // before each notification in it, and its labels change with every step of the temperature.
    if (className == QLatin1String("StatesWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("AccessibleGroup"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleRole);
        return true;
    }();
    Q_UNUSED(installed);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory();
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see: one transparent pixel, which still counts as shown.
    setFixedSize(1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}

AccessibleGroup::AccessibleGroup(QWidget *parent) : QWidget(parent) { installAccessibleFactory(); }
