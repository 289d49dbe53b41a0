// The macros of a profile text, read: each checked with the rules every
// macro of the library keeps, and how one meets the library's macro of its
// name.
#pragma once

#include "JsonReader.h"
#include "NodeData.h"

#include <optional>
#include <string>
#include <vector>

namespace MorvikAction::ProfileText {

struct MacroText {
    MacroInfo macro;
    std::string path;
};

// The entry of "macros" at `path`; none, with its problems noted, when it
// is not a macro the mouse can play.
std::optional<MacroText> readMacro(JsonReader& r, const QJsonValue& value, const std::string& path);

// Two macros that play alike (loop value and steps; the name aside).
bool sameMacro(const MacroInfo& a, const MacroInfo& b);
// A name for a macro whose own name the library already gives another:
// "<name> (2)", the first number neither the library nor the file uses.
std::string freeName(const std::string& name, const std::vector<MacroText>& fileMacros);

} // namespace MorvikAction::ProfileText
