// What writing one profile record instead of another changes in the mouse,
// in the words of the profile text: the buttons (and the steps of the
// macros they play), the light mode and zones, the DPI stages, the active
// stage and the report rate. Fields the mouse does not keep (names,
// pointer settings, launcher paths' bytes past their text) are not
// compared.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "NodeData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MorvikAction::ProfileText {

using MacroLookup = std::function<const MacroInfo*(int32_t macroId)>;

// One line per change, "button 2: default Right Click -> key Ctrl+C",
// in button, light, stage order; empty when the mouse would not change.
// `before` and `after` find the macros each record plays.
std::vector<std::string> mouseChanges(const _Morvik_PROFILE& from, const MacroLookup& before,
                                      const _Morvik_PROFILE& to, const MacroLookup& after);

} // namespace MorvikAction::ProfileText
