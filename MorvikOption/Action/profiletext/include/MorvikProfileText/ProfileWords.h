// The words a profile is written in as text: what a button does, by the
// function catalogue's names ("Right Click", "Ctrl+C"), the play modes of a
// macro button, the colours of the lighting panel's palette, the report
// rates the mouse has. The same words name things in the text files, in
// the problems an import finds and in the changes a diff lists.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "NodeData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MorvikAction::ProfileText {

// The catalogue's own name of an entry: its tooltip tag where it has one
// (the English text the titles are translated from), else its title. A
// file written under one language reads under any other.
std::string entryName(const MenuInfo& entry);

// Keyboard entries (table 2) are keys: the modifiers of the combination
// then the key, "Ctrl+C", "Ctrl+Shift+Esc", "F5"; a modifier alone by its
// entry's name ("Left Ctrl"). Every other entry is a default function by
// its name ("Right Click", "DPI Up", "Mute").
bool isKeyEntry(const MenuInfo& entry);
std::string keyName(const MenuInfo& entry);

// The single-key catalogue entry a button record carries: the one its
// FuncID names when that entry has the record's table code and parameters,
// else the first with them (as a record read from the mouse is matched);
// none when no entry has them.
std::shared_ptr<MenuInfo> entryOfButton(const _BTN_INFO& btn);
// The entry named `name` as a key (isKey) or as a default function.
std::shared_ptr<MenuInfo> entryNamed(const std::string& name, bool isKey);

// Play modes of a macro button, KeyBit[0] 0 to 3.
inline constexpr const char* kPlayModes[] = {"once", "repeat", "hold", "toggle"};
std::optional<uint32_t> playModeNamed(const std::string& name);

// Report rates by index (poRate).
inline constexpr int kReportRates[] = {125, 250, 500, 1000};

// The lighting panel's colours by colour index: a name where the palette
// gives one, and "#rrggbb".
struct Colour {
    std::string name;  // may be empty
    std::string hex;   // "#rrggbb", lower case
};
// The palette of the shipped lighting panel geometry; empty, with the reason
// in `why`, when it cannot be read or does not hold a colour per index.
std::vector<Colour> palette(std::string* why = nullptr);
// How a colour is written: its name, else its "#rrggbb".
std::string colourWord(const std::vector<Colour>& colours, uint32_t index);
// The colour index a word names (a name in any case, or the "#rrggbb" of a
// palette colour); none for any other.
std::optional<uint32_t> colourNamed(const std::vector<Colour>& colours, const std::string& word);

// What a button does, in words, for the problems and changes: "default
// Right Click", "key Ctrl+C", "macro \"Burst\" (toggle)", "macro \"Burst\"
// (repeat 5 times)", "launch firefox.desktop". `macroName` names a macro
// identifier (none: the macro is given by its number).
std::string describeButton(const _BTN_INFO& btn, const std::function<std::optional<std::string>(int32_t)>& macroName);

} // namespace MorvikAction::ProfileText
