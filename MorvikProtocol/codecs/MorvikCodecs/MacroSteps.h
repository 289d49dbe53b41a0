// The steps of a macro as the mouse's macro engine sees them: a key or
// button press or release with a delay after it, or a macro command that
// presses and releases up to four keys. The library's macro records
// (MacroKeyInfo) carry these values; the byte stream is made from them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Kinds of macro step (keyFlag).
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

// One step of a macro.
struct MacroStep {
    int32_t keyCode = 0;
    int32_t keyFlag = 0;
    int32_t delay = 0;  // milliseconds after the step; 0 = none
    friend bool operator==(const MacroStep&, const MacroStep&) = default;
};

// The four key values (KeyBit1..KeyBit4) of a macro-command catalogue entry,
// looked up by its functionID; none when the catalogue has no such entry.
using MacroCommandKeys = std::array<int32_t, 4>;
using MacroCommandLookup = std::function<std::optional<MacroCommandKeys>(int32_t functionID)>;
