#include "Firmware.h"

#include "MorvikAction/AreaCodecs.h"
#include "MorvikAction/FieldCodecs.h"
#include "MorvikAction/MemoryMap.h"
#include "MorvikLog.h"

#include <SimWire.h>

#include <algorithm>

namespace MorvikSim {

namespace MM = Morvik::MemoryMap;

namespace {

// Vendor command codes in byte 0 of a feature report.
constexpr uint8_t kWriteByte = 0xDE;
constexpr uint8_t kReadByte = 0xDF;
constexpr uint8_t kHostCommand = 0xC4;
// Host commands, byte 1 after 0xC4.
constexpr uint8_t kTakeOver = 0x00;
constexpr uint8_t kReset = 0x01;
constexpr uint8_t kSwitchProfile = 0x07;

// Bytes of the input report that the firmware fills.
constexpr size_t kReportProfileDpi = 9; // bit 7 profile switch, bits 6-4 slot, bits 3-0 DPI stage
constexpr size_t kReportDpiX = 10;
constexpr size_t kReportDpiY = 11;
constexpr size_t kReportLauncher = 12;  // 0x80 + 9 x slot + button
constexpr size_t kReportRate = 13;      // 11 - poRate: 8 = 1000 Hz .. 11 = 125 Hz
constexpr uint8_t kReportProfileFlag = 0x80;
constexpr uint8_t kReportLauncherBase = 0x80;
constexpr uint8_t kReportRateBase = 11;

constexpr int kLastStage = Morvik::kDpiStageCount - 1;
constexpr int kRateCount = Morvik::kReportRateCount;
constexpr uint8_t kSettingsFirmwareBits = 0x0F; // rate and stage; bits 4-7 are left alone

uint16_t addressOf(const FeatureReport& report)
{
    return static_cast<uint16_t>(report[3] << 8 | report[1]);
}

} // namespace

const Firmware::Command Firmware::kCommands[] = {
    {kWriteByte, &Firmware::writeByte},
    {kReadByte, &Firmware::readByte},
    {kHostCommand, &Firmware::hostCommand},
};

const Firmware::Command Firmware::kHostCommands[] = {
    {kTakeOver, &Firmware::takeOver},
    {kReset, &Firmware::reset},
    {kSwitchProfile, &Firmware::switchProfile},
};

void Firmware::setReport(const FeatureReport& report)
{
    for (const Command& command : kCommands)
        if (command.code == report[0])
            return (this->*command.handler)(report);
    ignore(report, "unknown command");
}

void Firmware::writeByte(const FeatureReport& report)
{
    m_memory.set(addressOf(report), report[2]);
}

void Firmware::readByte(const FeatureReport& report)
{
    m_answer = report;
    m_answer[1] = m_memory.at(addressOf(report));
}

void Firmware::hostCommand(const FeatureReport& report)
{
    for (const Command& command : kHostCommands)
        if (command.code == report[1])
            return (this->*command.handler)(report);
    ignore(report, "unknown host command");
}

void Firmware::takeOver(const FeatureReport&)
{
    ++m_counters.takeOvers;
    MORVIK_DEBUG("firmware: take over written data (%llu)", static_cast<unsigned long long>(m_counters.takeOvers));
}

void Firmware::reset(const FeatureReport&)
{
    ++m_counters.resets;
    MORVIK_DEBUG("firmware: reset (%llu)", static_cast<unsigned long long>(m_counters.resets));
}

void Firmware::switchProfile(const FeatureReport& report)
{
    const int slot = report[2];
    if (slot >= Morvik::kProfileCount)
        return ignore(report, "profile slot out of range");
    ++m_counters.profileSwitches;
    for (const MM::AddrByte& b : MM::encodeActiveProfile(slot))
        m_memory.set(b.addr, b.value);
}

void Firmware::ignore(const FeatureReport& report, const char* why)
{
    ++m_counters.ignored;
    MORVIK_WARNING("firmware ignores %s: %s", KRSim::formatHex(report.data(), report.size()).c_str(), why);
}

int Firmware::activeSlot() const
{
    const int slot = MM::readActiveProfile([this](uint16_t addr) { return m_memory.at(addr); });
    // Bits 0-2 can name slots 5 to 7 in a memory image that was never
    // written; the firmware then works on its first profile.
    return slot < Morvik::kProfileCount ? slot : 0;
}

std::optional<InputReport> Firmware::press(const ButtonPress& press)
{
    switch (press.button) {
    case Button::Profile: return pressProfile();
    case Button::DpiUp: return pressDpi(+1);
    case Button::DpiDown: return pressDpi(-1);
    case Button::Rate: return pressRate();
    case Button::Launch: {
        if (press.slot < 0 || press.slot >= kLauncherSlots || press.index < 0 || press.index >= kLauncherButtons)
            return std::nullopt;
        InputReport report{};
        report[kReportLauncher] = static_cast<uint8_t>(kReportLauncherBase + kLauncherButtons * press.slot + press.index);
        return report;
    }
    }
    return std::nullopt;
}

InputReport Firmware::pressProfile()
{
    const int current = MM::readActiveProfile([this](uint16_t addr) { return m_memory.at(addr); });
    const int next = current + 1 >= Morvik::kProfileCount ? 0 : current + 1;
    for (const MM::AddrByte& b : MM::encodeActiveProfile(next))
        m_memory.set(b.addr, b.value);
    InputReport report{};
    report[kReportProfileDpi] = static_cast<uint8_t>(kReportProfileFlag | next << 4);
    return report;
}

InputReport Firmware::pressDpi(int step)
{
    const int slot = activeSlot();
    const uint16_t addr = MM::kSettingsByte.at(slot);
    const uint8_t old = m_memory.at(addr);
    const MM::Settings settings = MM::decodeSettingsByte(old);
    const int stage = std::clamp(static_cast<int>(settings.currSelectDPI) + step, 0, kLastStage);
    const uint8_t encoded = MM::encodeSettingsByte(settings.poRate, static_cast<uint32_t>(stage));
    m_memory.set(addr, static_cast<uint8_t>((old & ~kSettingsFirmwareBits) | (encoded & kSettingsFirmwareBits)));

    InputReport report{};
    report[kReportProfileDpi] = static_cast<uint8_t>(stage);
    report[kReportDpiX] = m_memory.at(MM::kDpiX.at(slot, stage));
    report[kReportDpiY] = m_memory.at(MM::kDpiY.at(slot, stage));
    return report;
}

InputReport Firmware::pressRate()
{
    const uint16_t addr = MM::kSettingsByte.at(activeSlot());
    const uint8_t old = m_memory.at(addr);
    const MM::Settings settings = MM::decodeSettingsByte(old);
    const uint32_t poRate = (settings.poRate + 1) % kRateCount;
    const uint8_t encoded = MM::encodeSettingsByte(poRate, settings.currSelectDPI);
    m_memory.set(addr, static_cast<uint8_t>((old & ~kSettingsFirmwareBits) | (encoded & kSettingsFirmwareBits)));

    InputReport report{};
    report[kReportRate] = static_cast<uint8_t>(kReportRateBase - poRate);
    return report;
}

} // namespace MorvikSim
