/*
 * Runs commands that touch the mouse directly, a byte or a single request at a time. Each command
 * settles its arguments first, then calls connectMouse, then makes its transfers, so a wrong
 * command line is refused before the device is involved. Each transfer's result goes to
 * requireTransfer with a few words on what was being done.
 */
#include "DeviceCommands.h"

#include "KRDeviceRequester.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikConstants/CommandReports.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "KRTextNumbers.h"

#include <cstdio>
#include <vector>

namespace MorvikCtl {

namespace {

// The highest address a uint16_t can hold, so the casts after parsing drop no bits.
constexpr long kMaxAddr = 0xFFFF;

uint8_t readByte(uint16_t addr)
{
    uint8_t value = 0;
    requireTransfer(MorvikAction::tryGetAdrrData(addr, value), "reading the mouse");
    return value;
}

void expectArgs(Args args, size_t min, size_t max)
{
    if (args.size() < min || args.size() > max)
        throw UsageError("wrong number of arguments");
}

} // namespace

int cmdStatus(Args args)
{
    expectArgs(args, 0, 0);
    connectMouse();
    const auto dev = KRDeviceRequester::shareDeviceReq()->currDevDic();
    // readByte is passed as the reader; the slot counts from 0 and is printed from 1.
    const int slot = Morvik::MemoryMap::readActiveProfile(readByte);
    std::printf("mouse: present\nproduct: %s\nactive profile: %d\n", dev ? dev->name.c_str() : "", slot + 1);
    return kOk;
}

int cmdPeek(Args args)
{
    expectArgs(args, 1, 2);
    const long addr = parseNumberArg(args[0], 0, kMaxAddr, "ADDR");
    // The limit keeps addr + i from wrapping to 0: from 0xFFF0 at most 16 bytes may be asked for.
    const long count = args.size() > 1 ? parseNumberArg(args[1], 1, kMaxAddr + 1 - addr, "COUNT") : 1;
    connectMouse();
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i)
        bytes.push_back(readByte(static_cast<uint16_t>(addr + i)));
    std::printf("%s\n", KRText::formatHex(bytes.data(), bytes.size()).c_str());
    return kOk;
}

int cmdPoke(Args args)
{
    expectArgs(args, 2, 2);
    const long addr = parseNumberArg(args[0], 0, kMaxAddr, "ADDR");
    const long value = parseNumberArg(args[1], 0, 0xFF, "BYTE");
    connectMouse();
    // The value goes first here, the reverse of the command line's ADDR BYTE order.
    requireTransfer(MorvikAction::trySetAdrrData(static_cast<uint8_t>(value), static_cast<uint16_t>(addr)),
                    "writing the mouse");
    return kOk;
}

int cmdSwitchProfile(Args args)
{
    const int slot = profileArg(args);
    connectMouse();
    requireTransfer(MorvikAction::trySetProfileToDevice(slot), "switching the profile");
    return kOk;
}

int cmdReset(Args args)
{
    expectArgs(args, 0, 0);
    connectMouse();
    requireTransfer(MorvikAction::trySendControl(Morvik::Command::kReset), "resetting the mouse");
    return kOk;
}

} // namespace MorvikCtl
