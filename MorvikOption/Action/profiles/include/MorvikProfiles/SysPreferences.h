// The profile's pointer settings in the system's pointer preferences:
// pointer speed (item 1, acceler), scrolling speed (item 2, srcSpeed) and
// double-click speed (item 3, doubleSpeed), each on a 1..10 scale. At the
// very first start the system's values are copied into every profile.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"

#include <cstdint>

class KRMouseAction;

namespace MorvikAction {

// The stored "FirstUp" (false when absent); stores true when it was false.
// Preferences that exist but cannot be read count as a later start (true),
// and are left as they are.
bool firstUp();

// Creates and starts selMouseAction once; at the first start copies the
// system's three values into the working copy and every profile, and saves.
void initSysPrePro();
// The working copy takes the system's three values.
void updateSysPreSettingPro();
// A profile's three values that lie outside 1..10 (a profile that never
// had them, e.g. one read from the mouse into an empty folder: the mouse
// does not keep them) take the system's current ones, 5 where none is known.
void fillSysPreSettings(_Morvik_PROFILE& record);
void setSysPreSettingValue(uint32_t value, int32_t item);  // takes effect at once
void resetSysProSettingToDef();   // back to the committed values
void applySysPreSettingToDef();   // commit the current values

// The application's one KRMouseAction; none before initSysPrePro.
KRMouseAction* selMouseAction();

} // namespace MorvikAction
