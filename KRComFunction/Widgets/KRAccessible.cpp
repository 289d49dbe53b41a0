/*
 * Answers Qt's accessibility queries for the picture-drawn button, slider and list by reading the
 * live widget at each call, so the adapters hold no state that could go stale. install() hands
 * factory() to Qt, which calls it with an object and gets back the adapter for that object's
 * class. What an adapter does not answer itself goes to QAccessibleWidget.
 */
#include "KRAccessible.h"

#include "KRButton.h"
#include "KRMenulist.h"
#include "KRProgressBar.h"

#include <QCoreApplication>
#include <QLocale>

// ---- KRButton ----

KRButtonAccessible::KRButtonAccessible(KRButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

// The cast needs no check, because the constructor takes nothing but a KRButton.
KRButton* KRButtonAccessible::button() const { return static_cast<KRButton*>(widget()); }

QAccessible::Role KRButtonAccessible::role() const
{
    // The selector test comes first, so a button that is both a selector item and a check box
    // reads as a radio button.
    if (button()->isSelectorItem())
        return QAccessible::RadioButton;
    if (button()->isCheckBox())
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State KRButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (button()->isSelectorItem() || button()->isCheckBox()) {
        s.checkable = true;
        s.checked = button()->Checked();
    }
    s.pressed = button()->isDown();
    return s;
}

QString KRButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return button()->accessibleTitle();
    case QAccessible::Description: {
        // The tooltip says more than the name only when the name is not
        // taken from it.
        if (!button()->accessibleDescription().isEmpty())
            return button()->accessibleDescription();
        // The title may be just the first line of the tooltip. A tip "Save\nKeeps the profile"
        // then differs from the name "Save", and the whole tip becomes the description.
        const QString tip = button()->toolTip();
        return tip == button()->accessibleTitle() ? QString() : tip;
    }
    default: return QAccessibleWidget::text(t);
    }
}

QStringList KRButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // role() decides which action is offered, so selector items and check boxes offer a toggle. A
    // disabled button offers neither.
    if (button()->isEnabled())
        names.prepend(role() == QAccessible::Button ? pressAction() : toggleAction());
    return names;
}

void KRButtonAccessible::doAction(const QString& actionName)
{
    // Either action name is accepted whatever the role. click() takes the same way as a mouse
    // click, through KRButton::onClicked.
    if ((actionName == pressAction() || actionName == toggleAction()) && button()->isEnabled()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// ---- KRProgressBar ----

KRProgressBarAccessible::KRProgressBarAccessible(KRProgressBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

KRProgressBar* KRProgressBarAccessible::bar() const { return static_cast<KRProgressBar*>(widget()); }

void* KRProgressBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The value interface is the second base class and lies at another address than the first.
    // Without the cast the void pointer would lead Qt to the wrong base.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString KRProgressBarAccessible::text(QAccessible::Text t) const
{
    // Six significant digits in the user's locale: 33.333333 reads as 33.3333, with the locale's
    // decimal sign.
    if (t == QAccessible::Value)
        return QLocale().toString(bar()->currentPos(), 'g', 6);
    return QAccessibleWidget::text(t);
}

QVariant KRProgressBarAccessible::currentValue() const { return bar()->currentPos(); }
void KRProgressBarAccessible::setCurrentValue(const QVariant& value) { bar()->setPosByUser(value.toDouble()); }
// The larger bound is the maximum whichever way the slider runs: with minValue 100 and maxValue 0
// the range still reads 0 to 100.
QVariant KRProgressBarAccessible::maximumValue() const { return qMax(bar()->maxValue(), bar()->minValue()); }
QVariant KRProgressBarAccessible::minimumValue() const { return qMin(bar()->maxValue(), bar()->minValue()); }
QVariant KRProgressBarAccessible::minimumStepSize() const { return bar()->singleStep(); }

// ---- KRMenulist ----

KRMenulistAccessible::KRMenulistAccessible(KRMenulist* list) : QAccessibleWidget(list, QAccessible::List) {}

QString KRMenulistAccessible::text(QAccessible::Text t) const
{
    const auto* list = static_cast<KRMenulist*>(widget());
    // The hot entry's title wins even over an accessible name set on the list. The translated
    // "List" is used when both are empty.
    if (t == QAccessible::Name && !list->hotTitle().isEmpty())
        return list->hotTitle();
    if (t == QAccessible::Name && list->accessibleName().isEmpty())
        return QCoreApplication::translate("KRMenulist", "List");
    return QAccessibleWidget::text(t);
}

// ---- the factory ----

namespace KRAccessible {

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // The cast also matches subclasses, so the class name argument is not needed. Qt owns the
    // interface returned.
    if (auto* button = qobject_cast<KRButton*>(object))
        return new KRButtonAccessible(button);
    if (auto* bar = qobject_cast<KRProgressBar*>(object))
        return new KRProgressBarAccessible(bar);
    if (auto* list = qobject_cast<KRMenulist*>(object))
        return new KRMenulistAccessible(list);
    return nullptr;
}

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

} // namespace KRAccessible
