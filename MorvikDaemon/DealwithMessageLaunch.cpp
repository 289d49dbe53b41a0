// Launcher buttons and the restart of the configuration application.
#include "AppLauncher.h"
#include "DealwithMessage.h"
#include "KRAction.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikProfiles/ProfieController.h"

namespace {
constexpr int32_t kSlots = 5;
constexpr int32_t kButtons = 8;  // the mouse counts a ninth position; it has no record
} // namespace

bool DealwithMessage::checkApLaunch()
{
    return AppLauncher::isOptionAppRunning();
}

void DealwithMessage::dealyLaunchAp(int32_t slot, int32_t btnIndex)
{
    // The checks keep both indices inside profileArr() and btnInfo: slot 5 is refused, and so is
    // the ninth mouse position, which arrives as index 8.
    if (slot < 0 || slot >= kSlots || btnIndex < 0 || btnIndex >= kButtons)
        return;
    const auto& profiles = ProfieController::getShareProCon().profileArr();
    // A slot below kSlots can still lie past the end of a shorter array or hold an empty entry, so
    // both are checked before the dereference.
    if (static_cast<size_t>(slot) >= profiles.size() || !profiles[static_cast<size_t>(slot)])
        return;
    // button refers into this local copy, so record has to outlive its use below.
    const _Morvik_PROFILE record = profiles[static_cast<size_t>(slot)]->profileData();
    const _BTN_INFO& button = record.btnInfo[btnIndex];
    const auto path = KRAction::getStrFromChar(button.app_path, sizeof button.app_path);
    if (path)
        launchAppByPath(*path);
}

void DealwithMessage::launchAppByPath(const std::string& path)
{
    // An empty path is still passed on, but its failure is not logged.
    if (!AppLauncher::openPath(path) && !path.empty())
        MORVIK_DEBUG("nothing opened for %s", path.c_str());
}

bool DealwithMessage::launchAp()
{
    const auto app = AppLauncher::findOptionApp();
    if (!app) {
        MORVIK_WARNING("cannot restart the configuration application: %s is not installed",
                       AppLauncher::kOptionProgram);
        return false;
    }
    // False therefore means either that no application was found or that opening it failed.
    return AppLauncher::openPath(app->string());
}
