// The virtual mouse's USB side without a network: what its control
// endpoint answers, what its descriptors make of the daemon's node check,
// and the --usbip address.
#include "HidrawRules.h"
#include "MemoryImage.h"
#include "MorvikAction/InputReport.h"
#include "VirtualMouse.h"
#include "usbip/UsbControl.h"
#include "usbip/UsbDescriptors.h"
#include "usbip/UsbipAddress.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace MorvikSim;
using Usb::SetupPacket;

namespace {

// The arguments follow the order of the fields in a USB setup packet. In a descriptor request the
// high byte of value is the descriptor type and the low byte its index, so 0x0304 asks for string
// 4.
SetupPacket setup(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint16_t length)
{
    return {requestType, request, value, index, length};
}

} // namespace

TEST(UsbDescriptors, TheDaemonsNodeCheckReadsTheMouseAndSkipsTheKeyboard)
{
    // The descriptors are judged by the daemon's own rules, so a change to either side that would
    // make the daemon pick the wrong node fails here.
    const size_t lastEventByte = Morvik::InputReport::kLastEventByte;
    EXPECT_EQ(HidrawRules::longestInputReport(Usb::kMouseReportDescriptor, sizeof Usb::kMouseReportDescriptor), 16u);
    EXPECT_TRUE(
        HidrawRules::reachesByte(Usb::kMouseReportDescriptor, sizeof Usb::kMouseReportDescriptor, lastEventByte));
    // The keyboard's longest report has 8 bytes and ends before the event byte, which is what lets
    // the daemon tell it from the mouse with its 16.
    EXPECT_EQ(HidrawRules::longestInputReport(Usb::kKeyboardReportDescriptor, sizeof Usb::kKeyboardReportDescriptor),
              8u);
    EXPECT_FALSE(
        HidrawRules::reachesByte(Usb::kKeyboardReportDescriptor, sizeof Usb::kKeyboardReportDescriptor, lastEventByte));
}

TEST(UsbControl, AnswersAsAHidDeviceAndStallsTheRest)
{
    // One row is one control transfer. For data to the host, out stays empty and data holds the
    // expected answer; for the other direction it is the reverse.
    struct Case {
        const char* name;
        SetupPacket setup;
        std::vector<uint8_t> out;
        int status;
        std::vector<uint8_t> data;  // device to host
        size_t logged;              // transfers the firmware saw
    };
    const int stall = -EPIPE;
    // The rows run in order on one device and some rely on earlier ones. Configuration 1 is set
    // before it is read back, and "get idle 1" answers 1 because the row before sent 0x0100, whose
    // high byte is the duration. Answers are cut to the requested length: the device descriptor
    // says it has 18 bytes, but only 8 are returned.
    const Case cases[] = {
        {"set configuration 1", setup(0x00, 9, 1, 0, 0), {}, 0, {}, 0},
        {"get configuration", setup(0x80, 8, 0, 0, 1), {}, 0, {1}, 0},
        {"set configuration 2", setup(0x00, 9, 2, 0, 0), {}, stall, {}, 0},
        {"set interface 0 alt 0", setup(0x01, 11, 0, 0, 0), {}, 0, {}, 0},
        {"set interface 0 alt 1", setup(0x01, 11, 1, 0, 0), {}, stall, {}, 0},
        {"set interface 2", setup(0x01, 11, 0, 2, 0), {}, stall, {}, 0},
        {"device status", setup(0x80, 0, 0, 0, 2), {}, 0, {0, 0}, 0},
        {"endpoint 0x81 status", setup(0x82, 0, 0, 0x81, 2), {}, 0, {0, 0}, 0},
        {"clear halt 0x81", setup(0x02, 1, 0, 0x81, 0), {}, 0, {}, 0},
        {"clear halt 0x83", setup(0x02, 1, 0, 0x83, 0), {}, stall, {}, 0},
        {"set idle 0", setup(0x21, 0x0A, 0, 0, 0), {}, 0, {}, 0},
        {"set idle 1", setup(0x21, 0x0A, 0x0100, 1, 0), {}, 0, {}, 0},
        {"get idle 1", setup(0xA1, 0x02, 0, 1, 1), {}, 0, {1}, 0},
        {"set idle 5", setup(0x21, 0x0A, 0, 5, 0), {}, stall, {}, 0},
        {"set boot protocol 1", setup(0x21, 0x0B, 0, 1, 0), {}, 0, {}, 0},
        {"get protocol 1", setup(0xA1, 0x03, 0, 1, 1), {}, 0, {0}, 0},
        {"device qualifier", setup(0x80, 6, 0x0600, 0, 10), {}, stall, {}, 0},
        {"BOS", setup(0x80, 6, 0x0F00, 0, 5), {}, stall, {}, 0},
        {"string 4", setup(0x80, 6, 0x0304, 0x0409, 255), {}, stall, {}, 0},
        {"configuration 1", setup(0x80, 6, 0x0201, 0, 255), {}, stall, {}, 0},
        {"device descriptor, 8 bytes", setup(0x80, 6, 0x0100, 0, 8), {},
         0, {18, 1, 0x00, 0x02, 0, 0, 0, 64}, 0},
        {"HID descriptor 0", setup(0x81, 6, 0x2100, 0, 9), {}, 0, {9, 0x21, 0x11, 0x01, 0, 1, 0x22, 80, 0}, 0},
        {"report descriptor 2", setup(0x81, 6, 0x2200, 2, 255), {}, stall, {}, 0},
        {"keyboard LEDs", setup(0x21, 9, 0x0200, 1, 1), {0x01}, 0, {}, 0},
        {"short feature report", setup(0x21, 9, 0x0300, 0, 4), {0xDE, 0, 1, 0}, stall, {}, 0},
        {"input report set", setup(0x21, 9, 0x0100, 0, 8), std::vector<uint8_t>(8), stall, {}, 0},
        {"feature report to the keyboard", setup(0x21, 9, 0x0300, 1, 8), std::vector<uint8_t>(8), stall, {}, 0},
        {"get input report", setup(0xA1, 1, 0x0100, 0, 16), {}, stall, {}, 0},
        {"vendor request", setup(0x40, 1, 0, 0, 0), {}, stall, {}, 0},
        {"feature report, 4 of 8 bytes read", setup(0xA1, 1, 0x0300, 0, 4), {}, 0, {0, 0, 0, 0}, 1},
        {"feature report write", setup(0x21, 9, 0x0300, 0, 8), {0xDE, 0x10, 0x42, 0x00, 0, 0, 0, 0}, 0, {}, 1},
    };
    MemoryImage memory;
    VirtualMouse mouse(memory);
    Usb::UsbControl control(mouse);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over all rows, so each row is judged by the difference it makes.
        const size_t before = mouse.log().size();
        const Usb::ControlAnswer a = control.run(c.setup, c.out);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.data, c.data);
        // To the host, the bytes really sent count, even if more were asked for. From the host, it
        // is the whole payload or, after a stall, nothing: the short feature report brings 4 bytes
        // and counts 0.
        EXPECT_EQ(a.actualLength, c.setup.deviceToHost() ? c.data.size() : (a.status ? 0 : c.out.size()));
        EXPECT_EQ(mouse.log().size() - before, c.logged);
        // The prediction is made from the setup packet alone, before any data is seen, and must
        // agree with what the log shows afterwards.
        EXPECT_EQ(Usb::UsbControl::reachesFirmware(c.setup), c.logged > 0);
    }
    // The last row wrote this: after DE come the low address 0x10, the value 0x42 and the high
    // address 0x00. The stalled feature reports before it never got as far as memory.
    EXPECT_EQ(memory.at(0x10), 0x42);
}

TEST(UsbipAddress, ReadsPortAndOptionalIpv4Address)
{
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        uint16_t port;
    };
    // A port alone means the loopback address. Both ends of the port range are accepted and 65536
    // is just past it. The whole text has to fit, so a sign, a hex prefix, a trailing space or a
    // host name is refused.
    const Case cases[] = {
        {"3240", true, "127.0.0.1", 3240},
        {"0", true, "127.0.0.1", 0},
        {"0.0.0.0:65535", true, "0.0.0.0", 65535},
        {"10.0.2.2:3240", true, "10.0.2.2", 3240},
        {"", false, "", 0},
        {":3240", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"localhost:3240", false, "", 0},
        {"65536", false, "", 0},
        {"-1", false, "", 0},
        {"0x10", false, "", 0},
        {"3240 ", false, "", 0},
        {"1.2.3.4.5:1", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = Usbip::parseListenAddress(c.text);
        ASSERT_EQ(address.has_value(), c.valid);
        // Refused texts end here; the host and port in their rows are only fillers.
        if (address) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        }
    }
}
