// The profile for the focused application: takes each focus change from a
// FocusFollower, looks the application up in the focus rules of the
// preferences file (read again whenever the file changes) and asks for a
// switch of the mouse's profile when the rule's slot (or the default slot)
// is not the one it switched to last. While the configuration application
// holds unapplied changes (it says so, message 130), nothing is switched:
// the switch would take its window to another profile under the user's
// edits.
#pragma once

#include "MorvikAction/FocusRules.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FocusFollower;
class QDBusServiceWatcher;
class QFileSystemWatcher;

class FocusSwitcher : public QObject {
    Q_OBJECT
public:
    // Switches the mouse to `slot` (0..4) as a switch made on the mouse
    // would be shown; false when the mouse did not take it.
    using Switch = std::function<bool(int32_t slot)>;

    // Without a follower (the session offers none) the switcher only says
    // so, once, in the log.
    FocusSwitcher(Switch switchTo, std::unique_ptr<FocusFollower> follower, std::string whyNotFollowing = {});
    ~FocusSwitcher() override;

    // The focus moved to the application with `names`.
    void applicationFocused(const std::vector<std::string>& names);
    void setHeld(bool held);
    // The profile was switched by other means (the mouse's profile button,
    // the configuration application): the next focus change sends its slot
    // even when it is the one switched to last.
    void forgetLastSlot() { m_lastSlot.reset(); }

    bool held() const { return m_held; }
    bool following() const { return m_follower != nullptr; }
    const MorvikAction::FocusRules& rules() const { return m_rules; }
    // Focus changes looked at so far.
    int focusChanges() const { return m_focusChanges; }

signals:
    void rulesLoaded();
    void heldChanged(bool held);
    // A focus change was looked at (whether or not it switched).
    void focusHandled();

private:
    void reloadRules();

    Switch m_switch;
    std::unique_ptr<FocusFollower> m_follower;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<QDBusServiceWatcher> m_appWatcher;
    MorvikAction::FocusRules m_rules;
    std::optional<int32_t> m_lastSlot;
    bool m_held = false;
    int m_focusChanges = 0;
};
