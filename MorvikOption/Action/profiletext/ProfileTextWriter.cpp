// Writing a profile as text. The members come in a fixed order, one button,
// zone or macro step to a line, so that a file kept under version control
// shows an edit as the line it changed.
#include "MorvikProfileText/ProfileText.h"

#include "MorvikProfileText/ProfileWords.h"
#include "TextSteps.h"

#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikProfiles/ProfileValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <set>
#include <utility>

namespace MorvikAction::ProfileText {

namespace {

// Thrown by buttonLine and macroText when something cannot be put into text, and caught in encode,
// which turns it into an empty result with the reason. The helpers between them need no error
// paths.
struct Failed {
    std::string why;
};

// One JSON value as compact text.
std::string json(const QJsonValue& value)
{
    // A QJsonDocument takes an array or an object at its top, not a bare value. The value is
    // therefore wrapped in an array and the two brackets are cut off again: ["a"] becomes "a",
    // with its quotes and escapes intact.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2).toStdString();
}

using Members = std::vector<std::pair<const char*, QJsonValue>>;

// An object on one line, its members in the order given.
std::string line(const Members& members)
{
    // Put together by hand because QJsonObject sorts its members by key and would lose the given
    // order. The result looks like {"button": 1, "key": "C"}.
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i)
        out += (i ? ", " : "") + json(QString::fromLatin1(members[i].first)) + ": " + json(members[i].second);
    return out + "}";
}

// A list of one-line items, each on a line of its own.
std::string list(const std::vector<std::string>& items, const std::string& indent)
{
    // The indent is that of the line the list starts on: items go two spaces deeper and the
    // closing bracket returns to it. The last item gets no comma, which JSON would not accept.
    if (items.empty())
        return "[]";
    std::string out = "[\n";
    for (size_t i = 0; i < items.size(); ++i)
        out += indent + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out + indent + "]";
}

// Takes the bytes as UTF-8, which is what fromStdString expects.
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Gives a button its number from 1 and then the words for its function, chosen by the function
// table: a macro, a launcher, or an entry of the catalogue. Throws Failed when the macro or the
// entry cannot be found.
std::string buttonLine(const _BTN_INFO& btn, int index)
{
    Members m{{"button", index + 1}};
    switch (btn.FuncTableId) {
    case Morvik::kTableMacro: {
        if (btn.MacroID == 0) {
            // A macro button with no macro chosen is written as null, which keeps it apart from a
            // button whose macro is lost.
            m.emplace_back("macro", QJsonValue::Null);
        } else {
            const auto macro = getMacroById(static_cast<int32_t>(btn.MacroID));
            // The text refers to macros by name, so an identifier the library does not know leaves
            // nothing to write.
            if (!macro)
                throw Failed{"button " + std::to_string(index + 1) + " plays macro " + std::to_string(btn.MacroID)
                             + ", which the macro library does not hold"};
            m.emplace_back("macro", text(macro->nameStr));
        }
        // A mode outside the table is written as the first one, so the index below stays within
        // kPlayModes.
        const uint32_t mode = btn.KeyBit[0] < std::size(kPlayModes) ? btn.KeyBit[0] : 0;
        m.emplace_back("play", QString::fromLatin1(kPlayModes[mode]));
        // The count is kept while another mode is chosen (the window does
        // the same), and the mouse is given it: written whenever it is set.
        if (mode == 1 || btn.KeyBit[1] != 0)
            m.emplace_back("times", static_cast<int>(btn.KeyBit[1]));
        break;
    }
    case Morvik::kTableLauncher:
        // The length is bounded by the field, so a path that fills it without a terminator is
        // still read correctly.
        m.emplace_back("launch", text(std::string(btn.app_path, strnlen(btn.app_path, sizeof btn.app_path))));
        break;
    default: {
        const auto entry = entryOfButton(btn);
        if (!entry)
            throw Failed{"button " + std::to_string(index + 1) + " holds function table " + std::to_string(btn.FuncTableId)
                         + ", which no entry of the function catalogue names"};
        // The member name tells the reader which kind of entry to look for, since a key and
        // another function could share a name.
        if (isKeyEntry(*entry))
            m.emplace_back("key", text(keyName(*entry)));
        else
            m.emplace_back("default", text(entryName(*entry)));
    }
    }
    return line(m);
}

// The record holds hundreds: 8 and 8 give 800, 8 and 16 give {"x": 800, "y": 1600}. readStages
// takes both forms.
std::string stage(uint32_t x, uint32_t y)
{
    if (x == y)
        return std::to_string(x * 100);
    return line({{"x", static_cast<int>(x * 100)}, {"y", static_cast<int>(y * 100)}});
}

std::string macroText(const MacroInfo& macro)
{
    std::vector<std::string> steps;
    for (const MacroKeyInfo& step : macro.keyInfoArr) {
        Members m;
        const auto word = stepWord(step);
        // A step without a word stops the whole export; leaving it out would change what the macro
        // does.
        if (!word)
            throw Failed{"macro \"" + macro.nameStr + "\" holds a step the text cannot say (kind "
                         + std::to_string(step.keyFlag) + ")"};
        m.emplace_back(word->first, word->second);
        // No delay is written when it is 0, which keeps the common line short.
        if (step.delay != 0)
            m.emplace_back("delay", step.delay);
        steps.push_back(line(m));
    }
    // The indent of four spaces fits the place of a macro, itself an item two deeper than the
    // "macros" list of encode.
    return "{\"name\": " + json(text(macro.nameStr)) + ", \"loop\": " + std::to_string(macro.loopTime)
           + ", \"steps\": " + list(steps, "    ") + "}";
}

} // namespace

// Builds the pieces first and joins them afterwards, so a failure in a button or a macro leaves no
// half-written text. The slot counts from 0 and is written from 1. An empty result means failure,
// with the reason in why if the caller gave one.
std::optional<QByteArray> encode(const ProfileValue& profile, int slot, bool withMacros, std::string* why)
{
    try {
        const _Morvik_PROFILE& r = profile.profileData();
        // palette fills in why by itself, so an empty result needs no message of its own here.
        const std::vector<Colour> colours = palette(why);
        if (colours.empty())
            return std::nullopt;

        std::vector<std::string> buttons;
        for (int b = 0; b < Morvik::kButtonCount; ++b)
            buttons.push_back(buttonLine(r.btnInfo[b], b));
        std::vector<std::string> zones;
        for (int z = 0; z < Morvik::kLightZoneCount; ++z)
            zones.push_back(line({{"zone", z + 1},
                                  {"on", r.islightOnArr[z] != 0},
                                  {"colour", text(colourWord(colours, r.lightColorIndexArr[z]))}}));
        std::string stages;
        for (int s = 0; s < Morvik::kDpiStageCount; ++s)
            stages += (s ? ", " : "") + stage(r.xSensArr[s], r.ySensArr[s]);
        // An index outside the table is written as 0 and not used to read past its end.
        const int rate = r.poRate < std::size(kReportRates) ? kReportRates[r.poRate] : 0;

        std::string out = "{\n";
        out += "  \"format\": " + std::to_string(kFormat) + ",\n";
        out += "  \"profile\": " + std::to_string(slot + 1) + ",\n";
        out += "  \"name\": " + json(text(profile.name())) + ",\n";
        out += "  \"buttons\": " + list(buttons, "  ") + ",\n";
        // Any mode other than 1 counts as normal, as it does in mouseChanges.
        out += "  \"lightMode\": " + std::string(r.modeType == 1 ? "\"battle\"" : "\"normal\"") + ",\n";
        out += "  \"zones\": " + list(zones, "  ") + ",\n";
        out += "  \"dpiStages\": [" + stages + "],\n";
        out += "  \"activeStage\": " + std::to_string(r.currSelectDPI + 1) + ",\n";
        out += "  \"reportRate\": " + std::to_string(rate) + ",\n";
        // The last member that is always there, so it ends without a comma; the macros, when
        // wanted, bring their own.
        out += "  \"pointer\": "
               + line({{"speed", static_cast<int>(r.acceler)},
                       {"scrollSpeed", static_cast<int>(r.srcSpeed)},
                       {"doubleClickSpeed", static_cast<int>(r.doubleSpeed)}});
        if (withMacros) {
            // Each macro once, in the order of the buttons that play it.
            std::set<int32_t> seen;
            std::vector<std::string> macros;
            // Identifier 0 means the button plays no macro, and insert refuses one already
            // written, so a macro on two buttons appears once. The lookup is used without a test
            // because buttonLine has already thrown for a macro button whose macro is not in the
            // library.
            for (const _BTN_INFO& btn : r.btnInfo)
                if (const int32_t id = macroPlayedBy(btn); id && seen.insert(id).second)
                    macros.push_back(macroText(*getMacroById(id)));
            out += ",\n  \"macros\": " + list(macros, "  ");
        }
        out += "\n}\n";
        return QByteArray::fromStdString(out);
    } catch (const Failed& failed) {
        if (why)
            *why = failed.why;
        return std::nullopt;
    }
}

} // namespace MorvikAction::ProfileText
