// Lines from the socket are outside input: every malformed or out-of-range
// request is refused and changes nothing.
#include "ControlCommands.h"
#include "DeviceRequests.h"

#include <SimWire.h>

#include <gtest/gtest.h>

#include <string>

using namespace MorvikSim;

namespace {

// Splits request lines into words as text from a client would be, and runs them without any
// socket. Device requests answer with one finished line, while control requests answer with data
// lines and an error text that is empty on success. Both kinds act on the same mouse and memory,
// so a test can send a line through one path and check its effect through the other or on the
// objects themselves.
class RequestParsingTest : public ::testing::Test {
protected:
    std::string device(const std::string& line)
    {
        const auto words = KRSim::splitWords(line);
        return runDeviceRequest(mouse, words);
    }
    ControlReply control(const std::string& line)
    {
        const auto words = KRSim::splitWords(line);
        return runControl(mouse, words);
    }

    MemoryImage memory;
    VirtualMouse mouse{memory};
};

} // namespace

TEST_F(RequestParsingTest, MalformedDeviceRequestsAnswerEinval)
{
    // Command words are case sensitive, a SET needs exactly eight bytes of at most ff each, and
    // the handle must be a plain number that fits its type. PEEK is a control request and is
    // unknown here.
    const char* lines[] = {
        "",
        "SET",
        "SET 1",
        "SET 1 de 41 5a 3b 00 00 00",       // 7 bytes
        "SET 1 de 41 5a 3b 00 00 00 00 00", // 9 bytes
        "SET x de 41 5a 3b 00 00 00 00",
        "SET -1 de 41 5a 3b 00 00 00 00",
        "SET 1 de 41 5a 3b 00 00 00 zz",
        "SET 1 de 41 5a 3b 00 00 00 100",
        "SET 1 de 41 5a 3b 00 00 00 -1",
        "SET 99999999999999999999999 de 41 5a 3b 00 00 00 00",
        "set 1 de 41 5a 3b 00 00 00 00",
        "GET",
        "GET 1 2",
        "RESETPORT",
        "RESETPORT 1 1",
        "PEEK 0",
    };
    for (const char* line : lines)
        EXPECT_EQ(device(line), "ERR 22") << '"' << line << '"';
    // Many of the refused lines carry a write of 5a to 0x3B41, so one that ran in spite of its
    // error would show here or in the log. An accepted RESETPORT would have changed the handle.
    EXPECT_EQ(memory.at(0x3B41), 0);
    EXPECT_EQ(mouse.log().size(), 0u);
    EXPECT_EQ(mouse.handle(), 1);
}

TEST_F(RequestParsingTest, DeviceRequestsAnswerOnOneLine)
{
    // Bytes are hexadecimal with or without 0x, and one digit is enough.
    EXPECT_EQ(device("SET 1 0xde 41 5a 3b 0 0 0 0"), "OK");
    EXPECT_EQ(device("SET 1 df 41 00 3b 00 00 00 00"), "OK");
    EXPECT_EQ(device("GET 1"), "OK df 5a 00 3b 00 00 00 00");
    // Handle 2 does not exist until the port reset below, which retires handle 1. The last read
    // answer survives that reset and is served under the new handle.
    EXPECT_EQ(device("GET 2"), "ERR 19");
    EXPECT_EQ(device("RESETPORT 1"), "OK");
    EXPECT_EQ(device("GET 1"), "ERR 19");
    EXPECT_EQ(device("GET 2"), "OK df 5a 00 3b 00 00 00 00");
    EXPECT_EQ(addLine(2), "ADD 2 12cf 0200 Morvik Gaming Mouse");
}

TEST_F(RequestParsingTest, BadControlRequestsAreRefusedWithAReason)
{
    // Several lines miss a limit by one: address 65536, a two-byte range starting at 0xffff, 17
    // report bytes where 16 fit, and a delay of 600001 ms.
    const char* lines[] = {
        "",
        "NOPE",
        "peek 0",
        "PEEK",
        "PEEK 65536",
        "PEEK 0x10000",
        "PEEK -1",
        "PEEK 0 0",
        "PEEK 0xffff 2",
        "PEEK 0 1 2",
        "POKE 0",
        "POKE 0xffff 01 02",
        "POKE 0 1ff",
        "POKE 0 xx",
        "LOG ALL",
        "LOG CLEAR CLEAR",
        "REPORT",
        "REPORT 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10",
        "REPORT 100",
        "PRESS",
        "PRESS jump",
        "PRESS profile 1",
        "PRESS launch",
        "PRESS launch 0",
        "PRESS launch 5 0",
        "PRESS launch 0 9",
        "PRESS launch 0 1 2",
        "UNPLUG now",
        "PLUG 3",
        "FAIL",
        "FAIL -1",
        "FAIL 1 2",
        "DELAY 600001",
        "DELAY x",
    };
    for (const char* line : lines) {
        const ControlReply reply = control(line);
        EXPECT_FALSE(reply.error.empty()) << '"' << line << '"';
        EXPECT_TRUE(reply.data.empty()) << '"' << line << '"';
    }
    // UNPLUG, DELAY and FAIL appear above with bad arguments, and none of them may have taken
    // effect before the refusal.
    EXPECT_TRUE(mouse.plugged());
    EXPECT_EQ(mouse.delayMs(), 0);
    EXPECT_EQ(mouse.set(1, {0xDE}).error, 0) << "no failure was armed";
}

TEST_F(RequestParsingTest, PeekAndPokeReachTheLastByte)
{
    // Addresses are decimal unless they start with 0x, while values are hexadecimal either way: 12
    // is stored as 0x12.
    EXPECT_TRUE(control("POKE 0xfffe 12 0x34").error.empty());
    EXPECT_EQ(control("PEEK 65534 2").data, std::vector<std::string>{"12 34"});
    EXPECT_EQ(control("PEEK 0xffff").data, std::vector<std::string>{"34"});
    const ControlReply all = control("PEEK 0 65536");
    ASSERT_EQ(all.data.size(), 1u);
    // Two digits per byte and a space between bytes, with none at the end: 65536 * 3 - 1 = 196607
    // characters.
    EXPECT_EQ(all.data[0].size(), 65536u * 3 - 1);
    EXPECT_EQ(all.data[0].substr(all.data[0].size() - 5), "12 34");
}
