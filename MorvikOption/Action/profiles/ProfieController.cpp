/*
 * Holds the list of mouse profiles and the selected one, and moves their data between files,
 * profile objects and one shared working record, selProfile(). Construction first finishes an
 * interrupted save, then loads the factory profiles, then fills the list with one entry for each
 * slot. Selecting by index writes the working record back into the old profile before copying the
 * new one out; edits made in that record stay out of the profile until such a write-back.
 * saveToSys writes what the profile objects hold, so saveSelProfileToData must run first if
 * current edits are to be saved.
 */
#include "MorvikProfiles/ProfieController.h"

#include "KRAction.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikProfiles/ProfileFileSet.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProfilesFolder = "Profiles";
// Earlier versions saved into a whole new folder beside this one and
// swapped the folders; a crash in that swap left these two.
constexpr const char* kStagingSuffix = ".saving";
constexpr const char* kOldSuffix = ".old";

// Gives a sibling: "/a/Profiles" and ".old" make "/a/Profiles.old". The path must not end in a
// slash, or the result would lie inside the folder.
fs::path withSuffix(const fs::path& p, const char* suffix)
{
    return p.parent_path() / (p.filename().string() + suffix);
}

// The file a further (not slot) profile is saved to: its name and ".pro".
// A stored name comes from a file and may hold anything: it must never lead
// out of the folder, so separators become "_" and the names "." and ".."
// are not used as such; nor may it take a slot's file.
std::string profileFileName(const std::string& name)
{
    std::string file = name;
    for (char& c : file)
        if (c == '/' || c == '\0')
            c = '_';
    if (file.empty() || file == "." || file == "..")
        file = "_" + file;
    // A profile named "Default2" is saved as "_Default2.pro". Slot names start with "D", so the
    // added underscore cannot lead to another slot's file and one pass is enough.
    for (int n = 1; n <= Morvik::kProfileCount; ++n)
        if (file + ".pro" == ProfieController::slotFileName(n))
            file = "_" + file;
    return file + ".pro";
}

} // namespace

// Callers share one record by reference: a write is seen by all of them at once, while the
// selected profile object keeps its old data.
_Morvik_PROFILE& selProfile()
{
    static _Morvik_PROFILE working{};
    return working;
}

std::string ProfieController::slotFileName(int n)
{
    return "Default" + std::to_string(n) + ".pro";
}

ProfieController& ProfieController::getShareProCon()
{
    static ProfieController shareProfileController;
    return shareProfileController;
}

ProfieController::ProfieController() : ProfieController(MorvikAction::resourceDir()) {}

ProfieController::ProfieController(fs::path resourceFolder)
{
    m_sysProPath = profileFolder();
    // Must come before anything creates the profile folder, as folderProblemOf does: once that
    // folder exists, recovery leaves the other two alone.
    recoverInterruptedSave();
    if (const std::string problem = folderProblem(); !problem.empty())
        MORVIK_WARNING("%s", problem.c_str());
    else
        ProfileFileSet::settle(m_sysProPath);
    for (int n = 1; n <= Morvik::kProfileCount; ++n) {
        auto profile = ProfileValue::initWithPath(resourceFolder / slotFileName(n));
        if (!profile)
            MORVIK_WARNING("factory profile %s missing in %s", slotFileName(n).c_str(), resourceFolder.c_str());
        // A missing factory profile is stored as null, not skipped, so entry n - 1 stays slot n's.
        // defaultProfile can therefore return null although the list has entries.
        m_defaultProfileArrs.push_back(std::move(profile));
    }
    refreshProfile();
}

// Earlier versions swapped a new folder in with one atomic exchange, or
// where the file system cannot exchange, renamed the old folder away first.
// A crash between those two renames left no profile folder: take the
// complete new set, else the old one. Saves no longer make these folders:
// beside an existing profile folder they may be the user's, and stay.
void ProfieController::recoverInterruptedSave()
{
    std::error_code ec;
    const fs::path staging = withSuffix(m_sysProPath, kStagingSuffix);
    const fs::path old = withSuffix(m_sysProPath, kOldSuffix);
    // Anything under the profile folder's name, even a dangling link, stops recovery. So does a
    // missing old folder, since a staging folder alone is not what the swap left behind.
    if (fs::exists(fs::symlink_status(m_sysProPath, ec)) || !fs::is_directory(old, ec))
        return;
    if (fs::is_directory(staging, ec)) {
        // The old set is deleted only once the new one is in place; if the rename fails, both
        // stay.
        fs::rename(staging, m_sysProPath, ec);
        if (!ec)
            fs::remove_all(old, ec);
    } else {
        fs::rename(old, m_sysProPath, ec);
    }
}

// Rebuilds the list from the slot files alone: further profiles and changes held only in memory
// are lost. With no current profile left, the next selection cannot write the old working record
// into a freshly loaded profile.
void ProfieController::refreshProfile()
{
    m_profileArr.clear();
    m_currProfile.reset();  // the old objects are gone; callers select again
    std::error_code ec;
    // Without the folder the list stays empty, and saveToSys refuses to save an empty list.
    if (!fs::is_directory(m_sysProPath, ec))
        return;
    // Slot n's profile is the one in slot n's file, whatever name and
    // identifier are stored inside (a copied or renamed file must never move
    // another slot): list entry n, identifier n, and the stored name only as
    // the display name.
    for (int n = 1; n <= Morvik::kProfileCount; ++n) {
        const fs::path file = m_sysProPath / slotFileName(n);
        ProfilePtr profile = fs::is_regular_file(file, ec) ? ProfileValue::initWithPath(file) : nullptr;
        // A slot without a usable file still gets an entry; skipping it would move the later slots
        // down by one and save them to the wrong files.
        if (!profile)
            profile = std::make_shared<ProfileValue>();
        if (profile->name().empty())
            profile->setName("Default" + std::to_string(n));
        // Identifiers count from 0: "Default3.pro" becomes list entry 2 with identifier 2.
        profile->setProfileId(n - 1);
        m_profileArr.push_back(std::move(profile));
    }
}

// The position decides before the name: an entry in the first kProfileCount places gets that
// slot's file, whatever it is called. Erasing or sorting entries thus changes where they are
// saved; with entry 0 gone, the former second profile goes to "Default1.pro". The profile must not
// be null.
std::string ProfieController::fileNameOf(const ProfilePtr& profile) const
{
    const int i = indexOf(profile);
    if (i >= 0 && i < Morvik::kProfileCount)
        return slotFileName(i + 1);
    return profileFileName(profile->name());
}

int ProfieController::indexOf(const ProfilePtr& profile) const
{
    if (!profile)
        return kNotFound;
    // Compares pointers, so another object with equal data is not found.
    const auto it = std::find(m_profileArr.begin(), m_profileArr.end(), profile);
    return it == m_profileArr.end() ? kNotFound : static_cast<int>(it - m_profileArr.begin());
}

void ProfieController::setCurrFWProfileIndex(int32_t slot)
{
    if (slot < 0 || slot >= Morvik::kProfileCount)
        return;
    m_currFWProfileIndex = slot;
    // m_fwProfileID holds a profile identifier for each slot, not a list position.
    ProfilePtr profile = getProValueByProid(static_cast<int32_t>(m_fwProfileID[slot]));
    if (!profile)
        profile = getFirstDefaultProfile();
    // A factory profile is not in the list, so indexOf gives kNotFound for it. setSelectByIndex
    // then finds no default profile either, and clears the selection unless the list is empty.
    if (!profile)
        profile = defaultProfile();
    setSelectByIndex(indexOf(profile));
    // The cache may hold the former slot's factory profile; the next defaultProfile call picks the
    // one for this slot.
    m_defaultProfile.reset();
}

void ProfieController::setSelectByIndex(int32_t index)
{
    // Must come before the copy below, which would overwrite the edits. Selecting the same index
    // again therefore keeps them.
    if (m_currProfile)
        m_currProfile->setProfileData(selProfile());
    m_currProfileId = index;
    if (index >= 0 && index < getProfileCount()) {
        m_currProfile = m_profileArr[index];
        selProfile() = m_currProfile->profileData();
    } else if (!m_profileArr.empty()) {
        // An index out of range selects the first default profile; if there is none, the selection
        // is cleared and the working record zeroed.
        m_currProfile = getFirstDefaultProfile();
        selProfile() = m_currProfile ? m_currProfile->profileData() : _Morvik_PROFILE{};
    }
}

void ProfieController::saveSelProfileToData()
{
    if (m_currProfile)
        m_currProfile->setProfileData(selProfile());
}

// Drops edits in the working record that were not written back.
void ProfieController::refreshSelProfileFromData()
{
    if (m_currProfile)
        selProfile() = m_currProfile->profileData();
}

void ProfieController::resetCurrFwToDef()
{
    if (m_currFWProfileIndex >= 0 && m_currFWProfileIndex < Morvik::kProfileCount)
        resetToDefault();
}

void ProfieController::resetToDefault()
{
    if (!m_currProfile)
        return;
    const ProfilePtr def = defaultProfile();
    // Changes only the profile object. The working record keeps the old values, and the next
    // write-back would restore them unless refreshSelProfileFromData runs first. Without a factory
    // profile the data becomes all zero.
    m_currProfile->setProfileData(def ? def->profileData() : _Morvik_PROFILE{});
}

namespace {

// "what: reason" with the reason of the last failed call, when it left one.
std::string failureLine(const std::string& what, int err)
{
    // With err 0, strerror would add a text for "no error", so the line then stands alone.
    return err ? what + ": " + std::strerror(err) : what;
}

} // namespace

fs::path ProfieController::profileFolder()
{
    return MorvikAction::sysPath() / kProfilesFolder;
}

// More than a check: it creates a folder that is missing. An empty string means no problem was
// found.
std::string ProfieController::folderProblemOf(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::exists(folder, ec) && !KRAction::creatDirectoryPro(folder))
        return failureLine("cannot create the profile folder " + folder.string(), errno);
    if (!fs::is_directory(folder, ec))
        return folder.string() + " is not a folder";
    // Making files in a folder takes both the write and the search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return failureLine("cannot write into " + folder.string(), errno);
    return {};
}

bool ProfieController::saveToSys(std::string* why)
{
    std::string reason = folderProblem();
    if (reason.empty() && m_profileArr.empty())
        reason = "no profiles were loaded from " + m_sysProPath.string();
    bool saved = false;
    if (reason.empty()) {
        std::vector<ProfileFileSet::File> files;
        for (const ProfilePtr& profile : m_profileArr) {
            // The slot table has to be in the profile before fileBytes takes its bytes.
            profile->setFwProfileID(m_fwProfileID);
            files.push_back({fileNameOf(profile), profile->fileBytes()});
        }
        saved = ProfileFileSet::save(m_sysProPath, files, &reason);
    }
    if (!saved && why)
        *why = "profiles not saved: " + reason;  // the caller tells the user
    else if (!saved)
        MORVIK_WARNING("profiles not saved: %s", reason.c_str());
    return saved;
}

// Writes file by file, where saveToSys hands over the whole set. The first failure ends the loop,
// and files written before it stay. The folder is not created here.
bool ProfieController::saveToPath(const fs::path& folder, std::string* why)
{
    for (const ProfilePtr& profile : m_profileArr) {
        profile->setFwProfileID(m_fwProfileID);
        const std::string file = fileNameOf(profile);
        // Cleared so that a failure which sets no errno is not reported with the reason of some
        // earlier call.
        errno = 0;
        if (!profile->saveToPath(folder / file)) {
            if (why)
                *why = failureLine("cannot write " + file, errno);
            return false;
        }
    }
    return true;
}

void ProfieController::clearAllProfile()
{
    // Only the listed profiles' files: the folder may hold the user's own.
    std::error_code ec;
    // Only files go; the profiles stay in the list, and a later saveToSys writes them again. A
    // file that is missing already is passed over.
    for (const ProfilePtr& profile : m_profileArr)
        fs::remove(m_sysProPath / fileNameOf(profile), ec);
}

ProfieController::ProfilePtr ProfieController::defaultProfile()
{
    if (m_defaultProfile)
        return m_defaultProfile;
    if (m_defaultProfileArrs.empty())
        return nullptr;
    const int n = static_cast<int>(m_defaultProfileArrs.size());
    // Without a valid slot the first factory profile serves.
    const int i = m_currFWProfileIndex >= 0 && m_currFWProfileIndex < n ? m_currFWProfileIndex : 0;
    m_defaultProfile = m_defaultProfileArrs[i];  // a placeholder caches nothing
    return m_defaultProfile;
}

_BTN_INFO ProfieController::getDefBtnInfoByIndex(int index)
{
    const ProfilePtr def = defaultProfile();
    if (!def || index < 0 || index >= Morvik::kButtonCount)
        return _BTN_INFO{};
    return def->profileData().btnInfo[index];
}

ProfieController::ProfilePtr ProfieController::getFirstDefaultProfile() const
{
    for (const ProfilePtr& p : m_profileArr)
        if (p->isDefault())
            return p;
    return nullptr;
}

ProfieController::ProfilePtr ProfieController::getProValueByProid(int64_t profileId) const
{
    for (const ProfilePtr& p : m_profileArr)
        if (p->profileId() == profileId)
            return p;
    return nullptr;
}

// Reads the file on each call, so a change made by another process is seen. When nothing is
// stored, the call also writes the value true.
bool ProfieController::isOSD()
{
    const MorvikAction::AppPreferences prefs;
    if (const auto stored = prefs.boolValue(MorvikAction::kPrefOSDTag))
        m_isOSD = *stored;
    else
        setIsOSD(true);
    return m_isOSD;
}

void ProfieController::setIsOSD(bool on)
{
    m_isOSD = on;
    MorvikAction::AppPreferences().setBool(MorvikAction::kPrefOSDTag, on);
}

// Returns 0 when the profile was added, 1 when the file gives no profile and 2 when its name is
// taken. It joins the list in memory only.
int ProfieController::addByPath(const fs::path& path)
{
    const ProfilePtr profile = ProfileValue::initWithPath(path);
    if (!profile)
        return 1;
    if (getProfileByName(profile->name()))
        return 2;
    // The identifier is not replaced. If it equals a listed one, getProValueByProid finds the
    // earlier entry, as this one goes to the end.
    m_profileArr.push_back(profile);
    return 0;
}

bool ProfieController::checkProfileName(const std::string& name, const ProfilePtr& except) const
{
    for (const ProfilePtr& p : m_profileArr)
        if (p != except && p->name() == name)
            return false;
    return true;
}

// One above the largest in the list: 0, 1 and 7 give 8, and an empty list gives 1. Gaps are not
// filled.
int64_t ProfieController::getNewProfileId() const
{
    int64_t largest = 0;
    for (const ProfilePtr& p : m_profileArr)
        largest = std::max(largest, p->profileId());
    return std::max<int64_t>(largest + 1, 1);
}

ProfieController::ProfilePtr ProfieController::addProfileByName(const std::string& name, const ProfilePtr& source)
{
    auto profile = std::make_shared<ProfileValue>();
    profile->setName(name);
    // Copies the object's data, not the working record: edits to the selected profile are missing
    // from its copy unless they were written back first.
    const ProfilePtr from = source ? source : defaultProfile();
    profile->setProfileData(from ? from->profileData() : _Morvik_PROFILE{});
    profile->setProfileId(getNewProfileId());
    m_profileArr.push_back(profile);
    return profile;
}

std::string ProfieController::getNewProfileName() const
{
    for (int i = 1;; ++i) {
        std::string name = "NewProfile_" + std::to_string(i);
        if (checkProfileName(name, nullptr))
            return name;
    }
}

std::string ProfieController::getCopyProfileName() const
{
    const std::string base = m_currProfile ? m_currProfile->name() : std::string();
    // With "Game" selected, the names run "Game copy_1", "Game copy_2" and so on; the loop ends
    // because the list is finite.
    for (int i = 1;; ++i) {
        std::string name = base + " copy_" + std::to_string(i);
        if (checkProfileName(name, nullptr))
            return name;
    }
}

ProfieController::ProfilePtr ProfieController::addProfile()
{
    return addProfileByName(getNewProfileName(), nullptr);
}

ProfieController::ProfilePtr ProfieController::copyProfile(const ProfilePtr& profile)
{
    return addProfileByName(getCopyProfileName(), profile);
}

void ProfieController::delProfile(const ProfilePtr& profile)
{
    const int i = indexOf(profile);
    if (i == kNotFound)
        return;
    m_profileArr.erase(m_profileArr.begin() + i);
    if (m_currProfile == profile)
        m_currProfile.reset();
}

void ProfieController::delProByName(const std::string& name)
{
    if (const ProfilePtr p = getProfileByName(name))
        delProfile(p);
}

ProfieController::ProfilePtr ProfieController::getProfileByName(const std::string& name) const
{
    for (const ProfilePtr& p : m_profileArr)
        if (p->name() == name)
            return p;
    return nullptr;
}

// Unlike setSelectByIndex, this writes nothing back: pending edits are lost unless
// saveSelProfileToData ran first. An unknown name clears the selection and zeroes the working
// record.
void ProfieController::setSelectByName(const std::string& name)
{
    m_currProfile = getProfileByName(name);
    selProfile() = m_currProfile ? m_currProfile->profileData() : _Morvik_PROFILE{};
}

void ProfieController::saveSeltoPath(const fs::path& folder)
{
    if (!m_currProfile)
        return;
    // Takes in the working record, which saveToSys does not. The slot table is not set here, so
    // the profile keeps the one it has.
    m_currProfile->setProfileData(selProfile());
    const fs::path file = folder / fileNameOf(m_currProfile);
    if (!m_currProfile->saveToPath(file))
        MORVIK_WARNING("cannot write profile file %s: %s", file.c_str(), std::strerror(errno));
}

void ProfieController::saveSelProfile()
{
    saveSeltoPath(m_sysProPath);
}

void ProfieController::sortProfile()
{
    // Stable, so profiles with equal identifiers keep their order. The new positions also decide
    // which entries fileNameOf treats as slots.
    std::stable_sort(m_profileArr.begin(), m_profileArr.end(),
                     [](const ProfilePtr& a, const ProfilePtr& b) { return a->profileId() < b->profileId(); });
}

ProfieController::ProfilePtr ProfieController::getNextProfie(const ProfilePtr& profile) const
{
    const int n = getProfileCount();
    const int i = indexOf(profile);
    if (n < 2 || i == kNotFound)
        return nullptr;
    // The entry after it, or for the last one the entry before: of three, entry 2 gives entry 1.
    // At least two entries are needed for i - 1 to be valid. Ask before deleting, since a removed
    // profile is no longer found.
    return i + 1 < n ? m_profileArr[i + 1] : m_profileArr[i - 1];
}

int ProfieController::getCurrProfileIndex() const
{
    return indexOf(m_currProfile);
}

void ProfieController::selectedLast()
{
    if (m_profileArr.empty())
        return;
    // The number stored in the first profile is used as a list position; setSelectByIndex deals
    // with one out of range.
    setSelectByIndex(static_cast<int32_t>(m_profileArr.front()->currProfileId()));
}

void ProfieController::removeAllNoDefault()
{
    // Runs from the end, so an erase shifts only entries already visited.
    for (int i = getProfileCount() - 1; i >= 0; --i)
        if (!m_profileArr[i]->isDefault())
            delProfile(m_profileArr[i]);
}

// Appends to out without clearing it.
void ProfieController::getNoDefaultProArr(std::vector<ProfilePtr>& out) const
{
    for (const ProfilePtr& p : m_profileArr)
        if (!p->isDefault())
            out.push_back(p);
}

void ProfieController::setNoDefaultProArr(const std::vector<ProfilePtr>& profiles)
{
    removeAllNoDefault();
    // A list taken with getNoDefaultProArr can be put back here, as its shared pointers keep the
    // profiles alive through the removal.
    m_profileArr.insert(m_profileArr.end(), profiles.begin(), profiles.end());
}

void ProfieController::resetAllToDefault()
{
    const ProfilePtr def = defaultProfile();
    // The current slot's factory record goes into the whole list. The working record is not
    // changed, so it needs refreshSelProfileFromData before the next write-back.
    const _Morvik_PROFILE record = def ? def->profileData() : _Morvik_PROFILE{};
    for (const ProfilePtr& p : m_profileArr)
        p->setProfileData(record);
}

void ProfieController::resetButtonInfo()
{
    if (!m_currProfile)
        return;
    const ProfilePtr def = defaultProfile();
    const _Morvik_PROFILE record = def ? def->profileData() : _Morvik_PROFILE{};
    // The reverse of resetToDefault: the working record changes and the profile object does not.
    // The reset lasts once written back, and refreshSelProfileFromData undoes it.
    std::memcpy(selProfile().btnInfo, record.btnInfo, sizeof record.btnInfo);
}

// Spreads one value of the working record over the whole list and leaves the profiles' other
// values alone; fillProRate does the same with the report rate.
void ProfieController::fillOSD()
{
    for (const ProfilePtr& p : m_profileArr)
        p->setOSD(static_cast<int32_t>(selProfile().enableSrcDes));
}

void ProfieController::fillProRate()
{
    for (const ProfilePtr& p : m_profileArr)
        p->setProRate(static_cast<int32_t>(selProfile().poRate));
}

void ProfieController::setProfileToFWPro(int64_t profileId)
{
    if (m_currFWProfileIndex < 0 || m_currFWProfileIndex >= Morvik::kProfileCount)
        return;
    ProfilePtr profile = getProValueByProid(profileId);
    if (!profile)
        profile = defaultProfile();
    if (!profile)
        return;
    // Stores the identifier of the profile found, so an unknown one that was asked for never
    // enters the table.
    m_fwProfileID[m_currFWProfileIndex] = static_cast<uint64_t>(profile->profileId());
    setSelectByIndex(indexOf(profile));
}

// Falls back in the same order as setCurrFWProfileIndex but leaves the selection alone. The result
// may be a factory profile, which is not in the list.
ProfieController::ProfilePtr ProfieController::getProfileByFWProId(int32_t slot)
{
    if (slot < 0 || slot >= Morvik::kProfileCount)
        return nullptr;
    if (ProfilePtr p = getProValueByProid(static_cast<int64_t>(m_fwProfileID[slot])))
        return p;
    if (ProfilePtr p = getFirstDefaultProfile())
        return p;
    return defaultProfile();
}

void ProfieController::des() const
{
    for (const ProfilePtr& p : m_profileArr)
        MORVIK_DEBUG("%s=%d", p->name().c_str(), static_cast<int>(p->profileId()));
}

void ProfileMenuData::initWithProfileValue(std::shared_ptr<ProfileValue> profile)
{
    if (profile) {
        setTitleStr(profile->name());
        m_profileId = profile->profileId();
    }
    // Comes last, since the block above still reads the profile. A null profile clears the held
    // one but leaves the title and identifier as they were.
    m_profileData = std::move(profile);
}
