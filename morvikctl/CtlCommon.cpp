#include "CtlCommon.h"

#include "KRAction.h"

#include "KRDeviceRequester.h"
#include "MorvikAction/DeviceProtocol.h"
#include "SimWire.h"

#include <QCoreApplication>

#include <cstdio>
#include <mutex>

namespace MorvikCtl {

namespace {
std::mutex gErrorMutex;
std::string gLastError;
} // namespace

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
        const std::string_view character = text.substr(i, length);
        const bool c1 = byte == 0xC2 && character.size() == 2 && static_cast<unsigned char>(character[1]) <= 0x9F;
        if (length == 1 || c1 || character.size() < length || !KRAction::isValidUtf8(character)) {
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
    const auto value = KRSim::parseNumber(text, min, max);
    if (!value)
        throw UsageError(std::string(what) + " must be a number from " + std::to_string(min) + " to "
                         + std::to_string(max) + ", not \"" + std::string(text) + "\"");
    return *value;
}

void connectMouse()
{
    // The requester's diagnostics would mix with command output on standard
    // output: keep the last failure for the error message instead.
    KRDeviceRequester::shareDeviceReq()->setPrintSink([](const std::string& text) {
        if (text.starts_with("Request failed") || text.find("returned") != std::string::npos) {
            std::lock_guard lock(gErrorMutex);
            gLastError = text;
            while (!gLastError.empty() && gLastError.back() == '\n')
                gLastError.pop_back();
        }
    });
    MorvikAction::startListenDev();
    if (!MorvikAction::checkListenDev()) {
        const std::string why = lastTransferError();
        throw Failure("no Morvik mouse found" + (why.empty() ? std::string() : " (" + why + ")"));
    }
}

std::string lastTransferError()
{
    if (MorvikAction::lastFailureWasBusy())
        return MorvikAction::kMouseBusyText;
    std::lock_guard lock(gErrorMutex);
    return gLastError;
}

void requireTransfers(uint64_t before, const std::string& what)
{
    const uint64_t failed = MorvikAction::transferFailureCount() - before;
    if (failed == 0)
        return;
    const std::string why = lastTransferError();
    throw Failure(what + ": " + std::to_string(failed) + (failed == 1 ? " transfer" : " transfers") + " failed"
                  + (why.empty() ? std::string() : " (" + why + ")"));
}

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "morvikctl";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

} // namespace MorvikCtl
