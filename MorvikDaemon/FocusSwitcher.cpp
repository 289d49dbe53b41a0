/*
 * Turns focus reports into profile switches. A report is parked in m_pending, a zero timer moves
 * it to m_focused, and switchToWanted() compares the slot its rule gives with m_lastSlot before
 * calling m_switch. The retry timer and the end of a hold enter through the same function, so each
 * decides from the current focus, rules and hold, not from a slot saved earlier. Clearing
 * m_lastSlot is how the other paths force the next send.
 */
#include "FocusSwitcher.h"

#include "AppLauncher.h"
#include "KRDistributedCenter.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/MorvikTiming.h"
#include "FocusFollower.h"
#include "PreferencesWatch.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QPointer>
#include <QTimer>

#include <algorithm>

FocusSwitcher::FocusSwitcher(Switch switchTo, std::unique_ptr<FocusFollower> follower, std::string whyNotFollowing)
    : m_switch(std::move(switchTo)), m_whyNotFollowing(std::move(whyNotFollowing)), m_retry(std::make_unique<QTimer>())
{
    // One firing makes one try; only another Busy answer arms the timer again, through
    // retryLater().
    m_retry->setSingleShot(true);
    connect(m_retry.get(), &QTimer::timeout, this, [this] { switchToWanted(); });
    if (!follower) {
        MORVIK_INFO("profiles per application are off: %s", m_whyNotFollowing.c_str());
        return;
    }
    follow(std::move(follower));
}

void FocusSwitcher::follow(std::unique_ptr<FocusFollower> follower)
{
    if (!follower)
        return;
    MORVIK_INFO("following the focused application (%s)", follower->kind());
    // Assigning destroys the previous follower and its connection with it, so reports come from
    // one follower at a time.
    m_follower = std::move(follower);
    m_whyNotFollowing.clear();
    connect(m_follower.get(), &FocusFollower::focused, this,
            [this](const std::vector<std::string>& names) { applicationFocused(names); });
    // A later follower reuses the watch, the observer and the bus watcher set up below; going on
    // would register a second observer.
    if (m_prefsWatch)
        return;

    m_prefsWatch = std::make_unique<PreferencesWatch>(MorvikAction::AppPreferences::defaultPath());
    connect(m_prefsWatch.get(), &PreferencesWatch::changed, this, [this] { reloadRules(); });
    reloadRules();

    // Only the configuration application's word holds the switching, and
    // it ends with the application (a crash included).
    using namespace Morvik::Notify;
    KRDistributedCenter::defaultCenter().addObserver(
        kMorvikSettingChange,
        [alive = QPointer<FocusSwitcher>(this)](const KRNotification& n) {
            // The QPointer turns null when the switcher is destroyed, so a notification delivered
            // after that does nothing. A nonzero value1 begins the hold, zero ends it.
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

// Defined here, where the types the header only forward-declares are complete, as unique_ptr needs
// to delete them.
FocusSwitcher::~FocusSwitcher() = default;

bool FocusSwitcher::retrying() const
{
    return m_retry->isActive();
}

int FocusSwitcher::preferencesLooks() const
{
    return m_prefsWatch ? m_prefsWatch->looks() : 0;
}

void FocusSwitcher::reloadRules()
{
    ++m_rulesLoads;
    MorvikAction::FocusRules rules = MorvikAction::FocusRules::load();
    // A file change that leaves the rules equal keeps m_lastSlot, so it causes no repeated switch.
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
    // Without this, the application leaving the bus with no hold in force would clear m_lastSlot
    // and send a slot again.
    if (held == m_held)
        return;
    m_held = held;
    emit heldChanged(held);
    // The focus may have moved while held, and the application may have
    // switched the mouse itself: the focused application's slot now, even
    // when it is the one sent last.
    if (!held) {
        m_lastSlot.reset();
        switchToWanted();
    }
}

void FocusSwitcher::applicationFocused(const std::vector<std::string>& names)
{
    ++m_pendingCount;
    // Only the first report of a turn sets a timer. Three reports in one turn give one
    // handlePending() with the third's names, and m_focusChanges grows by 3.
    const bool waiting = m_pending.has_value();
    m_pending = names;
    if (!waiting)
        QTimer::singleShot(0, this, [this] { handlePending(); });
}

void FocusSwitcher::handlePending()
{
    if (!m_pending)
        return;
    m_focused = std::move(*m_pending);
    // Emptied before the switch, so a report arriving during it schedules a turn of its own.
    m_pending.reset();
    switchToWanted();
    m_focusChanges += std::exchange(m_pendingCount, 0);
    emit focusHandled();
}

void FocusSwitcher::switchToWanted()
{
    // m_focused is updated during a hold too, so its end can look up the application focused by
    // then.
    const std::optional<int> slot = m_focused ? m_rules.slotFor(*m_focused) : std::nullopt;
    if (!slot || m_held) {
        // Nothing to send now; the hold's end or the next change decides.
        stopRetrying();
        return;
    }
    const int32_t index = *slot - MorvikAction::kFocusFirstSlot;
    // An empty m_lastSlot equals no index, so after a reset the slot is sent.
    if (index == m_lastSlot) {
        stopRetrying();
        return;
    }
    const SwitchResult result = m_switch(index);
    emit switchTried();
    // Busy and Failed leave m_lastSlot alone, so the same slot is not skipped at the next try.
    if (result == SwitchResult::Switched)
        m_lastSlot = index;
    if (result == SwitchResult::Busy)
        retryLater();
    else
        stopRetrying();
}

void FocusSwitcher::retryLater()
{
    // A change handled while a retry waits keeps the retry's time: only
    // the newest wanted slot is sent, once the mouse is free.
    if (m_retry->isActive())
        return;
    // Scaling and the cast to milliseconds can round down to 0, which would retry without a pause;
    // 1 ms is the least.
    const auto wait = std::max(std::chrono::milliseconds(1),
                               std::chrono::duration_cast<std::chrono::milliseconds>(
                                   Morvik::Timing::scaled(m_retryDelay)));
    if (m_retryDelay == kFirstRetry)
        MORVIK_INFO("focus: the mouse is busy with another program; its profile follows once it is free");
    MORVIK_DEBUG("focus: trying again in %lld ms", static_cast<long long>(wait.count()));
    m_retry->start(wait);
    // Before scaling the waits run 50, 100, 200, 400, 800 and 1600 ms, then stay at 1600.
    m_retryDelay = std::min(m_retryDelay * 2, kLongestRetry);
}

void FocusSwitcher::stopRetrying()
{
    m_retry->stop();
    // The next busy spell starts again at 50 ms and logs its first refusal.
    m_retryDelay = kFirstRetry;
}
