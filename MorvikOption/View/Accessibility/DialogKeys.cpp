/*
 * Ties keys to a dialog's buttons through shortcuts and moves the focus through an event filter.
 * Both helper objects are children of the panel, so they live as long as it does and no caller has
 * to keep or delete them.
 */
#include "Accessibility/DialogKeys.h"

#include "KRButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

namespace MorvikAccess {

namespace {
void bind(QWidget* panel, const QKeySequence& keys, KRButton* button)
{
    auto* shortcut = new QShortcut(keys, panel);
    shortcut->setContext(Qt::WindowShortcut);
    // The shortcut belongs to the panel and can outlive the button; the guarded pointer then reads
    // null and the key does nothing.
    QPointer<KRButton> target(button);
    QObject::connect(shortcut, &QShortcut::activated, panel, [target] {
        if (target && target->isEnabled() && target->isVisible())
            target->click();
    });
}

class FocusWhenShown : public QObject {
public:
    FocusWhenShown(QWidget* panel, QWidget* first) : QObject(panel), m_first(first) { panel->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_first)
            m_first->setFocus(Qt::OtherFocusReason);
        // The panel must still get its own Show event.
        return false;
    }

private:
    QPointer<QWidget> m_first;
};

void nameIfUnnamed(KRButton* button, const char* name)
{
    // Null is let through for a dialog without Cancel; a title the button already has wins.
    if (button && button->accessibleTitle().isEmpty())
        button->setAccessibleName(QCoreApplication::translate("DialogKeys", name));
}
} // namespace

void bindDialogKeys(QWidget* panel, KRButton* ok, KRButton* cancel)
{
    if (!panel || !ok)
        return;
    nameIfUnnamed(ok, QT_TRANSLATE_NOOP("DialogKeys", "OK"));
    nameIfUnnamed(cancel, QT_TRANSLATE_NOOP("DialogKeys", "Cancel"));
    bind(panel, QKeySequence(Qt::Key_Return), ok);
    bind(panel, QKeySequence(Qt::Key_Enter), ok);
    bind(panel, QKeySequence(Qt::Key_Escape), cancel ? cancel : ok);
}

void focusWhenShown(QWidget* panel, QWidget* first)
{
    if (panel && first)
        new FocusWhenShown(panel, first);
}

} // namespace MorvikAccess
