// The steps of a macro as the profile text writes them: one member naming
// the kind of step and what it acts on, {"keyDown": 8}, {"command":
// "Copy"}, {"buttonUp": "left"}, with the delay after it beside.
#pragma once

#include "NodeData.h"

#include <QJsonValue>

#include <optional>
#include <string>
#include <utility>

namespace MorvikAction::ProfileText {

struct StepKind {
    const char* word;
    int32_t keyFlag;
    // What the member holds: a stored key code, a macro-command name, or
    // a mouse button's name.
    enum Target { KeyCode, Command, MouseButton } target;
};
inline constexpr StepKind kStepKinds[] = {
    {"keyDown", kMacroKeyDown, StepKind::KeyCode},
    {"keyUp", kMacroKeyUp, StepKind::KeyCode},
    {"command", kMacroCommand, StepKind::Command},
    {"buttonDown", kMacroMouseDown, StepKind::MouseButton},
    {"buttonUp", kMacroMouseUp, StepKind::MouseButton},
};
inline constexpr std::pair<int32_t, const char*> kMouseButtons[] = {
    {kMacroMouseLeft, "left"}, {kMacroMouseRight, "right"}, {kMacroMouseMiddle, "middle"}};

// The member of `step`; none for a step of no known kind, a command the
// catalogue lacks or a mouse button that has no name.
std::optional<std::pair<const char*, QJsonValue>> stepWord(const MacroKeyInfo& step);

} // namespace MorvikAction::ProfileText
