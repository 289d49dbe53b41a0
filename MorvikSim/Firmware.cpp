/*
 * Applies the two kinds of input that reach the simulated mouse: feature reports from the host and
 * presses of buttons the firmware handles itself. A report enters at setReport, where byte 0 picks
 * a handler and, for control commands, byte 1 picks a second one; a press enters at press and
 * yields the input report to send. Both work on the same memory image, so a press starts from
 * whatever the host last wrote. Reading takes two steps: a read command fills the stored answer,
 * and getReport hands it out.
 */
#include "Firmware.h"

#include "MorvikConstants/CommandReports.h"
#include "MorvikConstants/DeviceCounts.h"
#include "MorvikConstants/InputReport.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikRuntime/MorvikLog.h"

#include <SimWire.h>

#include <algorithm>

namespace MorvikSim {

// The firmware follows the memory map and the command and input report
// tables, but reads and writes the bytes at those places with its own code:
// the application's encoders are what it checks.
namespace MM = Morvik::MemoryMap;
namespace Cmd = Morvik::Command;
namespace In = Morvik::InputReport;

namespace {

// The settings byte as the firmware changes it: bits 2-3 hold 3 - rate
// index, bits 0-1 the DPI stage; bits 4-7 belong to the host.
constexpr uint8_t kStageBits = 0x03;
constexpr int kRateShift = 2;
constexpr uint8_t kRateBits = 0x03 << kRateShift;
constexpr uint8_t kActiveSlotBits = 0x07;  // of the active profile byte

constexpr int kLastStage = Morvik::kDpiStageCount - 1;
constexpr int kLastRate = Morvik::kReportRateCount - 1;

int stageOf(uint8_t settings)
{
    return settings & kStageBits;
}
int rateOf(uint8_t settings)
{
    return kLastRate - ((settings & kRateBits) >> kRateShift);
}
uint8_t withStage(uint8_t settings, int stage)
{
    return static_cast<uint8_t>((settings & ~kStageBits) | stage);
}
// Replaces the rate bits and keeps the other six: 0x5D with rate 1 loses 0x0C, gains (3 - 1) << 2
// = 0x08 and becomes 0x59.
uint8_t withRate(uint8_t settings, int rate)
{
    return static_cast<uint8_t>((settings & ~kRateBits) | (kLastRate - rate) << kRateShift);
}

// The address is split around the data byte: 0x34 in byte 1 and 0x12 in byte 3 give 0x1234, and
// byte 2 is left for the value to write.
uint16_t addressOf(const FeatureReport& report)
{
    return static_cast<uint16_t>(report[3] << 8 | report[1]);
}

} // namespace

const Firmware::Command Firmware::kCommands[] = {
    {Cmd::kWriteByte, &Firmware::writeByte},
    {Cmd::kReadByte, &Firmware::readByte},
    {Cmd::kControl, &Firmware::hostCommand},
};

const Firmware::Command Firmware::kHostCommands[] = {
    {Cmd::kTakeOver, &Firmware::takeOver},
    {Cmd::kReset, &Firmware::reset},
    {Cmd::kSwitchProfile, &Firmware::switchProfile},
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
    // In the request this byte held the low half of the address; the value read takes its place.
    // The answer then stays until the next read command, whatever else arrives in between.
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
    // Checked before anything is counted or stored, so a refused slot shows up only under ignored.
    if (slot >= Morvik::kProfileCount)
        return ignore(report, "profile slot out of range");
    ++m_counters.profileSwitches;
    setActiveSlot(slot);
}

void Firmware::ignore(const FeatureReport& report, const char* why)
{
    ++m_counters.ignored;
    MORVIK_WARNING("firmware ignores %s: %s", KRSim::formatHex(report.data(), report.size()).c_str(), why);
}

int Firmware::storedSlot() const
{
    return m_memory.at(MM::kActiveProfile) & kActiveSlotBits;
}

int Firmware::activeSlot() const
{
    // Bits 0-2 can name slots 5 to 7 in a memory image that was never
    // written; the firmware then works on its first profile.
    const int slot = storedSlot();
    return slot < Morvik::kProfileCount ? slot : 0;
}

void Firmware::setActiveSlot(int slot)
{
    m_memory.set(MM::kActiveProfile, static_cast<uint8_t>(MM::kActiveProfileTag + slot));
}

std::optional<InputReport> Firmware::press(const ButtonPress& press)
{
    switch (press.button) {
    case Button::Profile: return pressProfile();
    case Button::DpiUp: return pressDpi(+1);
    case Button::DpiDown: return pressDpi(-1);
    case Button::Rate: return pressRate();
    case Button::Launch: {
        // Launcher presses leave memory alone. The bounds are tested first because slot and index
        // go straight into the byte that is sent.
        if (press.slot < 0 || press.slot >= kLauncherSlots || press.index < 0 || press.index >= kLauncherButtons)
            return std::nullopt;
        InputReport report{};
        report[In::kLaunchByte] = In::launchByte(press.slot, press.index);
        return report;
    }
    }
    return std::nullopt;
}

InputReport Firmware::pressProfile()
{
    // Steps from the stored slot, not the active one: a stored 6 goes to 0, whereas its active
    // slot is already 0 and would step to 1.
    const int current = storedSlot();
    const int next = current + 1 >= Morvik::kProfileCount ? 0 : current + 1;
    // A switch by button does not count in profileSwitches, which covers host commands.
    setActiveSlot(next);
    InputReport report{};
    report[In::kSwitchByte] = In::profileSwitchByte(next);
    return report;
}

InputReport Firmware::pressDpi(int step)
{
    const int slot = activeSlot();
    const uint16_t addr = MM::kSettingsByte.at(slot);
    const uint8_t old = m_memory.at(addr);
    // Stops at either end instead of wrapping. At the lowest stage a step down rewrites the same
    // value and still returns a report.
    const int stage = std::clamp(stageOf(old) + step, 0, kLastStage);
    m_memory.set(addr, withStage(old, stage));

    InputReport report{};
    report[In::kSwitchByte] = In::dpiStageByte(stage);
    report[In::kDpiXByte] = m_memory.at(MM::kDpiX.at(slot, stage));
    report[In::kDpiYByte] = m_memory.at(MM::kDpiY.at(slot, stage));
    return report;
}

InputReport Firmware::pressRate()
{
    const uint16_t addr = MM::kSettingsByte.at(activeSlot());
    const uint8_t old = m_memory.at(addr);
    // Wraps, unlike the DPI stage: from index 3 the next press gives 0.
    const int rate = (rateOf(old) + 1) % Morvik::kReportRateCount;
    m_memory.set(addr, withRate(old, rate));

    InputReport report{};
    report[In::kRateByte] = In::rateByte(rate);
    return report;
}

} // namespace MorvikSim
