/*
 * Converts macro steps, macros and menu entries to and from keyed archives, and computes how many
 * bytes a macro takes in the mouse. A macro archives its steps as an array, and a menu entry
 * archives its macro as a nested object, so each level relies on the coder of the one below.
 * Integers read back pass through one range check, whose exception ends the whole decoding.
 */
#include "NodeData.h"

#include <limits>

namespace {

// Archived integers are 64-bit; the records hold 32 bits.
int32_t toInt32(int64_t v)
{
    // Refused rather than wrapped: 2147483648 would otherwise turn into a negative number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw KRArchiveError{"integer out of range"};
    return static_cast<int32_t>(v);
}

} // namespace

// ---- MacroKeyInfo ----

void MacroKeyInfo::encodeWithCoder(KRKeyedArchiver& coder) const
{
    coder.encodeInt(keyCode, "keyCode");
    coder.encodeInt(keyFlag, "keyFlag");
    coder.encodeInt(delay, "delay");
}

std::shared_ptr<MacroKeyInfo> MacroKeyInfo::initWithCoder(const KRKeyedUnarchiver& coder)
{
    auto step = std::make_shared<MacroKeyInfo>();
    step->keyCode = toInt32(coder.decodeInt("keyCode"));
    step->keyFlag = toInt32(coder.decodeInt("keyFlag"));
    step->delay = toInt32(coder.decodeInt("delay"));
    return step;
}

// ---- MacroInfo ----

int32_t MacroInfo::getComMacroCount(const MacroKeyInfo& step, const MacroCommandLookup& commands)
{
    // An empty look-up function is tested first, since calling it would throw; it counts as a
    // missing entry.
    const auto keys = commands ? commands(step.keyCode) : std::nullopt;
    if (!keys)
        return 0;
    int32_t count = 0;
    // Keys 4, 5, 255, 255 give 4 bytes: the first 255 ends the count, even if other values follow
    // it.
    for (int32_t key : *keys) {
        if (key == kMacroCommandEmptyKey)
            break;
        count += 2;
    }
    return count;
}

// A plain step takes 1 byte, or 3 with a delay above zero; the delay of a command step is not
// counted. Steps with delays 0 and 50 and a command of two keys give 1 + 3 + 4 = 8.
int32_t MacroInfo::getMacroCount(const MacroCommandLookup& commands) const
{
    int32_t count = 0;
    for (const auto& step : keyInfoArr) {
        if (step.keyFlag == kMacroCommand)
            count += getComMacroCount(step, commands);
        else
            count += step.delay > 0 ? 3 : 1;
    }
    return count;
}

void MacroInfo::encodeWithCoder(KRKeyedArchiver& coder) const
{
    coder.encodeInt(loopTime, "loopTime");
    std::vector<KRCodingRef<MacroKeyInfo>> refs;
    refs.reserve(keyInfoArr.size());
    for (const auto& step : keyInfoArr)
        refs.emplace_back(step);
    // Holds addresses of elements of refs, so refs is filled completely first: growing it later
    // could move them. It must also live until encodeArray() returns.
    std::vector<const KRCoding*> steps;
    for (const auto& ref : refs)
        steps.push_back(&ref);
    coder.encodeArray(steps, "keyInfoArr");
    coder.encodeString(nameStr, "nameStr");
}

std::shared_ptr<MacroInfo> MacroInfo::initWithCoder(const KRKeyedUnarchiver& coder)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->loopTime = toInt32(coder.decodeInt("loopTime"));
    for (const auto& step : coder.decodeArray<MacroKeyInfo>("keyInfoArr"))
        macro->keyInfoArr.push_back(*step);
    macro->nameStr = coder.decodeString("nameStr").value_or("");
    return macro;
}

// ---- MenuInfo ----

MenuInfo::MenuInfo() : m_saveTag(true), m_macroInfo(std::make_shared<MacroInfo>()) {}

std::shared_ptr<MenuInfo> MenuInfo::initWithMacroData(std::shared_ptr<MacroInfo> macro)
{
    // The private constructor is out of reach for make_shared, hence the plain new. It also avoids
    // creating an empty macro that would be replaced at once.
    auto entry = std::shared_ptr<MenuInfo>(new MenuInfo(Bare{}));
    if (macro)
        entry->setTitleStr(macro->nameStr);
    entry->setType(1);
    // Moved last, because the title above is still read through this pointer. A null macro gives
    // an entry of type 1 without a macro.
    entry->m_macroInfo = std::move(macro);
    return entry;
}

int32_t MenuInfo::KeyBit(int n) const
{
    return n >= 1 && n <= 4 ? m_keyBits[n - 1] : 0;
}

void MenuInfo::setKeyBit(int n, int32_t v)
{
    if (n >= 1 && n <= 4)
        m_keyBits[n - 1] = v;
}

namespace {
// Used for both writing and reading; changing a key would lose that value in existing archives.
constexpr const char* kKeyBitKeys[4] = {"KeyBit1", "KeyBit2", "KeyBit3", "KeyBit4"};
}

// Title, type and tooltip tag are not written here, so a decoded entry lacks them. The separator
// value shrinks to a flag: 5 comes back as 1.
void MenuInfo::encodeWithCoder(KRKeyedArchiver& coder) const
{
    coder.encodeInt(m_functionID, "functionID");
    coder.encodeInt(m_functionTableID, "functionTableID");
    coder.encodeInt(m_typeTag, "typeTag");
    for (int k = 0; k < 4; ++k)
        coder.encodeInt(m_keyBits[k], kKeyBitKeys[k]);
    coder.encodeBool(m_needSepretor != 0, "needSepretor");
    coder.encodeBool(m_saveTag, "saveTag");
    if (m_macroInfo) {
        const KRCodingRef<MacroInfo> macro(*m_macroInfo);
        coder.encodeObject(&macro, "macroInfo");
    }
}

std::shared_ptr<MenuInfo> MenuInfo::initWithCoder(const KRKeyedUnarchiver& coder)
{
    auto entry = std::shared_ptr<MenuInfo>(new MenuInfo(Bare{}));
    entry->m_functionID = toInt32(coder.decodeInt("functionID"));
    entry->m_functionTableID = toInt32(coder.decodeInt("functionTableID"));
    entry->m_typeTag = toInt32(coder.decodeInt("typeTag"));
    for (int k = 0; k < 4; ++k)
        entry->m_keyBits[k] = toInt32(coder.decodeInt(kKeyBitKeys[k]));
    entry->m_needSepretor = coder.decodeBool("needSepretor") ? 1 : 0;
    entry->m_saveTag = coder.decodeBool("saveTag");
    entry->m_macroInfo = coder.decodeObject<MacroInfo>("macroInfo");
    return entry;
}
