// The profile controller: slot profiles, working copy, factory defaults,
// saving, and the on-screen-display preference.
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikDaemonLink/DaemonOsd.h"
#include "MorvikProfiles/ProfieController.h"
#include "TestHome.h"

#include <csignal>
#include <optional>
#include <cstring>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Fixture with a factory folder of five defaults. It builds no controller: the tests do that after
// arranging the data folder, because several cases depend on what is on disk when the constructor
// runs.
class Controller : public TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        factory = root / "factory";
        fs::create_directories(factory);
        for (int n = 1; n <= 5; ++n)
            makeFactory(n);
    }

    // A factory default whose record is filled with the slot number.
    void makeFactory(int n)
    {
        ProfileValue p;
        p.setName("Default" + std::to_string(n));
        p.setProfileId(n - 1);
        p.setIsDefault(1);
        _Morvik_PROFILE rec;
        // Every byte is 0x10 * n, padding included, so one byte of a record at any offset tells
        // the file it came from: 0x30 is Default3, 0x50 is Default5.
        std::memset(&rec, 0x10 * n, sizeof rec);
        p.setProfileData(rec);
        ASSERT_TRUE(p.saveToPath(factory / ProfieController::slotFileName(n)));
    }

    static uint8_t firstByte(const _Morvik_PROFILE& p) { return reinterpret_cast<const uint8_t*>(&p)[0]; }
    std::vector<std::string> profileFolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dataDir() / "Profiles"))
            names.push_back(e.path().filename().string());
        // The iterator's order is unspecified, hence the sort. It compares bytes, so capitals come
        // first and "Default5.pro" stands before "stray.txt".
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path factory;
};

TEST_F(Controller, FirstStartGivesFiveBlankSlotsAndSaveWritesExactlyThem)
{
    ProfieController c(factory);
    ASSERT_EQ(c.getProfileCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.profileArr()[i]->name(), "Default" + std::to_string(i + 1));
        EXPECT_EQ(c.profileArr()[i]->profileId(), i);
        EXPECT_EQ(c.profileArr()[i]->isDefault(), 0);
    }
    writeFile(dataDir() / "Profiles" / "stray.txt", "x");
    c.saveToSys();
    const std::vector<std::string> expected{"Default1.pro", "Default2.pro", "Default3.pro", "Default4.pro",
                                            "Default5.pro", "stray.txt"};
    EXPECT_EQ(profileFolderNames(), expected);
    for (const auto& name : std::vector<std::string>(expected.begin(), expected.end() - 1))
        EXPECT_EQ(fs::file_size(dataDir() / "Profiles" / name), 2776u);
    // Nothing is left beside the folder either.
    EXPECT_FALSE(fs::exists(dataDir() / "Profiles.saving"));
    EXPECT_FALSE(fs::exists(dataDir() / "Profiles.old"));
}

TEST_F(Controller, SlotSelectionAndWorkingCopy)
{
    ProfieController c(factory);
    c.setCurrFWProfileIndex(0);
    for (int bad : {5, -1}) {
        c.setCurrFWProfileIndex(bad);
        EXPECT_EQ(c.currFWProfileIndex(), 0) << bad;
        EXPECT_EQ(c.currProfile(), c.profileArr()[0]) << bad;
    }
    // Index 3 is the fourth slot, whose file is Default4.pro. Its record is changed before the
    // slot is selected, because selecting is what copies the profile's record into the working
    // copy.
    auto third = c.profileArr()[3];
    _Morvik_PROFILE rec{};
    rec.poRate = 2;
    third->setProfileData(rec);
    c.setCurrFWProfileIndex(3);
    EXPECT_EQ(c.currProfile(), third);
    EXPECT_EQ(std::memcmp(&selProfile(), &rec, sizeof rec), 0);

    // An edit is stored into the profile when another slot is selected, but
    // nothing reaches the disk.
    selProfile().acceler = 9;
    c.setCurrFWProfileIndex(1);
    EXPECT_EQ(third->profileData().acceler, 9u);
    EXPECT_FALSE(fs::exists(dataDir() / "Profiles" / "Default4.pro"));
}

TEST_F(Controller, DefaultsFollowTheSlotAndResetsTouchWhatTheySay)
{
    ProfieController c(factory);
    c.setCurrFWProfileIndex(2);
    ASSERT_TRUE(c.defaultProfile());
    EXPECT_EQ(c.defaultProfile()->name(), "Default3");
    c.setCurrFWProfileIndex(4);
    EXPECT_EQ(c.defaultProfile()->name(), "Default5");
    // A four-byte field read out of Default5, whose bytes are all 0x50, hence 0x50505050. The
    // answer comes from the selected slot's default, not from the profile or the working copy,
    // which are both blank here.
    EXPECT_EQ(c.getDefBtnInfoByIndex(7).FuncID, 0x50505050u);

    // resetCurrFwToDef changes the profile, not the working copy.
    const _Morvik_PROFILE before = selProfile();
    c.resetCurrFwToDef();
    EXPECT_EQ(firstByte(c.currProfile()->profileData()), 0x50);
    EXPECT_EQ(std::memcmp(&selProfile(), &before, sizeof before), 0);
    c.refreshSelProfileFromData();
    EXPECT_EQ(firstByte(selProfile()), 0x50);

    // resetButtonInfo: only the first 2336 bytes of the working copy.
    c.setCurrFWProfileIndex(1);
    // 0xEE occurs in no factory record (0x10 to 0x50), so a byte that still holds it was left
    // alone by resetButtonInfo().
    std::memset(&selProfile(), 0xEE, sizeof(_Morvik_PROFILE));
    c.resetButtonInfo();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&selProfile());
    // Slot 1 takes its default from Default2, whose bytes are 0x20. Index 2335 is the last that
    // must have changed and 2336 the first that must not. ASSERT stops at the first wrong byte
    // instead of reporting one failure per byte.
    for (size_t i = 0; i < sizeof(_Morvik_PROFILE); ++i)
        ASSERT_EQ(bytes[i], i < 2336 ? 0x20 : 0xEE) << i;
}

TEST_F(Controller, MissingFactoryFileIsAPlaceholderThatGivesZeros)
{
    // Has to go before the controller is built. The list of defaults keeps five entries with a
    // null at index 2, so slots 3 and 4 still find their own defaults at their own index.
    fs::remove(factory / "Default3.pro");
    ProfieController c(factory);
    ASSERT_EQ(c.defaultProfileArrs().size(), 5u);
    EXPECT_EQ(c.defaultProfileArrs()[2], nullptr);
    c.setCurrFWProfileIndex(2);
    EXPECT_EQ(c.defaultProfile(), nullptr);
    // A non-zero value goes into the working copy and from there into the profile, so the all-zero
    // record after resetToDefault() can't be just the blank one the slot started with.
    selProfile().srcSpeed = 4;
    c.saveSelProfileToData();
    c.resetToDefault();
    const _Morvik_PROFILE zero{};
    EXPECT_EQ(std::memcmp(&c.currProfile()->profileData(), &zero, sizeof zero), 0);
    EXPECT_EQ(c.getDefBtnInfoByIndex(0).FuncID, 0u);
    // The next slot still has its default: nothing was cached for slot 2.
    c.setCurrFWProfileIndex(3);
    ASSERT_TRUE(c.defaultProfile());
    EXPECT_EQ(c.defaultProfile()->name(), "Default4");
}

// A slot's profile is the one in its slot's file: the stored name is only
// its display name and the stored identifier is the slot's.
TEST_F(Controller, SlotFileWithAnotherStoredName)
{
    // One state of the second slot's file and what the list must show for it. An empty storedName
    // is still a stored profile, one without a name; nullopt means that no profile is written.
    // `empty` is looked at first and overrides storedName.
    struct Case {
        const char* what;
        std::optional<std::string> storedName;  // none: the slot's "file" is a folder
        std::string listedName;
        bool empty = false;                     // a 0-byte file instead
    };
    const Case cases[] = {
        {"another name", "Foo", "Foo"},
        {"a name that is a folder's", "..", ".."},
        {"no name", "", "Default2"},
        {"a 0-byte file", "", "Default2", true},
        {"a folder in the file's place", std::nullopt, "Default2"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dataDir() / "Profiles");
        ASSERT_TRUE(KRAction::creatDirectoryPro(dataDir() / "Profiles"));
        _Morvik_PROFILE rec{};
        rec.modeType = 1;
        if (c.empty) {
            writeFile(dataDir() / "Profiles" / "Default2.pro", "");
        } else if (c.storedName) {
            ProfileValue stored;
            stored.setName(*c.storedName);
            stored.setProfileId(7);
            stored.setProfileData(rec);
            ASSERT_TRUE(stored.saveToPath(dataDir() / "Profiles" / "Default2.pro"));
        } else {
            fs::create_directories(dataDir() / "Profiles" / "Default2.pro");
        }

        ProfieController c1(factory);
        ASSERT_EQ(c1.getProfileCount(), 5) << c.what;
        EXPECT_EQ(c1.profileArr()[1]->name(), c.listedName) << c.what;
        EXPECT_EQ(c1.profileArr()[1]->profileId(), 1) << c.what;
        ASSERT_TRUE(c1.saveToSys()) << c.what;
        const std::vector<std::string> slots{"Default1.pro", "Default2.pro", "Default3.pro", "Default4.pro",
                                             "Default5.pro"};
        EXPECT_EQ(profileFolderNames(), slots) << c.what;

        ProfieController c2(factory);  // the next start
        EXPECT_EQ(c2.profileArr()[1]->name(), c.listedName) << c.what;
        // Only a file with a readable profile brings back modeType 1: "Foo", ".." and the nameless
        // one do. The 0-byte file and the folder gave a blank slot, so 0 comes back.
        EXPECT_EQ(c2.profileArr()[1]->profileData().modeType, c.storedName && !c.empty ? 1u : 0u) << c.what;
    }
}

// `cp Default2.pro Default1.pro`: slot 0 shows the copy, every other slot
// keeps its own file, and a save keeps all five files and the user's own.
TEST_F(Controller, DuplicatedSlotFileMovesNoOtherSlot)
{
    ASSERT_TRUE(KRAction::creatDirectoryPro(dataDir() / "Profiles"));
    for (int n = 1; n <= 5; ++n) {
        ProfileValue p;
        p.setName("Default" + std::to_string(n));
        p.setProfileId(n - 1);
        _Morvik_PROFILE rec{};
        rec.xSensArr[0] = static_cast<uint32_t>(10 * n);
        p.setProfileData(rec);
        ASSERT_TRUE(p.saveToPath(dataDir() / "Profiles" / ProfieController::slotFileName(n)));
    }
    // Default1.pro now holds the stored name Default2 and identifier 1, the same as Default2.pro.
    // A loader that went by the stored data would have two profiles for slot 1 and none for slot
    // 0.
    fs::copy_file(dataDir() / "Profiles" / "Default2.pro", dataDir() / "Profiles" / "Default1.pro",
                  fs::copy_options::overwrite_existing);
    const std::string usersCopy = readFile(dataDir() / "Profiles" / "Default4.pro");
    writeFile(dataDir() / "Profiles" / "Default2 copy.pro", usersCopy);

    ProfieController c(factory);
    ASSERT_EQ(c.getProfileCount(), 5);
    const uint32_t expected[] = {20, 20, 30, 40, 50};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(c.profileArr()[s]->profileId(), s);
        EXPECT_EQ(c.getProfileByFWProId(s), c.profileArr()[s]) << s;
        c.setCurrFWProfileIndex(s);
        EXPECT_EQ(selProfile().xSensArr[0], expected[s]) << s;
    }
    ASSERT_TRUE(c.saveToSys());
    for (int n = 1; n <= 5; ++n) {
        const auto saved = ProfileValue::initWithPath(dataDir() / "Profiles" / ProfieController::slotFileName(n));
        ASSERT_TRUE(saved) << n;
        EXPECT_EQ(saved->profileData().xSensArr[0], expected[n - 1]) << n;
        EXPECT_EQ(saved->profileId(), n - 1) << n;
    }
    // The user's copy is not a slot file: it stays as it was.
    EXPECT_EQ(profileFolderNames().size(), 6u);
    EXPECT_EQ(readFile(dataDir() / "Profiles" / "Default2 copy.pro"), usersCopy);
}

// A name is free text, but it also becomes a file name on saving. Each slash turns into an
// underscore, giving ".._.._escaped.pro", and ".." gets an underscore in front, giving "_...pro".
// The stored name keeps its spelling, as the last check shows.
TEST_F(Controller, StoredNamesNeverLeadOutOfTheFolder)
{
    ProfieController c(factory);
    c.addProfileByName("../../escaped", nullptr);
    c.addProfileByName("..", nullptr);
    c.saveToSys();
    EXPECT_FALSE(fs::exists(root / "escaped.pro"));
    EXPECT_FALSE(fs::exists(dataDir() / "escaped.pro"));
    EXPECT_TRUE(fs::exists(dataDir() / "Profiles" / ".._.._escaped.pro"));
    EXPECT_TRUE(fs::exists(dataDir() / "Profiles" / "_...pro"));
    EXPECT_EQ(ProfileValue::initWithPath(dataDir() / "Profiles" / ".._.._escaped.pro")->name(), "../../escaped");
}

TEST_F(Controller, NamesAndIdentifiers)
{
    ProfieController c(factory);
    EXPECT_EQ(c.getNewProfileId(), 5);
    c.addProfileByName("NewProfile_1", nullptr);
    c.addProfileByName("NewProfile_3", nullptr);
    // Numbers 1 and 3 are taken, so the gap at 2 is used rather than 4.
    EXPECT_EQ(c.getNewProfileName(), "NewProfile_2");
    c.setSelectByName("Default2");
    EXPECT_EQ(c.getCopyProfileName(), "Default2 copy_1");
    // False means the name is taken. The second argument is a profile whose own name does not
    // count, so Default2 may keep its name. The comparison tells capitals from small letters.
    EXPECT_FALSE(c.checkProfileName("Default2", nullptr));
    EXPECT_TRUE(c.checkProfileName("Default2", c.currProfile()));
    EXPECT_TRUE(c.checkProfileName("default2", nullptr));
}

TEST_F(Controller, FurtherProfilesInTheList)
{
    ProfieController c(factory);
    // addByPath: 0 added, 1 no file, 2 stored name taken.
    ProfileValue extra;
    extra.setName("Extra");
    extra.setProfileId(9);
    extra.setIsDefault(1);
    ASSERT_TRUE(extra.saveToPath(root / "extra.pro"));
    EXPECT_EQ(c.addByPath(root / "extra.pro"), 0);
    EXPECT_EQ(c.addByPath(root / "extra.pro"), 2);
    EXPECT_EQ(c.addByPath(root / "none.pro"), 1);
    ASSERT_EQ(c.getProfileCount(), 6);
    EXPECT_EQ(c.getFirstDefaultProfile(), c.profileArr()[5]);

    // The slot map decides which profile a slot shows.
    c.setCurrFWProfileIndex(1);
    // The argument is a profile identifier, not a list index: Extra sits at index 5 and has
    // identifier 9. It goes into the current slot's entry of the map.
    c.setProfileToFWPro(9);
    EXPECT_EQ(c.fwProfileID()[1], 9u);
    EXPECT_EQ(c.currProfile()->name(), "Extra");
    EXPECT_EQ(c.getProfileByFWProId(1)->name(), "Extra");
    EXPECT_EQ(c.getProfileByFWProId(5), nullptr);

    // Copies take the source's record; fill* spread the working copy's values.
    selProfile().enableSrcDes = 0;
    selProfile().poRate = 1;
    c.fillOSD();
    c.fillProRate();
    for (const auto& p : c.profileArr()) {
        EXPECT_EQ(p->profileData().enableSrcDes, 0u) << p->name();
        EXPECT_EQ(p->profileData().poRate, 1u) << p->name();
    }
    const auto copy = c.copyProfile(c.currProfile());
    EXPECT_EQ(copy->name(), "Extra copy_1");
    // One more than the highest identifier in use, 9. The unused numbers 5 to 8 are not filled.
    EXPECT_EQ(copy->profileId(), 10);

    // Neighbours, sorting, deleting the selection.
    EXPECT_EQ(c.getNextProfie(copy), c.profileArr()[5]);  // the last one: the one before it
    EXPECT_EQ(c.getNextProfie(c.profileArr()[0]), c.profileArr()[1]);
    c.addProfileByName("Low", nullptr)->setProfileId(-1);
    c.sortProfile();
    EXPECT_EQ(c.profileArr()[0]->name(), "Low");
    c.delProByName("Extra");
    EXPECT_EQ(c.currProfile(), nullptr);
    EXPECT_EQ(c.getCurrProfileIndex(), ProfieController::kNotFound);

    // Only flagged profiles survive removeAllNoDefault; setNoDefaultProArr puts the others back.
    std::vector<ProfieController::ProfilePtr> others;
    c.getNoDefaultProArr(others);
    // Five slots, the copy and Low. The copy is counted although its source was flagged, so
    // copyProfile() does not carry the flag over. With Extra deleted none is flagged, and the
    // removal below empties the list.
    EXPECT_EQ(others.size(), 7u);
    c.removeAllNoDefault();
    EXPECT_EQ(c.getProfileCount(), 0);
    c.setNoDefaultProArr(others);
    EXPECT_EQ(c.getProfileCount(), 7);

    // selectedLast selects the index stored in the first profile.
    c.profileArr()[0]->setCurrProfileId(2);
    c.selectedLast();
    EXPECT_EQ(c.currProfile(), c.profileArr()[2]);
}

// Writes past `bytes` fail with EFBIG (SIGXFSZ ignored) while it lives: a
// full disk as the process sees it.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so keep the object's life to the one call under test.
    // The signal is ignored before the limit drops: by default SIGXFSZ ends the process, where the
    // write should fail with an error code.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges can't raise it again and the destructor could not undo the change.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Reverse order of the constructor: the limit is lifted while the signal is still ignored,
    // then the former handler returns.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

TEST_F(Controller, FailedSaveKeepsTheSavedProfilesAndSaysWhy)
{
    ProfieController c(factory);
    ASSERT_TRUE(c.saveToSys());
    std::vector<std::string> before;
    for (int n = 1; n <= 5; ++n)
        before.push_back(readFile(dataDir() / "Profiles" / ProfieController::slotFileName(n)));

    _Morvik_PROFILE changed{};
    changed.modeType = 1;
    for (const auto& p : c.profileArr())
        p->setProfileData(changed);
    std::string why;
    {
        // Lives just for this block. 1000 is less than 2776, so the first slot file can't be
        // completed, which is why the message names Default1.pro; "File too large" is the system's
        // text for EFBIG.
        const FileSizeLimit full(1000);  // a profile file is 2776 bytes
        EXPECT_FALSE(c.saveToSys(&why));
    }
    EXPECT_EQ(why, "profiles not saved: cannot write Default1.pro: File too large");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(readFile(dataDir() / "Profiles" / ProfieController::slotFileName(n)), before[n - 1]) << n;
    EXPECT_FALSE(fs::exists(dataDir() / "Profiles.saving"));

    // Once the disk has room again the same save goes through.
    EXPECT_TRUE(c.saveToSys(&why));
    EXPECT_EQ(ProfileValue::initWithPath(dataDir() / "Profiles" / "Default3.pro")->profileData().modeType, 1u);
}

TEST_F(Controller, ProfilesThatIsAFileIsNeitherReplacedNorReportedSaved)
{
    writeFile(dataDir() / "Profiles", "the user's own file");
    ProfieController c(factory);
    std::string why;
    EXPECT_FALSE(c.saveToSys(&why));
    EXPECT_NE(why.find("is not a folder"), std::string::npos) << why;
    EXPECT_EQ(readFile(dataDir() / "Profiles"), "the user's own file");
    EXPECT_FALSE(fs::exists(dataDir() / "Profiles.saving"));
}

TEST_F(Controller, InterruptedSaveIsRecoveredFromTheCompleteSet)
{
    // A crash after the old folder was renamed away and before the new one
    // took its place: the new, complete set is used.
    ProfileValue p;
    p.setName("Default1");
    p.setProfileId(0);
    _Morvik_PROFILE rec{};
    rec.modeType = 1;
    p.setProfileData(rec);
    // There is no Profiles folder at this point. Profiles.saving holds a profile with modeType 1
    // while a blank slot has 0, so the value read below shows which source was used.
    fs::create_directories(dataDir() / "Profiles.saving");
    fs::create_directories(dataDir() / "Profiles.old");
    ASSERT_TRUE(p.saveToPath(dataDir() / "Profiles.saving" / "Default1.pro"));

    ProfieController c(factory);
    EXPECT_EQ(c.profileArr()[0]->profileData().modeType, 1u);
    EXPECT_FALSE(fs::exists(dataDir() / "Profiles.old"));
}

TEST_F(Controller, OsdPreferenceIsOnWhenAbsentAndShared)
{
    const MorvikAction::AppPreferences prefs;
    EXPECT_EQ(prefs.path(), root / "config" / "com.vexo.MorvikOption.plist");
    EXPECT_TRUE(MorvikAction::daemonGetOsd());  // no file

    ProfieController c(factory);
    EXPECT_TRUE(c.isOSD());
    EXPECT_EQ(prefs.boolValue("OSDTag"), true);  // written as on

    // Set between the two writes of OSDTag: setIsOSD() has to change its own key and carry this
    // one over. prefs was made before the controller yet sees its changes.
    ASSERT_TRUE(prefs.setBool("FirstUp", true));
    c.setIsOSD(false);
    EXPECT_FALSE(MorvikAction::daemonGetOsd());
    EXPECT_EQ(prefs.boolValue("FirstUp"), true);  // other keys survive
    EXPECT_NE(readFile(prefs.path()).find("<plist"), std::string::npos);  // XML property list
}

TEST_F(Controller, UnreadablePreferencesReadAsAbsent)
{
    // The file exists but can't be parsed; the reader falls back to on, the same answer as with no
    // file.
    writeFile(root / "config" / "com.vexo.MorvikOption.plist", "not a plist");
    EXPECT_TRUE(MorvikAction::daemonGetOsd());
}

} // namespace
