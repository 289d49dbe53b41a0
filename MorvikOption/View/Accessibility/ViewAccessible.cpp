/*
 * Gives the loading overlay its screen-reader interface: a fixed name, and a busy state worked out
 * from the view at each query rather than stored. install() registers the factory through which Qt
 * gets that interface.
 */
#include "Accessibility/ViewAccessible.h"

#include "KRAccessible.h"
#include "KRFocusRing.h"
#include "MorvikPalette.h"
#include "ShowLoadView.h"

#include <QCoreApplication>

LoadViewAccessible::LoadViewAccessible(ShowLoadView* view) : QAccessibleWidget(view, QAccessible::Animation) {}

QAccessible::State LoadViewAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.busy = static_cast<ShowLoadView*>(widget())->showView() != nullptr;
    return s;
}

QString LoadViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return MorvikAccess::loadViewName();
    return QAccessibleWidget::text(t);
}

namespace MorvikAccess {

QString loadViewName()
{
    return QCoreApplication::translate("LoadView", "Reading the mouse…");
}

namespace {
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<ShowLoadView*>(object))
        return new LoadViewAccessible(view);
    // Null lets Qt go on to the other installed factories.
    return nullptr;
}
} // namespace

void install()
{
    // The static's initialiser runs once however often install() is called, so the factory is not
    // registered twice.
    static const bool installed = [] {
        KRAccessible::install();
        QAccessible::installFactory(&factory);
        KRFocusRing::setColor(MorvikPalette::accentBright());
        return true;
    }();
    (void)installed;
}

} // namespace MorvikAccess
