/*
 * Reads the macros of a profile text and helps fit them in beside the library's own. readMacro
 * checks the shape of the object, then name, loop and each step through readStep, and hands only a
 * macro without gaps to the library's rules. sameMacro and freeName serve the later meeting with
 * the library: the first tells whether two macros play alike, the second finds a name for one that
 * needs another.
 */
#include "MacroText.h"

#include "TextSteps.h"
#include "TextValues.h"

#include "KRTreeNode.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfileText/ProfileWords.h"

#include <algorithm>
#include <cstdint>

namespace MorvikAction::ProfileText {

namespace {

std::optional<MacroKeyInfo> readStep(JsonReader& r, const QJsonObject& s, const std::string& path)
{
    const StepKind* kind = nullptr;
    for (const StepKind& k : kStepKinds)
        if (s.contains(QLatin1String(k.word)))
            kind = kind ? nullptr : &k;
    // A second step word sets `kind` back to null, so a step with both keyDown and keyUp gets the
    // same refusal as one with neither.
    if (!kind) {
        r.problem(path, "must be one step: keyDown, keyUp, command, buttonDown or buttonUp");
        return std::nullopt;
    }
    if (!r.members(s, path, {kind->word}, {"delay"}))
        return std::nullopt;
    MacroKeyInfo step;
    step.keyFlag = kind->keyFlag;
    const std::string at = member(path, kind->word);
    const QJsonValue target = s[QLatin1String(kind->word)];
    bool ok = true;
    switch (kind->target) {
    case StepKind::KeyCode:
        if (const auto code = r.integer(target, 0, INT32_MAX, at))
            step.keyCode = static_cast<int32_t>(*code);
        else
            ok = false;
        break;
    // A command is stored by its functionID in keyCode, the field that holds the key code in a key
    // step. The first direct child of the insert menu with that name wins; when there is no menu,
    // every name is refused as unknown.
    case StepKind::Command: {
        const auto name = r.text(target, at);
        std::shared_ptr<MenuInfo> found;
        if (name && macroInsertMenuNode())
            for (const auto& child : macroInsertMenuNode()->children())
                if (const auto e = menuInfoOf(child); e && entryName(*e) == *name) {
                    found = e;
                    break;
                }
        // When the name could not be read, text() has already noted it, so nothing is added here.
        if (name && !found)
            r.problem(at, quote(*name) + " is not a macro command the mouse knows");
        if (found)
            step.keyCode = found->functionID();
        else
            ok = false;
        break;
    }
    // The table is searched backwards, from the word to the code stored with it. An unreadable
    // name takes the same end iterator as an unknown one, and only the unknown one is noted here.
    case StepKind::MouseButton: {
        const auto name = r.text(target, at);
        const auto it = name ? std::find_if(std::begin(kMouseButtons), std::end(kMouseButtons),
                                            [&](const auto& b) { return *name == b.second; })
                             : std::end(kMouseButtons);
        if (name && it == std::end(kMouseButtons))
            r.problem(at, quote(*name) + " is not a mouse button a macro plays (left, right or middle)");
        if (it != std::end(kMouseButtons))
            step.keyCode = it->first;
        else
            ok = false;
        break;
    }
    }
    // Without "delay" the step keeps the value MacroKeyInfo starts with.
    if (s.contains(QLatin1String("delay"))) {
        if (const auto delay = r.integer(s["delay"], 0, kMaxMacroDelay, member(path, "delay")))
            step.delay = static_cast<int32_t>(*delay);
        else
            ok = false;
    }
    return ok ? std::optional(step) : std::nullopt;
}

} // namespace

std::optional<MacroText> readMacro(JsonReader& r, const QJsonValue& value, const std::string& path)
{
    const auto m = r.object(value, path);
    if (!m || !r.members(*m, path, {"name", "loop", "steps"}))
        return std::nullopt;
    MacroText out;
    out.path = path;
    bool ok = true;
    if (const auto name = plainText(r, (*m)["name"], SIZE_MAX, false, member(path, "name")))
        out.macro.nameStr = *name;
    else
        ok = false;
    if (const auto loop = r.integer((*m)["loop"], 0, kMaxMacroLoop, member(path, "loop")))
        out.macro.loopTime = static_cast<int32_t>(*loop);
    else
        ok = false;
    const auto steps = r.array((*m)["steps"], member(path, "steps"));
    if (!steps)
        return std::nullopt;
    // Checked before the loop, so that an overlong list gives one problem instead of being read
    // step by step.
    if (static_cast<size_t>(steps->size()) > kMaxMacroSteps) {
        r.problem(member(path, "steps"), "holds " + std::to_string(steps->size()) + " steps; a macro plays "
                                             + std::to_string(kMaxMacroSteps) + " at most");
        return std::nullopt;
    }
    for (qsizetype i = 0; i < steps->size(); ++i) {
        const std::string at = item(member(path, "steps"), i);
        const auto s = r.object(steps->at(i), at);
        const auto step = s ? readStep(r, *s, at) : std::nullopt;
        // A bad step does not end the loop; the steps after it are still checked and listed under
        // their own index.
        if (step)
            out.macro.keyInfoArr.push_back(*step);
        else
            ok = false;
    }
    // The rules below judge the macro as a whole, and with a step left out they would judge a
    // different one.
    if (!ok)
        return std::nullopt;
    // The rules every macro of the library keeps, as for a macro file.
    if (std::string why; !validateMacro(out.macro, &why) || !checkMacroFitsArea(out.macro, macroCommandLookup(), &why)) {
        // `why` comes from the first rule that failed, since the area check runs only after
        // validateMacro has passed. It goes under the macro's own path because it need not concern
        // a single step.
        r.problem(path, why);
        return std::nullopt;
    }
    return out;
}

// Steps are compared in order, so the same steps in another sequence make a different macro.
bool sameMacro(const MacroInfo& a, const MacroInfo& b)
{
    return a.loopTime == b.loopTime && a.keyInfoArr == b.keyInfoArr;
}

// With "Fire (2)" in the library and "Fire (3)" in the file, "Fire" becomes "Fire (4)". The file's
// names count too, or the new name could clash with a macro of the same file that is not in the
// library yet. `name` itself is not tested; the caller has already found it taken.
std::string freeName(const std::string& name, const std::vector<MacroText>& fileMacros)
{
    for (int n = 2;; ++n) {
        const std::string candidate = name + " (" + std::to_string(n) + ")";
        const bool inFile = std::any_of(fileMacros.begin(), fileMacros.end(),
                                        [&](const MacroText& m) { return m.macro.nameStr == candidate; });
        if (!inFile && !getMacroByName(candidate))
            return candidate;
    }
}

} // namespace MorvikAction::ProfileText
