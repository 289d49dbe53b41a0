/*
 * Compares two profile records and gives one readable line per difference, such as "active DPI
 * stage: 1 -> 2". Buttons are compared twice: first by the words describeButton gives them, then,
 * when the words agree, by the values sent to the mouse, so that an edited macro or a change the
 * words hide is still listed. The two sides have separate macro lookups, because one identifier
 * may stand for different steps before and after. The profile name and the pointer speeds take no
 * part in the comparison.
 */
#include "MorvikProfileText/ProfileDiff.h"

#include "MorvikProfileText/ProfileWords.h"
#include "MorvikProfiles/DeviceLimits.h"

#include <cstring>

namespace MorvikAction::ProfileText {

namespace {

// Turns a macro lookup into the name lookup describeButton takes. The lookup is captured by copy,
// so the returned function does not lean on the reference passed in. An unknown identifier gives
// no name, and describeButton then prints the number.
std::function<std::optional<std::string>(int32_t)> namesOf(const MacroLookup& lookup)
{
    return [lookup](int32_t id) -> std::optional<std::string> {
        if (const MacroInfo* m = lookup(id))
            return m->nameStr;
        return std::nullopt;
    };
}

// What the mouse is given for a button: the table code and parameters as
// the write procedures send them, and the steps of the macro it plays.
bool sameInMouse(const _BTN_INFO& a, const MacroLookup& before, const _BTN_INFO& b, const MacroLookup& after)
{
    // Both sides go through the same limits first, so values that clampButton makes equal do not
    // count as a change.
    const _BTN_INFO x = Morvik::Limits::clampButton(a);
    const _BTN_INFO y = Morvik::Limits::clampButton(b);
    // The comparison is made on the low byte, here and for the parameters below: values that
    // differ only above it count as the same.
    if (static_cast<uint8_t>(x.FuncTableId) != static_cast<uint8_t>(y.FuncTableId))
        return false;
    for (int k = 0; k < Morvik::kKeyBitCount; ++k)
        if (static_cast<uint8_t>(x.KeyBit[k]) != static_cast<uint8_t>(y.KeyBit[k]))
            return false;
    if (static_cast<uint8_t>(x.FuncTableId) != Morvik::kTableMacro)
        return true;
    // Each side asks its own lookup. Identifier 0 means no macro is chosen and is not looked up.
    const MacroInfo* m = x.MacroID ? before(static_cast<int32_t>(x.MacroID)) : nullptr;
    const MacroInfo* n = y.MacroID ? after(static_cast<int32_t>(y.MacroID)) : nullptr;
    // Without steps on both sides the identifiers decide: one macro found and the other not is a
    // difference, and two unfound ones are the same when their low bytes agree.
    if (!m || !n)
        return m == n && static_cast<uint8_t>(x.MacroID) == static_cast<uint8_t>(y.MacroID);
    // Steps are compared, not names or identifiers, so a macro that only got another identifier
    // does not count as a change here.
    return m->keyInfoArr == n->keyInfoArr;
}

std::string zoneWords(const _Morvik_PROFILE& p, int z, const std::vector<Colour>& colours)
{
    return std::string(p.islightOnArr[z] ? "on " : "off ") + colourWord(colours, p.lightColorIndexArr[z]);
}

std::string stageWords(const _Morvik_PROFILE& p, int s)
{
    // The record holds sensitivity in hundreds: 8 on both axes reads "800", while 8 and 16 read
    // "800x1600".
    const std::string x = std::to_string(p.xSensArr[s] * 100);
    return p.xSensArr[s] == p.ySensArr[s] ? x : x + "x" + std::to_string(p.ySensArr[s] * 100);
}

std::string rateWords(uint32_t index)
{
    // An index past the table is still put into words, so a bad value shows up as a change instead
    // of reading outside the array.
    return index < std::size(kReportRates) ? std::to_string(kReportRates[index]) + " Hz" : "rate " + std::to_string(index);
}

} // namespace

std::vector<std::string> mouseChanges(const _Morvik_PROFILE& from, const MacroLookup& before,
                                      const _Morvik_PROFILE& to, const MacroLookup& after)
{
    std::vector<std::string> lines;
    const auto change = [&lines](const std::string& what, const std::string& was, const std::string& becomes) {
        if (was != becomes)
            lines.push_back(what + ": " + was + " -> " + becomes);
    };
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        const std::string what = "button " + std::to_string(b + 1);
        const std::string was = describeButton(from.btnInfo[b], namesOf(before));
        const std::string becomes = describeButton(to.btnInfo[b], namesOf(after));
        // The words are tested first. Only when they are equal does sameInMouse look beneath them,
        // and since there is then no "was" and "becomes" to show, the line gives the unchanged
        // words with a reason.
        if (was != becomes)
            change(what, was, becomes);
        else if (!sameInMouse(from.btnInfo[b], before, to.btnInfo[b], after))
            lines.push_back(what + ": " + becomes + (from.btnInfo[b].FuncTableId == Morvik::kTableMacro
                                                         ? ", with the macro's new steps"
                                                         : ", written again"));
    }
    change("light mode", from.modeType == 1 ? "battle" : "normal", to.modeType == 1 ? "battle" : "normal");
    // A palette that cannot be read comes back empty. colourWord then falls back to "colour" and
    // the index, so zones can still be compared.
    const std::vector<Colour> colours = palette();
    for (int z = 0; z < Morvik::kLightZoneCount; ++z)
        change("zone " + std::to_string(z + 1), zoneWords(from, z, colours), zoneWords(to, z, colours));
    for (int s = 0; s < Morvik::kDpiStageCount; ++s)
        change("DPI stage " + std::to_string(s + 1), stageWords(from, s), stageWords(to, s));
    // Stages are counted from 0 in the record and from 1 in the words.
    change("active DPI stage", std::to_string(from.currSelectDPI + 1), std::to_string(to.currSelectDPI + 1));
    change("report rate", rateWords(from.poRate), rateWords(to.poRate));
    return lines;
}

} // namespace MorvikAction::ProfileText
