// A macro's byte stream in the mouse: what the firmware plays for a macro
// button, written from the start of the button's 256-byte macro area.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikCodecs/MacroSteps.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Morvik::MemoryMap {

inline constexpr uint8_t kMacroDelayMark = 0x01;  // followed by the delay in 100 ms units
inline constexpr uint8_t kMacroReleaseBit = 0x80;

struct MacroStream {
    std::vector<uint8_t> bytes;  // never longer than the 256-byte area
    bool truncated = false;      // entries were left out because they did not fit
    size_t stepsKept = 0;        // the steps that are in `bytes`, from the first
};

// Encodes the macro's steps in order. A step (with its delay bytes, or a
// command with its whole press and release group) that would not fit in the
// area is left out together with every step after it, so the stream never
// spills into the next button's area. A key or button that the kept steps
// leave pressed, and that a left-out step would have released, is released
// at the end of the stream (the last kept steps give way when needed), so
// that no key stays held on the mouse. A command missing from the catalogue
// writes nothing.
MacroStream encodeMacroStream(std::span<const MacroStep> steps, const MacroCommandLookup& commands);

// Header and data of the macro of button `button` in profile slot `slot`,
// in write order. The header's length is the number of bytes actually
// written, so the firmware never plays bytes that were not sent.
// `stream`, when given, receives the encoded stream (whether it was cut).
AddrBytes encodeMacro(int slot, int button, const _BTN_INFO& btn, std::span<const MacroStep> steps,
                      const MacroCommandLookup& commands, MacroStream* stream = nullptr);

// The same for a macro record whose steps (`keyInfoArr`) are MacroSteps.
template <typename Macro>
    requires requires(const Macro& m) { MacroStep{m.keyInfoArr.front()}; }
MacroStream encodeMacroStream(const Macro& macro, const MacroCommandLookup& commands)
{
    const std::vector<MacroStep> steps(macro.keyInfoArr.begin(), macro.keyInfoArr.end());
    return encodeMacroStream(std::span<const MacroStep>(steps), commands);
}
template <typename Macro>
    requires requires(const Macro& m) { MacroStep{m.keyInfoArr.front()}; }
AddrBytes encodeMacro(int slot, int button, const _BTN_INFO& btn, const Macro& macro,
                      const MacroCommandLookup& commands, MacroStream* stream = nullptr)
{
    const std::vector<MacroStep> steps(macro.keyInfoArr.begin(), macro.keyInfoArr.end());
    return encodeMacro(slot, button, btn, std::span<const MacroStep>(steps), commands, stream);
}

} // namespace Morvik::MemoryMap
