// The daemon's handler: decodes the status bytes of the mouse's reports
// (profile, DPI and rate switches made with its own buttons, launcher
// presses) and the configuration application's messages, shows the
// on-screen display and tells the application what happened.
#pragma once

#include "FocusSwitcher.h"
#include "KRUSBDealwithObj.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class FocusBus;
class KRNoTitleWindow;
class KWinScript;
class MirrorWarmUp;
class OptionAppStarter;
class OsdNotifier;
class ProfieController;
class QDBusServiceWatcher;
class QObject;
class SettingsRefresh;
class ShowMsgView;
struct KRNotification;

class DealwithMessage : public KRUSBDealwithObj {
public:
    // Size of the display window and where it sits: centred, this far above
    // the bottom of the primary screen.
    static constexpr int kOsdWidth = 613;
    static constexpr int kOsdHeight = 186;
    static constexpr int kOsdBottom = 100;

    // Observes "MorvikSettingChange", loads the profiles and reads the
    // display preference.
    DealwithMessage();
    ~DealwithMessage() override;

    bool openDeviceWhenAdd() override { return false; }
    std::optional<std::string> notifyDevStatusStr() override;
    std::optional<std::string> deviceOptionPath() override { return std::nullopt; }
    void didEndInit() override;
    void dealWithMsg(const uint8_t* report) override;
    // The mouse arrived: also starts an application that asked to be
    // started again while the mouse was away, and the background read of
    // its memory (MirrorWarmUp), which the daemon's start-up reset starts too.
    void andDevPro() override;
    void removeDevPro() override;
    MirrorWarmUp& mirrorWarmUp() { return *m_warmUp; }

    // One "MorvikSettingChange" message.
    void apReportPro(const KRNotification& notification);
    // Reloads the profiles and reads the current slot, off the loop thread
    // (SettingsRefresh); requests during a refresh fold into one more.
    void refrshSetting();
    // The mouse's settling after a refresh: `then` runs 100 ms later on the
    // loop thread, which meanwhile goes on.
    void reSetCurrProfile(std::function<void()> then);
    bool isRefreshing() const;
    // Tells when a refresh is over (SettingsRefresh::idle).
    const SettingsRefresh& settingsRefresh() const { return *m_refresh; }
    // The display's view, brought to the front; none when the display is off
    // or shown as notifications.
    ShowMsgView* getShowFrmView();
    // Shows a state on the display: a picture's key, a DPI level with its
    // resolution. Nothing when the display is off.
    void showOsd(std::string_view key);
    void showOsdDpi(int32_t level, int32_t x, int32_t y);
    // Where the display's window cannot be placed (a Wayland session), its
    // states go to `notifier` as desktop notifications instead; the daemon
    // chooses at start (OsdNotifier::wanted), tests choose here. None: the
    // window again.
    void setOsdNotifier(std::unique_ptr<OsdNotifier> notifier);
    OsdNotifier* osdNotifier() const { return m_notifier.get(); }
    // Makes the display's window, pictures and font (hidden) when the display
    // is on, is a window, and they are not made yet. The daemon runs it once its loop is
    // idle after start, so the first press only shows the window.
    void prepareDisplay();

    // Launcher (AppLauncher does the starting).
    bool checkApLaunch();
    void dealyLaunchAp(int32_t slot, int32_t btnIndex);
    // Starts the configuration application; false when nothing started.
    bool launchAp();
    // Message 121: the application asks to be started again, which happens
    // once the mouse is present (OptionAppStarter decides whether launchAp
    // runs, one instance at a time).
    void relaunchWhenPresent();
    OptionAppStarter& appStarter() { return *m_starter; }
    void launchAppByPath(const std::string& path);

    // The focused application's profile: switches the mouse to `slot`
    // (0..4) and shows it as a switch made on the mouse; busy when another
    // program's transfer holds the mouse (the daemon never waits for one).
    FocusSwitcher::SwitchResult switchProfileForFocus(int32_t slot);
    FocusSwitcher& focusSwitcher() { return *m_focus; }
    KWinScript& kwinScript() { return *m_kwinScript; }

    // Asked for outside the mouse (the tray icon's menu): the mouse switches
    // to `slot` (0..4), taken then as a switch made with its buttons; false
    // when the mouse is away or did not take it.
    bool switchProfileByUser(int32_t slot);
    // The display on or off, as message 110 turns it.
    void setIsOsd(bool on) { m_isOsd = on; }
    // Told each active profile the daemon learns of: a switch on the mouse,
    // by a rule or the tray, the application's own (message 111), the slot a
    // refresh read.
    void setProfileListener(std::function<void(int32_t)> listener) { m_profileListener = std::move(listener); }

    uint8_t selProfileId() const { return m_selProfileId; }
    bool isOsd() const { return m_isOsd; }
    // The display window; none until prepared or first used.
    KRNoTitleWindow* showMsgFrm() const { return m_showMsgFrm.get(); }

private:
    // The starter's start: the application, when the mouse is present.
    bool startOptionAppIfPresent();
    // The mouse is on `slot` now: the running application follows it (and
    // asks for the display itself), else the display shows it.
    void profileSwitched(int32_t slot);
    void tellProfile(int32_t slot);
    struct Observer;
    ProfieController& m_sysProCon;
    uint8_t m_selProfileId = 0;
    bool m_isOsd = true;
    bool m_relaunchOnArrival = false;  // a relaunch waits for the mouse
    bool m_initEnded = false;          // didEndInit has run
    std::function<void(int32_t)> m_profileListener;
    std::unique_ptr<KRNoTitleWindow> m_showMsgFrm;
    std::unique_ptr<OsdNotifier> m_notifier;
    std::shared_ptr<Observer> m_observer;
    std::unique_ptr<OptionAppStarter> m_starter;
    std::unique_ptr<QDBusServiceWatcher> m_optionWatcher;
    std::unique_ptr<FocusSwitcher> m_focus;
    std::unique_ptr<FocusBus> m_focusBus;
    std::unique_ptr<KWinScript> m_kwinScript;
    std::unique_ptr<MirrorWarmUp> m_warmUp;
    // Last: a refresh under way ends before the rest of the handler goes.
    std::unique_ptr<SettingsRefresh> m_refresh;
};
