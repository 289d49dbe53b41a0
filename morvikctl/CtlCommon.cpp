#include "CtlCommon.h"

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
