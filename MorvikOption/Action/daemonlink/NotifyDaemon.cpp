/*
 * Builds the numbered messages the application puts on the session bus, and the end-of-transfer
 * notices it posts inside its own process. The bus senders end in post(), and the profile, mode,
 * DPI and rate ones are message 111 with the kind as first value. The one state kept between calls
 * is what message 130 last said, so that repeats stay off the bus.
 */
#include "MorvikDaemonLink/NotifyDaemon.h"

#include <optional>

#include "KRDistributedCenter.h"
#include "KRNotificationCenter.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikRuntime/MorvikLog.h"

#include <string>

namespace MorvikAction {

using namespace Morvik::Notify;

namespace {

void post(int32_t code, const KRUserInfo& info)
{
    // Posting reports nothing to the caller: the daemon may not be running.
    if (!KRDistributedCenter::defaultCenter().post(kMorvikSettingChange, std::to_string(code), info))
        MORVIK_DEBUG("message %d not sent: no session bus", code);
}

} // namespace

void sendMessageToDaemon(int32_t code)
{
    post(code, {});
}

void sendMessageToDaemon(int32_t code, const std::vector<int32_t>& values)
{
    KRUserInfo info;
    for (size_t i = 0; i < values.size(); ++i) {
        // Keys count from 1 while the index counts from 0: {3, 2, 16, 16} goes out as value1=3,
        // value2=2, value3=16, value4=16.
        const std::string key = "value" + std::to_string(i + 1);
        if (code == kMsgOsdSwitch)
            info.emplace(key, values[i] != 0);
        else
            info.emplace(key, values[i]);
    }
    post(code, info);
}

void sendProfileChangeToDaemon(int32_t slot)
{
    sendMessageToDaemon(kMsgShowChange, {kShowProfile, slot});
}

void sendModeChangeToDaemon(int32_t mode)
{
    sendMessageToDaemon(kMsgShowChange, {kShowLightMode, mode});
}

void sendDPiChangeToDaemon(int32_t level, int32_t x, int32_t y)
{
    // X and Y go out unscaled, so the caller passes hundreds of DPI: 16 for 1600.
    sendMessageToDaemon(kMsgShowChange, {kShowDpi, level, x, y});
}

void sendRateChangeToDaemon(int32_t rateIndex)
{
    sendMessageToDaemon(kMsgShowChange, {kShowRate, rateIndex});
}

void sendRelaunchDaemon()
{
    sendMessageToDaemon(kMsgRelaunch);
}

namespace {
// What message 130 said last to the running daemon; none before the first
// and after the daemon started again (a new daemon knows nothing of it).
std::optional<bool>& unappliedSaid()
{
    static std::optional<bool> said;
    return said;
}
} // namespace

void sendUnappliedChangesToDaemon(bool unapplied)
{
    std::optional<bool>& said = unappliedSaid();
    // An empty optional equals neither true nor false, so a first call with false is sent too.
    if (said == unapplied)
        return;
    // Remembered whether or not the post got through; a restarted daemon is told again only after
    // forgetUnappliedChangesSaid.
    said = unapplied;
    sendMessageToDaemon(kMsgUnappliedChanges, {unapplied ? 1 : 0});
}

void forgetUnappliedChangesSaid()
{
    unappliedSaid().reset();
}

void sendHideLoadView(int32_t value)
{
    KRNotificationCenter::defaultCenter().post({kNotify_HideLoad_Event, value, std::nullopt});
}

void sendHideLoadView(int32_t value, const SyncResult& result)
{
    // Joined without a trailing newline: "a" and "b" become "a\nb", and no warnings give an empty
    // string.
    std::string warnings;
    for (const std::string& line : result.warnings)
        warnings += (warnings.empty() ? "" : "\n") + line;
    // These keys and value types are what SyncResult::fromNotification has to find, so change both
    // sides together.
    KRUserInfo info{{"failures", int32_t{result.failures}},
                    {"deviceGone", result.deviceGone},
                    {"deviceBusy", result.deviceBusy},
                    {"error", int32_t{result.error}},
                    {"warnings", warnings},
                    {"saveError", result.saveError},
                    {"refused", result.refused}};
    KRNotificationCenter::defaultCenter().post({kNotify_HideLoad_Event, value, std::move(info)});
}

} // namespace MorvikAction
