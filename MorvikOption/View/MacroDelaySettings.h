// The macro editor's delay settings, apart from the editor so that the step
// edits and the recorder use them without the editor's window.
#pragma once

#include <cstdint>

// Process-wide delay settings of the editor: kept while the application
// runs, never saved.
struct MacroDelaySettings {
    int32_t delayTime = 0;     // the adjust delay, 0..5000, a multiple of 25
    int32_t defDelayTime = 0;  // the default delay, a multiple of 25
    int32_t delayType = 0;     // 0 measured, 1 none, 2 the default delay
    static constexpr int32_t delaySetpTime = 25;
};
MacroDelaySettings& macroDelaySettings();
