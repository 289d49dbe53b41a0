// The profile controller: the five slot profiles of the mouse (slot n is
// list entry n, identifier n, file Default<n+1>.pro in sysPath/Profiles,
// whatever name the file stores: the name is only for display),
// the current slot and its factory default, the working copy `selProfile`
// that the panels edit, and the on-screen-display preference.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "KRMenuData.h"
#include "MorvikProfiles/ProfileValue.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The process-wide working copy of the selected profile's record.
_Morvik_PROFILE& selProfile();

class ProfieController {
public:
    using ProfilePtr = std::shared_ptr<ProfileValue>;
    static constexpr int kNotFound = -1;

    // The one controller of the process, created on first call.
    static ProfieController& getShareProCon();

    // Creates sysPath/Profiles, reads the factory defaults Default1.pro ...
    // Default5.pro from `resourceFolder` and loads the slot profiles.
    explicit ProfieController(std::filesystem::path resourceFolder);
    ProfieController();

    // ---- slots and the working copy ----
    void refreshProfile();
    void setCurrFWProfileIndex(int32_t slot);
    int32_t currFWProfileIndex() const { return m_currFWProfileIndex; }
    void setSelectByIndex(int32_t index);
    void saveSelProfileToData();
    void refreshSelProfileFromData();
    void resetCurrFwToDef();
    void resetToDefault();
    // Saves the listed profiles into the profile folder, all or nothing
    // (ProfileFileSet.h): each to its file, replaced one by one, while every
    // other file in the folder is left alone. A Profiles that is a symbolic
    // link to a folder is saved into that folder.
    // True when saved. False when nothing changed on disk, with one line for
    // the user in `why` (when given), e.g. "profiles not saved: cannot write
    // Default2.pro: No space left on device".
    bool saveToSys(std::string* why = nullptr);
    // Writes every listed profile into `folder`; stops at the first write
    // that fails, false with the reason in `why`.
    bool saveToPath(const std::filesystem::path& folder, std::string* why = nullptr);
    // Removes the listed profiles' files, and only those.
    void clearAllProfile();
    // Why the profile folder cannot take a save (no folder and none can be
    // created, not a folder, not writable), creating it when missing; empty
    // when it can.
    std::string folderProblem() const { return folderProblemOf(m_sysProPath); }
    static std::string folderProblemOf(const std::filesystem::path& folder);
    // The profile folder of the data folder: sysPath/Profiles.
    static std::filesystem::path profileFolder();
    ProfilePtr defaultProfile();
    void setDefaultProfile(ProfilePtr profile) { m_defaultProfile = std::move(profile); }
    _BTN_INFO getDefBtnInfoByIndex(int index);
    ProfilePtr getFirstDefaultProfile() const;
    ProfilePtr getProValueByProid(int64_t profileId) const;
    bool isOSD();
    void setIsOSD(bool on);

    // ---- further profiles ----
    int addByPath(const std::filesystem::path& path);  // 0 added, 1 no file, 2 name taken
    bool checkProfileName(const std::string& name, const ProfilePtr& except) const;
    int64_t getNewProfileId() const;
    ProfilePtr addProfileByName(const std::string& name, const ProfilePtr& source);
    std::string getNewProfileName() const;
    std::string getCopyProfileName() const;
    ProfilePtr addProfile();
    ProfilePtr copyProfile(const ProfilePtr& profile);
    void delProfile(const ProfilePtr& profile);
    void delProByName(const std::string& name);
    ProfilePtr getProfileByName(const std::string& name) const;
    void setSelectByName(const std::string& name);
    void saveSeltoPath(const std::filesystem::path& folder);
    void saveSelProfile();
    void sortProfile();
    ProfilePtr getNextProfie(const ProfilePtr& profile) const;
    int getProfileCount() const { return static_cast<int>(m_profileArr.size()); }
    int getCurrProfileIndex() const;
    void selectedLast();
    void removeAllNoDefault();
    void getNoDefaultProArr(std::vector<ProfilePtr>& out) const;
    void setNoDefaultProArr(const std::vector<ProfilePtr>& profiles);
    void resetAllToDefault();
    void resetButtonInfo();
    void fillOSD();
    void fillProRate();
    void setProfileToFWPro(int64_t profileId);
    ProfilePtr getProfileByFWProId(int32_t slot);
    void des() const;

    // ---- accessors ----
    const std::vector<ProfilePtr>& profileArr() const { return m_profileArr; }
    const ProfilePtr& currProfile() const { return m_currProfile; }
    // Position n belongs to slot n; none where the shipped file is missing.
    const std::vector<ProfilePtr>& defaultProfileArrs() const { return m_defaultProfileArrs; }
    const std::filesystem::path& sysProPath() const { return m_sysProPath; }
    int32_t currProfileId() const { return m_currProfileId; }
    const std::array<uint64_t, 5>& fwProfileID() const { return m_fwProfileID; }

    // File name of slot profile n (1 to 5): "Default<n>.pro".
    static std::string slotFileName(int n);

    // The file a listed profile is saved to: list entries 0 to 4 are the
    // slot profiles and always go to their slot's file; further profiles go
    // to their name and ".pro", never to a slot's file.
    std::string fileNameOf(const ProfilePtr& profile) const;

private:
    int indexOf(const ProfilePtr& profile) const;
    void recoverInterruptedSave();

    std::vector<ProfilePtr> m_profileArr;
    ProfilePtr m_currProfile;
    ProfilePtr m_defaultProfile;
    std::vector<ProfilePtr> m_defaultProfileArrs;
    std::filesystem::path m_sysProPath;
    bool m_isOSD = true;
    int32_t m_currProfileId = 0;
    int32_t m_currFWProfileIndex = 0;
    std::array<uint64_t, 5> m_fwProfileID{0, 1, 2, 3, 4};
};

// A menu entry standing for a profile.
class ProfileMenuData : public KRMenuData {
public:
    explicit ProfileMenuData(std::shared_ptr<ProfileValue> profile) { initWithProfileValue(std::move(profile)); }
    void initWithProfileValue(std::shared_ptr<ProfileValue> profile);

    int64_t profileId() const { return m_profileId; }
    const std::shared_ptr<ProfileValue>& profileData() const { return m_profileData; }

private:
    int64_t m_profileId = 0;
    std::shared_ptr<ProfileValue> m_profileData;
};
