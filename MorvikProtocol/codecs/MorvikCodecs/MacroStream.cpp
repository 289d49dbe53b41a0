#include "MorvikCodecs/MacroStream.h"

#include "MorvikCodecs/FieldCodecs.h"
#include "MorvikCodecs/KeyCodes.h"

#include <algorithm>

namespace Morvik::MemoryMap {

namespace {

// What a key or button step does to the key it names.
enum class Motion { Press, Release, Other };
struct StepKey {
    uint8_t code;  // the device's code of the key or button
    Motion motion;
};

// Key and button steps (not commands).
StepKey stepKey(const MacroStep& step)
{
    using MorvikAction::GetFWKeyCode;
    switch (step.keyFlag) {
    case kMacroKeyDown: return {GetFWKeyCode(static_cast<uint32_t>(step.keyCode)), Motion::Press};
    case kMacroKeyUp: return {GetFWKeyCode(static_cast<uint32_t>(step.keyCode)), Motion::Release};
    case kMacroMouseDown: return {static_cast<uint8_t>(step.keyCode), Motion::Press};
    case kMacroMouseUp: return {static_cast<uint8_t>(step.keyCode), Motion::Release};
    default: return {static_cast<uint8_t>(step.keyCode), Motion::Other};  // unknown kinds
    }
}

uint8_t releaseByte(uint8_t code)
{
    return static_cast<uint8_t>(code + kMacroReleaseBit);
}

// Bytes of one step, appended to `out`.
void appendStep(const MacroStep& step, const MacroCommandLookup& commands, std::vector<uint8_t>& out)
{
    using MorvikAction::GetFWKeyCode;
    if (step.keyFlag == kMacroCommand) {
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
        for (auto it = keys->rbegin(); it != keys->rend(); ++it)
            if (*it != kMacroCommandEmptyKey)
                out.push_back(releaseByte(GetFWKeyCode(static_cast<uint32_t>(*it))));
        return;
    }

    const StepKey key = stepKey(step);
    out.push_back(key.motion == Motion::Release ? releaseByte(key.code) : key.code);
    if (step.delay > 0) {
        out.push_back(kMacroDelayMark);
        out.push_back(static_cast<uint8_t>(std::max(1, step.delay / 100)));
    }
}

// Keys and buttons that the first `kept` steps leave pressed and that a
// later step of the macro would have released, in the order they went down.
std::vector<uint8_t> releasesCutOff(std::span<const MacroStep> steps, size_t kept)
{
    std::vector<uint8_t> down;
    for (size_t i = 0; i < kept; ++i) {
        if (steps[i].keyFlag == kMacroCommand)
            continue;
        const StepKey key = stepKey(steps[i]);
        const auto at = std::find(down.begin(), down.end(), key.code);
        if (key.motion == Motion::Press && at == down.end())
            down.push_back(key.code);
        else if (key.motion == Motion::Release && at != down.end())
            down.erase(at);
    }
    std::vector<uint8_t> cut;
    for (uint8_t code : down) {
        const bool releasedLater = std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(kept), steps.end(),
                                               [code](const MacroStep& step) {
                                                   if (step.keyFlag == kMacroCommand)
                                                       return false;
                                                   const StepKey key = stepKey(step);
                                                   return key.motion == Motion::Release && key.code == code;
                                               });
        if (releasedLater)
            cut.push_back(code);
    }
    return cut;
}

} // namespace

MacroStream encodeMacroStream(std::span<const MacroStep> steps, const MacroCommandLookup& commands)
{
    MacroStream stream;
    std::vector<size_t> stepEnds;  // the stream's length after each kept step
    std::vector<uint8_t> stepBytes;
    for (size_t i = 0; i < steps.size(); ++i) {
        stepBytes.clear();
        appendStep(steps[i], commands, stepBytes);
        if (stream.bytes.size() + stepBytes.size() > static_cast<size_t>(kMacroAreaSize)) {
            stream.truncated = true;  // the writer tells the user
            break;
        }
        stream.bytes.insert(stream.bytes.end(), stepBytes.begin(), stepBytes.end());
        stepEnds.push_back(stream.bytes.size());
        stream.stepsKept = i + 1;
    }
    if (!stream.truncated)
        return stream;
    // A key whose release was cut off would stay down on the mouse: the kept
    // part ends by releasing it, giving up its last steps when the releases
    // would not fit otherwise.
    std::vector<uint8_t> releases = releasesCutOff(steps, stream.stepsKept);
    while (stream.stepsKept > 0 && stepEnds[stream.stepsKept - 1] + releases.size() > static_cast<size_t>(kMacroAreaSize)) {
        --stream.stepsKept;
        releases = releasesCutOff(steps, stream.stepsKept);
    }
    stream.bytes.resize(stream.stepsKept > 0 ? stepEnds[stream.stepsKept - 1] : 0);
    for (auto it = releases.rbegin(); it != releases.rend(); ++it)
        stream.bytes.push_back(releaseByte(*it));
    return stream;
}

AddrBytes encodeMacro(int slot, int button, const _BTN_INFO& btn, std::span<const MacroStep> steps,
                      const MacroCommandLookup& commands, MacroStream* streamOut)
{
    const MacroStream stream = encodeMacroStream(steps, commands);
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
