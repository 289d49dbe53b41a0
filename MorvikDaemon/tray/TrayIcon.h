// The daemon's status icon (QSystemTrayIcon: a StatusNotifierItem where a
// watcher runs on the session bus, the XEmbed tray otherwise, nothing when
// the session has neither). It shows the active profile as a number, its
// menu is TrayMenu, and a left click opens the configuration application.
// Qt picks the kind of icon once per process, when the first is made: with
// no watcher yet on a Wayland session (no XEmbed there) the icon is made
// when one comes, so a panel started after the daemon still gets it; on
// X11 it is made at once (an XEmbed tray may be all the session has).
// The user may hide it: the preference "TrayIcon" keeps that for the next
// start, and the icon follows the preference at once when it changes
// (`morvikctl tray show` while the daemon runs).
#pragma once

#include "TrayMenu.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <memory>

class PreferencesWatch;
class QDBusServiceWatcher;
class QSystemTrayIcon;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // `hooks.hideIcon` is the icon's own; the display's switch is also
    // stored in the preferences file for the application's menu.
    TrayIcon(TrayMenu::Hooks hooks, std::filesystem::path preferences, QObject* parent = nullptr);
    ~TrayIcon() override;

    void setActiveProfile(int32_t slot);
    bool isShown() const;
    TrayMenu& menu() { return *m_menu; }

private:
    // Makes the icon where a tray can show it now; false when it waits for
    // a watcher.
    bool makeIcon();
    // What the preference asks for (shown when it says nothing).
    bool wanted() const;
    void followPreference();
    void hide();

    std::filesystem::path m_preferences;
    std::unique_ptr<TrayMenu> m_menu;
    std::function<bool()> m_open;
    int32_t m_slot = -1;
    QSystemTrayIcon* m_icon = nullptr;
    std::unique_ptr<QDBusServiceWatcher> m_watcherComing;
    std::unique_ptr<PreferencesWatch> m_watch;
};
