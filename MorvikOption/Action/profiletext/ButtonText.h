// One button of a profile text, read: what it asks the button to do, with
// the catalogue entry, macro name or path it names, before the macros of
// the file meet the library.
#pragma once

#include "JsonReader.h"
#include "NodeData.h"

#include <memory>
#include <optional>
#include <string>

namespace MorvikAction::ProfileText {

struct ButtonText {
    enum Kind { Function, Macro, Launch } kind = Function;
    std::shared_ptr<MenuInfo> entry;    // Function
    std::optional<std::string> macro;   // Macro: its name; none for a macro button without one
    uint32_t play = 0;
    uint32_t times = 0;
    std::string path;                   // Launch
};

// The entry `entry` of "buttons" at `path`; none, with its problems noted,
// when it does not say one thing the mouse can do.
std::optional<ButtonText> readButton(JsonReader& r, const QJsonObject& entry, const std::string& path);

} // namespace MorvikAction::ProfileText
