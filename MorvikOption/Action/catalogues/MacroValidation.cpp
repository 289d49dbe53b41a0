/*
 * Checks macros and macro files against fixed limits, without looking at the library or the
 * command catalogue. validateMacro is the shared rule: readMacroFile applies it after decoding and
 * writeMacroFile before encoding, so both sides agree on what a macro file may hold. The size
 * limit is likewise checked in both directions. Failures are reported as a short text through
 * `why`, which may be null.
 */
#include "MorvikCatalogues/MacroValidation.h"

#include "KRAction.h"
#include "KRKeyedArchive.h"
#include "MorvikCodecs/KeyCodes.h"

#include <system_error>

namespace MorvikAction {

namespace {

// Returns false so that callers can pass it straight on; callers that return a pointer call it and
// then return null themselves.
bool fail(std::string* why, std::string text)
{
    if (why)
        *why = std::move(text);
    return false;
}

// Empty when the step is playable, else what is wrong with it.
std::string stepProblem(const MacroKeyInfo& step)
{
    // The kind decides what keyCode means, so each kind has its own range. The delay is checked
    // afterwards for all the kinds alike.
    switch (step.keyFlag) {
    case kMacroKeyDown:
    case kMacroKeyUp:
        // The sign is tested before the cast, which would turn -1 into 4294967295. A firmware code
        // of 0 means that there is no such key.
        if (step.keyCode < 0 || GetFWKeyCode(static_cast<uint32_t>(step.keyCode)) == 0)
            return "key code " + std::to_string(step.keyCode) + " is not a key the mouse can play";
        break;
    case kMacroMouseDown:
    case kMacroMouseUp:
        if (step.keyCode < kMacroMouseLeft || step.keyCode > kMacroMouseMiddle)
            return "button code " + std::to_string(step.keyCode) + " is not 120, 121 or 122";
        break;
    case kMacroCommand:
        // Only the sign is checked; whether the catalogue knows the command is for
        // checkMacroFitsArea to decide.
        if (step.keyCode < 0)
            return "command " + std::to_string(step.keyCode) + " is negative";
        break;
    default:
        return "kind " + std::to_string(step.keyFlag) + " is not 0 to 4";
    }
    if (step.delay < 0 || step.delay > kMaxMacroDelay)
        return "delay " + std::to_string(step.delay) + " ms is not 0 to " + std::to_string(kMaxMacroDelay);
    return {};
}

} // namespace

// Stops at the first problem and names the step counting from 1. The step count comes first, which
// bounds the loop below. A macro without steps passes.
bool validateMacro(const MacroInfo& macro, std::string* why)
{
    if (macro.keyInfoArr.size() > kMaxMacroSteps)
        return fail(why, std::to_string(macro.keyInfoArr.size()) + " steps, at most "
                             + std::to_string(kMaxMacroSteps) + " fit the mouse");
    if (macro.loopTime < 0 || macro.loopTime > kMaxMacroLoop)
        return fail(why, "loop value " + std::to_string(macro.loopTime) + " is not 0 to "
                             + std::to_string(kMaxMacroLoop));
    for (size_t i = 0; i < macro.keyInfoArr.size(); ++i)
        if (std::string problem = stepProblem(macro.keyInfoArr[i]); !problem.empty())
            return fail(why, "step " + std::to_string(i + 1) + ": " + problem);
    return true;
}

// Returns an empty text when the name can be used. An empty name is not refused here.
std::string macroNameProblem(std::string_view name)
{
    if (!KRAction::isValidUtf8(name))
        return "the name is not valid UTF-8";
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // C1 controls are U+0080..U+009F: 0xC2 followed by 0x80..0x9F.
        const bool c1 = byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1)
            return "the name holds a control character";
    }
    return {};
}

// Looks at the size before anything is read, so an oversized file is never loaded. A folder gets
// the same answer as a missing file.
bool checkMacroFileSize(const std::filesystem::path& path, std::string* why)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(why, "no such file");
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // Must precede the comparison: on an error file_size returns the largest possible number,
    // which would be reported as a file too large.
    if (ec)
        return fail(why, ec.message());
    if (size > kMaxMacroFileSize)
        return fail(why, "too large for a macro file (" + std::to_string(size) + " bytes, at most "
                             + std::to_string(kMaxMacroFileSize) + ")");
    return true;
}

// Goes from size to decoding to validation; a macro that is returned has passed all three. Whether
// its commands exist and its bytes fit the mouse is still open.
std::shared_ptr<MacroInfo> readMacroFile(const std::filesystem::path& path, std::string* why)
{
    if (!checkMacroFileSize(path, why))
        return nullptr;
    auto macro = KRAction::CopyObject<MacroInfo>(path);
    if (!macro) {
        fail(why, "not a macro file");
        return nullptr;
    }
    std::string problem;
    if (!validateMacro(*macro, &problem)) {
        fail(why, "not a usable macro: " + problem);
        return nullptr;
    }
    return macro;
}

bool writeMacroFile(const MacroInfo& macro, const std::filesystem::path& path, std::string* why)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link at the path is itself refused instead of
    // being replaced or written through. A path where nothing exists yet passes.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return fail(why, "not a regular file; left as it is");
    // What readMacroFile would refuse is not written: the file would look
    // saved and never load again.
    std::string problem;
    if (!validateMacro(macro, &problem))
        return fail(why, "not a usable macro: " + problem);
    const std::string bytes = KRKeyedArchiver::archivedDataWithRootObject(KRCodingRef<MacroInfo>(macro));
    // The size is known only after encoding. checkMacroFileSize would refuse a larger file on the
    // way back in.
    if (bytes.size() > kMaxMacroFileSize)
        return fail(why, "it would be " + std::to_string(bytes.size()) + " bytes, larger than a macro file can be ("
                             + std::to_string(kMaxMacroFileSize) + " at most); not written");
    if (!KRAction::writeFileAtomically(path, bytes))
        return fail(why, "cannot write it");
    return true;
}

} // namespace MorvikAction
