/*
 * Turns a control request, already split into words, into calls on the virtual mouse. Each request
 * has a row in one table that pairs a parser with a runner. The parser checks the words and fills
 * a ControlArgs without touching the mouse. The runner then acts on those values without checking
 * them again, so every range it relies on has to be enforced in its parser. Failures on either
 * side end up as text in the reply's error, and an empty error means success.
 */
#include "ControlCommands.h"

#include <SimWire.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace MorvikSim {

namespace {

using Args = std::span<const std::string_view>;

constexpr long kMemorySize = static_cast<long>(MemoryImage::kSize);

// Gives back false so that a parser can set the reason and leave in one return statement.
bool fail(std::string& why, std::string text)
{
    why = std::move(text);
    return false;
}

// The upper bound is the last valid address, which is what lets the value be narrowed to 16 bits
// without loss.
bool parseAddr(std::string_view word, ControlArgs& out, std::string& why)
{
    const auto addr = KRSim::parseNumber(word, 0, kMemorySize - 1);
    if (!addr)
        return fail(why, "address '" + std::string(word) + "' is not a number from 0 to 0xffff");
    out.addr = static_cast<uint16_t>(*addr);
    return true;
}

bool parseBytes(Args words, std::vector<uint8_t>& out, std::string& why)
{
    for (std::string_view word : words)
        if (!KRSim::parseHexBytes(word, out))
            return fail(why, "'" + std::string(word) + "' is not a hex byte");
    return true;
}

ControlReply errorReply(std::string text)
{
    return {{}, std::move(text)};
}

// Maps an errno value from the mouse to a reply. Zero gives an empty reply, which counts as
// success, and ENODEV gets its own wording because here it stands for an unplugged mouse.
ControlReply deviceReply(int error)
{
    if (error == ENODEV)
        return errorReply("the mouse is unplugged");
    if (error)
        return errorReply(std::strerror(error));
    return {};
}

// peek ADDR [COUNT]
bool parsePeek(Args args, ControlArgs& out, std::string& why)
{
    if (args.empty() || args.size() > 2)
        return fail(why, "peek takes an address and an optional count");
    if (!parseAddr(args[0], out, why))
        return false;
    // One byte is read when no count is given.
    out.number = 1;
    if (args.size() == 2) {
        // The address has to be parsed first, because the largest count depends on it: from 0xfff0
        // at most 16 bytes remain, so a count of 17 is refused.
        const auto count = KRSim::parseNumber(args[1], 1, kMemorySize - out.addr);
        if (!count)
            return fail(why, "count must be from 1 to " + std::to_string(kMemorySize - out.addr) + " at this address");
        out.number = *count;
    }
    return true;
}

ControlReply runPeek(VirtualMouse& mouse, const ControlArgs& args)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(args.number));
    // The sum stays inside the 16-bit range because parsePeek has limited the count to what
    // remains after the address.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = mouse.firmware().memory().at(static_cast<uint16_t>(args.addr + i));
    return {{KRSim::formatHex(bytes.data(), bytes.size())}, {}};
}

// poke ADDR BYTE...
bool parsePoke(Args args, ControlArgs& out, std::string& why)
{
    if (args.size() < 2)
        return fail(why, "poke takes an address and at least one byte");
    if (!parseAddr(args[0], out, why) || !parseBytes(args.subspan(1), out.bytes, why))
        return false;
    // The check uses the decoded bytes and computes in long, where the sum cannot wrap as it would
    // in 16 bits. Two bytes at 0xffff are refused here, before anything has been written.
    if (static_cast<long>(out.addr) + static_cast<long>(out.bytes.size()) > kMemorySize)
        return fail(why, "the bytes run past the end of memory");
    return true;
}

ControlReply runPoke(VirtualMouse& mouse, const ControlArgs& args)
{
    for (size_t i = 0; i < args.bytes.size(); ++i)
        mouse.firmware().memory().set(static_cast<uint16_t>(args.addr + i), args.bytes[i]);
    return {};
}

// log [CLEAR]
bool parseLog(Args args, ControlArgs& out, std::string& why)
{
    // The word compared is the wire form CLEAR, while the message shows the command-line form
    // --clear.
    if (args.size() > 1 || (args.size() == 1 && args[0] != "CLEAR"))
        return fail(why, "log takes no argument but --clear");
    out.clear = args.size() == 1;
    return true;
}

ControlReply runLog(VirtualMouse& mouse, const ControlArgs& args)
{
    // Clearing returns no lines, so whoever wants the entries has to ask for the log before
    // clearing it.
    if (args.clear) {
        mouse.log().clear();
        return {};
    }
    return {mouse.log().lines(), {}};
}

// report HEX...
bool parseReport(Args args, ControlArgs& out, std::string& why)
{
    const size_t max = std::tuple_size_v<InputReport>;
    if (args.empty() || args.size() > max)
        return fail(why, "report takes 1 to " + std::to_string(max) + " hex bytes");
    return parseBytes(args, out.bytes, why);
}

ControlReply runReport(VirtualMouse& mouse, const ControlArgs& args)
{
    // The report starts out zeroed, so the positions after the given bytes are sent as zero.
    InputReport report{};
    std::copy(args.bytes.begin(), args.bytes.end(), report.begin());
    return deviceReply(mouse.sendReport(report));
}

// press NAME [SLOT BUTTON]
struct ButtonName {
    std::string_view name;
    Button button;
};
// Maps the words accepted after "press" to buttons. The names are also listed in the messages of
// parsePress and in the help text of the table below, so a new button has to be added there too.
constexpr ButtonName kButtons[] = {
    {"profile", Button::Profile},
    {"dpi-up", Button::DpiUp},
    {"dpi-down", Button::DpiDown},
    {"rate", Button::Rate},
    {"launch", Button::Launch},
};

bool parsePress(Args args, ControlArgs& out, std::string& why)
{
    if (args.empty())
        return fail(why, "press takes a button: profile, dpi-up, dpi-down, rate or launch SLOT BUTTON");
    const auto it = std::find_if(std::begin(kButtons), std::end(kButtons),
                                 [&](const ButtonName& b) { return b.name == args[0]; });
    if (it == std::end(kButtons))
        return fail(why, "no button '" + std::string(args[0]) + "'");
    out.press.button = it->button;
    // Only launch takes further words. For the others the expression is true when the name stands
    // alone, and otherwise takes the false that fail returns after setting the reason.
    if (it->button != Button::Launch)
        return args.size() == 1 || fail(why, "press " + std::string(it->name) + " takes no more arguments");
    if (args.size() != 3)
        return fail(why, "press launch takes SLOT (0-4) and BUTTON (0-8)");
    // Both numbers count from 0. The limits come from the constants, but the ranges in the two
    // messages are written out by hand and must be changed along with them.
    const auto slot = KRSim::parseNumber(args[1], 0, kLauncherSlots - 1);
    const auto index = KRSim::parseNumber(args[2], 0, kLauncherButtons - 1);
    if (!slot || !index)
        return fail(why, "press launch takes SLOT (0-4) and BUTTON (0-8)");
    out.press.slot = static_cast<int>(*slot);
    out.press.index = static_cast<int>(*index);
    return true;
}

ControlReply runPress(VirtualMouse& mouse, const ControlArgs& args)
{
    return deviceReply(mouse.press(args.press));
}

bool parseNothing(Args args, ControlArgs&, std::string& why)
{
    return args.empty() || fail(why, "unplug and plug take no arguments");
}

ControlReply runUnplug(VirtualMouse& mouse, const ControlArgs&)
{
    mouse.unplug();
    return {};
}

ControlReply runPlug(VirtualMouse& mouse, const ControlArgs&)
{
    mouse.plug();
    return {};
}

// Shared by FAIL and DELAY, which differ only in their upper limit. A missing word, an extra word
// and a number out of range all give the same message. Zero is accepted, which is how a delay is
// ended.
bool parseCount(Args args, ControlArgs& out, std::string& why, long max)
{
    const auto n = args.size() == 1 ? KRSim::parseNumber(args[0], 0, max) : std::nullopt;
    if (!n)
        return fail(why, "fail and delay take one number from 0 to " + std::to_string(max));
    out.number = *n;
    return true;
}

bool parseFail(Args args, ControlArgs& out, std::string& why)
{
    return parseCount(args, out, why, std::numeric_limits<int32_t>::max());
}

ControlReply runFail(VirtualMouse& mouse, const ControlArgs& args)
{
    // The parser admits no negative number, so the conversion to unsigned keeps the value.
    mouse.failNext(static_cast<uint64_t>(args.number));
    return {};
}

bool parseDelay(Args args, ControlArgs& out, std::string& why)
{
    return parseCount(args, out, why, kMaxDelayMs);
}

ControlReply runDelay(VirtualMouse& mouse, const ControlArgs& args)
{
    mouse.setDelayMs(args.number);
    return {};
}

// The first column is matched exactly, so names on the wire must be in upper case. Adding a
// request means adding a row here with its parser and runner; the lookup and runControl then pick
// it up by themselves.
constexpr ControlCommand kCommands[] = {
    {"PEEK", "peek ADDR [COUNT]", "print COUNT (default 1) bytes of memory from ADDR (decimal or 0x-hex)",
     parsePeek, runPeek},
    {"POKE", "poke ADDR BYTE...", "write hex bytes into memory from ADDR, as a person with a probe would",
     parsePoke, runPoke},
    {"LOG", "log [--clear]",
     "print every SET and GET that reached the firmware since the last clear (failed transfers and those "
     "for an unplugged mouse are not logged); --clear empties the log",
     parseLog, runLog},
    {"REPORT", "report HEX...", "send a raw input report (up to 16 bytes, zero-padded) to report watchers",
     parseReport, runReport},
    {"PRESS", "press BUTTON", "press a button of the mouse: profile, dpi-up, dpi-down, rate, launch SLOT BUTTON",
     parsePress, runPress},
    {"UNPLUG", "unplug", "take the mouse off the bus", parseNothing, runUnplug},
    {"PLUG", "plug", "put the mouse back on the bus under a new handle", parseNothing, runPlug},
    {"FAIL", "fail N", "make the next N device transfers fail with a stalled endpoint", parseFail, runFail},
    {"DELAY", "delay MS", "make every device transfer take MS milliseconds longer (0 ends it)", parseDelay,
     runDelay},
};

} // namespace

// The span refers to a table with static lifetime, so callers may keep it, as they may keep the
// pointers from findControlCommand.
std::span<const ControlCommand> controlCommands()
{
    return kCommands;
}

const ControlCommand* findControlCommand(std::string_view name)
{
    for (const ControlCommand& command : kCommands)
        if (command.name == name)
            return &command;
    return nullptr;
}

ControlReply runControl(VirtualMouse& mouse, std::span<const std::string_view> words)
{
    if (words.empty())
        return errorReply("empty request");
    const ControlCommand* command = findControlCommand(words[0]);
    if (!command)
        return errorReply("unknown request '" + std::string(words[0]) + "'");
    // Fresh arguments for each request, so fields a parser leaves alone hold their defaults and
    // nothing carries over from an earlier request.
    ControlArgs args;
    std::string why;
    // A refused request returns here, before its runner is called, and so leaves the mouse
    // unchanged.
    if (!command->parse(words.subspan(1), args, why))
        return errorReply(why);
    return command->run(mouse, args);
}

} // namespace MorvikSim
