// MorvikDaemon: the per-user background program. It follows the mouse,
// acts on the status bytes of its reports, answers the configuration
// application's messages and shows the on-screen display. It takes no
// arguments but --version and --help.
#include "AppTranslation.h"
#include "DealwithMessage.h"
#include "KRUSBListen.h"
#include "MorvikConstants/CommandReports.h"
#include "MorvikTransport/DeviceLock.h"
#include "MorvikConstants/InputReport.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikPrefs/AppPreferences.h"
#include "ProgramInfo.h"
#include "TrayIcon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

namespace {

constexpr const char kHelp[] =
    "Usage: morvik-daemon [--version] [--help]\n"
    "\n"
    "The per-user background program of the Morvik mouse. It follows the mouse\n"
    "as it is plugged in and out, acts on the buttons the mouse reports (profile,\n"
    "DPI and report-rate switches, launchers), shows the on-screen display and a\n"
    "tray icon with the active profile (morvikctl tray show|hide), and starts\n"
    "the configuration application when the mouse comes back. It also\n"
    "switches the mouse to the profile of the application that has the focus,\n"
    "by the rules that morvikctl rules edits. One daemon runs per session (it owns\n"
    "com.vexo.MorvikDaemon on the session bus); the systemd user unit and the\n"
    "autostart entry start it.\n"
    "\n"
    "Options:\n"
    "  --version    print the version and end\n"
    "  --help       print this help and end\n"
    "\n"
    "Environment:\n"
    "  MORVIK_DEVICE   hidraw (the mouse, the default) or sim:SOCKET (the\n"
    "                  virtual mouse of morvik-sim)\n"
    "  MORVIK_DEBUG    1 writes the debug lines of the log, and every report\n"
    "                  of the mouse, to stderr\n";

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = Morvik::answerInfoOption(argc, argv, "morvik-daemon", kHelp))
        return *status;
    QApplication app(argc, argv);
    // The daemon's one thread runs its event loop: a transfer never waits
    // for another program holding the mouse (it fails at once instead).
    Morvik::DeviceTransferLock::setWaitLimit(std::chrono::milliseconds(0));
    app.setApplicationName(QStringLiteral("morvik-daemon"));
    // The display's notification words in the user's language.
    MorvikTranslation::useSystemLanguage();
    // A display window closing must not end the daemon.
    app.setQuitOnLastWindowClosed(false);
    // One daemon per session: the autostart entry and the user unit may
    // both start one.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !bus.registerService(QString::fromLatin1(Morvik::Notify::kDaemonBusName))) {
        MORVIK_INFO("another daemon runs in this session");
        return 0;
    }

    KRUSBListen* listener = KRUSBListen::shareUsbListen();
    auto handler = std::make_shared<DealwithMessage>();
    listener->setSelDealMessage(handler);
    // Off the first press's path: the display is made once the loop is idle.
    QTimer::singleShot(0, [weak = std::weak_ptr<DealwithMessage>(handler)] {
        if (const auto h = weak.lock())
            h->prepareDisplay();
    });
    // The status icon: the active profile, and a menu for the profiles, the
    // application and the display.
    TrayIcon tray(
        TrayMenu::Hooks{
            [weak = std::weak_ptr<DealwithMessage>(handler)](int32_t slot) {
                const auto h = weak.lock();
                return h && h->switchProfileByUser(slot);
            },
            [weak = std::weak_ptr<DealwithMessage>(handler)] {
                const auto h = weak.lock();
                return h && h->launchAp();
            },
            [weak = std::weak_ptr<DealwithMessage>(handler)] {
                const auto h = weak.lock();
                return h && h->isOsd();
            },
            [weak = std::weak_ptr<DealwithMessage>(handler)](bool on) {
                if (const auto h = weak.lock())
                    h->setIsOsd(on);
            },
            {}},
        MorvikAction::AppPreferences::defaultPath());
    handler->setProfileListener([&tray](int32_t slot) { tray.setActiveProfile(slot); });
    // The listener keeps the handler beyond this scope: it tells the icon
    // nothing once the icon has gone.
    struct ForgetTray {
        DealwithMessage& handler;
        ~ForgetTray() { handler.setProfileListener({}); }
    } forgetTray{*handler};
    listener->setDriverIdentify("com_vexo_driver_MorvikDriver");
    listener->setProductID(Morvik::Command::kProductID);
    listener->setVendorID(Morvik::Command::kVendorID);
    listener->setPrintName("Morvik");
    listener->setIsPrintMsg(true);
    // The handler acts on the status bytes only: a report with none of them
    // set (plain motion) never wakes the daemon, unless every report is to
    // be logged.
    if (Morvik::Log::debugEnabled())
        listener->setReportLog([](const char* line) { MORVIK_DEBUG("%s", line); });
    else
        listener->setReportInterest(KRReportInterest{false, Morvik::InputReport::kFirstEventByte, Morvik::InputReport::kLastEventByte});
    // Without a way to watch the mouse the daemon is of no use: end with a
    // failure, so that the user unit's restart tries again.
    if (!listener->startListen()) {
        MORVIK_ERROR("cannot watch the mouse; ending");
        return 1;
    }

    MORVIK_DEBUG("%s", "结束");
    return 0;
}
