/*
 * Moves a mouse's state between the device, the data folder and one backup file. For a backup,
 * in-process state is gathered first, then overlaid with what the device reports, encoded, decoded
 * once as a trial and written. For a restore, the checks come first, then the files, then the
 * mouse, so a mouse failure finds the files already replaced. The profile controller and the macro
 * library are shared objects that the file steps change in place, which ties those steps to the
 * thread that owns them. Refusals travel as strings in which empty means success.
 */
#include "MorvikBackup/Backup.h"

#include "KRAction.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikProfiles/SysPreferences.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/ProfileValue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace MorvikAction::Backup {

namespace {

constexpr const char* kNoMouse = "no Morvik mouse found";

// The text carries no ending of its own, because gatherSources adds "; no backup written" and
// restoreRefusal adds "; nothing written".
std::string libraryRefusal()
{
    const auto& problem = macroLibraryProblem();
    return problem ? "the macro library cannot be read (" + *problem + ")" : std::string();
}

// The saved profile of a slot, or a blank one when the folder has none.
ProfileValue savedProfile(int slot)
{
    const auto& profiles = ProfieController::getShareProCon().profileArr();
    // The size is tested before the index, and a null entry counts as missing. The profile is
    // returned by value, so gatherSources can alter it without touching the controller's own.
    if (static_cast<size_t>(slot) < profiles.size() && profiles[static_cast<size_t>(slot)])
        return *profiles[static_cast<size_t>(slot)];
    ProfileValue blank;
    blank.setProfileId(slot);
    return blank;
}

// The preferences file as it is; none (with a warning) when there is none
// or it cannot be read. Read as every reader of the file reads it, so that
// a FIFO or a device in its place is refused at once.
std::optional<std::string> preferencesText(std::vector<std::string>& warnings)
{
    const AppPreferences prefs;
    std::string why;
    auto text = prefs.readableText(&why);
    // No text with an empty reason passes in silence; a stated reason becomes a warning. Either
    // way the backup goes on without preferences.
    if (!text && !why.empty())
        warnings.push_back(prefs.path().string() + " cannot be read (" + why + "); the backup holds no preferences");
    return text;
}

// The profile files of the folder beyond the five slots, by name, with the
// macros their buttons play. Files that are not whole profile files are no
// profiles: the application never reads them either.
std::vector<std::pair<std::string, std::set<int32_t>>> furtherProfilesPlaying()
{
    std::set<std::string> slotFiles;
    // File names count slots from 1, while the indexes elsewhere in these functions start at 0.
    for (int n = 1; n <= Morvik::kProfileCount; ++n)
        slotFiles.insert(ProfieController::slotFileName(n));
    std::vector<std::pair<std::string, std::set<int32_t>>> files;
    std::error_code ec;
    // Opening and advancing both report through ec instead of throwing: a folder that cannot be
    // opened, or fails midway, ends the walk with the files found so far.
    for (fs::directory_iterator it(ProfieController::profileFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Trouble with a single file is kept apart from the walk's own error. When file_size fails
        // it returns the largest possible value, which never equals kFileSize, so that file is
        // skipped.
        std::error_code fileEc;
        if (path.extension() != ".pro" || slotFiles.contains(name) || !fs::is_regular_file(path, fileEc)
            || fs::file_size(path, fileEc) != ProfileValue::kFileSize)
            continue;
        // The right size alone does not make a profile: the parser may still turn the file down.
        const auto profile = ProfileValue::initWithPath(path);
        if (!profile)
            continue;
        // A set, so a macro on several buttons counts once. An identifier of 0 means the button
        // plays no macro and is not added.
        std::set<int32_t> ids;
        for (const _BTN_INFO& btn : profile->profileData().btnInfo)
            if (const int32_t id = macroPlayedBy(btn))
                ids.insert(id);
        if (!ids.empty())
            files.emplace_back(name, std::move(ids));
    }
    // A directory walk has no fixed order. Sorting by name makes the list repeatable, and
    // macrosRemovedBy passes that order on.
    std::sort(files.begin(), files.end());
    return files;
}

Outcome failed(std::string why)
{
    Outcome outcome;
    outcome.error = std::move(why);
    return outcome;
}

} // namespace

// The images must already have passed decode, since each one is parsed and used here without a
// further test. Slots and the active profile count from 0, the messages from 1: activeProfile 2 is
// reported as profile 3.
Outcome restoreMouse(const MouseBackup& backup)
{
    Outcome outcome;
    // The whole restore as one write: no other program's write between its
    // profiles, nor between the last profile and the switch.
    const WriteHold mouse;
    // Nothing has been sent when the hold is refused. The message names profile 1 because that is
    // the write that would have come first.
    if (mouse.busy()) {
        outcome.error = "writing profile 1 to the mouse: " + busyResult().failureText();
        return outcome;
    }
    for (int s = 0; s < Morvik::kProfileCount; ++s) {
        const SyncJob job{ProfileValue::fromFileBytes(backup.images[static_cast<size_t>(s)])->profileData(), s};
        // Three transfers per slot, and the first failure ends the whole restore. If the second
        // transfer fails for s = 2, profiles 1 and 2 have been sent in full and profile 3 in part.
        for (SyncResult (*procedure)(const SyncJob&) : {Job::setBtnInfoToDevice, Job::setColorToDevice, Job::setSettingToDev}) {
            const SyncResult result = procedure(job);
            // Collected before the result is tested, so that the warnings of a failing transfer
            // still reach the caller.
            outcome.warnings.insert(outcome.warnings.end(), result.warnings.begin(), result.warnings.end());
            if (!result.ok()) {
                outcome.error = "writing profile " + std::to_string(s + 1) + " to the mouse: " + result.failureText();
                return outcome;
            }
        }
    }
    // The switch comes last, when the contents of each slot have been sent. Zero means success.
    if (const int error = trySetProfileToDevice(backup.activeProfile))
        outcome.error = "making profile " + std::to_string(backup.activeProfile + 1)
                        + " active failed: " + transferErrorText(error);
    return outcome;
}

// Works in three stages: library, profiles, preferences. Each of the first two keeps what it needs
// to undo itself, and a failing profile save also undoes the library stage. The slots must exist
// and be non-null, which restoreRefusal establishes beforehand.
std::string restoreFiles(const MouseBackup& backup)
{
    // The library first: a failure there leaves every file as it was. The
    // library in memory follows what is on disk.
    auto& library = macroListArrs();
    // Copies the list of pointers, not the macros. That is enough for going back, because the
    // restore builds new MacroInfo objects and leaves the old ones unaltered.
    const auto oldLibrary = library;
    const fs::path menuFile = sysPath() / kMenuFileName;
    // Read before saveMenuList replaces the file, since these bytes are what a failed profile save
    // puts back.
    const std::optional<std::string> oldMenuFile = KRAction::readWholeFile(menuFile);
    // Pairs each swap of the list with refreshMenuList, on the way in and on the way back. The
    // argument is taken by value, so it accepts both the moved new list and the constant old one.
    const auto useLibrary = [&library](auto macros) {
        library = std::move(macros);
        refreshMenuList();
    };
    std::vector<std::shared_ptr<MacroInfo>> restored;
    for (const MacroInfo& macro : backup.macros)
        restored.push_back(std::make_shared<MacroInfo>(macro));
    // saveMenuList is given no list, so the library in memory has to be exchanged before the save.
    useLibrary(std::move(restored));
    if (!saveMenuList()) {
        useLibrary(oldLibrary);
        return "the macro library could not be saved in " + menuFile.string();
    }

    ProfieController& controller = ProfieController::getShareProCon();
    const auto& profiles = controller.profileArr();
    std::vector<ProfileValue> previous;
    for (int s = 0; s < Morvik::kProfileCount; ++s) {
        auto& slot = profiles[static_cast<size_t>(s)];
        // The old value is copied before the slot is overwritten; it serves the rollback below and
        // supplies the path.
        previous.push_back(*slot);
        *slot = *ProfileValue::fromFileBytes(backup.images[static_cast<size_t>(s)]);
        // The profile parsed from the image takes over the path the slot had, so restoring
        // contents does not change which file the slot belongs to.
        slot->setPathName(previous.back().pathName());
    }
    std::string why;
    std::error_code ec;
    if (!controller.saveToSys(&why)) {
        // The profiles on disk are unchanged: so are those in memory, and
        // the library goes back to the one they were made with.
        for (size_t s = 0; s < previous.size(); ++s)
            *profiles[s] = previous[s];
        useLibrary(oldLibrary);
        // With old bytes, write them back; without, the file is new and is removed. remove returns
        // false with no error when nothing was there, which also counts as put back.
        const bool putBack = oldMenuFile ? KRAction::writeFileAtomically(menuFile, *oldMenuFile)
                                         : fs::remove(menuFile, ec) || !ec;
        if (!putBack)
            why += "; the macro library of the backup stays in " + menuFile.string();
        return why;
    }
    controller.refreshSelProfileFromData();
    // The library and profiles are already saved here. A failure from this point is returned
    // without undoing them, and restore then leaves the mouse alone.
    if (backup.preferences) {
        const fs::path path = AppPreferences::defaultPath();
        std::error_code ec;
        // The result is not examined, because a folder that is still missing makes the write below
        // fail.
        fs::create_directories(path.parent_path(), ec);
        if (!KRAction::writeFileAtomically(path, *backup.preferences))
            return "cannot write " + path.string() + ": " + std::strerror(errno);
    }
    return {};
}

Sources gatherSources()
{
    Sources sources;
    // A refusal leaves the other members empty, so a caller has to look at it before using them,
    // as writeBackup does.
    if (std::string why = libraryRefusal(); !why.empty()) {
        sources.refusal = why + "; no backup written";
        return sources;
    }
    for (int s = 0; s < Morvik::kProfileCount; ++s) {
        ProfileValue profile = savedProfile(s);
        // The record is taken out, completed and put back, so that fileBytes yields an image with
        // the filled-in pointer settings. All this happens on a copy of the slot's profile.
        _Morvik_PROFILE record = profile.profileData();
        fillSysPreSettings(record);
        profile.setProfileData(record);
        sources.saved[static_cast<size_t>(s)] = profile.fileBytes();
    }
    for (const auto& macro : macroListArrs())
        sources.macros.push_back(*macro);
    sources.preferences = preferencesText(sources.warnings);
    return sources;
}

std::string targetRefusal(const fs::path& file)
{
    std::string why;
    // Called only for its verdict: the resolved target itself is not kept.
    if (!KRAction::resolveWriteTarget(file, &why))
        return "cannot write " + file.string() + ": " + why + "; no backup written";
    return {};
}

// The inexpensive refusals come first, and the file is written last, once the whole document
// exists and has been decoded. The function works on the gathered copies rather than the shared
// profiles, which is what frees it from their thread.
Outcome writeBackup(const Sources& sources, const fs::path& file)
{
    if (!sources.refusal.empty())
        return failed(sources.refusal);
    // Before the mouse is read: a target no backup can be written to is
    // known at once.
    if (std::string why = targetRefusal(file); !why.empty())
        return failed(why);
    if (!checkListenDev())
        return failed(kNoMouse);
    // Each slot is read starting from its saved profile: what the mouse does
    // not hold (the name, the pointer settings) comes from there.
    std::array<std::shared_ptr<ProfileValue>, Morvik::kProfileCount> profiles;
    // Parsed from the gathered bytes, one record per slot; readAllFWData gets these as its
    // starting point.
    std::array<_Morvik_PROFILE, Morvik::kProfileCount> start{};
    for (size_t s = 0; s < profiles.size(); ++s) {
        profiles[s] = ProfileValue::fromFileBytes(sources.saved[s]);
        start[s] = profiles[s]->profileData();
    }
    ReadProfiles read;
    const SyncResult result = readAllFWData(start, read);
    if (!result.ok())
        return failed("reading the mouse: " + result.failureText() + "; no backup written");
    Outcome outcome;
    outcome.warnings = sources.warnings;
    MouseBackup backup;
    for (size_t s = 0; s < profiles.size(); ++s) {
        // Success of the read as a whole is not taken as proof for each slot, so each is tested
        // before its value is used.
        if (!read[s])
            return failed("profile " + std::to_string(s + 1) + " could not be read from the mouse; no backup written");
        // Only the record is replaced. The rest of the profile stays as saved, and fileBytes then
        // joins both into a full file image.
        profiles[s]->setProfileData(*read[s]);
        backup.images[s] = profiles[s]->fileBytes();
    }
    // Fills the zero-based number through its reference and returns 0 on success.
    if (const int error = tryGetFWProfile(backup.activeProfile))
        return failed("reading the active profile failed: " + transferErrorText(error) + "; no backup written");
    backup.macros = sources.macros;
    backup.preferences = sources.preferences;
    const QByteArray document = encode(backup);
    // A backup that could not be restored is worth nothing: say so now.
    if (std::string why; !decode(document, &why))
        return failed("this backup could not be restored (" + why + "); no backup written");
    if (std::string why; !KRAction::writeFileAtomically(file, document.toStdString(), &why))
        return failed("cannot write " + file.string() + ": " + why + "; no backup written");
    return outcome;
}

Outcome backupTo(const fs::path& file)
{
    // Both halves run on the calling thread, so that must be the thread that owns the profiles.
    return writeBackup(gatherSources(), file);
}

std::optional<MouseBackup> readBackupFile(const fs::path& file, std::string* why)
{
    // Puts the file's name before the reason and yields the empty result. The caller may pass a
    // null why and learn only that the file was refused.
    const auto refuse = [&](const std::string& line) {
        if (why)
            *why = file.string() + ": " + line;
        return std::nullopt;
    };
    std::error_code ec;
    // Follows symbolic links. A folder or a FIFO gets the same answer as a missing file, and is
    // never opened for reading.
    if (!fs::is_regular_file(file, ec))
        return refuse("no such file");
    // Asked before reading, so that an oversized file is not loaded into memory first.
    if (const auto size = fs::file_size(file, ec); ec || size > static_cast<uintmax_t>(kMaxFileSize))
        return refuse("larger than any backup (" + std::to_string(kMaxFileSize) + " bytes at most)");
    const auto bytes = KRAction::readWholeFile(file);
    if (!bytes)
        return refuse(std::string("cannot be read: ") + std::strerror(errno));
    std::string line;
    auto backup = decode(QByteArray::fromStdString(*bytes), &line);
    if (!backup)
        return refuse(line);
    // Preferences their reader would not take would be written, then moved
    // aside at the next start.
    if (backup->preferences && !AppPreferences::isReadableText(*backup->preferences))
        return refuse("the preferences are not a property list");
    return backup;
}

std::vector<RemovedMacro> macrosRemovedBy(const MouseBackup& backup)
{
    // Identifier and name must both match. If the library holds 5 "Jump" and the backup 5 "Fire",
    // then "Jump" counts as removed, because 5 will mean something else.
    std::set<std::pair<int32_t, std::string>> kept;
    for (const MacroInfo& macro : backup.macros)
        kept.emplace(macro.macroId, macro.nameStr);
    std::vector<RemovedMacro> removed;
    for (const auto& macro : macroListArrs())
        if (macro && !kept.contains({macro->macroId, macro->nameStr}))
            removed.push_back({macro->macroId, macro->nameStr, {}});
    // Nothing is lost, so the profile folder need not be searched.
    if (removed.empty())
        return removed;
    // A button holds an identifier and no name, so the match is by identifier alone. Files are the
    // outer loop, which leaves each playedBy list in name order.
    for (const auto& [file, ids] : furtherProfilesPlaying())
        for (RemovedMacro& macro : removed)
            if (ids.contains(macro.id))
                macro.playedBy.push_back(file);
    return removed;
}

std::string removedMacrosText(const std::vector<RemovedMacro>& removed)
{
    if (removed.empty())
        return {};
    std::string text = "removes " + std::to_string(removed.size()) + (removed.size() == 1 ? " macro" : " macros")
                       + " from the library: ";
    for (size_t i = 0; i < removed.size(); ++i) {
        const RemovedMacro& macro = removed[i];
        text += (i ? ", " : "") + std::to_string(macro.id) + " \"" + macro.name + "\"";
        // The first file opens the bracket and later ones follow a comma: two files give " (played
        // by A.pro, B.pro)". A macro without files gets no bracket.
        for (size_t f = 0; f < macro.playedBy.size(); ++f)
            text += (f ? ", " : " (played by ") + macro.playedBy[f];
        if (!macro.playedBy.empty())
            text += ")";
    }
    // Names and file names come from files: the line stays one line.
    return oneLine(text);
}

// The data folder, the loaded profiles and the library are tested before the mouse. restoreFiles
// relies on the slot test, as it writes through each slot's pointer.
std::string restoreRefusal()
{
    ProfieController& controller = ProfieController::getShareProCon();
    if (const std::string problem = controller.folderProblem(); !problem.empty())
        return "profiles cannot be saved: " + problem + "; nothing written";
    const auto& profiles = controller.profileArr();
    // The size test must stand first: it keeps begin() + kProfileCount inside the list.
    if (profiles.size() < Morvik::kProfileCount
        || std::any_of(profiles.begin(), profiles.begin() + Morvik::kProfileCount, [](const auto& p) { return !p; }))
        return "no profiles were loaded from " + controller.sysProPath().string() + "; nothing written";
    if (std::string why = libraryRefusal(); !why.empty())
        return why + "; nothing written";
    if (!checkListenDev())
        return std::string(kNoMouse) + "; nothing written";
    return {};
}

// The mouse is written only after the files succeed. When the mouse then fails, the restored files
// stay, and the outcome carries the error.
Outcome restore(const MouseBackup& backup)
{
    if (std::string why = restoreRefusal(); !why.empty())
        return failed(why);
    if (std::string why = restoreFiles(backup); !why.empty())
        return failed(why);
    Outcome outcome = restoreMouse(backup);
    if (!outcome.ok())
        MORVIK_WARNING("restore: %s", outcome.error.c_str());
    return outcome;
}

} // namespace MorvikAction::Backup
