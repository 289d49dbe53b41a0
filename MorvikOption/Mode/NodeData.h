// Macro records: one step (MacroKeyInfo) and one macro (MacroInfo).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Kinds of macro step (MacroKeyInfo::keyFlag).
enum MacroKeyFlag : int32_t {
    kMacroKeyDown = 0,      // keyCode: stored virtual key code
    kMacroKeyUp = 1,
    kMacroCommand = 2,      // keyCode: functionID of a macro-command catalogue entry
    kMacroMouseDown = 3,    // keyCode: 120 left, 121 right, 122 middle
    kMacroMouseUp = 4,
};

inline constexpr int32_t kMacroMouseLeft = 120;
inline constexpr int32_t kMacroMouseRight = 121;
inline constexpr int32_t kMacroMouseMiddle = 122;
inline constexpr int32_t kMacroCommandEmptyKey = 255;

struct MacroKeyInfo {
    int32_t keyCode = 0;
    int32_t keyFlag = 0;
    int32_t delay = 0;  // milliseconds after the step; 0 = none
};

// The four key values (KeyBit1..KeyBit4) of a macro-command catalogue entry,
// looked up by its functionID; none when the catalogue has no such entry.
using MacroCommandKeys = std::array<int32_t, 4>;
using MacroCommandLookup = std::function<std::optional<MacroCommandKeys>(int32_t functionID)>;

class MacroInfo {
public:
    int32_t loopTime = 0;
    std::string nameStr;
    int32_t macroId = 0;
    std::vector<MacroKeyInfo> keyInfoArr;

    // Length of the macro's byte stream in the mouse.
    int32_t getMacroCount(const MacroCommandLookup& commands) const;
    // Bytes that one command step takes in that stream: two per key value up
    // to the first empty one (255); 0 when the catalogue lacks the entry.
    static int32_t getComMacroCount(const MacroKeyInfo& step, const MacroCommandLookup& commands);
};
