// Macro byte streams: what the firmware plays, and that the header's length
// always matches the bytes written.
#include "MorvikCodecs/MacroStream.h"
#include "NodeData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Morvik::MemoryMap;

namespace {

constexpr int32_t kVkA = 0, kVkC = 8, kVkV = 9, kVkCommand = 55, kVkShift = 56;

// A small macro-command catalogue: functionID -> four key values.
std::optional<MacroCommandKeys> catalogue(int32_t id)
{
    static const std::map<int32_t, MacroCommandKeys> entries = {
        {501, {kVkCommand, kVkC, 255, 255}},          // copy
        {502, {kVkCommand, kVkShift, kVkV, 255}},     // three keys
        {503, {255, 255, 255, 255}},                  // empty
        {504, {kVkCommand, 255, kVkV, 255}},          // gap in position 2
        {505, {kVkCommand, kVkShift, kVkC, kVkV}},    // all four
    };
    const auto it = entries.find(id);
    if (it == entries.end())
        return std::nullopt;
    return it->second;
}

MacroInfo macroOf(std::vector<MacroKeyInfo> steps)
{
    MacroInfo m;
    m.macroId = 3;
    m.nameStr = "test";
    m.keyInfoArr = std::move(steps);
    return m;
}

std::vector<uint8_t> bytesOf(const MacroInfo& m)
{
    return encodeMacroStream(m, catalogue).bytes;
}

} // namespace

TEST(MacroStream, FirmwareExamples)
{
    struct Case {
        const char* what;
        std::vector<MacroKeyInfo> steps;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"A with 150 ms, release", {{kVkA, 0, 150}, {kVkA, 1, 0}}, {0x04, 0x01, 0x01, 0x84}},
        {"delay 60 ms is one unit", {{kVkA, 0, 60}}, {0x04, 0x01, 0x01}},
        {"delay 5000 ms", {{kVkA, 0, 5000}}, {0x04, 0x01, 50}},
        {"left button press, release", {{120, 3, 0}, {120, 4, 0}}, {0x78, 0xF8}},
        {"right and middle buttons", {{121, 3, 0}, {122, 4, 0}}, {0x79, 0xFA}},
        {"Option press", {{58, 0, 0}}, {0x72}},
        {"right Command press", {{54, 0, 0}}, {0x00}},
        {"copy command, no delay bytes", {{501, 2, 900}}, {0x73, 0x06, 0x86, 0xF3}},
        {"three-key command", {{502, 2, 0}}, {0x73, 0x71, 0x19, 0x99, 0xF1, 0xF3}},
        {"empty command", {{503, 2, 0}}, {}},
        {"missing command writes nothing", {{999, 2, 0}, {kVkA, 0, 0}}, {0x04}},
        {"unknown kind is written raw", {{0x42, 7, 0}}, {0x42}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytesOf(macroOf(c.steps)), c.bytes) << c.what;
}

TEST(MacroStream, CountAgreesWithStream)
{
    const std::vector<std::vector<MacroKeyInfo>> macros = {
        {{kVkA, 0, 0}, {kVkA, 1, 50}, {kVkC, 0, 0}},  // three key steps, one delay: 5
        {{501, 2, 0}, {502, 2, 0}, {503, 2, 0}, {999, 2, 0}},
        {{505, 2, 0}, {120, 3, 100}, {120, 4, 0}},
    };
    for (const auto& steps : macros) {
        const MacroInfo m = macroOf(steps);
        EXPECT_EQ(static_cast<size_t>(m.getMacroCount(catalogue)), bytesOf(m).size());
    }
    EXPECT_EQ(macroOf(macros[0]).getMacroCount(catalogue), 5);
}

TEST(MacroStream, CommandLengths)
{
    const std::pair<int32_t, int32_t> cases[] = {{501, 4}, {502, 6}, {503, 0}, {504, 2}, {505, 8}, {999, 0}};
    for (const auto& [id, length] : cases)
        EXPECT_EQ(MacroInfo::getComMacroCount({id, 2, 0}, catalogue), length) << id;
    EXPECT_EQ(MacroInfo::getComMacroCount({501, 2, 0}, nullptr), 0);
}

TEST(MacroStream, HeaderLengthIsWhatIsWritten)
{
    // A command with a gap presses one key but releases two: the header must
    // cover all three bytes so the firmware releases what it pressed.
    MacroInfo m = macroOf({{504, 2, 0}});
    _BTN_INFO btn{};
    btn.FuncTableId = 6;
    btn.KeyBit[0] = 1;
    btn.KeyBit[1] = 5;
    const AddrBytes out = encodeMacro(1, 3, btn, m, catalogue);
    ASSERT_EQ(out.size(), 4u + 3u);
    EXPECT_EQ(out[0], (AddrByte{624, 3}));
    EXPECT_EQ(out[1], (AddrByte{625, 2}));
    EXPECT_EQ(out[2], (AddrByte{626, 5}));
    EXPECT_EQ(out[3], (AddrByte{627, 12}));
    EXPECT_EQ(out[4], (AddrByte{3840, 0x73}));
    EXPECT_EQ(out[6].addr, 3842);
}

TEST(MacroStream, OverlongMacroStopsAtLastWholeStepThatFits)
{
    // 85 steps of 3 bytes fill 255 bytes; the 86th would cross the area's end.
    std::vector<MacroKeyInfo> steps(90, MacroKeyInfo{kVkA, 0, 100});
    MacroInfo m = macroOf(steps);
    const MacroStream stream = encodeMacroStream(m, catalogue);
    EXPECT_TRUE(stream.truncated);
    EXPECT_EQ(stream.bytes.size(), 255u);

    // A command group is never split either: 253 bytes, then a 4-byte copy.
    std::vector<MacroKeyInfo> fill(84, MacroKeyInfo{kVkA, 0, 100});
    fill.push_back({kVkA, 0, 0});
    fill.push_back({501, 2, 0});
    const MacroStream cut = encodeMacroStream(macroOf(fill), catalogue);
    EXPECT_EQ(cut.bytes.size(), 253u);
    EXPECT_TRUE(cut.truncated);

    _BTN_INFO btn{};
    btn.FuncTableId = 6;
    const AddrBytes out = encodeMacro(4, 7, btn, m, catalogue);
    ASSERT_EQ(out.size(), 4u + 255u);
    EXPECT_EQ(out[0].value, 255);        // length low byte
    EXPECT_EQ(out[3].value >> 4, 0);     // length high nibble
    // Nothing lands in the next button's area.
    EXPECT_LT(out.back().addr, kMacroData.at(4, 8));

    const MacroStream exact = encodeMacroStream(macroOf(std::vector<MacroKeyInfo>(256, {kVkA, 0, 0})), catalogue);
    EXPECT_FALSE(exact.truncated);
    EXPECT_EQ(exact.bytes.size(), 256u);
}

namespace {

// The keys and buttons a stream leaves pressed when the mouse has played it:
// codes below the release bit press, codes with it release, the delay mark
// is followed by its unit count.
std::set<uint8_t> heldAfter(const std::vector<uint8_t>& bytes)
{
    std::set<uint8_t> held;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kMacroDelayMark) {
            ++i;
            continue;
        }
        if (bytes[i] & kMacroReleaseBit)
            held.erase(static_cast<uint8_t>(bytes[i] - kMacroReleaseBit));
        else
            held.insert(bytes[i]);
    }
    return held;
}

// `count` presses and releases of A, each step with a delay (3 bytes each).
std::vector<MacroKeyInfo> pressesAndReleases(size_t count)
{
    std::vector<MacroKeyInfo> steps;
    for (size_t i = 0; i < count; ++i) {
        steps.push_back({kVkA, kMacroKeyDown, 100});
        steps.push_back({kVkA, kMacroKeyUp, 100});
    }
    return steps;
}

} // namespace

// A cut never leaves a key or button down whose release the full macro
// holds: the kept part ends by releasing it, within the 256 bytes.
TEST(MacroStream, CutReleasesEveryKeyItPressed)
{
    struct Case {
        const char* what;
        std::vector<MacroKeyInfo> steps;
        std::vector<uint8_t> tail;  // the last bytes of the stream
    };
    std::vector<MacroKeyInfo> keyThenFill = {{kVkShift, kMacroKeyDown, 0}};
    for (int i = 0; i < 127; ++i)  // 2 bytes each: 255 bytes with the press
        keyThenFill.push_back({kVkA, kMacroKeyDown, 0}), keyThenFill.push_back({kVkA, kMacroKeyUp, 0});
    keyThenFill.resize(keyThenFill.size() - 1);  // ends on a press of A: 254 bytes
    keyThenFill.push_back({kVkC, kMacroKeyDown, 0});
    keyThenFill.push_back({kVkC, kMacroKeyUp, 0});
    keyThenFill.push_back({kVkA, kMacroKeyUp, 0});
    keyThenFill.push_back({kVkShift, kMacroKeyUp, 0});

    std::vector<MacroKeyInfo> buttonHeld = pressesAndReleases(42);  // 252 bytes
    buttonHeld.push_back({kMacroMouseLeft, kMacroMouseDown, 100});  // 255
    buttonHeld.push_back({kVkA, kMacroKeyDown, 100});               // would be 258
    buttonHeld.push_back({kMacroMouseLeft, kMacroMouseUp, 0});

    const Case cases[] = {
        // 85 presses and releases of 3 bytes: the cut falls after a press.
        {"a press cut from its release", pressesAndReleases(100), {0x04, 0x01, 0x01, 0x84}},
        // Shift and A held, C pressed and released in the last two bytes:
        // C gives way to the releases of A and Shift.
        {"two keys held, no byte left", keyThenFill, {0x84, 0x04, 0x84, 0xF1}},
        {"a held button", buttonHeld, {0x78, 0x01, 0x01, 0xF8}},
    };
    for (const Case& c : cases) {
        const MacroStream stream = encodeMacroStream(macroOf(c.steps), catalogue);
        EXPECT_TRUE(stream.truncated) << c.what;
        EXPECT_LE(stream.bytes.size(), static_cast<size_t>(kMacroAreaSize)) << c.what;
        EXPECT_EQ(heldAfter(stream.bytes), std::set<uint8_t>{}) << c.what;
        ASSERT_GE(stream.bytes.size(), c.tail.size()) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(stream.bytes.end() - static_cast<std::ptrdiff_t>(c.tail.size()),
                                       stream.bytes.end()),
                  c.tail)
            << c.what;
    }
}
