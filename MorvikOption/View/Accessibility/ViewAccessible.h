// The screen-reader side of the panels: the interfaces of the skinned
// widgets (KRAccessible) and of the loading overlay, installed once, and the
// focus ring in the look's accent.
#pragma once

#include <QAccessibleWidget>

class ShowLoadView;

// The loading overlay: an animation that says what it waits for, busy while
// it runs.
class LoadViewAccessible : public QAccessibleWidget {
public:
    explicit LoadViewAccessible(ShowLoadView* view);
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
};

namespace MorvikAccess {

// The overlay's name as screen readers say it.
QString loadViewName();
// Installs the interfaces and sets the focus ring's colour; once per process.
void install();

} // namespace MorvikAccess
