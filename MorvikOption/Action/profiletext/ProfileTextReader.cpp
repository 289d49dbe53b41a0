// Reading a profile's text: every value checked where it stands, all
// problems listed, and only a document without any becomes a record.
#include "MorvikProfileText/ProfileText.h"

#include "JsonReader.h"
#include "TextSteps.h"

#include "KRMouseAction.h"
#include "KRTreeNode.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfileText/ProfileWords.h"
#include "MorvikProfiles/DeviceLimits.h"
#include "MorvikProfiles/ProfileValue.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cstring>
#include <map>

namespace MorvikAction::ProfileText {

namespace {

using Morvik::Limits::Range;

// What one button entry asks for, before macros are settled.
struct ButtonText {
    enum Kind { Function, Macro, Launch } kind = Function;
    std::shared_ptr<MenuInfo> entry;    // Function
    std::optional<std::string> macro;   // Macro: its name; none for a macro button without one
    uint32_t play = 0;
    uint32_t times = 0;
    std::string path;                   // Launch
};

struct MacroText {
    MacroInfo macro;
    std::string path;
};

// The text `value` holds when it is one the mouse can keep as a name or a
// path (valid UTF-8, no control character, at most `maxBytes` bytes).
std::optional<std::string> plainText(JsonReader& r, const QJsonValue& value, size_t maxBytes, bool mayBeEmpty,
                                     const std::string& path)
{
    auto s = r.text(value, path);
    if (!s)
        return std::nullopt;
    std::string problem = macroNameProblem(*s);
    if (problem.starts_with("the name "))
        problem = problem.substr(std::strlen("the name "));
    if (!problem.empty())
        r.problem(path, problem);
    else if (s->size() > maxBytes)
        r.problem(path, "is " + std::to_string(s->size()) + " bytes; the mouse keeps " + std::to_string(maxBytes)
                            + " at most");
    else if (s->empty() && !mayBeEmpty)
        r.problem(path, "must not be empty");
    else
        return s;
    return std::nullopt;
}

std::optional<uint32_t> rangeValue(JsonReader& r, const QJsonValue& value, Range range, const std::string& path)
{
    const auto v = r.integer(value, range.lo, range.hi, path);
    return v ? std::optional<uint32_t>(static_cast<uint32_t>(*v)) : std::nullopt;
}

// A DPI value as the performance panel sets it: whole hundreds of the
// range the mouse takes.
std::optional<uint32_t> dpiValue(JsonReader& r, const QJsonValue& value, const std::string& path)
{
    constexpr Range dpi = Morvik::Limits::kDpiValue;
    const double d = value.toDouble(std::nan(""));
    if (value.isDouble() && std::floor(d) == d && d >= dpi.lo * 100 && d <= dpi.hi * 100
        && static_cast<int64_t>(d) % 100 == 0)
        return static_cast<uint32_t>(d / 100);
    if (value.isDouble())
        r.problem(path, QString::number(d).toStdString() + " is not a DPI the mouse takes (" + std::to_string(dpi.lo * 100)
                            + " to " + std::to_string(dpi.hi * 100) + ", in steps of 100)");
    else
        r.problem(path, "must be a DPI value (a whole number) or {\"x\": DPI, \"y\": DPI}");
    return std::nullopt;
}

// Every key or function name the catalogue has, in the problems' words.
std::optional<ButtonText> buttonFunction(JsonReader& r, const QJsonObject& entry, const char* kindWord,
                                         const std::string& path)
{
    const std::string at = member(path, kindWord);
    const bool isKey = std::strcmp(kindWord, "key") == 0;
    const auto name = r.text(entry[QLatin1String(kindWord)], at);
    if (!name)
        return std::nullopt;
    const auto found = entryNamed(*name, isKey);
    if (!found) {
        r.problem(at, quote(*name) + (isKey ? " is not a key the mouse knows" : " is not a function the mouse knows"));
        return std::nullopt;
    }
    ButtonText b;
    b.entry = found;
    return b;
}

std::optional<ButtonText> buttonMacro(JsonReader& r, const QJsonObject& entry, const std::string& path)
{
    ButtonText b;
    b.kind = ButtonText::Macro;
    bool ok = true;
    const QJsonValue macro = entry["macro"];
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
        const Range range{b.play == 1 ? repeat.lo : 0, repeat.hi};
        if (const auto times = rangeValue(r, entry["times"], range, member(path, "times")))
            b.times = *times;
        else
            ok = false;
    }
    return ok ? std::optional(b) : std::nullopt;
}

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
    if (count != 1) {
        r.problem(path, count ? "must say one thing the button does, not " + std::to_string(count)
                              : "must say what the button does: \"default\", \"key\", \"macro\" or \"launch\"");
        return std::nullopt;
    }
    const bool isMacro = std::strcmp(kind->word, "macro") == 0;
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

std::optional<MacroKeyInfo> readStep(JsonReader& r, const QJsonObject& s, const std::string& path)
{
    const StepKind* kind = nullptr;
    for (const StepKind& k : kStepKinds)
        if (s.contains(QLatin1String(k.word)))
            kind = kind ? nullptr : &k;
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
    case StepKind::Command: {
        const auto name = r.text(target, at);
        std::shared_ptr<MenuInfo> found;
        if (name && macroInsertMenuNode())
            for (const auto& child : macroInsertMenuNode()->children())
                if (const auto e = menuInfoOf(child); e && entryName(*e) == *name) {
                    found = e;
                    break;
                }
        if (name && !found)
            r.problem(at, quote(*name) + " is not a macro command the mouse knows");
        if (found)
            step.keyCode = found->functionID();
        else
            ok = false;
        break;
    }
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
    if (s.contains(QLatin1String("delay"))) {
        if (const auto delay = r.integer(s["delay"], 0, kMaxMacroDelay, member(path, "delay")))
            step.delay = static_cast<int32_t>(*delay);
        else
            ok = false;
    }
    return ok ? std::optional(step) : std::nullopt;
}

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
    if (static_cast<size_t>(steps->size()) > kMaxMacroSteps) {
        r.problem(member(path, "steps"), "holds " + std::to_string(steps->size()) + " steps; a macro plays "
                                             + std::to_string(kMaxMacroSteps) + " at most");
        return std::nullopt;
    }
    for (qsizetype i = 0; i < steps->size(); ++i) {
        const std::string at = item(member(path, "steps"), i);
        const auto s = r.object(steps->at(i), at);
        const auto step = s ? readStep(r, *s, at) : std::nullopt;
        if (step)
            out.macro.keyInfoArr.push_back(*step);
        else
            ok = false;
    }
    if (!ok)
        return std::nullopt;
    // The rules every macro of the library keeps, as for a macro file.
    if (std::string why; !validateMacro(out.macro, &why) || !checkMacroFitsArea(out.macro, macroCommandLookup(), &why)) {
        r.problem(path, why);
        return std::nullopt;
    }
    return out;
}

void checkFormat(JsonReader& r, const QJsonObject& root)
{
    if (!root.contains(QLatin1String("format"))) {
        r.problem("format", "is missing: not a Morvik profile");
        return;
    }
    const QJsonValue format = root["format"];
    const double number = format.toDouble(0);
    if (format.isDouble() && number > kFormat)
        r.problem("format", "the file was made by a newer version (format " + QString::number(number).toStdString()
                                + "; this version reads format " + std::to_string(kFormat) + ")");
    else if (!format.isDouble() || number != kFormat)
        r.problem("format", "must be " + std::to_string(kFormat));
}

bool sameMacro(const MacroInfo& a, const MacroInfo& b)
{
    return a.loopTime == b.loopTime && a.keyInfoArr == b.keyInfoArr;
}

// A name for a macro whose own name the library already gives another.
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

class Decoder {
public:
    Decoder(const _Morvik_PROFILE& base, const std::set<int32_t>& reserved, std::vector<Problem>& problems)
        : r(problems), m_reserved(reserved)
    {
        out.record = base;
    }

    std::optional<Imported> run(const QJsonObject& root)
    {
        checkFormat(r, root);
        if (r.failed())
            return std::nullopt;  // another layout: its members mean nothing here
        r.members(root, "", {"format", "name", "buttons", "lightMode", "zones", "dpiStages", "activeStage", "reportRate",
                             "pointer"},
                  {"profile", "macros"});
        if (root.contains(QLatin1String("profile")))
            if (const auto slot = r.integer(root["profile"], 1, Morvik::kProfileCount, "profile"))
                out.slot = static_cast<int>(*slot) - 1;
        if (root.contains(QLatin1String("name")))
            if (const auto name = plainText(r, root["name"], ProfileValue::kMaxNameBytes, false, "name"))
                out.name = *name;
        if (root.contains(QLatin1String("macros")))
            readMacros(root["macros"]);
        if (root.contains(QLatin1String("buttons")))
            readButtons(root["buttons"]);
        if (root.contains(QLatin1String("lightMode")))
            readLightMode(root["lightMode"]);
        if (root.contains(QLatin1String("zones")))
            readZones(root["zones"]);
        if (root.contains(QLatin1String("dpiStages")))
            readStages(root["dpiStages"]);
        if (root.contains(QLatin1String("activeStage")))
            if (const auto stage = r.integer(root["activeStage"], Morvik::Limits::kDpiStage.lo + 1,
                                             Morvik::Limits::kDpiStage.hi + 1, "activeStage"))
                out.record.currSelectDPI = static_cast<uint32_t>(*stage - 1);
        if (root.contains(QLatin1String("reportRate")))
            readRate(root["reportRate"]);
        if (root.contains(QLatin1String("pointer")))
            readPointer(root["pointer"]);
        if (r.failed())
            return std::nullopt;
        settleMacros();
        if (r.failed())
            return std::nullopt;
        writeButtons();
        return std::move(out);
    }

private:
    void readMacros(const QJsonValue& value)
    {
        const auto list = r.array(value, "macros");
        if (!list)
            return;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const auto macro = readMacro(r, list->at(i), item("macros", i));
            if (!macro)
                continue;
            const bool twice = std::any_of(m_fileMacros.begin(), m_fileMacros.end(), [&](const MacroText& m) {
                return m.macro.nameStr == macro->macro.nameStr;
            });
            if (twice)
                r.problem(member(macro->path, "name"), quote(macro->macro.nameStr) + " names two macros of the file");
            else
                m_fileMacros.push_back(*macro);
        }
    }

    void readButtons(const QJsonValue& value)
    {
        const auto list = r.array(value, "buttons", Morvik::kButtonCount);
        if (!list)
            return;
        std::map<int, qsizetype> seen;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const std::string path = item("buttons", i);
            const auto entry = r.object(list->at(i), path);
            if (!entry)
                continue;
            int number = 0;  // none
            if (entry->contains(QLatin1String("button")))
                if (const auto n = r.integer((*entry)["button"], 1, Morvik::kButtonCount, member(path, "button"))) {
                    number = static_cast<int>(*n);
                    if (!seen.emplace(number, i).second) {
                        r.problem(member(path, "button"), "button " + std::to_string(number) + " is given twice");
                        number = 0;
                    }
                }
            const auto button = readButton(r, *entry, path);
            if (button && number) {
                if (button->kind == ButtonText::Macro && button->macro)
                    checkMacroKnown(*button->macro, member(path, "macro"));
                m_buttons[number - 1] = *button;
            }
        }
        // The window keeps one button on the left click, so that the mouse
        // can still be clicked with: a file must too.
        if (std::all_of(m_buttons.begin(), m_buttons.end(), [](const auto& b) { return b.has_value(); })) {
            const bool leftClick = std::any_of(m_buttons.begin(), m_buttons.end(), [](const auto& b) {
                return b && b->entry && static_cast<uint32_t>(b->entry->functionID()) == Morvik::kFuncIdLeftClick;
            });
            if (!leftClick)
                r.problem("buttons", "no button is the left click (\"default\": \"Left Click\"); the mouse needs one");
        }
    }

    void checkMacroKnown(const std::string& name, const std::string& path)
    {
        const bool inFile = std::any_of(m_fileMacros.begin(), m_fileMacros.end(),
                                        [&](const MacroText& m) { return m.macro.nameStr == name; });
        if (!inFile && !getMacroByName(name))
            r.problem(path, quote(name) + " is not a macro of the library or of this file");
    }

    void readLightMode(const QJsonValue& value)
    {
        const auto mode = r.text(value, "lightMode");
        if (mode && *mode != "normal" && *mode != "battle")
            r.problem("lightMode", quote(*mode) + " is not a light mode (normal or battle)");
        else if (mode)
            out.record.modeType = *mode == "battle" ? 1 : 0;
    }

    void readZones(const QJsonValue& value)
    {
        const auto list = r.array(value, "zones", Morvik::kLightZoneCount);
        if (!list)
            return;
        std::string why;
        const std::vector<Colour> colours = palette(&why);
        if (colours.empty()) {
            r.problem("zones", why);
            return;
        }
        std::set<int64_t> seen;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const std::string path = item("zones", i);
            const auto zone = r.object(list->at(i), path);
            if (!zone || !r.members(*zone, path, {"zone", "on", "colour"}))
                continue;
            const auto number = r.integer((*zone)["zone"], 1, Morvik::kLightZoneCount, member(path, "zone"));
            if (number && !seen.insert(*number).second) {
                r.problem(member(path, "zone"), "zone " + std::to_string(*number) + " is given twice");
                continue;
            }
            const auto on = r.boolean((*zone)["on"], member(path, "on"));
            const auto word = r.text((*zone)["colour"], member(path, "colour"));
            const auto colour = word ? colourNamed(colours, *word) : std::nullopt;
            if (word && !colour) {
                std::string names;
                for (size_t c = 0; c < colours.size(); ++c)
                    names += (c ? ", " : "") + colourWord(colours, static_cast<uint32_t>(c));
                r.problem(member(path, "colour"), quote(*word) + " is not a colour the mouse has (" + names + ")");
            }
            if (number && on && colour) {
                out.record.islightOnArr[*number - 1] = *on ? 1 : 0;
                out.record.lightColorIndexArr[*number - 1] = *colour;
            }
        }
    }

    void readStages(const QJsonValue& value)
    {
        const auto list = r.array(value, "dpiStages", Morvik::kDpiStageCount);
        if (!list)
            return;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const std::string path = item("dpiStages", i);
            const QJsonValue stage = list->at(i);
            std::optional<uint32_t> x, y;
            if (stage.isObject()) {
                const QJsonObject xy = stage.toObject();
                if (!r.members(xy, path, {"x", "y"}))
                    continue;
                x = dpiValue(r, xy["x"], member(path, "x"));
                y = dpiValue(r, xy["y"], member(path, "y"));
            } else {
                x = y = dpiValue(r, stage, path);
            }
            if (x && y) {
                out.record.xSensArr[i] = *x;
                out.record.ySensArr[i] = *y;
            }
        }
    }

    void readRate(const QJsonValue& value)
    {
        const double hz = value.toDouble(std::nan(""));
        for (uint32_t i = 0; i < std::size(kReportRates); ++i)
            if (value.isDouble() && hz == kReportRates[i]) {
                out.record.poRate = i;
                return;
            }
        r.problem("reportRate", (value.isDouble() ? QString::number(hz).toStdString() : std::string("the value"))
                                    + " is not a report rate the mouse has (125, 250, 500 or 1000)");
    }

    void readPointer(const QJsonValue& value)
    {
        const auto pointer = r.object(value, "pointer");
        if (!pointer || !r.members(*pointer, "pointer", {"speed", "scrollSpeed", "doubleClickSpeed"}))
            return;
        const Range scale{kMouseScaleMin, kMouseScaleMax};
        const std::pair<const char*, uint32_t*> fields[] = {{"speed", &out.record.acceler},
                                                             {"scrollSpeed", &out.record.srcSpeed},
                                                             {"doubleClickSpeed", &out.record.doubleSpeed}};
        for (const auto& [name, field] : fields)
            if (const auto v = rangeValue(r, (*pointer)[QLatin1String(name)], scale, member("pointer", name)))
                *field = *v;
    }

    // The file's macros against the library: one already there as it is
    // is used as it is; any other is added, under a new name when the
    // library gives its name to another macro, never replacing one.
    void settleMacros()
    {
        std::set<int32_t> taken = m_reserved;
        size_t added = 0;
        for (const MacroText& m : m_fileMacros) {
            const auto existing = getMacroByName(m.macro.nameStr);
            if (existing && sameMacro(*existing, m.macro)) {
                m_ids[m.macro.nameStr] = existing->macroId;
                out.notes.push_back("macro " + quote(m.macro.nameStr) + " is in the library as it is (macro "
                                    + std::to_string(existing->macroId) + ")");
                continue;
            }
            NewMacro add{m.macro, {}};
            if (existing) {
                add.macro.nameStr = freeName(m.macro.nameStr, m_fileMacros);
                add.note = "the library has another macro " + quote(m.macro.nameStr) + ": this one is added as "
                           + quote(add.macro.nameStr);
            }
            add.macro.macroId = getFreeMacroId(taken);
            if (add.macro.macroId == 0) {
                r.problem(m.path, "no macro identifier is free (1 to " + std::to_string(kMaxMacroId) + ")");
                return;
            }
            taken.insert(add.macro.macroId);
            m_ids[m.macro.nameStr] = add.macro.macroId;
            out.newMacros.push_back(std::move(add));
            ++added;
        }
        if (macroListArrs().size() + added > kMaxMacroCount)
            r.problem("macros", "the library holds " + std::to_string(macroListArrs().size()) + " macros; "
                                    + std::to_string(added) + " more would pass the " + std::to_string(kMaxMacroCount)
                                    + " it can hold");
    }

    int32_t macroIdOf(const std::string& name) const
    {
        if (const auto it = m_ids.find(name); it != m_ids.end())
            return it->second;
        return getMacroByName(name)->macroId;
    }

    // Each button as the window's dialogs set it, from a blank record: the
    // text says all a button does, so what an earlier function left in the
    // fields the new one does not use (a launcher's path under a key, a
    // count under a click) does not survive an import, and the same text
    // always gives the same file.
    void writeButtons()
    {
        for (int b = 0; b < Morvik::kButtonCount; ++b) {
            const ButtonText& t = *m_buttons[b];
            _BTN_INFO& btn = out.record.btnInfo[b];
            btn = _BTN_INFO{};
            switch (t.kind) {
            case ButtonText::Function:
                btn.btnType = Morvik::kBtnTypeSingleKey;
                btn.FuncID = static_cast<uint32_t>(t.entry->functionID());
                btn.FuncTableId = static_cast<uint32_t>(t.entry->functionTableID());
                for (int k = 0; k < Morvik::kKeyBitCount; ++k)
                    btn.KeyBit[k] = static_cast<uint32_t>(t.entry->KeyBit(k + 1));
                break;
            case ButtonText::Macro:
                btn.btnType = Morvik::kBtnTypeMacro;
                btn.FuncTableId = Morvik::kTableMacro;
                btn.MacroID = t.macro ? static_cast<uint32_t>(macroIdOf(*t.macro)) : 0;
                btn.FuncID = btn.MacroID ? Morvik::kFuncIdMacro : Morvik::kFuncIdTKey;
                btn.KeyBit[0] = t.play;
                btn.KeyBit[1] = t.times;
                break;
            case ButtonText::Launch:
                btn.btnType = Morvik::kBtnTypeLauncher;
                btn.FuncID = Morvik::kFuncIdLauncher;
                btn.FuncTableId = Morvik::kTableLauncher;
                std::memcpy(btn.app_path, t.path.data(), t.path.size());
                break;
            }
        }
    }

    JsonReader r;
    const std::set<int32_t>& m_reserved;
    Imported out;
    std::vector<MacroText> m_fileMacros;
    std::map<std::string, int32_t> m_ids;  // file macro name -> its identifier in the library
    std::array<std::optional<ButtonText>, Morvik::kButtonCount> m_buttons;
};

} // namespace

std::optional<Imported> decode(const QByteArray& document, const _Morvik_PROFILE& base,
                               const std::set<int32_t>& reservedIds, std::vector<Problem>& problems)
{
    if (document.size() > kMaxDocumentSize) {
        problems.push_back({"", "larger than any profile (" + std::to_string(kMaxDocumentSize) + " bytes at most)"});
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    if (parsed.isNull()) {
        problems.push_back({"", "not JSON: " + error.errorString().toStdString() + " at byte " + std::to_string(error.offset)});
        return std::nullopt;
    }
    if (!parsed.isObject()) {
        problems.push_back({"", "not a Morvik profile (the document is not an object)"});
        return std::nullopt;
    }
    return Decoder(base, reservedIds, problems).run(parsed.object());
}

} // namespace MorvikAction::ProfileText
