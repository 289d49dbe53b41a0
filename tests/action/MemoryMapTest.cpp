// Field and area encodings of the mouse's memory, checked against the
// firmware's documented examples.
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikCodecs/FieldCodecs.h"
#include "MorvikCodecs/KeyCodes.h"

#include <gtest/gtest.h>

#include <map>

using namespace Morvik::MemoryMap;

namespace {

// A memory image the decoders read from, recording the order of reads.
struct FakeMemory {
    // An address with no entry here reads as 0, so a test fills in just the bytes it cares about.
    std::map<uint16_t, uint8_t> bytes;
    std::vector<uint16_t> reads;
    // The returned function keeps a pointer to this object, so the FakeMemory has to outlive it
    // and stay where it is. Each call is logged before the lookup, so a read of an address with no
    // byte still shows up in the list.
    ByteSource source()
    {
        return [this](uint16_t addr) {
            reads.push_back(addr);
            auto it = bytes.find(addr);
            return it == bytes.end() ? uint8_t{0} : it->second;
        };
    }
    void apply(const AddrBytes& list)
    {
        // An address that occurs twice ends with its last value, as it would after writes sent one
        // after the other.
        for (const auto& [addr, value] : list)
            bytes[addr] = value;
    }
};

_Morvik_PROFILE zeroProfile()
{
    return _Morvik_PROFILE{};
}

} // namespace

TEST(MemoryMap, AddressesOfSlotTwoButtonFive)
{
    // The numbers fit a base plus 64 per slot: the table code is 270 + 2 * 64 + 5 = 403.
    // Parameters take four bytes per button, so they start at 279 + 2 * 64 + 5 * 4 = 427, and the
    // third argument counts bytes from there.
    EXPECT_EQ(kTableCode.at(2, 5), 403);
    EXPECT_EQ(kParams.at(2, 5, 0), 427);
    EXPECT_EQ(kParams.at(2, 5, 3), 430);
    // Macro headers lie closer together than the slot areas, 36 bytes per slot and four per
    // button: 576 + 2 * 36 + 5 * 4 = 668.
    EXPECT_EQ(kMacroHeader.at(2, 5), 668);
    EXPECT_EQ(kMacroHeader.at(2, 5, 3), 671);
    EXPECT_EQ(kMacroData.at(2, 5), 6656);
    EXPECT_EQ(kLight.at(1, 0), 329);
    EXPECT_EQ(kProfileName.at(4), 15104 + 256);
}

TEST(MemoryMap, AddressesWrapAtSixteenBits)
{
    // 0xFFF0 + 64 is 0x10030; only the low 16 bits are kept, so the address comes out as 0x0030
    // instead of running past the address range.
    EXPECT_EQ(Area({0xFFF0, 64, 1, 1}).at(1), 0x0030);
    EXPECT_EQ(MorvikAction::getOffsetAdrBy(270, 4), 526);
    EXPECT_EQ(MorvikAction::getOffsetAdrBy(0xFFF0, 1), 0x0030);
    EXPECT_EQ(MorvikAction::getBtnIndexBy(5), 5);
}

TEST(MemoryMap, SettingsByte)
{
    struct Case {
        uint32_t poRate, stage;
        uint8_t byte;
    };
    // The low two bits hold the stage and the next two hold 3 minus poRate. For poRate 2 and stage
    // 2 that is (3 - 2) * 4 + 2 = 6, under a high nibble of 4, giving 0x46.
    for (const Case& c : {Case{2, 2, 0x46}, Case{3, 0, 0x40}, Case{0, 3, 0x4F}, Case{1, 1, 0x49}}) {
        EXPECT_EQ(encodeSettingsByte(c.poRate, c.stage), c.byte) << c.poRate << "/" << c.stage;
        const Settings back = decodeSettingsByte(c.byte);
        EXPECT_EQ(back.poRate, c.poRate);
        EXPECT_EQ(back.currSelectDPI, c.stage);
    }
    // The low nibble 0xD is binary 1101: the upper pair is 3, so poRate is 3 - 3 = 0, and the
    // lower pair gives stage 1.
    const Settings s = decodeSettingsByte(0x4D);
    EXPECT_EQ(s.poRate, 0u);
    EXPECT_EQ(s.currSelectDPI, 1u);
    // The stage count nibble is ignored on reading.
    EXPECT_EQ(decodeSettingsByte(0x0D).poRate, 0u);
}

TEST(MemoryMap, DpiCodeTable)
{
    using MorvikAction::getDpiValueByFW;
    using MorvikAction::getFWDpiValue;
    // The codes have gaps, so value and code drift apart: value 5 already maps to code 6, and by
    // value 57 six codes have been passed over, giving 63.
    const std::pair<uint32_t, uint8_t> examples[] = {{1, 1}, {4, 4}, {5, 6}, {14, 16}, {57, 63}};
    for (const auto& [value, code] : examples) {
        EXPECT_EQ(getFWDpiValue(value), code) << value;
        EXPECT_EQ(getDpiValueByFW(code), value) << int(code);
    }
    // Every value of the table must survive the round trip, which also proves that no two values
    // share a code.
    for (uint32_t v = 1; v <= 57; ++v)
        EXPECT_EQ(getDpiValueByFW(getFWDpiValue(v)), v);
    // Codes the sensor does not take, and values outside the table.
    for (uint8_t code : {0, 5, 15, 55, 64, 255})
        EXPECT_EQ(getDpiValueByFW(code), 1u) << int(code);
    // Encoding does not clamp: a value outside 1 to 57 goes through as its low byte, so 300
    // becomes 44. Decoding differs, since an unknown code falls back to 1.
    EXPECT_EQ(getFWDpiValue(0), 0);
    EXPECT_EQ(getFWDpiValue(58), 58);
    EXPECT_EQ(getFWDpiValue(300), 300 & 0xFF);
}

TEST(MemoryMap, LightByteEncoding)
{
    // The arguments are on, mode and colour. The low nibble is colour + 1 and the high nibble is 1
    // for mode 0 or 3 for mode 1, so colour 6 in mode 1 gives 0x37. An unlit zone is 0x00 whatever
    // its mode and colour, so both are lost.
    EXPECT_EQ(encodeLightByte(1, 1, 6), 0x37);
    EXPECT_EQ(encodeLightByte(1, 0, 0), 0x11);
    EXPECT_EQ(encodeLightByte(0, 1, 6), 0x00);
    EXPECT_EQ(encodeLightByte(7, 0, 2), 0x13);  // any non-zero state is on
}

TEST(MemoryMap, LightBytesDecodeModeFromLastLitZone)
{
    struct Case {
        std::array<uint8_t, 4> bytes;
        std::array<uint32_t, 4> on;
        std::array<uint32_t, 4> colour;  // 9 = kept from before
        uint32_t mode;
    };
    const Case cases[] = {
        {{0x37, 0x00, 0x11, 0x00}, {1, 0, 1, 0}, {6, 9, 0, 9}, 0},  // last lit zone is normal
        {{0x11, 0x00, 0x00, 0x33}, {1, 0, 0, 1}, {0, 9, 9, 2}, 1},  // last lit zone is battle
        {{0x00, 0x00, 0x00, 0x00}, {0, 0, 0, 0}, {9, 9, 9, 9}, 0},  // none lit
        {{0x35, 0x22, 0x00, 0x00}, {1, 1, 0, 0}, {4, 1, 9, 9}, 1},  // 0x20 leaves the mode
        {{0x10, 0x00, 0x00, 0x00}, {1, 0, 0, 0}, {0, 9, 9, 9}, 0},  // colour code 0 reads as 0
    };
    for (const Case& c : cases) {
        _Morvik_PROFILE p = zeroProfile();
        // Starting from mode 1 and colour 9 makes the decoder's effect visible: with no zone lit
        // the mode must drop to 0, while an unlit zone must leave its colour at 9.
        p.modeType = 1;
        for (auto& colour : p.lightColorIndexArr)
            colour = 9;
        decodeLightBytes(c.bytes, p);
        for (int z = 0; z < 4; ++z) {
            EXPECT_EQ(p.islightOnArr[z] != 0, c.on[z] != 0) << "zone " << z;
            EXPECT_EQ(p.lightColorIndexArr[z], c.colour[z]) << "zone " << z;
        }
        EXPECT_EQ(p.modeType, c.mode);
    }
}

TEST(MemoryMap, ButtonBytesCarryMacroIdInParameterTwo)
{
    _BTN_INFO macro{};
    macro.FuncTableId = 6;
    macro.KeyBit[0] = 1;
    macro.KeyBit[1] = 300;  // repeat count: only the low byte reaches the mouse
    macro.KeyBit[2] = 99;   // not used for macros
    macro.KeyBit[3] = 4;
    macro.MacroID = 7;
    // 300 is 0x12C, so its low byte 44 is sent. The third parameter is the macro id 7 and not the
    // 99 from KeyBit[2].
    EXPECT_EQ(encodeButton(macro), (ButtonBytes{6, {1, 44, 7, 4}}));

    _BTN_INFO key{};
    // The table code is cut to one byte as well, 0x112 to 0x12. Since this is no macro button, its
    // MacroID must not leak into the third parameter.
    key.FuncTableId = 0x112;
    key.KeyBit[0] = 0x01;
    key.KeyBit[1] = 0x04;
    key.MacroID = 7;
    EXPECT_EQ(encodeButton(key), (ButtonBytes{0x12, {0x01, 0x04, 0, 0}}));

    _BTN_INFO back{};
    // Decoding a macro button fills both KeyBit[2] and MacroID from the third parameter.
    decodeButtonBytes({6, {2, 5, 9, 0}}, back);
    EXPECT_EQ(back.FuncTableId, 6u);
    EXPECT_EQ(back.KeyBit[2], 9u);
    EXPECT_EQ(back.MacroID, 9u);
    _BTN_INFO other{};
    other.MacroID = 3;
    decodeButtonBytes({1, {8, 0, 9, 0}}, other);
    EXPECT_EQ(other.MacroID, 3u);  // only macro buttons take the id from the mouse
}

TEST(MemoryMap, MacroHeader)
{
    _BTN_INFO btn{};
    btn.FuncTableId = 6;
    btn.KeyBit[1] = 300;
    // Pairs of play mode and the code in the low nibble of the header's last byte. Modes 3 and 4
    // both become 0, so 4 cannot be told apart afterwards and reads back as 3.
    const std::pair<uint32_t, uint8_t> modes[] = {{0, 5}, {1, 12}, {2, 7}, {3, 0}, {4, 0}};
    for (const auto& [mode, code] : modes) {
        btn.KeyBit[0] = mode;
        const auto header = encodeMacroHeader(0x1A4, btn);
        // The length is split: 0x1A4 puts 0xA4 in the first byte and its upper part, 1, in the
        // high nibble of the last byte. The second byte is 2 for each mode and carries no part of
        // the length.
        EXPECT_EQ(header, (std::array<uint8_t, 4>{0xA4, 2, 44, static_cast<uint8_t>(0x10 | code)}));
        const MacroHeader back = decodeMacroHeader(header);
        EXPECT_EQ(back.length, 0x1A4u);
        EXPECT_EQ(back.repeat, 44u);
        EXPECT_EQ(back.playMode, mode < 4 ? mode : 3u);
    }
    EXPECT_EQ(MorvikAction::getMacroType2(9), 0u);
}

TEST(MemoryMap, FirmwareKeyCodes)
{
    using MorvikAction::GetFWKeyCode;
    // Key 0 is a real key, A, so 0 means "no code" only as a result, not as an input. The
    // modifiers get codes from 0x70 upwards rather than their USB usage numbers.
    const std::pair<uint32_t, uint8_t> cases[] = {
        {0, 0x04},    // A
        {42, 0x31},   // first match wins over 0x32
        {59, 0x70},   // Control
        {56, 0x71},   // Shift
        {58, 0x72},   // Option
        {55, 0x73},   // Command
        {60, 0x75},   // right Shift
        {61, 0x76},   // right Option
        {62, 0x77},   // right Control
        {54, 0},      // right Command has no code
        {126, 0x52},  // up arrow
        {110, 0x65},
        {200, 0},
    };
    for (const auto& [vk, code] : cases)
        EXPECT_EQ(GetFWKeyCode(vk), code) << vk;
    EXPECT_EQ(MorvikAction::UsageID_MacVk.front().usage, 0x04);
    EXPECT_EQ(MorvikAction::UsageID_MacVk.back().usage, 0xe6);
}

TEST(MemoryMap, ProfileNameArea)
{
    // The first entry is the length. List index and offset are not the same thing: the second
    // letter is entry 2 but lies at offset 3, so the area has to be filled by offset.
    const auto bytes = encodeProfileName("FPS");
    ASSERT_EQ(bytes.size(), 4u);
    EXPECT_EQ(bytes[0].offset, 0);
    EXPECT_EQ(bytes[0].value, 3);
    EXPECT_EQ(bytes[2].offset, 3);
    EXPECT_EQ(bytes[2].value, 'P');
    std::array<uint8_t, 64> area{};
    for (const auto& b : bytes)
        area[b.offset] = b.value;
    EXPECT_EQ(decodeProfileName([&](int off) { return area[off]; }), "FPS");
    EXPECT_EQ(decodeProfileName([](int) { return 0; }), "");
    // A name longer than the area holds is cut at 31 characters, and a
    // corrupt length never reads past the area.
    EXPECT_EQ(encodeProfileName(std::string(40, 'x')).front().value, 31);
    // The checked at() throws on an index of 64 or more, so a decoder that trusted the length of
    // 200 would fail here and not just return a long string.
    area[0] = 200;
    EXPECT_LE(decodeProfileName([&](int off) { return area.at(off); }).size(), 32u);
}

TEST(MemoryMap, AreaWritesComeInFirmwareOrder)
{
    _Morvik_PROFILE p = zeroProfile();
    p.poRate = 2;
    p.currSelectDPI = 2;
    for (int s = 0; s < 4; ++s) {
        p.xSensArr[s] = 4 + 4 * s;
        p.ySensArr[s] = 5 + 4 * s;
    }
    // Slot 1 starts at 256 + 64 = 320: first the settings byte, then four X codes, then four Y
    // codes, nine writes in all. A change of the DPI level alone resends just the first of them.
    const AddrBytes settings = encodeSettings(p, 1);
    ASSERT_EQ(settings.size(), 9u);
    EXPECT_EQ(settings[0], (AddrByte{320, 0x46}));
    EXPECT_EQ(settings[1], (AddrByte{321, 4}));
    EXPECT_EQ(settings[5], (AddrByte{325, 6}));  // 5 -> code 6
    EXPECT_EQ(encodeDpiLevel(p, 1), AddrBytes{settings[0]});

    // The profile index sits in the low nibble under a fixed 5, so 3 is written as 0x53.
    EXPECT_EQ(encodeActiveProfile(3), (AddrBytes{{140, 0x53}}));

    _BTN_INFO btn{};
    btn.FuncTableId = 6;
    btn.MacroID = 7;
    btn.KeyBit[0] = 1;
    btn.KeyBit[1] = 5;
    // The table code goes to 270 + 64 + 3 = 337 and the parameters start at 279 + 64 + 3 * 4 =
    // 355; the code is written before its parameters.
    const AddrBytes button = encodeButton(1, 3, btn);
    EXPECT_EQ(button, (AddrBytes{{337, 6}, {355, 1}, {356, 5}, {357, 7}, {358, 0}}));
}

TEST(MemoryMap, AreasRoundTripThroughMemory)
{
    _Morvik_PROFILE p = zeroProfile();
    p.modeType = 1;
    p.islightOnArr[0] = 1;
    p.islightOnArr[2] = 1;
    p.lightColorIndexArr[0] = 3;
    p.lightColorIndexArr[2] = 6;
    p.poRate = 3;
    p.currSelectDPI = 1;
    // All values stay within 1 to 57, the range in which the DPI codes are reversible.
    for (int s = 0; s < 4; ++s) {
        p.xSensArr[s] = 8 * (s + 1);
        p.ySensArr[s] = 57 - s;
    }
    FakeMemory mem;
    mem.apply(encodeLights(p, 4));
    mem.apply(encodeSettings(p, 4));

    // A fresh profile makes sure that what is compared below came from the memory and not from p.
    _Morvik_PROFILE back = zeroProfile();
    readLights(4, mem.source(), back);
    readSettings(4, mem.source(), back);
    EXPECT_EQ(back.modeType, 1u);
    EXPECT_EQ(back.islightOnArr[2], 1u);
    EXPECT_EQ(back.lightColorIndexArr[2], 6u);
    EXPECT_EQ(back.islightOnArr[1], 0u);
    EXPECT_EQ(back.poRate, 3u);
    EXPECT_EQ(back.currSelectDPI, 1u);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(back.xSensArr[s], p.xSensArr[s]);
        EXPECT_EQ(back.ySensArr[s], p.ySensArr[s]);
    }
    // Readers fetch in the order the writers wrote.
    const std::vector<uint16_t> expected = {521, 522, 523, 524, 512, 513, 514, 515, 516, 517, 518, 519, 520};
    // The lights of slot 4 start at 265 + 4 * 64 = 521, above the settings at 512, and come first
    // just because readLights is called first.
    EXPECT_EQ(mem.reads, expected);
}

TEST(MemoryMap, MacroHeaderReadSkipsFixedByte)
{
    FakeMemory mem;
    _BTN_INFO btn{};
    btn.KeyBit[0] = 2;
    btn.KeyBit[1] = 9;
    const auto header = encodeMacroHeader(300, btn);
    for (int k = 0; k < 4; ++k)
        mem.bytes[kMacroHeader.at(0, 1, k)] = header[k];
    const MacroHeader h = readMacroHeader(0, 1, mem.source());
    EXPECT_EQ(h.length, 300u);
    EXPECT_EQ(h.playMode, 2u);
    EXPECT_EQ(h.repeat, 9u);
    // Address 581 holds the second header byte, which carries no information, so the reader leaves
    // it out. The length 300 = 0x12C is rebuilt from 0x2C at 580 and the high nibble of 0x17 at
    // 583.
    EXPECT_EQ(mem.reads, (std::vector<uint16_t>{580, 582, 583}));
}
