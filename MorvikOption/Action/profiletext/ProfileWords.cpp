/*
 * Translates between the numbers in a profile record and the words people read, for the text files
 * and the list of changes alike. Functions and keys are named from the function catalogue, colours
 * from the lighting panel's geometry file. Most words come in pairs that must stay in step:
 * entryNamed compares against the very names keyName and entryName produce, and colourNamed
 * accepts what colourWord gives for a colour in the palette. describeButton puts these together
 * into a phrase for one button and has a fallback for values it cannot name.
 */
#include "MorvikProfileText/ProfileWords.h"

#include "KRAction.h"
#include "KRTreeNode.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikRuntime/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstring>

namespace MorvikAction::ProfileText {

namespace {

// Keyboard entries of the catalogue carry the modifier mask in their first
// parameter and the HID usage in their second.
constexpr uint32_t kTableKeyboard = 2;

// The modifier mask's bits as a combination names them, left keys plainly.
constexpr std::pair<uint32_t, const char*> kModifiers[] = {
    {0x01, "Ctrl"},       {0x02, "Shift"},       {0x04, "Alt"},       {0x08, "Super"},
    {0x10, "Right Ctrl"}, {0x20, "Right Shift"}, {0x40, "Right Alt"}, {0x80, "Right Super"},
};

// Searches the tree of single functions, the one place names and buttons are matched against.
// Callers test the result for null, which means nothing matched.
template <typename Match>
std::shared_ptr<MenuInfo> findSingle(Match&& match)
{
    return findEntry(singleMenuNode(), std::forward<Match>(match));
}

// Tells whether an entry stands for exactly what the button does: the same table and the same
// parameters throughout. FuncID is left out, so that entryOfButton can use this to check that
// identifier.
bool carries(const MenuInfo& entry, const _BTN_INFO& btn)
{
    if (static_cast<uint32_t>(entry.functionTableID()) != btn.FuncTableId)
        return false;
    for (int k = 0; k < Morvik::kKeyBitCount; ++k)
        if (static_cast<uint32_t>(entry.KeyBit(k + 1)) != btn.KeyBit[k])
            return false;
    return true;
}

// Changes ASCII letters only. The bytes of other UTF-8 characters pass through unchanged, so
// accented letters still have to match exactly.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string entryName(const MenuInfo& entry)
{
    return entry.toolTipTag().empty() ? entry.titleStr() : entry.toolTipTag();
}

bool isKeyEntry(const MenuInfo& entry)
{
    return static_cast<uint32_t>(entry.functionTableID()) == kTableKeyboard;
}

// Names a key with its modifiers. Mask 0x03 with usage 0x06, the C key, finds the plain "C" entry
// and gives "Ctrl+Shift+C".
std::string keyName(const MenuInfo& entry)
{
    const auto modifiers = static_cast<uint32_t>(entry.KeyBit1());
    const int32_t usage = entry.KeyBit2();
    // With no usage or no modifier there is no combination to build, so the entry's own name
    // serves.
    if (usage == 0 || modifiers == 0)
        return entryName(entry);
    // The key itself is named by its entry without modifiers ("C" in
    // "Ctrl+C"); an entry for a key the catalogue lists only in
    // combinations keeps its own name.
    const auto plain = findSingle([usage](const MenuInfo& e) {
        // The remaining parameters must be 0 as well, or an entry that does more than press this
        // key could lend its name.
        return isKeyEntry(e) && e.KeyBit1() == 0 && e.KeyBit2() == usage && e.KeyBit3() == 0 && e.KeyBit4() == 0;
    });
    if (!plain)
        return entryName(entry);
    std::string name;
    // Modifiers come in the order of the table whatever the entry's title says, so one combination
    // has one spelling and can be found again by name.
    for (const auto& [bit, word] : kModifiers)
        if (modifiers & bit)
            name += std::string(word) + "+";
    return name + entryName(*plain);
}

// The stored function identifier is tried first, but counts only if its entry carries the button's
// table and parameters. Otherwise the tree is searched by those values, so a stale identifier does
// not give the button a wrong name.
std::shared_ptr<MenuInfo> entryOfButton(const _BTN_INFO& btn)
{
    if (auto named = getSingleById(static_cast<int32_t>(btn.FuncID)); named && carries(*named, btn))
        return named;
    return findSingle([&btn](const MenuInfo& e) { return carries(e, btn); });
}

// The match is exact, capitals included. For combinations keyName searches the tree itself, so
// this is a search within a search.
std::shared_ptr<MenuInfo> entryNamed(const std::string& name, bool isKey)
{
    return findSingle([&](const MenuInfo& e) {
        if (isKeyEntry(e) != isKey)
            return false;
        return (isKey ? keyName(e) : entryName(e)) == name;
    });
}

// The position in kPlayModes is the value kept in the button's first parameter, so reordering that
// table would change the meaning of stored profiles.
std::optional<uint32_t> playModeNamed(const std::string& name)
{
    for (uint32_t m = 0; m < std::size(kPlayModes); ++m)
        if (name == kPlayModes[m])
            return m;
    return std::nullopt;
}

std::vector<Colour> palette(std::string* why)
{
    // The colours the lighting panel shows: its geometry file holds them,
    // so that the text names what the user sees there.
    const auto path = resourcePath("geometry/LightOption.json");
    // Every failure leaves through here: the reason is stored if asked for, and the empty list is
    // the sign callers test.
    const auto fail = [&](const std::string& text) {
        if (why)
            *why = "cannot read the colour palette in " + path.string() + ": " + text;
        return std::vector<Colour>{};
    };
    const auto bytes = KRAction::readWholeFile(path);
    if (!bytes)
        return fail("no such file");
    // Text that is not valid JSON gives an empty document and so an empty array, and ends in the
    // count check below as "0 colours".
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(*bytes));
    const QJsonArray colours = document.object().value(QStringLiteral("colors")).toArray();
    const QJsonArray names = document.object().value(QStringLiteral("colorNames")).toArray();
    static const QRegularExpression kHex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    constexpr size_t kColours = Morvik::kLightColourCount;
    // The count must be exact because a colour's position is the index the record stores.
    if (static_cast<size_t>(colours.size()) != kColours)
        return fail("it holds " + std::to_string(colours.size()) + " colours, not " + std::to_string(kColours));
    std::vector<Colour> out;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const QString hex = colours[i].toString();
        if (!kHex.match(hex).hasMatch())
            return fail("colour " + std::to_string(i + 1) + " is not #rrggbb");
        // A missing name becomes an empty string, and colourWord then shows the hex value. Hex is
        // kept in lower case because colourNamed compares it with a lowered word.
        out.push_back({names[i].toString().toStdString(), hex.toLower().toStdString()});
    }
    return out;
}

// Gives the name, or the hex value of an unnamed colour. An index past the list, or any index when
// the palette could not be read, becomes for example "colour 3".
std::string colourWord(const std::vector<Colour>& colours, uint32_t index)
{
    if (index >= colours.size())
        return "colour " + std::to_string(index);
    return colours[index].name.empty() ? colours[index].hex : colours[index].name;
}

// Accepts a name or a hex value in any ASCII case, so "#FF0000" finds "#ff0000". When two colours
// share a name, the lower index wins.
std::optional<uint32_t> colourNamed(const std::vector<Colour>& colours, const std::string& word)
{
    const std::string wanted = lower(word);
    for (uint32_t i = 0; i < colours.size(); ++i)
        if ((!colours[i].name.empty() && lower(colours[i].name) == wanted) || colours[i].hex == wanted)
            return i;
    return std::nullopt;
}

// Unlike buttonLine it does not fail: whatever has no name is shown by its numbers. Macro names
// come through a function, so that mouseChanges can name them from the library before or after the
// change.
std::string describeButton(const _BTN_INFO& btn, const std::function<std::optional<std::string>(int32_t)>& macroName)
{
    switch (btn.FuncTableId) {
    case Morvik::kTableMacro: {
        std::string text = "macro";
        if (btn.MacroID != 0) {
            const auto name = macroName(static_cast<int32_t>(btn.MacroID));
            // The name is quoted and a bare number is not, so an unknown macro 7 cannot be taken
            // for one named "7".
            text += name ? " \"" + *name + "\"" : " " + std::to_string(btn.MacroID);
        }
        const uint32_t mode = btn.KeyBit[0];
        const std::string play = mode < std::size(kPlayModes) ? kPlayModes[mode] : "mode " + std::to_string(mode);
        // The count is shown for mode 1 only, so a different count under another mode leaves the
        // words equal; sameInMouse is what notices it.
        if (mode == 1)
            return text + " (repeat " + std::to_string(btn.KeyBit[1]) + " times)";
        return text + " (" + play + ")";
    }
    case Morvik::kTableLauncher:
        return "launch " + std::string(btn.app_path, strnlen(btn.app_path, sizeof btn.app_path));
    default:
        if (const auto entry = entryOfButton(btn))
            return (isKeyEntry(*entry) ? "key " : "default ") + (isKeyEntry(*entry) ? keyName(*entry) : entryName(*entry));
        // The table and the four parameters in full, so two different unknown functions still read
        // differently in a list of changes.
        return "function " + std::to_string(btn.FuncTableId) + " (" + std::to_string(btn.KeyBit[0]) + " "
               + std::to_string(btn.KeyBit[1]) + " " + std::to_string(btn.KeyBit[2]) + " "
               + std::to_string(btn.KeyBit[3]) + ")";
    }
}

} // namespace MorvikAction::ProfileText
