/*
 * Keeps whether the mouse is present and announces its arrival and removal to other programs. On
 * arrival andDevPro first tries to start an application and posts the status only if none was
 * started; removeDevPro clears the flag and posts. The base hooks give no name, no path and no
 * wish to open anything, so a subclass has to override them before a post or a start can happen.
 */
#include "KRUSBDealwithObj.h"

#include "KRDistributedCenter.h"

#include <QProcess>
#include <QString>

#include <filesystem>
#include <system_error>

namespace {
constexpr int32_t kStatusRemoved = 100;
constexpr int32_t kStatusPresent = 101;

// Whether a process of this user runs the executable at `path`.
bool isRunning(const std::filesystem::path& path)
{
    std::error_code ec;
    // The exe links in /proc name the resolved file, so symbolic links in the wanted path must be
    // resolved before comparing. A path that cannot be resolved counts as not running.
    const auto wanted = std::filesystem::canonical(path, ec);
    if (ec)
        return false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::error_code linkError;
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", linkError);
        // Entries that are not processes, and processes whose link may not be read, give an error
        // and are passed over.
        if (!linkError && exe == wanted)
            return true;
    }
    return false;
}
} // namespace

KRUSBDealwithObj::KRUSBDealwithObj() = default;
KRUSBDealwithObj::~KRUSBDealwithObj() = default;

bool KRUSBDealwithObj::openDeviceWhenAdd()
{
    return false;
}

std::optional<std::string> KRUSBDealwithObj::notifyDevStatusStr()
{
    return std::nullopt;
}

std::optional<std::string> KRUSBDealwithObj::deviceOptionPath()
{
    return std::nullopt;
}

void KRUSBDealwithObj::dealWithMsg(const uint8_t*) {}

void KRUSBDealwithObj::didEndInit() {}

void KRUSBDealwithObj::sendDevStatus(int32_t type, int32_t value)
{
    const auto name = notifyDevStatusStr();
    if (!name)
        return;
    KRDistributedCenter::defaultCenter().post(*name, "", {{"type", type}, {"value", value}});
}

void KRUSBDealwithObj::sendDevStatus(int32_t type, const std::vector<int32_t>& values)
{
    const auto name = notifyDevStatusStr();
    if (!name)
        return;
    KRUserInfo info{{"type", type}};
    // Keys count from 1: the values 5 and 7 are posted as "value1" = 5 and "value2" = 7.
    for (size_t i = 0; i < values.size(); ++i)
        info.emplace("value" + std::to_string(i + 1), values[i]);
    KRDistributedCenter::defaultCenter().post(*name, "", info);
}

bool KRUSBDealwithObj::openDeviceOption()
{
    if (!openDeviceWhenAdd())
        return false;
    const auto path = deviceOptionPath();
    // An application that already runs gives false too, so andDevPro posts the arrival instead of
    // starting a second copy.
    if (!path || path->empty() || isRunning(*path))
        return false;
    // An application on Linux is an executable file; it is started without
    // a shell. A path that is not there starts nothing, and then the mouse
    // is still announced.
    std::error_code ec;
    const std::filesystem::path app = std::filesystem::absolute(*path, ec);
    if (ec || !std::filesystem::is_regular_file(app, ec))
        return false;
    // Detached, so the application does not end with the daemon.
    return QProcess::startDetached(QString::fromStdString(app.string()), {});
}

void KRUSBDealwithObj::removeDevPro()
{
    m_isOnDev = false;
    sendDevStatus(kStatusRemoved, kStatusRemoved);
}

void KRUSBDealwithObj::andDevPro()
{
    // Must be set for KRUSBListen to pass on reports and the later removal: it checks isOnDev()
    // before both.
    m_isOnDev = true;
    if (!openDeviceOption())
        sendDevStatus(kStatusPresent, kStatusPresent);
}
