#include "CtlCommon.h"

#include "KRDeviceRequester.h"
#include "MorvikAction/DeviceProtocol.h"
#include "SimWire.h"

#include <cstdio>
#include <mutex>

namespace MorvikCtl {

namespace {
std::mutex gErrorMutex;
std::string gLastError;
} // namespace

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
    std::lock_guard lock(gErrorMutex);
    return gLastError;
}

} // namespace MorvikCtl
