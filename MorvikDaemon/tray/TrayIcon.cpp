/*
 * Keeps the tray icon, its menu and the preferences file in step. The stored preference decides
 * whether the icon shows: followPreference() compares the two at start, when the file watch
 * reports a change and when a tray watcher registers on the bus. The icon is made only when it is
 * first to be shown, so m_slot holds the active profile until then. Menu choices go out through
 * the hooks.
 */
#include "TrayIcon.h"

#include "MorvikPrefs/AppPreferences.h"
#include "MorvikRuntime/MorvikLog.h"
#include "PreferencesWatch.h"
#include "TrayPicture.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace {
constexpr const char* kHiddenLine = "the tray icon is hidden; \"morvikctl tray show\" brings it back";
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

bool watcherRuns()
{
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QLatin1String(kWatcher)).value();
}

QString toolTip(int32_t slot)
{
    return slot < 0 ? QStringLiteral("Morvik") : QCoreApplication::translate("TrayIcon", "Morvik: Profile %1").arg(slot + 1);
}
} // namespace

TrayIcon::TrayIcon(TrayMenu::Hooks hooks, std::filesystem::path preferences, QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_open(hooks.openApp)
{
    hooks.hideIcon = [this] { hide(); };
    // The caller's setOsd is moved into the capture before the wrapper takes its place, so the
    // wrapper calls the original and not itself. The switch is passed on first, so it is made even
    // when storing it fails.
    hooks.setOsd = [this, set = std::move(hooks.setOsd)](bool on) {
        set(on);
        if (!MorvikAction::AppPreferences(m_preferences).setBool(MorvikAction::kPrefOSDTag, on))
            MORVIK_WARNING("the on-screen display's setting could not be stored in %s", m_preferences.c_str());
    };
    m_menu = std::make_unique<TrayMenu>(std::move(hooks));
    m_watch = std::make_unique<PreferencesWatch>(m_preferences);
    // The application writes the display's switch there too.
    connect(m_watch.get(), &PreferencesWatch::changed, this, [this] {
        m_menu->refresh();
        followPreference();
    });
    m_watch->takeCurrent();
    followPreference();
    if (!wanted())
        MORVIK_INFO("%s", kHiddenLine);
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::makeIcon()
{
    if (m_icon)
        return true;
    if (!watcherRuns() && QGuiApplication::platformName() != QLatin1String("xcb")) {
        if (!m_watcherComing) {
            m_watcherComing = std::make_unique<QDBusServiceWatcher>(
                QLatin1String(kWatcher), QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration);
            connect(m_watcherComing.get(), &QDBusServiceWatcher::serviceRegistered, this, [this] {
                // The watcher is emitting this very signal, so deleting it here would pull it from
                // under its own call: release() empties the member and deleteLater() leaves the
                // deletion to the event loop. The preference is read again because it may have
                // changed during the wait.
                m_watcherComing.release()->deleteLater();
                followPreference();
            });
        }
        return false;
    }
    m_icon = new QSystemTrayIcon(TrayPicture::icon(m_slot), this);
    m_icon->setToolTip(toolTip(m_slot));
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        if (why == QSystemTrayIcon::Trigger)
            m_open();
    });
    return true;
}

void TrayIcon::setActiveProfile(int32_t slot)
{
    // Kept even without an icon: makeIcon() draws its first picture and tool tip from it.
    m_slot = slot;
    m_menu->setActiveProfile(slot);
    if (!m_icon)
        return;
    m_icon->setIcon(TrayPicture::icon(slot));
    m_icon->setToolTip(toolTip(slot));
}

bool TrayIcon::isShown() const
{
    return m_icon && m_icon->isVisible();
}

bool TrayIcon::wanted() const
{
    return MorvikAction::AppPreferences(m_preferences).boolValue(MorvikAction::kPrefTrayIcon).value_or(true);
}

void TrayIcon::followPreference()
{
    const bool shown = wanted();
    if (shown == isShown())
        return;
    // The two differ here, so "not wanted" means isShown() was true and m_icon is not null.
    if (!shown) {
        m_icon->hide();
        MORVIK_INFO("%s", kHiddenLine);
    } else if (makeIcon()) {
        m_icon->show();
    }
}

// Stores the choice before hiding. When the watch reports that write, followPreference() finds the
// icon already in the wanted state and does nothing.
void TrayIcon::hide()
{
    if (!MorvikAction::AppPreferences(m_preferences).setBool(MorvikAction::kPrefTrayIcon, false))
        MORVIK_WARNING("hiding the tray icon for good failed: %s cannot be written", m_preferences.c_str());
    if (m_icon)
        m_icon->hide();
    MORVIK_INFO("%s", kHiddenLine);
}
