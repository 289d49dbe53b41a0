// One profile as a JSON document a user can read, keep and edit
// (docs/profile-text.md, docs/profile.schema.json): each button by what it
// does, the light mode and zones, the DPI stages, the report rate, the
// pointer settings and the name; optionally the macros its buttons play,
// with their steps.
//
// Reading checks the whole document before anything is taken from it, with
// the rules the window and the backup reader keep (names the catalogue
// knows, macros within the mouse's limits, values the mouse takes), and
// lists every problem with the JSON path it is at.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "NodeData.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ProfileValue;

namespace MorvikAction::ProfileText {

inline constexpr int kFormat = 1;
// Larger documents are refused before they are parsed: a profile with a
// hundred macros of 256 steps each takes well under this.
inline constexpr qsizetype kMaxDocumentSize = 4 * 1024 * 1024;

// The document of `profile` (the profile of slot `slot`, 0 to 4). With
// `withMacros`, the macros of the library its buttons play are written with
// their steps. None, with the line in `why`, for a profile the text cannot
// say (a button whose function the catalogue does not name, a macro
// button whose macro the library lacks while `withMacros` asks for it, or
// no palette to name the colours by).
std::optional<QByteArray> encode(const ProfileValue& profile, int slot, bool withMacros, std::string* why);

struct Problem {
    std::string path;  // "buttons[3].key"; empty for the document as a whole
    std::string what;  // "\"Ctrl+Q+\" is not a key the mouse knows"
    std::string line() const { return path.empty() ? what : path + ": " + what; }
};

// A macro the document brings that the library does not hold yet, named
// and numbered for the library.
struct NewMacro {
    MacroInfo macro;
    std::string note;  // what was done about a name the library already has; empty when nothing
};

struct Imported {
    std::string name;
    std::optional<int> slot;          // the document's "profile", 0 to 4
    _Morvik_PROFILE record{};         // the record the document gives, over the base record
    std::vector<NewMacro> newMacros;  // to be added to the library, in document order
    std::vector<std::string> notes;   // macros of the document found in the library as they are
};

// What the document says, built over `base` (the slot's present record:
// the profile's fields the text does not hold, the on-screen-display flag
// and the lift height, stay as they are there; each button is made anew
// from what the text says it does). The library in memory
// resolves macro names; macros the document brings that the library lacks
// get identifiers outside `reservedIds` and the library's. None, with
// every problem in `problems`, when anything is wrong.
std::optional<Imported> decode(const QByteArray& document, const _Morvik_PROFILE& base,
                               const std::set<int32_t>& reservedIds, std::vector<Problem>& problems);

} // namespace MorvikAction::ProfileText
