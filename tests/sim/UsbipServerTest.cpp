// morvik-sim --usbip as a host's USB/IP client meets it: the device list,
// an import, the control transfers of enumeration and of the firmware, the
// interrupt endpoint, unlinks, unplugging, and peers that talk nonsense.
#include "SimProcess.h"
#include "UsbipClient.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace SimTest;

namespace {

// In a request type, bit 7 is the direction (set for device to host), bits 5 and 6 tell standard
// from class requests, and the low bits name the recipient: 0 for the device, 1 for an interface.
// So 0xA1 is a class request to an interface that reads.
constexpr uint8_t kStandardIn = 0x80;
constexpr uint8_t kInterfaceIn = 0x81;
constexpr uint8_t kClassOut = 0x21;
constexpr uint8_t kClassIn = 0xA1;
constexpr uint8_t kGetDescriptor = 6;

// The high byte of wValue is the report type, 3 for feature, and the low byte the report ID, 0 as
// the device uses none. wIndex 0 addresses the mouse interface, and 8 is the report's length.
const std::array<uint8_t, 8> kSetFeatureReport = setupPacket(kClassOut, 0x09, 0x0300, 0, 8);
const std::array<uint8_t, 8> kGetFeatureReport = setupPacket(kClassIn, 0x01, 0x0300, 0, 8);

// Gives each test a simulator of its own, reached in two ways: over USB/IP through UsbipClient,
// and over its control socket through ctlOk. Tests act on one side and check the effect on the
// other. These are separate connections, so a test that needs a transfer to be in place before a
// control command calls sync() first.
class UsbipServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start()) << sim.stderrText();
        // The system picks the port, so the number is known only from what the simulator printed
        // once it had started. A failed assertion in SetUp keeps the test body from running.
        port = usbipPortFrom(sim.stderrText());
        ASSERT_NE(port, 0) << sim.stderrText();
    }

    std::string ctlOk(const std::vector<std::string>& args)
    {
        // Uses EXPECT because the ASSERT macros need a function that returns void; the output is
        // returned even after a failure.
        const Finished f = ctl(socket, args);
        EXPECT_EQ(f.status, 0) << f.err;
        return f.out;
    }

    // A connection that has imported the mouse.
    std::unique_ptr<UsbipClient> importedHost()
    {
        auto host = std::make_unique<UsbipClient>(port);
        EXPECT_TRUE(host->connected());
        // The server takes one importing host at a time, so an earlier host must be gone, or cut
        // off by an unplug, before this can succeed.
        EXPECT_EQ(host->import(), 0u);
        return host;
    }

    // The sim still serves a new client after a bad one.
    void expectStillServing()
    {
        UsbipClient probe(port);
        ASSERT_TRUE(probe.connected());
        const std::optional<Bytes> list = probe.devlist();
        ASSERT_TRUE(list);
        // The device count follows the 8-byte reply header; 1 means the mouse is still exported.
        EXPECT_EQ(be32At(*list, 8), 1u);
    }

    // Members are built in this order and destroyed in reverse: the socket path needs the
    // directory, and the simulator needs both, so it also goes before the directory does.
    TempDir dir;
    std::string socket = dir.file("sim.sock");
    // Port 0 asks the system for a free one, so that tests running side by side do not collide.
    SimServerProcess sim{socket, dir.file("memory.bin"), {}, {"--factory", "none", "--usbip", "127.0.0.1:0"}};
    uint16_t port = 0;
};

// The fields of one device record of the list or of an import reply.
void expectMouseRecord(const Bytes& b, size_t at)
{
    // The record starts with a path field of 0x100 bytes and a bus ID field of 0x20, which puts
    // the numbers at 0x120. Both strings end at their first zero byte. `at` is 12 in a device
    // list, and 0 in an import record, whose header was read separately.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b.at(at))), "/sys/devices/pci0000:00/0000:00:01.2/usb1/1-1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b.at(at + 0x100))), "1-1");
    EXPECT_EQ(be32At(b, at + 0x120), 1u) << "busnum";
    EXPECT_EQ(be32At(b, at + 0x124), 2u) << "devnum";
    EXPECT_EQ(be32At(b, at + 0x128), 2u) << "speed: full";
    EXPECT_EQ(be16At(b, at + 0x12C), 0x12CF);
    EXPECT_EQ(be16At(b, at + 0x12E), 0x0200);
    EXPECT_EQ(b.at(at + 0x135), 1) << "bConfigurationValue";
    EXPECT_EQ(b.at(at + 0x136), 1) << "bNumConfigurations";
    EXPECT_EQ(b.at(at + 0x137), 2) << "bNumInterfaces";
}

// What a report descriptor declares, read item by item.
struct ReportSizes {
    uint64_t inputBits = 0;
    uint64_t featureBits = 0;
    uint64_t outputBits = 0;
    bool reportIds = false;
    bool wellFormed = true;
};

// Walks the short items of a HID report descriptor. Size and count stay in force until another
// item changes them, and each input, output or feature item adds their product. For example 75 08
// 95 10 81 02 sets size 8 and count 16, then adds 128 input bits.
ReportSizes readReportDescriptor(const Bytes& d)
{
    ReportSizes sizes;
    uint32_t size = 0, count = 0;
    for (size_t i = 0; i < d.size();) {
        const uint8_t prefix = d[i];
        // The low two bits of the prefix give the number of data bytes, except that 3 stands for
        // 4.
        const size_t n = (prefix & 3) == 3 ? 4 : (prefix & 3);
        // An item that claims more bytes than are left ends the walk; the sums up to there are
        // kept.
        if (i + 1 + n > d.size()) {
            sizes.wellFormed = false;
            break;
        }
        uint32_t value = 0;
        for (size_t k = 0; k < n; ++k)
            value |= static_cast<uint32_t>(d[i + 1 + k]) << (8 * k);
        // Masking off the length bits leaves the item's tag and type, so 0x75 and 0x76 both match
        // 0x74.
        switch (prefix & 0xFC) {
        case 0x74: size = value; break;
        case 0x94: count = value; break;
        case 0x84: sizes.reportIds = true; break;
        // Widened before multiplying, since both factors can be as large as 32 bits.
        case 0x80: sizes.inputBits += uint64_t{size} * count; break;
        case 0x90: sizes.outputBits += uint64_t{size} * count; break;
        case 0xB0: sizes.featureBits += uint64_t{size} * count; break;
        default: break;
        }
        i += 1 + n;
    }
    return sizes;
}

} // namespace

TEST_F(UsbipServerTest, DeviceListShowsTheMouseWithItsTwoInterfacesToEveryClient)
{
    // Several clients at once, one of them sending its request a byte at a time.
    UsbipClient slow(port), quick(port), third(port);
    ASSERT_TRUE(slow.connected() && quick.connected() && third.connected());
    const Bytes request = {0x01, 0x11, 0x80, 0x05, 0, 0, 0, 0};
    // Sends all but the last byte, so the slow client's request stays unfinished while the others
    // are served; a server that waited for it would fail them.
    for (size_t i = 0; i + 1 < request.size(); ++i)
        slow.sendBytes({request[i]});
    for (UsbipClient* c : {&quick, &third}) {
        const std::optional<Bytes> list = c->devlist();
        ASSERT_TRUE(list) << "the list comes, then the server closes";
        // 8 bytes of header and 4 of device count, one record of 0x138, and 4 bytes for each
        // interface: 332 in all.
        ASSERT_EQ(list->size(), 12u + 0x138 + 2 * 4);
        EXPECT_EQ(be16At(*list, 0), 0x0111);
        EXPECT_EQ(be16At(*list, 2), 0x0005);
        EXPECT_EQ(be32At(*list, 4), 0u);
        EXPECT_EQ(be32At(*list, 8), 1u) << "one device";
        expectMouseRecord(*list, 12);
        // Each interface entry is class, subclass, protocol and a padding byte.
        const Bytes interfaces(list->begin() + 12 + 0x138, list->end());
        EXPECT_EQ(interfaces, (Bytes{3, 0, 0, 0, 3, 1, 1, 0})) << "HID; HID boot keyboard";
    }
    slow.sendBytes({request.back()});
    const std::optional<Bytes> list = slow.receiveToClose();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 12u + 0x138 + 2 * 4);
}

TEST_F(UsbipServerTest, TheKernelsUsbipToolListsTheMouse)
{
    // The usbip tools read the list with their own code: where they are
    // installed, they must agree with this server about every field.
    const char* tool = nullptr;
    for (const char* path : {"/usr/sbin/usbip", "/usr/bin/usbip"})
        if (::access(path, X_OK) == 0)
            tool = path;
    if (!tool)
        GTEST_SKIP() << "the usbip tools are not installed";
    // Error output is merged in, so that a failure shows the tool's own message.
    const std::string command = std::string(tool) + " --tcp-port " + std::to_string(port) + " list -r 127.0.0.1 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[4096];
    // Reads to the end before pclose, so the tool is not left writing to a closed pipe, which
    // could spoil the exit status checked next.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(::pclose(pipe), 0) << out;
    for (const char* expected : {"1-1: ", "(12cf:0200)", "/sys/devices/pci0000:00/0000:00:01.2/usb1/1-1",
                                 "0 - Human Interface Device / No Subclass / None (03/00/00)",
                                 "1 - Human Interface Device / Boot Interface Subclass / Keyboard (03/01/01)"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << " in\n" << out;
}

TEST_F(UsbipServerTest, AnImportedMouseDescribesItselfAsAFullSpeedHidDevice)
{
    auto host = importedHost();
    ASSERT_EQ(host->record().size(), 0x138u);
    expectMouseRecord(host->record(), 0);

    // The host asks for 64 bytes of the device descriptor first.
    const auto device = host->control(setupPacket(kStandardIn, kGetDescriptor, 0x0100, 0, 64));
    ASSERT_TRUE(device);
    EXPECT_EQ(device->status, 0);
    ASSERT_EQ(device->data.size(), 18u);
    EXPECT_EQ(device->actualLength, 18u);
    EXPECT_EQ(device->data[1], 1) << "device descriptor";
    EXPECT_EQ(device->data[8] | device->data[9] << 8, 0x12CF);
    EXPECT_EQ(device->data[10] | device->data[11] << 8, 0x0200);
    EXPECT_EQ(device->data[17], 1) << "one configuration";

    // The configuration, as long as asked for and no longer than it is.
    const auto head = host->control(setupPacket(kStandardIn, kGetDescriptor, 0x0200, 0, 9));
    ASSERT_TRUE(head);
    ASSERT_EQ(head->data.size(), 9u);
    // Bytes 2 and 3 hold the length of the whole configuration, with the interface, HID and
    // endpoint descriptors that follow the 9-byte head.
    const size_t total = static_cast<size_t>(head->data[2] | head->data[3] << 8);
    EXPECT_EQ(head->data[4], 2) << "two interfaces";
    // Shorter than, equal to and longer than the whole. With a total of 59 the answers are 4, 59,
    // 59 and 59 bytes.
    for (uint16_t length : {uint16_t(4), uint16_t(total), uint16_t(255), uint16_t(4096)}) {
        const auto config = host->control(setupPacket(kStandardIn, kGetDescriptor, 0x0200, 0, length));
        ASSERT_TRUE(config);
        EXPECT_EQ(config->data.size(), std::min<size_t>(length, total)) << length;
    }
    // Never more than the host's buffer holds, whatever the setup says.
    const uint32_t small = host->submit(0, true, 9, setupPacket(kStandardIn, kGetDescriptor, 0x0200, 0, 255));
    const auto cut = host->next();
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->seqnum, small);
    EXPECT_EQ(cut->actualLength, 9u);
    EXPECT_EQ(cut->data.size(), 9u);

    const auto config = host->control(setupPacket(kStandardIn, kGetDescriptor, 0x0200, 0, 255));
    ASSERT_TRUE(config);
    struct Interface {
        uint8_t number, cls, subclass, protocol, endpoint;
        uint16_t packet;
        uint16_t reportLength;  // from the HID descriptor
    };
    std::vector<Interface> interfaces;
    // Each descriptor begins with its length and type, and the length leads to the next one. HID
    // and endpoint descriptors come after the interface they belong to, so they are stored in the
    // last one seen.
    for (size_t i = 0; i + 1 < config->data.size(); i += config->data[i]) {
        // A length of 0 would keep the loop on the same descriptor forever.
        ASSERT_GT(config->data[i], 0);
        const uint8_t* d = &config->data[i];
        if (d[1] == 4)
            interfaces.push_back({d[2], d[5], d[6], d[7], 0, 0, 0});
        else if (d[1] == 0x21 && !interfaces.empty())
            interfaces.back().reportLength = static_cast<uint16_t>(d[7] | d[8] << 8);
        else if (d[1] == 5 && !interfaces.empty()) {
            EXPECT_EQ(d[3], 3) << "interrupt endpoint";
            interfaces.back().endpoint = d[2];
            interfaces.back().packet = static_cast<uint16_t>(d[4] | d[5] << 8);
        }
    }
    ASSERT_EQ(interfaces.size(), 2u);
    EXPECT_EQ(interfaces[0].number, 0);
    EXPECT_EQ(interfaces[0].cls, 3);
    // Bit 7 of an endpoint address marks IN, so 0x81 is endpoint 1; submit() takes the bare number
    // and the direction apart.
    EXPECT_EQ(interfaces[0].endpoint, 0x81);
    EXPECT_EQ(interfaces[0].packet, 16);
    EXPECT_EQ(interfaces[1].number, 1);
    EXPECT_EQ((std::array{interfaces[1].cls, interfaces[1].subclass, interfaces[1].protocol}),
              (std::array<uint8_t, 3>{3, 1, 1}));
    EXPECT_EQ(interfaces[1].endpoint, 0x82);

    // The report descriptors, asked of each interface.
    const auto mouse = host->control(setupPacket(kInterfaceIn, kGetDescriptor, 0x2200, 0, interfaces[0].reportLength));
    ASSERT_TRUE(mouse);
    ASSERT_EQ(mouse->data.size(), interfaces[0].reportLength);
    const ReportSizes m = readReportDescriptor(mouse->data);
    EXPECT_TRUE(m.wellFormed);
    EXPECT_FALSE(m.reportIds);
    EXPECT_EQ(m.inputBits, 16u * 8) << "one 16-byte input report";
    EXPECT_EQ(m.featureBits, 8u * 8) << "one 8-byte feature report";
    const auto keyboard =
        host->control(setupPacket(kInterfaceIn, kGetDescriptor, 0x2200, 1, interfaces[1].reportLength));
    ASSERT_TRUE(keyboard);
    const ReportSizes k = readReportDescriptor(keyboard->data);
    EXPECT_EQ(k.inputBits, 8u * 8) << "the boot keyboard's 8 bytes";
    EXPECT_EQ(k.featureBits, 0u);

    // Strings: the language list, then the product in UTF-16LE.
    const auto languages = host->control(setupPacket(kStandardIn, kGetDescriptor, 0x0300, 0, 255));
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages->data, (Bytes{4, 3, 0x09, 0x04}));
    const auto product = host->control(setupPacket(kStandardIn, kGetDescriptor, 0x0302, 0x0409, 255));
    ASSERT_TRUE(product);
    std::string text;
    // Skips the length and type bytes, then keeps the low byte of each UTF-16 unit, which is
    // enough for ASCII text.
    for (size_t i = 2; i + 1 < product->data.size(); i += 2)
        text.push_back(static_cast<char>(product->data[i]));
    EXPECT_EQ(text, "Morvik Gaming Mouse");
}

TEST_F(UsbipServerTest, EnumerationAsTheKernelRunsItSucceedsAndStaysOutOfTheFirmwareLog)
{
    // What the USB core and usbhid send after an attach, in their order.
    struct Step {
        const char* name;
        std::array<uint8_t, 8> setup;
        Bytes out;
        size_t answerLength;  // device to host
    };
    // Where the host asks for more than there is, the answer has the descriptor's own length: the
    // product name has 19 characters, so 2 + 2 * 19 = 40 bytes come back of 255.
    const Step steps[] = {
        {"device descriptor, first 64 bytes", setupPacket(0x80, 6, 0x0100, 0, 64), {}, 18},
        {"device descriptor", setupPacket(0x80, 6, 0x0100, 0, 18), {}, 18},
        {"configuration head", setupPacket(0x80, 6, 0x0200, 0, 9), {}, 9},
        {"configuration", setupPacket(0x80, 6, 0x0200, 0, 59), {}, 59},
        {"languages", setupPacket(0x80, 6, 0x0300, 0, 255), {}, 4},
        {"product", setupPacket(0x80, 6, 0x0302, 0x0409, 255), {}, 40},
        {"manufacturer", setupPacket(0x80, 6, 0x0301, 0x0409, 255), {}, 14},
        {"serial number", setupPacket(0x80, 6, 0x0303, 0x0409, 255), {}, 26},
        {"set configuration", setupPacket(0x00, 9, 1, 0, 0), {}, 0},
        {"set idle 0", setupPacket(0x21, 0x0A, 0, 0, 0), {}, 0},
        {"report descriptor 0", setupPacket(0x81, 6, 0x2200, 0, 80), {}, 80},
        {"set idle 1", setupPacket(0x21, 0x0A, 0, 1, 0), {}, 0},
        {"report descriptor 1", setupPacket(0x81, 6, 0x2200, 1, 63), {}, 63},
        {"keyboard LEDs", setupPacket(0x21, 9, 0x0200, 1, 1), {0x00}, 0},
    };
    auto host = importedHost();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const auto r = host->control(step.setup, step.out);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 0);
        EXPECT_EQ(r->data.size(), step.answerLength);
        // An OUT transfer reports how many bytes the device took, with no data in the answer: the
        // LED report gives 1 here and 0 for the data size.
        EXPECT_EQ(r->actualLength, step.out.empty() ? step.answerLength : step.out.size());
    }
    EXPECT_EQ(ctlOk({"log"}), "") << "the firmware saw none of it";
}

TEST_F(UsbipServerTest, FeatureReportsReachTheFirmwareAsOverTheSocket)
{
    auto host = importedHost();
    // Going by the peek below, 0xDE stores the third byte at the address made of the second and
    // fourth, low byte first: 0x5A at 0x3B41.
    const auto set = host->control(kSetFeatureReport, {0xDE, 0x41, 0x5A, 0x3B, 0, 0, 0, 0});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 0);
    EXPECT_EQ(set->actualLength, 8u);
    EXPECT_EQ(ctlOk({"peek", "0x3b41"}), "5a\n");

    // Reading takes two transfers: a 0xDF report names the address, then the GET returns the same
    // report with the value, 0x5A, in its third byte.
    ASSERT_TRUE(host->control(kSetFeatureReport, {0xDF, 0x41, 0x00, 0x3B, 0, 0, 0, 0}));
    const auto get = host->control(kGetFeatureReport);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 0);
    EXPECT_EQ(get->data, (Bytes{0xDF, 0x5A, 0x00, 0x3B, 0, 0, 0, 0}));
    // The log shows both directions in the order they happened, so it also proves that each report
    // arrived once.
    EXPECT_EQ(ctlOk({"log"}), "SET de 41 5a 3b 00 00 00 00\n"
                              "SET df 41 00 3b 00 00 00 00\n"
                              "GET df 5a 00 3b 00 00 00 00\n");
}

TEST_F(UsbipServerTest, AMessageCutInPiecesIsAnsweredOnce)
{
    auto host = importedHost();
    // One write in three pieces: inside the header, and inside the data.
    Bytes set;
    // The message is 48 bytes of header and 8 of data. The cuts fall at 20, inside the header, and
    // at 52, halfway through the data.
    const uint32_t seqnum = host->addSubmit(set, 0, false, 8, kSetFeatureReport, {0xDE, 0x05, 0x66, 0x01, 0, 0, 0, 0});
    host->sendBytes(Bytes(set.begin(), set.begin() + 20));
    host->sendBytes(Bytes(set.begin() + 20, set.begin() + 52));
    host->sendBytes(Bytes(set.begin() + 52, set.end()));
    const auto r = host->next();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->seqnum, seqnum);
    EXPECT_EQ(r->status, 0);
    // The value has its place in the piece before the last and the address its high byte in the
    // last, so a right result needs the pieces joined in order.
    EXPECT_EQ(ctlOk({"peek", "0x105"}), "66\n");
}

TEST_F(UsbipServerTest, AHostSlowToReadGetsEveryAnswerInOrder)
{
    // Many at once, more than either side's buffers hold, to a host with
    // a small receive buffer that reads its answers one by one: each is
    // answered, in order, in full.
    auto host = std::make_unique<UsbipClient>(port, 4096);
    ASSERT_EQ(host->import(), 0u);
    // 7 MB of answers: more than a socket's send buffer grows to.
    constexpr int kCount = 65000;
    // All messages are built before the thread starts, so the writer touches just the socket while
    // next() uses the client's own records.
    Bytes many;
    std::vector<uint32_t> seqnums;
    for (int i = 0; i < kCount; ++i)
        seqnums.push_back(
            host->addSubmit(many, 0, true, 255, setupPacket(kStandardIn, kGetDescriptor, 0x0200, 0, 255)));
    // Written from a second thread because the server may stop reading while its answers cannot
    // leave; a single thread would then wait in its write and not get to reading.
    std::thread writer([&] { host->sendBytes(many); });
    int answered = 0;
    for (; answered < kCount; ++answered) {
        const auto a = host->next();
        // Breaks out instead of asserting: leaving the test with the thread still joinable would
        // end the whole program.
        if (!a || a->seqnum != seqnums[static_cast<size_t>(answered)] || a->data.size() != 59)
            break;
    }
    if (answered < kCount)
        host->hangUp();  // lets the writer go
    writer.join();
    EXPECT_EQ(answered, kCount);
}

TEST_F(UsbipServerTest, AnInjectedFailureStallsTheTransferAndLeavesNoTrace)
{
    struct Case {
        const char* name;
        std::array<uint8_t, 8> setup;
        Bytes out;
    };
    const Case cases[] = {
        {"SET_REPORT", kSetFeatureReport, {0xDE, 0x00, 0x77, 0x01, 0, 0, 0, 0}},
        {"GET_REPORT", kGetFeatureReport, {}},
    };
    auto host = importedHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second transfer of the previous case succeeded and was logged, so the log is emptied
        // for each case.
        ctlOk({"log", "--clear"});
        ctlOk({"fail", "1"});
        // Read after the failure is armed, which also shows that a peek does not use it up.
        const std::string before = ctlOk({"peek", "0x100"});
        const auto failed = host->control(c.setup, c.out);
        ASSERT_TRUE(failed);
        // A stalled transfer is reported to the host as EPIPE.
        EXPECT_EQ(failed->status, -EPIPE);
        EXPECT_TRUE(failed->data.empty());
        EXPECT_EQ(ctlOk({"log"}), "");
        // The SET_REPORT case would have stored 0x77 at this address.
        EXPECT_EQ(ctlOk({"peek", "0x100"}), before);
        const auto again = host->control(c.setup, c.out);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 0) << "only one transfer fails";
    }
}

TEST_F(UsbipServerTest, TheDelayHoldsFirmwareTransfersUntilReleased)
{
    auto host = importedHost();
    // Long enough that nothing is released by itself while the test runs.
    ctlOk({"delay", "600000"});
    // Held back: an unlink finds it waiting, and it never reaches the firmware.
    const uint32_t held = host->submit(0, false, 8, kSetFeatureReport, {0xDE, 0x00, 0x11, 0x01, 0, 0, 0, 0});
    const uint32_t unlink = host->unlink(held);
    // The first answer belongs to the unlink, and the held transfer gets none. -ECONNRESET says
    // that it was still waiting when it was taken back.
    const auto unlinked = host->next();
    ASSERT_TRUE(unlinked);
    EXPECT_EQ(unlinked->command, 4u);
    EXPECT_EQ(unlinked->seqnum, unlink);
    EXPECT_EQ(unlinked->status, -ECONNRESET);
    EXPECT_EQ(ctlOk({"log"}), "");

    // `delay 0` lets a waiting one through.
    const uint32_t waiting = host->submit(0, false, 8, kSetFeatureReport, {0xDE, 0x00, 0x22, 0x01, 0, 0, 0, 0});
    // Makes sure the server has the transfer; without this, an empty log could merely mean that it
    // had not arrived yet. It would also fail if the transfer had been answered.
    ASSERT_TRUE(host->sync());
    EXPECT_EQ(ctlOk({"log"}), "") << "still waiting";
    ctlOk({"delay", "0"});
    const auto done = host->next();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->seqnum, waiting);
    EXPECT_EQ(done->status, 0);
    // 0x22 comes from the released transfer; the unlinked one carried 0x11 for the same address.
    EXPECT_EQ(ctlOk({"peek", "0x100"}), "22\n");
}

TEST_F(UsbipServerTest, InputReportsCompleteInterruptTransfersOfInterfaceZero)
{
    auto host = importedHost();
    // The keyboard's transfer is queued first, so a report handed to the oldest transfer
    // regardless of endpoint would show up as the wrong sequence number.
    const uint32_t keyboard = host->submit(2, true, 8);
    const uint32_t first = host->submit(1, true, 16);
    // The report command goes over another connection, so the transfers must be known to be
    // waiting before it is sent.
    ASSERT_TRUE(host->sync());
    ctlOk({"report", "01", "02", "03"});
    const auto r = host->next();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->seqnum, first);
    EXPECT_EQ(r->status, 0);
    // The three bytes given are filled up with zeros to the 16-byte report.
    EXPECT_EQ(r->data, (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A report sent while no transfer waits is kept for the next one.
    ctlOk({"press", "profile"});
    const uint32_t second = host->submit(1, true, 16);
    const auto p = host->next();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->seqnum, second);
    ASSERT_EQ(p->data.size(), 16u);
    EXPECT_EQ(p->data[9], 0x90) << "profile switch to slot 1";

    // The keyboard never answered: it is still waiting to be unlinked.
    const uint32_t unlink = host->unlink(keyboard);
    // If a mouse report had completed the keyboard's transfer, that answer would be read here in
    // place of the unlink's.
    const auto u = host->next();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->seqnum, unlink);
    EXPECT_EQ(u->status, -ECONNRESET);
}

TEST_F(UsbipServerTest, AnUnlinkedTransferGetsNoAnswerAndALateUnlinkIsTold)
{
    auto host = importedHost();
    const uint32_t pending = host->submit(1, true, 16);
    const uint32_t unlink = host->unlink(pending);
    // The unlink's answer carries the unlink's own number, and nothing is sent for the transfer it
    // removed.
    auto u = host->next();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->command, 4u);
    EXPECT_EQ(u->seqnum, unlink);
    EXPECT_EQ(u->status, -ECONNRESET);

    // The host took back its last transfer: it stopped reading the mouse,
    // and what the mouse sends meanwhile is lost.
    ctlOk({"press", "profile"});
    // The next report goes to the next transfer, not the unlinked one.
    const uint32_t next = host->submit(1, true, 16);
    // The transfer must be waiting before the rate press. A kept profile report would complete it
    // at once, and sync() would then fail.
    ASSERT_TRUE(host->sync());
    ctlOk({"press", "rate"});
    const auto r = host->next();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, 3u);
    EXPECT_EQ(r->seqnum, next);
    ASSERT_EQ(r->data.size(), 16u);
    // A profile press puts 0x90 in this byte, as the test above shows, so 0 tells the two reports
    // apart.
    EXPECT_EQ(r->data[9], 0) << "not the profile press";
    EXPECT_NE(r->data[13], 0) << "the rate press";

    // Unlinking what was already answered.
    const uint32_t late = host->unlink(next);
    u = host->next();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->seqnum, late);
    // Status 0 means there was nothing left to take back, where -ECONNRESET means the transfer was
    // still waiting.
    EXPECT_EQ(u->status, 0);
}

TEST_F(UsbipServerTest, UnplugTakesTheDeviceOffAndPlugBringsItBack)
{
    auto host = importedHost();
    UsbipClient second(port);
    // The second client can connect while the mouse is taken; it is refused in the import reply.
    EXPECT_EQ(second.import(), 2u) << "busy: one host at a time";
    UsbipClient wrongBus(port);
    EXPECT_EQ(wrongBus.import("1-2"), 4u) << "no such device";

    ctlOk({"unplug"});
    // This host has no transfers waiting, so the close is all it gets to see.
    EXPECT_TRUE(host->closedByPeer()) << "the host sees the device disconnected";
    UsbipClient refused(port);
    EXPECT_EQ(refused.import(), 4u) << "device not found";
    EXPECT_TRUE(refused.closedByPeer());
    UsbipClient lister(port);
    // The simulator goes on accepting connections while unplugged, and answers with a valid list
    // of no devices.
    const std::optional<Bytes> list = lister.devlist();
    ASSERT_TRUE(list);
    EXPECT_EQ(be32At(*list, 8), 0u) << "nothing exported while unplugged";

    ctlOk({"plug"});
    // The earlier host object still exists, but its connection ended with the unplug, so the mouse
    // is free to be imported again.
    auto again = importedHost();
    const auto set = again->control(kSetFeatureReport, {0xDE, 0x02, 0x33, 0x01, 0, 0, 0, 0});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 0);
    EXPECT_EQ(ctlOk({"peek", "0x102"}), "33\n");
}

// A pulled mouse fails the control transfers it holds and those it is sent
// until the host stops sending them, and only then is the connection
// closed, as a pulled mouse's transfers fail on a real port: a transfer a
// closed connection took along would keep the hidraw request behind it
// waiting for the kernel's control timeout.
TEST_F(UsbipServerTest, UnplugFailsControlTransfersBeforeClosing)
{
    auto host = importedHost();
    ctlOk({"delay", "600000"});
    const uint32_t first = host->submit(0, false, 8, kSetFeatureReport, {0xDE, 0x00, 0x11, 0x01, 0, 0, 0, 0});
    const uint32_t second = host->submit(0, false, 8, kSetFeatureReport, {0xDE, 0x01, 0x22, 0x01, 0, 0, 0, 0});
    // Both transfers have to be held by the server before the unplug, or they would be tested as
    // ones sent after it.
    ASSERT_TRUE(host->sync());
    ctlOk({"unplug"});
    // Returns nothing, as ASSERT requires; a failed one leaves the lambda but not the test.
    const auto failedWith = [&](uint32_t seqnum) {
        const auto failed = host->next();
        ASSERT_TRUE(failed) << "transfer " << seqnum << " got no answer";
        EXPECT_EQ(failed->command, 3u);
        EXPECT_EQ(failed->seqnum, seqnum);
        EXPECT_EQ(failed->status, -ENODEV);
    };
    // The held transfers fail in the order they were sent.
    failedWith(first);
    failedWith(second);
    // Sent after the unplug, before the host has seen the device go.
    failedWith(host->submit(0, false, 8, kSetFeatureReport, {0xDE, 0x02, 0x33, 0x01, 0, 0, 0, 0}));
    EXPECT_TRUE(host->closedByPeer());
    // Lifts the delay, so that a transfer still held by mistake would now reach the firmware and
    // appear in the log.
    ctlOk({"delay", "0"});
    EXPECT_EQ(ctlOk({"log"}), "") << "nothing reached the firmware";
}

TEST_F(UsbipServerTest, NonsenseClosesTheConnectionAndServingGoesOn)
{
    // Builds a submit-shaped header of twelve 32-bit words, 48 bytes, with the sequence number
    // fixed at 1. Passing 0xFFFFFFFF for the packets marks a transfer that is not isochronous, so
    // a case can be wrong in one field alone.
    const auto header = [](uint32_t command, uint32_t direction, uint32_t endpoint, uint32_t length,
                           uint32_t packets) {
        Bytes m;
        for (uint32_t v : {command, 1u, 0x10002u, direction, endpoint, 0u, length, 0u, packets, 0u, 0u, 0u})
            for (int shift = 24; shift >= 0; shift -= 8)
                m.push_back(static_cast<uint8_t>(v >> shift));
        return m;
    };
    struct Case {
        const char* name;
        bool afterImport;
        Bytes bytes;
    };
    // The first two are sent where the opening request belongs; the others need an import first,
    // because commands are read only after it.
    const Case cases[] = {
        {"old protocol version", false, {0x01, 0x06, 0x80, 0x05, 0, 0, 0, 0}},
        {"unknown operation", false, {0x01, 0x11, 0x80, 0x77, 0, 0, 0, 0}},
        {"unknown command", true, header(9, 0, 0, 0, 0xFFFFFFFF)},
        {"huge OUT transfer", true, header(1, 0, 0, 0x7FFFFFFF, 0xFFFFFFFF)},
        {"huge IN transfer", true, header(1, 1, 1, 0xFFFFFFFF, 0xFFFFFFFF)},
        {"endpoint out of range", true, header(1, 1, 99, 16, 0xFFFFFFFF)},
        {"direction out of range", true, header(1, 7, 1, 16, 0xFFFFFFFF)},
        {"isochronous packets", true, header(1, 1, 1, 16, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsbipClient peer(port);
        ASSERT_TRUE(peer.connected());
        if (c.afterImport) {
            ASSERT_EQ(peer.import(), 0u);
        }
        peer.sendBytes(c.bytes);
        // Reads past whatever the server may have sent, so the case holds with or without an
        // answer before the close.
        EXPECT_TRUE(peer.closedByPeer());
        expectStillServing();
    }
    // Too many transfers left waiting.
    UsbipClient flood(port);
    ASSERT_EQ(flood.import(), 0u);
    for (int i = 0; i < 100; ++i)
        flood.submit(2, true, 8);
    EXPECT_TRUE(flood.closedByPeer());
    // A host that leaves in the middle of a message.
    {
        UsbipClient leaving(port);
        ASSERT_EQ(leaving.import(), 0u);
        Bytes half = header(1, 0, 0, 8, 0xFFFFFFFF);
        // Keeps 30 of the 48 header bytes; the client's destructor then closes the connection at
        // the end of the block.
        half.resize(30);
        leaving.sendBytes(half);
    }
    expectStillServing();
    // The mouse can be imported by one host at a time, so this works only if the server has let go
    // of the hosts before it.
    EXPECT_EQ(importedHost()->control(kGetFeatureReport)->status, 0) << "importable again";
}

TEST(UsbipServerStart, AnAddressThatIsNotOneIsAUsageError)
{
    TempDir dir;
    // In turn: a host name instead of an address, an empty port, a letter after the port, a port
    // above 65535, and an empty address.
    for (const char* bad : {"localhost:3240", "127.0.0.1:", "3240x", "127.0.0.1:70000", ":3240"}) {
        const Finished f =
            runSim({"serve", "--socket", dir.file("s.sock"), "--memory", dir.file("m.bin"), "--usbip", bad});
        // Status 2 marks a bad command line; a failure to listen, in the next test, gives 1.
        EXPECT_EQ(f.status, 2) << bad;
        EXPECT_NE(f.err.find("--usbip"), std::string::npos) << f.err;
    }
}

TEST(UsbipServerStart, APortInUseEndsTheSimulatorWithAReason)
{
    TempDir dir;
    // A bare port number is accepted as well as address and port, and 0 again lets the system
    // choose.
    SimServerProcess first{dir.file("a.sock"), dir.file("a.bin"), {}, {"--factory", "none", "--usbip", "0"}};
    ASSERT_TRUE(first.start()) << first.stderrText();
    const uint16_t port = usbipPortFrom(first.stderrText());
    ASSERT_NE(port, 0);
    // The second simulator has its own socket and memory file, so the port is the one thing the
    // two compete for.
    const Finished second = runSim({"serve", "--socket", dir.file("b.sock"), "--memory", dir.file("b.bin"),
                                    "--factory", "none", "--usbip", std::to_string(port)});
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("cannot listen for USB/IP on 127.0.0.1:" + std::to_string(port)), std::string::npos)
        << second.err;
    // access fails when the file does not exist, so a nonzero result means that nothing was left
    // behind.
    EXPECT_NE(::access(dir.file("b.sock").c_str(), F_OK), 0) << "its socket file goes with it";
}
