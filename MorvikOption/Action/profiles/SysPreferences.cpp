#include "MorvikProfiles/SysPreferences.h"

#include "KRMouseAction.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikProfiles/ProfieController.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace MorvikAction {

namespace {
std::unique_ptr<KRMouseAction> gSelMouseAction;
} // namespace

KRMouseAction* selMouseAction()
{
    return gSelMouseAction.get();
}

bool firstUp()
{
    const AppPreferences prefs;
    // Preferences that are there but cannot be read were written by an
    // earlier start: taking this for the first one would overwrite the
    // profiles' pointer settings. The file is left for setBool to move aside.
    if (prefs.fileState() == AppPreferences::FileState::Unreadable) {
        MORVIK_WARNING("preferences %s cannot be read; not a first start, the profiles keep their pointer settings",
                       prefs.path().c_str());
        return true;
    }
    const bool started = prefs.boolValue(kPrefFirstUp).value_or(false);
    if (!started)
        prefs.setBool(kPrefFirstUp, true);
    return started;
}

void initSysPrePro()
{
    if (!gSelMouseAction) {
        gSelMouseAction = std::make_unique<KRMouseAction>();
        for (int32_t item : {kMouseSpeedItem, kScrollSpeedItem, kDoubleClickItem})
            gSelMouseAction->addSettingItem(item);
        gSelMouseAction->startSynchronize();
    }
    if (firstUp())
        return;

    // First start: every profile begins with the user's own settings.
    ProfieController& controller = ProfieController::getShareProCon();
    updateSysPreSettingPro();
    controller.saveSelProfileToData();
    const _Morvik_PROFILE& captured = selProfile();
    for (const auto& profile : controller.profileArr()) {
        if (!profile)
            continue;
        _Morvik_PROFILE record = profile->profileData();
        record.acceler = captured.acceler;
        record.doubleSpeed = captured.doubleSpeed;
        record.srcSpeed = captured.srcSpeed;
        profile->setProfileData(record);
    }
    controller.saveToSys();
}

void updateSysPreSettingPro()
{
    if (!gSelMouseAction)
        return;
    _Morvik_PROFILE& p = selProfile();
    p.acceler = gSelMouseAction->getValueByType(kMouseSpeedItem);
    p.srcSpeed = gSelMouseAction->getValueByType(kScrollSpeedItem);
    p.doubleSpeed = gSelMouseAction->getValueByType(kDoubleClickItem);
}

void fillSysPreSettings(_Morvik_PROFILE& record)
{
    // Without the application's own pointer preferences (morvikctl), a
    // reader of the same preferences: reading changes nothing.
    std::unique_ptr<KRMouseAction> reader;
    KRMouseAction* system = gSelMouseAction.get();
    if (!system) {
        reader = std::make_unique<KRMouseAction>();
        system = reader.get();
    }
    const std::pair<uint32_t*, int32_t> fields[] = {
        {&record.acceler, kMouseSpeedItem},
        {&record.srcSpeed, kScrollSpeedItem},
        {&record.doubleSpeed, kDoubleClickItem},
    };
    for (const auto& [field, item] : fields)
        if (*field < kMouseScaleMin || *field > kMouseScaleMax)
            *field = std::clamp(system->getValueByType(item), kMouseScaleMin, kMouseScaleMax);
}

void setSysPreSettingValue(uint32_t value, int32_t item)
{
    if (gSelMouseAction)
        gSelMouseAction->setValue(value, item);
}

void resetSysProSettingToDef()
{
    if (gSelMouseAction)
        gSelMouseAction->resetDefault();
}

void applySysPreSettingToDef()
{
    if (gSelMouseAction)
        gSelMouseAction->applyDefault();
}

} // namespace MorvikAction
