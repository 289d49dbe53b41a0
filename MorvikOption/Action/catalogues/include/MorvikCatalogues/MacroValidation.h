// What a macro may hold before it enters the library: the checks that every
// import (macro files from morvikctl and from the macro editor) runs, so
// that the mouse never gets steps it cannot play.
#pragma once

#include "NodeData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace MorvikAction {

// A macro plays from a 256-byte area and every step that plays takes at
// least one byte there, so no usable macro has more steps than that.
inline constexpr size_t kMaxMacroSteps = 256;
// The longest pause one step can carry: one delay byte in 100 ms units.
inline constexpr int32_t kMaxMacroDelay = 255 * 100;
// The largest loop value a macro file can carry (a repeat byte). 0 is what
// a newly created macro holds and is accepted.
inline constexpr int32_t kMaxMacroLoop = 255;
// Larger than the archive of any valid macro (kMaxMacroSteps steps with the
// largest values take well under a quarter of this); larger files are
// refused before they are parsed.
inline constexpr uintmax_t kMaxMacroFileSize = 64 * 1024;

// True when every step is one the mouse can play: kind 0..4, a key with a
// device key code for presses and releases, the left, right or middle
// button for button steps, a non-negative catalogue identifier for
// commands, a delay of 0..kMaxMacroDelay ms; at most kMaxMacroSteps steps;
// a loop value of 0..kMaxMacroLoop. Otherwise false, and `why` (when
// given) says in words what is wrong, naming the first bad step (1-based).
bool validateMacro(const MacroInfo& macro, std::string* why = nullptr);

// Empty when `name` can name a macro: valid UTF-8 holding no control
// character (C0, DEL or C1: a name is shown in menus and printed on
// terminals, where those act as commands); otherwise what is wrong.
std::string macroNameProblem(std::string_view name);

// False, with the reason, when the file at `path` is not a regular file or
// is larger than kMaxMacroFileSize; checked before any parsing.
bool checkMacroFileSize(const std::filesystem::path& path, std::string* why = nullptr);

// Reads a macro file for import: the size check, the archive, then
// validateMacro. None (and the reason in `why`) when any of them fails.
// The name and identifier of the result are left for the caller to set.
std::shared_ptr<MacroInfo> readMacroFile(const std::filesystem::path& path, std::string* why = nullptr);

// Writes a macro file for export. Only a regular file or a new path is
// written (atomically); anything else at `path` (a FIFO, a symbolic link, a
// device node, a folder) is left alone: false with the reason in `why`. A
// macro readMacroFile would refuse (validateMacro, or a file larger than
// kMaxMacroFileSize: a name of many kilobytes) is not written either.
bool writeMacroFile(const MacroInfo& macro, const std::filesystem::path& path, std::string* why = nullptr);

} // namespace MorvikAction
