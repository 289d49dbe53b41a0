// The daemon's start-up view of the on-screen-display preference.
#pragma once

#include "MorvikPrefs/AppPreferences.h"

namespace MorvikAction {

// "OSDTag" of the preferences file; true when the file or the key is missing.
inline bool daemonGetOsd()
{
    return AppPreferences().boolValue(kPrefOSDTag).value_or(true);
}

} // namespace MorvikAction
