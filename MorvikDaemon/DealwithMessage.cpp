#include "DealwithMessage.h"

#include "AppLauncher.h"
#include "FocusSwitcher.h"
#include "FocusBus.h"
#include "FocusFollower.h"
#include "KWinScript.h"
#include "KRCoords.h"
#include "KRDistributedCenter.h"
#include "KRNoTitleWindow.h"
#include "MirrorWarmUp.h"
#include "MorvikDaemonLink/DaemonOsd.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikCodecs/FieldCodecs.h"
#include "MorvikConstants/DeviceCounts.h"
#include "MorvikConstants/InputReport.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/MorvikTiming.h"
#include "OptionAppStarter.h"
#include "OsdNotifier.h"
#include "OsdPictures.h"
#include "MorvikProfiles/ProfieController.h"
#include "SettingsRefresh.h"
#include "ShowMsgView.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cerrno>
#include <charconv>
#include <chrono>

namespace {
using namespace Morvik::Notify;

constexpr std::chrono::microseconds kRelaunchDelay{500000};
constexpr const char* kStartsOnArrival = "the mouse is away: the configuration application starts when it is back";
constexpr std::chrono::microseconds kProfilePause{100000};

// The message code: the object as decimal text; none for anything else.
std::optional<int32_t> messageCode(const KRNotification& notification)
{
    const auto* text = std::get_if<std::string>(&notification.object);
    if (!text || text->empty())
        return std::nullopt;
    int32_t code = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), code);
    // The whole text must be a number: "111" gives 111, while "111x" stops early and "99999999999"
    // overflows, so both give none.
    if (ec != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return code;
}
} // namespace

// Messages reach the handler through this, so that one arriving after the
// handler has gone (the bus centre keeps its observers) finds nobody.
struct DealwithMessage::Observer {
    // Set to null by the destructor; the registered lambda shares ownership of this struct, so it
    // can still read the pointer afterwards.
    DealwithMessage* handler;
};

DealwithMessage::DealwithMessage()
    : m_sysProCon(ProfieController::getShareProCon())
    , m_isOsd(MorvikAction::daemonGetOsd())
    , m_observer(std::make_shared<Observer>(Observer{this}))
    , m_starter(std::make_unique<OptionAppStarter>(
          OptionAppStarter::Hooks{[this] { return checkApLaunch(); }, [this] { return startOptionAppIfPresent(); }},
          std::chrono::duration_cast<std::chrono::milliseconds>(Morvik::Timing::scaled(kRelaunchDelay))))
    , m_optionWatcher(std::make_unique<QDBusServiceWatcher>(QString::fromLatin1(AppLauncher::kOptionBusName),
                                                            QDBusConnection::sessionBus(),
                                                            QDBusServiceWatcher::WatchForRegistration))
    , m_warmUp(std::make_unique<MirrorWarmUp>())
    , m_refresh(std::make_unique<SettingsRefresh>(
          [this] {
              MORVIK_DEBUG("%s", "更新Setting");
              m_sysProCon.refreshProfile();
          },
          [] { return MorvikAction::getFWProfile(); },
          [this](int32_t slot) {
              if (slot != m_selProfileId && m_focus)
                  m_focus->forgetLastSlot();
              m_selProfileId = static_cast<uint8_t>(slot);
              tellProfile(slot);
          },
          [this](std::function<void()> resume) { reSetCurrProfile(std::move(resume)); }))
{
    if (OsdNotifier::wanted())
        m_notifier = std::make_unique<OsdNotifier>(QDBusConnection::sessionBus());
    std::string whyNotFollowing;
    auto follower = FocusFollower::open(&whyNotFollowing);
    m_focus = std::make_unique<FocusSwitcher>([this](int32_t slot) { return switchProfileForFocus(slot); },
                                              std::move(follower), whyNotFollowing);
    // The desktop's shell reports the focus here (GNOME Shell's extension,
    // the KWin script this loads), and the rules dialog asks for the open
    // windows.
    m_focusBus = std::make_unique<FocusBus>(*m_focus);
    m_kwinScript = std::make_unique<KWinScript>();
    QObject::connect(m_optionWatcher.get(), &QDBusServiceWatcher::serviceRegistered,
                     [starter = m_starter.get()] { starter->instanceAppeared(); });
    KRDistributedCenter::defaultCenter().addObserver(
        kMorvikSettingChange, [observer = m_observer](const KRNotification& n) {
            if (observer->handler)
                observer->handler->apReportPro(n);
        });
}

DealwithMessage::~DealwithMessage()
{
    // Done before any member is destroyed, so a later message finds no handler instead of a
    // half-destroyed one.
    m_observer->handler = nullptr;
}

std::optional<std::string> DealwithMessage::notifyDevStatusStr()
{
    return std::string(kMorvikDevStatus);
}

void DealwithMessage::didEndInit()
{
    m_initEnded = true;
    if (!isOnDev())
        return;
    MORVIK_DEBUG("Doemon%s", "resetDev");
    MorvikAction::startListenDev();
    MorvikAction::resetDev();
    MORVIK_DEBUG("Curr Pro %d", m_selProfileId);
    // Whoever shows the active profile (the tray icon) learns where the
    // mouse is from the start, not at its first switch.
    if (int32_t slot = 0; m_profileListener && MorvikAction::tryGetFWProfile(slot) == 0)
        tellProfile(slot);
    // The reset made the mirror unknown: read the memory again.
    m_warmUp->start();
}

void DealwithMessage::dealWithMsg(const uint8_t* report)
{
    namespace In = Morvik::InputReport;
    MORVIK_DEBUG("Daemon Rec %0x %0x %0x %0x %0x %0x", report[In::kSwitchByte], report[In::kDpiXByte],
                 report[In::kDpiYByte], report[In::kLaunchByte], report[In::kRateByte], report[In::kExtraByte]);
    const uint8_t switches = report[In::kSwitchByte];
    const uint8_t dpiX = report[In::kDpiXByte];
    const uint8_t dpiY = report[In::kDpiYByte];

    if (const auto slot = In::profileSwitch(switches)) {
        MORVIK_INFO("profile %d active", *slot + 1);
        m_focus->forgetLastSlot();
        profileSwitched(*slot);
    } else if (dpiX != 0 && dpiY != 0) {
        const auto x = static_cast<uint8_t>(MorvikAction::getDpiValueByFW(dpiX));
        const auto y = static_cast<uint8_t>(MorvikAction::getDpiValueByFW(dpiY));
        const int32_t level = In::dpiStage(switches);
        showOsdDpi(level, x, y);
        sendDevStatus(kStatusDpi, std::vector<int32_t>{level, x, y});
        MORVIK_DEBUG("Dpi change %d  X=%d  Y=%d", level, x, y);
    }

    if (const auto rateIndex = In::rateIndex(report[In::kRateByte])) {
        showOsd(OsdPictures::key("rate", *rateIndex));
        sendDevStatus(kStatusRate, std::vector<int32_t>{*rateIndex});
    }

    if (const auto launcher = In::launcher(report[In::kLaunchByte]))
        dealyLaunchAp(launcher->slot, launcher->button);
}

void DealwithMessage::tellProfile(int32_t slot)
{
    if (m_profileListener)
        m_profileListener(slot);
}

void DealwithMessage::profileSwitched(int32_t slot)
{
    m_selProfileId = static_cast<uint8_t>(slot);
    tellProfile(slot);
    // Newer than what a settings refresh may be reading meanwhile.
    m_refresh->supersede();
    // A running configuration application selects the profile itself
    // and asks for the display with message 111.
    if (checkApLaunch())
        sendDevStatus(kStatusProfile, m_selProfileId);
    else
        showOsd(OsdPictures::key("P", m_selProfileId + 1));
}

bool DealwithMessage::switchProfileByUser(int32_t slot)
{
    if (!isOnDev()) {
        MORVIK_WARNING("no switch to profile %d: the mouse is away", slot + 1);
        return false;
    }
    if (const int error = MorvikAction::trySetProfileToDevice(slot); error != 0) {
        MORVIK_WARNING("switching to profile %d failed: %s", slot + 1, MorvikAction::transferErrorText(error).c_str());
        return false;
    }
    MORVIK_INFO("profile %d chosen in the tray", slot + 1);
    // As a switch on the mouse: the focused application's rule applies
    // again at the next change of focus.
    m_focus->forgetLastSlot();
    profileSwitched(slot);
    return true;
}

FocusSwitcher::SwitchResult DealwithMessage::switchProfileForFocus(int32_t slot)
{
    using Result = FocusSwitcher::SwitchResult;
    if (!isOnDev())
        return Result::Failed;
    const int error = MorvikAction::trySetProfileToDevice(slot);
    if (error == -EBUSY) {
        // Another program's transfer: the switcher tries again later (and
        // says so once).
        MORVIK_DEBUG("profile %d for the focused application: %s", slot + 1,
                     MorvikAction::transferErrorText(error).c_str());
        return Result::Busy;
    }
    if (error != 0) {
        MORVIK_WARNING("switching to profile %d for the focused application failed: %s", slot + 1,
                       MorvikAction::transferErrorText(error).c_str());
        return Result::Failed;
    }
    MORVIK_INFO("profile %d for the focused application", slot + 1);
    profileSwitched(slot);
    return Result::Switched;
}

void DealwithMessage::apReportPro(const KRNotification& notification)
{
    const auto code = messageCode(notification);
    if (!code)
        return;
    switch (*code) {
    case kMsgSettingsChanged:
        refrshSetting();
        break;
    case kMsgOsdSwitch:
        m_isOsd = notification.intValue("value1") != 0;
        break;
    case kMsgShowChange: {
        const int32_t kind = notification.intValue("value1");
        const int32_t v2 = notification.intValue("value2");
        // The application switched the mouse itself and asks for the display.
        if (kind == kShowProfile && v2 >= 0 && v2 < Morvik::kProfileCount)
            tellProfile(v2);
        if (!m_isOsd)
            return;
        std::string key;
        if (kind == kShowProfile)
            key = OsdPictures::key("P", int64_t{v2} + 1);
        else if (kind == kShowLightMode)
            key = v2 == 0 ? "normal" : "battle";
        else if (kind == kShowRate)
            key = OsdPictures::key("rate", v2);
        if (kind == kShowDpi)
            showOsdDpi(v2, notification.intValue("value3"), notification.intValue("value4"));
        else
            showOsd(key);
        break;
    }
    case kMsgRelaunch:
        MORVIK_DEBUG("Domen  Relaunch");
        relaunchWhenPresent();
        break;
    default:
        break;
    }
}

void DealwithMessage::relaunchWhenPresent()
{
    // Started without the mouse, the application would only say that it is
    // missing and end: it starts when the mouse is there, or on its arrival.
    m_relaunchOnArrival = true;
    if (isOnDev())
        m_starter->request();
    else
        MORVIK_INFO("%s", kStartsOnArrival);
}

bool DealwithMessage::startOptionAppIfPresent()
{
    if (!isOnDev()) {
        MORVIK_INFO("%s", kStartsOnArrival);  // gone again meanwhile
        return false;
    }
    m_relaunchOnArrival = false;
    return launchAp();
}

void DealwithMessage::andDevPro()
{
    KRUSBDealwithObj::andDevPro();
    if (m_relaunchOnArrival)
        relaunchWhenPresent();
    // A mouse present at the start waits for the start-up reset. One that
    // arrives later is a new arrival: nothing of its memory is known yet.
    if (m_initEnded) {
        if (!MorvikAction::sysDeviceReq.load())
            MorvikAction::startListenDev();
        m_warmUp->start();
    }
}

void DealwithMessage::removeDevPro()
{
    m_warmUp->stop();
    KRUSBDealwithObj::removeDevPro();
}

void DealwithMessage::refrshSetting()
{
    m_refresh->request();
}

bool DealwithMessage::isRefreshing() const
{
    return m_refresh->busy();
}

void DealwithMessage::reSetCurrProfile(std::function<void()> then)
{
    // A timer, not a pause: the loop goes on taking the mouse's reports.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(Morvik::Timing::scaled(kProfilePause));
    // m_refresh is the timer's context object: if it is destroyed before the time is up, the
    // callback is dropped and cannot reach a dead refresh.
    QTimer::singleShot(wait, m_refresh.get(), std::move(then));
}

void DealwithMessage::showOsd(std::string_view key)
{
    if (!m_isOsd)
        return;
    // The notifier wins when there is one; otherwise fetching the view also places the window and
    // brings it to the front.
    if (m_notifier)
        m_notifier->showWithImageTag(key);
    else if (ShowMsgView* view = getShowFrmView())
        view->showWithImageTag(key);
}

void DealwithMessage::showOsdDpi(int32_t level, int32_t x, int32_t y)
{
    if (!m_isOsd)
        return;
    if (m_notifier)
        m_notifier->showDpi(level, x, y);
    else if (ShowMsgView* view = getShowFrmView())
        view->showDpi(level, x, y);
}

void DealwithMessage::setOsdNotifier(std::unique_ptr<OsdNotifier> notifier)
{
    // A window already made is kept, so passing none returns to it; if there is none yet,
    // getShowFrmView makes it.
    m_notifier = std::move(notifier);
}

void DealwithMessage::prepareDisplay()
{
    // Makes repeated calls harmless: the window is built once and then reused.
    if (!m_isOsd || m_showMsgFrm || m_notifier)
        return;
    m_showMsgFrm = std::make_unique<KRNoTitleWindow>(QSize(kOsdWidth, kOsdHeight));
    m_showMsgFrm->setIsCanDrag(false);
    m_showMsgFrm->setAttribute(Qt::WA_TranslucentBackground);
    // Showing the window must not take the focus from the application in use.
    m_showMsgFrm->setAttribute(Qt::WA_ShowWithoutActivating);
    // The view decodes the display's pictures; the font of the resolution
    // is loaded now too.
    auto* view = new ShowMsgView(QRect(0, 0, kOsdWidth, 130));
    view->getStrAtt(OsdPictures::kDpiFontSize);
    m_showMsgFrm->setContentView(view);
    m_showMsgFrm->setLevel(KRWindowLevel::ScreenSaver);
    // The window system's window too, so that the first display only shows it.
    m_showMsgFrm->winId();
}

ShowMsgView* DealwithMessage::getShowFrmView()
{
    // Notifications take the window's place: there is none to show.
    if (!m_isOsd || m_notifier)
        return nullptr;
    // Centred on the primary screen, kOsdBottom above its bottom edge; the
    // layout is bottom-up, Qt top-down.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, kOsdWidth, kOsdHeight + kOsdBottom);
    const QRectF bottomUp((area.width() - kOsdWidth) / 2, kOsdBottom, kOsdWidth, kOsdHeight);
    // On a 1920 by 1080 screen, x is (1920 - 613) / 2 = 653 in whole numbers, and the top edge is
    // 1080 - 100 - 186 = 794. Adding the screen's own corner matters when the primary screen does
    // not start at 0,0.
    const QPoint origin = KRCoords::toQt(bottomUp, area.height()).topLeft().toPoint() + area.topLeft();

    // Cannot leave the window null: the conditions under which it skips building were ruled out
    // above, except that the window already exists.
    prepareDisplay();
    m_showMsgFrm->move(origin);
    // In front, but the keyboard stays where the user is typing.
    m_showMsgFrm->show();
    m_showMsgFrm->raise();
    // The cast relies on prepareDisplay, which installs a ShowMsgView as the content.
    return static_cast<ShowMsgView*>(m_showMsgFrm->contentView());
}
