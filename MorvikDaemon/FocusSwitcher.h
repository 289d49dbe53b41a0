// The profile for the focused application: takes each focus change from a
// FocusFollower, looks the application up in the focus rules of the
// preferences file (read again whenever the file's content changes) and
// asks for a switch of the mouse's profile when the rule's slot (or the
// default slot) is not the one it switched to last. While the
// configuration application holds unapplied changes (it says so, message
// 130), nothing is switched: the switch would take its window to another
// profile under the user's edits; once the hold ends (or the application
// leaves the bus) the focused application's slot is sent.
//
// Focus changes are not handled as they come: the newest one waits for
// the event loop's next turn and replaces any still waiting, so a flood of
// them costs one look-up and at most one switch a turn, and the loop goes
// back to its other sources between them. A switch the mouse refuses as
// busy (another program's transfer holds it; the daemon never waits for
// one) is tried again later, backing off, with whatever the focus wants by
// then.
#pragma once

#include "MorvikPrefs/FocusRules.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FocusFollower;
class PreferencesWatch;
class QDBusServiceWatcher;
class QTimer;

class FocusSwitcher : public QObject {
    Q_OBJECT
public:
    enum class SwitchResult {
        Switched,
        // Another program's transfer holds the mouse: worth another try.
        Busy,
        // Absent, or the command failed: the next focus change tries again.
        Failed,
    };
    // Switches the mouse to `slot` (0..4) as a switch made on the mouse
    // would be shown.
    using Switch = std::function<SwitchResult(int32_t slot)>;

    // The first retry of a busy switch comes this long after the refusal,
    // each next one twice as long after, up to the longest (at the device's
    // time scale: another program's transfer takes that long too).
    static constexpr std::chrono::microseconds kFirstRetry{50000};
    static constexpr std::chrono::microseconds kLongestRetry{1600000};

    // Without a follower (the session offers none) the switcher only says
    // so, once, in the log, until one is given (follow).
    FocusSwitcher(Switch switchTo, std::unique_ptr<FocusFollower> follower, std::string whyNotFollowing = {});
    ~FocusSwitcher() override;

    // Follows `follower` from now on, in place of the one followed so far
    // (the desktop's shell reports the focus where the session offered no
    // other way, or a better one).
    void follow(std::unique_ptr<FocusFollower> follower);
    FocusFollower* follower() const { return m_follower.get(); }
    // Why no follower could be opened; empty while one is followed.
    const std::string& whyNotFollowing() const { return m_whyNotFollowing; }

    // The focus moved to the application with `names`: handled at the
    // loop's next turn, unless a newer change comes first.
    void applicationFocused(const std::vector<std::string>& names);
    void setHeld(bool held);
    // The profile was switched by other means (the mouse's profile button,
    // the configuration application): the next focus change sends its slot
    // even when it is the one switched to last.
    void forgetLastSlot() { m_lastSlot.reset(); }

    bool held() const { return m_held; }
    bool following() const { return m_follower != nullptr; }
    const MorvikAction::FocusRules& rules() const { return m_rules; }
    // Focus changes looked at so far (coalesced ones included).
    int focusChanges() const { return m_focusChanges; }
    // Focus changes waiting for the loop's turn: never more than one.
    size_t pendingFocusChanges() const { return m_pending ? 1 : 0; }
    // A switch refused as busy waits for its retry.
    bool retrying() const;
    // Times the rules were read from the file (at start and on a change).
    int rulesLoads() const { return m_rulesLoads; }
    // Events for the preferences file looked at (changed or not).
    int preferencesLooks() const;

signals:
    void rulesLoaded();
    void heldChanged(bool held);
    // A focus change was looked at (whether or not it switched).
    void focusHandled();
    // A switch was tried (whatever came of it).
    void switchTried();

private:
    void reloadRules();
    void handlePending();
    // Sends the slot the focused application's rule wants, when it is not
    // the one sent last.
    void switchToWanted();
    void retryLater();
    void stopRetrying();

    Switch m_switch;
    std::string m_whyNotFollowing;
    std::unique_ptr<FocusFollower> m_follower;
    std::unique_ptr<PreferencesWatch> m_prefsWatch;
    std::unique_ptr<QDBusServiceWatcher> m_appWatcher;
    std::unique_ptr<QTimer> m_retry;
    MorvikAction::FocusRules m_rules;
    // The newest focus change not looked at yet, and the focused
    // application's names as last looked at.
    std::optional<std::vector<std::string>> m_pending;
    int m_pendingCount = 0;
    std::optional<std::vector<std::string>> m_focused;
    std::optional<int32_t> m_lastSlot;
    std::chrono::microseconds m_retryDelay = kFirstRetry;
    bool m_held = false;
    int m_focusChanges = 0;
    int m_rulesLoads = 0;
};
