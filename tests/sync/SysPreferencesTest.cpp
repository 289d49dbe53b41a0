// The first start copies the system's pointer settings into every profile;
// later starts leave the profiles alone.
#include "KRAction.h"
#include "KRMouseAction.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikProfiles/SysPreferences.h"
#include "MorvikProfiles/ProfieController.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

using namespace MorvikAction;

TEST(SysPreferences, FirstStartCapturesTheSystemValuesOnce)
{
    ASSERT_STREQ(std::getenv("GSETTINGS_BACKEND"), "memory");
    GSettings* mouse = g_settings_new("org.gnome.desktop.peripherals.mouse");
    g_settings_set_double(mouse, "speed", 1.0);       // 10 on the scale
    g_settings_set_int(mouse, "double-click", 1000);  // 1 on the scale
    std::filesystem::remove(AppPreferences::defaultPath());

    ProfieController& controller = ProfieController::getShareProCon();
    controller.setSelectByIndex(2);
    EXPECT_EQ(selMouseAction(), nullptr);
    initSysPrePro();
    ASSERT_NE(selMouseAction(), nullptr);
    EXPECT_EQ(AppPreferences().boolValue(kPrefFirstUp), std::optional<bool>(true));

    for (int slot = 0; slot < 5; ++slot) {
        const auto onDisk = ProfileValue::initWithPath(controller.sysProPath() / ProfieController::slotFileName(slot + 1));
        ASSERT_TRUE(onDisk) << slot;
        EXPECT_EQ(onDisk->profileData().acceler, 10u) << slot;
        EXPECT_EQ(onDisk->profileData().doubleSpeed, 1u) << slot;
        EXPECT_EQ(onDisk->profileData().srcSpeed, selMouseAction()->getValueByType(kScrollSpeedItem)) << slot;
    }

    // A later start: the system changed, the profiles stay as they are.
    g_settings_set_double(mouse, "speed", -1.0);
    initSysPrePro();
    EXPECT_EQ(controller.profileArr()[0]->profileData().acceler, 10u);

    // The panel's slider applies at once; Cancel returns to the committed value.
    setSysPreSettingValue(3, kMouseSpeedItem);
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse, "speed"), KRMouseScale::speedFromScale(3));
    applySysPreSettingToDef();
    setSysPreSettingValue(9, kMouseSpeedItem);
    resetSysProSettingToDef();
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse, "speed"), KRMouseScale::speedFromScale(3));
    updateSysPreSettingPro();
    EXPECT_EQ(selProfile().acceler, 3u);
    g_object_unref(mouse);
}

namespace {

std::string readAll(const std::filesystem::path& path)
{
    return KRAction::readWholeFile(path).value_or("<missing>");
}

// An XML property list whose "OSDTag" holds `depth` nested arrays.
std::string nestedPreferences(size_t depth)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>OSDTag</key>";
    for (size_t i = 0; i < depth; ++i)
        xml += "<array>";
    for (size_t i = 0; i < depth; ++i)
        xml += "</array>";
    return xml + "</dict></plist>\n";
}

} // namespace

// Preferences that are there but cannot be read are not a first start: the
// profiles keep their pointer settings, the file stays as it is, and the
// first change moves it aside whole instead of writing over its keys.
TEST(SysPreferences, UnreadablePreferencesAreNotAFirstStart)
{
    const std::string stored = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                               "\t<key>FirstUp</key>\n\t<true/>\n\t<key>WebSite</key>\n"
                               "\t<string>https://example.org/</string>\n</dict>\n</plist>\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut short", stored.substr(0, stored.size() / 2)},
        {"empty", ""},
        {"larger than the reader takes", stored + std::string(1 << 20, ' ')},
        {"65 000 nested arrays", nestedPreferences(65000)},
        {"200 nested arrays", nestedPreferences(200)},
    };
    GSettings* mouse = g_settings_new("org.gnome.desktop.peripherals.mouse");
    g_settings_set_double(mouse, "speed", 1.0);  // 10 on the scale
    ProfieController& controller = ProfieController::getShareProCon();
    const AppPreferences prefs;
    for (const Case& c : cases) {
        for (const auto& profile : controller.profileArr()) {
            _Morvik_PROFILE record = profile->profileData();
            record.acceler = 4;
            profile->setProfileData(record);
        }
        ASSERT_TRUE(controller.saveToSys());
        controller.setSelectByIndex(1);
        std::filesystem::create_directories(prefs.path().parent_path());
        ASSERT_TRUE(KRAction::writeFileAtomically(prefs.path(), c.bytes)) << c.what;
        EXPECT_EQ(prefs.fileState(), AppPreferences::FileState::Unreadable) << c.what;

        initSysPrePro();
        EXPECT_EQ(readAll(prefs.path()), c.bytes) << c.what;
        for (int slot = 0; slot < 5; ++slot) {
            const auto onDisk = ProfileValue::initWithPath(controller.sysProPath() / ProfieController::slotFileName(slot + 1));
            ASSERT_TRUE(onDisk) << c.what << slot;
            EXPECT_EQ(onDisk->profileData().acceler, 4u) << c.what << slot;
            EXPECT_EQ(controller.profileArr()[slot]->profileData().acceler, 4u) << c.what << slot;
        }

        // The first change keeps the old file beside the new one.
        const auto aside = prefs.movedAsidePath();
        ASSERT_TRUE(prefs.setBool(kPrefOSDTag, false)) << c.what;
        EXPECT_EQ(readAll(aside), c.bytes) << c.what;
        EXPECT_EQ(prefs.boolValue(kPrefOSDTag), std::optional<bool>(false)) << c.what;
        EXPECT_EQ(prefs.boolValue(kPrefFirstUp), std::optional<bool>(true)) << c.what;
        initSysPrePro();
        EXPECT_EQ(controller.profileArr()[0]->profileData().acceler, 4u) << c.what;
        std::filesystem::remove(aside);
    }
    g_object_unref(mouse);
}
