// The backup document: what is written reads back as it was, and every kind
// of file that cannot be restored is refused with the line that says why.
// Its files land in the data folder whole, or not at all.
#include "KRAction.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikBackup/Backup.h"
#include "MorvikBackup/BackupFormat.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/ProfileValue.h"
#include "TestHome.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace MorvikAction;
using MorvikAction::Backup::MouseBackup;

namespace {

// A property list with a single boolean. It is also the one text that the preferences test at the
// end expects to be accepted.
const char* kPreferences = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                           "\t<key>OSDTag</key>\n\t<true/>\n</dict>\n</plist>\n";

// The shipped profiles, two macros and a preferences file.
MouseBackup sample()
{
    MouseBackup backup;
    for (int s = 0; s < Morvik::kProfileCount; ++s) {
        // Slots count from 0 and files from 1, so slot 0 is read from Default1.pro. A missing file
        // fails the expectation but does not stop the helper, which stores an empty image and goes
        // on.
        const auto image = KRAction::readWholeFile(resourcePath("Default" + std::to_string(s + 1) + ".pro"));
        EXPECT_TRUE(image && image->size() == ProfileValue::kFileSize) << "shipped profile " << s + 1;
        backup.images[static_cast<size_t>(s)] = image.value_or("");
    }
    backup.activeProfile = 3;
    MacroInfo reload;
    reload.macroId = 7;
    reload.nameStr = "Reload ✓";
    reload.loopTime = 2;
    // Each step is key code, kind and delay: key 21 goes down with a delay of 50, then up with a
    // delay of 0.
    reload.keyInfoArr = {{{21, kMacroKeyDown, 50}}, {{21, kMacroKeyUp, 0}}};
    MacroInfo click;
    click.macroId = 200;
    click.nameStr = "Click";
    click.keyInfoArr = {{{kMacroMouseLeft, kMacroMouseDown, 10}}, {{kMacroMouseLeft, kMacroMouseUp, 0}}};
    backup.macros = {reload, click};
    backup.preferences = kPreferences;
    return backup;
}

// The image of slot `slot` with its record changed by `change`.
void editRecord(MouseBackup& backup, int slot, const std::function<void(_Morvik_PROFILE&)>& change)
{
    // The slot must hold an image that fromFileBytes accepts, since the result is used without a
    // check. Tests that want an image of the wrong size therefore change backup.images directly.
    auto profile = ProfileValue::fromFileBytes(backup.images[static_cast<size_t>(slot)]);
    _Morvik_PROFILE record = profile->profileData();
    change(record);
    profile->setProfileData(record);
    backup.images[static_cast<size_t>(slot)] = profile->fileBytes();
}

// Button `button` (0-based) of `record` plays macro `id`, once, as the T Key
// dialog stores it.
void playMacro(_Morvik_PROFILE& record, int button, uint32_t id)
{
    _BTN_INFO& btn = record.btnInfo[button];
    btn.FuncID = Morvik::kFuncIdMacro;
    btn.FuncTableId = Morvik::kTableMacro;
    btn.KeyBit[0] = 0;
    btn.KeyBit[1] = 1;
    btn.MacroID = id;
}

// Encodes the backup and parses it again, giving a test the JSON members to edit, its checksum
// among them.
QJsonObject documentOf(const MouseBackup& backup)
{
    return QJsonDocument::fromJson(Backup::encode(backup)).object();
}

// Works on its own copy of the object and replaces the checksum with one that fits the edited
// members, so that decode refuses the edit itself and not a stale checksum.
QByteArray resigned(QJsonObject object)
{
    object["checksum"] = Backup::checksumOf(object);
    return QJsonDocument(object).toJson();
}

void editProfile(QJsonObject& root, int index, const char* key, const QJsonValue& value)
{
    // toArray and toObject return copies, so a change reaches the document only when each level is
    // stored back: the member into the profile, the profile into the array, the array into the
    // root. The index counts from 0.
    QJsonArray profiles = root["profiles"].toArray();
    QJsonObject profile = profiles[index].toObject();
    profile[key] = value;
    profiles[index] = profile;
    root["profiles"] = profiles;
}

} // namespace

TEST(BackupFormat, WhatIsWrittenReadsBackUnchanged)
{
    const MouseBackup written = sample();
    const QByteArray document = Backup::encode(written);
    std::string why;
    const auto read = Backup::decode(document, &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->images, written.images);
    EXPECT_EQ(read->activeProfile, 3);
    ASSERT_EQ(read->macros.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read->macros[i].macroId, written.macros[i].macroId);
        EXPECT_EQ(read->macros[i].nameStr, written.macros[i].nameStr);
        EXPECT_EQ(read->macros[i].loopTime, written.macros[i].loopTime);
        EXPECT_EQ(read->macros[i].keyInfoArr, written.macros[i].keyInfoArr);
    }
    EXPECT_EQ(read->preferences, written.preferences);

    // A person reads it: indented, the format first in sight, no preferences
    // when there were none.
    EXPECT_TRUE(document.contains("\n    \"format\": 1,\n"));
    MouseBackup bare = written;
    // Absent preferences must come back as an empty optional, which is not the same as preferences
    // holding an empty string.
    bare.preferences.reset();
    const auto readBare = Backup::decode(Backup::encode(bare), &why);
    ASSERT_TRUE(readBare) << why;
    EXPECT_FALSE(readBare->preferences);
}

TEST(BackupFormat, FilesThatCannotBeRestoredAreRefusedWithTheirReason)
{
    const MouseBackup good = sample();
    const QByteArray goodDocument = Backup::encode(good);
    struct Case {
        const char* name;
        std::function<QByteArray()> document;
        const char* line;
    };
    // Changes made to the backup before it is written: signed as written.
    const auto withBackup = [&](std::function<void(MouseBackup&)> change) {
        return [&good, change] {
            MouseBackup b = good;
            change(b);
            return Backup::encode(b);
        };
    };
    // Changes made to the document: `sign` says whether the checksum is
    // then made to match again (a deliberate edit) or not (damage).
    const auto withDocument = [&](std::function<void(QJsonObject&)> change, bool sign) {
        return [&good, change, sign] {
            QJsonObject root = documentOf(good);
            change(root);
            return sign ? resigned(root) : QJsonDocument(root).toJson();
        };
    };
    const Case cases[] = {
        {"newer version", withDocument([](QJsonObject& r) { r["format"] = 2; }, false),
         "the file was made by a newer version (format 2; this version reads format 1)"},
        {"older, unknown format", withDocument([](QJsonObject& r) { r["format"] = 0; }, true),
         "not a backup format this version reads"},
        {"no format", withDocument([](QJsonObject& r) { r.remove("format"); }, true), "not a Morvik backup (no \"format\")"},
        {"truncated", [&] { return goodDocument.left(goodDocument.size() / 2); }, "not a complete backup file ("},
        {"not an object", [] { return QByteArray("[1, 2]"); }, "not a Morvik backup (the document is not an object)"},
        {"edited byte",
         withDocument([](QJsonObject& r) {
             QString image = r["profiles"].toArray()[2].toObject()["image"].toString();
             image[100] = image[100] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
             editProfile(r, 2, "image", image);
         }, false),
         "the checksum does not match: the file was changed or damaged after it was written"},
        {"edited macro name", withDocument([](QJsonObject& r) {
             QJsonArray macros = r["macros"].toArray();
             QJsonObject m = macros[0].toObject();
             m["name"] = "Other";
             macros[0] = m;
             r["macros"] = macros;
         }, false), "the checksum does not match"},
        {"no checksum", withDocument([](QJsonObject& r) { r.remove("checksum"); }, false), "the file has no checksum"},
        {"other device", withDocument([](QJsonObject& r) {
             r["device"] = QJsonObject{{"vendorId", "046d"}, {"productId", "c077"}};
         }, true), "the file is for another device (USB 046d:c077; this mouse is 12cf:0200)"},
        {"short image", withBackup([](MouseBackup& b) { b.images[1].pop_back(); }),
         "profile 2: the image is 2775 bytes, not 2776"},
        {"long image", withBackup([](MouseBackup& b) { b.images[4] += '\0'; }),
         "profile 5: the image is 2777 bytes, not 2776"},
        {"image not hex", withDocument([](QJsonObject& r) { editProfile(r, 0, "image", "zz"); }, true),
         "profile 1: the image is not hexadecimal"},
        {"slots out of order", withDocument([](QJsonObject& r) { editProfile(r, 1, "slot", 3); }, true),
         "profile 2 is listed as slot 3"},
        {"four profiles", withDocument([](QJsonObject& r) {
             QJsonArray profiles = r["profiles"].toArray();
             profiles.removeLast();
             r["profiles"] = profiles;
         }, true), "the file holds 4 profiles, not 5"},
        {"DPI value 0", withBackup([](MouseBackup& b) { editRecord(b, 0, [](_Morvik_PROFILE& p) { p.xSensArr[1] = 0; }); }),
         "profile 1: DPI X value 2 is 0, which the mouse does not take"},
        {"eighth colour", withBackup([](MouseBackup& b) {
             editRecord(b, 3, [](_Morvik_PROFILE& p) { p.lightColorIndexArr[0] = 7; });
         }), "profile 4: light colour 1 is 7, which the mouse does not take"},
        {"report rate", withBackup([](MouseBackup& b) { editRecord(b, 2, [](_Morvik_PROFILE& p) { p.poRate = 4; }); }),
         "profile 3: report rate is 4, which the mouse does not take"},
        {"macro repeat 0", withBackup([](MouseBackup& b) {
             editRecord(b, 1, [](_Morvik_PROFILE& p) {
                 p.btnInfo[5].FuncTableId = Morvik::kTableMacro;
                 p.btnInfo[5].KeyBit[1] = 0;
             });
         }), "profile 2: button 6 holds a function the mouse does not take"},
        {"active profile 5", withDocument([](QJsonObject& r) { r["activeProfile"] = 5; }, true),
         "activeProfile must be a whole number from 0 to 4"},
        {"macro id twice", withBackup([](MouseBackup& b) { b.macros[1].macroId = 7; }),
         "macro 2: identifier 7 is used twice"},
        {"macro id 256", withBackup([](MouseBackup& b) { b.macros[0].macroId = 256; }),
         "macro 1 id must be a whole number from 1 to 255"},
        {"macro step kind", withBackup([](MouseBackup& b) { b.macros[0].keyInfoArr[0].keyFlag = 9; }), "macro 1: "},
        {"macro name with a control character", withBackup([](MouseBackup& b) { b.macros[1].nameStr = "a\x1b[2Jb"; }),
         "macro 2: "},
        {"fractional number", withDocument([](QJsonObject& r) { r["activeProfile"] = 1.5; }, true),
         "activeProfile must be a whole number"},
        {"unknown member", withDocument([](QJsonObject& r) { r["extra"] = true; }, true),
         "the backup has an unknown member \"extra\""},
        // Texts of the file that a reason names stay on its one line.
        {"unknown member with a line break", withDocument([](QJsonObject& r) { r["ex\ntra\r"] = true; }, true),
         "the backup has an unknown member \"ex\\ntra\\r\""},
        {"other device with a line break", withDocument([](QJsonObject& r) {
             r["device"] = QJsonObject{{"vendorId", "04\n6d"}, {"productId", "c077"}};
         }, true), "the file is for another device (USB 04\\n6d:c077"},
        {"missing macros", withDocument([](QJsonObject& r) { r.remove("macros"); }, true),
         "the backup has no \"macros\""},
        {"preferences not text", withDocument([](QJsonObject& r) { r["preferences"] = 3; }, true),
         "preferences must be a string"},
        // What the file reader refuses by its size is refused here too, so
        // that the backup writer, which decodes what it is about to write,
        // never writes it.
        {"larger than a backup file", withBackup([](MouseBackup& b) {
             b.macros[0].nameStr = std::string(static_cast<size_t>(Backup::kMaxFileSize), 'n');
         }), "larger than any backup (8388608 bytes at most)"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Backup::decode(c.document(), &why)) << c.name;
        EXPECT_NE(why.find(c.line), std::string::npos) << c.name << ": " << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << c.name << ": more than one line: " << why;
    }
    // The untouched document passes, so each refusal is the change's.
    std::string why;
    EXPECT_TRUE(Backup::decode(goodDocument, &why)) << why;
}

// A button's macro is written from the macro list the restore brings: a
// macro the list lacks would leave the mouse playing the macro its area
// held before. Such a file is refused whole, naming where the macro is
// played. (The format carries the five slot profiles only.)
TEST(BackupFormat, EveryMacroAButtonPlaysIsInTheFile)
{
    struct Play {
        int slot;
        int button;
        uint32_t id;
    };
    struct Case {
        const char* name;
        std::vector<Play> plays;
        uint32_t tableCode;  // of every played button
        const char* line;    // nullptr: taken
    };
    // The sample's macros are 7 and 200.
    const Case cases[] = {
        {"one present", {{0, 3, 7}}, Morvik::kTableMacro, nullptr},
        {"several present, several slots", {{0, 0, 7}, {0, 7, 200}, {2, 4, 7}, {4, 1, 200}}, Morvik::kTableMacro,
         nullptr},
        {"T Key: a macro button without a macro", {{1, 2, 0}}, Morvik::kTableMacro, nullptr},
        {"an identifier on a button that plays a key", {{1, 2, 9}}, 1, nullptr},
        {"one missing", {{1, 2, 9}}, Morvik::kTableMacro, "profile 2: button 3 plays macro 9, which the file's macro list does not hold"},
        {"the missing one among present ones", {{0, 0, 7}, {3, 5, 200}, {3, 6, 9}, {4, 0, 7}}, Morvik::kTableMacro,
         "profile 4: button 7 plays macro 9,"},
        {"two missing: the first is named", {{2, 1, 12}, {4, 0, 9}}, Morvik::kTableMacro,
         "profile 3: button 2 plays macro 12,"},
        {"the last button of the last slot", {{4, 7, 8}}, Morvik::kTableMacro, "profile 5: button 8 plays macro 8,"},
        // The mouse takes one byte of it: 263 would play macro 7.
        {"an identifier beyond a byte", {{0, 1, 263}}, Morvik::kTableMacro, "profile 1: button 2 plays macro 263,"},
    };
    for (const Case& c : cases) {
        MouseBackup backup = sample();
        for (const Play& play : c.plays)
            editRecord(backup, play.slot, [&](_Morvik_PROFILE& p) {
                playMacro(p, play.button, play.id);
                p.btnInfo[play.button].FuncTableId = c.tableCode;
            });
        std::string why;
        const auto read = Backup::decode(Backup::encode(backup), &why);
        if (!c.line) {
            EXPECT_TRUE(read) << c.name << ": " << why;
        } else {
            EXPECT_FALSE(read) << c.name;
            EXPECT_NE(why.find(c.line), std::string::npos) << c.name << ": " << why;
        }
    }
}

using BackupFiles = TestHome;

// What a restore takes out of the library: the macros the backup holds no
// macro of the same identifier and name for, with the profile files beyond
// the five slots that play them, in one line.
TEST_F(BackupFiles, TheMacrosARestoreRemovesAreNamedWithTheFilesThatPlayThem)
{
    ASSERT_TRUE(initMenuList());
    const auto profiles = dataDir() / "Profiles";
    std::filesystem::create_directories(profiles);
    // Profile files playing macros: two beyond the slots, a slot file (the
    // restore replaces it), a cut-short copy and a file of another kind.
    const auto profilePlaying = [&](const std::string& name, std::vector<uint32_t> ids, size_t cut = 0) {
        ProfileValue profile;
        _Morvik_PROFILE record = profile.profileData();
        for (size_t b = 0; b < ids.size(); ++b)
            playMacro(record, static_cast<int>(b), ids[b]);
        profile.setProfileData(record);
        std::string bytes = profile.fileBytes();
        writeFile(profiles / name, bytes.substr(0, bytes.size() - cut));
    };
    profilePlaying("Race.pro", {5, 9});
    profilePlaying("Alpha.pro", {5});
    profilePlaying("Default2.pro", {9});
    profilePlaying("Cut.pro", {9}, 1);
    profilePlaying("Race.pro.txt", {9});

    const auto macro = [](int32_t id, const char* name) {
        MacroInfo m;
        m.macroId = id;
        m.nameStr = name;
        m.keyInfoArr = {{{4, kMacroKeyDown, 0}}};
        return m;
    };
    struct Case {
        const char* name;
        std::vector<MacroInfo> library;
        std::vector<MacroInfo> backup;
        std::string line;
    };
    const Case cases[] = {
        {"the backup holds them all", {macro(5, "Jump"), macro(9, "Fire")}, {macro(9, "Fire"), macro(5, "Jump")}, ""},
        {"the backup holds more", {macro(5, "Jump")}, {macro(5, "Jump"), macro(9, "Fire")}, ""},
        {"an empty library", {}, {macro(9, "Fire")}, ""},
        {"one gone, played by two files", {macro(5, "Jump"), macro(9, "Fire")}, {macro(9, "Fire")},
         "removes 1 macro from the library: 5 \"Jump\" (played by Alpha.pro, Race.pro)"},
        {"gone where only a slot file and a cut-short file play it", {macro(5, "Jump"), macro(9, "Fire")},
         {macro(5, "Jump")}, "removes 1 macro from the library: 9 \"Fire\" (played by Race.pro)"},
        {"none played", {macro(3, "Spare")}, {}, "removes 1 macro from the library: 3 \"Spare\""},
        // The identifier comes back with another macro: the files play that one.
        {"the identifier taken by another macro", {macro(5, "Jump"), macro(6, "Duck")},
         {macro(5, "Sprint"), macro(6, "Duck")},
         "removes 1 macro from the library: 5 \"Jump\" (played by Alpha.pro, Race.pro)"},
        {"several, in library order", {macro(9, "Fire"), macro(3, "Spare"), macro(5, "Jump")}, {},
         "removes 3 macros from the library: 9 \"Fire\" (played by Race.pro), 3 \"Spare\", 5 \"Jump\" "
         "(played by Alpha.pro, Race.pro)"},
        {"a name with a line break stays on the line", {macro(3, "Two\nlines")}, {},
         "removes 1 macro from the library: 3 \"Two\\nlines\""},
    };
    for (const Case& c : cases) {
        macroListArrs().clear();
        for (const MacroInfo& m : c.library)
            macroListArrs().push_back(std::make_shared<MacroInfo>(m));
        MouseBackup backup;
        backup.macros = c.backup;
        const auto removed = Backup::macrosRemovedBy(backup);
        EXPECT_EQ(Backup::removedMacrosText(removed), c.line) << c.name;
        EXPECT_EQ(removed.empty(), c.line.empty()) << c.name;
    }
}

TEST_F(BackupFiles, GoIntoTheDataFolderAllOrNothing)
{
    // The menu file and the slot files have to be in the data folder before the snapshots below
    // are taken, or there would be nothing to compare with after a failed restore.
    ASSERT_TRUE(initMenuList());
    ProfieController& controller = ProfieController::getShareProCon();
    ASSERT_TRUE(controller.saveToSys());
    MouseBackup backup = sample();
    // A marker value: finding 33 in the controller at the end shows that the backup's record, not
    // the earlier one, is in memory.
    editRecord(backup, 0, [](_Morvik_PROFILE& p) { p.xSensArr[0] = 33; });
    const auto profileFile = [&](int n) { return dataDir() / "Profiles" / ("Default" + std::to_string(n) + ".pro"); };
    const std::string menuBefore = readFile(dataDir() / "MenuInfo.xml");
    const std::string slot1Before = readFile(profileFile(1));
    // Held by value, not by reference. A reference would follow the controller's record, and the
    // comparisons after each failure would compare it with itself.
    const _Morvik_PROFILE recordBefore = controller.profileArr()[0]->profileData();

    // A save that cannot be made (a folder where a new slot file goes):
    // nothing changes, on disk or in memory.
    const auto blocker = dataDir() / "Profiles" / "Default3.pro.new";
    // The obstacle is at the third slot on purpose. A restore that replaced the files one at a
    // time would already have changed slot 1 when it failed, and the next checks would show it.
    std::filesystem::create_directories(blocker);
    EXPECT_NE(Backup::restoreFiles(backup), "");
    EXPECT_EQ(readFile(profileFile(1)), slot1Before);
    EXPECT_EQ(readFile(dataDir() / "MenuInfo.xml"), menuBefore);
    // The test home starts without a preferences file, so one existing here would have come from
    // the failed restore.
    EXPECT_FALSE(std::filesystem::exists(AppPreferences::defaultPath()));
    EXPECT_EQ(std::memcmp(&controller.profileArr()[0]->profileData(), &recordBefore, sizeof recordBefore), 0);

    // Leaves the library as the sole obstacle in the next part. This removes a directory only
    // while it is empty, so it also relies on nothing having been put inside.
    std::filesystem::remove(blocker);

    // A library that cannot be saved (a folder in its place): the profiles
    // stay as they were too, on disk and in memory.
    const auto menu = dataDir() / "MenuInfo.xml";
    const auto kept = dataDir() / "MenuInfo.xml.kept";
    // The real file is set aside, not deleted, so that the restore that should succeed later
    // starts from the original library.
    std::filesystem::rename(menu, kept);
    std::filesystem::create_directories(menu);
    EXPECT_NE(Backup::restoreFiles(backup), "");
    EXPECT_EQ(readFile(profileFile(1)), slot1Before);
    EXPECT_EQ(std::memcmp(&controller.profileArr()[0]->profileData(), &recordBefore, sizeof recordBefore), 0);
    std::filesystem::remove(menu);
    std::filesystem::rename(kept, menu);

    // An empty string means success; any other result is the reason for the failure. The checks
    // below make sense only after a success, hence the assertion.
    ASSERT_EQ(Backup::restoreFiles(backup), "");
    for (int n = 1; n <= Morvik::kProfileCount; ++n)
        EXPECT_EQ(readFile(profileFile(n)), backup.images[static_cast<size_t>(n - 1)]) << "slot file " << n;
    // Read without reloading anything: a successful restore must update the running controller as
    // well as the files.
    EXPECT_EQ(controller.profileArr()[0]->profileData().xSensArr[0], 33u);
    EXPECT_EQ(readFile(AppPreferences::defaultPath()), *backup.preferences);
    // The library on disk is the backup's.
    ASSERT_TRUE(initMenuList());
    // initMenuList has just read the file again, so these are macros loaded from disk and not
    // those the restore left in memory.
    ASSERT_EQ(macroListArrs().size(), 2u);
    EXPECT_EQ(macroListArrs()[0]->nameStr, "Reload ✓");
    EXPECT_EQ(macroListArrs()[1]->macroId, 200);
    EXPECT_EQ(macroListArrs()[1]->keyInfoArr, backup.macros[1].keyInfoArr);
}

// A backup's preferences are taken only as the preferences file's reader
// takes them; anything else would be written, then moved aside at the next
// start.
TEST_F(BackupFiles, PreferencesTheirReaderRefusesAreRefused)
{
    // Every array opened is closed again, so the text is well-formed XML and only its depth of
    // 1000 gives a reason to refuse it.
    std::string deep = "<plist><dict><key>k</key>";
    for (int i = 0; i < 1000; ++i)
        deep += "<array>";
    for (int i = 0; i < 1000; ++i)
        deep += "</array>";
    deep += "</dict></plist>";
    // Each text fails at a different point: the first is not XML, the second has an array where
    // the preferences have a dictionary, and the third is nested too deeply. The last one must be
    // taken, which shows that the check does not refuse everything.
    const std::pair<const char*, std::string> cases[] = {
        {"text", "hello"},
        {"an array", "<plist><array/></plist>"},
        {"1000 arrays deep", deep},
        {"the preferences file's own form", kPreferences},
    };
    const auto file = root / "backup.json";
    for (const auto& [what, preferences] : cases) {
        MouseBackup backup = sample();
        backup.preferences = preferences;
        // Goes through a real file and readBackupFile, where the cases above call decode directly.
        // Encode writes the unusable text without complaint and with a matching checksum, so the
        // refusal comes from reading. Each round overwrites the same file.
        writeFile(file, Backup::encode(backup).toStdString());
        std::string why;
        const bool taken = Backup::readBackupFile(file, &why).has_value();
        // Compares the text, not the pointer, since one side is a std::string. It is true for the
        // last case alone.
        EXPECT_EQ(taken, preferences == kPreferences) << what << ": " << why;
        if (!taken) {
            EXPECT_NE(why.find("the preferences are not a property list"), std::string::npos) << what << ": " << why;
        }
    }
}
