/*
 * Turns command-line text into checked numbers, opens the link to the mouse and tells the daemon
 * of changes, on behalf of the commands. Bad arguments leave as UsageError and device trouble as
 * Failure, so a command that gets a value back can use it without checking the range again. A
 * missing session bus is only reported, since the command's own work is already done by then.
 */
#include "CtlCommon.h"

#include "KRAction.h"
#include "KRDistributedCenter.h"

#include "MorvikConstants/DeviceCounts.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "KRTextNumbers.h"
#include "MorvikConstants/DeviceCounts.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace MorvikCtl {

std::string shown(std::string_view text)
{
    std::string out;
    const auto escape = [&out](unsigned char byte) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
    };
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is doubled so that a typed \x41 can't be mistaken for an escape made here.
        if (byte < 0x20 || byte == 0x7F || byte == '\\') {
            if (byte == '\\')
                out += "\\\\";
            else
                escape(byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // One UTF-8 character, kept whole unless it is not valid or a C1 control.
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // substr stops at the end of the text, so a character cut short is smaller than length and
        // is escaped below.
        const std::string_view character = text.substr(i, length);
        // C1 controls are valid UTF-8 (C2 80 to C2 9F), so the validity check alone would let them
        // through.
        const bool c1 = byte == 0xC2 && character.size() == 2 && static_cast<unsigned char>(character[1]) <= 0x9F;
        if (length == 1 || c1 || character.size() < length || !KRAction::isValidUtf8(character)) {
            // Only one byte is escaped and the scan resumes at the next: E2 41 42 becomes \xE2AB,
            // keeping the readable letters.
            escape(byte);
            ++i;
            continue;
        }
        out += character;
        i += length;
    }
    return out;
}

long parseNumberArg(std::string_view text, long min, long max, const char* what)
{
    const auto value = KRText::parseNumber(text, min, max);
    if (!value)
        throw UsageError(std::string(what) + " must be a number from " + std::to_string(min) + " to "
                         + std::to_string(max) + ", not \"" + std::string(text) + "\"");
    return *value;
}

int parseProfileNumber(std::string_view text)
{
    const auto number = KRText::parseNumber(text, 1, Morvik::kProfileCount);
    if (!number)
        throw UsageError("no profile \"" + shown(text) + "\": " + kProfileNumbering);
    // Profile "1" is slot 0 and "5" is slot 4.
    return static_cast<int>(*number - 1);
}

int parseSlotNumber(std::string_view text)
{
    const auto slot = KRText::parseNumber(text, 0, Morvik::kProfileCount - 1);
    if (!slot)
        throw UsageError("no slot \"" + shown(text) + "\": the mouse's slots are numbered 0 to 4 (profiles 1 to 5)");
    return static_cast<int>(*slot);
}

int profileArg(Args args)
{
    constexpr std::string_view kSlot = "--slot";
    if (args.size() == 2 && args[0] == kSlot)
        return parseSlotNumber(args[1]);
    // The "=" must follow directly, so "--slots" ends in the usage error; "--slot=" hands an empty
    // text to parseSlotNumber.
    if (args.size() == 1 && args[0].starts_with(kSlot) && args[0].size() > kSlot.size() && args[0][kSlot.size()] == '=')
        return parseSlotNumber(std::string_view(args[0]).substr(kSlot.size() + 1));
    if (args.size() == 1 && !args[0].starts_with("--"))
        return parseProfileNumber(args[0]);
    throw UsageError(args.empty() ? std::string("a PROFILE (1 to 5) or --slot SLOT (0 to 4) is needed")
                                  : "wrong arguments: give a PROFILE (1 to 5) or --slot SLOT (0 to 4)");
}

void connectMouse()
{
    // A non-zero result does not stop the command by itself: the check below decides, and the
    // error only explains why no mouse was found.
    const int error = MorvikAction::startListenDev();
    if (!MorvikAction::checkListenDev())
        throw Failure("no Morvik mouse found"
                      + (error ? " (cannot watch the bus: " + std::string(std::strerror(-error)) + ")" : std::string()));
}

void requireTransfer(int error, const std::string& what)
{
    if (error != 0)
        throw Failure(what + " failed: " + MorvikAction::transferErrorText(error));
}

void announceSettingsChanged()
{
    // The application object has to exist before the bus connection is used.
    application();
    if (!KRDistributedCenter::defaultCenter().isConnected()) {
        std::fprintf(stderr, "morvikctl: no session bus; the daemon was not told\n");
        return;
    }
    MorvikAction::sendMessageToDaemon(Morvik::Notify::kMsgSettingsChanged);
    // Pushes the message out now, as the command may end right after this call.
    KRDistributedCenter::defaultCenter().flush();
}

QCoreApplication& application()
{
    // Qt keeps a reference to argc and uses argv for as long as the application lives, so these
    // are static. An instance that already exists is reused, because Qt allows only one.
    static int argc = 1;
    static char name[] = "morvikctl";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

} // namespace MorvikCtl
