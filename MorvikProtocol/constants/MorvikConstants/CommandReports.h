// The mouse's vendor commands: 8-byte feature reports sent with SET_REPORT.
#pragma once

#include <array>
#include <cstdint>

namespace Morvik::Command {

inline constexpr int32_t kVendorID = 0x12CF;   // 4815
inline constexpr int32_t kProductID = 0x0200;  // 512
inline constexpr int kReportLength = 8;

inline constexpr uint8_t kWriteByte = 0xDE;    // DE addr-lo value addr-hi
inline constexpr uint8_t kReadByte = 0xDF;     // DF addr-lo 00 addr-hi; answer byte 1 = value
inline constexpr uint8_t kControl = 0xC4;      // C4 <sub-command> [argument]
inline constexpr uint8_t kTakeOver = 0x00;
inline constexpr uint8_t kReset = 0x01;
inline constexpr uint8_t kSwitchProfile = 0x07;

using Report = std::array<uint8_t, kReportLength>;

constexpr Report writeByte(uint16_t addr, uint8_t value)
{
    return {kWriteByte, static_cast<uint8_t>(addr & 0xFF), value, static_cast<uint8_t>(addr >> 8), 0, 0, 0, 0};
}
constexpr Report readByte(uint16_t addr)
{
    return {kReadByte, static_cast<uint8_t>(addr & 0xFF), 0, static_cast<uint8_t>(addr >> 8), 0, 0, 0, 0};
}
constexpr Report control(uint8_t subCommand, uint8_t argument = 0)
{
    return {kControl, subCommand, argument, 0, 0, 0, 0, 0};
}

static_assert(writeByte(0x3B41, 0x5A) == Report{0xDE, 0x41, 0x5A, 0x3B, 0, 0, 0, 0});
static_assert(readByte(0x010E) == Report{0xDF, 0x0E, 0x00, 0x01, 0, 0, 0, 0});

} // namespace Morvik::Command
