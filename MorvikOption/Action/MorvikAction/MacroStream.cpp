/*
 * Turns a macro into the bytes the mouse stores and gives each byte its address for one button of
 * one slot. Steps are encoded one by one into a scratch buffer and joined only when the whole step
 * fits the macro area, so a stream never ends inside a step. The header is encoded after the
 * stream because it needs the final length. A macro that is too long is cut, not refused, and the
 * stream records this.
 */
#include "MorvikAction/MacroStream.h"

#include "MorvikAction/FieldCodecs.h"
#include "MorvikAction/KeyCodes.h"

#include <algorithm>

namespace Morvik::MemoryMap {

namespace {

// Bytes of one step, appended to `out`.
void appendStep(const MacroKeyInfo& step, const MacroCommandLookup& commands, std::vector<uint8_t>& out)
{
    using MorvikAction::GetFWKeyCode;
    if (step.keyFlag == kMacroCommand) {
        // Without a look-up, or for an unknown command, the step adds no bytes but still counts as
        // kept.
        const auto keys = commands ? commands(step.keyCode) : std::nullopt;
        if (!keys)
            return;
        // Press the keys in order up to the first empty one, then release
        // every filled key from the last back to the first.
        for (int32_t key : *keys) {
            if (key == kMacroCommandEmptyKey)
                break;
            out.push_back(GetFWKeyCode(static_cast<uint32_t>(key)));
        }
        // Keys A and B followed by empty places give A, B, B released, A released.
        for (auto it = keys->rbegin(); it != keys->rend(); ++it)
            if (*it != kMacroCommandEmptyKey)
                out.push_back(static_cast<uint8_t>(GetFWKeyCode(static_cast<uint32_t>(*it)) + kMacroReleaseBit));
        return;
    }

    uint8_t code;
    switch (step.keyFlag) {
    case kMacroKeyDown: code = GetFWKeyCode(static_cast<uint32_t>(step.keyCode)); break;
    case kMacroKeyUp: code = static_cast<uint8_t>(GetFWKeyCode(static_cast<uint32_t>(step.keyCode)) + kMacroReleaseBit); break;
    case kMacroMouseUp: code = static_cast<uint8_t>(step.keyCode + kMacroReleaseBit); break;
    default: code = static_cast<uint8_t>(step.keyCode); break;  // mouse press, unknown kinds
    }
    out.push_back(code);
    // The pause is counted in whole units of 100 ms: 250 ms is stored as 2, and 1 to 99 ms as 1 so
    // that a short pause does not vanish. The delay must already be within 25 500 ms, since 25 600
    // would wrap to 0.
    if (step.delay > 0) {
        out.push_back(kMacroDelayMark);
        out.push_back(static_cast<uint8_t>(std::max(1, step.delay / 100)));
    }
}

} // namespace

MacroStream encodeMacroStream(const MacroInfo& macro, const MacroCommandLookup& commands)
{
    MacroStream stream;
    std::vector<uint8_t> stepBytes;
    for (size_t i = 0; i < macro.keyInfoArr.size(); ++i) {
        stepBytes.clear();
        appendStep(macro.keyInfoArr[i], commands, stepBytes);
        // With 254 of 256 bytes used, a key press with a pause needs 3 and is dropped whole,
        // together with every step after it.
        if (stream.bytes.size() + stepBytes.size() > static_cast<size_t>(kMacroAreaSize)) {
            stream.truncated = true;  // the writer tells the user
            break;
        }
        stream.bytes.insert(stream.bytes.end(), stepBytes.begin(), stepBytes.end());
        stream.stepsKept = i + 1;
    }
    return stream;
}

AddrBytes encodeMacro(int slot, int button, const _BTN_INFO& btn, const MacroInfo& macro,
                      const MacroCommandLookup& commands, MacroStream* streamOut)
{
    const MacroStream stream = encodeMacroStream(macro, commands);
    if (streamOut)
        *streamOut = stream;
    const auto header = encodeMacroHeader(static_cast<uint32_t>(stream.bytes.size()), btn);

    AddrBytes out;
    out.reserve(header.size() + stream.bytes.size());
    for (size_t k = 0; k < header.size(); ++k)
        out.push_back({kMacroHeader.at(slot, button, static_cast<int>(k)), header[k]});
    for (size_t k = 0; k < stream.bytes.size(); ++k)
        out.push_back({kMacroData.at(slot, button, static_cast<int>(k)), stream.bytes[k]});
    return out;
}

} // namespace Morvik::MemoryMap
