// The sub-windows the main window opens: which panel, its size and drag
// band, and how it is hosted (see PanelHost.h). The panels are made through
// one maker per sub-window, listed in SubWindows.cpp; tests can put a panel
// of their own in place of one.
#pragma once

#include "PanelHost.h"

#include <functional>

enum class SubWindow { LightOption, Performance, Macro, TKey, SingleKey };

struct SubWindowDef {
    SubWindow kind;
    const char* panel;  // the panel's class, for messages
    MorvikAction::SubWindowFrame frame;
    bool applicationModal;  // else a modal session
};

namespace MorvikAction {

using PanelMaker = std::function<LumoImageView*(const QRect& frame)>;

const SubWindowDef& subWindowDef(SubWindow kind);
// The maker of the sub-window's panel; none when this build has no such panel.
PanelMaker subWindowMaker(SubWindow kind);
// Replaces the maker (none: back to the built-in one); returns the previous.
PanelMaker setSubWindowMaker(SubWindow kind, PanelMaker maker);

} // namespace MorvikAction
