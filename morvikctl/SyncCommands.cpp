#include "SyncCommands.h"

#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikTransport/MorvikTiming.h"
#include "TransferProgress.h"

#include <cstdio>

namespace MorvikCtl {

namespace {

using namespace MorvikAction;

// Commands of one button area: five bytes per button plus its macro.
int buttonCommands(const _Morvik_PROFILE& p)
{
    int n = Morvik::kButtonCount * 5 + 1;
    for (const auto& btn : p.btnInfo)
        if (static_cast<uint8_t>(btn.FuncTableId) == Morvik::kTableMacro)
            if (const auto macro = getMacroById(static_cast<int32_t>(btn.MacroID)))
                n += 4 + macro->getMacroCount();
    return n;
}
constexpr int kLightCommands = Morvik::kLightZoneCount + 1;
constexpr int kSettingCommands = 1 + 2 * Morvik::kDpiStageCount + 1;
// Reads of one profile: 5 per button, 3 more per macro button, lights, settings.
constexpr int kProfileReads = Morvik::kButtonCount * 5 + Morvik::kLightZoneCount + 1 + 2 * Morvik::kDpiStageCount;

// The catalogue, the macro library and the profiles of the data folder.
ProfieController& loadProfiles()
{
    initMenuList();
    return ProfieController::getShareProCon();
}

// Makes the saved profile of `slot` the working copy the write procedures take.
void selectSlot(ProfieController& controller, int slot)
{
    controller.setCurrFWProfileIndex(slot);
    controller.setSelectByIndex(slot);
}

// Tells the user what a procedure's result says: its warnings as lines on
// standard error, and its failure as the one line of a Failure (which main
// prefixes with the command's name).
void report(const SyncResult& result)
{
    for (const std::string& line : result.warnings)
        std::fprintf(stderr, "morvikctl: warning: %s\n", line.c_str());
    if (result.ok())
        return;
    std::string text = result.failureText();
    if (result.failures > 0 && !result.deviceBusy && result.error != 0)
        text += " (" + transferErrorText(result.error) + ")";
    throw Failure(text);
}

// Runs one write procedure on the saved profile of the slot.
int writeSlot(Args args, const char* label, int (*commands)(const _Morvik_PROFILE&), SyncResult (*procedure)())
{
    const int slot = profileArg(args);
    connectMouse();
    ProfieController& controller = loadProfiles();
    // A missing, short or unreadable slot file reads as zeros: never give
    // the mouse those.
    const auto& profiles = controller.profileArr();
    if (slot >= static_cast<int>(profiles.size()) || !profiles[slot]->isComplete())
        throw Failure(ProfieController::slotFileName(slot + 1) + " is missing, short or unreadable in "
                      + controller.sysProPath().string() + "; nothing written (read-all fetches it)");
    selectSlot(controller, slot);
    SyncResult result;
    {
        TransferProgress progress(label, commands(selProfile()));
        result = procedure();
    }
    report(result);
    return kOk;
}

} // namespace

int cmdReadAll(Args args)
{
    if (!args.empty())
        throw UsageError("read-all takes no arguments");
    // Nothing is read from the mouse that cannot be kept.
    if (const std::string problem = ProfieController::folderProblemOf(ProfieController::profileFolder());
        !problem.empty())
        throw Failure("profiles cannot be saved: " + problem);
    connectMouse();
    ProfieController& controller = loadProfiles();
    SyncResult result;
    {
        TransferProgress progress("read-all", Morvik::kProfileCount * kProfileReads);
        if (Morvik::Timing::scaled(kReadAllWait) >= std::chrono::seconds(1))
            progress.note("waiting for the mouse");
        result = getAllFWData();
    }
    report(result);
    std::printf("read 5 profiles into %s\n", controller.sysProPath().c_str());
    announceSettingsChanged();
    return kOk;
}

int cmdApply(Args args)
{
    return writeSlot(args, "apply",
                     [](const _Morvik_PROFILE& p) { return buttonCommands(p) + kLightCommands + kSettingCommands; },
                     applyFWData);
}

int cmdWriteButtons(Args args)
{
    return writeSlot(args, "write-buttons", buttonCommands, setCurrBtnInfoToDevice);
}

int cmdWriteLights(Args args)
{
    return writeSlot(args, "write-lights", [](const _Morvik_PROFILE&) { return kLightCommands; }, setCurrColorToDev);
}

int cmdWriteSettings(Args args)
{
    return writeSlot(args, "write-settings", [](const _Morvik_PROFILE&) { return kSettingCommands; },
                     setCurrSettingToDev);
}

int cmdActiveProfile(Args args)
{
    // --slot: the mouse's own slot number, for scripts that count from 0.
    const bool asSlot = args.size() == 1 && args[0] == "--slot";
    if (!args.empty() && !asSlot)
        throw UsageError("active-profile takes only --slot");
    connectMouse();
    int32_t slot = 0;
    requireTransfer(tryGetFWProfile(slot), "reading the active profile");
    std::printf("%d\n", asSlot ? slot : slot + 1);
    return kOk;
}

} // namespace MorvikCtl
