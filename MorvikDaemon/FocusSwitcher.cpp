/*
 * Turns focus changes into profile switches on the mouse. The follower's signal leads to
 * applicationFocused, which asks the loaded rules for a slot and calls m_switch unless switching
 * is held or that slot was the last one sent. Two other inputs steer this path: a change in the
 * preferences folder reloads the rules, and the configuration application's message, or the loss
 * of its bus name, sets or clears the hold. Without a follower the constructor stops early, so no
 * rules are loaded and nothing is watched.
 */
#include "FocusSwitcher.h"

#include "AppLauncher.h"
#include "KRDistributedCenter.h"
#include "MorvikAction/NotifyNames.h"
#include "MorvikLog.h"
#include "FocusFollower.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QFileSystemWatcher>
#include <QPointer>

#include <filesystem>

FocusSwitcher::FocusSwitcher(Switch switchTo, std::unique_ptr<FocusFollower> follower, std::string whyNotFollowing)
    : m_switch(std::move(switchTo)), m_follower(std::move(follower))
{
    if (!m_follower) {
        MORVIK_INFO("profiles per application are off: %s", whyNotFollowing.c_str());
        return;
    }
    MORVIK_INFO("following the focused application (%s)", m_follower->kind());
    connect(m_follower.get(), &FocusFollower::focused, this,
            [this](const std::vector<std::string>& names) { applicationFocused(names); });

    // The file is replaced by a rename on every change: its folder tells.
    const auto prefs = MorvikAction::AppPreferences::defaultPath();
    std::error_code ec;
    // QFileSystemWatcher cannot watch a folder that does not exist, so it is created first; a
    // failure lands in ec instead of throwing.
    std::filesystem::create_directories(prefs.parent_path(), ec);
    m_watcher = std::make_unique<QFileSystemWatcher>(QStringList{QString::fromStdString(prefs.parent_path())});
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] { reloadRules(); });
    reloadRules();

    // Only the configuration application's word holds the switching, and
    // it ends with the application (a crash included).
    using namespace Morvik::Notify;
    KRDistributedCenter::defaultCenter().addObserver(
        kMorvikSettingChange,
        [alive = QPointer<FocusSwitcher>(this)](const KRNotification& n) {
            // The pointer is null when the object is not a string, and `alive` turns null once the
            // switcher is destroyed, as the destructor does not remove the observer.
            const auto* code = std::get_if<std::string>(&n.object);
            if (alive && code && *code == std::to_string(kMsgUnappliedChanges))
                alive->setHeld(n.intValue("value1") != 0);
        },
        AppLauncher::kOptionBusName);
    m_appWatcher = std::make_unique<QDBusServiceWatcher>(QString::fromLatin1(AppLauncher::kOptionBusName),
                                                         QDBusConnection::sessionBus(),
                                                         QDBusServiceWatcher::WatchForUnregistration);
    connect(m_appWatcher.get(), &QDBusServiceWatcher::serviceUnregistered, this, [this] { setHeld(false); });
}

FocusSwitcher::~FocusSwitcher() = default;

void FocusSwitcher::reloadRules()
{
    MorvikAction::FocusRules rules = MorvikAction::FocusRules::load();
    // Other files in the folder trigger a reload too; equal rules keep m_lastSlot, so no needless
    // switch follows.
    if (!(rules == m_rules)) {
        m_rules = std::move(rules);
        // A changed rule counts from the next focus change on.
        m_lastSlot.reset();
        MORVIK_INFO("focus rules: %zu, default slot %d", m_rules.rules().size(), m_rules.defaultSlot().value_or(0));
    }
    emit rulesLoaded();
}

void FocusSwitcher::setHeld(bool held)
{
    if (held == m_held)
        return;
    // Releasing the hold replays nothing: focus changes that came meanwhile stay unapplied until
    // the next one.
    m_held = held;
    emit heldChanged(held);
}

void FocusSwitcher::applicationFocused(const std::vector<std::string>& names)
{
    ++m_focusChanges;
    const std::optional<int> slot = m_rules.slotFor(names);
    if (slot && !m_held) {
        const int32_t index = *slot - MorvikAction::kFocusFirstSlot;
        // An empty m_lastSlot differs from every index, so a reset forces a send. With 2 stored,
        // index 2 sends nothing and 3 calls m_switch; if that returns false, 2 stays stored and
        // the next change to 3 tries again.
        if (index != m_lastSlot && m_switch(index))
            m_lastSlot = index;
    }
    emit focusHandled();
}
