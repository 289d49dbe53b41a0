// The tray icon's menu: switch the mouse to one of its five profiles, open
// the configuration application, turn the on-screen display on or off,
// hide the icon. What each item does is the daemon's (Hooks); the menu only
// shows the state it is given and asks for changes.
#pragma once

#include <QMenu>

#include <array>
#include <cstdint>
#include <functional>

class QAction;

class TrayMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int kProfiles = 5;

    struct Hooks {
        std::function<bool(int32_t)> switchProfile;  // slot 0..4; false when the mouse did not switch
        std::function<bool()> openApp;
        std::function<bool()> isOsd;
        std::function<void(bool)> setOsd;
        std::function<void()> hideIcon;
    };

    explicit TrayMenu(Hooks hooks, QWidget* parent = nullptr);

    // The mouse is on `slot` now: its item carries the check.
    void setActiveProfile(int32_t slot);
    int32_t activeProfile() const { return m_active; }
    // Reads the display's state again (the application may have changed it).
    void refresh();

    QAction* profileAction(int32_t slot) const { return m_profiles.at(static_cast<size_t>(slot)); }
    QAction* osdAction() const { return m_osd; }

private:
    void choose(int32_t slot);

    Hooks m_hooks;
    std::array<QAction*, kProfiles> m_profiles{};
    QAction* m_osd = nullptr;
    int32_t m_active = -1;
};
