// The first start copies the system's pointer settings into every profile;
// later starts leave the profiles alone.
#include "KRMouseAction.h"
#include "MorvikAction/AppPreferences.h"
#include "MorvikAction/SysPreferences.h"
#include "ProfieController.h"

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
