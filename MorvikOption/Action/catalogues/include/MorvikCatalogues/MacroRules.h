// What a macro of the library may hold so that the mouse plays it as
// stored: the step count the recorder allows, the bytes of the button's
// macro area, pauses that fit the delay byte, and identifiers that fit the
// button's one identifier byte. Used by the macro editor and by every
// import of a macro file.
#pragma once

#include "MorvikCatalogues/MacroLibrary.h"
#include "NodeData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace MorvikAction {

// Steps a recording may hold; inserted commands may go beyond it, the
// byte limit below still holds.
inline constexpr size_t kMaxRecordedSteps = 40;

// `ms` held within what one delay byte of 100 ms units can carry
// (0 to 25 500 ms): a longer pause is stored as the longest, never as the
// low byte of its unit count.
int32_t clampMacroDelay(int64_t ms);

// True when the macro's byte stream fits the button's macro area and every
// command step names an entry of `commands`; otherwise false with the
// reason in `why`.
bool checkMacroFitsArea(const MacroInfo& macro, const MacroCommandLookup& commands, std::string* why = nullptr);

// The identifiers that buttons of the profiles name (the five slot
// profiles, the further profiles and the working copy); an identifier in
// this set is not handed to a new macro, so the button does not start
// playing another macro.
std::set<int32_t> macroIdsNamedByButtons();

// Reads a macro file for the library: the file checks of readMacroFile,
// at most kMaxRecordedSteps steps, the macro area (with the process's
// command catalogue), the file name (less ".mac") as a name no macro has,
// room in the library and a free identifier. The macro comes back named
// and numbered but not added; none with the reason in `why` otherwise.
std::shared_ptr<MacroInfo> prepareMacroImport(const std::filesystem::path& path, const std::set<int32_t>& reserved,
                                              std::string* why);

} // namespace MorvikAction
