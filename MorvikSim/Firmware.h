// What the mouse's firmware does with the commands that reach it and with
// presses of its own buttons. Pure logic over the memory image: no sockets,
// no plug state, so it can be tested byte for byte.
#pragma once

#include "MemoryImage.h"
#include "MorvikConstants/CommandReports.h"
#include "MorvikConstants/DeviceCounts.h"
#include "MorvikConstants/InputReport.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace MorvikSim {

using FeatureReport = std::array<uint8_t, Morvik::Command::kReportLength>; // SET_REPORT / GET_REPORT payload
using InputReport = std::array<uint8_t, 16>;  // what the mouse sends on its own
static_assert(std::tuple_size_v<InputReport> >= Morvik::InputReport::kMinLength);

// A button of the mouse that the firmware handles itself.
enum class Button { Profile, DpiUp, DpiDown, Rate, Launch };

struct ButtonPress {
    Button button = Button::Profile;
    int slot = 0;      // launcher buttons only: profile slot 0..4
    int index = 0;     // launcher buttons only: button slot 0..8
};

inline constexpr int kLauncherSlots = Morvik::kProfileCount;
inline constexpr int kLauncherButtons = Morvik::kDeviceButtonSlots;

class Firmware {
public:
    // Commands that change nothing in memory are only counted.
    struct Counters {
        uint64_t takeOvers = 0;
        uint64_t resets = 0;
        uint64_t profileSwitches = 0;
        uint64_t ignored = 0;  // unknown commands and bad profile slots
    };

    explicit Firmware(MemoryImage& memory) : m_memory(memory) {}

    // A feature report sent by the host.
    void setReport(const FeatureReport& report);
    // What the host reads back: the answer to the last read command (the
    // request with byte 1 replaced by the value read), zeros before any.
    const FeatureReport& getReport() const { return m_answer; }

    // The user presses one of the firmware's own buttons: memory changes as
    // the mouse would change it, and the input report it sends is returned.
    // None when the press names a launcher outside 5 slots x 9 buttons.
    std::optional<InputReport> press(const ButtonPress& press);

    const Counters& counters() const { return m_counters; }
    MemoryImage& memory() { return m_memory; }

private:
    using Handler = void (Firmware::*)(const FeatureReport&);
    struct Command {
        uint8_t code;
        Handler handler;
    };
    static const Command kCommands[];
    static const Command kHostCommands[];

    void writeByte(const FeatureReport& report);
    void readByte(const FeatureReport& report);
    void hostCommand(const FeatureReport& report);
    void takeOver(const FeatureReport& report);
    void reset(const FeatureReport& report);
    void switchProfile(const FeatureReport& report);
    void ignore(const FeatureReport& report, const char* why);

    int storedSlot() const;   // bits 0-2 of the active profile byte
    int activeSlot() const;   // the stored slot, or 0 where there is no such profile
    void setActiveSlot(int slot);
    InputReport pressProfile();
    InputReport pressDpi(int step);
    InputReport pressRate();

    MemoryImage& m_memory;
    FeatureReport m_answer{};
    Counters m_counters;
};

} // namespace MorvikSim
