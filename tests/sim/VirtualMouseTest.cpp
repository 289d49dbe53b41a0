// The mouse on the bus: handles across plugs, transfers that fail or find no
// mouse, the transfer log, and what listeners hear.
#include "TransferLog.h"
#include "VirtualMouse.h"

#include <SimWire.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using namespace MorvikSim;
using ::testing::ElementsAre;

namespace {

// Keeps what the mouse reports as one line per event, in the order heard, so a test can compare
// the whole history at once and would also see an event too many.
struct EventRecorder : DeviceEvents {
    std::vector<std::string> events;
    void deviceAdded(long handle) override { events.push_back("ADD " + std::to_string(handle)); }
    void deviceRemoved(long handle) override { events.push_back("REMOVE " + std::to_string(handle)); }
    void inputReport(long handle, const InputReport& r) override
    {
        events.push_back("REPORT " + std::to_string(handle) + " " + KRSim::formatHex(r.data(), r.size()));
    }
};

class VirtualMouseTest : public ::testing::Test {
protected:
    // Byte 1 is the low and byte 3 the high half of the address, byte 2 the value: this writes
    // 0x5A to 0x3B41, where the tests look for it.
    static constexpr FeatureReport kWrite{0xDE, 0x41, 0x5A, 0x3B, 0, 0, 0, 0};
    static constexpr FeatureReport kRead{0xDF, 0x41, 0x00, 0x3B, 0, 0, 0, 0};

    MemoryImage memory;
    EventRecorder recorder;
    // Declared after the memory and the recorder it is given, so both exist before it and are
    // destroyed after it.
    VirtualMouse mouse{memory, &recorder};
};

} // namespace

TEST_F(VirtualMouseTest, EveryPlugGivesANewHandleAndOldOnesGoStale)
{
    EXPECT_TRUE(mouse.plugged());
    EXPECT_EQ(mouse.handle(), 1);
    EXPECT_EQ(mouse.set(2, kWrite).error, ENODEV);

    mouse.unplug();
    // The repeated call changes nothing: the events below hold a single REMOVE 1.
    mouse.unplug();
    EXPECT_EQ(mouse.set(1, kWrite).error, ENODEV);
    EXPECT_EQ(mouse.get(1).error, ENODEV);
    EXPECT_EQ(mouse.resetPort(1), ENODEV);

    mouse.plug();
    mouse.plug();
    EXPECT_EQ(mouse.handle(), 2);
    EXPECT_EQ(mouse.set(1, kWrite).error, ENODEV) << "the handle from before the replug";
    EXPECT_EQ(mouse.set(2, kWrite).error, 0);

    // A port reset counts as a replug: listeners hear REMOVE 2 and ADD 3, and handle 2 goes stale
    // at once.
    EXPECT_EQ(mouse.resetPort(2), 0);
    EXPECT_EQ(mouse.handle(), 3);
    EXPECT_EQ(mouse.get(2).error, ENODEV);
    EXPECT_EQ(mouse.get(3).error, 0);

    EXPECT_THAT(recorder.events, ElementsAre("REMOVE 1", "ADD 2", "REMOVE 2", "ADD 3"));
    EXPECT_EQ(memory.at(0x3B41), 0x5A);
    EXPECT_EQ(mouse.log().size(), 2u) << "only the transfers that reached the firmware";
}

TEST_F(VirtualMouseTest, FailedTransfersDoNotReachTheFirmware)
{
    // The ENODEV below uses up neither failure; the next set and get take one each, so the third
    // transfer on handle 1 succeeds.
    mouse.failNext(2);
    EXPECT_EQ(mouse.set(7, kWrite).error, ENODEV) << "no mouse under that handle: nothing to fail";
    EXPECT_EQ(mouse.set(1, kWrite).error, EPIPE);
    EXPECT_EQ(mouse.get(1).error, EPIPE);
    EXPECT_EQ(memory.at(0x3B41), 0);
    EXPECT_EQ(mouse.log().size(), 0u);

    EXPECT_EQ(mouse.set(1, kWrite).error, 0);
    // Reading takes two transfers: this one names the address, the following get fetches the
    // answer, with the value in byte 1 where the request had 0x41.
    EXPECT_EQ(mouse.set(1, kRead).error, 0);
    const VirtualMouse::Transfer answer = mouse.get(1);
    EXPECT_EQ(answer.error, 0);
    EXPECT_EQ(answer.data, (FeatureReport{0xDF, 0x5A, 0x00, 0x3B, 0, 0, 0, 0}));
    EXPECT_THAT(mouse.log().lines(), ElementsAre("SET de 41 5a 3b 00 00 00 00", "SET df 41 00 3b 00 00 00 00",
                                                 "GET df 5a 00 3b 00 00 00 00"));
    mouse.log().clear();
    EXPECT_TRUE(mouse.log().lines().empty());
}

TEST(TransferLog, DropsTheOldestBeyondItsCapacity)
{
    TransferLog log(3);
    // Odd numbers are logged as SET and even ones as GET. With room for three, 1 and 2 are dropped
    // and 3, 4, 5 remain, oldest first.
    for (uint8_t i = 1; i <= 5; ++i)
        log.add(i % 2 ? TransferLog::Direction::Set : TransferLog::Direction::Get, {i});
    EXPECT_THAT(log.lines(), ElementsAre("SET 03 00 00 00 00 00 00 00", "GET 04 00 00 00 00 00 00 00",
                                         "SET 05 00 00 00 00 00 00 00"));
}

TEST_F(VirtualMouseTest, ButtonsAndReportsNeedThePluggedMouse)
{
    EXPECT_EQ(mouse.press({Button::Profile}), 0);
    EXPECT_EQ(mouse.sendReport({0xDE, 0xAD}), 0);
    EXPECT_EQ(mouse.press({Button::Launch, 5, 0}), EINVAL);

    mouse.unplug();
    EXPECT_EQ(mouse.press({Button::Profile}), ENODEV);
    EXPECT_EQ(mouse.sendReport({0x01}), ENODEV);
    EXPECT_EQ(memory.at(140 /* active profile */), 0x51) << "an unplugged mouse does not switch";

    // Short reports are filled with zeros to 16 bytes. The refused press and the two calls after
    // the unplug leave no REPORT.
    EXPECT_THAT(recorder.events,
                ElementsAre("REPORT 1 00 00 00 00 00 00 00 00 00 90 00 00 00 00 00 00",
                            "REPORT 1 de ad 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "REMOVE 1"));
}
