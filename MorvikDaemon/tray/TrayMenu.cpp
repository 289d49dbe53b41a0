/*
 * Builds the menu once and turns clicks into calls of the hooks. State comes back by two ways:
 * setActiveProfile() moves the check between the profiles, and refresh() asks isOsd() each time
 * the menu is about to show. Both use setChecked(), which does not emit triggered(), so showing a
 * state never asks for a change.
 */
#include "TrayMenu.h"

#include <QActionGroup>
#include <QCoreApplication>

TrayMenu::TrayMenu(Hooks hooks, QWidget* parent) : QMenu(parent), m_hooks(std::move(hooks))
{
    auto* group = new QActionGroup(this);
    // None checked while the active profile is not known.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int32_t slot = 0; slot < kProfiles; ++slot) {
        QAction* action = addAction(QCoreApplication::translate("TrayMenu", "Profile %1").arg(slot + 1));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, slot] { choose(slot); });
        m_profiles[static_cast<size_t>(slot)] = action;
    }
    addSeparator();
    connect(addAction(QCoreApplication::translate("TrayMenu", "Open Morvik")), &QAction::triggered, this, [this] { m_hooks.openApp(); });
    m_osd = addAction(QCoreApplication::translate("TrayMenu", "On-screen display"));
    m_osd->setCheckable(true);
    connect(m_osd, &QAction::triggered, this, [this](bool on) { m_hooks.setOsd(on); });
    addSeparator();
    connect(addAction(QCoreApplication::translate("TrayMenu", "Hide this icon")), &QAction::triggered, this, [this] { m_hooks.hideIcon(); });
    connect(this, &QMenu::aboutToShow, this, &TrayMenu::refresh);
    // This calls isOsd() during construction, so that hook must be set and usable by then; m_osd
    // must exist too.
    refresh();
}

void TrayMenu::setActiveProfile(int32_t slot)
{
    m_active = slot;
    for (int32_t i = 0; i < kProfiles; ++i)
        m_profiles[static_cast<size_t>(i)]->setChecked(i == slot);
}

void TrayMenu::refresh()
{
    m_osd->setChecked(m_hooks.isOsd());
}

void TrayMenu::choose(int32_t slot)
{
    // The group checked the item at the click; the check stays where the
    // mouse is when it did not switch.
    if (!m_hooks.switchProfile(slot))
        setActiveProfile(m_active);
}
