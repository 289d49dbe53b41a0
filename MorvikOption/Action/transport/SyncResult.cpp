/*
 * Merges the results of successive transfer steps, rebuilds one from a notification and words a
 * failure for the user. The merge is not symmetric: the right-hand side must be the later result.
 */
#include "MorvikTransport/SyncResult.h"

#include "KRNotificationCenter.h"

namespace MorvikAction {

std::string SyncResult::failureText() const
{
    // A refusal or save error is told even when no transfer failed, and hides the transfer count.
    if (!refused.empty())
        return refused;
    if (!saveError.empty())
        return saveError;
    if (ok())
        return {};
    std::string text = std::to_string(failures) + (failures == 1 ? " transfer" : " transfers") + " failed";
    if (deviceBusy)
        text += "; the mouse is busy with another program";
    else if (deviceGone)
        text += "; the mouse stopped answering";
    return text;
}

SyncResult& SyncResult::operator+=(const SyncResult& later)
{
    failures += later.failures;
    deviceGone = deviceGone || later.deviceGone;
    deviceBusy = deviceBusy || later.deviceBusy;
    // The latest error code wins, but a later success does not clear it; the two texts below keep
    // the first one set.
    if (later.error != 0)
        error = later.error;
    warnings.insert(warnings.end(), later.warnings.begin(), later.warnings.end());
    if (saveError.empty())
        saveError = later.saveError;
    if (refused.empty())
        refused = later.refused;
    return *this;
}

SyncResult SyncResult::fromNotification(const KRNotification& notification)
{
    SyncResult result;
    result.failures = notification.intValue("failures");
    result.deviceGone = notification.intValue("deviceGone") != 0;
    result.deviceBusy = notification.intValue("deviceBusy") != 0;
    result.error = notification.intValue("error");
    if (!notification.userInfo)
        return result;
    const auto text = [&](const char* key) -> std::string {
        const auto it = notification.userInfo->find(key);
        const auto* s = it == notification.userInfo->end() ? nullptr : std::get_if<std::string>(&it->second);
        return s ? *s : std::string();
    };
    const std::string warnings = text("warnings");
    for (size_t start = 0; start < warnings.size();) {
        // The last line has no newline, so npos is cut to the size. "a\nb" gives "a" and "b"; an
        // empty line in between is kept as an empty warning.
        const size_t end = std::min(warnings.find('\n', start), warnings.size());
        result.warnings.push_back(warnings.substr(start, end - start));
        start = end + 1;
    }
    result.saveError = text("saveError");
    result.refused = text("refused");
    return result;
}

} // namespace MorvikAction
