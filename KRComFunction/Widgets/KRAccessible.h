// What screen readers learn of the skinned controls, which Qt cannot guess
// from pictures: a button's name, whether it is a push button, a check box
// or one choice of a selector (and whether it is checked), and a picture
// slider's value and range.
#pragma once

#include <QAccessibleWidget>

class KRButton;
class KRMenulist;
class KRProgressBar;

class KRButtonAccessible : public QAccessibleWidget {
public:
    explicit KRButtonAccessible(KRButton* button);
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    KRButton* button() const;
};

class KRProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit KRProgressBarAccessible(KRProgressBar* bar);
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    KRProgressBar* bar() const;
};

// A drop-down list: a list whose name is the entry the arrows are on (the
// list's own name while none is).
class KRMenulistAccessible : public QAccessibleWidget {
public:
    explicit KRMenulistAccessible(KRMenulist* list);
    QString text(QAccessible::Text t) const override;
};

namespace KRAccessible {

// The factory of the interfaces above, for QAccessible::installFactory.
QAccessibleInterface* factory(const QString& className, QObject* object);
// Installs the factory once per process.
void install();

} // namespace KRAccessible
