// Reading a profile's text: every value checked where it stands, all
// problems listed, and only a document without any becomes a record.
#include "MorvikProfileText/ProfileText.h"

#include "ButtonText.h"
#include "JsonReader.h"
#include "MacroText.h"
#include "TextValues.h"

#include "KRMouseAction.h"
#include "MorvikCatalogues/MacroLibrary.h"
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

// Tells three cases apart: no format at all, a number above the one read here, and anything else
// that is not exactly kFormat. run stops after any of them.
void checkFormat(JsonReader& r, const QJsonObject& root)
{
    if (!root.contains(QLatin1String("format"))) {
        r.problem("format", "is missing: not a Morvik profile");
        return;
    }
    const QJsonValue format = root["format"];
    // A value that is not a number becomes 0 here, so the isDouble tests below are what separate
    // the text "1" from the number 1.
    const double number = format.toDouble(0);
    if (format.isDouble() && number > kFormat)
        r.problem("format", "the file was made by a newer version (format " + QString::number(number).toStdString()
                                + "; this version reads format " + std::to_string(kFormat) + ")");
    else if (!format.isDouble() || number != kFormat)
        r.problem("format", "must be " + std::to_string(kFormat));
}

// Reads one document into a copy of the base record. The read methods check values and collect
// problems; macros and buttons are held back in m_fileMacros and m_buttons, because identifiers
// can be given out only once the whole text is known to be good. An instance serves for one run,
// which moves the result out.
class Decoder {
public:
    Decoder(const _Morvik_PROFILE& base, const std::set<int32_t>& reserved, std::vector<Problem>& problems)
        : r(problems), m_reserved(reserved)
    {
        // Starting from the base keeps whatever the text has no member for. Fields the text does
        // cover are overwritten one by one as their values pass.
        out.record = base;
    }

    std::optional<Imported> run(const QJsonObject& root)
    {
        checkFormat(r, root);
        if (r.failed())
            return std::nullopt;  // another layout: its members mean nothing here
        // The answer is not used to stop here. Reading goes on with the members that are present,
        // each guarded by contains, so one pass can list problems from several parts of the
        // document.
        r.members(root, "", {"format", "name", "buttons", "lightMode", "zones", "dpiStages", "activeStage", "reportRate",
                             "pointer"},
                  {"profile", "macros"});
        // The text counts profiles from 1 and the result from 0: "profile": 3 gives slot 2.
        // Without the member the slot keeps its initial value.
        if (root.contains(QLatin1String("profile")))
            if (const auto slot = r.integer(root["profile"], 1, Morvik::kProfileCount, "profile"))
                out.slot = static_cast<int>(*slot) - 1;
        if (root.contains(QLatin1String("name")))
            if (const auto name = plainText(r, root["name"], ProfileValue::kMaxNameBytes, false, "name"))
                out.name = *name;
        // Macros must be read before buttons, because checkMacroKnown looks for a button's macro
        // among those of the file.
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
        // The limits are for the stored index, hence the 1 added to both ends for the text and
        // taken off again for the record.
        if (root.contains(QLatin1String("activeStage")))
            if (const auto stage = r.integer(root["activeStage"], Morvik::Limits::kDpiStage.lo + 1,
                                             Morvik::Limits::kDpiStage.hi + 1, "activeStage"))
                out.record.currSelectDPI = static_cast<uint32_t>(*stage - 1);
        if (root.contains(QLatin1String("reportRate")))
            readRate(root["reportRate"]);
        if (root.contains(QLatin1String("pointer")))
            readPointer(root["pointer"]);
        // Nothing below may run after a problem: settleMacros gives out identifiers, and
        // writeButtons takes for granted that every button has been read.
        if (r.failed())
            return std::nullopt;
        // This step can find problems of its own, a lack of identifiers or of room, so failure is
        // tested once more before the buttons are written.
        settleMacros();
        if (r.failed())
            return std::nullopt;
        writeButtons();
        // The result is a member, not a local, so it would be copied without the move.
        return std::move(out);
    }

private:
    // Collects the macros that read well, keeping the first of two with the same name. Names have
    // to be unique within the file because buttons refer to macros by name and m_ids is keyed by
    // it.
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

    // Entries may stand in any order, since the "button" number and not the position picks the
    // slot in m_buttons. An entry with a bad or repeated number is still read to the end, so that
    // its other problems are listed too.
    void readButtons(const QJsonValue& value)
    {
        const auto list = r.array(value, "buttons", Morvik::kButtonCount);
        if (!list)
            return;
        // Button numbers already met, to catch a repeat even when the first entry with that number
        // turned out to be bad.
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
                        // Back to "none": the repeat is checked but not stored, and the first
                        // entry keeps its slot.
                        number = 0;
                    }
                }
            const auto button = readButton(r, *entry, path);
            if (button && number) {
                // A macro button may name no macro at all, which is valid and leaves nothing to
                // look up.
                if (button->kind == ButtonText::Macro && button->macro)
                    checkMacroKnown(*button->macro, member(path, "macro"));
                m_buttons[number - 1] = *button;
            }
        }
        // The window keeps one button on the left click, so that the mouse
        // can still be clicked with: a file must too.
        if (std::all_of(m_buttons.begin(), m_buttons.end(), [](const auto& b) { return b.has_value(); })) {
            // Reached only when all slots are filled. With one missing, the absent left click
            // might be the very entry that failed, and this message would mislead.
            const bool leftClick = std::any_of(m_buttons.begin(), m_buttons.end(), [](const auto& b) {
                return b && b->entry && static_cast<uint32_t>(b->entry->functionID()) == Morvik::kFuncIdLeftClick;
            });
            if (!leftClick)
                r.problem("buttons", "no button is the left click (\"default\": \"Left Click\"); the mouse needs one");
        }
    }

    // Looks in the file first and then in the library. macroIdOf relies on this check having
    // passed for each macro name a button uses.
    void checkMacroKnown(const std::string& name, const std::string& path)
    {
        const bool inFile = std::any_of(m_fileMacros.begin(), m_fileMacros.end(),
                                        [&](const MacroText& m) { return m.macro.nameStr == name; });
        if (!inFile && !getMacroByName(name))
            r.problem(path, quote(name) + " is not a macro of the library or of this file");
    }

    // The words are matched exactly, capitals included. "battle" is stored as 1 and "normal" as 0.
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
        // Without the palette no colour word can be judged, so a single problem with the reason
        // replaces one complaint per zone.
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
            // The first entry for a zone stands; a repeat is reported and skipped before its other
            // values are read.
            if (number && !seen.insert(*number).second) {
                r.problem(member(path, "zone"), "zone " + std::to_string(*number) + " is given twice");
                continue;
            }
            // Both values are read before either is judged, so a zone with a bad "on" and an
            // unknown colour gets both problems.
            const auto on = r.boolean((*zone)["on"], member(path, "on"));
            const auto word = r.text((*zone)["colour"], member(path, "colour"));
            const auto colour = word ? colourNamed(colours, *word) : std::nullopt;
            if (word && !colour) {
                // The message lists the words colourNamed would accept, taken from colourWord so
                // that an unnamed colour appears by its hex value.
                std::string names;
                for (size_t c = 0; c < colours.size(); ++c)
                    names += (c ? ", " : "") + colourWord(colours, static_cast<uint32_t>(c));
                r.problem(member(path, "colour"), quote(*word) + " is not a colour the mouse has (" + names + ")");
            }
            // A zone reaches the record whole or not at all.
            if (number && on && colour) {
                out.record.islightOnArr[*number - 1] = *on ? 1 : 0;
                out.record.lightColorIndexArr[*number - 1] = *colour;
            }
        }
    }

    // The position in the list is the stage, unlike buttons and zones, which carry a number. A
    // stage is either one value for both axes or an object with "x" and "y".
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
            // The record is in hundreds, as the writer's multiplication by 100 shows, so dpiValue
            // has to hand back values in that unit.
            if (x && y) {
                out.record.xSensArr[i] = *x;
                out.record.ySensArr[i] = *y;
            }
        }
    }

    // The record stores the position in kReportRates, not the rate itself, so the order of that
    // table is part of the stored format.
    void readRate(const QJsonValue& value)
    {
        // A value that is not a number becomes NaN, which equals nothing; the rates must match
        // exactly, so 499 is refused and not rounded.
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
        // Pairs each name in the text with the record field it fills, whose name differs. The
        // three are checked separately, so one bad value does not hide another.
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
        // Starts from the identifiers the caller has set aside and grows with each one given out
        // below. Without that, two new macros of one file could get the same identifier.
        std::set<int32_t> taken = m_reserved;
        size_t added = 0;
        for (const MacroText& m : m_fileMacros) {
            const auto existing = getMacroByName(m.macro.nameStr);
            // Same name and same content: the library's macro is reused, so importing a file again
            // does not pile up copies.
            if (existing && sameMacro(*existing, m.macro)) {
                m_ids[m.macro.nameStr] = existing->macroId;
                out.notes.push_back("macro " + quote(m.macro.nameStr) + " is in the library as it is (macro "
                                    + std::to_string(existing->macroId) + ")");
                continue;
            }
            NewMacro add{m.macro, {}};
            if (existing) {
                // The file's macros are passed along as well, since the new name has to keep clear
                // of them and not just of the library.
                add.macro.nameStr = freeName(m.macro.nameStr, m_fileMacros);
                add.note = "the library has another macro " + quote(m.macro.nameStr) + ": this one is added as "
                           + quote(add.macro.nameStr);
            }
            // 0 means that no identifier is left. The loop ends there, as later macros would fare
            // no better.
            add.macro.macroId = getFreeMacroId(taken);
            if (add.macro.macroId == 0) {
                r.problem(m.path, "no macro identifier is free (1 to " + std::to_string(kMaxMacroId) + ")");
                return;
            }
            taken.insert(add.macro.macroId);
            // Keyed by the name in the file, even when the macro was renamed above, because that
            // is the name the buttons use.
            m_ids[m.macro.nameStr] = add.macro.macroId;
            // The library itself is not touched here; the new macros are handed back with the
            // result for the caller to add.
            out.newMacros.push_back(std::move(add));
            ++added;
        }
        // Counts only macros that are really new. With 3 macros in the file, 1 of them already in
        // the library, 2 are added to the library's size.
        if (macroListArrs().size() + added > kMaxMacroCount)
            r.problem("macros", "the library holds " + std::to_string(macroListArrs().size()) + " macros; "
                                    + std::to_string(added) + " more would pass the " + std::to_string(kMaxMacroCount)
                                    + " it can hold");
    }

    // The file's macros come first, so a button plays the file's own macro even when the library
    // has a different one of that name. The library lookup is used without a null test: the name
    // must have passed checkMacroKnown.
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
            // Needs a filled slot for every button, which is why run comes here only after a
            // reading without problems.
            const ButtonText& t = *m_buttons[b];
            _BTN_INFO& btn = out.record.btnInfo[b];
            btn = _BTN_INFO{};
            switch (t.kind) {
            case ButtonText::Function:
                btn.btnType = Morvik::kBtnTypeSingleKey;
                btn.FuncID = static_cast<uint32_t>(t.entry->functionID());
                btn.FuncTableId = static_cast<uint32_t>(t.entry->functionTableID());
                // The catalogue entry numbers its parameters from 1, the record from 0.
                for (int k = 0; k < Morvik::kKeyBitCount; ++k)
                    btn.KeyBit[k] = static_cast<uint32_t>(t.entry->KeyBit(k + 1));
                break;
            case ButtonText::Macro:
                btn.btnType = Morvik::kBtnTypeMacro;
                btn.FuncTableId = Morvik::kTableMacro;
                // A macro button without a macro gets identifier 0, and the next line picks its
                // function identifier by that.
                btn.MacroID = t.macro ? static_cast<uint32_t>(macroIdOf(*t.macro)) : 0;
                btn.FuncID = btn.MacroID ? Morvik::kFuncIdMacro : Morvik::kFuncIdTKey;
                // The first parameter is the play mode and the second the repeat count, the same
                // places buttonLine reads them from.
                btn.KeyBit[0] = t.play;
                btn.KeyBit[1] = t.times;
                break;
            case ButtonText::Launch:
                btn.btnType = Morvik::kBtnTypeLauncher;
                btn.FuncID = Morvik::kFuncIdLauncher;
                btn.FuncTableId = Morvik::kTableLauncher;
                // No terminator is copied; for a path shorter than the field it comes from the
                // record blanked above. The path must not be longer than app_path.
                std::memcpy(btn.app_path, t.path.data(), t.path.size());
                break;
            }
        }
    }

    JsonReader r;
    // A reference, so the caller's set must outlive the decoder. decode meets this by using the
    // decoder within a single call.
    const std::set<int32_t>& m_reserved;
    Imported out;
    std::vector<MacroText> m_fileMacros;
    std::map<std::string, int32_t> m_ids;  // file macro name -> its identifier in the library
    // Indexed by button number minus 1; a slot stays empty until an entry for it has read well.
    std::array<std::optional<ButtonText>, Morvik::kButtonCount> m_buttons;
};

} // namespace

// Deals with what concerns the document as a whole, then leaves the members to Decoder. These
// problems have an empty path because no member can be blamed for them.
std::optional<Imported> decode(const QByteArray& document, const _Morvik_PROFILE& base,
                               const std::set<int32_t>& reservedIds, std::vector<Problem>& problems)
{
    // Tested before parsing, so an oversized document costs no parsing time or memory.
    if (document.size() > kMaxDocumentSize) {
        problems.push_back({"", "larger than any profile (" + std::to_string(kMaxDocumentSize) + " bytes at most)"});
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    // A null document is how Qt reports failed parsing, and only then does the error hold a
    // message and an offset worth showing.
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
