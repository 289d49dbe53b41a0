/*
 * Turns one "buttons" entry of a profile text into a ButtonText, or notes why it cannot.
 * readButton first settles which one of four kind words the entry has, then checks its member
 * names, and only then reads values: buttonMacro for a macro, buttonFunction for a key or default,
 * in place for a launch path. Problems collect in the JsonReader passed in, so a result of none
 * lets the caller read on.
 */
#include "ButtonText.h"

#include "TextValues.h"

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikProfileText/ProfileWords.h"
#include "MorvikProfiles/DeviceLimits.h"

#include <cstring>

namespace MorvikAction::ProfileText {

namespace {

using Morvik::Limits::Range;

// Every key or function name the catalogue has, in the problems' words.
std::optional<ButtonText> buttonFunction(JsonReader& r, const QJsonObject& entry, const char* kindWord,
                                         const std::string& path)
{
    const std::string at = member(path, kindWord);
    const bool isKey = std::strcmp(kindWord, "key") == 0;
    const auto name = r.text(entry[QLatin1String(kindWord)], at);
    if (!name)
        return std::nullopt;
    // The word also picks what is searched: a name under "key" is looked up as a key, one under
    // "default" as a function.
    const auto found = entryNamed(*name, isKey);
    if (!found) {
        r.problem(at, quote(*name) + (isKey ? " is not a key the mouse knows" : " is not a function the mouse knows"));
        return std::nullopt;
    }
    ButtonText b;
    b.entry = found;
    return b;
}

// Relies on readButton having checked that "macro" and "play" are present. A wrong macro name or
// count only clears `ok`, so that the checks after it still run and note their own problems.
std::optional<ButtonText> buttonMacro(JsonReader& r, const QJsonObject& entry, const std::string& path)
{
    ButtonText b;
    b.kind = ButtonText::Macro;
    bool ok = true;
    const QJsonValue macro = entry["macro"];
    // An explicit null is a macro button without a macro: b.macro stays none and no problem is
    // noted.
    if (!macro.isNull()) {
        if (const auto name = r.text(macro, member(path, "macro")))
            b.macro = *name;
        else
            ok = false;
    }
    const auto play = r.text(entry["play"], member(path, "play"));
    const auto mode = play ? playModeNamed(*play) : std::nullopt;
    if (play && !mode)
        r.problem(member(path, "play"), quote(*play) + " is not a play mode (once, repeat, hold or toggle)");
    // The range allowed for "times" depends on the play mode, so without one the count cannot be
    // judged.
    if (!mode)
        return std::nullopt;
    b.play = *mode;
    // Repeating takes the count the mouse plays; the other modes keep the
    // count the window keeps for them, if any.
    constexpr Range repeat = Morvik::Limits::kRepeatCount;
    if (b.play == 1 && !entry.contains(QLatin1String("times"))) {
        r.problem(member(path, "times"), "is missing (play \"repeat\" needs a count)");
        ok = false;
    } else if (entry.contains(QLatin1String("times"))) {
        // A count below repeat.lo, down to 0, passes unless the button repeats.
        const Range range{b.play == 1 ? repeat.lo : 0, repeat.hi};
        if (const auto times = rangeValue(r, entry["times"], range, member(path, "times")))
            b.times = *times;
        else
            ok = false;
    }
    return ok ? std::optional(b) : std::nullopt;
}

} // namespace

std::optional<ButtonText> readButton(JsonReader& r, const QJsonObject& entry, const std::string& path)
{
    struct Kind {
        const char* word;
        std::initializer_list<const char*> optional;
    };
    static const Kind kinds[] = {{"default", {}}, {"key", {}}, {"macro", {"play", "times"}}, {"launch", {}}};
    const Kind* kind = nullptr;
    int count = 0;
    for (const Kind& k : kinds)
        if (entry.contains(QLatin1String(k.word))) {
            kind = &k;
            ++count;
        }
    // With {"key": ..., "launch": ...} the count is 2 and the entry is refused. `kind` holds the
    // last match, which is the only one once this test has passed.
    if (count != 1) {
        r.problem(path, count ? "must say one thing the button does, not " + std::to_string(count)
                              : "must say what the button does: \"default\", \"key\", \"macro\" or \"launch\"");
        return std::nullopt;
    }
    const bool isMacro = std::strcmp(kind->word, "macro") == 0;
    // Only a missing member stops the reading here; an unknown one is noted and the values are
    // still checked.
    if (!r.members(entry, path, isMacro ? std::initializer_list<const char*>{"button", "macro", "play"}
                                        : std::initializer_list<const char*>{"button", kind->word},
                   kind->optional))
        return std::nullopt;
    if (isMacro)
        return buttonMacro(r, entry, path);
    if (std::strcmp(kind->word, "launch") == 0) {
        const auto launch = plainText(r, entry["launch"], Morvik::kAppPathSize - 1, false, member(path, "launch"));
        if (!launch)
            return std::nullopt;
        ButtonText b;
        b.kind = ButtonText::Launch;
        b.path = *launch;
        return b;
    }
    return buttonFunction(r, entry, kind->word, path);
}

} // namespace MorvikAction::ProfileText
